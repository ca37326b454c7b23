#pragma once
// A picture on paper: the description a window draws in pixels, painted with
// QPainter as vectors, sharp at any print resolution.
//
// The grid lines, the axes with their arrows, numbers and letters, the
// fills, curves and lines stand where the window puts their pixels. Grids
// are lighter on paper, so that curves, lines and axes stand out when the
// page is printed in black and white; fills, curves and lines are clipped
// to the grid's frame and drawn over grid and axes, a fill under them; each
// named line or curve carries its name beside it, inside the frame.

#include "draw/picture.h"

#include <QRect>
#include <QRectF>
#include <QtGui/qrgb.h>

class QPainter;

namespace quadrivo::worksheet {

// The font family of every text on a sheet, the labels of its pictures too.
inline constexpr const char *FontFamily = "Liberation Sans";

// The colour a colour of the plot routines gets on paper.
QRgb PaperColour(QRgb screen);

// The part of the picture a sheet shows, in the picture's pixels: a plot
// whole, a triangle with its letters and a margin of 24 pixels.
QRect PaperArea(const picture::Picture &picture);

// Paints the paper area of the picture into target.
void PaintPicture(QPainter &painter, const picture::Picture &picture, const QRectF &target);

} // namespace quadrivo::worksheet
