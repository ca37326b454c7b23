/*
 * Works out, from the values of the task on display, the answers that typical mistakes lead to,
 * and words a hint for each. The functions that return Mistakes build plain tables of terms;
 * LineHintsOf and CurveHintsOf join such tables with the expected texts into Recognisers, one for
 * each box. QuadraticHint, SwappedLinesHint and TriangleHint return a finished hint instead,
 * because they must look at several boxes or at rounded numbers. What they return holds for the
 * task passed in and has to be built again for the next one.
 */
#include "hints/topics.h"

#include "core/fraction.h"
#include "core/floaterror.h"
#include "core/linetask.h"

#include <charconv>
#include <cmath>

namespace quadrivo::hints {

namespace {

// A number as a term: "(-5/2)".
std::string Term(const Fraction &value)
{
    std::string term = "(";
    term += FractionText(value);
    term += ')';
    return term;
}

// The bracket round each number lets a negative one follow a plus: a = 2, d = −8, e = 3 gives
// "(2)*(x+(-8))^2+(3)".
std::string VertexForm(const Fraction &a, const Fraction &d, const Fraction &e)
{
    return Term(a) + "*(x+" + Term(d) + ")^2+" + Term(e);
}

std::string VertexText(const Fraction &x, const Fraction &y)
{
    return "S(" + FractionText(x) + "|" + FractionText(y) + ")";
}

} // namespace

// For 2(x + 8)² + 3 the table holds 2(x − 8)² + 3, 2(x + 8)² and 2(x + 8)² − 3. Zeros need no test
// here: with d = 0 or e = 0 an entry equals the right answer, and the Recogniser leaves it out.
std::vector<Mistake> VertexFormMistakes(const vertexform::Task &t)
{
    const Fraction a = t.stretchFactor(), d = t.bracketNumber(), e = t.vertexY();
    return {
        // (x − d)² for (x + d)²: the sign of the shift read off the vertex.
        {"vertexform.shift-sign", VertexForm(a, -d, e),
         "Achte auf das Vorzeichen in der Klammer: Liegt der Scheitelpunkt bei x = −d, steht in der Klammer x + d."},
        // a(x + d)²: the number added to complete the square and taken away
        // again is left out of e.
        {"vertexform.constant-forgotten", Term(a) + "*(x+" + Term(d) + ")^2",
         "Beim quadratischen Ergänzen wird eine Zahl addiert und wieder abgezogen – vergiss die Zahl hinter der "
         "Klammer nicht."},
        // a(x + d)² − e: the vertex's y with the wrong sign.
        {"vertexform.constant-sign", VertexForm(a, d, -e),
         "Prüfe das Vorzeichen der Zahl hinter der Klammer: Sie ist die y-Koordinate des Scheitelpunkts."},
    };
}

std::vector<Mistake> VertexMistakes(const vertexform::Task &t)
{
    // The bracket is x + d, so the vertex lies at x = −d. For (x + 8)² + 3 it is S(-8|3), and the
    // entries are S(3|-8), S(8|3) and S(-8|-3).
    const Fraction x = -Fraction(t.bracketNumber()), y = t.vertexY();
    return {
        {"vertex.swapped", VertexText(y, x), "Erst die x-Koordinate, dann die y-Koordinate: S(x|y)."},
        // S(d|e): the x of the vertex read off (x + d) with its sign.
        {"vertex.x-sign", VertexText(-x, y),
         "Prüfe das Vorzeichen der x-Koordinate: Aus (x + d)² folgt für den Scheitelpunkt x = −d."},
        {"vertex.y-sign", VertexText(x, -y), "Prüfe das Vorzeichen der y-Koordinate."},
    };
}

// Judges both boxes together and returns the first case that fits. The cases with the right values
// come before the mistakes, so that a right answer in another notation or order is not called a
// mistake.
std::optional<Hint> QuadraticHint(const quadratic::Task &t, const std::string &x1, const std::string &x2)
{
    if (!t.drawn())
        return std::nullopt;
    const std::string &small = t.smallerSolution(), &large = t.largerSolution();
    const auto same = [](const std::string &a, const std::string &b) { return Same(a, b, Compare::Number); };
    // (x ± a)² = b²: x = ∓a ± b.
    const int a = t.minusSign() ? t.shift() : -t.shift(); // the x where the square is 0
    // For x² - 6x + 9 = 25, with shift 3 and root 5, a is 3 and the solutions are 3 − 5 = −2 and 3
    // + 5 = 8; with a plus sign in the task, a would be −3.
    const int b = t.root();
    // An answer typed exactly as expected gets no hint; the comparisons after it go by value.
    if (x1 == small && x2 == large)
        return std::nullopt;
    if (same(x1, small) && same(x2, large))
        return Hint{std::string(Notation), "Tipp: Richtig gerechnet – das Programm erwartet die Schreibweise x₁ = "
                                               + small + " und x₂ = " + large + "."};
    if (same(x1, large) && same(x2, small))
        return Hint{std::string(Notation),
                    "Tipp: Richtig gerechnet – das Programm erwartet die kleinere Lösung zuerst, in x₁."};
    // With a = 3 and b = 5 these are −8 and 2, accepted in either order. For a = 0 they are the
    // solutions themselves, which the tests above have already taken.
    const std::string bothWrongSign[] = {std::to_string(-(a + b)), std::to_string(-(a - b))};
    if ((same(x1, bothWrongSign[0]) && same(x2, bothWrongSign[1]))
        || (same(x1, bothWrongSign[1]) && same(x2, bothWrongSign[0])))
        return Hint{"quadratic.both-signs",
                    "Tipp: Beide Lösungen haben das falsche Vorzeichen: Aus (x + a)² = b² folgt x = −a ± b."};
    // x² ± 2a·x + a² = 0: the right side left where it is, as if it were 0.
    if (same(x1, std::to_string(a)) && (x2.empty() || same(x2, std::to_string(a))))
        return Hint{"quadratic.right-side",
                    "Tipp: Die rechte Seite gehört zur Gleichung: Bringe sie nicht einfach zum Verschwinden, sondern "
                    "ziehe auf beiden Seiten die Wurzel."};
    // One of the two solutions, the other box empty.
    if ((x2.empty() && (same(x1, small) || same(x1, large))) || (x1.empty() && (same(x2, small) || same(x2, large))))
        return Hint{"quadratic.one-solution",
                    "Tipp: Eine Lösung stimmt – die Wurzel aus b² ist +b oder −b, es gibt also zwei Lösungen."};
    // Other wrong answers get no hint, among them one right solution beside a wrong one.
    return std::nullopt;
}

std::vector<Mistake> SlopeMistakes(Point first, Point second)
{
    // Widened to 64 bits before subtracting, so that the difference of two int coordinates cannot
    // overflow.
    const std::int64_t dy = std::int64_t{second.Y} - first.Y, dx = std::int64_t{second.X} - first.X;
    // Two points in one column have no slope, and dx is the denominator below.
    if (dx == 0)
        return {};
    // The points (0|1) and (2|5) give Δy = 4 and Δx = 2, so m = 2, with 1/2 as the inverted slope
    // and −2 as the one with the wrong sign. A horizontal line has no inverted slope, as Δy would
    // be its denominator; its sign entry is 0, the right answer, and is left out by the
    // Recogniser.
    std::vector<Mistake> mistakes;
    // Δx/Δy for Δy/Δx.
    if (dy != 0)
        mistakes.push_back({"lines.slope-inverted", Term(Fraction(dx, dy)),
                            "Die Steigung ist „Höhe durch Breite“: m = Δy / Δx, nicht Δx / Δy."});
    // The sign lost: up to the right for down to the right.
    mistakes.push_back({"lines.slope-sign", Term(Fraction(-dy, dx)),
                        "Prüfe das Vorzeichen der Steigung: Fällt die Gerade nach rechts, ist m negativ."});
    return mistakes;
}

std::vector<Mistake> InterceptMistakes(Point first, Point second)
{
    const std::int64_t dy = std::int64_t{second.Y} - first.Y, dx = std::int64_t{second.X} - first.X;
    if (dx == 0)
        return {};
    const Fraction m(dy, dx);
    // The line's equation solved for c at the first point: (1|1) and (3|5) give m = 2 and c = 1 −
    // 1·2 = −1.
    const Fraction c = first.Y - first.X * m;
    // For m = 2 and c = −1 the x axis is crossed at 1/2. A horizontal line has m = 0, which would
    // be the divisor there, so it gets no such entry.
    std::vector<Mistake> mistakes;
    // The crossing of the x axis, −c/m, for the one of the y axis.
    if (m.sign() != 0)
        mistakes.push_back({"lines.intercept-x-axis", Term(-c / m),
                            "c ist der Schnittpunkt mit der y-Achse, nicht mit der x-Achse: dort ist x = 0."});
    // For m = 1 this is the same number as −c/m. The hint about the axis stands first in the table
    // and is the one given.
    mistakes.push_back({"lines.intercept-sign", Term(-c), "Prüfe das Vorzeichen von c."});
    return mistakes;
}

LineHints LineHintsOf(Point first, Point second)
{
    std::string slope, intercept, unreduced;
    try {
        // The slope is the return value and the intercept comes back through the last argument.
        // The call needs a place for the unreduced slope too, which is not used further here.
        slope = lines::SlopeAndIntercept(first, second, unreduced, intercept);
    } catch (const FloatError &) {
        // Both hints stay empty optionals, which HintsOf passes over.
        return {}; // two points in one column: no line
    }
    LineHints hints;
    // Each Recogniser takes over its text and its table, so the hints do not depend on the points
    // or the local strings afterwards.
    hints.slope.emplace(slope, SlopeMistakes(first, second), Compare::Number);
    hints.intercept.emplace(intercept, InterceptMistakes(first, second), Compare::Number);
    return hints;
}

// Boxes 0 and 1 belong to f, boxes 2 and 3 to g. The answers are judged twice, once against their
// own line and once against the other one; all four must be right crosswise for a hint.
std::optional<Hint> SwappedLinesHint(Point fFirst, Point fSecond, Point gFirst, Point gSecond,
                                     const std::array<std::string, 4> &boxes)
{
    try {
        const bool asTyped = lines::Judge(fFirst, fSecond, boxes[0], boxes[1]).right()
                             && lines::Judge(gFirst, gSecond, boxes[2], boxes[3]).right();
        const bool swapped = lines::Judge(gFirst, gSecond, boxes[0], boxes[1]).right()
                             && lines::Judge(fFirst, fSecond, boxes[2], boxes[3]).right();
        // If f and g are the same line, both readings are right, and asTyped keeps the hint away.
        if (swapped && !asTyped)
            return Hint{"intersection.lines-swapped",
                        "Tipp: Die Werte von f und g sind vertauscht: f ist die blaue, g die grüne Gerade."};
    } catch (const FloatError &) {
        // No lines yet.
    }
    return std::nullopt;
}

// Reads the vertex off the position of the axes, counted from the plot's centre at 5: a y axis in
// column 2 gives s = 5 − 2 = 3, an x axis in row 8 gives e = 8 − 5 = 3. From s, e and the leading
// factor it works out the wrong values for the two boxes, middle and constant.
CurveHints CurveHintsOf(const functiongraph::FunctionGraphTask &task, functiongraph::Mode mode)
{
    using functiongraph::Layout;
    const functiongraph::ModeInfo &info = functiongraph::Info(mode);
    // Demo modes and straight lines get no hints from here; both optionals stay empty.
    if (info.isDemo || info.layout == Layout::Line)
        return {};
    const functiongraph::Expected expected = task.expectedTexts(mode);
    // The vertex (s|e) in the axes' units: the plot's centre.
    const Fraction s = 5 - task.yAxisColumn(), e = task.xAxisRow() - 5;
    const Fraction sign = task.mirrored() ? -1 : 1;
    CurveHints hints;
    // This layout keeps its bracket, so the boxes hold d and k themselves. For s = 3 the right
    // middle is −3 and the mistake 3; the function returns before the expanded form below is
    // worked out.
    if (info.layout == Layout::Power) {
        // ±(x + d)^n + k: d = −s, k = e.
        hints.middle.emplace(expected.middle,
                             std::vector<Mistake>{{"power.shift-sign", Term(s),
                                                   "Achte auf das Vorzeichen in der Klammer: Liegt der Scheitelpunkt "
                                                   "bei x = −d, steht in der Klammer x + d."}},
                             Compare::Number);
        hints.constant.emplace(expected.constant,
                               std::vector<Mistake>{{"power.constant-sign", Term(-e),
                                                     "Prüfe das Vorzeichen der Zahl am Ende: Sie ist die "
                                                     "y-Koordinate des Scheitelpunkts."}},
                               Compare::Number);
        return hints;
    }
    // The boxes below belong to the expanded form: a(x − s)² + e = ax² − 2as·x + as² + e. Only a
    // general parabola brings a stretch of its own; the others count as 1, and mirroring turns the
    // sign.
    const Fraction a = sign * (functiongraph::IsGeneralParabola(mode) ? task.stretch() : Fraction(1));
    // For a = 1 and s = 3 the right number is −6 and the mistake 6; mirrored, a = −1, it is the
    // other way round.
    hints.middle.emplace(expected.middle,
                         std::vector<Mistake>{
                             // +2as for −2as: the shift's sign, as in x² + 10x for x² − 10x.
                             {"parabola.shift-sign", Term(2 * a * s),
                              "Achte auf das Vorzeichen vor x: Aus (x − s)² wird x² − 2s·x."},
                         },
                         Compare::Number);
    // With a = 1, s = 3 and e = 3 the right number is 9 + 3 = 12, and the mistakes give 9 and 3.
    // If e is 0 the first entry equals the right answer, if s is 0 the second does; the Recogniser
    // then drops it.
    hints.constant.emplace(expected.constant,
                           std::vector<Mistake>{
                               // as² alone: the vertex's y forgotten.
                               {"parabola.constant-forgotten", Term(a * s * s),
                                "Vergiss die y-Koordinate des Scheitelpunkts nicht: Sie kommt zur Zahl aus der "
                                "Klammer hinzu."},
                               // e alone: the square of the shift forgotten.
                               {"parabola.square-forgotten", Term(e),
                                "Beim Ausmultiplizieren von (x − s)² entsteht auch s² – es gehört zur Zahl am "
                                "Ende."},
                           },
                           Compare::Number);
    return hints;
}

// The right value of a cell is m · x + c. For x = 6, m = 2 and c = 1 that is 13, while dividing by
// m gives 6/2 + 1 = 4 and leaving out c gives 12.
std::vector<Mistake> ValueCellMistakes(const ValueTable &table, int column)
{
    if (!table.hasTask())
        return {};
    const Fraction x = table.x(column), m = table.slope(), c = table.intercept();
    // A table without an intercept calls its factor q and not m, so only the wording of the hint
    // depends on this.
    const bool proportional = !table.kind().intercept;
    std::vector<Mistake> mistakes;
    // m is the divisor in this entry, so a slope of 0 has none.
    if (m.sign() != 0)
        mistakes.push_back({"valuetable.reciprocal", Term(x / m + c),
                            proportional ? "Multipliziere x mit dem Faktor q, statt durch ihn zu teilen."
                                         : "Multipliziere x mit der Steigung m, statt durch sie zu teilen."});
    // Without an intercept, m · x would be the right answer and no mistake.
    if (c.sign() != 0)
        mistakes.push_back({"valuetable.intercept-forgotten", Term(m * x),
                            "Vergiss c nicht: Zu m · x kommt noch der y-Achsenabschnitt hinzu."});
    return mistakes;
}

std::vector<Mistake> ValueSlopeMistakes(const ValueTable &table)
{
    if (!table.hasTask())
        return {};
    // The factor from the given pairs: y : x from the origin, or Δy : Δx
    // between the two given columns.
    const std::vector<int> given = table.givenColumns();
    const bool proportional = !table.kind().intercept;
    const int last = given.back();
    // Starts with y and x of the last given column, which is enough for a proportional table:
    // (4|12) gives q = 3 and the mistake 4/12 = 1/3.
    Fraction dx = table.x(last), dy = table.value(last);
    // With an intercept, y : x is not the slope, so the first given column is subtracted: (2|5)
    // and (4|9) give Δx = 2 and Δy = 4, the slope 2 and the mistake 1/2.
    if (!proportional && given.size() == 2) {
        dx = dx - table.x(given.front());
        dy = dy - table.value(given.front());
    }
    // dy is the denominator of the inverted value, dx that of the right one; if either is 0 there
    // is no pair to mix up.
    if (dy.sign() == 0 || dx.sign() == 0)
        return {};
    return {{"valuetable.reciprocal", Term(dx / dy),
             proportional ? "Der Faktor q ist y : x, nicht x : y."
                          : "Die Steigung ist „Höhe durch Breite“: m = Δy : Δx, nicht Δx : Δy."}};
}

namespace {

// A number typed into a box of the triangle: blanks, a unit «cm» or «°»
// after it, a decimal comma or point.
std::optional<double> TypedNumber(std::string_view text)
{
    // Shortens the view text itself and is run twice, because the blank between number and unit
    // reaches the end only when the unit is gone: «5,3 cm » becomes «5,3 cm», «5,3 » and then
    // «5,3».
    const auto trim = [&text] {
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ')
            text.remove_suffix(1);
    };
    trim();
    for (std::string_view unit : {std::string_view("cm"), std::string_view("\xC2\xB0")})
        if (text.ends_with(unit))
            text.remove_suffix(unit.size());
    trim();
    // A copy, as the view's characters cannot be changed. from_chars takes a point whatever the
    // locale, so the comma is replaced first.
    std::string number(text);
    for (char &c : number)
        if (c == ',')
            c = '.';
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must be used up, so «5x» is refused, and an empty box ends here as an error.
    // from_chars also reads "inf" and "nan", which the last test keeps out.
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

// Goes through the boxes in the order of Quantity and returns the first hint found, so one check
// gives at most one. Boxes that are not asked for, cannot be read or are right are passed over.
std::optional<Hint> TriangleHint(const trig::TrigTask &task, const std::array<std::string, trig::QuantityCount> &typed)
{
    using trig::Quantity;
    // The next lines read both given quantities, and solving the triangle needs the two of them.
    if (task.givenPair().size() != 2)
        return std::nullopt;
    const auto isAngle = [](Quantity q) { return q == Quantity::alpha || q == Quantity::beta; };
    // Equal at the precision the window writes the quantity.
    const auto same = [&](Quantity q, double a, double b) { return std::abs(a - b) < (isAngle(q) ? 0.05 : 0.005); };
    const Quantity first = trig::QuantityOf(task.givenPair()[0]), second = trig::QuantityOf(task.givenPair()[1]);
    // What a pupil works out from a given angle taken as its complement:
    // sin α for cos α, tan α for 1 / tan α.
    std::optional<std::array<double, trig::QuantityCount>> swapped;
    // Without a given angle there is no sine or cosine of it to mix up, and swapped stays empty.
    if (isAngle(first) || isAngle(second)) {
        const auto complement = [&](Quantity q) { return isAngle(q) ? 90 - task.value(q) : task.value(q); };
        // The triangle is solved again with the angle α replaced by 90° − α, the side kept as
        // given. For a = 5 and α = 30° the right c is 5 / sin 30° = 10; with 60° it is 5 / sin 60°
        // ≈ 5.77, just what 5 / cos 30° gives.
        swapped = trig::SolvedFrom(first, complement(first), second, complement(second));
    }
    for (int i = 0; i < trig::QuantityCount; ++i) {
        const auto q = static_cast<Quantity>(i);
        const std::optional<double> t = TypedNumber(typed[i]);
        if (!task.asked(q) || !t || same(q, *t, task.value(q)))
            continue;
        // Comes before the test for sine and cosine, as both can fit: for c = 10 and α = 30°, a
        // typed 8,66 for a is the length of b and also 10 · cos 30°. The hint about the legs is
        // then the one given.
        if (q == Quantity::a || q == Quantity::b) {
            const Quantity other = q == Quantity::a ? Quantity::b : Quantity::a;
            if (same(q, *t, task.value(other)))
                return Hint{"triangle.legs-swapped",
                            "Tipp: a und b vertauscht? Die Kathete a liegt dem Winkel α gegenüber, b dem Winkel β."};
        }
        if (isAngle(q)) {
            const Quantity other = q == Quantity::alpha ? Quantity::beta : Quantity::alpha;
            if (same(q, *t, task.value(other)))
                return Hint{"triangle.angle-corner",
                            "Tipp: Das ist der Winkel an der anderen Ecke: α liegt bei A, β bei B."};
        }
        // Angles are left out, since the complement of one acute angle is the other, which the
        // corner test above has already compared.
        if (swapped && !isAngle(q) && same(q, *t, (*swapped)[i]))
            return Hint{"triangle.sin-cos-swapped",
                        "Tipp: Sinus und Kosinus vertauscht? sin = Gegenkathete : Hypotenuse, cos = Ankathete : "
                        "Hypotenuse, tan = Gegenkathete : Ankathete."};
    }
    return std::nullopt;
}

} // namespace quadrivo::hints
