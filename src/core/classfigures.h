#pragma once
// A class on the school server as plain data: each pupil's figures per
// topic in a period (counted by the definitions of the learner's record,
// core/progress.h), the class's figures, its weak topics, the pupils who
// have not practised for a while, and the class table of «Klassenübersicht».

#include "core/figuretable.h"
#include "core/progress.h"
#include "core/topics.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quadrivo {

// The topics a class is counted in: every topic but the demonstrations,
// in menu order.
std::span<const Topic *const> ClassTopics();

struct PupilFigures {
    std::string pupil;     // the role name
    std::int64_t last = 0; // the pupil's latest answer of any time, seconds since 1970; 0: none
    std::vector<TopicTally> topics; // one per ClassTopics(), in its order
};

struct ClassFigures {
    std::string name;                 // the class
    std::vector<PupilFigures> pupils; // by role name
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

// A pupil of the class with a figure for every topic and none yet.
PupilFigures NoFigures(std::string pupil);

// The figures of the whole class in one topic of ClassTopics().
TopicTally ClassTotal(const ClassFigures &figures, std::size_t topic);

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
// The pupils without an answer since `now` less InactiveDays days, or
// without any, in the class's order.
std::vector<std::string> InactivePupils(const ClassFigures &figures, std::int64_t now);

// The class table: a row per pupil (the role name, a cell per topic of
// ClassTopics() with the share right and the number of tasks, coloured by
// the share, and the day of the latest answer), then the class's row and,
// where the class made typical mistakes, a row of the most frequent one per
// topic.
FigureTable ClassTable(const ClassFigures &figures, const DayText &day);

// «Klasse 9 > Scheitelpunktform (42 %)», for the line of weak topics.
std::string WeakTopicText(const WeakTopic &weak);

} // namespace quadrivo
