#pragma once
// The picture of an inequality task: its three lines in their pens, the
// region they bound filled, the axes over it; as the inequality window shows
// it and a worksheet prints it.

#include "core/inequalitytask.h"
#include "draw/canvas.h"

namespace quadrivo::inequality {

// The pens of lines 1, 2 and 3: purple, blue, green (inequality::ColourNames).
inline constexpr QRgb Pens[inequality::Lines] = {0x800080, 0x0000ff, 0x008000};

// After the lines are drawn on the cleared small plot, each in its pen:
// fills the region around the task's seed point in cyan, then draws grid
// and axes through the centre over it, the x-axis label under the tick of
// x = 1. Leaves a white brush and a black pen.
void FillAndAxes(Canvas &canvas, const inequality::InequalityTask &task);

} // namespace quadrivo::inequality
