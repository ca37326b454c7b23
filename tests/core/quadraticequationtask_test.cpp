#include "core/quadraticequationtask.h"
#include "core/random.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace quadrivo;
using namespace quadrivo::quadratic;

namespace {

// A task drawn from exactly these draws: X1 - 1, X2 - 1, VZ.
Task drawnTask(std::vector<int> draws)
{
    ScriptedDraws script(std::move(draws));
    Task t;
    t.Neu();
    EXPECT_EQ(script.ranges(), (std::vector<int>{15, 15, 2}));
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_FALSE(script.faulted());
    return t;
}

struct DrawCase {
    std::vector<int> draws;
    int X1, X2, VZ;
    const char *line, *x1, *x2;
    friend void PrintTo(const DrawCase &c, std::ostream *os) { *os << c.line; }
};

class QGleichungDraws : public ::testing::TestWithParam<DrawCase> {};

TEST_P(QGleichungDraws, ReachLineAndSolutions)
{
    const DrawCase &c = GetParam();
    const Task t = drawnTask(c.draws);
    EXPECT_EQ(t.X1, c.X1);
    EXPECT_EQ(t.X2, c.X2);
    EXPECT_EQ(t.VZ, c.VZ);
    EXPECT_EQ(t.Gleichung, c.line);
    EXPECT_EQ(t.E1Text, c.x1);
    EXPECT_EQ(t.E2Text, c.x2);
    EXPECT_EQ(t.Pruefen(c.x1, c.x2), "Das Ergebnis ist richtig");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QGleichungDraws,
    ::testing::Values(DrawCase{{2, 4, 1}, 3, 5, 1, "x² - 6x + 9 = 25", "-2", "8"},
                      DrawCase{{2, 4, 0}, 3, 5, 0, "x² + 6x + 9 = 25", "-8", "2"},
                      // X1 = X2: one solution is 0.
                      DrawCase{{3, 3, 0}, 4, 4, 0, "x² + 8x + 16 = 16", "-8", "0"},
                      DrawCase{{0, 0, 1}, 1, 1, 1, "x² - 2x + 1 = 1", "0", "2"},
                      // The largest numbers.
                      DrawCase{{14, 14, 1}, 15, 15, 1, "x² - 30x + 225 = 225", "0", "30"},
                      DrawCase{{14, 14, 0}, 15, 15, 0, "x² + 30x + 225 = 225", "-30", "0"},
                      DrawCase{{0, 14, 0}, 1, 15, 0, "x² + 2x + 1 = 225", "-16", "14"},
                      DrawCase{{14, 0, 1}, 15, 1, 1, "x² - 30x + 225 = 1", "14", "16"}));

struct Answer {
    const char *x1, *x2;
    const char *verdict;
};

TEST(QGleichung, PruefenComparesExactTextsInOrder)
{
    const Task t = drawnTask({2, 4, 1}); // x² - 6x + 9 = 25: -2 and 8
    for (const Answer &a : {
             Answer{"-2", "8", "Das Ergebnis ist richtig"},
             Answer{"8", "-2", "Das Ergebnis ist falsch"}, // swapped
             Answer{"-2", " 8", "Das Ergebnis ist falsch"},
             Answer{"-2", "+8", "Das Ergebnis ist falsch"},
             Answer{"-2", "08", "Das Ergebnis ist falsch"},
             Answer{"-2", "8 ", "Das Ergebnis ist falsch"},
             Answer{"-2,0", "8", "Das Ergebnis ist falsch"},
             Answer{"-2", "", "Das Ergebnis ist falsch"},
             Answer{"", "", "Das Ergebnis ist falsch"},
         }) {
        EXPECT_EQ(t.Pruefen(a.x1, a.x2), a.verdict) << '"' << a.x1 << "\" \"" << a.x2 << '"';
    }
}

TEST(QGleichung, SwappedSolutionsOfTheSmallestTaskAreWrong)
{
    const Task t = drawnTask({0, 0, 1}); // x² - 2x + 1 = 1
    EXPECT_EQ(t.Pruefen("2", "0"), "Das Ergebnis ist falsch");
    EXPECT_EQ(t.Pruefen("0", "2"), "Das Ergebnis ist richtig");
}

TEST(QGleichung, BeforeTheFirstTaskNothingIsJudged)
{
    const Task t;
    EXPECT_FALSE(t.drawn());
    EXPECT_EQ(t.E1Text, "");
    // Two empty boxes would match the empty expected texts.
    EXPECT_EQ(t.Pruefen("", ""), "Bitte zuerst mit „Neu“ eine Aufgabe stellen.");
    EXPECT_EQ(t.Pruefen("0", "0"), "Bitte zuerst mit „Neu“ eine Aufgabe stellen.");
}

TEST(QGleichung, EveryDrawGivesTheSmallerSolutionFirstAndTheLineOfItsSquare)
{
    // All 450 tasks: x₂ - x₁ = 2·X2, and both solve the equation of the line.
    for (int a = 0; a < 15; ++a)
        for (int b = 0; b < 15; ++b)
            for (int vz = 0; vz < 2; ++vz) {
                const Task t = drawnTask({a, b, vz});
                const int x1 = std::stoi(t.E1Text), x2 = std::stoi(t.E2Text);
                EXPECT_EQ(x2 - x1, 2 * t.X2);
                const int p = vz == 0 ? 2 * t.X1 : -2 * t.X1;
                for (int x : {x1, x2})
                    EXPECT_EQ(x * x + p * x + t.X1 * t.X1, t.X2 * t.X2) << t.Gleichung;
            }
}

} // namespace
