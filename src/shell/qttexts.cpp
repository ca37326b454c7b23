/*
 * Loads Qt's German texts and adds them to the running application.
 */
#include "shell/qttexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quadrivo {

QString QtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool InstallQtTranslation(const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // Installing is tried only after a successful load. On either failure the translator is
    // deleted; otherwise the application, its parent, owns it.
    if (!translator->load(QStringLiteral("qtbase_de"), folder)
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace quadrivo
