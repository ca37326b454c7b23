#include "shell/appinfo.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>

namespace quadrivo {

const char *AppVersion()
{
    return QUADRIVO_VERSION;
}

const char *AppId()
{
    return QUADRIVO_APP_ID;
}

void SetApplicationInfo()
{
    QGuiApplication::setApplicationName(QStringLiteral("Quadrivo"));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(AppVersion()));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppId()));
    // Every size rendered from the icon's SVG, so that task bars and window
    // titles pick the one that fits.
    QIcon icon;
    QDirIterator files(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        icon.addFile(files.next());
    QGuiApplication::setWindowIcon(icon);
}

} // namespace quadrivo
