#include "shell/appinfo.h"

#include <QApplication>
#include <QIcon>
#include <gtest/gtest.h>

using namespace quadrivo;

// Task bars find the program by its desktop file name and show the window
// icon, which must be compiled in with every size rendered from the SVG.
TEST(AppInfo, WindowIconInEverySizeAndTheDesktopId)
{
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (const int side : {16, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    EXPECT_EQ(QGuiApplication::desktopFileName(), QString::fromLatin1(AppId()));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QString::fromLatin1(AppVersion()));
}
