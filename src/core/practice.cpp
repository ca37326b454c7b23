/*
 * Keeps one Leitner card per topic and picks what to practise next. Tasks reach a card through
 * judge or reveal, which move its box and add to its recent history. Suggest sorts the cards into
 * five lists by class, due date and weakness, orders them and fills the result up to the limit,
 * with Reason wording each entry from the same history. Days are plain day numbers, so intervals
 * are simple differences.
 */
#include "core/practice.h"

#include <algorithm>
#include <tuple>

namespace quadrivo::practice {

int IntervalDays(int box, const Rule &rule)
{
    // The clamp keeps the index inside the array; box 0 gets the interval of box 1.
    return rule.intervals[std::size_t(std::clamp(box, 1, Boxes) - 1)];
}

int ClassLevel(const Topic &topic)
{
    // "klasse8.…", "klasse10.…"
    int level = 0;
    // Digits start after the six letters of "klasse", so "klasse10." reads 1, then 10. An id
    // without digits there gives 0, which ranks below every class.
    for (std::size_t i = 6; i < topic.id.size() && topic.id[i] >= '0' && topic.id[i] <= '9'; ++i)
        level = level * 10 + (topic.id[i] - '0');
    return level;
}

namespace {

// A task of the card: up a box (at most once a day) or back to box 1.
void Move(Card &c, std::int64_t day, bool up, const Rule &rule)
{
    if (!up) {
        // roseOn stays as it is: under a once-a-day rule, a card that rose and then fell today
        // remains in box 1 until another day.
        c.box = 1;
    } else if (c.box == 0 || !rule.risesOnceADay || c.roseOn != day) {
        c.box = std::min(c.box + 1, Boxes);
        c.roseOn = day;
    }
}

void Note(Card &c, std::int64_t day, std::int64_t at, Card::Day what)
{
    // The maximum keeps a task reported with an earlier day or time from turning the card back.
    c.lastDay = std::max(c.lastDay, day);
    c.lastAt = std::max(c.lastAt, at);
    c.recent.push_back(what);
    // With lastDay = 100 the days 73 to 100 stay, 28 in all. The window hangs on the last task,
    // not on today.
    std::erase_if(c.recent, [&c](const Card::Day &d) { return d.day <= c.lastDay - RecentDays; });
}

} // namespace

void Card::judge(std::int64_t day, bool firstTry, std::int64_t at, const Rule &rule)
{
    Move(*this, day, firstTry, rule);
    Note(*this, day, at, {day, true, firstTry});
}

void Card::reveal(std::int64_t day, std::int64_t at, const Rule &rule)
{
    // Moves the box like a first-try success, but the entry is marked as not judged, so it has no
    // weight in weak().
    Move(*this, day, true, rule);
    Note(*this, day, at, {day, false, false});
}

std::int64_t Card::dueIn(std::int64_t today, const Rule &rule) const
{
    // Box 3 waits 4 days under Leitner: last practised on day 100, it gives 2 on day 102 and -2 on
    // day 106.
    return box == 0 ? 0 : lastDay + IntervalDays(box, rule) - today;
}

bool Card::weak() const
{
    const auto judged = std::count_if(recent.begin(), recent.end(), [](const Day &d) { return d.judged; });
    const auto right = std::count_if(recent.begin(), recent.end(), [](const Day &d) { return d.firstTry; });
    // One right of three is weak (2 < 3), two of four is not (4 < 4). Doubling avoids a division
    // that would cut off the half.
    return judged >= 3 && 2 * right < judged;
}

std::vector<Card> NewCards()
{
    std::vector<Card> cards;
    for (const Topic &t : Topics())
        if (!t.demo) {
            Card card;
            // The card points at the topic entry itself, so the entries must outlive the cards.
            card.topic = &t;
            cards.push_back(std::move(card));
        }
    return cards;
}

namespace {

std::string Reason(const Card &c, std::int64_t today)
{
    if (c.box == 0)
        return "noch nie geübt";
    const auto count = [&c](auto which) { return std::count_if(c.recent.begin(), c.recent.end(), which); };
    const auto judged = count([](const Card::Day &d) { return d.judged; });
    const auto right = count([](const Card::Day &d) { return d.firstTry; });
    // The order of the tests decides the text: a weak card says so even if it was practised today.
    if (c.weak())
        return "oft falsch: " + std::to_string(right) + " von " + std::to_string(judged) + " richtig";
    if (judged == 0)
        return "nur aufgedeckt, noch nicht selbst gelöst";
    const std::int64_t days = today - c.lastDay;
    // Also taken when the last task lies after today, which is why the counts below use >= and not
    // ==.
    if (days <= 0) {
        // Practised today: how it went, not a guess.
        const auto todayJudged = count([today](const Card::Day &d) { return d.judged && d.day >= today; });
        const auto todayRight = count([today](const Card::Day &d) { return d.firstTry && d.day >= today; });
        if (todayJudged == 0)
            return "heute aufgedeckt, noch nicht selbst gelöst";
        return "heute " + std::to_string(todayRight) + " von " + std::to_string(todayJudged) + " richtig";
    }
    return days == 1 ? "seit einem Tag nicht geübt" : "seit " + std::to_string(days) + " Tagen nicht geübt";
}

} // namespace

std::vector<Suggestion> Suggest(const std::vector<Card> &cards, int level, std::int64_t today, std::size_t limit,
                                const Rule &rule)
{
    std::vector<const Card *> due, fresh, lowerDue, lowerFresh, later;
    for (const Card &c : cards) {
        if (!c.topic || c.topic->demo || ClassLevel(*c.topic) > level)
            continue;
        const bool own = ClassLevel(*c.topic) == level;
        // Tested before dueIn, which returns 0 for a new card and would make it look due.
        if (c.box == 0)
            (own ? fresh : lowerFresh).push_back(&c);
        else if (c.dueIn(today, rule) > 0)
            later.push_back(&c);
        else
            (own || c.weak() ? due : lowerDue).push_back(&c);
    }
    // Cards are in menu order; stable sorts keep it among equals.
    const auto byBox = [today, &rule](const Card *a, const Card *b) {
        // The more overdue a card, the smaller its dueIn, so ascending order puts the longest
        // overdue first within a box.
        return std::tuple(a->box, a->dueIn(today, rule)) < std::tuple(b->box, b->dueIn(today, rule));
    };
    std::stable_sort(due.begin(), due.end(), byBox);
    std::stable_sort(lowerDue.begin(), lowerDue.end(), byBox);
    std::stable_sort(later.begin(), later.end(), [today, &rule](const Card *a, const Card *b) {
        const bool spread = rule.spare == Rule::Spare::NotTodayThenBox;
        const bool aToday = spread && a->lastDay >= today, bToday = spread && b->lastDay >= today;
        // Under LongestAgo both boxes become 0 and neither card counts as practised today, so
        // lastAt alone decides.
        const int aBox = rule.spare == Rule::Spare::LongestAgo ? 0 : a->box;
        const int bBox = rule.spare == Rule::Spare::LongestAgo ? 0 : b->box;
        return std::tuple(aToday, aBox, a->lastAt) < std::tuple(bToday, bBox, b->lastAt);
    });
    std::vector<Suggestion> out;
    for (const auto *list : {&due, &fresh, &lowerDue, &lowerFresh, &later})
        for (const Card *c : *list)
            if (out.size() < limit)
                out.push_back({c->topic, Reason(*c, today)});
    return out;
}

std::vector<Suggestion> WithoutRecord(int level, std::size_t limit)
{
    std::vector<Suggestion> own, lower;
    for (const Topic &t : Topics())
        if (!t.demo && ClassLevel(t) <= level)
            (ClassLevel(t) == level ? own : lower).push_back({&t, {}});
    own.insert(own.end(), lower.begin(), lower.end());
    // Only ever shortens: resizing a smaller list would add entries with a null topic.
    if (own.size() > limit)
        own.resize(limit);
    return own;
}

} // namespace quadrivo::practice
