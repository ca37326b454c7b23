#include "core/linetask.h"
#include "core/random.h"
#include "draw/smallplot.h"
#include "pixels.h"

#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::testing;
namespace sp = quadrivo::smallplot;

namespace {
Canvas plotWithAxes(int gridColumn, int gridRow)
{
    Canvas c(353, 321);
    sp::DrawAxes(c, 20 + 30 * gridColumn, 20 + 30 * gridRow);
    return c;
}
} // namespace

TEST(SmallPlot, ClearToWhiteLeavesPenAndBrushWhite)
{
    Canvas c(353, 321);
    c.setPenColor(0x000000);
    c.line(0, 0, 353, 321);
    sp::ClearToWhite(c);
    EXPECT_EQ(countColor(c.image(), c.image().rect(), White), 353 * 321);
    EXPECT_EQ(c.penColor(), 0xffffffu & 0xffffff);
    EXPECT_EQ(c.brushColor(), 0xffffffu & 0xffffff);
}

// The grid column of the y-axis and the grid row of the x-axis.
struct AxesCase {
    int gridColumn, gridRow;
    friend void PrintTo(const AxesCase &c, std::ostream *os)
    {
        *os << "column=" << c.gridColumn << " row=" << c.gridRow;
    }
};

class SmallPlotAxes : public ::testing::TestWithParam<AxesCase> {};

TEST_P(SmallPlotAxes, GridIsRedAndAxesAreBlackThroughTheGivenCrossing)
{
    const auto [gridColumn, gridRow] = GetParam();
    const int axisColumn = 20 + 30 * gridColumn, axisRow = 20 + 30 * gridRow;
    Canvas c = plotWithAxes(gridColumn, gridRow);
    const QImage &img = c.image();
    EXPECT_EQ(c.penColor(), 0x000000u);
    // The y-axis runs from row 10 to the bottom of the bitmap, the x-axis
    // from column 20 to column 329.
    for (int y = 30; y <= 320; ++y)
        ASSERT_EQ(px(img, axisColumn, y), Black) << "row " << y;
    for (int x = 40; x <= 300; ++x)
        ASSERT_EQ(px(img, x, axisRow), Black) << "column " << x;
    EXPECT_EQ(px(img, 329, axisRow), Black);
    EXPECT_EQ(px(img, 330, axisRow), White);
    // A grid crossing away from both axes is red; so is a grid line between
    // crossings.
    const int gx = axisColumn == 80 ? 110 : 80, gy = axisRow == 260 ? 230 : 260;
    EXPECT_EQ(px(img, gx, gy), Red);
    EXPECT_EQ(px(img, gx, gy + 11), Red);
    // A cell's inside is white.
    EXPECT_EQ(px(img, gx + 15, gy + 15), White);
    // Ticks: ten pixels across each axis at every grid line.
    EXPECT_EQ(px(img, axisColumn - 5, 20), Black);
    EXPECT_EQ(px(img, axisColumn + 4, 320), Black);
    EXPECT_EQ(px(img, axisColumn + 5, 155), White);
    EXPECT_EQ(px(img, 20, axisRow - 5), Black);
    EXPECT_EQ(px(img, 320, axisRow + 4), Black);
}

INSTANTIATE_TEST_SUITE_P(Crossings, SmallPlotAxes,
                         ::testing::Values(AxesCase{5, 5}, AxesCase{0, 0}, AxesCase{8, 8},
                                           AxesCase{2, 4}, AxesCase{0, 8}));

TEST(SmallPlot, UnitLabelsFollowTheAxes)
{
    // x-axis on row 260: the y unit label stands at row 222.
    Canvas low = plotWithAxes(5, 8);
    EXPECT_TRUE(hasInk(low.image(), QRect(170 - 13, 222, 8, 12)));
    // x-axis on the top grid line: the label would be at row -18 and is not
    // drawn anywhere left of the axis above row 18.
    Canvas top = plotWithAxes(5, 0);
    EXPECT_FALSE(hasInk(top.image(), QRect(150, 0, 18, 4), 0xff0000));
    // y-axis on the left grid line: the x unit label starts at column 37.
    Canvas left = plotWithAxes(0, 5);
    EXPECT_TRUE(hasInk(left.image(), QRect(37, 175, 8, 12), 0xff0000));
    EXPECT_TRUE(hasInk(left.image(), QRect(18, 5, 8, 12), 0xff0000));
}

