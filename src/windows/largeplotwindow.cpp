#include "windows/largeplotwindow.h"

#include "draw/largeplot.h"
#include "widgets/builders.h"
#include "widgets/windowsetup.h"

#include <QFrame>

namespace quadrivo {

LargePlotWindow::LargePlotWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("KoForm"));
    setWindowTitle(QStringLiteral("KoForm"));
    setGeometry(361, 98, 1103, 705);
    Image1 = new ImageView(this, QStringLiteral("Image1"), QRect(0, 5, 710, 700));
}

void LargePlotWindow::setUpWindow(const QString &name, const QString &caption, QSize size)
{
    setUpWhiteWindow(this, name, caption);
    setGeometry(CentredOnDesktop(size));
}

QFrame *LargePlotWindow::makeHilfePanel(const QRect &geometry)
{
    QFrame *panel = makePanel(this, QStringLiteral("HilfePanel1"), geometry, true);
    fillWithFaceColour(panel);
    panel->hide();
    return panel;
}

void LargePlotWindow::KSDraw(quint16 Typ, bool BR)
{
    // Only the image is repainted: the drawing schedules its repaint, and
    // nothing else on the window changes. A repaint of the whole window
    // (every track bar, label and button) took longer than the drawing
    // itself at every track-bar move.
    largeplot::KSDraw(Image1->canvas(), Typ, BR);
}

void LargePlotWindow::Parabel_zeichnen(int A, int B, int C)
{
    largeplot::Parabel_zeichnen(Image1->canvas(), A, B, C);
}

void LargePlotWindow::DrawParabola(const Fraction &a, int B, int C)
{
    largeplot::DrawParabola(Image1->canvas(), a, B, C);
}

void LargePlotWindow::Gerade_zeichnen(double M, double N)
{
    largeplot::Gerade_zeichnen(Image1->canvas(), M, N);
}

} // namespace quadrivo
