#include "windows/btnbottomdlg2.h"

namespace quadrivo {

TBtnBottomDlg2::TBtnBottomDlg2()
    : TValueTableDlg(QStringLiteral("BtnBottomDlg2"),
                     QStringLiteral("Proportionale Funktionen Wertetabellen berechnen"),
                     ProportionalTable,
                     {QStringLiteral("f (x) =          x "), QPoint(168, 125),
                      QRect(240, 125, 35, 28), "Proportionalitätsfaktor vor x", std::nullopt})
{
}

} // namespace quadrivo
