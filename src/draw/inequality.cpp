/*
 * Floods the region around the task's seed before the grid goes on, because red grid lines already
 * on the canvas would stop the fill at the first cell.
 */
#include "draw/inequality.h"

#include "draw/smallplot.h"

namespace quadrivo::inequality {

void FillAndAxes(Canvas &canvas, const inequality::InequalityTask &task)
{
    constexpr QRgb White = 0xffffff, Black = 0x000000, Cyan = 0x00ffff;
    const Point seed = smallplot::Frame.toPixel(task.seed());
    canvas.setBrushColor(Cyan);
    canvas.floodFill(seed.X, seed.Y, White);
    canvas.setBrushColor(White);
    canvas.setPenColor(Black);
    smallplot::DrawAxes(canvas, smallplot::Centre, smallplot::Centre,
                        {.clear = false, .xUnitLabelColumn = 197});
}

} // namespace quadrivo::inequality
