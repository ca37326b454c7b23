/*
 * Checks the large coordinate plot by drawing on a 710 x 700 canvas and comparing single pixels
 * with expected colours. The positions follow from one transform, column 370 + 32x and row 340 -
 * 32y, so the point (3|9) is pixel (466, 52). Drawing tests start from the cleared plot of
 * freshPlot and put curves over it, while the last test goes through the window and reads back
 * what its image widget shows.
 */
#include "draw/largeplot.h"
#include "pixels.h"
#include "windows/largeplotwindow.h"

#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::testing;
namespace lp = quadrivo::largeplot;

namespace {
constexpr QRgb Grey = 0xff808080;
constexpr QRgb Light = 0xffcccccf;

Canvas freshPlot()
{
    Canvas c(710, 700);
    lp::ClearPlot(c, 1, true);
    return c;
}
} // namespace

TEST(LargePlot, GridHasUnitAndHalfUnitLines)
{
    const Canvas c = freshPlot();
    const QImage &img = c.image();
    EXPECT_EQ(px(img, 50, 20), Grey);
    EXPECT_EQ(px(img, 689, 660), Grey);
    EXPECT_EQ(px(img, 690, 659), Grey);
    // Both lines into the far corner leave out their end pixel.
    EXPECT_EQ(px(img, 690, 660), White);
    // Row 52 is y = 9, a unit line; row 36 is y = 9.5 and column 674 is x = 9.5, both half-unit
    // lines. (60, 60) lies on neither kind.
    EXPECT_EQ(px(img, 60, 52), Grey);
    EXPECT_EQ(px(img, 60, 36), Light);
    EXPECT_EQ(px(img, 674, 100), Light);
    EXPECT_EQ(px(img, 60, 60), White);
    // Nothing beyond the frame of the grid but axes and labels.
    EXPECT_EQ(px(img, 45, 100), White);
    EXPECT_EQ(px(img, 100, 665), White);
}

struct CrossingCase {
    QPoint at;
    QRgb color;
    friend void PrintTo(const CrossingCase &c, std::ostream *os) { *os << c.at.x() << ',' << c.at.y(); }
};

class LargePlotCrossings : public ::testing::TestWithParam<CrossingCase> {};

