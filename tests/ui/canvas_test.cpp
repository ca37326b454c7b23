/*
 * Pins down pixel by pixel what the canvas draws: lines, rectangles, flood fills and text, and
 * finally how an image view shows its canvas. Most tests draw in black on a fresh white bitmap and
 * then read single pixels or count a colour. The line rules come first because the fill tests
 * build their walls from lines and depend on the end pixel being left out.
 */
#include "draw/canvas.h"
#include "pixels.h"
#include "widgets/imageview.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {
// The pixels a line sets, in the order of a scan.
std::vector<QPoint> inked(const Canvas &c)
{
    std::vector<QPoint> points;
    // Rows run outside and columns inside, so expected lists must be sorted by y, then x, whatever
    // direction the line was drawn in.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y) == Black)
                points.emplace_back(x, y);
    return points;
}

// Expects from to be one of the points: it is counted as seen without being looked up, and would
// otherwise upset the comparison of sizes. Each point enters seen at most once, so equal sizes
// mean that all were reached.
bool eightConnected(const std::vector<QPoint> &points, QPoint from)
{
    // Every pixel is reachable from the start through 8-neighbours.
    std::vector<QPoint> seen{from}, todo{from};
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        for (const QPoint &q : points) {
            if (std::abs(q.x() - p.x()) <= 1 && std::abs(q.y() - p.y()) <= 1
                && std::find(seen.begin(), seen.end(), q) == seen.end()) {
                seen.push_back(q);
                todo.push_back(q);
            }
        }
    }
    return seen.size() == points.size();
}
} // namespace

struct LineCase {
    QPoint from, to;
    // Found by GoogleTest through the argument type, so a failing case is named by its
    // coordinates.
    friend void PrintTo(const LineCase &c, std::ostream *os)
    {
        *os << c.from.x() << ',' << c.from.y() << " to " << c.to.x() << ',' << c.to.y();
    }
};

class CanvasLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CanvasLineTest, LeavesOutTheEndPixelAndIsUnbroken)
{
    Canvas c(40, 40);
    c.setPenColor(0x000000);
    const auto [from, to] = GetParam();
    c.line(from.x(), from.y(), to.x(), to.y());
    const auto points = inked(c);
    EXPECT_EQ(c.pixel(from.x(), from.y()), Black);
    EXPECT_EQ(c.pixel(to.x(), to.y()), White);
    // One pixel per step along the longer axis: (2,2) to (30,17) spans 28 columns and 15 rows and
    // gives 28 pixels, in columns 2 to 29.
    const int length = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    EXPECT_EQ(int(points.size()), length);
    EXPECT_TRUE(eightConnected(points, from));
    // The pen moves to the end point although that pixel stays unset.
    EXPECT_EQ(c.penPos(), to);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, CanvasLineTest,
    ::testing::Values(LineCase{{2, 2}, {30, 2}}, LineCase{{30, 5}, {2, 5}}, LineCase{{5, 2}, {5, 33}},
                      LineCase{{2, 2}, {30, 17}}, LineCase{{30, 17}, {2, 2}}, LineCase{{3, 30}, {20, 1}},
                      LineCase{{10, 1}, {14, 35}}, LineCase{{1, 1}, {35, 35}}, LineCase{{0, 0}, {4, 2}}));

// The exact pixels of short lines: the minor coordinate is the nearest to
// the ideal line, a tie goes back toward the start point, and the end pixel
// is left out.
struct ExactLine {
    QPoint from, to;
    std::vector<QPoint> pixels; // in scan order
};

