#pragma once
// Ends the writing of a file the user asked for (an export, a worksheet):
// the file is replaced whole, or not at all and the reason is told.

#include <QSaveFile>
#include <QString>

#include <string_view>

namespace quadrivo {

// Writes all of `bytes`. A write the disk takes only part of (a full disk
// or quota) sets no error of the file; here it is false, with the system's
// reason in *error, and the writing is cancelled: the file of that name
// stays as it was.
bool WriteAll(QSaveFile &file, std::string_view bytes, QString *error);

// Flushes what the file still holds, gives it mode 0600, then commits it. Returns false with
// the system's reason in *error when anything could not be written; the
// file of that name is then left as it was.
bool CommitWhole(QSaveFile &file, QString *error);

} // namespace quadrivo
