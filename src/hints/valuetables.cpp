// The value tables: f (x) = [factor] x, and f (x) = [number] x + [c] with
// the number after «x +» given. The window names a cell's hint by its
// column («Spalte 1»); the letters of the rule (q, m, c) are on no screen,
// so a hint says «der Faktor vor x», «die Zahl vor x», «die Zahl hinter
// „x +“».

#include "hints/texts.h"
#include "hints/topics.h"

#include <algorithm>

namespace quadrivo::hints {

std::vector<Mistake> ValueCellMistakes(const ValueTable &table, int column)
{
    if (!table.hasTask())
        return {};
    const Fraction x = table.x(column), m = table.slope(), c = table.intercept();
    const bool proportional = !table.kind().intercept;
    std::vector<Mistake> mistakes;
    // x : m for x · m.
    if (m.sign() != 0)
        mistakes.push_back({"valuetable.reciprocal", Exact(x / m + c),
                            proportional ? "Multipliziere x mit dem Faktor, statt zu teilen."
                                         : "Multipliziere x mit der Zahl vor x, statt zu teilen."});
    // −(m · x): the sign of a product with a negative factor.
    if (m.sign() != 0 && x.sign() != 0 && (m.sign() < 0 || x.sign() < 0)) {
        // Which rule the column needs: x and the factor both negative, or one.
        mistakes.push_back({"valuetable.product-sign", Exact(-(m * x) + c),
                            m.sign() < 0 && x.sign() < 0 ? "Minus mal Minus ergibt Plus." : "Minus mal Plus ergibt Minus."});
    }
    if (c.sign() != 0) {
        // m · x alone: the number after «x +» left out.
        mistakes.push_back({"valuetable.intercept-forgotten", Exact(m * x), "Vergiss die Zahl hinter „x +“ nicht."});
        // m · x − c: that number with the wrong sign.
        const Fraction size = c.sign() < 0 ? -c : c;
        mistakes.push_back({"valuetable.intercept-sign", Exact(m * x - c),
                            "Hinter „x +“ steht " + Number(c, Style::Fraction) + ": "
                                + (c.sign() < 0 ? "Ziehe " + Number(size, Style::Fraction) + " ab, statt zu addieren."
                                                : "Addiere " + Number(size, Style::Fraction) + ", statt abzuziehen.")});
    }
    return mistakes;
}

std::vector<Mistake> ValueSlopeMistakes(const ValueTable &table)
{
    if (!table.hasTask())
        return {};
    // The factor from the given pairs: y : x of the given column, or
    // Δy : Δx between the two given columns.
    std::vector<int> given = table.givenColumns();
    std::sort(given.begin(), given.end());
    const bool proportional = !table.kind().intercept;
    const int last = given.back();
    Fraction dx = table.x(last), dy = table.value(last);
    if (!proportional && given.size() == 2) {
        dx = dx - table.x(given.front());
        dy = dy - table.value(given.front());
    }
    std::vector<Mistake> mistakes;
    if (dy.sign() != 0 && dx.sign() != 0) {
        mistakes.push_back({"valuetable.reciprocal", Exact(dx / dy),
                            proportional || given.size() < 2
                                ? "Der Faktor ist y : x, nicht x : y – rechne es an Spalte " + std::to_string(last) + " nach."
                                : "Die Zahl vor x ist Δy : Δx der Spalten " + std::to_string(given.front()) + " und "
                                      + std::to_string(last) + ", nicht Δx : Δy."});
    }
    // y : x of a given column, as if there were no number after «x +».
    if (!proportional && table.intercept() != 0)
        for (int column : given)
            if (table.x(column) != 0)
                mistakes.push_back(
                    {"valuetable.slope-without-intercept", Exact(Fraction(table.value(column), table.x(column))),
                     "Die Zahl vor x ist Δy : Δx der Spalten " + std::to_string(given.front()) + " und "
                         + std::to_string(given.back()) + ", nicht y : x."});
    return mistakes;
}

} // namespace quadrivo::hints
