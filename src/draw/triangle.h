#pragma once
// The right triangle of a trigonometry task: its three sides and the letters
// of its corners, as the triangle window shows it and a worksheet prints it.

#include "core/trigtask.h"
#include "draw/canvas.h"

namespace quadrivo::triangle {

// Draws the task's triangle with its corner letters A, B, C in the canvas's
// current pen and font, over whatever the canvas holds.
void Draw(Canvas &canvas, const trig::TrigTask &task);

} // namespace quadrivo::triangle
