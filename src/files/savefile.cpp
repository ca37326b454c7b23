#include "files/savefile.h"

#include <cerrno>
#include <cstring>

namespace quadrivo {

bool WriteAll(QSaveFile &file, std::string_view bytes, QString *error)
{
    errno = 0;
    const qint64 written = file.write(bytes.data(), qint64(bytes.size()));
    if (written == qint64(bytes.size()))
        return true;
    const int reason = errno != 0 ? errno : ENOSPC;
    *error = file.error() != QFileDevice::NoError ? file.errorString() : QString::fromLocal8Bit(std::strerror(reason));
    file.cancelWriting();
    return false;
}

bool CommitWhole(QSaveFile &file, QString *error)
{
    // What fits the file's buffer reaches the disk only when it is flushed,
    // and a flush that fails inside commit() is not reported: on a full disk
    // the file was replaced by an empty one, and commit() said it had
    // succeeded. So the flush comes first, and is looked at.
    // Only the user reads what they saved (a class's figures, a pupil's
    // record), whatever the umask or the mode of the file it replaces.
    if (!file.flush() || file.error() != QFileDevice::NoError
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace quadrivo
