// The typical mistakes, a table per exercise: a scripted task, a typed
// answer, the mistake expected or none. Right answers and unrelated wrong
// ones are claimed as nothing; right ones in another notation as
// "notation".

#include "../valuetable_scripts.h"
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
    const VertexFormHints h = VertexFormHintsOf(t);
    const struct {
        const char *typed, *mistake;
    } form[] = {
        {"2(x+8)²+3", nullptr},
        {"2(x-8)²+3", "vertexform.shift-sign"},
        {"2(x − 8)² + 3", "vertexform.shift-sign"},
        {"2(x+8)²", "vertexform.constant-forgotten"},
        {"2(x+8)²-3", "vertexform.constant-sign"},
        {"2(x+8)²+67", "vertexform.completion-factor"}, // 131 − 8²
        {"(x+8)²+3", "vertexform.factor-forgotten"},
        {"2(x+16)²+3", "vertexform.not-halved"},
        {"2(x + 8)² + 3", "notation"},
        {"2(x+8)^2+3", "notation"},
        {"f(x) = 2(x+8)²+3", "notation"},
        {"3 + 2(8 + x)²", "notation"},
        // The task's own general form, or another form of it: the vertex
        // form the box asks for is missing.
        {"2x²+32x+131", "vertexform.not-vertex-form"},
        {"2(x²+16x)+131", "vertexform.not-vertex-form"},
        {"2x²+32x+128", nullptr},
        {"2(x+7)²+3", nullptr},
        {"", nullptr},
        {"Scheitelpunkt", nullptr},
    };
    for (const auto &c : form)
        EXPECT_EQ(IdOf(h.form->recognise(c.typed)), c.mistake ? c.mistake : "none") << c.typed;
    EXPECT_EQ(h.form->recognise("2(x + 8)² + 3")->text, "Tipp: Richtig gerechnet – schreibe es ohne Leerzeichen.");
    ASSERT_EQ(t.vertex(), "S(-8|3)");
    ExpectHints(t.vertex(), VertexMistakes(t), Compare::Point,
                {{"S(-8|3)", nullptr},
                 {"S(3|-8)", "vertex.swapped"},
                 {"S(8|3)", "vertex.x-sign"},
                 {"S(-8|-3)", "vertex.y-sign"},
                 {"S(8|-3)", "vertex.both-signs"},
                 {"S(-8 | 3)", "notation"},
                 {"S = (-8|3)", "notation"},
                 {"s(-8|3)", "notation"},
                 {"S(1|1)", nullptr}});
}

TEST(Hints, VertexFormWithAFactor)
{
    // -1,5(x + 6)² - 4 = -1,5x² - 18x - 58: the completion not multiplied by
    // -1,5 gives -94, the most common mistake.
    const vertexform::Task t = vertexform::MakeTask(Fraction(-3, 2), 6, -4);
    const VertexFormHints h = VertexFormHintsOf(t);
    const std::optional<Hint> hint = h.form->recognise("-1,5(x+6)²-94");
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->id, "vertexform.completion-factor");
    EXPECT_EQ(hint->text, "Tipp: Die quadratische Ergänzung 6² = 36 steht in der Klammer, sie wird also mit −1,5 "
                          "malgenommen: −1,5 · 36 = −54.");
    // -0.5(x - 3)² + 4: the mistakes hold for fractions too.
    const vertexform::Task half = vertexform::MakeTask(Fraction(-1, 2), -3, 4);
    ExpectHints(half.vertexForm(), VertexFormMistakes(half), Compare::Expression,
                {{"-0,5(x+3)²+4", "vertexform.shift-sign"}, {"-½(x-3)²+4", "notation"}, {"-0,5(x-3)²", "vertexform.constant-forgotten"}});
    // The sliders untouched while the vertex form and the vertex are right.
    EXPECT_EQ(IdOf(SlidersHint(true, true, false, 0, 0, 0)), "vertexform.sliders-not-set");
    EXPECT_EQ(IdOf(SlidersHint(true, true, false, -3, 6, -4)), "none");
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
        {"x₁ = -2", "x₂ = 8", "notation"},
        {"-8", "2", "quadratic.both-signs"},
        {"2", "-8", "quadratic.both-signs"},
        {"3", "", "quadratic.right-side"},
        {"3", "3", "quadratic.right-side"},
        {"-22", "28", "quadratic.root-not-taken"},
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
    EXPECT_EQ(QuadraticHint(t, "8", "")->text,
              "Tipp: Eine Lösung stimmt. Es gibt aber zwei Zahlen, deren Quadrat 25 ist – eine positive und eine "
              "negative –, also auch zwei Lösungen.");
    // x² - 20x + 100 = 64: without the square root, -54 and 74.
    ScriptedDraws ten{9, 7, 1};
    quadratic::Task root;
    root.newTask(ten);
    ASSERT_EQ(root.equation(), "x² - 20x + 100 = 64");
    EXPECT_EQ(IdOf(QuadraticHint(root, "-54", "74")), "quadratic.root-not-taken");
    EXPECT_FALSE(QuadraticHint(quadratic::Task(), "1", "2")) << "no task yet";
}

