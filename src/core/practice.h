#pragma once
// «Was üben?»: which topics a learner should practise next, from the
// learner's own record, by the Leitner system (Sebastian Leitner, "So lernt
// man lernen", 1972) with one card per topic.
//
// Each topic is a card in one of Boxes boxes. Its first task puts it into
// box 1; a task solved at the first try, or a task of a window that only
// reveals, moves it up one box, at most once a day and at most to the last;
// any other judged task puts it back into box 1. A card is due once as many
// days have passed since its last task as its box's interval: 1, 2, 4 and
// then MaxInterval days, so that every topic comes back within a week. The
// suggestions are, in this order:
//
//   1. the due topics of the learner's class, and the due topics of the
//      classes below that are clearly weak («oft falsch»), the lowest box
//      first, then the longest overdue;
//   2. the topics of the learner's class never practised, in menu order;
//   3. the other due topics of the classes below, as in 1;
//   4. the topics of the classes below never practised, in menu order;
//   5. while fewer than the limit, the topics not yet due, the one
//      practised longest ago first, so that spare practice goes round all
//      topics evenly;
//
// never a topic above the learner's class, never a demonstration.
// bench/practice_sim.cpp measures the rule against memory models we did
// not choose (FSRS-6, ACT-R after Pavlik and Anderson) and chose it among
// others: spare practice by the lowest box, as before, lost to the menu
// order in the ACT-R model by up to 12 points of recall.

#include "core/topics.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace quadrivo::practice {

inline constexpr int Boxes = 5;
// The longest interval: every topic comes back after this many days.
inline constexpr int MaxInterval = 7;

// How cards move: the interval of box 1 .. Boxes in days, and whether a
// box rises at most once a day. `Leitner` is the program's; the simulation
// tries others against it.
struct Rule {
    std::array<int, Boxes> intervals;
    bool risesOnceADay;
    // How spare practice (nothing due, nothing new) picks its topic.
    enum class Spare {
        LowestBox,       // the lowest box first, within a box the one practised longest ago
        NotTodayThenBox, // the topics not practised today first, then as LowestBox
        LongestAgo,      // the one practised longest ago
    } spare = Spare::LowestBox;
};
inline constexpr Rule Leitner{{1, 2, 4, MaxInterval, MaxInterval}, true, Rule::Spare::LongestAgo};

// The interval of box 1 .. Boxes in days.
int IntervalDays(int box, const Rule &rule = Leitner);
// How many days back the counts of a reason look.
inline constexpr int RecentDays = 28;
// The suggestions «Was üben?» shows at most.
inline constexpr int Suggestions = 5;

// The class of a topic: 8, 9 or 10, from its id.
int ClassLevel(const Topic &topic);

// A topic's card, built up task by task in the order of the tasks.
struct Card {
    const Topic *topic = nullptr;
    int box = 0;              // 0: never practised
    std::int64_t lastDay = 0; // the day of the last task (days since 1970)
    std::int64_t lastAt = 0;  // its time, in any unit that grows (seconds since 1970)
    std::int64_t roseOn = std::numeric_limits<std::int64_t>::min(); // the day the box last rose
    // The tasks in the RecentDays days up to the last one, for the reasons.
    struct Day {
        std::int64_t day;
        bool judged;   // false: only revealed
        bool firstTry; // judged and solved at the first try
    };
    std::vector<Day> recent;

    // One judged task on `day` at time `at`, solved at the first try or
    // not; in the order of the tasks.
    void judge(std::int64_t day, bool firstTry, std::int64_t at, const Rule &rule = Leitner);
    // One task whose solution was shown and that was never judged (a
    // window that only reveals): practised, not yet solved alone.
    void reveal(std::int64_t day, std::int64_t at, const Rule &rule = Leitner);
    // Days until due (0 or less: due); for a card never practised, 0.
    std::int64_t dueIn(std::int64_t today, const Rule &rule = Leitner) const;
    // «oft falsch»: at least three judged tasks lately, fewer than half
    // solved at the first try.
    bool weak() const;
};

// One card per topic of ClassTopics()' kind: every topic that is no
// demonstration, in menu order.
std::vector<Card> NewCards();

struct Suggestion {
    const Topic *topic = nullptr;
    // «oft falsch: 2 von 7 richtig», «seit 12 Tagen nicht geübt», «noch nie
    // geübt», «nur aufgedeckt, noch nicht selbst gelöst», «heute 3 von 3
    // richtig»; empty without a record.
    std::string reason;
};

// The suggestions for a learner of class `level` (8, 9 or 10) on `today`.
std::vector<Suggestion> Suggest(const std::vector<Card> &cards, int level, std::int64_t today,
                                std::size_t limit = Suggestions, const Rule &rule = Leitner);
// Without a record: the topics of the learner's class in menu order, then
// those of the classes below, with no reason (there is nothing to go by).
std::vector<Suggestion> WithoutRecord(int level, std::size_t limit = Suggestions);

} // namespace quadrivo::practice
