#include "windows/koform.h"

#include "draw/largeplot.h"

namespace quadrivo {

TKoForm::TKoForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("KoForm"));
    setWindowTitle(QStringLiteral("KoForm"));
    setGeometry(361, 98, 1103, 705);
    Image1 = new ImageView(this, QStringLiteral("Image1"), QRect(0, 5, 710, 700));
}

void TKoForm::KSDraw(quint16 Typ, bool BR)
{
    update();
    largeplot::KSDraw(Image1->canvas(), Typ, BR);
}

void TKoForm::Parabel_zeichnen(int A, int B, int C)
{
    largeplot::Parabel_zeichnen(Image1->canvas(), A, B, C);
}

void TKoForm::Gerade_zeichnen(double M, double N)
{
    largeplot::Gerade_zeichnen(Image1->canvas(), M, N);
}

} // namespace quadrivo
