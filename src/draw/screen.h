#pragma once
// A picture on the screen: its description drawn pixel by pixel on a
// Canvas with the plot routines, as the windows show it.

#include "draw/canvas.h"
#include "draw/picture.h"

#include <QPolygonF>

#include <vector>

namespace quadrivo::picture {

// How a fill of a small plot covers the cells its lines cut the grid's
// frame (x and y from -5 to 5) into, a cell by the side of each line it
// lies on (bit i set: above line i): of the pixels whose centres lie in the
// cell, those that show the fill's colour and those that show white on the
// screen before grid and axes cover it, and whether the cell shows a pixel
// of its own, inside the frame and more than a pixel away from every line.
struct CellCover {
    int filled = 0;
    int white = 0;
    bool shows = false;
    // Most of its pixels that no line covers show the fill.
    bool isFilled() const { return filled > white; }
};
using FillCover = std::vector<CellCover>; // indexed by the sides

// Clears the canvas and draws the picture on it: the plot's grid and axes,
// then its curves and lines, each in its pen; a picture with a fill draws
// its lines first, fills the region around the seed and draws grid and
// axes over it. A triangle is drawn in black on a white picture inside a
// black frame. Leaves a white brush; the pen is black, or on the large plot
// that of its last curve or line.
void Draw(Canvas &canvas, const Picture &picture);
// The same, and how the picture's first fill covers its cells, read off the
// very pixels that fill left (no second fill); nothing without a fill.
FillCover DrawCovered(Canvas &canvas, const Picture &picture);
// How a fill of a small plot covers its cells on the screen.
FillCover CoverOf(const Picture &picture, const Fill &fill);

// Where a fill of a small plot covers its grid's frame on the screen, as
// polygons in the picture's pixels: the cells between the lines that the
// screen's flood fill reaches, also where it slips round the end of a line
// (the lines end at x = -5 and 5, the picture goes on). A cell too thin to
// show a pixel of its own is left out (CellCover::isFilled).
std::vector<QPolygonF> FilledRegion(const Picture &picture, const Fill &fill);

} // namespace quadrivo::picture
