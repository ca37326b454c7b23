#pragma once
// «Was üben?»: which topics a learner should practise next, from the
// learner's own record, by the Leitner system (Sebastian Leitner, "So lernt
// man lernen", 1972) with one card per topic and intervals that double.
//
// Each topic is a card in one of Boxes boxes. Its first judged task puts it
// into box 1; a task solved at the first try moves it up one box (at most
// to the last), any other judged task back to box 1. A card is due once as
// many days have passed since its last judged task as its box's interval:
// 1, 2, 4, 8, 16 days. The suggestions are, in this order:
//
//   1. the due topics, the lowest box first, then the longest overdue;
//   2. the topics never practised, those of the learner's class first, in
//      menu order, then those of the classes below;
//   3. while fewer than the limit, the topics not yet due, the lowest box
//      first, as Leitner's lower boxes come up more often, and within a
//      box the one practised longest ago, so that spare practice goes to
//      the weakest topics in turn;
//
// each of the learner's class or a class below, never a demonstration.

#include "core/topics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quadrivo::practice {

inline constexpr int Boxes = 5;
// The interval of box 1 .. Boxes in days.
int IntervalDays(int box);
// How many days back the counts of a reason look.
inline constexpr int RecentDays = 28;
// The suggestions «Was üben?» shows at most.
inline constexpr int Suggestions = 5;

// The class of a topic: 8, 9 or 10, from its id.
int ClassLevel(const Topic &topic);

// A topic's card, built up task by task in the order of the tasks.
struct Card {
    const Topic *topic = nullptr;
    int box = 0;            // 0: never practised
    std::int64_t lastDay = 0; // the day of the last judged task (days since 1970)
    std::int64_t lastAt = 0;  // its time, in any unit that grows (seconds since 1970)
    // Judged tasks and those solved at the first try in the RecentDays days
    // up to the last one, for the reason «oft falsch».
    struct Day {
        std::int64_t day;
        bool firstTry;
    };
    std::vector<Day> recent;

    // One judged task on `day` at time `at`, solved at the first try or
    // not; in the order of the tasks.
    void judge(std::int64_t day, bool firstTry, std::int64_t at);
    // Days until due (0 or less: due); for a card never practised, 0.
    std::int64_t dueIn(std::int64_t today) const;
};

// One card per topic of ClassTopics()' kind: every topic that is no
// demonstration, in menu order.
std::vector<Card> NewCards();

struct Suggestion {
    const Topic *topic = nullptr;
    std::string reason; // «oft falsch: 2 von 7 richtig», «seit 12 Tagen nicht geübt», «noch nie geübt»
};

// The suggestions for a learner of class `level` (8, 9 or 10) on `today`.
std::vector<Suggestion> Suggest(const std::vector<Card> &cards, int level, std::int64_t today,
                                std::size_t limit = Suggestions);

} // namespace quadrivo::practice
