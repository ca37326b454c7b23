#pragma once
// What a picture shows, as plain data: the plot it is drawn on and the
// items on it, in the plot's own coordinates. One routine per picture
// describes it from the values of its task; the window draws the
// description in pixels (draw/screen.h), a worksheet as vectors
// (worksheet/paperpicture.h), so both show the same picture.

#include "core/fraction.h"
#include "core/geometry.h"

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtGui/qrgb.h>

#include <array>
#include <functional>
#include <vector>

namespace quadrivo {
namespace functiongraph {
enum class Mode;
class Task;
} // namespace functiongraph
namespace lineintersection {
class Task;
}
namespace inequalities {
class Task;
}
namespace parabolaline {
struct Task;
}
namespace righttriangle {
class Task;
}
} // namespace quadrivo

namespace quadrivo::picture {

enum class Kind {
    // The small plot: a red 10 x 10 grid of 30-pixel cells, x and y from -5
    // to 5 about its centre, axes through a chosen grid crossing.
    SmallPlot,
    // The large plot: x and y from -10 to 10, 32 pixels a unit, with
    // half-unit lines.
    LargePlot,
    // The grid of the point-coordinates exercise: the large plot's
    // quadrants at 35 pixels a unit in red, without half-unit lines.
    PointGrid,
    // A triangle on a white picture, in pixels.
    Triangle,
};

// The name of a line or curve beside one of its points, so that a sheet
// printed in black and white tells the lines apart; the screen shows the
// colours alone. An empty text is no name.
struct Name {
    QString text;
    MathPoint at;       // the point, in the plot's units
    bool left = false;  // the name stands left of the point, else right
    bool above = false; // above the point, else below
};

// The curve y = f(x) in the plot's units.
struct Curve {
    std::function<double(double)> f;
    QRgb colour = 0x000000;
    Name name;
};

// The straight line y = m x + c in the plot's units.
struct Line {
    double m = 0;
    double c = 0;
    QRgb colour = 0x000000;
    Name name;
};

// The region around the seed point that the lines bound, and whatever else
// the screen's flood fill reaches round their ends; filled under the grid.
struct Fill {
    MathPoint seed;
    QRgb colour = 0x000000;
};

// A letter at a corner of a triangle: its text's top-left pixel.
struct Letter {
    QString text;
    Point at;
};

struct Picture {
    Kind kind = Kind::SmallPlot;
    QSize size;            // the picture in pixels, as the window shows it
    // Small plot: the grid column of the y-axis and the grid row of the
    // x-axis (0 .. 10), and whether the x-axis's unit label stands under
    // the tick of x = 1 instead of beside the y-axis.
    int yAxisColumn = 5;
    int xAxisRow = 5;
    bool unitLabelUnderTick = false;
    std::vector<Fill> fills;
    std::vector<Curve> curves; // drawn in order, before the lines
    std::vector<Line> lines;   // drawn in order
    // Triangle: its corners A, C, B in pixels, joined in this order, and
    // their letters.
    std::array<Point, 3> corners{};
    std::vector<Letter> letters;
};

// The grid's frame in the picture's pixels: where its curves, lines and
// fills may show (a triangle's is the whole picture).
QRect GridFrame(const Picture &picture);
// Units of a plot to the picture's pixels; a triangle has no units, its
// corners and letters are pixels.
PlotFrame UnitFrame(const Picture &picture);

// The centre of the pixel of a point in the plot's units, in the picture's
// pixels: pixel (i, j) covers i .. i + 1 and j .. j + 1.
QPointF PixelCentre(const Picture &picture, MathPoint point);

// The line y = m x + c through two grid points (in different columns), m
// and c worked out as the small plot works them out (smallplot::LineAcross).
Line LineThrough(Point first, Point second, QRgb colour, Name name = {});

// The pictures of the exercises.
// A parabola or power function of the function-graph window, traced about
// the small plot's centre, the axes where the task put them.
Picture FunctionGraph(const functiongraph::Task &task, functiongraph::Mode mode);
// The line through two grid points on the small plot with centred axes.
Picture StraightLine(Point first, Point second);
// The two lines f and g of the intersection task, named on paper.
Picture LineIntersection(const lineintersection::Task &task);
// The three lines of the inequality task and the region they bound.
Picture Inequalities(const inequalities::Task &task);
// The empty grid of the point-coordinates exercise.
Picture PointGrid();
// The large plot, empty.
Picture LargePlot();
// The large plot with the parabola stretchFactor (x - vertexX)² + vertexY.
Picture LargePlotWithParabola(const Fraction &stretchFactor, int vertexX, int vertexY);
// The parabola f and the line g of the parabola-line task, named on paper.
Picture ParabolaLine(const parabolaline::Task &task);
// The right-triangle window's picture at its design size.
inline constexpr QSize RightTriangleSize{648, 516};
// The right triangle of a trigonometry task with its corner letters, on
// the picture size the task was made for.
Picture RightTriangle(const righttriangle::Task &task, QSize size);

} // namespace quadrivo::picture
