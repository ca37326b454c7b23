#pragma once
// The large-plot window class: an image of 710 x 700 pixels at (0, 5) with
// the routines that draw the four-quadrant plot on it. Never shown itself;
// the windows that plot parabolas and lines on the large grid derive from it.

#include "core/fraction.h"
#include "widgets/imageview.h"

#include <QDialog>

class QFrame;

namespace quadrivo {

class LargePlotWindow : public QDialog {
    Q_OBJECT
public:
    explicit LargePlotWindow(QWidget *parent = nullptr);

protected:
    ImageView *Image1; // the drawing surface

    // Names the window, sets its caption and white background, and places
    // it with the given size at the desktop centre; on a smaller desktop its
    // top left stays on the desktop.
    void setUpWindow(const QString &name, const QString &caption, QSize size);
    // The worksheet panel "HilfePanel1": raised, opaque in the form colour,
    // hidden until "Hilfe" shows it.
    QFrame *makeHilfePanel(const QRect &geometry);

    // Clears the image and, for Typ != 0, draws grid and axes; BR adds the
    // half-unit lines.
    void KSDraw(quint16 Typ, bool BR);
    // The parabola (A/2)(x - B)^2 + C.
    void Parabel_zeichnen(int A, int B, int C);
    // The parabola a(x - B)^2 + C.
    void DrawParabola(const Fraction &a, int B, int C);
    // The line M x + N.
    void Gerade_zeichnen(double M, double N);
};

} // namespace quadrivo
