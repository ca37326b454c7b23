#pragma once
// The one bridge between the program's texts (UTF-8 in std::string, as the
// core writes them) and Qt's QString.

#include <QString>

#include <string>
#include <string_view>

namespace quadrivo {

// A UTF-8 text of the core as Qt shows it: «5,02 cm», a topic id, a menu path.
inline QString qtext(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// A text of Qt (a box's contents, a file's name) as the core reads it.
inline std::string utf8(const QString &text)
{
    return text.toStdString();
}

} // namespace quadrivo
