#pragma once
// The value table of a proportional function f(x) = q·x.

#include "windows/valuetabledlg.h"

namespace quadrivo {

class TBtnBottomDlg2 : public TValueTableDlg {
    Q_OBJECT
public:
    TBtnBottomDlg2();
};

} // namespace quadrivo
