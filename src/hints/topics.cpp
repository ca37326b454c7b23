#include "hints/topics.h"

#include "core/fraction.h"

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

std::string VertexForm(const Fraction &a, const Fraction &d, const Fraction &e)
{
    return Term(a) + "*(x+" + Term(d) + ")^2+" + Term(e);
}

std::string VertexText(const Fraction &x, const Fraction &y)
{
    return "S(" + FractionText(x) + "|" + FractionText(y) + ")";
}

} // namespace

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
    const Fraction x = -Fraction(t.bracketNumber()), y = t.vertexY();
    return {
        {"vertex.swapped", VertexText(y, x), "Erst die x-Koordinate, dann die y-Koordinate: S(x|y)."},
        // S(d|e): the x of the vertex read off (x + d) with its sign.
        {"vertex.x-sign", VertexText(-x, y),
         "Prüfe das Vorzeichen der x-Koordinate: Aus (x + d)² folgt für den Scheitelpunkt x = −d."},
        {"vertex.y-sign", VertexText(x, -y), "Prüfe das Vorzeichen der y-Koordinate."},
    };
}

std::optional<Hint> QuadraticHint(const quadratic::Task &t, const std::string &x1, const std::string &x2)
{
    if (!t.drawn())
        return std::nullopt;
    const std::string &small = t.smallerSolution(), &large = t.largerSolution();
    const auto same = [](const std::string &a, const std::string &b) { return Same(a, b, Compare::Number); };
    // (x ± a)² = b²: x = ∓a ± b.
    const int a = t.minusSign() ? t.shift() : -t.shift(); // the x where the square is 0
    const int b = t.root();
    if (x1 == small && x2 == large)
        return std::nullopt;
    if (same(x1, small) && same(x2, large))
        return Hint{std::string(Notation), "Tipp: Richtig gerechnet – das Programm erwartet die Schreibweise x₁ = "
                                               + small + " und x₂ = " + large + "."};
    if (same(x1, large) && same(x2, small))
        return Hint{std::string(Notation),
                    "Tipp: Richtig gerechnet – das Programm erwartet die kleinere Lösung zuerst, in x₁."};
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
    return std::nullopt;
}

std::vector<Mistake> SlopeMistakes(Point first, Point second)
{
    const std::int64_t dy = std::int64_t{second.Y} - first.Y, dx = std::int64_t{second.X} - first.X;
    if (dx == 0)
        return {};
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
    const Fraction c = first.Y - first.X * m;
    std::vector<Mistake> mistakes;
    // The crossing of the x axis, −c/m, for the one of the y axis.
    if (m.sign() != 0)
        mistakes.push_back({"lines.intercept-x-axis", Term(-c / m),
                            "c ist der Schnittpunkt mit der y-Achse, nicht mit der x-Achse: dort ist x = 0."});
    mistakes.push_back({"lines.intercept-sign", Term(-c), "Prüfe das Vorzeichen von c."});
    return mistakes;
}

std::optional<Hint> CoordinatesHint(const std::string &x, const std::string &y, const std::string &typedX,
                                    const std::string &typedY)
{
    if (typedX == x && typedY == y)
        return std::nullopt;
    const auto same = [](const std::string &a, const std::string &b) { return Same(a, b, Compare::Number); };
    const auto negative = [](const std::string &a) { return "-(" + a + ")"; };
    if (same(typedX, x) && same(typedY, y))
        return Hint{std::string(Notation),
                    "Tipp: Richtig gerechnet – das Programm erwartet die Schreibweise x = " + x + " und y = " + y + "."};
    if (same(typedX, y) && same(typedY, x) && !same(x, y))
        return Hint{"point.swapped", "Tipp: Erst die x-Koordinate, dann die y-Koordinate."};
    if (same(typedX, negative(x)) && same(typedY, y) && !same(x, negative(x)))
        return Hint{"point.x-sign", "Tipp: Prüfe das Vorzeichen der x-Koordinate."};
    if (same(typedX, x) && same(typedY, negative(y)) && !same(y, negative(y)))
        return Hint{"point.y-sign", "Tipp: Prüfe das Vorzeichen der y-Koordinate."};
    return std::nullopt;
}

} // namespace quadrivo::hints
