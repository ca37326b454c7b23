#pragma once
// A text file the user asked for (a CSV export), written whole or not at
// all: to a temporary file first, which takes the name once complete.

#include <QString>

#include <string>

namespace quadrivo::worksheet {

// False with the system's reason in *error; a file of that name is then
// left as it was.
bool WriteWholeFile(const QString &path, const std::string &bytes, QString *error);

} // namespace quadrivo::worksheet
