/*
 * Deals random points in series of five and checks clicks against the point written in the boxes.
 * Funkt reads the x codes that newPoint stored, and answer judges by it before resetting the
 * counter. Pruefen turns the exact comparison made by Getroffen into the verdict text.
 */
#include "core/pointtask.h"

#include "core/messages.h"
#include "core/numbertext.h"
#include "core/random.h"

namespace quadrivo::points {

bool Series::Funkt() const
{
    for (int i = 0; i < SeriesLength; ++i)
        for (int j = i + 1; j < SeriesLength; ++j)
            if (BU_[i] == BU_[j])
                return false;
    return true;
}

bool Series::answer(Answer a)
{
    // Answer::None matches neither half, so closing the question counts as wrong.
    const bool right = (a == Answer::Yes && Funkt()) || (a == Answer::No && !Funkt());
    Zaehler_ = 0;
    return right;
}

Point Series::newPoint()
{
    // Reached when the question was due but answer() was not called: a new series starts without
    // judging the old one.
    if (Zaehler_ >= SeriesLength) // never past the end of a series
        Zaehler_ = 0;
    ++Zaehler_;
    const std::int32_t x = Random(21) - 10;
    const std::int32_t y = Random(21) - 10;
    // Distinct x give distinct codes, from -250 at x = -10 to 350 at x = 10.
    BU_[Zaehler_ - 1] = 30 * x + 50;
    return {x, y};
}

Point ClickTenths(const PlotFrame &frame, Point pixel)
{
    const MathPoint m = frame.toMath(pixel);
    return {RoundHalfEven(m.x * 10), RoundHalfEven(m.y * 10)};
}

bool Getroffen(Point tenths, std::string_view edit1, std::string_view edit2)
{
    // Ten times a 32-bit value needs 64 bits.
    const std::int64_t x = std::int64_t{LenientInt(edit1)} * 10;
    const std::int64_t y = std::int64_t{LenientInt(edit2)} * 10;
    return tenths.X == x && tenths.Y == y;
}

std::string Pruefen(Point tenths, std::string_view edit1, std::string_view edit2)
{
    // Dividing by 10.0 keeps the tenth: a click at -15 tenths is shown as "-1,5".
    if (Getroffen(tenths, edit1, edit2))
        return messages::ErgebnisRichtig;
    return std::string(messages::ErgebnisFalsch) + ", angeklickt wurde: P ( " + FloatText(tenths.X / 10.0)
           + " | " + FloatText(tenths.Y / 10.0) + " )";
}

} // namespace quadrivo::points
