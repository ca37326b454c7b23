#pragma once
// The large-plot window class: an image of 710 x 700 pixels at (0, 5) with
// the routines that draw the four-quadrant plot on it. Never shown itself;
// the windows that plot parabolas and lines on the large grid derive from it.
//
// Image1 (plotImage_): the drawing surface.

#include "draw/picture.h"
#include "widgets/imageview.h"

#include <QDialog>

#include <string>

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

    // Draws the picture on the large plot over the whole image and gives
    // the image the description of what it now shows (draw/description.h).
    void draw(const picture::Picture &picture, const std::string &description);
};

} // namespace quadrivo
