#pragma once
// The learner's record as plain data for its window and its export: the
// counts of one topic, the right and wrong answers of one day, and the
// German texts of those figures. The record itself (the database) lives in
// src/record/; nothing here knows it.

#include "core/answer.h"
#include "core/topics.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quadrivo {

// The answers recorded for one topic.
struct TopicTally {
    const Topic *topic = nullptr;
    int tasks = 0;          // every recorded answer: right, wrong and revealed
    int right = 0;
    int wrong = 0;
    double seconds = 0;     // time spent on the topic's tasks
    std::int64_t last = 0;  // the latest answer in seconds since 1970 (UTC); 0: never
};

// The right and wrong answers of one day.
struct DayTally {
    int right = 0;
    int wrong = 0;
};

// The days the chart shows: today and the 27 before it.
inline constexpr int ChartDays = 28;

// "75 %": the share of right answers among the tasks; "–" without tasks.
std::string ShareText(int right, int tasks);
// "0:05", "12:30", "1:02:03": minutes and seconds, with hours when there
// are any; seconds are rounded.
std::string DurationText(double seconds);
// A number with a decimal comma and the given decimals: "12,5".
std::string DecimalComma(double value, int decimals);

// The export: one line per answer, semicolon-separated, with a header line.
std::string CsvHeader();
// utc: "2026-12-16 10:55:44"; the topic's id and menu path, the outcome in
// German and the seconds with a decimal comma.
std::string CsvLine(std::string_view utc, const Topic &topic, Outcome outcome, double seconds);
// "richtig", "falsch", "Lösung gezeigt".
std::string_view OutcomeText(Outcome outcome);

} // namespace quadrivo
