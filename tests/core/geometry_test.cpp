/*
 * Checks the conversion between mathematical coordinates and pixels in both directions, first at
 * ordinary points and halves, then at the limits of 32-bit pixels.
 */
#include "core/geometry.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quadrivo;

namespace {

TEST(PlotFrame, PlacesRealPointsAndFindsThePointOfAPixel)
{
    // The origin lies at pixel (370, 340) with 32 pixels to the unit, and rows grow downwards: y =
    // -2.25 gives 340 + 72 = 412.
    const PlotFrame frame(370, 340, 32);
    EXPECT_EQ(frame.toPixel(0, 0), (Point{370, 340}));
    EXPECT_EQ(frame.toPixel(1.5, -2.25), (Point{418, 412}));
    // Halves of a pixel go to the even neighbour: 32 * (1 / 64) = 0.5.
    EXPECT_EQ(frame.column(1.0 / 64), 370);
    EXPECT_EQ(frame.column(3.0 / 64), 372);
    EXPECT_EQ(frame.toMath({418, 412}), (MathPoint{1.5, -2.25}));
    for (const Point p : {Point{0, 0}, Point{709, 699}, Point{371, 339}})
        EXPECT_EQ(frame.toPixel(frame.toMath(p)), p);
}

TEST(PlotFrame, PixelsFarOffThePictureNeitherOverflowNorWrap)
{
    const PlotFrame frame(400, 370, 35);
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    // Min - 400 does not fit in 32 bits, so the difference needs a wider type.
    const MathPoint far = frame.toMath({Min, Min});
    EXPECT_LT(far.x, -6.1e7);
    EXPECT_GT(far.y, 6.1e7);
    EXPECT_GT(frame.toMath({Max, Max}).x, 6.1e7);
    // Pixels of points off every screen saturate instead of wrapping.
    EXPECT_EQ(frame.toPixel(1e12, -1e12), (Point{Max, Max}));
}

} // namespace
