// The line through two grid points on the small plot, f(x) = m x + c: its
// slope m = Δy / Δx and intercept c. The plot's grid shows x and y from −5
// to 5, the line drawn across it; «Geraden» and both lines of «Schnittpunkt
// aus Graphen» name their boxes m and c.

#include "hints/texts.h"
#include "hints/topics.h"

#include "core/floaterror.h"
#include "core/linetask.h"

#include <cstdint>

namespace quadrivo::hints {

namespace {

// The grid's edge: x and y from −5 to 5.
constexpr int Edge = 5;

std::string Rising(const Fraction &m)
{
    return m.sign() > 0 ? "steigt" : "fällt";
}

} // namespace

std::vector<Mistake> SlopeMistakes(Point first, Point second)
{
    const std::int64_t dy = std::int64_t{second.Y} - first.Y, dx = std::int64_t{second.X} - first.X;
    if (dx == 0)
        return {};
    const Fraction m(dy, dx);
    std::vector<Mistake> mistakes;
    // Δx/Δy for Δy/Δx.
    if (dy != 0) {
        const bool flat = (m.sign() > 0 ? m : -m) < Fraction(1);
        const std::string range = flat ? (m.sign() > 0 ? "m liegt also zwischen 0 und 1" : "m liegt also zwischen −1 und 0")
                                       : (m.sign() > 0 ? "m ist also größer als 1" : "m ist also kleiner als −1");
        mistakes.push_back({"lines.slope-inverted", Exact(Fraction(dx, dy)),
                            "Die Steigung ist „Höhe durch Breite“, also Δy : Δx und nicht Δx : Δy. Die Gerade ist "
                                + std::string(flat ? "flacher" : "steiler")
                                + " als eine mit der Steigung 1 oder −1; " + range + "."});
    }
    // The sign lost: up to the right for down to the right.
    if (dy != 0)
        mistakes.push_back({"lines.slope-sign", Exact(-m),
                            "Prüfe das Vorzeichen der Steigung: Die Gerade " + Rising(m)
                                + " von links nach rechts, also ist m " + (m.sign() > 0 ? "positiv." : "negativ.")});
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
        mistakes.push_back({"lines.intercept-x-axis", Exact(-c / m),
                            "c liest Du an der y-Achse ab, bei x = 0 – Deine Zahl ist die Stelle, an der die Gerade "
                            "die x-Achse schneidet."});
    if (c.sign() != 0)
        mistakes.push_back({"lines.intercept-sign", Exact(-c),
                            "Prüfe das Vorzeichen von c: Die Gerade schneidet die y-Achse "
                                + std::string(c.sign() > 0 ? "oberhalb" : "unterhalb") + " der x-Achse."});
    // The value at x = 1, m + c.
    if (m.sign() != 0)
        mistakes.push_back({"lines.intercept-at-one", Exact(m + c),
                            "c liest Du an der y-Achse ab, bei x = 0 – nicht bei x = 1."});
    // Where the line meets the grid's left or right edge, c ∓ 5m.
    for (const int x : {-Edge, Edge}) {
        const Fraction y = c + x * m;
        if (m.sign() != 0 && !(y < Fraction(-Edge)) && !(Fraction(Edge) < y))
            mistakes.push_back({"lines.intercept-edge", Exact(y),
                                "c liest Du an der y-Achse ab, bei x = 0 – nicht am Rand des Gitters."});
    }
    return mistakes;
}

LineHints LineHintsOf(Point first, Point second)
{
    std::string slope, intercept, unreduced;
    try {
        slope = lines::SlopeAndIntercept(first, second, unreduced, intercept);
    } catch (const FloatError &) {
        return {}; // two points in one column: no line
    }
    LineHints hints;
    hints.slope.emplace(slope, SlopeMistakes(first, second), Compare::Number);
    hints.intercept.emplace(intercept, InterceptMistakes(first, second), Compare::Number);
    return hints;
}

std::optional<Hint> SwappedLinesHint(Point fFirst, Point fSecond, Point gFirst, Point gSecond,
                                     const std::array<std::string, 4> &boxes)
{
    try {
        const bool asTyped = lines::Judge(fFirst, fSecond, boxes[0], boxes[1]).right()
                             && lines::Judge(gFirst, gSecond, boxes[2], boxes[3]).right();
        const bool swapped = lines::Judge(gFirst, gSecond, boxes[0], boxes[1]).right()
                             && lines::Judge(fFirst, fSecond, boxes[2], boxes[3]).right();
        if (swapped && !asTyped)
            return Hint{"intersection.lines-swapped",
                        "Tipp: Die Werte von f und g sind vertauscht: f ist die blaue, g die grüne Gerade."};
    } catch (const FloatError &) {
        // No lines yet.
    }
    return std::nullopt;
}

CheckHints LineCheck(const LineHints &hints, const std::string &slope, const std::string &intercept, bool slopeRight,
                     bool interceptRight)
{
    return HintsOf({{slopeRight ? nullptr : &hints.slope, slope}, {interceptRight ? nullptr : &hints.intercept, intercept}});
}

} // namespace quadrivo::hints
