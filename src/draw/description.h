#pragma once
// What a picture says to a screen reader: one German sentence or two with
// what a sighted pupil reads off it. A line is named by two of its points
// on the grid, a parabola by its vertex and two more, a region by the side
// of each line it lies on; the picture's accessible description in the
// window, renewed with each drawing.
//
// A description never names a coefficient or the equation of a line or
// curve, only points: "(-2|1)", with the program's number texts (decimal
// comma, "-" as the minus sign). On the large plot a point may lie on a
// half-unit line ("(3|-8,5)"), where no point of whole coordinates is left.

#include "core/fraction.h"
#include "core/geometry.h"

#include <span>
#include <string>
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
class Task;
}
} // namespace quadrivo

namespace quadrivo::picture {

struct CellCover; // draw/screen.h

// The description of a picture that shows nothing yet.
inline constexpr const char *BlankDescription = "Das Bild ist noch leer.";

// A point as the descriptions write it: "(2|-1)", "(-8|8,5)".
std::string PointText(const Fraction &x, const Fraction &y);

// The parabola or power function of the function-graph window
// (picture::FunctionGraph) in a mode of the quadratic or power layout: its
// vertex (or centre) in the coordinates of the axes the task placed, and
// the grid points it passes through.
std::string DescribeFunctionGraph(const functiongraph::Task &task, functiongraph::Mode mode);
// The line through two grid points of the line task (picture::StraightLine).
std::string DescribeStraightLine(Point first, Point second);
// The blue line f and the green line g of the intersection task, two grid
// points each (picture::Intersection).
std::string DescribeLineIntersection(const lineintersection::Task &task);
// The three lines of the inequality task by their colour names and points,
// and the side of each line the shaded region lies on, as the screen fills
// it (picture::Inequalities, picture::CoverOf).
std::string DescribeInequalities(const inequalities::Task &task);
// The same from how the screen's fill covers the picture's cells, as
// picture::DrawCovered drew it: no second fill.
std::string DescribeInequalities(const inequalities::Task &task, const std::vector<CellCover> &cover);
// The empty large plot (picture::LargePlot).
std::string DescribeLargePlot();
// The large plot with stretchFactor (x - vertexX)² + vertexY
// (picture::LargePlotWithParabola); a flat one is a horizontal line.
std::string DescribeLargePlotWithParabola(const Fraction &stretchFactor, int vertexX, int vertexY);
// The green parabola f and the blue line g of the parabola-line task
// (picture::ParabolaLine), each by points other than the two where they
// meet, which the learner works out.
std::string DescribeParabolaLine(const parabolaline::Task &task);
// The grid of the point-coordinates exercise, once drawn (gridDrawn), with
// the marks clicked on it (in tenths of a unit, as pointcoordinates::ClickTenths
// gives them), how a click marks a point and the keys of the keyboard
// pointer.
std::string DescribePointGrid(bool gridDrawn, std::span<const Point> marksInTenths);

} // namespace quadrivo::picture
