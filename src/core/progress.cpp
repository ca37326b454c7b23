/*
 * Formats figures and attempts as German texts and as CSV. A line of the export runs from CsvLine
 * through CsvRow to CsvField, so quoting and the line end are settled in one place, while
 * OutcomeText and DecimalComma prepare two of its cells. No state is kept between calls.
 */
#include "core/progress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quadrivo {

std::string CsvField(std::string_view text)
{
    if (text.find_first_of(";\"\r\n") == std::string_view::npos)
        return std::string(text);
    // Quotes inside are doubled, so a"b becomes "a""b".
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string CsvRow(const std::vector<std::string> &fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ';';
        line += CsvField(fields[i]);
    }
    return line + "\r\n";
}

std::string ShareText(int right, int tasks)
{
    if (tasks <= 0)
        return "–";
    return std::to_string(int(std::lround(100.0 * right / tasks))) + " %";
}

std::string DurationText(double seconds)
{
    // Written as a negation so that NaN, which fails every comparison, becomes 0 just as negative
    // values do.
    if (!(seconds > 0))
        seconds = 0;
    // The cap keeps llround within range, even for infinity. 3725 seconds give h = 1, m = 62 % 60
    // = 2, s = 5: "1:02:05".
    const long long total = std::llround(std::min(seconds, 1e12));
    const long long h = total / 3600, m = total / 60 % 60, s = total % 60;
    char text[48];
    if (h > 0)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", h, m, s);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", m, s);
    return text;
}

std::string DecimalComma(double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string s = text;
    for (char &c : s)
        if (c == '.')
            c = ',';
    return s;
}

std::string_view OutcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Right:
        return "richtig";
    case Outcome::Wrong:
        return "falsch";
    case Outcome::Revealed:
        return "Lösung gezeigt";
    }
    // Reached only by a value that is none of the enumerators.
    return "richtig";
}

std::string CsvHeader()
{
    // Written by hand, not through CsvRow: its eight heads must keep the order of the cells in
    // CsvLine.
    return "Zeit (UTC);Thema-ID;Thema;Ergebnis;Sekunden;Aufgabe;Versuch;Typischer Fehler\r\n";
}

std::string CsvLine(std::string_view utc, const Topic &topic, Outcome outcome, double seconds,
                    std::string_view task, int attempt, std::string_view mistake)
{
    return CsvRow({std::string(utc), std::string(topic.id), MenuPath(topic), std::string(OutcomeText(outcome)),
                   DecimalComma(seconds, 1), std::string(task), std::to_string(attempt), std::string(mistake)});
}

} // namespace quadrivo
