#include "core/practice.h"

#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::practice;

namespace {

constexpr std::int64_t Today = 20'000;

Card &CardOf(std::vector<Card> &cards, std::string_view id)
{
    for (Card &c : cards)
        if (c.topic->id == id)
            return c;
    ADD_FAILURE() << id;
    return cards.front();
}

std::vector<std::string> Ids(const std::vector<Suggestion> &s)
{
    std::vector<std::string> ids;
    for (const Suggestion &x : s)
        ids.emplace_back(x.topic->id);
    return ids;
}

} // namespace

TEST(Practice, BoxesDoubleTheirIntervalsAndAMistakeStartsAgain)
{
    EXPECT_EQ(IntervalDays(1), 1);
    EXPECT_EQ(IntervalDays(5), 16);
    Card c;
    EXPECT_EQ(c.dueIn(Today), 0) << "never practised: due";
    for (int i = 0; i < 7; ++i)
        c.judge(Today - 10 + i, true, Today - 10 + i);
    EXPECT_EQ(c.box, Boxes);
    EXPECT_EQ(c.dueIn(Today), -4 + 16);
    c.judge(Today, false, Today);
    EXPECT_EQ(c.box, 1);
    EXPECT_EQ(c.dueIn(Today), 1);
}

TEST(Practice, WithoutARecordTheClassesFirstTopicsInMenuOrder)
{
    const auto nine = Suggest(NewCards(), 9, Today);
    EXPECT_EQ(Ids(nine), (std::vector<std::string>{"klasse9.quadratische-gleichung", "klasse9.normalparabel",
                                                   "klasse9.allgemeine-parabel", "klasse9.scheitelpunktform",
                                                   "klasse9.schnittpunkte-parabel-gerade"}));
    for (const Suggestion &s : nine)
        EXPECT_EQ(s.reason, "noch nie geübt");
    // A class above is never suggested, a demonstration never.
    for (int level : {8, 9, 10})
        for (const Suggestion &s : Suggest(NewCards(), level, Today, 99)) {
            EXPECT_LE(ClassLevel(*s.topic), level) << s.topic->id;
            EXPECT_FALSE(s.topic->demo);
        }
    EXPECT_EQ(Suggest(NewCards(), 10, Today, 99).size(), 14u);
    EXPECT_EQ(Suggest(NewCards(), 8, Today, 99).size(), 7u);
}

TEST(Practice, DueTopicsComeFirstWithTheirReasons)
{
    std::vector<Card> cards = NewCards();
    // Geraden: mostly wrong, last yesterday; box 1, due.
    Card &lines = CardOf(cards, "klasse8.geraden");
    for (bool right : {false, true, false, false})
        lines.judge(Today - 1, right, Today - 1);
    // Normalparabel: right twice, 12 days ago; box 2, long overdue.
    Card &parabola = CardOf(cards, "klasse9.normalparabel");
    parabola.judge(Today - 13, true, Today - 13);
    parabola.judge(Today - 12, true, Today - 12);
    // Koordinatensystem: right every day this week; box 5, not due.
    Card &grid = CardOf(cards, "klasse8.koordinatensystem");
    for (int d = 7; d >= 1; --d)
        grid.judge(Today - d, true, Today - d);

    const auto s = Suggest(cards, 9, Today);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].topic->id, "klasse8.geraden");
    EXPECT_EQ(s[0].reason, "oft falsch: 1 von 4 richtig");
    EXPECT_EQ(s[1].topic->id, "klasse9.normalparabel");
    EXPECT_EQ(s[1].reason, "seit 12 Tagen nicht geübt");
    // Then the class's topics never practised, in menu order.
    EXPECT_EQ(s[2].topic->id, "klasse9.quadratische-gleichung");
    EXPECT_EQ(s[2].reason, "noch nie geübt");
    EXPECT_EQ(s[3].topic->id, "klasse9.allgemeine-parabel");
    // The topic not due comes last of all.
    const auto all = Suggest(cards, 9, Today, 99);
    EXPECT_EQ(all.back().topic->id, "klasse8.koordinatensystem");
    EXPECT_EQ(all.back().reason, "seit einem Tag nicht geübt");
}

TEST(Practice, WhenNothingIsDueTheWeakestTopicPractisedLongestAgoIsNext)
{
    std::vector<Card> eight = NewCards();
    std::erase_if(eight, [](const Card &c) { return ClassLevel(*c.topic) != 8; });
    // Every topic of class 8 right today, one after the other.
    std::int64_t at = Today * 86400;
    for (Card &c : eight)
        c.judge(Today, true, at++);
    EXPECT_EQ(Suggest(eight, 8, Today, 1).front().topic->id, eight.front().topic->id);
    eight.front().judge(Today, true, at++);
    EXPECT_EQ(Suggest(eight, 8, Today, 1).front().topic->id, eight[1].topic->id);
    // Every topic right once more, the last wrong just now: its lower box
    // comes first, though the others wait longer.
    for (Card &c : eight)
        c.judge(Today, true, at++);
    Card &last = eight.back();
    last.judge(Today, false, at++);
    ASSERT_EQ(last.box, 1);
    EXPECT_EQ(Suggest(eight, 8, Today, 1).front().topic->id, last.topic->id);
}
