#pragma once
// The learner's record as plain data for its window and its export: the
// figures of one topic, the tasks of one day, and the German texts of those
// figures. The record itself (the database) lives in
// src/record/; nothing here knows it.

#include "core/answer.h"
#include "core/topics.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quadrivo {

// The figures of one topic, counted by tasks (a task: all attempts at one
// task a window posed). What each figure means is written down once, next
// to the query that computes it: Record::tallies in src/record/record.cpp.
struct TopicTally {
    const Topic *topic = nullptr;
    int tasks = 0;
    int firstTry = 0;   // solved at the first try
    int later = 0;      // solved at a later try
    int notSolved = 0;
    int revealed = 0;
    int judged = 0;     // tasks with a judged attempt: «Anteil richtig» is firstTry among them
    double seconds = 0; // «Zeit»: the time actually spent
    std::int64_t last = 0;  // the latest attempt in seconds since 1970 (UTC); 0: never
    // The typical mistake named most often in the ChartDays days up to
    // today (core/mistakes.h); empty: none.
    std::string mistake = {};
};

// The tasks of one day (the chart), by the day of their first attempt, in
// the four kinds the figures count (record/figures.h): every task in one.
struct DayTally {
    int firstTry = 0;
    int later = 0;
    int notSolved = 0;
    int revealed = 0;
    int tasks() const { return firstTry + later + notSolved + revealed; }
};

// The days the chart shows: today and the 27 before it.
inline constexpr int ChartDays = 28;

// "75 %": the share of right ones among the tasks; "–" without tasks.
std::string ShareText(int right, int tasks);
// "0:05", "12:30", "1:02:03": minutes and seconds, with hours when there
// are any; seconds are rounded.
std::string DurationText(double seconds);
// A number with a decimal comma and the given decimals: "12,5".
std::string DecimalComma(double value, int decimals);

// The files a spreadsheet program opens: fields separated by ";", a field
// quoted when it holds ";", a quote or a line break; lines end with CRLF.
// The files begin with the UTF-8 byte-order mark, Utf8Bom.
inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
std::string CsvField(std::string_view text);
std::string CsvRow(const std::vector<std::string> &fields);

// The export: one line per attempt, semicolon-separated, with a header line.
std::string CsvHeader();
// utc: "2026-12-16 10:55:44"; the topic's id and menu path, the outcome in
// German, the seconds since the previous attempt with a decimal comma, the
// task's id, the attempt's number and the id of the typical mistake
// recognised behind it (core/mistakes.h), empty when none was.
std::string CsvLine(std::string_view utc, const Topic &topic, Outcome outcome, double seconds,
                    std::string_view task, int attempt, std::string_view mistake = {});
// "richtig", "falsch", "Lösung gezeigt".
std::string_view OutcomeText(Outcome outcome);

} // namespace quadrivo
