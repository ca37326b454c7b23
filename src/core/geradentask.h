#pragma once
// Straight-line tasks of the function-graph window: the line through two
// grid points P and Q; the learner gives slope m and intercept c as reduced
// fractions or whole numbers.

#include <cstdint>
#include <string>

namespace quadrivo::geraden {

inline constexpr const char *Geraden = "Geraden";
inline constexpr const char *Hinweis = "m und c sind als gekürzte ungemischte Brüche anzugeben.";

// A grid point in units from the plot centre.
struct GridPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// Returns the reduced slope text ("1/2", "-3", "0"); MNGK receives the
// unreduced difference quotient ("2/4", "-4/6", "0/3") and C the reduced
// intercept ("2", "-8/3"). Throws FloatError when P and Q share a column
// (0 divided by 0 before the first task).
std::string MBer(GridPoint P, GridPoint Q, std::string &MNGK, std::string &C);

// The message line after "&Prüfen": "m ist richtig"/"m ist falsch" followed
// by " c ist richtig"/" c ist falsch". Throws FloatError like MBer.
std::string Pruefen(GridPoint P, GridPoint Q, const std::string &edit1, const std::string &edit2);

} // namespace quadrivo::geraden
