#include "draw/triangle.h"

namespace quadrivo::triangle {

void Draw(Canvas &canvas, const trig::TrigTask &task)
{
    const Point TA = task.TA(), TC = task.TC(), B = task.triangle().B;
    canvas.textOut(TA.X - 12, TA.Y + 2, QStringLiteral("A"));
    canvas.textOut(TC.X, TC.Y - 18, QStringLiteral("C"));
    canvas.textOut(B.X + 4, B.Y + 2, QStringLiteral("B"));
    canvas.moveTo(TA.X, TA.Y);
    canvas.lineTo(TC.X, TC.Y);
    canvas.lineTo(B.X, B.Y);
    canvas.lineTo(TA.X, TA.Y);
}

} // namespace quadrivo::triangle
