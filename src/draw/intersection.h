#pragma once
// The picture of a task that reads the intersection from the graphs: the
// two lines f and g on the small plot, as the line-intersection window shows
// it and a worksheet prints it.

#include "core/intersectiontask.h"
#include "draw/canvas.h"

namespace quadrivo::intersection {

inline constexpr QRgb PenF = 0x0000ff; // blue
inline constexpr QRgb PenG = 0x008000; // green

// Clears the canvas to the grid and axes through the centre (the x-axis
// label under the tick of x = 1) and draws the lines f and g in their
// pens. Leaves a black pen.
void Draw(Canvas &canvas, const intersection::IntersectionTask &task);

} // namespace quadrivo::intersection
