/*
 * Checks the right triangles end to end: grid corners become pixels, pixel distances become
 * rounded centimetres, and sides and angles become the texts a pupil sees. Scripted draws pick the
 * given pair first and then corners A and C, repeated until a triangle is accepted. Fixed examples
 * trace single draws, and an exhaustive loop covers every pair of corners. The last test solves a
 * triangle from two printed givens without any drawing.
 */
#include "core/random.h"
#include "core/righttriangletask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace quadrivo;
using namespace quadrivo::righttriangle;

namespace {

// The picture area at the window's design size.
const PlotFrame Design = FrameOf(0, 0, 648, 516);

// The order must match the numeric values of Quantity, since results are indexed by the enum value
// and the expected tables by the position in this array.
constexpr Quantity All[] = {Quantity::a, Quantity::b, Quantity::c, Quantity::alpha, Quantity::beta};

TEST(TrigFrame, OriginAtTheCentreOfTheArea)
{
    // The origin is half the area's size, 648/2 and 516/2. One grid step is 20 pixels and rows
    // grow downwards, so (-12, -9) lands at 324 - 240 = 84 and 258 + 180 = 438.
    EXPECT_EQ(Design.originColumn(), 324);
    EXPECT_EQ(Design.originRow(), 258);
    EXPECT_EQ(GridToPixel(Design, {-12, -9}), (Point{84, 438}));
    EXPECT_EQ(GridToPixel(Design, {-8, 5}), (Point{164, 158}));
    // Halves of odd sizes go to the even neighbour: 325/2 -> 162, 327/2 -> 164.
    const PlotFrame odd = FrameOf(10, 3, 325, 327);
    // The area's own offset is added after the halving: 10 + 162 = 172 and 3 + 164 = 167.
    EXPECT_EQ(odd.originColumn(), 172);
    EXPECT_EQ(odd.originRow(), 167);
}

TEST(TrigScale, CmValueRoundsTheScaledLengthHalfToEven)
{
    // The two halves go in opposite directions, 532.5 down to 532 and 887.5 up to 888. Rounding
    // half up would fail the first row, cutting off would fail the second.
    const struct {
        double pixels, cm;
    } table[] = {
        {180, 5.32},  // 532.5 before rounding
        {300, 8.88},  // 887.5
        {0, 0},
        {GridDistance(Design, {-12, -9}, {-8, 5}), 8.61},
    };
    for (const auto &row : table)
        EXPECT_EQ(CmValue(row.pixels), row.cm) << row.pixels;
}

struct Example {
    const char *name;
    // Each number is an offset from the lowest value: A.X starts at -15, A.Y at -10, C.X at -8 and
    // C.Y at 4. {2, 3, 1, 0, 1} is therefore the pair "au" with A = (-12 | -9) and C = (-8 | 5).
    std::vector<int> draws; // the given pair, then A.X, A.Y, C.X, C.Y of each triangle
    // The corners A and C are in grid units, while pixelA, pixelC and also cornerB are in pixels.
    Point cornerA, cornerC, pixelA, pixelC, cornerB;
    double sideA, sideB, sideC, alpha, beta;
    const char *givenPair;
    const char *names[QuantityCount];
    const char *values[QuantityCount];
    friend void PrintTo(const Example &e, std::ostream *os) { *os << e.name; }
};

class TrigExamples : public ::testing::TestWithParam<Example> {};

TEST_P(TrigExamples, NeuReachesTheTriangle)
{
    const Example &e = GetParam();
    ScriptedDraws script(e.draws);
    const Task task = Draw(script, Mode::RightTriangles, Design);
    // In the example with a rejected triangle this proves that the second set of corners was
    // really drawn.
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_FALSE(script.faulted());

    const Triangle &t = task.triangle();
    EXPECT_EQ(t.cornerA, e.cornerA);
    EXPECT_EQ(t.cornerC, e.cornerC);
    EXPECT_EQ(task.pixelA(), e.pixelA);
    EXPECT_EQ(task.pixelC(), e.pixelC);
    EXPECT_EQ(t.cornerB, e.cornerB);
    // Exact comparison of doubles works because the sides are already rounded to the two decimals
    // written in the table.
    EXPECT_EQ(t.sideA, e.sideA);
    EXPECT_EQ(t.sideB, e.sideB);
    EXPECT_EQ(t.sideC, e.sideC);
    EXPECT_EQ(task.alpha(), e.alpha);
    EXPECT_EQ(task.beta(), e.beta);
    EXPECT_EQ(task.givenPair(), e.givenPair);
    // The name text carries a value just for the two givens, while the value text is there for all
    // five quantities.
    for (int i = 0; i < QuantityCount; ++i) {
        EXPECT_EQ(task.nameText(All[i]), e.names[i]) << i;
        EXPECT_EQ(task.valueText(All[i]), e.values[i]) << i;
    }
}

// The angles fit the rounded sides, not the pixels. In "HalvesToEven" the legs are 180 and 300
// pixels, which would give 30.96 and so 31 degrees; 5.32 and 8.88 cm give 30.93, and 30.9 is
// expected. The name of each example becomes part of the test's name, where GoogleTest allows only
// letters, digits and underscores, and no name twice.
INSTANTIATE_TEST_SUITE_P(
    Triangles, TrigExamples,
    ::testing::Values(
        Example{"AtMinus12Minus9", {2, 3, 1, 0, 1}, {-12, -9}, {-8, 5}, {84, 438}, {164, 158},
                {327, 205}, 5.02, 8.61, 9.96, 30.2, 59.8, "au",
                {"a = 5,02 cm", "b = ", "c = ", "α = 30,2 °", "β = "},
                {"5,02 cm", "8,61 cm", "9,96 cm", "30,2 °", "59,8 °"}},
        Example{"AtMinus15Minus10", {8, 0, 0, 0, 0}, {-15, -10}, {-8, 4}, {24, 458}, {164, 178},
                {339, 266}, 5.79, 9.26, 10.91, 31.9, 58.1, "cv",
                {"a = ", "b = ", "c = 10,91 cm", "α = ", "β = 58,1 °"},
                {"5,79 cm", "9,26 cm", "10,91 cm", "31,9 °", "58,1 °"}},
        // BC is 180 pixels (532.5 -> 532), AC 300 (887.5 -> 888).
        Example{"HalvesToEven", {4, 0, 14, 8, 0}, {-15, 4}, {0, 4}, {24, 178}, {324, 178},
                {324, 358}, 5.32, 8.88, 10.35, 30.9, 59.1, "bc",
                {"a = ", "b = 8,88 cm", "c = 10,35 cm", "α = ", "β = "},
                {"5,32 cm", "8,88 cm", "10,35 cm", "30,9 °", "59,1 °"}},
        // Values with fewer decimals are written short.
        Example{"WholeCm", {1, 0, 8, 5, 0}, {-15, -2}, {-3, 4}, {24, 298}, {264, 178}, {328, 307},
                4.26, 7.94, 9, 28.1, 61.9, "ac",
                {"a = 4,26 cm", "b = ", "c = 9 cm", "α = ", "β = "},
                {"4,26 cm", "7,94 cm", "9 cm", "28,1 °", "61,9 °"}},
        Example{"OneDecimalAndWholeDegrees", {7, 0, 2, 3, 0}, {-15, -8}, {-5, 4}, {24, 418},
                {224, 178}, {374, 303}, 5.78, 9.24, 10.9, 32, 58, "cu",
                {"a = ", "b = ", "c = 10,9 cm", "α = 32 °", "β = "},
                {"5,78 cm", "9,24 cm", "10,9 cm", "32 °", "58 °"}},
        // A = (-10 | 5), C = (-8 | 4): b is far too short; the next draw is taken.
        Example{"RejectedThenAccepted", {0, 5, 15, 0, 0, 3, 1, 0, 1}, {-12, -9}, {-8, 5},
                {84, 438}, {164, 158}, {327, 205}, 5.02, 8.61, 9.96, 30.2, 59.8, "ab",
                {"a = 5,02 cm", "b = 8,61 cm", "c = ", "α = ", "β = "},
                {"5,02 cm", "8,61 cm", "9,96 cm", "30,2 °", "59,8 °"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RightTriangleTask, DrawsComeInTheirOrderAndRanges)
{
    ScriptedDraws script{1, 5, 15, 0, 0, 3, 1, 0, 1};
    const Task task = Draw(script, Mode::RightTriangles, Design);
    // The pair is drawn once, from 9, and is kept when a triangle is rejected; only the four
    // corner draws, from 6, 16, 10 and 6, come again.
    EXPECT_EQ(script.ranges(), (std::vector<int>{9, 6, 16, 10, 6, 6, 16, 10, 6}));
}

TEST(RightTriangleTask, EachOfTheNinePairsGivesTwoQuantities)
{
    const char *pairs[] = {"ab", "ac", "au", "av", "bc", "bu", "bv", "cu", "cv"};
    for (int z = 0; z < 9; ++z) {
        ScriptedDraws script{z, 3, 1, 0, 1};
        const Task task = Draw(script, Mode::RightTriangles, Design);
        EXPECT_EQ(task.givenPair(), pairs[z]);
        EXPECT_EQ(std::count_if(std::begin(All), std::end(All), [&](Quantity q) { return task.asked(q); }),
                  3)
            << z;
        // The two angles are never both given: they fix the shape but not the size, so no side
        // could be worked out.
        EXPECT_FALSE(!task.asked(Quantity::alpha) && !task.asked(Quantity::beta)) << z;
        // "Prüfen" reveals the three asked values, whatever was typed.
        const Judgement shown = Check(task, {"1", "2", "3", "4", "5"});
        // The outcome is neither right nor wrong, and the boxes of the two givens stay empty in
        // the result.
        EXPECT_EQ(shown.outcome, Outcome::Revealed);
        for (const Quantity q : All)
            EXPECT_EQ(shown.shown[std::size_t(q)], task.asked(q) ? task.valueText(q) : "") << z;
    }
}

TEST(RightTriangleTask, BeforeTheFirstTaskAllFiveAreAskedAndZero)
{
    const Task task;
    const char *values[] = {"0 cm", "0 cm", "0 cm", "0 °", "0 °"};
    const char *names[] = {"a = ", "b = ", "c = ", "α = ", "β = "};
    for (int i = 0; i < QuantityCount; ++i) {
        EXPECT_TRUE(task.asked(All[i]));
        EXPECT_EQ(task.valueText(All[i]), values[i]);
        EXPECT_EQ(task.nameText(All[i]), names[i]);
    }
}

// Every pair (A, C) there is: how many pass, the ranges of the values, and
// the corners inside the picture.
TEST(RightTriangleTask, AllDrawsTogether)
{
    int accepted = 0;
    // The start values lie outside every possible result, so the first accepted triangle replaces
    // them all.
    double lo[5] = {99, 99, 99, 999, 999}, hi[5] = {0, 0, 0, 0, 0};
    for (int ax = -15; ax <= -10; ++ax)
        for (int ay = -10; ay <= 5; ++ay)
            for (int cx = -8; cx <= 1; ++cx)
                for (int cy = 4; cy <= 9; ++cy) {
                    const Triangle t = MakeTriangle(Design, {ax, ay}, {cx, cy});
                    // A rejected pair has to be skipped before the script is built, because Draw
                    // would ask for further corners that the script does not hold.
                    if (!t.accepted())
                        continue;
                    ++accepted;
                    // Turns the corners back into the offsets that produce them, so Draw arrives
                    // at the same triangle as MakeTriangle.
                    ScriptedDraws script{0, ax + 15, ay + 10, cx + 8, cy - 4};
                    const Task task = Draw(script, Mode::RightTriangles, Design);
                    const double v[5] = {t.sideA, t.sideB, t.sideC, task.alpha(), task.beta()};
                    for (int i = 0; i < 5; ++i) {
                        lo[i] = std::min(lo[i], v[i]);
                        hi[i] = std::max(hi[i], v[i]);
                    }
                    EXPECT_DOUBLE_EQ(task.alpha() + task.beta(), 90);
                    for (Point p : {task.pixelA(), task.pixelC(), t.cornerB}) {
                        EXPECT_TRUE(p.X >= 0 && p.X < 648 && p.Y >= 0 && p.Y < 516)
                            << ax << " " << ay << " " << cx << " " << cy;
                    }
                }
    // There are 6 · 16 · 10 · 6 = 5760 pairs in all, and fewer than half pass. A change to the
    // limits of acceptance or to the rounding shows up here first.
    EXPECT_EQ(accepted, 2706);
    // The angle limits mirror each other, as 22.1 + 67.9 and 32.2 + 57.8 are both 90.
    const double low[5] = {2.47, 6.03, 6.51, 22.1, 57.8}, high[5] = {5.79, 9.26, 10.94, 32.2, 67.9};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lo[i], low[i]) << i;
        EXPECT_EQ(hi[i], high[i]) << i;
    }
}

} // namespace

// A sheet's key comes from the givens as printed: the example of a pupil who
// solved a = 2,59 cm and c = 6,69 cm, and one case for each kind of pair.
TEST(TrigSolvedFrom, WorksFromTheGivensAndRoundsAsPrinted)
{
    using Q = Quantity;
    // In the first row b is the root of 6.69² - 2.59² = 38.048, about 6.168, hence 6.17, and the
    // angle comes from 2.59 / 6.69. The last row, with 60 degrees at A, lies outside what the
    // drawn triangles reach, so the solving is not bound to their limits.
    const struct {
        Q first;
        double firstValue;
        Q second;
        double secondValue;
        double a, b, c, alpha, beta;
    } table[] = {
        {Q::a, 2.59, Q::c, 6.69, 2.59, 6.17, 6.69, 22.8, 67.2},
        {Q::a, 3, Q::b, 4, 3, 4, 5, 36.9, 53.1},
        {Q::c, 7.5, Q::alpha, 30.2, 3.77, 6.48, 7.5, 30.2, 59.8},
        {Q::b, 6.2, Q::beta, 41.3, 7.06, 6.2, 9.39, 48.7, 41.3},
        {Q::b, 6, Q::c, 12, 10.39, 6, 12, 60, 30},
    };
    for (const auto &row : table) {
        const auto solved = SolvedFrom(row.first, row.firstValue, row.second, row.secondValue);
        const double expected[] = {row.a, row.b, row.c, row.alpha, row.beta};
        for (int i = 0; i < QuantityCount; ++i)
            EXPECT_DOUBLE_EQ(solved[std::size_t(i)], expected[i]) << row.firstValue << " " << row.secondValue << " " << i;
    }
    // The quantity chooses the unit. Decimals are set off by a comma, and a whole number gets
    // none.
    EXPECT_EQ(ValueText(Q::a, 6.17), "6,17 cm");
    EXPECT_EQ(ValueText(Q::beta, 60), "60 °");
}
