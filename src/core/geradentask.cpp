/*
 * Works out the slope and intercept texts of the line through two grid points and compares the
 * learner's entries with them. MBer() computes in doubles but builds its fractions from the
 * whole-number rise and run; Pruefen() judges against its three texts.
 */
#include "core/geradentask.h"

#include "core/floaterror.h"
#include "core/numbertext.h"

#include <cmath>
#include <cstdlib>

namespace quadrivo::geraden {

std::string MBer(GridPoint P, GridPoint Q, std::string &MNGK, std::string &C)
{
    const std::int64_t dy = std::int64_t{Q.Y} - P.Y;
    const std::int64_t dx = std::int64_t{Q.X} - P.X;
    if (dx == 0)
        throw FloatError();

    const double m = double(dy) / double(dx);
    const std::string mSign = m < 0 ? "-" : "";
    MNGK = mSign + IntText(std::llabs(dy)) + "/" + IntText(std::llabs(dx));
    std::string result;
    if (IsWhole(m)) {
        result = IntText(RoundHalfEven(m));
    } else {
        result = MNGK;
        // Each common divisor overwrites the last, so the largest one up to 20 remains: 4/8
        // becomes 2/4 at i = 2 and 1/2 at i = 4.
        for (std::int64_t i = 2; i <= 20; ++i)
            if (dy % i == 0 && dx % i == 0)
                result = mSign + IntText(std::llabs(dy) / i) + "/" + IntText(std::llabs(dx) / i);
    }

    const double c = P.Y - P.X * m;
    const std::string cSign = c < 0 ? "-" : "";
    // The rounding error of m can leave a tiny c where the exact value is 0; the window catches
    // it.
    if (IsWhole(c) || (-0.0001 < c && c < 0.0001)) {
        C = IntText(RoundHalfEven(c));
    } else {
        // dx * c is whole in exact arithmetic, so rounding only removes the error of the doubles:
        // (1,-2) and (4,0) give c = -8/3, n = 8 and "-8/3".
        const std::int64_t n = RoundHalfEven(std::fabs(dx * c));
        C = cSign + IntText(n) + "/" + IntText(std::llabs(dx));
        for (std::int64_t i = 2; i <= 10; ++i)
            if (n % i == 0 && dx % i == 0)
                C = cSign + IntText(n / i) + "/" + IntText(std::llabs(dx) / i);
    }
    return result;
}

std::string Pruefen(GridPoint P, GridPoint Q, const std::string &edit1, const std::string &edit2)
{
    std::string MNGK, C;
    const std::string m = MBer(P, Q, MNGK, C);
    // The slope may be reduced or left as the raw quotient; the intercept has one accepted form.
    std::string line = edit1 == m || edit1 == MNGK ? "m ist richtig" : "m ist falsch";
    line += edit2 == C ? " c ist richtig" : " c ist falsch";
    return line;
}

} // namespace quadrivo::geraden