TEST(Hints, LineThroughTwoPoints)
{
    // Through (-2|1) and (2|3): m = 1/2, c = 2; it crosses the x axis at -4,
    // the grid's edges at 1/2 and 7/2, and x = 1 at 5/2.
    const Point first{-2, 1}, second{2, 3};
    ExpectHints("1/2", SlopeMistakes(first, second), Compare::Number,
                {{"2", "lines.slope-inverted"}, {"-1/2", "lines.slope-sign"}, {"0,5", "notation"}, {"m = 1/2", "notation"}, {"3", nullptr}});
    ExpectHints("2", InterceptMistakes(first, second), Compare::Number,
                {{"-4", "lines.intercept-x-axis"},
                 {"-2", "lines.intercept-sign"},
                 {"2,5", "lines.intercept-at-one"},
                 {"-1/2", "lines.intercept-edge"},
                 {"4,5", "lines.intercept-edge"},
                 {"2,0", "notation"},
                 {"1", nullptr}});
    // A falling line and a horizontal one: only the mistakes that differ.
    ExpectHints("-1", SlopeMistakes({0, 2}, {2, 0}), Compare::Number, {{"1", "lines.slope-sign"}});
    EXPECT_NE(SlopeMistakes({0, 2}, {2, 0}).back().hint.find("fällt"), std::string::npos);
    EXPECT_TRUE(SlopeMistakes({0, 2}, {0, 4}).empty()) << "no line through one column";
    ExpectHints("0", SlopeMistakes({0, 2}, {3, 2}), Compare::Number, {{"0", nullptr}, {"1", nullptr}});
}

TEST(Hints, TheHintsOfOneCheckALineEachTheFirstIdNamed)
{
    const vertexform::Task t = vertexform::MakeTask(Fraction(2), 8, 3);
    const VertexFormHints h = VertexFormHintsOf(t);
    const std::optional<Recogniser> none;
    const CheckHints both = HintsOf({{&h.form, "2(x-8)²+3"}, {&h.vertex, "S(3|-8)"}});
    EXPECT_EQ(both.mistake, "vertexform.shift-sign");
    EXPECT_EQ(std::count(both.text.begin(), both.text.end(), '\n'), 1);
    EXPECT_NE(both.text.find("\nTipp: Erst die x-Koordinate"), std::string::npos) << both.text;
    // A box left out (judged right) or without a task, and a right answer, give none.
    EXPECT_EQ(HintsOf({{nullptr, "2(x-8)²+3"}, {&none, "S(3|-8)"}, {&h.vertex, "S(-8|3)"}}).text, "");
    EXPECT_EQ(HintsOf({{nullptr, "x"}, {&h.vertex, "S(3|-8)"}}).mistake, "vertex.swapped");
    // Boxes named: the same hint once, under the names of its boxes.
    EXPECT_EQ(HintsOf({{&h.vertex, "S(3|-8)", "Spalte 1"}, {&h.vertex, "S(3|-8)", "Spalte 3"}}).text,
              "Tipp: Spalte 1 und 3: Erst die x-Koordinate, dann die y-Koordinate: S(x|y).");
}

TEST(Hints, TwoLinesTypedTheOtherWayRound)
{
    // f through (-5|-3) and (5|7): m = 1, c = 2; g through (-5|4) and (5|-6): m = -1, c = -1.
    const Point f1{-5, -3}, f2{5, 7}, g1{-5, 4}, g2{5, -6};
    struct Boxes {
        std::array<std::string, 4> typed;
        const char *mistake;
    } cases[] = {
        {{"-1", "-1", "1", "2"}, "intersection.lines-swapped"},
        {{"-10/10", "-1", "10/10", "2"}, "intersection.lines-swapped"}, // the unreduced slope counts too
        {{"1", "2", "-1", "-1"}, nullptr},                           // right
        {{"-1", "-1", "1", "3"}, nullptr},                           // swapped, but g's c is wrong as well
        {{"", "", "", ""}, nullptr},
    };
    for (const Boxes &c : cases)
        EXPECT_EQ(IdOf(SwappedLinesHint(f1, f2, g1, g2, c.typed)), c.mistake ? c.mistake : "none") << c.typed[0];
    EXPECT_FALSE(SwappedLinesHint({}, {}, {}, {}, {"0", "0", "0", "0"})) << "no lines yet";
    // Each line's own boxes, read when the lines are drawn.
    const LineHints hints = LineHintsOf(f1, f2);
    EXPECT_EQ(IdOf(hints.slope->recognise("-1")), "lines.slope-sign");
    EXPECT_EQ(IdOf(hints.intercept->recognise("-2")), "lines.intercept-x-axis");
    EXPECT_FALSE(LineHintsOf({1, 1}, {1, 3}).slope) << "two points in one column";
}

