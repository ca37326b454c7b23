#pragma once
// The chart of «Lernstand» and of a pupil in «Klassenübersicht»: a pair of
// bars for each of the ChartDays days ending with `today`, green the
// solved tasks and red the judged ones never solved, with value lines, a
// date under every seventh day and the title at the top left.

#include "core/progress.h"
#include "draw/canvas.h"

#include <QDate>
#include <QString>

#include <vector>

namespace quadrivo {

void DrawDayChart(Canvas &canvas, const std::vector<DayTally> &days, const QDate &today, const QString &title);

} // namespace quadrivo
