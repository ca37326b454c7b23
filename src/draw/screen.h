#pragma once
// A picture on the screen: its description drawn pixel by pixel on a
// Canvas with the plot routines, as the windows show it.

#include "draw/canvas.h"
#include "draw/picture.h"

#include <QPolygonF>

#include <vector>

namespace quadrivo::picture {

// Clears the canvas and draws the picture on it: the plot's grid and axes,
// then its curves and lines, each in its pen; a picture with a fill draws
// its lines first, fills the region around the seed and draws grid and
// axes over it. A triangle is drawn in black on a white picture inside a
// black frame. Leaves a white brush; the pen is black, or on the large plot
// that of its last curve or line.
void Draw(Canvas &canvas, const Picture &picture);

// Where a fill of a small plot covers its grid's frame on the screen, as
// polygons in the picture's pixels: the cells between the lines that the
// screen's flood fill reaches, also where it slips round the end of a line
// (the lines end at x = -5 and 5, the picture goes on). A cell too thin to
// show a pixel of its own is left out.
std::vector<QPolygonF> FilledRegion(const Picture &picture, const Fill &fill);

} // namespace quadrivo::picture
