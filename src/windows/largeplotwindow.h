#pragma once
// The large-plot window class: an image of 710 x 700 pixels at (0, 5) with
// the routines that draw the four-quadrant plot on it. Never shown itself;
// the windows that plot parabolas and lines on the large grid derive from it.
//
// Image1 (plotImage_): the drawing surface.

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
    ImageView *plotImage_; // the drawing surface

    // Names the window, sets its caption and white background, and places
    // it with the given size at the desktop centre; on a smaller desktop its
    // top left stays on the desktop.
    void setUpWindow(const QString &name, const QString &caption, QSize size);
    // The worksheet panel "HilfePanel1": raised, opaque in the form colour,
    // hidden until "Hilfe" shows it.
    QFrame *makeHelpPanel(const QRect &geometry);

    // Clears the image and, for a kind other than 0, draws grid and axes;
    // halfLines adds the half-unit lines.
    void clearPlot(quint16 kind, bool halfLines);
    // The parabola (halves/2)(x - vertexX)^2 + vertexY.
    void drawParabolaInHalves(int halves, int vertexX, int vertexY);
    // The parabola stretchFactor (x - vertexX)^2 + vertexY.
    void drawParabola(const Fraction &stretchFactor, int vertexX, int vertexY);
    // The line slope x + intercept.
    void drawLine(double slope, double intercept);
};

} // namespace quadrivo
