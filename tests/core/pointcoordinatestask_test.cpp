/*
 * Checks the exercise on points in a grid, which has two separate parts. A Series hands out five
 * drawn points, then waits for an answer on whether they can belong to a function, and starts
 * afresh after it. For clicks, ClickTenths turns a pixel into tenths of a unit, and ClickVerdict
 * compares these with the coordinates typed in the boxes. Working in whole tenths lets a click a
 * pixel off the grid point still count as a hit.
 */
#include "core/numbertext.h"
#include "core/pointcoordinatestask.h"
#include "core/random.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace quadrivo;
using namespace quadrivo::pointcoordinates;

namespace {

// The grid of the window: origin at pixel (400, 370), 35 pixels per unit.
constexpr PlotFrame Grid{400, 370, PixelsPerUnit};

// Gives the points of a series with x = xs[k] and y = 0 for each.
void give(Series &s, const std::vector<int> &xs)
{
    for (int x : xs) {
        ScriptedDraws draws{x + 10, 10};
        EXPECT_EQ(s.newPoint(draws), (Point{x, 0}));
        EXPECT_EQ(draws.remaining(), 0u);
        EXPECT_FALSE(draws.faulted());
    }
}

TEST(PointSeries, NewPointDrawsXThenYAndCountsIt)
{
    Series s;
    EXPECT_EQ(s.pointsGiven(), 0);
    ScriptedDraws draws{13, 12, 0, 20};
    EXPECT_EQ(s.newPoint(draws), (Point{3, 2}));
    // Points are numbered from 1. The codes in these tests fit 30 * x + 50: 3 gives 140 and -10
    // gives -250.
    EXPECT_EQ(s.xCode(1), 140);
    EXPECT_EQ(s.newPoint(draws), (Point{-10, 10}));
    EXPECT_EQ(s.xCode(2), -250);
    // A range of 21 covers the whole numbers from -10 to 10, for x as well as y.
    EXPECT_EQ(draws.ranges(), (std::vector<int>{21, 21, 21, 21}));
    EXPECT_EQ(draws.remaining(), 0u);
    EXPECT_FALSE(draws.faulted());
    EXPECT_EQ(s.pointsGiven(), 2);
    EXPECT_FALSE(s.questionDue());
}

struct SeriesCase {
    std::vector<int> xs;
    // True when no x occurs twice.
    bool function;
    friend void PrintTo(const SeriesCase &c, std::ostream *os)
    {
        for (int x : c.xs)
            *os << x << " ";
    }
};

class FunctionQuestion : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(FunctionQuestion, RightAnswerDependsOnSharedX)
{
    const SeriesCase &c = GetParam();
    // An answer clears the series, so each choice needs a new one.
    for (Answer choice : {Answer::Yes, Answer::No, Answer::None}) {
        Series s;
        give(s, c.xs);
        EXPECT_TRUE(s.questionDue());
        EXPECT_EQ(s.isFunction(), c.function);
        // Answer::None is never right, whatever the points are.
        const bool right = (choice == Answer::Yes && c.function) || (choice == Answer::No && !c.function);
        EXPECT_EQ(s.answer(choice), right) << int(choice);
        // The series ends with any answer, right or wrong, and also with none chosen.
        EXPECT_EQ(s.pointsGiven(), 0);
        EXPECT_FALSE(s.questionDue());
    }
}

// One shared x is enough, wherever the two points stand in the series. In the last case all five
// points are the same (-7, 0), and it still counts as no function.
INSTANTIATE_TEST_SUITE_P(Cases, FunctionQuestion,
                         ::testing::Values(SeriesCase{{-10, -3, 0, 4, 10}, true},
                                           SeriesCase{{3, -3, 0, 4, 3}, false},   // first and last
                                           SeriesCase{{1, 2, 5, 5, 9}, false},    // neighbours
                                           SeriesCase{{-7, -7, -7, -7, -7}, false}));

TEST(PointSeries, AfterTheQuestionTheNextPointStartsANewSeries)
{
    Series s;
    give(s, {1, 2, 3, 4, 5});
    s.answer(Answer::Yes);
    give(s, {5});
    EXPECT_EQ(s.pointsGiven(), 1);
    // 30 * 5 + 50 = 200: the new point has taken the place of the old first one, whose x was 1.
    EXPECT_EQ(s.xCode(1), 200);
    // The old points no longer count: 5 again is still a function so far.
    give(s, {6, 7, 8, 9});
    EXPECT_TRUE(s.isFunction());
}

// A clicked pixel and the point it stands for, in tenths of a unit: {31, 20} is (3.1, 2).
struct ClickCase {
    Point pixel;
    Point tenths;
};

// Plain rounding gives this tolerance. One pixel is 10/35, about 0.29 tenths, and rounds to 0; two
// pixels are about 0.57 and round to 1. Pixel rows count downwards, so row 302 gives 19 and row
// 298 gives 21.
TEST(ClickTenths, WithinOnePixelOfTheGridPointIsThePointItself)
{
    // The grid point of (3, 2) is the pixel (505, 300).
    const ClickCase cases[] = {
        {{505, 300}, {30, 20}}, {{506, 300}, {30, 20}}, {{504, 300}, {30, 20}},
        {{505, 301}, {30, 20}}, {{505, 299}, {30, 20}}, {{506, 301}, {30, 20}},
        {{504, 299}, {30, 20}}, {{507, 300}, {31, 20}}, {{503, 300}, {29, 20}},
        {{505, 302}, {30, 19}}, {{505, 298}, {30, 21}}, {{400, 370}, {0, 0}},
        {{50, 720}, {-100, -100}}, {{750, 20}, {100, 100}},
        {{0, 0}, {-114, 106}}, // far outside the grid
        {{1900, 1000}, {429, -180}},
    };
    for (const ClickCase &c : cases)
        EXPECT_EQ(ClickTenths(Grid, c.pixel), c.tenths) << c.pixel.X << "," << c.pixel.Y;
}

TEST(ClickTenths, AgreesWithTheGridFormulaEverywhere)
{
    // Column 50 is x = -10 and row 20 is y = 10; a tenth is 3.5 pixels, so
    // no click falls on a half.
    for (int p = -3000; p <= 3000; ++p) {
        // One number serves as column and row, and the negative ones also test rounding below 0.
        const Point t = ClickTenths(Grid, {p, p});
        // ASSERT stops at the first mismatch, which keeps a wrong formula from printing thousands
        // of failures.
        ASSERT_EQ(t.X, RoundHalfEven(((p - 50) / 35.0 - 10) * 10)) << p;
        ASSERT_EQ(t.Y, RoundHalfEven(((20 - p) / 35.0 + 10) * 10)) << p;
    }
}

struct CheckCase {
    Point tenths;
    const char *xText, *yText;
    const char *verdict;
};

// The boxes hold whole units and the click is in tenths, so "3" is compared as 30. Leading blanks
// and one plus sign are accepted, but a trailing blank makes the whole entry 0. The verdict names
// the clicked point, not the expected one.
TEST(ClickCheck, TargetIsReadLenientlyFromTheBoxes)
{
    const CheckCase cases[] = {
        {{30, 20}, "3", "2", "Das Ergebnis ist richtig"},
        {{31, 20}, "3", "2", "Das Ergebnis ist falsch, angeklickt wurde: P ( 3,1 | 2 )"},
        {{30, 19}, "3", "2", "Das Ergebnis ist falsch, angeklickt wurde: P ( 3 | 1,9 )"},
        {{-20, -5}, "-2", "0", "Das Ergebnis ist falsch, angeklickt wurde: P ( -2 | -0,5 )"},
        {{-114, 106}, "", "", "Das Ergebnis ist falsch, angeklickt wurde: P ( -11,4 | 10,6 )"},
        {{-70, 100}, "  -7", "+10", "Das Ergebnis ist richtig"},
        // Empty boxes, and anything that is not a whole number, mean 0.
        {{0, 0}, "", "", "Das Ergebnis ist richtig"},
        {{0, 0}, "1/0", "abc", "Das Ergebnis ist richtig"},
        {{0, 0}, "3 ", "2,0", "Das Ergebnis ist richtig"},
        {{0, 0}, "- 3", "++2", "Das Ergebnis ist richtig"},
        {{0, 0}, "1234567890123456789012345678901234567890", "\x01\t", "Das Ergebnis ist richtig"},
        // Ten times this number leaves 32 bits; it must not wrap round to 4.
        {{4, 0}, "429496730", "0", "Das Ergebnis ist falsch, angeklickt wurde: P ( 0,4 | 0 )"},
        {{0, 0}, "2147483647", "-2147483648",
         "Das Ergebnis ist falsch, angeklickt wurde: P ( 0 | 0 )"},
    };
    for (const CheckCase &c : cases)
        EXPECT_EQ(ClickVerdict(c.tenths, c.xText, c.yText), c.verdict) << c.xText << "|" << c.yText;
}

} // namespace
