#pragma once
// A class on the school server as plain data: each pupil's figures per
// topic in a period (counted by the definitions of the learner's record,
// core/progress.h), the class's figures, its weak topics, the pupils who
// have not practised for a while, the class table of «Klassenübersicht» and
// the class report that its files and `--class-report` hold.

#include "core/figuretable.h"
#include "core/progress.h"
#include "core/topics.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace quadrivo {

// The topics a class is counted in: every topic but the demonstrations,
// in menu order.
std::span<const Topic *const> ClassTopics();

struct PupilFigures {
    std::string pupil;     // the role name
    std::int64_t last = 0; // the pupil's latest answer of any time, seconds since 1970; 0: none
    std::vector<TopicTally> topics; // one per ClassTopics(), in its order
    std::string name = {}; // the name the class list gives; empty: none
};

// The name the teacher sees for a pupil, in the table, the lists, the
// chart's title and the files: the class list's name, else the role name.
std::string ShownName(const PupilFigures &pupil);

struct ClassFigures {
    std::string name;                 // the class
    std::vector<PupilFigures> pupils; // by shown name
    // Per topic of ClassTopics() the typical mistake the class made most
    // often in the period (core/mistakes.h); empty: none, or not read.
    std::vector<std::string> mistakes = {};
};

// The periods a teacher looks at, ending today: the last 7 and 28 days
// (today among them), and the school year, from the 1st of August.
enum class Period { Week, FourWeeks, SchoolYear };
inline constexpr Period Periods[] = {Period::Week, Period::FourWeeks, Period::SchoolYear};
// «letzte 7 Tage», «letzte 28 Tage», «Schuljahr».
std::string PeriodCaption(Period period);
// The period in a file name: «7-tage», «28-tage», «schuljahr».
std::string PeriodSlug(Period period);

// A pupil of the class with a figure for every topic and none yet.
PupilFigures NoFigures(std::string pupil);

// The figures of the whole class in one topic of ClassTopics().
TopicTally ClassTotal(const ClassFigures &figures, std::size_t topic);
// A pupil's figures over all topics.
TopicTally PupilTotal(const PupilFigures &pupil);
// Whether anybody of the class has a task in the topic of ClassTopics().
bool Practised(const ClassFigures &figures, std::size_t topic);

struct WeakTopic {
    const Topic *topic = nullptr;
    int firstTry = 0;
    int judged = 0;
};
// A topic is counted among the weak ones once the class has this many
// judged tasks in it.
inline constexpr int WeakTopicTasks = 5;
// The topics with the lowest share right of the class (firstTry / judged),
// lowest first, at most `count`; on a tie the one first in the menu.
std::vector<WeakTopic> WeakTopics(const ClassFigures &figures, std::size_t count = 3);

// A pupil counts as not practising after this many days without an answer.
inline constexpr int InactiveDays = 14;
// The pupils (shown names) who practised once but not since `now` less
// InactiveDays days, in the class's order.
std::vector<std::string> InactivePupils(const ClassFigures &figures, std::int64_t now);
// The pupils (shown names) without any answer, in the class's order.
std::vector<std::string> NeverPractised(const ClassFigures &figures);

// The class table: a row per pupil (the shown name, «Gesamt»: the share
// right and the number of tasks over all topics, a cell per topic with the
// share right and the number of tasks, coloured by the share, and the day
// of the latest answer), then the class's row and, where the class made
// typical mistakes, a row of the most frequent one per topic. The topics
// are those the class practised in the period, or all of ClassTopics().
// The name and «Gesamt» are the fixed columns.
FigureTable ClassTable(const ClassFigures &figures, const DayText &day, bool allTopics = false);

// What a topic's cell says, for the legends under the table and in the
// report.
std::string ClassCellLegend();

// «Klasse 9 > Scheitelpunktform (42 %)», for the line of weak topics.
std::string WeakTopicText(const WeakTopic &weak);
// «Am seltensten richtig: …; …», or that no topic has enough tasks yet.
std::string WeakTopicsLine(const std::vector<WeakTopic> &weak);
// «Seit 14 Tagen nicht geübt: …» and «Noch nie geübt: …», a line each, or
// that everybody practised.
std::vector<std::string> NotPractisingLines(const ClassFigures &figures, std::int64_t now);

// The class as its files hold it, the same from the window and from the
// command line: the title, the facts at the top (class, period, when the
// figures were read), the weak topics and who has not practised, and the
// class table.
struct ClassReport {
    std::string title;                                       // «Klassenübersicht 9a»
    std::vector<std::pair<std::string, std::string>> facts;  // {«Klasse», «9a»}, {«Zeitraum», …}, {«Stand», …}
    std::string weakTopics;                                  // WeakTopicsLine
    std::vector<std::string> notPractising;                  // NotPractisingLines
    FigureTable table;
};
// readAt: when the figures were read (seconds since 1970), which also
// decides who has not practised; readText: that time as the report shows
// it («04.01.2027 14:05»).
ClassReport MakeClassReport(const ClassFigures &figures, const std::string &periodText, std::int64_t readAt,
                            const std::string &readText, const DayText &day, bool allTopics = false);
// The report as CSV (CsvText): the facts, then the table.
std::string ClassReportCsv(const ClassReport &report);

} // namespace quadrivo
