#include "files/savefile.h"

namespace quadrivo {

bool CommitWhole(QSaveFile &file, QString *error)
{
    // What fits the file's buffer reaches the disk only when it is flushed,
    // and a flush that fails inside commit() is not reported: on a full disk
    // the file was replaced by an empty one, and commit() said it had
    // succeeded. So the flush comes first, and is looked at.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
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
