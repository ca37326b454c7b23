#include "shell/appinfo.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>

#include <memory>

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
}

std::vector<std::function<void()>> ApplicationIconSteps()
{
    // Every size rendered from the icon's SVG, so that task bars and window
    // titles pick the one that fits; the steps share the icon they build.
    auto icon = std::make_shared<QIcon>();
    std::vector<std::function<void()>> steps;
    QDirIterator files(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        steps.push_back([icon, file = files.next()] { icon->addFile(file); });
    steps.push_back([icon] { QGuiApplication::setWindowIcon(*icon); });
    return steps;
}

void SetApplicationIcon()
{
    for (const auto &step : ApplicationIconSteps())
        step();
}

} // namespace quadrivo