TEST(Canvas, LinePixelsAreExact)
{
    // The first two rows show the tie rule. From (0,0) to (4,2) the ideal y at x = 1 is 0.5 and
    // goes to 0; drawn backwards it goes to 1, toward the start at y = 2. The last row starts at x
    // = -2 and keeps only the columns on the bitmap.
    const ExactLine table[] = {
        {{0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {{4, 2}, {0, 0}, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {{0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}}},
        {{1, 3}, {0, 0}, {{0, 1}, {1, 2}, {1, 3}}},
        {{0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 1}}},
        {{2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        {{3, 3}, {3, 0}, {{3, 1}, {3, 2}, {3, 3}}},
        {{1, 4}, {4, 1}, {{3, 2}, {2, 3}, {1, 4}}},
        {{-2, 1}, {3, 1}, {{0, 1}, {1, 1}, {2, 1}}},
    };
    for (const ExactLine &l : table) {
        Canvas c(8, 8);
        c.setPenColor(qRgb(0, 0, 0));
        c.line(l.from.x(), l.from.y(), l.to.x(), l.to.y());
        EXPECT_EQ(inked(c), l.pixels) << "from (" << l.from.x() << ", " << l.from.y() << ") to ("
                                      << l.to.x() << ", " << l.to.y() << ")";
    }
}

TEST(Canvas, ZeroLengthLineDrawsNothing)
{
    Canvas c(10, 10);
    c.setPenColor(0);
    // Start and end are the same pixel, and the end is left out.
    c.line(4, 4, 4, 4);
    EXPECT_TRUE(inked(c).empty());
}

TEST(Canvas, LineFarOutsideIsClippedToTheVisiblePart)
{
    Canvas c(50, 50);
    c.setPenColor(0);
    // The rows differ by 4000000000, more than a 32-bit signed int holds, so the line arithmetic
    // has to be wider.
    c.line(10, -2000000000, 10, 2000000000);
    EXPECT_EQ(int(inked(c).size()), 50);
    // A steep line whose rows lie mostly far off the bitmap.
    Canvas d(50, 50);
    d.setPenColor(0);
    // x is 20 + y / 5000, so across rows 0 to 49 it moves by less than 0.01 and rounds to 20.
    d.line(0, -100000, 40, 100000);
    for (const QPoint &p : inked(d))
        EXPECT_EQ(p.x(), 20);
}

TEST(Canvas, RectangleHasPenOutlineAndBrushInside)
{
    Canvas c(20, 20);
    c.setPenColor(0x000000);
    c.setBrushColor(0x00ff00);
    // Right and bottom are exclusive: the outline's last column is 9 and its last row 7.
    c.rectangle(2, 3, 10, 8);
    EXPECT_EQ(c.pixel(2, 3), Black);
    EXPECT_EQ(c.pixel(9, 7), Black);
    EXPECT_EQ(c.pixel(5, 5), 0xff00ff00u);
    EXPECT_EQ(c.pixel(10, 5), White);
    EXPECT_EQ(c.pixel(5, 8), White);
}

TEST(Canvas, FloodFillStopsAtADiagonalLine)
{
    Canvas c(30, 30);
    c.setPenColor(0);
    c.line(0, 0, 30, 30);
    c.setBrushColor(0x00ffff);
    // The diagonal's pixels touch only at their corners, so the fill may spread only to side
    // neighbours; a diagonal step would leak across to (5,20).
    c.floodFill(20, 5, 0xffffff);
    EXPECT_EQ(c.pixel(29, 0), 0xff00ffffu);
    EXPECT_EQ(c.pixel(5, 20), White);
    EXPECT_EQ(c.pixel(0, 29), White);
    // A seed on another colour fills nothing.
    c.setBrushColor(0xff0000);
    // The seed (3,3) lies on the black line, not on the white that is to be replaced.
    c.floodFill(3, 3, 0xffffff);
    EXPECT_EQ(countColor(c.image(), c.image().rect(), Red), 0);
}

TEST(Canvas, FloodFillRunsRoundTheEndOfASegmentButNotThroughIt)
{
    Canvas c(40, 40);
    c.setPenColor(0);
    c.line(0, 20, 30, 20); // columns 0 .. 29; column 30 stays open
    c.setBrushColor(0x00ffff);
    c.floodFill(5, 5, 0xffffff);
    EXPECT_EQ(c.pixel(5, 30), 0xff00ffffu);
    EXPECT_EQ(c.pixel(30, 20), 0xff00ffffu);
    EXPECT_EQ(countColor(c.image(), c.image().rect(), Black), 30);
    // Everything but the 30 wall pixels, 1570 in all, is reached through the gap at the right.
    EXPECT_EQ(countColor(c.image(), c.image().rect(), 0x00ffff), 40 * 40 - 30);
}

TEST(Canvas, FloodFillOfALongWindingPathNeedsNoDeepStack)
{
    // A comb of walls leaves one path that winds through every column
    // pair; the whole path is filled.
    const int n = 2001;
    // The corridors are one pixel wide and the path covers 2004001 pixels, so a fill that recursed
    // once per pixel would go about two million calls deep.
    Canvas c(n, n);
    c.setPenColor(0);
    for (int x = 1; x < n; x += 2) {
        if (x % 4 == 1)
            c.line(x, 0, x, n - 1); // open at the bottom
        else
            c.line(x, 1, x, n); // open at the top
    }
    const int walls = countColor(c.image(), c.image().rect(), Black);
    c.setBrushColor(0x00ffff);
    c.floodFill(0, 0, 0xffffff);
    EXPECT_EQ(countColor(c.image(), c.image().rect(), 0x00ffff), n * n - walls);
}

TEST(Canvas, TextStandsOnABoxOfTheBrushColour)
{
    Canvas c(60, 30);
    c.setBrushColor(0x00ff00);
    c.textOut(5, 5, QStringLiteral("10"));
    // The given point is the top left corner of the text's box, not its baseline.
    EXPECT_EQ(c.pixel(5, 5), 0xff00ff00u);
    EXPECT_TRUE(hasInk(c.image(), QRect(5, 5, 20, 14), 0x00ff00));
    EXPECT_EQ(c.pixel(4, 4), White);
}

TEST(ImageView, ShowsNothingBeforeTheFirstDrawingThenItsBitmapOneToOne)
{
    QWidget parent;
    parent.resize(100, 100);
    // The parent owns the view and deletes it at the end of the test.
    auto *view = new ImageView(&parent, QStringLiteral("Image1"), QRect(8, 0, 40, 30));
    EXPECT_FALSE(view->hasPicture());
    view->canvas().setPenColor(0xff0000);
    view->canvas().line(0, 0, 40, 30);
    const QImage grabbed = view->grab().toImage();
    // Fatal on a mismatch, since the loop below reads the grab at every view coordinate. The sizes
    // agree at a device pixel ratio of 1.
    ASSERT_EQ(grabbed.size(), QSize(40, 30));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(px(grabbed, x, y), view->canvas().pixel(x, y)) << x << "," << y;
}
