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
    // Clear the surface first (ClearToWhite).
    bool clear = true;
    // Column of the x-axis label "1"; negative: 17 pixels right of the y-axis.
    int xUnitLabelColumn = -1;
};

// Clears the surface to white; leaves pen and brush white.
void ClearToWhite(Canvas &canvas);
// The red grid.
void DrawGrid(Canvas &canvas);
// Grid, the y-axis through pixel column yAxisColumn and the x-axis through
// pixel row xAxisRow, their labels and ticks; leaves the pen black.
void DrawAxes(Canvas &canvas, int yAxisColumn, int xAxisRow, const AxesStyle &style = {});

// Units from the centre to a pixel column / row.
inline int PixelColumn(int x) { return Frame.column(x); }
inline int PixelRow(double y) { return Frame.row(y); }

// Traces y = g(x) column by column over the grid: each point inside the
// plot range is joined to the point of the previous column when that one
// was inside too.
void TraceCurve(Canvas &canvas, const std::function<double(double)> &g);

// The line y = m*x + c from x = -5 to x = 5 in the current pen.
void DrawAcross(Canvas &canvas, double m, double c);

// Slope and intercept of the line through two grid points (in different
// columns), in doubles as the plot draws it.
struct SlopeIntercept {
    double m, c;
};
SlopeIntercept LineAcross(Point first, Point second);

// Draws the line through two grid points (in different columns) across the
// plot.
void DrawLineThrough(Canvas &canvas, Point first, Point second);

} // namespace quadrivo::smallplot
