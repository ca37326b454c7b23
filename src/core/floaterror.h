#pragma once
// A floating-point error of a computation (such as 0 divided by 0). The
// handler that meets it stops, and the window reports it in the standard
// error box; the program goes on.

#include <stdexcept>

namespace quadrivo {

class FloatError : public std::runtime_error {
public:
    FloatError() : std::runtime_error("Ungültige Gleitkommaoperation") {}
};

} // namespace quadrivo
