// The typical mistakes, a table per exercise: a scripted task, a typed
// answer, the mistake expected or none. Right answers and unrelated wrong
// ones are claimed as nothing; right ones in another notation as
// "notation".

#include "hints/topics.h"

#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::hints;

namespace {

struct Case {
    const char *typed;
    const char *mistake; // nullptr: no hint
};

std::string IdOf(const std::optional<Hint> &hint)
{
    return hint ? hint->id : std::string("none");
}

void ExpectHints(const std::string &expected, const std::vector<Mistake> &mistakes, Compare compare,
                 std::initializer_list<Case> cases)
{
    for (const Case &c : cases) {
        const auto hint = Recognise(c.typed, expected, mistakes, compare);
        EXPECT_EQ(IdOf(hint), c.mistake ? c.mistake : "none") << c.typed << " for " << expected;
        if (hint) {
            EXPECT_EQ(hint->text.rfind("Tipp: ", 0), 0u) << hint->text;
            if (hint->id != Notation) {
                EXPECT_EQ(hint->text.find(expected), std::string::npos) << "gives the answer away: " << hint->text;
            }
        }
    }
}

} // namespace

TEST(Hints, VertexForm)
{
    // 2x² + 32x + 131 = 2(x + 8)² + 3, vertex S(-8|3).
    const vertexform::Task t = vertexform::MakeTask(Fraction(2), 8, 3);
    ASSERT_EQ(t.vertexForm(), "2(x+8)²+3");
    ExpectHints(t.vertexForm(), VertexFormMistakes(t), Compare::Expression,
                {{"2(x+8)²+3", nullptr},
                 {"2(x-8)²+3", "vertexform.shift-sign"},
                 {"2(x − 8)² + 3", "vertexform.shift-sign"},
                 {"2(x+8)²", "vertexform.constant-forgotten"},
                 {"2(x+8)²-3", "vertexform.constant-sign"},
                 {"2(x + 8)² + 3", "notation"},
                 {"2(x+8)^2+3", "notation"},
                 {"2x²+32x+131", "notation"},
                 {"2(x+7)²+3", nullptr},
                 {"", nullptr},
                 {"Scheitelpunkt", nullptr}});
    ASSERT_EQ(t.vertex(), "S(-8|3)");
    ExpectHints(t.vertex(), VertexMistakes(t), Compare::Point,
                {{"S(-8|3)", nullptr},
                 {"S(3|-8)", "vertex.swapped"},
                 {"S(8|3)", "vertex.x-sign"},
                 {"S(-8|-3)", "vertex.y-sign"},
                 {"S(-8 | 3)", "notation"},
                 {"S(1|1)", nullptr}});
}

TEST(Hints, VertexFormWithAHalf)
{
    // -0.5(x - 3)² + 4: the mistakes hold for fractions too.
    const vertexform::Task t = vertexform::MakeTask(Fraction(-1, 2), -3, 4);
    ExpectHints(t.vertexForm(), VertexFormMistakes(t), Compare::Expression,
                {{"-0,5(x+3)²+4", "vertexform.shift-sign"}, {"-½(x-3)²+4", "notation"}, {"-0,5(x-3)²", "vertexform.constant-forgotten"}});
}

TEST(Hints, QuadraticDrill)
{
    // x² - 6x + 9 = 25: (x - 3)² = 5², x₁ = -2, x₂ = 8.
    ScriptedDraws draws{2, 4, 1};
    quadratic::Task t;
    t.newTask(draws);
    ASSERT_EQ(t.equation(), "x² - 6x + 9 = 25");
    struct Pair {
        const char *x1, *x2, *mistake;
    } cases[] = {
        {"-2", "8", nullptr},
        {"8", "-2", "notation"},
        {"-2,0", "8", "notation"},
        {"-8", "2", "quadratic.both-signs"},
        {"2", "-8", "quadratic.both-signs"},
        {"3", "", "quadratic.right-side"},
        {"3", "3", "quadratic.right-side"},
        {"8", "", "quadratic.one-solution"},
        {"", "-2", "quadratic.one-solution"},
        {"-2", "7", nullptr},
        {"", "", nullptr},
    };
    for (const Pair &c : cases)
        EXPECT_EQ(IdOf(QuadraticHint(t, c.x1, c.x2)), c.mistake ? c.mistake : "none") << c.x1 << " " << c.x2;
    EXPECT_FALSE(QuadraticHint(quadratic::Task(), "1", "2")) << "no task yet";
}
