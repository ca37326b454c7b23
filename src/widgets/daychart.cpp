/*
 * Paints the chart in one pass, from the background and title through legend, value lines and bars
 * to the date labels. The legend's place fixes the top of the plot, and the highest day fixes the
 * value scale, so both are worked out before a bar is drawn. Heights go through one mapping from
 * task counts to pixels, which keeps bars and value lines in step. The canvas keeps its pen and
 * brush between calls, so they are set again wherever the colour changes.
 */
#include "widgets/daychart.h"

#include "widgets/fonts.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <utility>

namespace quadrivo {

namespace {

constexpr QRgb GridColour = qRgb(220, 220, 220);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);

// The step of the chart's value lines: 1, 2, 5, 10, 20, ... so that at most
// five lines fit under the highest bar.
int gridStep(int highest)
{
    // The steps rise until five of them reach the highest value: for 12, 1 reaches 5 and 2 reaches
    // 10, so 5 is taken. The long long product cannot overflow for an int argument.
    for (long long step = 1;; step *= 10)
        for (long long f : {1, 2, 5})
            if (highest <= step * f * 5)
                return int(step * f);
}

// A day's kinds from the bottom of its bar up, with their colours.
std::array<std::pair<int, QRgb>, 4> Kinds(const DayTally &d)
{
    return {{{d.firstTry, FirstTryColour}, {d.later, LaterColour}, {d.notSolved, NotSolvedColour},
             {d.revealed, RevealedColour}}};
}

} // namespace

void DrawDayChart(Canvas &c, const std::vector<DayTally> &given, const QDate &today, const QString &title)
{
    // Works on a copy of exactly ChartDays entries, so the index in the bar loop stays in range. A
    // longer list loses its end, a shorter one is filled up there. The last entry stands for
    // today.
    std::vector<DayTally> days = given;
    days.resize(ChartDays);
    const int w = c.width(), h = c.height();
    c.setPenColor(White);
    c.setBrushColor(White);
    c.rectangle(0, 0, w, h);

    const QFont font = uiFont(QStringLiteral("Arial"), 12);
    const QFontMetrics metrics(font);
    c.setFont(font);
    c.setPenColor(Black);
    c.textOut(8, 4, title);
    // The legend: at the top right, or under a title that leaves no room.
    const std::pair<QRgb, QString> legend[] = {{FirstTryColour, QStringLiteral("beim 1. Versuch")},
                                               {LaterColour, QStringLiteral("später gelöst")},
                                               {NotSolvedColour, QStringLiteral("nicht gelöst")},
                                               {RevealedColour, QStringLiteral("aufgedeckt")}};
    // An entry takes a 10-pixel square, a gap of 4, its text and 10 pixels after it, the same
    // advance as in the drawing loop.
    int legendWidth = 0;
    for (const auto &entry : legend)
        legendWidth += 14 + metrics.horizontalAdvance(entry.second) + 10;
    const bool beside = 8 + metrics.horizontalAdvance(title) + 16 + legendWidth <= w;
    int x = beside ? w - legendWidth : 8;
    const int legendTop = beside ? 4 : 4 + metrics.height() + 2;
    for (const auto &[colour, label] : legend) {
        c.setPenColor(colour);
        c.setBrushColor(colour);
        c.rectangle(x, legendTop + 4, x + 10, legendTop + 14);
        c.setPenColor(Black);
        c.setBrushColor(White);
        c.textOut(x + 14, legendTop, label);
        x += 14 + metrics.horizontalAdvance(label) + 10;
    }

    // Leaves 44 pixels at the left for the value labels and 22 at the foot for the dates. The plot
    // starts lower when the legend stands under the title.
    const int left = 44, right = w - 8, top = legendTop + 26, bottom = h - 22;
    int highest = 0;
    for (const DayTally &d : days)
        highest = std::max(highest, d.tasks());
    const int step = gridStep(std::max(highest, 1));
    // Rounds the highest day up to a whole step: 12 with step 5 gives 15. With no tasks it is 1,
    // so yOf never divides by zero.
    const int scaleTop = std::max(1, (highest + step - 1) / step) * step;
    const auto yOf = [&](long long value) {
        return bottom - int(value * (bottom - top) / scaleTop);
    };
    for (long long v = 0; v <= scaleTop; v += step) {
        const int y = yOf(v);
        c.setPenColor(v == 0 ? Black : GridColour);
        c.line(left, y, right, y);
        const QString label = QString::number(v);
        c.setPenColor(Black);
        c.textOut(left - 6 - metrics.horizontalAdvance(label), y - metrics.height() / 2, label);
    }
    c.setPenColor(Black);
    c.line(left, top, left, bottom + 1);

    // The slot stays a fraction, so rounding does not add up across the days. A slot of 18.9
    // pixels gives a bar of 12.
    const double slot = double(right - left) / ChartDays;
    const int bar = std::max(3, int(slot) - 6);
    for (int i = 0; i < ChartDays; ++i) {
        const int x0 = left + int(i * slot) + (int(slot) - bar) / 2 + 1;
        int below = 0; // the tasks already drawn under this kind
        for (const auto &[value, colour] : Kinds(days[std::size_t(i)])) {
            if (value <= 0)
                continue;
            c.setPenColor(colour);
            c.setBrushColor(colour);
            // Both edges come from running totals, so the kinds meet without a gap: 3 and then 2
            // tasks fill 0 to 3 and 3 to 5.
            c.rectangle(x0, yOf(below + value), x0 + bar, yOf(below));
            below += value;
        }
        // Counted back from today, so that today has a label, then the days 7, 14 and so on before
        // it.
        const int back = ChartDays - 1 - i;
        if (back % 7 == 0) {
            c.setPenColor(Black);
            c.setBrushColor(White);
            const QString label = back == 0 ? QStringLiteral("heute")
                                             : today.addDays(-back).toString(QStringLiteral("dd.MM."));
            c.textOut(x0 + bar / 2 - metrics.horizontalAdvance(label) / 2, bottom + 3, label);
        }
    }
    if (highest == 0) {
        const QString none = QStringLiteral("Keine Aufgaben in diesen Tagen");
        c.setPenColor(Black);
        c.setBrushColor(White);
        c.textOut((left + right - metrics.horizontalAdvance(none)) / 2, (top + bottom) / 2 - 8, none);
    }
}

} // namespace quadrivo