TEST(Hints, ParabolasAndPowersReadOffTheGraph)
{
    using functiongraph::FunctionGraphTask;
    using functiongraph::Mode;
    struct Row {
        const char *factor, *middle, *constant, *mistake;
    };
    const auto expect = [](const CurveHints &h, std::initializer_list<Row> rows) {
        for (const Row &r : rows) {
            const CheckHints got = CurveCheck(h, r.factor, r.middle, r.constant);
            EXPECT_EQ(got.mistake, r.mistake ? r.mistake : "") << r.factor << " | " << r.middle << " | " << r.constant
                                                                << ": " << got.text;
            EXPECT_TRUE(got.mistake.empty() || MistakeById(got.mistake)) << "unknown id " << got.mistake;
        }
    };
    // x² - 10x + 27 = (x - 5)² + 2: the vertex (5|2).
    const FunctionGraphTask normal({.yAxisColumn = 0, .xAxisRow = 7});
    ASSERT_EQ(normal.expectedTexts(Mode::NormalParabola).middle, "-10");
    const CurveHints n = CurveHintsOf(normal, Mode::NormalParabola);
    expect(n, {{"", "10", "27", "parabola.shift-sign"},
               {"", "-5", "27", "parabola.double-forgotten"},
               {"", "-10,0", "27", "notation"},
               {"", "-10", "25", "parabola.constant-forgotten"},
               {"", "-10", "2", "parabola.square-forgotten"},
               {"", "-10", "27", nullptr},
               {"", "-10", "23", nullptr},
               // The factor box is looked at like the others.
               {"1", "-10", "27", "notation"},
               {"-", "10", "-23", "parabola.factor-sign"}});
    // -(x - 3)² - 1 = -x² + 6x - 10, opened downwards: the upward parabola
    // with the same vertex is the minus forgotten, not a sign before x.
    const FunctionGraphTask down({.yAxisColumn = 2, .xAxisRow = 4, .mirrored = true});
    const CurveHints d = CurveHintsOf(down, Mode::NormalParabola);
    expect(d, {{"", "-6", "8", "parabola.factor-sign"},
               {"-1", "6", "-10", "notation"},
               {"-", "6", "8", "parabola.square-not-multiplied"}});
    EXPECT_NE(CurveCheck(d, "", "-6", "8").text.find("passen zu Deinem Faktor"), std::string::npos);
    // -1/3 (x - 2)² opened downwards: -1/3 x² + 4/3 x - 4/3, written as
    // mixed numbers; with the vertex on the x axis nothing is forgotten.
    const FunctionGraphTask general({.yAxisColumn = 3, .xAxisRow = 5, .mirrored = true, .stretch = Fraction(1, 3)});
    ASSERT_EQ(general.expectedTexts(Mode::GeneralParabola).middle, "1_1/3");
    const CurveHints g = CurveHintsOf(general, Mode::GeneralParabola);
    expect(g, {{"-1/3", "4/3", "-1_1/3", "notation"},
               {"-1/3", "-1_1/3", "-1_1/3", "parabola.shift-sign"},
               {"-1/3", "1_1/3", "0", "parabola.square-forgotten"},
               {"-0,25", "1_1/3", "-1_1/3", nullptr},
               {"-3", "1_1/3", "-1_1/3", "parabola.factor-reciprocal"}});
    EXPECT_NE(CurveCheck(g, "-1/3", "4/3", "-1_1/3").text.find("gemischte Zahl"), std::string::npos);
    // (x + 2)³ - 2: the point of symmetry (-2|-2), no vertex.
    const FunctionGraphTask power({.yAxisColumn = 7, .xAxisRow = 3, .exponent = 3});
    const CurveHints p = CurveHintsOf(power, Mode::PowerFunction);
    expect(p, {{"", "-2", "-2", "power.shift-sign"}, {"", "2", "2", "power.constant-sign"}, {"", "3", "-2", nullptr},
               {"-", "2", "-2", "power.factor-sign"}});
    EXPECT_EQ(CurveCheck(p, "", "-2", "-2").text.find("Scheitelpunkt"), std::string::npos);
    // The demonstrations and the line mode judge nothing of their own here.
    EXPECT_FALSE(CurveHintsOf(normal, Mode::DemoNormalParabola).middle);
    EXPECT_FALSE(CurveHintsOf(normal, Mode::Line).constant);
}

