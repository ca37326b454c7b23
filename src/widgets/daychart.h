#pragma once
// The chart of «Lernstand» and of a pupil in «Klassenübersicht»: a bar for
// each of the ChartDays days ending with `today`, as high as the day's
// tasks and split into their kinds as the figures count them: solved at the
// first try, solved later, not solved, revealed. Value lines, a date under
// every seventh day, the title at the top left and the legend beside it or,
// where the title leaves no room, under it.

#include "core/progress.h"
#include "draw/canvas.h"

#include <QDate>
#include <QRgb>
#include <QString>

#include <vector>

namespace quadrivo {

// The colours of the kinds, bottom to top.
inline constexpr QRgb FirstTryColour = qRgb(0, 150, 0);
inline constexpr QRgb LaterColour = qRgb(140, 210, 140);
inline constexpr QRgb NotSolvedColour = qRgb(200, 0, 0);
inline constexpr QRgb RevealedColour = qRgb(150, 150, 150);

// What the chart shows, for a screen reader.
inline constexpr const char *DayChartDescription =
    "Eine Säule je Tag, so hoch wie die Zahl der Aufgaben: dunkelgrün beim ersten Versuch gelöst, hellgrün "
    "später gelöst, rot nicht gelöst, grau aufgedeckt";

void DrawDayChart(Canvas &canvas, const std::vector<DayTally> &days, const QDate &today, const QString &title);

} // namespace quadrivo
