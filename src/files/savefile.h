#pragma once
// Ends the writing of a file the user asked for (an export, a worksheet):
// the file is replaced whole, or not at all and the reason is told.

#include <QSaveFile>
#include <QString>

namespace quadrivo {

// Flushes what the file still holds, then commits it. Returns false with
// the system's reason in *error when anything could not be written; the
// file of that name is then left as it was.
bool CommitWhole(QSaveFile &file, QString *error);

} // namespace quadrivo
