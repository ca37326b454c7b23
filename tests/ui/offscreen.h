#pragma once
// The screens of the headless tests: Qt's offscreen platform with screens of
// given sizes side by side, the first one primary, written to a
// configuration file that the platform reads (-platform
// offscreen:configfile=FILE). Call before the application object exists;
// only a platform chosen as plain "offscreen" (or none) is changed.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>

namespace quadrivo::testing {

// devicePixelRatio is the desktop's own scale of every screen (2 for a
// high-resolution screen scaled to double size).
inline void UseOffscreenScreens(std::initializer_list<QSize> sizes, double devicePixelRatio = 1)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QStringList screens;
    int x = 0;
    for (const QSize size : sizes) {
        screens << QStringLiteral(R"({"name": "screen%1", "x": %2, "y": 0, "width": %3, "height": %4,)"
                                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %5})")
                       .arg(screens.size() + 1)
                       .arg(x)
                       .arg(size.width())
                       .arg(size.height())
                       .arg(devicePixelRatio);
        x += size.width();
    }
    file.write(QStringLiteral(R"({"screens": [%1]})").arg(screens.join(QLatin1Char(','))).toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QDir::toNativeSeparators(path).toLocal8Bit());
}

} // namespace quadrivo::testing
