#pragma once
// Qt's own texts in German, as the whole interface is: the buttons and
// labels of Qt's file and print dialogs, the context menus of the edit
// boxes. They come from Qt's German translation (qtbase_de.qm, Debian's
// qt6-translations-l10n) in Qt's translations folder, whatever the locale.
// The designed windows set their captions themselves and keep them.

#include <QString>

namespace quadrivo {

// Qt's translations folder.
QString QtTranslationsFolder();

// Installs Qt's German translation from the folder on the application (a
// memory-mapped file, well under a millisecond). Without the file Qt's texts
// stay English and the program runs on; returns whether it was installed.
// Needs the application object; call it before the first window is made,
// so that no window has to be told of the change.
bool InstallQtTranslation(const QString &folder = QtTranslationsFolder());

} // namespace quadrivo
