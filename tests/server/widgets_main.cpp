// Runs the server tests that drive the real windows: headless on the
// offscreen platform, as the widget tests do.
#include "offscreen.h"
#include "shell/shell.h"
#include "testmain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    quadrivo::testing::UseOffscreenScreens({{1920, 1080}});
    return quadrivo::testing::RunServerTests<QApplication>(argc, argv, [] { quadrivo::SetUpApplication(); });
}
