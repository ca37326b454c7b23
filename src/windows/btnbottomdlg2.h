#pragma once
// The value table of a proportional function f(x) = q·x.

#include "windows/valuetabledlg.h"

namespace quadrivo {

class TBtnBottomDlg2 : public TValueTableDlg {
    Q_OBJECT
public:
    // The window's one exercise.
    enum class Mode { ProportionaleFunktionen };

    TBtnBottomDlg2();

    void enter(Mode mode);
};

} // namespace quadrivo
