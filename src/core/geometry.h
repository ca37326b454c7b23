#pragma once
// Points and the frame that places mathematical coordinates on a picture.
//
// A Point is two whole numbers: a grid point in units, or a pixel of a
// picture. A PlotFrame knows where a picture puts the origin and how many
// pixels make one unit; toPixel and toMath are each other's inverse up to
// the rounding of a pixel. Pixel rows grow downwards, mathematical y grows
// upwards.

#include <cstdint>

namespace quadrivo {

struct Point {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const Point &, const Point &) = default;
};

// A point in mathematical coordinates.
struct MathPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const MathPoint &, const MathPoint &) = default;
};

class PlotFrame {
public:
    constexpr PlotFrame(int originColumn, int originRow, int unit)
        : column_(originColumn), row_(originRow), unit_(unit)
    {
    }

    constexpr int originColumn() const { return column_; }
    constexpr int originRow() const { return row_; }
    constexpr int unit() const { return unit_; }

    // The pixel nearest to (x, y); halves go to the even neighbour.
    int column(double x) const;
    int row(double y) const;
    Point toPixel(double x, double y) const { return {column(x), row(y)}; }
    Point toPixel(MathPoint p) const { return toPixel(p.x, p.y); }

    // The mathematical coordinates of a pixel.
    MathPoint toMath(Point pixel) const;

private:
    int column_;
    int row_;
    int unit_;
};

} // namespace quadrivo
