// The click check of the point-coordinates window at any pixel and with any
// texts in its two boxes: a click comes back as the nearest tenths, the
// verdict is right exactly when those tenths are ten times the numbers the
// boxes read, and a wrong click names what was clicked.
//
// Line 1: the clicked pixel's column and row (any 32-bit values). Then the
// texts of the x box and the y box.

#include "core/messages.h"
#include "core/numbertext.h"
#include "core/pointcoordinatestask.h"
#include "core/geometry.h"
#include "support/fuzzinput.h"

#include <cmath>
#include <limits>

using namespace quadrivo;
using namespace quadrivo::fuzz;

namespace {

std::int32_t Clamp(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto lines = Pieces(data, size, 3);
    const auto n = Numbers(lines[0], 2);
    const Point pixel{Clamp(n[0]), Clamp(n[1])};
    // The window's own grid: 35 pixels a unit, the origin 10 units in.
    const PlotFrame frame(10 * pointcoordinates::PixelsPerUnit + 50, 10 * pointcoordinates::PixelsPerUnit + 20,
                          pointcoordinates::PixelsPerUnit);
    const Point tenths = pointcoordinates::ClickTenths(frame, pixel);

    // On the picture and well beyond it, the tenths lie within half a tenth
    // (1.75 pixels) of the click.
    if (std::abs(std::int64_t{pixel.X}) < 1000000 && std::abs(std::int64_t{pixel.Y}) < 1000000) {
        const double column = frame.originColumn() + tenths.X * pointcoordinates::PixelsPerUnit / 10.0;
        const double row = frame.originRow() - tenths.Y * pointcoordinates::PixelsPerUnit / 10.0;
        FUZZ_CHECK(std::fabs(column - pixel.X) <= 1.75 && std::fabs(row - pixel.Y) <= 1.75);
    }

    const std::string verdict = pointcoordinates::ClickVerdict(tenths, lines[1], lines[2]);
    const bool right = std::int64_t{tenths.X} == std::int64_t{LenientInt(lines[1])} * 10
                       && std::int64_t{tenths.Y} == std::int64_t{LenientInt(lines[2])} * 10;
    if (right) {
        FUZZ_CHECK(verdict == messages::ErgebnisRichtig);
    } else {
        FUZZ_CHECK(verdict.starts_with(std::string(messages::ErgebnisFalsch) + ", angeklickt wurde: P ( "));
        FUZZ_CHECK(verdict.ends_with(" )"));
    }
    return 0;
}
