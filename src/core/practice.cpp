#include "core/practice.h"

#include <algorithm>
#include <tuple>

namespace quadrivo::practice {

int IntervalDays(int box)
{
    return 1 << (std::clamp(box, 1, Boxes) - 1);
}

int ClassLevel(const Topic &topic)
{
    // "klasse8.…", "klasse10.…"
    int level = 0;
    for (std::size_t i = 6; i < topic.id.size() && topic.id[i] >= '0' && topic.id[i] <= '9'; ++i)
        level = level * 10 + (topic.id[i] - '0');
    return level;
}

void Card::judge(std::int64_t day, bool firstTry, std::int64_t at)
{
    box = firstTry ? std::min(box + 1, Boxes) : 1;
    lastDay = std::max(lastDay, day);
    lastAt = std::max(lastAt, at);
    recent.push_back({day, firstTry});
    std::erase_if(recent, [this](const Day &d) { return d.day <= lastDay - RecentDays; });
}

std::int64_t Card::dueIn(std::int64_t today) const
{
    return box == 0 ? 0 : lastDay + IntervalDays(box) - today;
}

std::vector<Card> NewCards()
{
    std::vector<Card> cards;
    for (const Topic &t : Topics())
        if (!t.demo) {
            Card card;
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
    const auto right = std::count_if(c.recent.begin(), c.recent.end(), [](const Card::Day &d) { return d.firstTry; });
    const auto judged = std::int64_t(c.recent.size());
    if (judged >= 3 && 2 * right < judged)
        return "oft falsch: " + std::to_string(right) + " von " + std::to_string(judged) + " richtig";
    const std::int64_t days = today - c.lastDay;
    if (days <= 0)
        return "heute schon geübt, noch nicht sicher";
    return days == 1 ? "seit einem Tag nicht geübt" : "seit " + std::to_string(days) + " Tagen nicht geübt";
}

} // namespace

std::vector<Suggestion> Suggest(const std::vector<Card> &cards, int level, std::int64_t today, std::size_t limit)
{
    std::vector<const Card *> due, fresh, later;
    for (const Card &c : cards) {
        if (!c.topic || c.topic->demo || ClassLevel(*c.topic) > level)
            continue;
        (c.box == 0 ? fresh : c.dueIn(today) <= 0 ? due : later).push_back(&c);
    }
    // Cards are in menu order; stable sorts keep it among equals.
    std::stable_sort(due.begin(), due.end(), [today](const Card *a, const Card *b) {
        return std::tuple(a->box, a->dueIn(today)) < std::tuple(b->box, b->dueIn(today));
    });
    std::stable_sort(fresh.begin(), fresh.end(), [level](const Card *a, const Card *b) {
        return (ClassLevel(*a->topic) == level) > (ClassLevel(*b->topic) == level);
    });
    std::stable_sort(later.begin(), later.end(), [](const Card *a, const Card *b) {
        return std::tuple(a->box, a->lastAt) < std::tuple(b->box, b->lastAt);
    });
    std::vector<Suggestion> out;
    for (const auto *list : {&due, &fresh, &later})
        for (const Card *c : *list)
            if (out.size() < limit)
                out.push_back({c->topic, Reason(*c, today)});
    return out;
}

} // namespace quadrivo::practice
