// The projector size: the program's own command-line start-up with
// "--scale 2", then the widgets on the offscreen platform.
#include "../ui/pixels.h"
#include "shell/commandline.h"
#include "shell/shell.h"
#include "widgets/imageview.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::testing;

TEST(ProjectorScale, EveryPicturePixelBecomesASharpTwoByTwoBlock)
{
    // The offscreen setting applies only where the environment has not already chosen a platform,
    // and main() sets it before QApplication picks its plugin.
    QWidget window;
    window.resize(100, 100);
    auto *view = new ImageView(&window, QStringLiteral("Image1"), QRect(8, 0, 40, 30));
    view->canvas().setPenColor(0xff0000);
    view->canvas().line(0, 0, 40, 30);
    // A slanted line gives the picture stair-step edges, where smoothing during enlargement would
    // show as blended colours.
    view->canvas().line(0, 29, 40, 14);

    const QPixmap shot = view->grab();
    EXPECT_EQ(shot.devicePixelRatio(), 2.0);
    EXPECT_EQ(view->size(), QSize(40, 30)); // the layout keeps its own pixels
    const QImage shown = shot.toImage();
    // Stops here on a wrong size, so the loops below never read outside the image.
    ASSERT_EQ(shown.size(), QSize(80, 60));
    // Picture pixel (39, 29) must fill shot pixels (78, 58) to (79, 59), the last block of 80 x
    // 60.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                ASSERT_EQ(px(shown, 2 * x + d.x(), 2 * y + d.y()), view->canvas().pixel(x, y))
                    << "picture pixel " << x << "," << y;
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A separate argument list leaves the real argv to QApplication and GoogleTest, so test
    // filters still work.
    char program[] = "quadrivo", option[] = "--scale", factor[] = "2";
    char *arguments[] = {program, option, factor};
    if (StartFromCommandLine(3, arguments))
        return 1;
    QApplication app(argc, argv);
    SetUpApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
