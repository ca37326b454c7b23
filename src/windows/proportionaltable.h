#pragma once
// The value table of a proportional function f(x) = q·x.

#include "windows/valuetable.h"

namespace quadrivo {

class ProportionalTableWindow : public ValueTableWindow {
    Q_OBJECT
public:
    static constexpr const char *Name = "BtnBottomDlg2";

    explicit ProportionalTableWindow(ProgramDraws &draws);
};

} // namespace quadrivo
