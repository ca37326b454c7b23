#pragma once
// The value table of a linear function f(x) = m·x + c: the twin of the
// proportional table with a given intercept box.

#include "windows/valuetable.h"

namespace quadrivo {

class LinearTableWindow : public ValueTableWindow {
    Q_OBJECT
public:
    static constexpr const char *Name = "BtnBottomDlg3";

    explicit LinearTableWindow(ProgramDraws &draws);

private:
    // Leaving the intercept box judges it.
    void interceptLeft();
};

} // namespace quadrivo
