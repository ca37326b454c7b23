#include "draw/intersection.h"

#include "draw/smallplot.h"

namespace quadrivo::intersection {

void Draw(Canvas &canvas, const intersection::IntersectionTask &task)
{
    smallplot::Koordinatensystem(canvas, smallplot::Centre, smallplot::Centre,
                                 {.clear = true, .xUnitLabelColumn = 197});
    canvas.setPenColor(PenF);
    smallplot::GeradeZeichnen(canvas, task.P, task.Q);
    canvas.setPenColor(PenG);
    smallplot::GeradeZeichnen(canvas, task.P1, task.Q1);
    canvas.setPenColor(0x000000);
}

} // namespace quadrivo::intersection
