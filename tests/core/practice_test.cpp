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

TEST(Practice, ABoxRisesOnceADayAndEveryTopicComesBackWithinAWeek)
{
    EXPECT_EQ(IntervalDays(1), 1);
    EXPECT_EQ(IntervalDays(Boxes), MaxInterval);
    Card c;
    EXPECT_EQ(c.dueIn(Today), 0) << "never practised: due";
    // Three right today: one box, not three.
    for (int i = 0; i < 3; ++i)
        c.judge(Today - 10, true, i);
    EXPECT_EQ(c.box, 1);
    for (int d = 9; d >= 3; --d)
        c.judge(Today - d, true, Today - d);
    EXPECT_EQ(c.box, Boxes);
    EXPECT_EQ(c.dueIn(Today), -3 + MaxInterval);
    c.judge(Today, false, Today);
    EXPECT_EQ(c.box, 1);
    EXPECT_EQ(c.dueIn(Today), 1);
    // A task only revealed is practice too, and rises like a right one.
    Card shown;
    shown.reveal(Today - 1, 1);
    EXPECT_EQ(shown.box, 1);
    shown.reveal(Today, 2);
    EXPECT_EQ(shown.box, 2);
}

TEST(Practice, WithoutARecordTheClassesTopicsInMenuOrderWithoutAReason)
{
    const auto nine = WithoutRecord(9);
    EXPECT_EQ(Ids(nine), (std::vector<std::string>{"klasse9.quadratische-gleichung", "klasse9.normalparabel",
                                                   "klasse9.allgemeine-parabel", "klasse9.scheitelpunktform",
                                                   "klasse9.schnittpunkte-parabel-gerade"}));
    for (const Suggestion &s : nine)
        EXPECT_EQ(s.reason, "") << "nothing to go by";
    EXPECT_EQ(WithoutRecord(10).front().topic->id, "klasse10.rechtwinklige-dreiecke");
    // A class above is never suggested, a demonstration never.
    for (int level : {8, 9, 10})
        for (const Suggestion &s : Suggest(NewCards(), level, Today, 99)) {
            EXPECT_LE(ClassLevel(*s.topic), level) << s.topic->id;
            EXPECT_FALSE(s.topic->demo);
        }
    EXPECT_EQ(Suggest(NewCards(), 10, Today, 99).size(), 14u);
    EXPECT_EQ(Suggest(NewCards(), 8, Today, 99).size(), 7u);
}

TEST(Practice, TheLearnersClassFirstUnlessATopicBelowIsClearlyWeak)
{
    std::vector<Card> cards = NewCards();
    // Geraden (class 8): mostly wrong, last yesterday; box 1, due.
    Card &lines = CardOf(cards, "klasse8.geraden");
    for (bool right : {false, true, false, false})
        lines.judge(Today - 1, right, Today - 1);
    // Koordinatensystem (class 8): right once, three days ago; due, not weak.
    CardOf(cards, "klasse8.koordinatensystem").judge(Today - 3, true, Today - 3);
    // Normalparabel (class 9): right twice, 12 days ago; long overdue.
    Card &parabola = CardOf(cards, "klasse9.normalparabel");
    parabola.judge(Today - 13, true, Today - 13);
    parabola.judge(Today - 12, true, Today - 12);

    const auto s = Suggest(cards, 9, Today);
    ASSERT_EQ(s.size(), 5u);
    // The weak topic below, then the class's own due topic, then its new ones.
    EXPECT_EQ(s[0].topic->id, "klasse8.geraden");
    EXPECT_EQ(s[0].reason, "oft falsch: 1 von 4 richtig");
    EXPECT_EQ(s[1].topic->id, "klasse9.normalparabel");
    EXPECT_EQ(s[1].reason, "seit 12 Tagen nicht geübt");
    EXPECT_EQ(s[2].topic->id, "klasse9.quadratische-gleichung");
    EXPECT_EQ(s[2].reason, "noch nie geübt");
    // The due topic below that is not weak waits for the class's new ones.
    const auto all = Suggest(cards, 9, Today, 99);
    const auto at = [&all](std::string_view id) {
        return std::find_if(all.begin(), all.end(), [id](const Suggestion &x) { return x.topic->id == id; }) - all.begin();
    };
    EXPECT_GT(at("klasse8.koordinatensystem"), at("klasse9.potenzfunktionen"));
    EXPECT_LT(at("klasse8.koordinatensystem"), at("klasse8.ungleichungen"));
    // A class-10 pupil's own topic comes before class-8 review.
    EXPECT_EQ(Suggest(cards, 10, Today, 1).front().topic->id, "klasse8.geraden") << "weak comes first";
    lines.judge(Today, true, Today);
    EXPECT_EQ(Suggest(cards, 10, Today, 1).front().topic->id, "klasse10.rechtwinklige-dreiecke");
}

TEST(Practice, TheReasonsSayWhatTheRecordShows)
{
    std::vector<Card> cards = NewCards();
    // Solved 3 of 3 at the first try today: no «noch nicht sicher».
    Card &grid = CardOf(cards, "klasse8.koordinatensystem");
    for (int i = 0; i < 3; ++i)
        grid.judge(Today, true, Today * 86400 + i);
    // A topic of a window that only reveals, shown today.
    Card &shaded = CardOf(cards, "klasse8.ungleichungen");
    shaded.reveal(Today, Today * 86400 + 5);
    const auto s = Suggest(cards, 8, Today, 99);
    const auto reasonOf = [&s](std::string_view id) {
        for (const Suggestion &x : s)
            if (x.topic->id == id)
                return x.reason;
        return std::string("none");
    };
    EXPECT_EQ(reasonOf("klasse8.koordinatensystem"), "heute 3 von 3 richtig");
    EXPECT_EQ(reasonOf("klasse8.ungleichungen"), "nur aufgedeckt, noch nicht selbst gelöst");
    EXPECT_EQ(reasonOf("klasse8.geraden"), "noch nie geübt");
    // Revealed, it is practised: it no longer pushes the others out as new.
    EXPECT_EQ(s.front().topic->id, "klasse8.proportionale-funktionen");
    EXPECT_EQ(shaded.dueIn(Today + 1), 0) << "back tomorrow";
}

TEST(Practice, WhenNothingIsDueTheTopicPractisedLongestAgoIsNext)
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
    // The next day every one right again, the last wrong: box 2 for the
    // others, box 1 for it, which is due the day after, before them.
    for (Card &c : eight)
        c.judge(Today + 1, &c != &eight.back(), at++);
    ASSERT_EQ(eight.back().box, 1);
    ASSERT_EQ(eight.front().box, 2);
    EXPECT_EQ(Suggest(eight, 8, Today + 2, 1).front().topic->id, eight.back().topic->id);
}
