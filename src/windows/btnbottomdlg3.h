#pragma once
// The value table of a linear function f(x) = m·x + c: the twin of the
// proportional table with a given intercept box.

#include "windows/valuetabledlg.h"

namespace quadrivo {

class TBtnBottomDlg3 : public TValueTableDlg {
    Q_OBJECT
public:
    // The window's one exercise.
    enum class Mode { LineareFunktionen };

    TBtnBottomDlg3();

    void enter(Mode mode);

private:
    void Edit16Exit();
};

} // namespace quadrivo
