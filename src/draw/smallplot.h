#pragma once
// The small plot: a red 10 x 10 grid of 30-pixel cells, black axes through a
// chosen grid crossing, curve tracing and straight lines about the plot
// centre (170, 170).

#include "draw/canvas.h"

#include <functional>

namespace quadrivo::smallplot {

// A grid point in units from the plot centre.
struct Point {
    int X = 0;
    int Y = 0;
    friend bool operator==(const Point &, const Point &) = default;
};

constexpr int Centre = 170;
constexpr int Unit = 30;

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
int XTrafo(int x);
int YTrafo(double y);

// Traces y = g(x) column by column over the grid. D counts the consecutive
// points inside the plot range; the caller sets it to 0 before a new curve.
void TraceCurve(Canvas &canvas, int &D, const std::function<double(double)> &g);

// The line y = m*x + c from x = -5 to x = 5 in the current pen.
void DrawAcross(Canvas &canvas, double m, double c);

// Chooses two random grid points P and Q in different columns and draws the
// line through them across the plot.
void GeradeZeichnen(Canvas &canvas, Point &P, Point &Q);

} // namespace quadrivo::smallplot
