/*
 * Checks the texts of the learning record: shares, durations, decimal numbers and the lines of the
 * CSV export. Odd input such as no tasks, a negative time or an infinite number must still give a
 * readable text.
 */
#include "core/progress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quadrivo;

TEST(Lernstand, FigureTexts)
{
    struct Share {
        // Without tasks there is no share, so a dash stands there instead of 0 %.
        int right, tasks;
        const char *text;
    } shares[] = {{0, 0, "–"}, {0, 4, "0 %"}, {3, 4, "75 %"}, {2, 3, "67 %"}, {5, 5, "100 %"}};
    for (const Share &s : shares)
        EXPECT_EQ(ShareText(s.right, s.tasks), s.text) << s.right << "/" << s.tasks;

    struct Duration {
        // Seconds are rounded first, so 59.5 carries over to 1:00. Huge values stop at 10^12
        // seconds: 277777777 * 3600 + 46 * 60 + 40.
        double seconds;
        const char *text;
    } durations[] = {{0, "0:00"},       {4.4, "0:04"},     {59.5, "1:00"},
                     {754, "12:34"},    {3723, "1:02:03"}, {-5, "0:00"},
                     {std::nan(""), "0:00"}, {1e300, "277777777:46:40"}};
    for (const Duration &d : durations)
        EXPECT_EQ(DurationText(d.seconds), d.text) << d.seconds;

    // 12.25 lies exactly between two tenths and goes to the even one.
    EXPECT_EQ(DecimalComma(12.25, 1), "12,2");
    EXPECT_EQ(DecimalComma(-0.5, 2), "-0,50");
    EXPECT_EQ(DecimalComma(std::numeric_limits<double>::infinity(), 1), "0,0");
}

TEST(Lernstand, CsvLinesAreSemicolonSeparatedWithDecimalComma)
{
    EXPECT_EQ(CsvHeader(), "Zeit (UTC);Thema-ID;Thema;Ergebnis;Sekunden;Aufgabe;Versuch;Typischer Fehler\r\n");
    EXPECT_EQ(CsvLine("2026-12-16 10:55:44", *TopicById("klasse9.demo.normalparabeln"),
                      Outcome::Revealed, 7.25, "5f0c2d1e-8a34-4b7e-9c61-0d2f3a4b5c6d", 3),
              "2026-12-16 10:55:44;klasse9.demo.normalparabeln;Klasse 9 > Demo > Normalparabeln;"
              "Lösung gezeigt;7,2;5f0c2d1e-8a34-4b7e-9c61-0d2f3a4b5c6d;3;\r\n");
    EXPECT_EQ(CsvLine("t", *TopicById("klasse9.scheitelpunktform"), Outcome::Wrong, 2, "a", 1, "vertex.swapped"),
              "t;klasse9.scheitelpunktform;Klasse 9 > Scheitelpunktform;falsch;2,0;a;1;vertex.swapped\r\n");
    // A field with a semicolon or a quote is quoted.
    const Topic odd{.id = "x;\"y\""};
    // Quotes inside a field are doubled. This topic has no title, so its field stays empty but
    // keeps its semicolon.
    EXPECT_EQ(CsvLine("t", odd, Outcome::Wrong, 1, "a;b", 1), "t;\"x;\"\"y\"\"\";;falsch;1,0;\"a;b\";1;\r\n");
}
