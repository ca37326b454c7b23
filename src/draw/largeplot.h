#pragma once
// The large four-quadrant plot: x and y from -10 to 10, a grid of unit
// lines with optional half-unit lines, axes with ticks and the labels
// +-5 and +-10, and the parabola and line plotters.

#include "core/fraction.h"
#include "core/geometry.h"
#include "core/pointtask.h"
#include "draw/canvas.h"

#include <functional>

namespace quadrivo::largeplot {

// Pixels per unit of the large plot.
constexpr int Abst = 32;

// The plot of x and y from -10 to 10 with abst pixels per unit: the origin
// lies 10 units right of column 50 and 10 units below row 20.
constexpr PlotFrame FrameFor(int abst)
{
    return {10 * abst + 50, 10 * abst + 20, abst};
}
inline constexpr PlotFrame Frame = FrameFor(Abst);

// Where one window's full grid differs from the common one.
struct GridStyle {
    int abst = Abst;            // pixels per unit
    QRgb unitColor = 0x808080;  // unit lines
    QPoint arrowOffset{-3, 3};  // "^": column offset from the y-axis, row
    int yAxisTop = 7;           // first row of the y-axis
    QPoint yLetterOffset{6, 2}; // "y": column offset from the y-axis, row
};

// The four-quadrant grid of the point-coordinates exercise: 35 pixels per
// unit, red lines without half-unit lines, the arrow and letter of the
// y-axis a little higher than on the large plot.
inline const GridStyle PointGrid{
    .abst = points::Abst,
    .unitColor = 0xff0000,
    .arrowOffset = {-2, 2},
    .yAxisTop = 4,
    .yLetterOffset = {5, 0},
};

constexpr QRgb HalfLineColor = 0xcccccf;
constexpr QRgb ParabolaColor = 0x1cb31c;
constexpr QRgb LineColor = 0x0000ff;

// Unit lines, and with halfLines the light lines half a unit between them.
void RasterVoll(Canvas &canvas, bool halfLines, const GridStyle &style = {});
// Black axes, ticks and labels; sets the font to 10 points in the tick loop.
void KoordinatensystemVoll(Canvas &canvas, const GridStyle &style = {});

// Mathematical to pixel coordinates of the 32-pixel plot.
inline int XTrafo(double x) { return Frame.column(x); }
inline int YTrafo(double y) { return Frame.row(y); }

// Joins the points of y = f(x) over x = -10.0, -9.9, ..., 10.0 in the
// current pen; a chord is left out when one of its ends lies at row 700 or
// below, or left of column 46.
void DrawChords(Canvas &canvas, const std::function<double(double)> &f);

// Clears the bitmap to white, then (for Typ != 0) grid and axes.
void KSDraw(Canvas &canvas, quint16 Typ, bool BR);
// f(x) = a(x - B)^2 + C in green, as 200 chords over x = -10 .. 10.
void DrawParabola(Canvas &canvas, const Fraction &a, int B, int C);
// The same with the stretch factor given twice, as a track bar sets it:
// f(x) = (A/2)(x - B)^2 + C.
void Parabel_zeichnen(Canvas &canvas, int A, int B, int C);
// g(x) = M x + N in blue, as 200 chords over x = -10 .. 10.
void Gerade_zeichnen(Canvas &canvas, double M, double N);

} // namespace quadrivo::largeplot
