#pragma once
// The value table of a proportional function f(x) = q·x.

#include "windows/valuetable.h"

namespace quadrivo {

class ProportionalTableWindow : public ValueTableWindow {
    Q_OBJECT
public:
    // Its objectName, by which the topics name it (core/topics.h).
    static constexpr const char *Name = "BtnBottomDlg2";

    explicit ProportionalTableWindow(ProgramDraws &draws);
};

} // namespace quadrivo
