/*
 * Checks the tasks of the form x² ± 2·shift·x + shift² = root², from the random draws to the
 * judging of typed answers. Scripted numbers take the place of chance, so each test knows which
 * shift, root and sign it gets. The helper turns a script into a task and makes sure the draws
 * were asked for in the expected order and used up. The tests then look at the printed line, the
 * two solutions as text and the verdict, and a last one walks through every possible draw.
 */
#include "core/quadraticequationtask.h"
#include "core/random.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace quadrivo;
using namespace quadrivo::quadraticequation;

namespace {

// A task drawn from exactly these draws: shift - 1, root - 1, minus sign.
Task drawnTask(std::vector<int> draws)
{
    // The script hands out its numbers in the order they are asked for, so the order shift, root,
    // sign is part of what the tests rely on. A draw from 15 yields 0 to 14, which becomes 1 to
    // 15: {2, 4, 1} gives shift 3, root 5 and a minus sign.
    ScriptedDraws script(std::move(draws));
    const Task t = Draw(script, Mode::Exercise);
    EXPECT_EQ(script.ranges(), (std::vector<int>{15, 15, 2}));
    // A leftover number would mean that fewer draws were made than the script foresees.
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_FALSE(script.faulted());
    return t;
}

struct DrawCase {
    std::vector<int> draws;
    int shift, root;
    bool minusSign;
    const char *line, *x1, *x2;
    // GoogleTest finds this by argument lookup and names a failing case by its equation instead of
    // dumping its bytes.
    friend void PrintTo(const DrawCase &c, std::ostream *os) { *os << c.line; }
};

class QuadraticEquationDraws : public ::testing::TestWithParam<DrawCase> {};

TEST_P(QuadraticEquationDraws, ReachLineAndSolutions)
{
    const DrawCase &c = GetParam();
    const Task t = drawnTask(c.draws);
    EXPECT_EQ(t.shift(), c.shift);
    EXPECT_EQ(t.root(), c.root);
    EXPECT_EQ(t.minusSign(), c.minusSign);
    EXPECT_EQ(t.equation(), c.line);
    EXPECT_EQ(t.smallerSolution(), c.x1);
    EXPECT_EQ(t.largerSolution(), c.x2);
    // The expected texts go back in as answers, so what the task shows as its solutions must also
    // be what the check accepts.
    EXPECT_EQ(Check(t, {c.x1, c.x2}).message, "Das Ergebnis ist richtig");
}

// With a minus sign the solutions lie around +shift, with a plus sign around -shift, each root
// away. Shift 3 and root 5 thus give 3 ∓ 5, or -2 and 8, and with plus -3 ∓ 5, or -8 and 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuadraticEquationDraws,
    ::testing::Values(DrawCase{{2, 4, 1}, 3, 5, 1, "x² - 6x + 9 = 25", "-2", "8"},
                      DrawCase{{2, 4, 0}, 3, 5, 0, "x² + 6x + 9 = 25", "-8", "2"},
                      // Shift and root alike: one solution is 0.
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

// No answer is read as a number: "+8", "08" and "8 " all have the value 8 and are still wrong,
// because only the exact text counts.
TEST(QuadraticEquation, CheckComparesExactTextsInOrder)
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
        EXPECT_EQ(Check(t, {a.x1, a.x2}).message, a.verdict) << '"' << a.x1 << "\" \"" << a.x2 << '"';
    }
}

TEST(QuadraticEquation, SwappedSolutionsOfTheSmallestTaskAreWrong)
{
    const Task t = drawnTask({0, 0, 1}); // x² - 2x + 1 = 1
    EXPECT_EQ(Check(t, {"2", "0"}).message, "Das Ergebnis ist falsch");
    EXPECT_EQ(Check(t, {"2", "0"}).outcome, Outcome::Wrong);
    EXPECT_EQ(Check(t, {"0", "2"}).message, "Das Ergebnis ist richtig");
    EXPECT_EQ(Check(t, {"0", "2"}).outcome, Outcome::Right);
    // (x − 1)² = 1²: the bracket is 0 at x = 1, the solutions 1 ∓ 1.
    EXPECT_EQ(t.centre(), 1);
    EXPECT_EQ(t.smaller(), 0);
    EXPECT_EQ(t.larger(), 2);
}

TEST(QuadraticEquation, BeforeTheFirstTaskNothingIsJudged)
{
    const Task t;
    // The guard must come before the comparison of texts, as the expected texts of an undrawn task
    // are empty as well.
    EXPECT_FALSE(t.drawn());
    EXPECT_EQ(t.smallerSolution(), "");
    // Two empty boxes would match the empty expected texts.
    EXPECT_EQ(Check(t, {"", ""}).message, "Bitte zuerst mit „Neu“ eine Aufgabe stellen.");
    EXPECT_EQ(Check(t, {"0", "0"}).message, "Bitte zuerst mit „Neu“ eine Aufgabe stellen.");
}

TEST(QuadraticEquation, EveryDrawGivesTheSmallerSolutionFirstAndTheLineOfItsSquare)
{
    // All 450 tasks: x₂ - x₁ = 2·root, and both solve the equation of the
    // line.
    for (int a = 0; a < 15; ++a)
        for (int b = 0; b < 15; ++b)
            for (int minus = 0; minus < 2; ++minus) {
                const Task t = drawnTask({a, b, minus});
                // The solutions are read back from their texts, so the printed minus signs are
                // tested along with the arithmetic.
                const int x1 = std::stoi(t.smallerSolution()), x2 = std::stoi(t.largerSolution());
                EXPECT_EQ(x2 - x1, 2 * t.root());
                // Rebuilds the factor of x from the sign alone. For shift 3, root 5 and minus it
                // is -6, and x = -2 gives 4 + 12 + 9 = 25.
                const int p = minus == 0 ? 2 * t.shift() : -2 * t.shift();
                for (int x : {x1, x2})
                    EXPECT_EQ(x * x + p * x + t.shift() * t.shift(), t.root() * t.root()) << t.equation();
            }
}

} // namespace