// With equal indices grey wins, as (50, 36) and (66, 52) show; light needs the higher index, as at
// (98, 52).
TEST_P(LargePlotCrossings, LaterIndexWinsWhereGreyMeetsLight)
{
    const Canvas c = freshPlot();
    EXPECT_EQ(px(c.image(), GetParam().at.x(), GetParam().at.y()), GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LargePlotCrossings,
    ::testing::Values(CrossingCase{{82, 36}, Grey},   // grey index 1, light index 0
                      CrossingCase{{98, 52}, Light},  // grey index 1, light index 2
                      CrossingCase{{66, 52}, Grey},   // grey index 1, light index 1
                      CrossingCase{{50, 36}, Grey},   // grey index 0, light index 0
                      CrossingCase{{162, 100}, Light}, // two light lines
                      CrossingCase{{658, 644}, Grey}));

TEST(LargePlot, AxesTicksAndLabels)
{
    const Canvas c = freshPlot();
    const QImage &img = c.image();
    for (int y = 20; y < 670; ++y)
        ASSERT_EQ(px(img, 370, y), Black) << y;
    EXPECT_NE(px(img, 370, 670), Black);
    for (int x = 20; x < 705; ++x)
        ASSERT_EQ(px(img, x, 340), Black) << x;
    // A drawn line leaves out its end point: the tick at y = 9 covers columns 365 to 374, and at
    // 375 the grey unit line shows again.
    EXPECT_EQ(px(img, 365, 52), Black);
    EXPECT_EQ(px(img, 374, 52), Black);
    EXPECT_EQ(px(img, 375, 52), Grey);
    EXPECT_EQ(px(img, 82, 335), Black);
    EXPECT_EQ(px(img, 82, 344), Black);
    // Labels at +-5 and +-10 only.
    for (QPoint at : {QPoint(344, 12), QPoint(352, 172), QPoint(352, 492), QPoint(344, 652),
                      QPoint(36, 348), QPoint(202, 348), QPoint(527, 348), QPoint(682, 348)})
        EXPECT_TRUE(hasInk(img, QRect(at, QSize(14, 12)), 0xcccccf)) << at.x() << "," << at.y();
    EXPECT_FALSE(hasInk(img, QRect(QPoint(352, 122), QSize(12, 10)), 0xcccccf));
    EXPECT_TRUE(hasInk(img, QRect(367, 3, 6, 8)));
    // The axis letters exactly where they belong, in the canvas font of a
    // first drawing.
    const QFont font = Canvas(1, 1).font();
    expectTextAt(img, {370 + 6, 2}, QStringLiteral("y"), font);
    expectTextAt(img, {20 * 32 + 64, 340 + 5}, QStringLiteral("x"), font);
}

TEST(LargePlot, SecondDrawingDiffersOnlyInTheAxisLetters)
{
    // The region compared below starts at row 20 and ends before column 700, which leaves out the
    // y at row 2 and the x at column 704. The third drawing must equal the second, so the letters
    // change once and not with each redraw.
    Canvas c(710, 700);
    lp::ClearPlot(c, 1, true);
    const QImage first = c.image().copy();
    lp::ClearPlot(c, 1, true);
    const QImage second = c.image();
    // The labels of the tick loop are the same in both.
    EXPECT_EQ(first.copy(0, 20, 700, 660), second.copy(0, 20, 700, 660)
                  .convertToFormat(first.format()));
    lp::ClearPlot(c, 1, true);
    EXPECT_EQ(second, c.image());
}

TEST(LargePlot, WithoutHalfLinesOnlyTheUnitGridIsDrawn)
{
    Canvas c(710, 700);
    lp::ClearPlot(c, 1, false);
    EXPECT_EQ(countColor(c.image(), c.image().rect(), Light), 0);
    EXPECT_EQ(px(c.image(), 82, 100), Grey);
}

TEST(LargePlot, NormalParabolaPassesOriginAndThreeNine)
{
    Canvas c = freshPlot();
    // The first coefficient counts halves, so 2 means y = x * x, which passes (3|9) at column 466
    // and its mirror point at column 274.
    lp::DrawParabolaInHalves(c, 2, 0, 0);
    EXPECT_EQ(px(c.image(), 370, 340), ParabolaGreen);
    EXPECT_EQ(px(c.image(), 466, 52), ParabolaGreen);
    EXPECT_EQ(px(c.image(), 274, 52), ParabolaGreen);
    EXPECT_EQ(c.brushColor(), 0xffffffu);
}

TEST(LargePlot, FlatParabolaIsAHorizontalLineOverTheGrid)
{
    Canvas c = freshPlot();
    // With a leading 0 the 4 has no effect and the curve is y = 3, row 340 - 96 = 244. It ends
    // before column 690, where the grey frame line stays.
    lp::DrawParabolaInHalves(c, 0, 4, 3);
    for (int x = 50; x < 690; ++x)
        ASSERT_EQ(px(c.image(), x, 244), ParabolaGreen) << x;
    EXPECT_EQ(px(c.image(), 690, 244), Grey);
}

TEST(LargePlot, ChordsReachBelowTheGridButNotRow700)
{
    Canvas c = freshPlot();
    lp::DrawParabolaInHalves(c, 2, 0, -11);
    // The vertex lies at row 692, in the strip under the grid.
    EXPECT_EQ(px(c.image(), 370, 692), ParabolaGreen);
    EXPECT_GT(countColor(c.image(), QRect(0, 661, 710, 39), ParabolaGreen), 0);
}

TEST(LargePlot, SteepLineStartsOnlyAtRow698)
{
    Canvas c = freshPlot();
    lp::DrawLine(c, 1, -12);
    // At x = 0.8 the line has y = -11.2, which is this pixel. At x = 0 it would be at row 724,
    // below the canvas.
    EXPECT_EQ(px(c.image(), 396, 698), Blue);
    EXPECT_EQ(countColor(c.image(), QRect(0, 0, 396, 700), Blue), 0);
    EXPECT_EQ(countColor(c.image(), QRect(0, 699, 710, 1), Blue), 0);
}

TEST(LargePlot, TransformsPutTheOriginAt370And340)
{
    EXPECT_EQ(lp::PixelColumn(0), 370);
    EXPECT_EQ(lp::PixelRow(0), 340);
    EXPECT_EQ(lp::PixelColumn(-10), 50);
    EXPECT_EQ(lp::PixelRow(-10), 660);
    // Results are rounded, not cut off: 370 + 25.6 gives 396, and 340 + 358.4 gives 698.
    EXPECT_EQ(lp::PixelColumn(0.8), 396);
    EXPECT_EQ(lp::PixelRow(-11.2), 698);
    EXPECT_EQ(lp::Frame.toPixel(1.5, -0.5), (Point{418, 356}));
    EXPECT_EQ(lp::Frame.toMath({418, 292}), (MathPoint{1.5, 1.5}));
}

// The drawing routine of the base window, called as a derived window does.
struct LargePlotUser : LargePlotWindow {
    using LargePlotWindow::draw;
    using LargePlotWindow::plotImage_;
};

TEST(LargePlotWindowTest, DrawsOnItsOwnImageAtDesignSize)
{
    LargePlotUser form;
    ASSERT_EQ(form.plotImage_->geometry(), QRect(0, 5, 710, 700));
    EXPECT_FALSE(form.plotImage_->hasPicture());
    // Fraction(2, 2) is 1, the same parabola as the 2 counted in halves above. The line added next
    // is 0.5x + 1 and covers the axis at row 308.
    picture::Picture plot = picture::LargePlotWithParabola(Fraction(2, 2), 0, 0);
    plot.lines.push_back({0.5, 1, lp::LineColor, {}});
    form.draw(plot, "Eine Parabel und eine Gerade.");
    // The image says what it shows with each drawing.
    EXPECT_EQ(form.plotImage_->accessibleDescription(), "Eine Parabel und eine Gerade.");
    // The grab holds the widget alone, so its place 5 pixels down the window does not shift the
    // rows.
    const QImage shown = form.plotImage_->grab().toImage();
    EXPECT_EQ(px(shown, 466, 52), ParabolaGreen);
    EXPECT_EQ(px(shown, 370, 308), Blue);
    EXPECT_EQ(px(shown, 370, 100), Black);
}
