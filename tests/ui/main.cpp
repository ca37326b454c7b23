// Runs the widget tests headless on the offscreen platform: the windows open
// on a primary screen of 1920 x 1080 pixels; a second one of 800 x 600 to
// its right is for the tests of a small screen.
#include "offscreen.h"
#include "shell/shell.h"
#include "windows/worksheetdialog.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test starts without the choices a dialog remembered in an earlier
// test of the same run.
class ForgetSettings : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override
    {
        const auto settings = quadrivo::WorksheetDialog::Settings();
        settings->clear();
        settings->sync();
    }
};

} // namespace

int main(int argc, char **argv)
{
    // The data and settings folders lie in a temporary folder: no test
    // writes into the home of the machine or reads what its user chose.
    QTemporaryDir home, config;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    quadrivo::testing::UseOffscreenScreens({{1920, 1080}, {800, 600}});
    QApplication app(argc, argv);
    quadrivo::SetUpApplication();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetSettings);
    return RUN_ALL_TESTS();
}
