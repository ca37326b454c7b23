#include "windows/koform.h"

#include "draw/largeplot.h"
#include "widgets/form.h"

#include <QGuiApplication>
#include <QFrame>
#include <QScreen>

#include <algorithm>

namespace quadrivo {

TKoForm::TKoForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("KoForm"));
    setWindowTitle(QStringLiteral("KoForm"));
    setGeometry(361, 98, 1103, 705);
    Image1 = new ImageView(this, QStringLiteral("Image1"), QRect(0, 5, 710, 700));
}

void TKoForm::setUpWindow(const QString &name, const QString &caption, QSize size)
{
    setObjectName(name);
    setWindowTitle(caption);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    QRect frame({0, 0}, size);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        frame.moveCenter(desk.center());
        frame.moveTopLeft({std::max(frame.left(), desk.left()), std::max(frame.top(), desk.top())});
    }
    setGeometry(frame);
}

QFrame *TKoForm::makeHilfePanel(const QRect &geometry)
{
    QFrame *panel = makePanel(this, QStringLiteral("HilfePanel1"), geometry, true);
    fillWithFaceColour(panel);
    panel->hide();
    return panel;
}

void TKoForm::KSDraw(quint16 Typ, bool BR)
{
    // Only the image is repainted: the drawing schedules its repaint, and
    // nothing else on the window changes. A repaint of the whole window
    // (every track bar, label and button) took longer than the drawing
    // itself at every track-bar move.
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
