// Runs the widget tests headless on the offscreen platform: the windows open
// on a primary screen of 1920 x 1080 pixels; a second one of 800 x 600 to
// its right is for the tests of a small screen.
#include "offscreen.h"
#include "shell/shell.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // The data folder lies in a temporary folder: no test writes into the
    // home of the machine.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    quadrivo::testing::UseOffscreenScreens({{1920, 1080}, {800, 600}});
    QApplication app(argc, argv);
    quadrivo::SetUpApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
