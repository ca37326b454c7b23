#include "shell/appinfo.h"

#include <QApplication>
#include <QIcon>
#include <gtest/gtest.h>

using namespace quadrivo;

// Task bars find the program by its desktop file name and show the window
// icon, which must be compiled in with every size rendered from the SVG up
// to 128 pixels; nothing larger, since each window sends every size to the
// display (the theme has the larger ones).
TEST(AppInfo, WindowIconInEverySizeAndTheDesktopId)
{
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (const int side : {16, 32, 48, 64, 128})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    for (const QSize &size : sizes)
        EXPECT_LE(size.width(), 128) << size.width();
    EXPECT_EQ(QGuiApplication::desktopFileName(), QString::fromLatin1(AppId()));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QString::fromLatin1(AppVersion()));
}
