/*
 * Lays the cleared grid first so that both graphs lie over it; a line takes the pen current at its
 * call, so each colour is set just before.
 */
#include "draw/intersection.h"

#include "draw/smallplot.h"

namespace quadrivo::intersection {

void Draw(Canvas &canvas, const intersection::IntersectionTask &task)
{
    smallplot::DrawAxes(canvas, smallplot::Centre, smallplot::Centre,
                        {.clear = true, .xUnitLabelColumn = 197});
    canvas.setPenColor(PenF);
    smallplot::DrawLineThrough(canvas, task.fStart(), task.fEnd());
    canvas.setPenColor(PenG);
    smallplot::DrawLineThrough(canvas, task.gStart(), task.gEnd());
    canvas.setPenColor(0x000000);
}

} // namespace quadrivo::intersection