TEST(SmallPlot, AxesStyleCanKeepThePictureAndFixTheXLabel)
{
    Canvas c(353, 321);
    sp::ClearToWhite(c);
    c.setPenColor(0x00ff00);
    c.line(60, 60, 90, 60);
    sp::DrawAxes(c, 170, 170, {.clear = false, .xUnitLabelColumn = 197});
    EXPECT_EQ(px(c.image(), 70, 60), 0xff00ff00u);
    EXPECT_TRUE(hasInk(c.image(), QRect(197, 175, 8, 12), 0xff0000));
    EXPECT_FALSE(hasInk(c.image(), QRect(187, 175, 8, 12), 0xff0000));
}

TEST(SmallPlot, CurveBreaksAtFiveAndKeepsJustBelowIt)
{
    Canvas c = plotWithAxes(8, 8);
    // 4.99 left of the centre, exactly 5 right of it.
    sp::TraceCurve(c, [](double x) { return x < 0 ? 4.99 : 5.0; });
    EXPECT_EQ(px(c.image(), 100, 20), Black);
    EXPECT_EQ(px(c.image(), 168, 20), Black);
    EXPECT_EQ(px(c.image(), 250, 20), Red);
}

TEST(SmallPlot, TracedParabolaJoinsNeighbouringColumns)
{
    Canvas c = plotWithAxes(5, 5);
    sp::TraceCurve(c, [](double x) { return x * x; });
    // Vertex at the centre, x = 2 at row 170 - 120 = 50.
    EXPECT_EQ(px(c.image(), 170, 170), Black);
    EXPECT_EQ(px(c.image(), 230, 50), Black);
    // Only |y| < 5 is traced: about 67 columns to each side.
    // The last traced column, x = 67/30, only ends the chord from column 236.
    EXPECT_EQ(px(c.image(), 236, 24), Black);
    EXPECT_EQ(px(c.image(), 237, 20), Red);
    EXPECT_EQ(countColor(c.image(), QRect(0, 0, 160, 19), Black), 0);
    EXPECT_EQ(countColor(c.image(), QRect(190, 0, 163, 19), Black), 0);
}

TEST(SmallPlot, LineIsDrawnThroughTwoRandomGridPoints)
{
    Canvas c = plotWithAxes(5, 5);
    // first = (-2, 1); second.X at first equals first.X and is drawn again;
    // second = (2, 3).
    ScriptedDraws draws{3, 6, 3, 7, 8};
    const auto [first, second] = lines::Draw(draws);
    EXPECT_EQ(first, (Point{-2, 1}));
    EXPECT_EQ(second, (Point{2, 3}));
    EXPECT_EQ(draws.remaining(), 0u);
    EXPECT_FALSE(draws.faulted());
    sp::DrawLineThrough(c, first, second);
    // y = x/2 + 2 from (20, 185) to (320, 35), end pixel left out.
    EXPECT_EQ(px(c.image(), 20, 185), Black);
    EXPECT_EQ(px(c.image(), 110, 140), Black);
    EXPECT_EQ(px(c.image(), 230, 80), Black);
    EXPECT_EQ(px(c.image(), 320, 35), Red);
}

TEST(SmallPlot, HorizontalLineLiesOnOneRow)
{
    Canvas c = plotWithAxes(5, 5);
    sp::DrawLineThrough(c, {-4, 2}, {4, 2});
    for (int x = 20; x < 320; ++x)
        ASSERT_EQ(px(c.image(), x, sp::PixelRow(2)), Black) << x;
}

TEST(SmallPlot, TransformsRoundHalvesToEven)
{
    EXPECT_EQ(sp::PixelColumn(-5), 20);
    EXPECT_EQ(sp::PixelColumn(4), 290);
    EXPECT_EQ(sp::PixelRow(-0.5), 185);
    EXPECT_EQ(sp::PixelRow(4.5), 35);
    // The frame places any real point and finds the point of a pixel.
    EXPECT_EQ(sp::Frame.toPixel(1.5, -1.5), (Point{215, 215}));
    EXPECT_EQ(sp::Frame.toMath({215, 125}), (MathPoint{1.5, 1.5}));
}
