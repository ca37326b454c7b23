/*
 * Writes the letters at fixed pixel offsets from their corners, then draws one path from A to C to
 * B and back to A, which closes the outline.
 */
#include "draw/triangle.h"

namespace quadrivo::triangle {

void Draw(Canvas &canvas, const trig::TrigTask &task)
{
    const Point cornerA = task.pixelA(), cornerC = task.pixelC(), cornerB = task.triangle().cornerB;
    canvas.textOut(cornerA.X - 12, cornerA.Y + 2, QStringLiteral("A"));
    canvas.textOut(cornerC.X, cornerC.Y - 18, QStringLiteral("C"));
    canvas.textOut(cornerB.X + 4, cornerB.Y + 2, QStringLiteral("B"));
    canvas.moveTo(cornerA.X, cornerA.Y);
    canvas.lineTo(cornerC.X, cornerC.Y);
    canvas.lineTo(cornerB.X, cornerB.Y);
    canvas.lineTo(cornerA.X, cornerA.Y);
}

} // namespace quadrivo::triangle
