// Every hint is a claim a maths teacher must be able to sign for the task
// it is shown for. Over 500 seeded tasks of each topic this test types what
// each typical mistake makes of the task's answer (worked out here from the
// task's values, not by the hints), the right answer, the right answer in
// other notations and in other forms, and answers no mistake gives, and
// checks every hint shown:
//
//   - the mistake it names really gives the typed answer from this task
//     (for every id, the answers it stands for, below);
//   - every formula in it holds, its words agree with the task (the line
//     rises, the vertex lies right of the y axis …), «Scheitelpunkt» only
//     for an even power;
//   - it uses only letters the window shows and states no answer;
//   - a right answer gets none, the right value in the form asked for is
//     "notation", in another form it is not.

#include "claims.h"

#include "core/intersectiontask.h"
#include "core/linetask.h"
#include "core/mistakes.h"
#include "core/random.h"
#include "hints/topics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

using namespace quadrivo;
using namespace quadrivo::hints;
using namespace quadrivo::testing;

namespace {

// The seeds run from 1 to this number, and the seed is part of the case name, so a failing task
// can be drawn again alone.
constexpr int Tasks = 500;

// The ids a typed answer may be put down to: each id the test's own
// working gives that answer for, "notation" for the right value in the
// form asked for.
using Ids = std::set<std::string>;

// Gives for example "Geraden #12 «-3/2»": topic, seed and typed answer, which together identify a
// failure.
std::string Where(const char *topic, int seed, std::string_view typed)
{
    return std::string(topic) + " #" + std::to_string(seed) + " «" + std::string(typed) + "»";
}

// A number as a pupil types it: «-1,5», «-3/2» (fractions as fractions).
std::string Typed(const Fraction &value, bool decimal)
{
    // Whole numbers must leave here: "2.000000" stripped of its zeros below would end as "2.".
    if (value.isWhole() || !decimal)
        return FractionText(value);
    // std::to_string writes six decimals, so −3/2 goes from "-1.500000" to "-1.5" and then "-1,5".
    // A third is cut to six digits and is no longer the exact value.
    const double v = value.toDouble();
    std::string text = std::to_string(v);
    while (text.back() == '0')
        text.pop_back();
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// One hint checked: known, sound on the screen, put down to one of the ids.
void Expect(const std::optional<Hint> &hint, const Ids &ids, const Screen &screen, const std::string &where)
{
    // An empty set means that silence is required, not that anything goes.
    if (ids.empty()) {
        EXPECT_FALSE(hint) << where << ": a hint where none is due: " << (hint ? hint->text : "");
        return;
    }
    // A fatal check, because the lines below read the hint. It leaves only this helper; the
    // calling test goes on with its next answer.
    ASSERT_TRUE(hint) << where << ": no hint, expected one of " << *ids.begin();
    EXPECT_TRUE(MistakeById(hint->id)) << where << ": unknown id " << hint->id;
    EXPECT_TRUE(ids.count(hint->id)) << where << ": " << hint->id << " does not give this answer: " << hint->text;
    // A notation hint shows the answer the learner has already.
    Screen checked = screen;
    // Only the answers are lifted for a notation hint. Its letters and formulas are still checked.
    if (hint->id == Notation)
        checked.answers = checked.texts = {};
    ExpectSound(hint->text, checked, where);
}

// The ids of a table whose answers equal the typed value.
Ids Matching(const std::map<std::string, std::vector<std::string>> &claims, std::string_view typed,
             const std::function<bool(std::string_view, std::string_view)> &equal)
{
    // Several mistakes can lead to the same answer, so all their ids are collected and a hint may
    // name any one of them. The caller's `equal` decides what counts as the same: numbers, terms
    // in x or points.
    Ids ids;
    for (const auto &[id, answers] : claims)
        for (const std::string &a : answers)
            if (equal(typed, a))
                ids.insert(id);
    return ids;
}

bool Contains(const std::string &text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

// «Scheitelpunktform»: f(x) = a x² + b x + c, the vertex form a(x + d)² + e,
// the vertex S(−d|e).
TEST(HintClaims, VertexForm)
{
    for (int seed = 1; seed <= Tasks; ++seed) {
        SeededDraws draws(seed);
        const vertexform::Task t = vertexform::DrawTask(draws);
        const Fraction a = t.stretchFactor(), d = t.bracketNumber(), e = t.vertexY();
        // Multiplying out a(x + d)² + e gives both. For a = −5/2, d = 8, e = −10 they are b = −40
        // and c = −170.
        const Fraction b = 2 * a * d, c = a * d * d + e;
        // a(x + d)² + e as a pupil types it: «-1,5(x+6)²-94».
        const auto form = [](const Fraction &f, const Fraction &shift, const Fraction &end) {
            // A pupil writes "-" for the factor −1, while the task's own text has "-1(x+3)²-4". So
            // this spelling can differ from the expected text although the value is the same.
            std::string text = f == Fraction(1) ? "" : f == Fraction(-1) ? "-" : Typed(f, true);
            text += "(x" + std::string(shift.sign() < 0 ? "" : "+") + Typed(shift, true) + ")²";
            // An end of 0 is left out, as a pupil would; c − d² can become 0.
            if (end.sign() != 0)
                text += std::string(end.sign() < 0 ? "" : "+") + Typed(end, true);
            return text;
        };
        // Keeps signs inside brackets, as in "(-5/2)*(x+(8))^2+(-10)", so positive, negative and
        // zero values go in without a special case, and fractions stay exact.
        const auto exact = [](const Fraction &f, const Fraction &shift, const Fraction &end) {
            return Term(f) + "*(x+" + Term(shift) + ")^2+" + Term(end);
        };
        // With a = −5/2, d = 8, e = −10, c = −170: subtracting d² without its factor gives −170 −
        // 64 = −234. Forgetting a gives (x + 8)² − 10, or completing with half of b, (x − 20)² −
        // 570. Not halving gives the bracket number 16, with the end kept at −10 or worked out
        // consistently as −170 + 640 = 470.
        const std::map<std::string, std::vector<std::string>> claims = {
            {"vertexform.shift-sign", {exact(a, -d, e)}},
            {"vertexform.constant-forgotten", {exact(a, d, 0)}},
            {"vertexform.constant-sign", {exact(a, d, -e)}},
            {"vertexform.completion-factor", {exact(a, d, c - d * d)}},
            {"vertexform.factor-forgotten", {exact(1, d, e), exact(1, a * d, c - a * a * d * d)}},
            {"vertexform.not-halved", {exact(a, 2 * d, e), exact(a, 2 * d, c - 4 * a * d * d)}},
        };
        // Five characters are cut off, the leading "f(x)=", which leaves the bare term.
        const std::string right = t.vertexForm(), general = t.taskText().substr(5);
        // The answers here are a form and a point, not numbers. They go into the texts no hint may
        // contain, and the list of numeric answers stays empty.
        Screen screen{{"f", "x", "y", "S"}, {}, {}, {right, t.vertex()}};
        const VertexFormHints h = VertexFormHintsOf(t);
        const auto check = [&](const std::string &typed, const Ids &ids) {
            Expect(h.form->recognise(typed), ids, screen, Where("Scheitelpunktform", seed, typed));
        };
        // Each mistake, also with «f(x) =» in front.
        for (const auto &[id, answers] : claims)
            for (const std::string &answer : answers) {
                // Some mistakes leave the answer right: with a = 1, forgetting the factor changes
                // nothing, and c − d² is e. Such a case must not expect a hint for a mistake.
                if (Equal(answer, right))
                    continue;
                // Looked up in the whole table rather than taken as `id`, since another mistake
                // may give the same term for this task.
                const Ids ids = Matching(claims, answer, Equal);
                check(answer, ids);
                check("f(x) = " + answer, ids);
            }
        // The mistakes in a pupil's spelling.
        for (const std::string &typed : {form(a, -d, e), form(a, d, c - d * d), form(1, d, e)})
            if (!Equal(typed, right))
                check(typed, Matching(claims, typed, Equal));
        // The right answer: none; in other notations of the vertex form:
        // "notation"; in another form: not.
        check(right, {});
        // Puts blanks around the signs: "-2,5(x+8)²-10" becomes " - 2,5(x + 8)² - 10". Going byte
        // by byte does no harm to "²", whose two bytes are neither plus nor minus.
        std::string spaced;
        for (char ch : right)
            spaced += ch == '+' || ch == '-' ? std::string(" ") + ch + " " : std::string(1, ch);
        // A minus in front is a sign, not a subtraction, so its blanks are taken back and the text
        // starts "-2,5".
        if (spaced.rfind(" - ", 0) == 0)
            spaced = "-" + spaced.substr(3);
        // All of these keep the completed square, even the last, where the constant comes first
        // and the powers are written with "^". They differ from the expected text in writing only.
        for (const std::string &other :
             {spaced, "f(x)=" + right, "f(x) = " + right, form(a, d, e) + " ", Term(e) + "+" + Term(a) + "*(x+" + Term(d) + ")^2"}) {
            const std::optional<Hint> hint = h.form->recognise(other);
            Expect(hint, {std::string(Notation)}, screen, Where("Scheitelpunktform", seed, other));
            // This spelling differs from the expected one in blanks alone, so the hint has to name
            // the blanks and not some other difference.
            if (hint && other == spaced) {
                EXPECT_TRUE(Contains(hint->text, "ohne Leerzeichen")) << hint->text;
            }
        }
        std::string power = right;
        // The "²" takes two bytes in UTF-8, hence the count 2; replacing one would leave a broken
        // byte behind.
        power.replace(power.find("²"), 2, "^2");
        Expect(h.form->recognise(power), {std::string(Notation)}, screen, Where("Scheitelpunktform", seed, power));
        // These terms have the right value but no completed square: the general form twice, and a
        // half-finished step with a taken out of the first two terms.
        for (const std::string &otherForm : {general, Term(a) + "*x^2+" + Term(b) + "*x+" + Term(c),
                                             Term(a) + "*(x^2+" + Term(2 * d) + "*x)+" + Term(c)})
            Expect(h.form->recognise(otherForm), {"vertexform.not-vertex-form"}, screen,
                   Where("Scheitelpunktform", seed, otherForm));
        // Answers no mistake gives.
        for (const Fraction &off : {Fraction(1), Fraction(-3)}) {
            // The shifted constant may still hit a mistake: e = −1 with 1 added ends in 0, the
            // same as forgetting the constant. So the expected ids are looked up, not assumed
            // empty.
            const std::string typed = exact(a, d, e + off);
            check(typed, Matching(claims, typed, Equal));
        }

        // The vertex S(−d|e).
        const auto point = [](const Fraction &x, const Fraction &y) {
            return "S(" + Typed(x, true) + "|" + Typed(y, true) + ")";
        };
        // For d = 8, e = −10 the vertex is S(-8|-10). The four mistakes then give S(-10|-8),
        // S(8|-10), S(-8|10) and S(8|10).
        const std::map<std::string, std::vector<std::string>> vertex = {
            {"vertex.swapped", {point(e, -d)}},
            {"vertex.x-sign", {point(d, e)}},
            {"vertex.y-sign", {point(-d, -e)}},
            {"vertex.both-signs", {point(d, -e)}},
        };
        const auto samePoint = [](std::string_view p, std::string_view q) { return algebra::SamePoint(p, q); };
        for (const auto &[id, answers] : vertex)
            for (const std::string &answer : answers) {
                // With d = e = 3, swapping the coordinates and changing both signs both give
                // S(3|-3), so either id is accepted.
                const Ids ids = Matching(vertex, answer, samePoint);
                // With d = 3, e = −3 the swapped point is the vertex itself, S(-3|-3), and no
                // mistake can be seen.
                if (samePoint(answer, t.vertex()))
                    continue;
                // The point is also typed with an equals sign and with a small s. Neither spelling
                // may keep the mistake from being recognised.
                for (const std::string &typed : {answer, "S = " + answer.substr(1), "s" + answer.substr(1)})
                    Expect(h.vertex->recognise(typed), ids, screen, Where("Scheitelpunkt", seed, typed));
            }
        Expect(h.vertex->recognise(t.vertex()), {}, screen, Where("Scheitelpunkt", seed, t.vertex()));
        // The first spelling can be the expected text itself, which gets no hint at all; the guard
        // below keeps it out.
        for (const std::string &other : {point(-d, e), "S(" + Typed(-d, true) + " | " + Typed(e, true) + ")",
                                         "S = (" + Typed(-d, true) + "|" + Typed(e, true) + ")",
                                         "s" + t.vertex().substr(1)})
            if (other != t.vertex())
                Expect(h.vertex->recognise(other), {std::string(Notation)}, screen, Where("Scheitelpunkt", seed, other));

        // The sliders: untouched while the vertex form and the vertex are right.
        EXPECT_TRUE(SlidersHint(true, true, false, 0, 0, 0));
        // From here one argument changes at a time against the call above, and each change must
        // silence the hint: a vertex that is not right, a position moved to 2, the third flag set.
        EXPECT_FALSE(SlidersHint(true, false, false, 0, 0, 0));
        EXPECT_FALSE(SlidersHint(true, true, false, 2, 0, 0));
        EXPECT_FALSE(SlidersHint(true, true, true, 0, 0, 0));
    }
}

// The quadratic drill «x² - 6x + 9 = 25»: (x − s)² = b², x = s ± b.
TEST(HintClaims, QuadraticDrill)
{
    for (int seed = 1; seed <= Tasks; ++seed) {
        SeededDraws draws(seed);
        quadratic::Task t;
        t.newTask(draws);
        // The sign is folded into s, so the formulas below need no second case. For "x² - 6x + 9 =
        // 25" s is 3 and b is 5, with the solutions −2 and 8.
        const std::int64_t s = t.minusSign() ? t.shift() : -t.shift(), b = t.root(), square = b * b;
        const auto n = [](std::int64_t v) { return std::to_string(v); };
        const auto is = [](std::string_view typed, std::int64_t v) {
            // An empty box is no value and is sorted out before the algebra sees it. The empty
            // variable name makes the comparison one of plain numbers.
            return !typed.empty() && algebra::SameExpression(typed, std::to_string(v), "");
        };
        // The order of the boxes does not matter here: a mistake is the same whichever solution is
        // typed first.
        const auto pair = [&](std::string_view x1, std::string_view x2, std::int64_t p, std::int64_t q) {
            return (is(x1, p) && is(x2, q)) || (is(x1, q) && is(x2, p));
        };
        // True only when one box is empty and the other holds either value. Two empty boxes give
        // false because `is` rejects an empty text.
        const auto one = [&](std::string_view x1, std::string_view x2, std::int64_t p, std::int64_t q) {
            return (x2.empty() && (is(x1, p) || is(x1, q))) || (x1.empty() && (is(x2, p) || is(x2, q)));
        };
        // What each mistake claims of the two boxes.
        const auto ids = [&](std::string_view x1, std::string_view x2) {
            // For s = 3, b = 5: both signs turned gives −8 and 2, the root not taken gives −22 and
            // 28, the right side read as 0 gives 3, and a single −2 or 8 is one solution only. The
            // exact right answer would also match the first rule, so the callers deal with it
            // themselves.
            Ids out;
            if (pair(x1, x2, s - b, s + b))
                out.insert(std::string(Notation));
            if (pair(x1, x2, -s - b, -s + b))
                out.insert("quadratic.both-signs");
            // When b² equals b, as for b = 1, s ± b² is the right pair, and leaving out the root
            // cannot be told from taking it.
            if (square != b && (pair(x1, x2, s - square, s + square) || one(x1, x2, s - square, s + square)))
                out.insert("quadratic.root-not-taken");
            // The same number counts whether it is typed once, in either box, or in both.
            if ((is(x1, s) && (x2.empty() || is(x2, s))) || (x1.empty() && is(x2, s)))
                out.insert("quadratic.right-side");
            if (one(x1, x2, s - b, s + b))
                out.insert("quadratic.one-solution");
            return out;
        };
        // The numbers of the equation line.
        Screen screen{{"x"}, {n(s - b), n(s + b)}, {n(2 * (s < 0 ? -s : s)), n(s * s), n(square)}, {}};
        struct Pair {
            std::string x1, x2;
        };
        // The last two pairs are wrong without being built from a mistake. They can still meet
        // one: s = −1, b = 2 makes the last pair −1 and 3, which is both signs turned. So `ids`
        // decides on them too.
        const std::vector<Pair> pairs = {
            {n(-s - b), n(-s + b)}, {n(-s + b), n(-s - b)}, {n(s - square), n(s + square)},
            {n(s + square), ""},    {n(s), ""},             {n(s), n(s)},
            {"", n(s)},             {n(s - b), ""},          {"", n(s + b)},
            {n(s + b), ""},         {n(s - b + 1), n(s + b)}, {n(s), n(s + 2 * b)},
        };
        for (const Pair &p : pairs) {
            // Right means the exact texts in the exact order, smaller solution first. The same
            // values in another order or spelling are a matter of notation.
            const bool right = p.x1 == t.smallerSolution() && p.x2 == t.largerSolution();
            const Ids expected = right ? Ids{} : ids(p.x1, p.x2);
            Expect(QuadraticHint(t, p.x1, p.x2), expected, screen, Where("Quadratische Gleichung", seed, p.x1 + " " + p.x2));
        }
        // The right answer: none; in other notations: "notation".
        Expect(QuadraticHint(t, t.smallerSolution(), t.largerSolution()), {}, screen, Where("Quadratische Gleichung", seed, "richtig"));
        // Four changes that keep the values: the order, a blank in front, the names of the
        // unknowns, and a needless ",0".
        for (const Pair &p : {Pair{t.largerSolution(), t.smallerSolution()}, Pair{" " + t.smallerSolution(), t.largerSolution()},
                              Pair{"x₁ = " + t.smallerSolution(), "x₂ = " + t.largerSolution()},
                              Pair{t.smallerSolution() + ",0", t.largerSolution()}}) {
            const std::optional<Hint> hint = QuadraticHint(t, p.x1, p.x2);
            Expect(hint, {std::string(Notation)}, screen, Where("Quadratische Gleichung", seed, p.x1 + " " + p.x2));
            // The pair with the blank is recognised by its first character. None of the four texts
            // is empty, so reading it is allowed.
            if (hint && p.x1.front() == ' ') {
                EXPECT_TRUE(Contains(hint->text, "ohne Leerzeichen")) << hint->text;
            }
        }
    }
}

namespace {

// The boxes m and c of a line on the small plot; `letters` the window's.
void ExpectLineClaims(const char *topic, int seed, Point first, Point second, const std::vector<std::string> &letters)
{
    // The two points must have different x values, or the denominator is 0. (1|3) and (3|-1) give
    // m = −4/2 = −2 and then c = 3 + 2 = 5.
    const Fraction m(second.Y - first.Y, second.X - first.X);
    const Fraction c = first.Y - first.X * m;
    std::map<std::string, std::vector<std::string>> slope = {{"lines.slope-sign", {Term(-m)}}};
    // A level line has no reciprocal slope, so the entry exists only for m ≠ 0. The same holds for
    // the crossing of the x axis, −c/m, further down.
    if (m.sign() != 0)
        slope["lines.slope-inverted"] = {Term(1 / m)};
    // With m = −2, c = 5 these are −5 for the turned sign and 3 for the value read at x = 1
    // instead of x = 0.
    std::map<std::string, std::vector<std::string>> intercept = {
        {"lines.intercept-sign", {Term(-c)}},
        {"lines.intercept-at-one", {Term(m + c)}},
    };
    if (m.sign() != 0)
        intercept["lines.intercept-x-axis"] = {Term(-c / m)};
    // The value at the left or right edge of the plot counts only if it lies from −5 to 5, limits
    // included. m = 1/2, c = 1 gives −3/2 and 7/2; m = 2, c = 1 gives −9 and 11, both off the
    // plot, and no entry arises.
    for (const int x : {-5, 5})
        if (m.sign() != 0 && !(c + x * m < Fraction(-5)) && !(Fraction(5) < c + x * m))
            intercept["lines.intercept-edge"].push_back(Term(c + x * m));
    const LineHints hints = LineHintsOf(first, second);
    // Both numbers are answers on the same window, so a hint for the slope may not give away the
    // intercept, nor the other way round.
    Screen screen{letters, {Term(m), Term(c)}, {}, {}};
    const auto number = [](std::string_view p, std::string_view q) { return algebra::SameExpression(p, q, ""); };
    // The words of a hint agree with the line.
    const auto words = [&](const std::optional<Hint> &hint, const std::string &where) {
        // A missing hint was already reported by Expect; here it would only be read through an
        // empty optional.
        if (!hint)
            return;
        EXPECT_FALSE(Contains(hint->text, "c ist der Schnittpunkt")) << where << ": c is a number: " << hint->text;
        if (hint->id == "lines.slope-sign") {
            // Both words are checked in both directions, so a hint that said «steigt» and «fällt»
            // together would fail as well.
            EXPECT_EQ(Contains(hint->text, "steigt"), m.sign() > 0) << where << ": " << hint->text;
            EXPECT_EQ(Contains(hint->text, "fällt"), m.sign() < 0) << where << ": " << hint->text;
        }
        if (hint->id == "lines.slope-inverted") {
            // The reciprocal is told by steepness: for m = 1/2 the hint must call the line
            // flatter, for m = 2 it must not.
            EXPECT_EQ(Contains(hint->text, "flacher"), (m.sign() < 0 ? -m : m) < Fraction(1)) << where << ": " << hint->text;
        }
        if (hint->id == "lines.intercept-sign") {
            EXPECT_EQ(Contains(hint->text, "oberhalb"), c.sign() > 0) << where << ": " << hint->text;
        }
    };
    for (const auto *table : {&slope, &intercept}) {
        // The address of the table tells which box is being tested, so the box, its right value
        // and its mistakes stay together.
        const std::optional<Recogniser> &box = table == &slope ? hints.slope : hints.intercept;
        const Fraction right = table == &slope ? m : c;
        for (const auto &[id, answers] : *table)
            for (const std::string &answer : answers) {
                // The mistake has no effect here, for example −c when c is 0, 1/m when m is 1 or
                // −1, or m + c when m is 0.
                if (number(answer, Term(right)))
                    continue;
                const Ids ids = Matching(*table, answer, number);
                // The answer is typed bare and with the name of the box in front; both must lead
                // to the same ids and pass the same wording checks.
                for (const std::string &t : {answer, std::string(table == &slope ? "m = " : "c = ") + answer}) {
                    const std::optional<Hint> hint = box->recognise(t);
                    Expect(hint, ids, screen, Where(topic, seed, t));
                    words(hint, Where(topic, seed, t));
                }
            }
        // The right value: none as expected, "notation" otherwise.
        Expect(box->recognise(box->expected()), {}, screen, Where(topic, seed, box->expected()));
        // The same value in brackets, with a blank in front and with ",0" at the end.
        for (const std::string &other : {Term(right), " " + box->expected(), box->expected() + ",0"})
            Expect(box->recognise(other), {std::string(Notation)}, screen, Where(topic, seed, other));
        // Values no mistake gives.
        for (const Fraction &off : {Fraction(7), Fraction(-11, 2)}) {
            // Far from the right value on purpose, yet the table is still asked, because for some
            // lines the shifted number is one of the mistakes.
            const std::string t = Term(right + off);
            Expect(box->recognise(t), Matching(*table, t, number), screen, Where(topic, seed, t));
        }
    }
}

} // namespace

// «Geraden»: the line through two grid points.
TEST(HintClaims, LinesThroughTwoGridPoints)
{
    for (int seed = 1; seed <= Tasks; ++seed) {
        SeededDraws draws(seed);
        const lines::LinePoints p = lines::DrawLinePoints(draws);
        // The letters m and c belong to the window too, so a hint may name the boxes it talks
        // about.
        ExpectLineClaims("Geraden", seed, p.first, p.second, {"f", "x", "y", "m", "c"});
    }
}

// «Schnittpunkt aus Graphen»: each line's boxes, and f and g swapped.
TEST(HintClaims, TwoLinesFromTheirGraphs)
{
    for (int seed = 1; seed <= Tasks; ++seed) {
        SeededDraws draws(seed);
        intersection::IntersectionTask t;
        t.newTask(draws, intersection::Mode::FromGraphs);
        const std::vector<std::string> letters{"f", "g", "x", "y", "m", "c", "S"};
        ExpectLineClaims("Schnittpunkt f", seed, t.fStart(), t.fEnd(), letters);
        ExpectLineClaims("Schnittpunkt g", seed, t.gStart(), t.gEnd(), letters);
        const intersection::Line f = t.f(), g = t.g();
        // Each line's slope and intercept sit in the other line's boxes. The order is slope, then
        // intercept, first line before second.
        const std::array<std::string, 4> swapped{FractionText(g.m), FractionText(g.c), FractionText(f.m), FractionText(f.c)};
        // Equal lines cannot be swapped: the boxes would hold the right answer, and no hint is
        // due.
        const bool same = f.m == g.m && f.c == g.c;
        const std::optional<Hint> hint = SwappedLinesHint(t.fStart(), t.fEnd(), t.gStart(), t.gEnd(), swapped);
        // The screen carries letters only, so this hint is held to its letters and formulas but
        // not checked for numbers it gives away.
        Expect(hint, same ? Ids{} : Ids{"intersection.lines-swapped"},
               Screen{letters, {}, {}, {}}, Where("Schnittpunkt", seed, swapped[0]));
        // The counter-check with the same four numbers in their own boxes, which must stay silent.
        const std::array<std::string, 4> right{FractionText(f.m), FractionText(f.c), FractionText(g.m), FractionText(g.c)};
        EXPECT_FALSE(SwappedLinesHint(t.fStart(), t.fEnd(), t.gStart(), t.gEnd(), right)) << seed;
    }
}

namespace {

// What is typed into the three boxes from left to right, kept as text because notation is judged
// as well as value.
struct Row {
    std::string factor, middle, constant;
};

} // namespace

// «Normalparabel» and «Allgemeine Parabel»: f(x) = a x² + b x + c with the
// vertex (s|e), b = −2as, c = as² + e; the whole row is looked at.
TEST(HintClaims, ParabolasReadOffTheGraph)
{
    using functiongraph::Mode;
    for (const Mode mode : {Mode::NormalParabola, Mode::GeneralParabola})
        for (int seed = 1; seed <= Tasks; ++seed) {
            SeededDraws draws(seed);
            functiongraph::FunctionGraphTask t;
            t.newTask(draws, mode);
            const bool general = mode == Mode::GeneralParabola;
            // The vertex stays at the middle of the grid, 5, and the axes move around it. A y axis
            // in column 3 puts the vertex at s = 2; an x axis in row 7 gives e = 2. A vertex to
            // the right of the axis therefore has a positive s.
            const Fraction s = 5 - t.yAxisColumn(), e = t.xAxisRow() - 5;
            const Fraction a = (t.mirrored() ? -1 : 1) * (general ? t.stretch() : Fraction(1));
            // For a = −2, s = 3, e = 1 these are b = 12 and c = −18 + 1 = −17.
            const Fraction b = -2 * a * s, c = a * s * s + e;
            const functiongraph::Expected expected = t.expectedTexts(mode);
            const CurveHints hints = CurveHintsOf(t, mode);
            // All three coefficients are asked for, so a hint about one box may state none of them
            // as a result.
            Screen screen{{"f", "x", "y"}, {Term(a), Term(b), Term(c)}, {}, {}};
            // A factor as the box takes it: «» for 1, «-» for −1.
            const auto factorText = [](const Fraction &f) {
                return f == Fraction(1) ? std::string() : f == Fraction(-1) ? std::string("-") : FractionText(f);
            };
            const auto number = [](std::string_view p, const Fraction &v) {
                return algebra::SameExpression(p, Term(v), "");
            };
            // The way back from a typed factor to its value, with nothing and "+" meaning 1 and
            // "-" meaning −1. The algebra only says whether two terms are equal, so the text is
            // compared with a list of candidates. A factor outside the list gives no value, and
            // then no id is allowed for the row.
            const auto factorValue = [](std::string_view text) -> std::optional<Fraction> {
                std::string typed;
                for (char ch : text)
                    if (ch != ' ')
                        typed += ch;
                if (typed.empty() || typed == "+")
                    return Fraction(1);
                if (typed == "-")
                    return Fraction(-1);
                for (const Fraction &v : {Fraction(1), Fraction(-1), Fraction(2), Fraction(-2), Fraction(3), Fraction(-3),
                                          Fraction(4), Fraction(-4), Fraction(1, 2), Fraction(-1, 2), Fraction(1, 3),
                                          Fraction(-1, 3), Fraction(1, 4), Fraction(-1, 4)})
                    if (algebra::SameExpression(typed, Term(v), ""))
                        return v;
                return std::nullopt;
            };
            // What each id claims of the row.
            const auto allowed = [&](const Row &r) {
                Ids ids;
                const std::optional<Fraction> typedA = factorValue(r.factor);
                // The other two boxes are judged only when the factor is right, because both
                // depend on it. With a wrong factor only the factor's own mistake may be named.
                if (typedA && *typedA == a) {
                    if (r.factor != expected.factor)
                        ids.insert(std::string(Notation));
                    // A box's mistake only where it gives another value than the right one.
                    const bool middleWrong = !number(r.middle, b), constantWrong = !number(r.constant, c);
                    // For a = −2, s = 3 the right value is 12, the turned sign gives −12 and the
                    // forgotten double 6. For s = 0 all three are 0, which is why the box must be
                    // wrong first.
                    if (middleWrong && number(r.middle, 2 * a * s))
                        ids.insert("parabola.shift-sign");
                    if (middleWrong && number(r.middle, -a * s))
                        ids.insert("parabola.double-forgotten");
                    if (!middleWrong && r.middle != expected.middle)
                        ids.insert(std::string(Notation));
                    // For a = −2, s = 3, e = 1 the right value is −17. Leaving out e gives −18,
                    // leaving out the square term gives 1, and leaving out the factor gives 9 + 1
                    // = 10.
                    if (constantWrong && number(r.constant, a * s * s))
                        ids.insert("parabola.constant-forgotten");
                    if (constantWrong && number(r.constant, e))
                        ids.insert("parabola.square-forgotten");
                    if (constantWrong && number(r.constant, s * s + e))
                        ids.insert("parabola.square-not-multiplied");
                    if (!constantWrong && r.constant != expected.constant)
                        ids.insert(std::string(Notation));
                } else if (typedA && *typedA == -a) {
                    ids.insert("parabola.factor-sign");
                } else if (typedA && general && *typedA == 1 / a) {
                    // Only the general parabola has a factor that can be inverted. For 1 and −1
                    // the reciprocal is the factor itself, which the first branch has taken.
                    ids.insert("parabola.factor-reciprocal");
                }
                return ids;
            };
            const auto check = [&](const Row &r) {
                const CheckHints got = CurveCheck(hints, r.factor, r.middle, r.constant);
                const Ids ids = allowed(r);
                const std::string where = Where(general ? "Allgemeine Parabel" : "Normalparabel", seed,
                                                r.factor + " | " + r.middle + " | " + r.constant);
                // Silence is accepted in two cases: the row is right to the letter, or no mistake
                // explains it.
                if (got.text.empty()) {
                    // A row a mistake explains gets its hint (a right one none).
                    const bool right = r.factor == expected.factor && r.middle == expected.middle
                                       && r.constant == expected.constant;
                    EXPECT_TRUE(right || ids.empty()) << where << ": no hint, expected " << (ids.empty() ? "" : *ids.begin());
                    return;
                }
                std::size_t start = 0;
                // The text can hold one hint per line. Each must begin with "Tipp: " and be sound
                // by itself, so the lines are cut apart before they are checked.
                while (start < got.text.size()) {
                    std::size_t end = got.text.find('\n', start);
                    if (end == std::string::npos)
                        end = got.text.size();
                    const std::string line = got.text.substr(start, end - start);
                    // A notation hint («Tipp: Richtig …») shows the answer the learner has.
                    Screen checked = screen;
                    // A line carries no id of its own, so a notation hint is told by its opening
                    // words, and only that line may show the answers.
                    if (line.rfind("Tipp: Richtig", 0) == 0)
                        checked.answers = {};
                    ExpectSound(line, checked, where);
                    start = end + 1;
                }
                for (const std::string &id : got.ids)
                    EXPECT_TRUE(ids.count(id)) << where << ": " << id << " does not give this row: " << got.text;
                // The words agree with the graph.
                if (got.mistake == "parabola.factor-sign") {
                    EXPECT_EQ(Contains(got.text, "unten"), a.sign() < 0) << where << ": " << got.text;
                }
                if (got.mistake == "parabola.factor-reciprocal") {
                    // A factor between −1 and 1 makes the parabola wider than the normal one, so
                    // the word has to follow the size of the graph's factor, not that of the typed
                    // one.
                    EXPECT_EQ(Contains(got.text, "breiter"), (a.sign() < 0 ? -a : a) < Fraction(1)) << where << ": " << got.text;
                }
                // With these words the hint says that the other two boxes were worked out
                // correctly from the wrong factor. For s = 3, e = 1 and a typed 2 that means −12
                // and 19.
                if (Contains(got.text, "passen zu Deinem Faktor")) {
                    const Fraction wrong = *factorValue(r.factor);
                    EXPECT_TRUE(number(r.middle, -2 * wrong * s) && number(r.constant, wrong * s * s + e))
                        << where << ": the boxes do not follow from the factor: " << got.text;
                }
                if (Contains(got.text, "Vorzeichen vor x:")) {
                    // Both words belong to a vertex right of the y axis: there s is positive and b
                    // = −2as has the opposite sign to a.
                    EXPECT_EQ(Contains(got.text, "rechts"), s.sign() > 0) << where << ": " << got.text;
                    EXPECT_EQ(Contains(got.text, "verschiedene"), s.sign() > 0) << where << ": " << got.text;
                }
            };
            const std::string af = expected.factor, bm = expected.middle, cc = expected.constant;
            // The right row goes through the same check. Since no id is allowed for it, a hint of
            // whatever kind would fail.
            check({af, bm, cc});
            // The minus in front forgotten (or put where none belongs): the
            // other boxes follow from the wrong factor.
            check({factorText(-a), FractionText(2 * a * s), FractionText(-a * s * s + e)});
            // The other boxes are right here and so do not match the wrong factor; the factor's
            // mistake has to be found without their help.
            check({factorText(-a), bm, cc});
            if (general) {
                // For a = −2, s = 3, e = 1 the row is −1/2, 3 and −7/2, which is consistent in
                // itself and wrong only through the factor.
                check({factorText(1 / a), FractionText(-2 / a * s), FractionText(s * s / a + e)});
                check({factorText(1 / a), bm, cc});
            }
            // The factor in other notations.
            for (const std::string &f : {std::string(a == Fraction(1) ? "1" : a == Fraction(-1) ? "-1" : Typed(a, true)),
                                         std::string(a == Fraction(1) ? "+1" : " " + af)})
                check({f, bm, cc});
            // Each box's mistakes with the right factor.
            for (const Fraction &m : {2 * a * s, -a * s, b + 3})
                check({af, FractionText(m), cc});
            // The first three values are the constant's mistakes. The last, c − 2, is meant as a
            // plain error, but `allowed` still decides whether it coincides with one of them.
            for (const Fraction &k : {a * s * s, e, s * s + e, c - 2})
                check({af, bm, FractionText(k)});
            // Two boxes wrong at once, the sign in the middle and the forgotten square term, so
            // more than one id can be allowed.
            check({af, FractionText(2 * a * s), FractionText(e)});
            // Other notations of the boxes.
            check({af, Term(b), cc});
            check({af, bm, Term(c)});
            // A blank at the end keeps the value and changes the text, which makes it a matter of
            // notation.
            check({af, bm + " ", cc});
        }
}

// «Potenzfunktionen»: f(x) = ±(x + d)^n + k, the centre (s|e) with d = −s,
// k = e; «Scheitelpunkt» only for an even n.
TEST(HintClaims, PowerFunctionsReadOffTheGraph)
{
    using functiongraph::Mode;
    for (int seed = 1; seed <= Tasks; ++seed) {
        SeededDraws draws(seed);
        functiongraph::FunctionGraphTask t;
        t.newTask(draws, Mode::PowerFunction);
        // The bracket is (x + d) with d = −s, so the middle box expects the negative of the
        // vertex's position: a centre at s = 2 is typed as −2.
        const Fraction s = 5 - t.yAxisColumn(), e = t.xAxisRow() - 5, sign = t.mirrored() ? -1 : 1;
        const bool even = t.exponent() % 2 == 0;
        const functiongraph::Expected expected = t.expectedTexts(Mode::PowerFunction);
        const CurveHints hints = CurveHintsOf(t, Mode::PowerFunction);
        Screen screen{{"f", "x", "y"}, {Term(-s), Term(e)}, {}, {}};
        const auto number = [](std::string_view p, const Fraction &v) { return algebra::SameExpression(p, Term(v), ""); };
        const auto check = [&](const Row &r) {
            const CheckHints got = CurveCheck(hints, r.factor, r.middle, r.constant);
            const std::string where = Where("Potenzfunktionen", seed, r.factor + " | " + r.middle + " | " + r.constant);
            Ids ids;
            // Only an empty box and "-" are read as factors here, for 1 and −1. Another text is
            // right only if it is the expected one.
            const bool factorRight = r.factor == expected.factor || (r.factor.empty() ? sign == 1 : r.factor == "-" ? sign == -1 : false);
            if (!factorRight && ((r.factor.empty() && sign == -1) || (r.factor == "-" && sign == 1)))
                ids.insert("power.factor-sign");
            // For s = 0 the turned sign gives the same 0 and is no mistake; the check of e below
            // leaves out 0 for the same reason.
            if (number(r.middle, s) && s.sign() != 0)
                ids.insert("power.shift-sign");
            if (number(r.constant, -e) && e.sign() != 0)
                ids.insert("power.constant-sign");
            // Unlike with the parabolas, the boxes are judged independently: a wrong factor does
            // not keep a shift or a constant from being recognised, since neither depends on it.
            if ((number(r.middle, -s) && r.middle != expected.middle) || (number(r.constant, e) && r.constant != expected.constant)
                || (factorRight && r.factor != expected.factor))
                ids.insert(std::string(Notation));
            if (ids.empty()) {
                EXPECT_EQ(got.text, "") << where;
                return;
            }
            for (const std::string &id : got.ids)
                EXPECT_TRUE(ids.count(id)) << where << ": " << id << ": " << got.text;
            // Only the text up to the first line break is checked for soundness; without a break,
            // find returns npos and the whole text is taken.
            ExpectSound(got.text.substr(0, got.text.find('\n')), screen, where);
            // An odd power has no vertex, so the word must be missing there. For an even one it
            // must appear when the shift or the constant has the wrong sign, and in no other case.
            EXPECT_EQ(Contains(got.text, "Scheitelpunkt"), even && (ids.count("power.shift-sign") || ids.count("power.constant-sign")))
                << where << ": «Scheitelpunkt» for the power " << t.exponent() << ": " << got.text;
            if (got.mistake == "power.shift-sign") {
                EXPECT_EQ(Contains(got.text, "rechts"), s.sign() > 0) << where << ": " << got.text;
            }
            if (got.mistake == "power.constant-sign") {
                EXPECT_EQ(Contains(got.text, "oberhalb"), e.sign() > 0) << where << ": " << got.text;
            }
            if (got.mistake == "power.factor-sign") {
                // The same minus sign looks different by power: an even one opens downwards, an
                // odd one falls from left to right.
                EXPECT_EQ(Contains(got.text, even ? "unten" : "fällt"), sign.sign() < 0) << where << ": " << got.text;
            }
        };
        const std::string f = expected.factor, m = expected.middle, k = expected.constant;
        check({f, m, k});
        check({f, FractionText(s), k});
        check({f, m, FractionText(-e)});
        // Both signs turned at once, so the ids of both boxes are allowed together.
        check({f, FractionText(s), FractionText(-e)});
        check({sign == 1 ? "-" : "", m, k});
        check({f, m + " ", k});
        // One off from the right shift, as an answer that is wrong without having turned the sign.
        check({f, FractionText(-s + 1), k});
    }
}

// The value tables: a y cell and the factor's box, the numbers after «x +»
// given in the linear table.
TEST(HintClaims, ValueTables)
{
    for (const ValueTableKind *kind : {&ProportionalTable, &LinearTable})
        for (int seed = 1; seed <= Tasks; ++seed) {
            SeededDraws draws(seed);
            ValueTable table(*kind);
            table.newTask(draws);
            const bool proportional = kind == &ProportionalTable;
            const Fraction m = table.slope(), c = table.intercept();
            const std::vector<int> given = table.givenColumns();
            const char *topic = proportional ? "Proportionale Funktionen" : "Lineare Funktionen";
            for (int column = 1; column <= ValueTable::Columns; ++column) {
                // Given columns are printed in the table and take no answer, so only the open ones
                // are tested.
                if (std::find(given.begin(), given.end(), column) != given.end())
                    continue;
                const Fraction x = table.x(column), y = table.value(column);
                std::map<std::string, std::vector<std::string>> claims;
                // Dividing instead of multiplying: m = 2, x = 3, c = 1 gives 3/2 + 1 = 5/2 instead
                // of 7.
                if (m.sign() != 0)
                    claims["valuetable.reciprocal"] = {Term(x / m + c)};
                // A wrong sign of the product needs a negative number in it. For m = −2, x = 3, c
                // = 1 the product −6 is taken as 6, which gives 7 instead of −5.
                if (m.sign() != 0 && x.sign() != 0 && (m.sign() < 0 || x.sign() < 0))
                    claims["valuetable.product-sign"] = {Term(-(m * x) + c)};
                // Without an intercept there is nothing to forget or to subtract, and both answers
                // would be the right one.
                if (c.sign() != 0) {
                    claims["valuetable.intercept-forgotten"] = {Term(m * x)};
                    claims["valuetable.intercept-sign"] = {Term(m * x - c)};
                }
                const Recogniser cell(table.yText(column), ValueCellMistakes(table, column), Compare::Number);
                // The slope counts as an answer beside the cell's own value, so a hint for a cell
                // may not reveal the factor either.
                Screen screen{{"f", "x", "y"}, {Term(y), Term(m)}, {}, {}};
                const auto number = [](std::string_view p, std::string_view q) { return algebra::SameExpression(p, q, ""); };
                for (const auto &[id, answers] : claims)
                    for (const std::string &answer : answers) {
                        // For m = 1 or −1 dividing and multiplying give the same, so the
                        // reciprocal mistake cannot be seen.
                        if (number(answer, Term(y)))
                            continue;
                        const std::string where = Where(topic, seed, answer) + " Spalte " + std::to_string(column);
                        const std::optional<Hint> hint = cell.recognise(answer);
                        Expect(hint, Matching(claims, answer, number), screen, where);
                        if (hint && hint->id == "valuetable.product-sign") {
                            // The rule for two negatives may be quoted only when both numbers are
                            // negative; with one negative number it would be false.
                            EXPECT_EQ(Contains(hint->text, "Minus mal Minus"), x.sign() < 0 && m.sign() < 0) << where << hint->text;
                        }
                        if (hint && hint->id == "valuetable.intercept-sign") {
                            // Adding a negative intercept means subtracting, so the hint says
                            // «Ziehe» exactly when c is below 0.
                            EXPECT_EQ(Contains(hint->text, "Ziehe"), c.sign() < 0) << where << hint->text;
                        }
                    }
                Expect(cell.recognise(table.yText(column)), {}, screen, Where(topic, seed, table.yText(column)));
                Expect(cell.recognise(table.yText(column) + ",0"), {std::string(Notation)}, screen,
                       Where(topic, seed, table.yText(column) + ",0"));
                // An offset of 101 is meant to lie far from the mistakes' values; the table is
                // still searched for a coincidence.
                const std::string off = Term(y + 101);
                Expect(cell.recognise(off), Matching(claims, off, number), screen, Where(topic, seed, off));
            }
            // The factor's box, from the given columns.
            std::vector<int> sorted = given;
            // The given columns need not come in order, and the slope is taken between the
            // outermost ones, so a copy is sorted and the original left alone.
            std::sort(sorted.begin(), sorted.end());
            // For a proportional table one point is enough, as the line passes through the origin.
            // The linear table needs the difference of two: (1|3) and (3|7) give 2 and 4.
            Fraction dx = table.x(sorted.back()), dy = table.value(sorted.back());
            if (!proportional) {
                dx = dx - table.x(sorted.front());
                dy = dy - table.value(sorted.front());
            }
            std::map<std::string, std::vector<std::string>> claims;
            // Both differences must differ from 0. With 2 and 4 the inverted slope is 1/2 instead
            // of 2.
            if (dx.sign() != 0 && dy.sign() != 0)
                claims["valuetable.reciprocal"] = {Term(dx / dy)};
            // Dividing y by x without taking off the intercept gives one wrong slope per given
            // column, here 3 and 7/3. A column with x = 0 is left out because it cannot be divided
            // by.
            if (!proportional && c.sign() != 0)
                for (int column : given)
                    if (table.x(column) != 0)
                        claims["valuetable.slope-without-intercept"].push_back(
                            Term(Fraction(table.value(column), table.x(column))));
            const Recogniser slope(table.slopeText(), ValueSlopeMistakes(table), Compare::Number);
            Screen screen{{"f", "x", "y"}, {Term(m)}, {}, {}};
            const auto number = [](std::string_view p, std::string_view q) { return algebra::SameExpression(p, q, ""); };
            for (const auto &[id, answers] : claims)
                for (const std::string &answer : answers) {
                    // When the inverted slope equals the slope, as for 1 and −1, the typed answer
                    // is right and no mistake is due.
                    if (number(answer, Term(m)))
                        continue;
                    const std::optional<Hint> hint = slope.recognise(answer);
                    const std::string where = Where(topic, seed, answer) + " Faktor";
                    Expect(hint, Matching(claims, answer, number), screen, where);
                    // It names the given columns.
                    for (int column = 1; hint && column <= ValueTable::Columns; ++column) {
                        const std::string n = std::to_string(column);
                        // The hint can name one column, or two as in «Spalten 1 und 4», so all
                        // three wordings are searched for. A column that is not given would send
                        // the learner to an empty cell.
                        const bool named = Contains(hint->text, "Spalte " + n) || Contains(hint->text, "Spalten " + n)
                                           || Contains(hint->text, "und " + n);
                        EXPECT_TRUE(!named || std::find(given.begin(), given.end(), column) != given.end())
                            << where << hint->text;
                    }
                }
            Expect(slope.recognise(table.slopeText()), {}, screen, Where(topic, seed, table.slopeText()));
        }
}

// The right triangle: from the given pair, the three others.
TEST(HintClaims, RightTriangles)
{
    using trig::Quantity;
    // One frame serves all seeds, so the triangles differ only through their draws.
    const PlotFrame frame = trig::FrameOf(0, 0, 648, 516);
    for (int seed = 1; seed <= Tasks; ++seed) {
        SeededDraws draws(seed);
        trig::TrigTask t;
        t.newTask(draws, frame);
        // The pair is a text of two characters, and each stands for one given quantity.
        const Quantity first = trig::QuantityOf(t.givenPair()[0]), second = trig::QuantityOf(t.givenPair()[1]);
        const auto isAngle = [](Quantity q) { return q == Quantity::alpha || q == Quantity::beta; };
        const bool angleGiven = isAngle(first) || isAngle(second);
        // Only meaningful when an angle is given; with two sides it simply holds the first.
        const Quantity givenSide = isAngle(first) ? second : first;
        std::array<double, trig::QuantityCount> complement{};
        // Swapping sine and cosine is the same as working with 90° minus the angle. So the
        // triangle is solved again from that angle: c = 10 and α = 30° give a = 5, with 60° they
        // give 8,66, which is 10 · cos 30°.
        if (angleGiven) {
            const auto other = [&](Quantity q) { return isAngle(q) ? 90 - t.value(q) : t.value(q); };
            complement = trig::SolvedFrom(first, other(first), second, other(second));
        }
        // Rounds to hundredths, the precision in which sides are typed.
        const auto cm = [](double v) { return std::round(v * 100) / 100; };
        const double a = t.value(Quantity::a), b = t.value(Quantity::b), c = t.value(Quantity::c);
        Screen screen{{"a", "b", "c", "A", "B", "C", "α", "β"}, {}, {}, {}};
        for (int i = 0; i < trig::QuantityCount; ++i) {
            const auto q = static_cast<Quantity>(i);
            if (!t.asked(q))
                continue;
            // Half of the last place: tenths for angles, hundredths for sides. Two values closer
            // than this count as the same answer.
            const double tolerance = isAngle(q) ? 0.05 : 0.005;
            // What each mistake gives for this box.
            std::map<std::string, double> claims;
            if (q == Quantity::a || q == Quantity::b)
                claims["triangle.legs-swapped"] = t.value(q == Quantity::a ? Quantity::b : Quantity::a);
            if (isAngle(q))
                claims["triangle.angle-corner"] = t.value(q == Quantity::alpha ? Quantity::beta : Quantity::alpha);
            // With the hypotenuse given or asked for, the sides are linked by sine or cosine. From
            // one leg to the other it is the tangent, and the swapped angle inverts it.
            if (angleGiven && !isAngle(q))
                claims[q == Quantity::c || givenSide == Quantity::c ? "triangle.sin-cos-swapped" : "triangle.tan-inverted"] =
                    complement[i];
            if (!isAngle(q)) {
                // For a = 3, b = 4, c = 5: adding instead of using squares gives c = 7, or a = 5 −
                // 4 = 1. The wrong sign under the root gives c = √7 ≈ 2,65, or a = √41 ≈ 6,4.
                claims["triangle.pythagoras-sum"] = cm(q == Quantity::c ? a + b : c - (q == Quantity::a ? b : a));
                claims["triangle.pythagoras-sign"] =
                    cm(q == Quantity::c ? std::sqrt(std::abs(b * b - a * a)) : std::sqrt(c * c + (q == Quantity::a ? b * b : a * a)));
            }
            for (const auto &[id, value] : claims) {
                // Some triangles hide a mistake: with equal legs, swapping them changes nothing.
                if (std::abs(value - t.value(q)) < tolerance)
                    continue;
                // Only one box is filled and the others stay empty, so the hint can come from this
                // answer alone.
                std::array<std::string, trig::QuantityCount> typed;
                std::string text = std::to_string(value);
                std::replace(text.begin(), text.end(), '.', ',');
                typed[i] = text;
                Ids ids;
                // Mistakes may agree within the tolerance for this triangle, and then each of them
                // is a valid explanation.
                for (const auto &[other, v] : claims)
                    if (std::abs(v - value) < tolerance)
                        ids.insert(other);
                const std::optional<Hint> hint = TriangleHint(t, typed);
                const std::string where = Where("Dreieck", seed, text) + " " + t.givenPair() + " Zeile " + std::to_string(i);
                Expect(hint, ids, screen, where);
                if (hint && (hint->id == "triangle.sin-cos-swapped" || hint->id == "triangle.tan-inverted")) {
                    // The hint must speak of the angle that was given, not of the other one, which
                    // is not known to the learner yet.
                    const std::string angle = first == Quantity::alpha || second == Quantity::alpha ? "α" : "β";
                    EXPECT_TRUE(Contains(hint->text, "Winkel " + angle)) << where << hint->text;
                }
            }
            std::array<std::string, trig::QuantityCount> right;
            // The right value in the window's own rounding must pass without a hint, though the
            // remaining boxes are empty.
            right[i] = trig::ValueText(q, t.value(q));
            Expect(TriangleHint(t, right), {}, screen, Where("Dreieck", seed, right[i]));
        }
    }
}

// A notation hint shows the notation the window expects, and explains it.
TEST(HintClaims, NotationHintsSayWhatDiffers)
{
    EXPECT_EQ(NotationText("2 (x+8)²+3", "2(x+8)²+3"), "Tipp: Richtig gerechnet – schreibe es ohne Leerzeichen.");
    const std::string mixed = NotationText("7/4", "1_3/4");
    EXPECT_TRUE(Contains(mixed, "gemischte Zahl 1_3/4")) << mixed;
    // Lets the algebra read back a formula with the mixed number in it: 1_3/4 has to equal 7/4.
    ExpectSound(mixed, Screen{{"f", "x", "y"}, {}, {}, {}}, "1_3/4");
    // The minus covers the whole mixed number: −(1 + 3/4) = −7/4. A formula that took only the 1
    // as negative would come to −1/4 and fail.
    const std::string negative = NotationText("-7/4", "-1_3/4");
    ExpectSound(negative, Screen{{"f", "x", "y"}, {}, {}, {}}, "-1_3/4");
    // Without a table of mistakes, such a box can still recognise the right value in another
    // notation.
    const Recogniser box("8", {}, Compare::Number);
    EXPECT_EQ(box.recognise("x = 8")->text, "Tipp: Richtig gerechnet – schreibe es ohne „x =“ davor.");
    // The same hint of several boxes stands once, under their names.
    const CheckHints gathered = Gathered({{Hint{"valuetable.reciprocal", "Tipp: A."}, "Spalte 1"},
                                          {Hint{"valuetable.intercept-forgotten", "Tipp: B."}, "Spalte 2"},
                                          {Hint{"valuetable.reciprocal", "Tipp: A."}, "Spalte 4"},
                                          {std::nullopt, "Spalte 5"}});
    // Boxes with the same hint share one line in the order of first appearance, and the word
    // «Spalte» stands once. "Tipp: " moves to the front of the line, and the box without a hint
    // leaves no trace.
    EXPECT_EQ(gathered.text, "Tipp: Spalte 1 und 4: A.\nTipp: Spalte 2: B.");
    // Of several mistakes, the one from the first box is reported.
    EXPECT_EQ(gathered.mistake, "valuetable.reciprocal");
}
