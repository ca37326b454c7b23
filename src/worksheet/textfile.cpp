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
    file.write(bytes.data(), qint64(bytes.size()));
    return CommitWhole(file, error);
}

} // namespace quadrivo::worksheet
