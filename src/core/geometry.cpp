#include "core/geometry.h"

#include "core/numbertext.h"

namespace quadrivo {

int PlotFrame::column(double x) const
{
    return RoundHalfEven(unit_ * x + column_);
}

int PlotFrame::row(double y) const
{
    return RoundHalfEven(row_ - unit_ * y);
}

MathPoint PlotFrame::toMath(Point pixel) const
{
    // In doubles: a pixel far off the picture must not overflow.
    return {(double(pixel.X) - column_) / unit_, (double(row_) - pixel.Y) / unit_};
}

} // namespace quadrivo
