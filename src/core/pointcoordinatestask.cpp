/*
 * Runs the series of five random points and judges clicks on them. newPoint records a code for
 * each x, isFunction looks for repeated codes, and answer closes the series. The click functions
 * keep no state: ClickTenths rounds a pixel to tenths, and Hits compares that with the box texts.
 */
#include "core/pointcoordinatestask.h"

#include "core/messages.h"
#include "core/numbertext.h"
#include "core/random.h"

namespace quadrivo::pointcoordinates {

// Compares all five slots, so the result means something only once the series is full.
bool Series::isFunction() const
{
    for (int i = 0; i < SeriesLength; ++i)
        for (int j = i + 1; j < SeriesLength; ++j)
            if (xCodes_[i] == xCodes_[j])
                return false;
    return true;
}

bool Series::answer(Answer choice)
{
    const bool right = (choice == Answer::Yes && isFunction()) || (choice == Answer::No && !isFunction());
    // The codes stay; the next five points overwrite them.
    pointsGiven_ = 0;
    return right;
}

Point Series::newPoint(Draws &draws)
{
    if (pointsGiven_ >= SeriesLength) // never past the end of a series
        pointsGiven_ = 0;
    ++pointsGiven_;
    const std::int32_t x = draws.draw(21) - 10;
    const std::int32_t y = draws.draw(21) - 10;
    xCodes_[pointsGiven_ - 1] = 30 * x + 50;
    return {x, y};
}

Point ClickTenths(const PlotFrame &frame, Point pixel)
{
    // At 35 pixels per unit, one pixel is about 0.29 tenths and rounds away, while two make 0.57
    // and count as a miss.
    const MathPoint units = frame.toMath(pixel);
    return {RoundHalfEven(units.x * 10), RoundHalfEven(units.y * 10)};
}

bool Hits(Point tenths, std::string_view xText, std::string_view yText)
{
    // Ten times a 32-bit value needs 64 bits.
    const std::int64_t x = std::int64_t{LenientInt(xText)} * 10;
    const std::int64_t y = std::int64_t{LenientInt(yText)} * 10;
    return tenths.X == x && tenths.Y == y;
}

std::string ClickVerdict(Point tenths, std::string_view xText, std::string_view yText)
{
    if (Hits(tenths, xText, yText))
        return messages::ErgebnisRichtig;
    return std::string(messages::ErgebnisFalsch) + ", angeklickt wurde: P ( " + FloatText(tenths.X / 10.0)
           + " | " + FloatText(tenths.Y / 10.0) + " )";
}

} // namespace quadrivo::pointcoordinates
