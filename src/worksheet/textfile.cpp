/*
 * Whatever fails on the way, the QSaveFile is destroyed uncommitted, which discards its temporary
 * file and leaves the old one untouched.
 */
#include "worksheet/textfile.h"

#include "files/savefile.h"

#include <QSaveFile>

namespace quadrivo::worksheet {

bool WriteWholeFile(const QString &path, const std::string &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    return WriteAll(file, bytes, error) && CommitWhole(file, error);
}

} // namespace quadrivo::worksheet
