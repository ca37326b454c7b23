// Runs the server tests that drive the real windows: headless on the
// offscreen platform, as the widget tests do, after the skip where no
// PostgreSQL cluster can run.
#include "cluster.h"
#include "offscreen.h"
#include "shell/shell.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char **argv)
{
    const QString reason = quadrivo::testing::TestCluster::unavailableReason();
    if (!reason.isEmpty()) {
        std::printf("SKIPPED: %s\n", qPrintable(reason));
        return 77;
    }
    QTemporaryDir home, config;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    quadrivo::testing::UseOffscreenScreens({{1920, 1080}});
    QApplication app(argc, argv);
    quadrivo::SetUpApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
