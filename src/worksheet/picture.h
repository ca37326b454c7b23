#pragma once
// A picture of the plot routines on paper.
//
// The routines draw pixel by pixel on a Canvas, as on the screen. On a page
// the bitmap becomes vectors: every run of pixels of one colour in a row is
// a rectangle, and runs that repeat in the rows below grow into one taller
// rectangle. The picture is the same as on the screen, each pixel a sharp
// square at any print resolution, and the file stays small.
//
// Grids are lightened on paper, so that curves, lines and axes stand out
// when the page is printed in black and white.

#include <QImage>
#include <QRectF>
#include <QtGui/qrgb.h>

class QPainter;

namespace quadrivo::worksheet {

// The colour a pixel of the plot routines gets on paper.
QRgb PaperColour(QRgb screen);

// Paints the image into target (white pixels are left out).
void PaintPicture(QPainter &painter, const QImage &image, const QRectF &target);

} // namespace quadrivo::worksheet