TEST(Hints, ValueTables)
{
    // q = 3, column 2 given: (5|15).
    ScriptedDraws propDraws(quadrivo::testing::Prop3);
    ValueTable prop(ProportionalTable);
    prop.newTask(propDraws);
    ExpectHints("3", ValueSlopeMistakes(prop), Compare::Number,
                {{"1/3", "valuetable.reciprocal"}, {"3,0", "notation"}, {"0,333", nullptr}, {"5", nullptr}});
    // Column 1: x = -3, y = -9.
    ExpectHints(prop.yText(1), ValueCellMistakes(prop, 1), Compare::Number,
                {{"-1", "valuetable.reciprocal"}, {"9", "valuetable.product-sign"}, {"-9", nullptr}, {"10", nullptr}});
    ExpectHints(prop.yText(3), ValueCellMistakes(prop, 3), Compare::Number, {{"23/3", "valuetable.reciprocal"}, {"7,67", nullptr}});
    // m = -2, c = -4, columns 5 (50|-104) and 3 (21|-46) given.
    ScriptedDraws linDraws(quadrivo::testing::LinM2C4);
    ValueTable lin(LinearTable);
    lin.newTask(linDraws);
    ExpectHints("-2", ValueSlopeMistakes(lin), Compare::Number,
                {{"-0,5", "valuetable.reciprocal"}, {"-104/50", "valuetable.slope-without-intercept"}, {"2", nullptr}});
    // Column 1: x = -11, y = 18.
    ExpectHints(lin.yText(1), ValueCellMistakes(lin, 1), Compare::Number,
                {{"22", "valuetable.intercept-forgotten"},
                 {"26", "valuetable.intercept-sign"},
                 {"-26", "valuetable.product-sign"},
                 {"1,5", "valuetable.reciprocal"},
                 {"17", nullptr}});
    // At x = 0 only the number after «x +» can be missed.
    ExpectHints(lin.yText(2), ValueCellMistakes(lin, 2), Compare::Number,
                {{"0", "valuetable.intercept-forgotten"}, {"4", "valuetable.intercept-sign"}});
    EXPECT_TRUE(ValueSlopeMistakes(ValueTable(LinearTable)).empty()) << "no task yet";
}

TEST(Hints, RightTriangles)
{
    const PlotFrame design = trig::FrameOf(0, 0, 648, 516);
    const auto task = [&design](std::vector<int> draws) {
        ScriptedDraws script(std::move(draws));
        trig::TrigTask t;
        t.newTask(script, design);
        return t;
    };
    struct Typed {
        std::array<std::string, trig::QuantityCount> boxes; // a, b, c, α, β
        const char *mistake;
    };
    // a = 5,02 cm and α = 30,2 ° given: b = 8,61 cm, c = 9,96 cm, β = 59,8 °.
    // With sine and cosine swapped, c = a : cos α = 5,81 cm.
    const trig::TrigTask fromAnAngle = task({2, 3, 1, 0, 1});
    ASSERT_EQ(fromAnAngle.givenPair(), "au");
    for (const Typed &c : {Typed{{"", "8,61", "9,96", "", "59,8"}, nullptr},
                           Typed{{"", "8,61 cm", "5,81 cm", "", "59,8 °"}, "triangle.sin-cos-swapped"},
                           Typed{{"", "8.61", "9,96", "", "30,2°"}, "triangle.angle-corner"},
                           Typed{{"", "8,6", "9,9", "", "60"}, nullptr},
                           // b from a and α with the tangent turned over: a · tan α.
                           Typed{{"", "2,92", "", "", ""}, "triangle.tan-inverted"},
                           // c = a + b, and c² = b² − a².
                           Typed{{"", "", "13,63", "", ""}, "triangle.pythagoras-sum"},
                           Typed{{"", "", "7", "", ""}, "triangle.pythagoras-sign"},
                           Typed{{"", "viele", "", "", "1e400"}, nullptr}})
        EXPECT_EQ(IdOf(TriangleHint(fromAnAngle, c.boxes)), c.mistake ? c.mistake : "none") << c.boxes[2];
    // c = 10,91 cm and β = 58,1 ° given: a = 5,79 cm, b = 9,26 cm.
    const trig::TrigTask fromTheHypotenuse = task({8, 0, 0, 0, 0});
    ASSERT_EQ(fromTheHypotenuse.givenPair(), "cv");
    EXPECT_EQ(IdOf(TriangleHint(fromTheHypotenuse, {"9,26", "5,79", "", "31,9", ""})), "triangle.legs-swapped");
    EXPECT_FALSE(TriangleHint(trig::TrigTask(), {"1", "2", "3", "4", "5"})) << "no task yet";
}
