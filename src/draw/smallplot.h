#pragma once
// The small plot: a red 10 x 10 grid of 30-pixel cells, black axes through a
// chosen grid crossing, curve tracing and straight lines about the plot
// centre (170, 170).

#include "core/geometry.h"
#include "draw/canvas.h"

#include <functional>

namespace quadrivo::smallplot {

constexpr int Centre = 170;
constexpr int Unit = 30;
// Units from the plot centre to pixels.
inline constexpr PlotFrame Frame{Centre, Centre, Unit};

// How one window's axes differ from the common drawing.
struct AxesStyle {
    // Clear the surface first (Bildaufbau).
    bool clear = true;
    // Column of the x-axis label "1"; negative: 17 pixels right of the y-axis.
    int xUnitLabelColumn = -1;
};

// Clears the surface to white; leaves pen and brush white.
void Bildaufbau(Canvas &canvas);
// The red grid.
void Raster(Canvas &canvas);
// Grid, axes through column NX and row NY, their labels and ticks; leaves
// the pen black.
void Koordinatensystem(Canvas &canvas, int NX, int NY, const AxesStyle &style = {});

// Units from the centre to a pixel column / row.
inline int XTrafo(int x) { return Frame.column(x); }
inline int YTrafo(double y) { return Frame.row(y); }

// Traces y = g(x) column by column over the grid: each point inside the
// plot range is joined to the point of the previous column when that one
// was inside too.
void TraceCurve(Canvas &canvas, const std::function<double(double)> &g);

// The line y = m*x + c from x = -5 to x = 5 in the current pen.
void DrawAcross(Canvas &canvas, double m, double c);

// Draws the line through the grid points P and Q (in different columns)
// across the plot.
void GeradeZeichnen(Canvas &canvas, Point P, Point Q);

} // namespace quadrivo::smallplot
