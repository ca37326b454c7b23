#pragma once
// The large four-quadrant plot: x and y from -10 to 10, a grid of unit
// lines with optional half-unit lines, axes with ticks and the labels
// +-5 and +-10, and the parabola and line plotters.

#include "core/fraction.h"
#include "core/geometry.h"
#include "core/pointcoordinatestask.h"
#include "draw/canvas.h"

#include <functional>

namespace quadrivo::largeplot {

// Pixels per unit of the large plot.
constexpr int Unit = 32;

// The plot of x and y from -10 to 10 at the given pixels per unit: the
// origin lies 10 units right of column 50 and 10 units below row 20.
constexpr PlotFrame FrameFor(int unit)
{
    return {10 * unit + 50, 10 * unit + 20, unit};
}
inline constexpr PlotFrame Frame = FrameFor(Unit);

// Where one window's full grid differs from the common one.
struct GridStyle {
    int unit = Unit;            // pixels per unit
    QRgb unitColor = 0x808080;  // unit lines
    QPoint arrowOffset{-3, 3};  // "^": column offset from the y-axis, row
    int yAxisTop = 7;           // first row of the y-axis
    QPoint yLetterOffset{6, 2}; // "y": column offset from the y-axis, row
};

// The four-quadrant grid of the point-coordinates exercise: 35 pixels per
// unit, red lines without half-unit lines, the arrow and letter of the
// y-axis a little higher than on the large plot.
inline const GridStyle PointGrid{
    .unit = pointcoordinates::PixelsPerUnit,
    .unitColor = 0xff0000,
    .arrowOffset = {-2, 2},
    .yAxisTop = 4,
    .yLetterOffset = {5, 0},
};

constexpr QRgb HalfLineColor = 0xcccccf;
constexpr QRgb ParabolaColor = 0x1cb31c;
constexpr QRgb LineColor = 0x0000ff;

// Unit lines, and with halfLines the light lines half a unit between them.
void DrawGrid(Canvas &canvas, bool halfLines, const GridStyle &style = {});
// Black axes, ticks and labels; sets the font to 10 points in the tick loop.
void DrawAxes(Canvas &canvas, const GridStyle &style = {});

// Mathematical to pixel coordinates of the 32-pixel plot.
inline int PixelColumn(double x) { return Frame.column(x); }
inline int PixelRow(double y) { return Frame.row(y); }

// Joins the points of y = f(x) over x = -10.0, -9.9, ..., 10.0 in the
// current pen; a chord is left out when one of its ends lies at row 700 or
// below, or left of column 46.
void DrawChords(Canvas &canvas, const std::function<double(double)> &f);

// Clears the bitmap to white, then (for a kind other than 0) grid and axes;
// halfLines adds the half-unit lines.
void ClearPlot(Canvas &canvas, quint16 kind, bool halfLines);
// f(x) = stretchFactor (x - vertexX)^2 + vertexY in green, as 200 chords
// over x = -10 .. 10.
void DrawParabola(Canvas &canvas, const Fraction &stretchFactor, int vertexX, int vertexY);
// The same with the stretch factor counted in halves, as a track bar sets
// it: f(x) = (halves/2)(x - vertexX)^2 + vertexY.
void DrawParabolaInHalves(Canvas &canvas, int halves, int vertexX, int vertexY);
// g(x) = slope x + intercept in blue, as 200 chords over x = -10 .. 10.
void DrawLine(Canvas &canvas, double slope, double intercept);

} // namespace quadrivo::largeplot
