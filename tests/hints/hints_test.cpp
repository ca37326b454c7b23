// The typical mistakes, a table per exercise: a scripted task, a typed
// answer, the mistake expected or none. Right answers and unrelated wrong
// ones are claimed as nothing; right ones in another notation as
// "notation".

#include "core/mistakes.h"
#include "hints/topics.h"

#include <gtest/gtest.h>

#include <algorithm>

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
        EXPECT_TRUE(!hint || MistakeById(hint->id)) << "unknown id " << hint->id;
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
    for (const Pair &c : cases) {
        const auto hint = QuadraticHint(t, c.x1, c.x2);
        EXPECT_EQ(IdOf(hint), c.mistake ? c.mistake : "none") << c.x1 << " " << c.x2;
        EXPECT_TRUE(!hint || MistakeById(hint->id)) << "unknown id " << hint->id;
    }
    EXPECT_FALSE(QuadraticHint(quadratic::Task(), "1", "2")) << "no task yet";
}

TEST(Hints, LineThroughTwoPoints)
{
    // Through (-2|1) and (2|3): m = 1/2, c = 2; it crosses the x axis at -4.
    const Point first{-2, 1}, second{2, 3};
    ExpectHints("1/2", SlopeMistakes(first, second), Compare::Number,
                {{"2", "lines.slope-inverted"}, {"-1/2", "lines.slope-sign"}, {"0,5", "notation"}, {"3", nullptr}});
    ExpectHints("2", InterceptMistakes(first, second), Compare::Number,
                {{"-4", "lines.intercept-x-axis"}, {"-2", "lines.intercept-sign"}, {"2,0", "notation"}, {"1", nullptr}});
    // A falling line and a horizontal one: only the mistakes that differ.
    ExpectHints("-1", SlopeMistakes({0, 2}, {2, 0}), Compare::Number, {{"1", "lines.slope-sign"}});
    EXPECT_TRUE(SlopeMistakes({0, 2}, {0, 4}).empty()) << "no line through one column";
    ExpectHints("0", SlopeMistakes({0, 2}, {3, 2}), Compare::Number, {{"0", nullptr}, {"1", nullptr}});
}

TEST(Hints, CoordinatesOfAPoint)
{
    struct Typed {
        const char *x, *y, *mistake;
    } cases[] = {
        {"-8", "3", nullptr},
        {"3", "-8", "point.swapped"},
        {"8", "3", "point.x-sign"},
        {"-8", "-3", "point.y-sign"},
        {"-8,0", "3", "notation"},
        {"1", "1", nullptr},
        {"", "", nullptr},
    };
    for (const Typed &c : cases) {
        const auto hint = CoordinatesHint("-8", "3", c.x, c.y);
        EXPECT_EQ(IdOf(hint), c.mistake ? c.mistake : "none") << c.x << " " << c.y;
        EXPECT_TRUE(!hint || MistakeById(hint->id)) << "unknown id " << hint->id;
    }
    // Where both coordinates are equal, swapping them is no mistake.
    EXPECT_EQ(IdOf(CoordinatesHint("2", "2", "2", "-2")), "point.y-sign");
    EXPECT_EQ(IdOf(CoordinatesHint("0", "5", "0", "-5")), "point.y-sign");
}

TEST(Hints, TheHintsOfOneCheckALineEachTheFirstIdNamed)
{
    const vertexform::Task t = vertexform::MakeTask(Fraction(2), 8, 3);
    const std::optional<Recogniser> form(std::in_place, t.vertexForm(), VertexFormMistakes(t), Compare::Expression);
    const std::optional<Recogniser> vertex(std::in_place, t.vertex(), VertexMistakes(t), Compare::Point);
    const std::optional<Recogniser> none;
    const CheckHints both = HintsOf({{&form, "2(x-8)²+3"}, {&vertex, "S(3|-8)"}});
    EXPECT_EQ(both.mistake, "vertexform.shift-sign");
    EXPECT_EQ(std::count(both.text.begin(), both.text.end(), '\n'), 1);
    EXPECT_NE(both.text.find("\nTipp: Erst die x-Koordinate"), std::string::npos) << both.text;
    // A box left out (judged right) or without a task, and a right answer, give none.
    EXPECT_EQ(HintsOf({{nullptr, "2(x-8)²+3"}, {&none, "S(3|-8)"}, {&vertex, "S(-8|3)"}}).text, "");
    EXPECT_EQ(HintsOf({{nullptr, "x"}, {&vertex, "S(3|-8)"}}).mistake, "vertex.swapped");
}
