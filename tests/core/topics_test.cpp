/*
 * Checks the table of topics, the menu texts derived from it and the timing of answers. A topic is
 * found by its id or by its menu item, and captions and paths are then built from it. TaskTimer
 * reads a clock, numbers the attempts at a task and delivers an answer record for the topic passed
 * in, or nothing if the press does not count.
 */
#include "core/answer.h"
#include "core/menudata.h"
#include "core/topics.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace quadrivo;

TEST(Topics, IdsAreUniqueLowerCaseAsciiAndEachEntryOpensOneTopic)
{
    std::set<std::string_view> ids, items;
    for (const Topic &t : Topics()) {
        // insert() reports a repeated id or item through second, so a duplicate fails at the entry
        // that repeats it.
        EXPECT_TRUE(ids.insert(t.id).second) << t.id;
        EXPECT_TRUE(items.insert(t.item).second) << t.item;
        for (char c : t.id)
            EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-')
                << t.id;
        // Comparing addresses makes sure that a lookup returns the table's own entry and not a
        // copy, so pointers to topics can be compared.
        EXPECT_EQ(TopicById(t.id), &t);
        EXPECT_EQ(TopicByItem(t.item), &t);
        // Flag and prefix must agree in both directions: a demo under another prefix fails as
        // well.
        EXPECT_EQ(t.demo, t.id.starts_with("klasse9.demo."));
    }
    EXPECT_EQ(TopicById("klasse9.unbekannt"), nullptr);
    EXPECT_EQ(TopicByItem("Anzeigen1"), nullptr);
}

TEST(Topics, MenuTextsComeFromTheMenuWithoutAccessKeys)
{
    struct Case {
        const char *id, *path, *caption, *klasse;
    } cases[] = {
        {"klasse8.koordinatensystem", "Klasse 8 > Koordinatensystem", "Koordinatensystem", "Klasse 8"},
        {"klasse8.schnittpunkt-aus-graphen", "Klasse 8 > Schnittpunkt von Geraden > Aus Graphen",
         "Aus Graphen", "Klasse 8"},
        {"klasse9.demo.allgemeine-parabel", "Klasse 9 > Demo > Allgemeine Parabel",
         "Allgemeine Parabel", "Klasse 9"},
        {"klasse9.schnittpunkte-parabel-gerade", "Klasse 9 > Schnittpunkte Parabel-Gerade",
         "Schnittpunkte Parabel-Gerade", "Klasse 9"},
        // The menu's caption «Trigonometie» is spelt right in our texts.
        {"klasse10.rechtwinklige-dreiecke", "Klasse 10 > Trigonometrie > Berechnungen in rechtwinkligen Dreiecken",
         "Berechnungen in rechtwinkligen Dreiecken", "Klasse 10"},
    };
    for (const Case &c : cases) {
        const Topic *t = TopicById(c.id);
        ASSERT_NE(t, nullptr) << c.id;
        EXPECT_EQ(MenuPath(*t), c.path);
        EXPECT_EQ(MenuCaption(*t), c.caption);
        EXPECT_EQ(ClassCaption(*t), c.klasse);
        // PathInClass() is the path without its first step, so the two parts joined must give the
        // whole path again.
        EXPECT_EQ(ClassCaption(*t) + " > " + PathInClass(*t), c.path);
    }
}

TEST(Answer, OutcomeNamesRoundTripAndTheScriptedClockTimesTasks)
{
    for (Outcome o : {Outcome::Right, Outcome::Wrong, Outcome::Revealed}) {
        Outcome back{};
        ASSERT_TRUE(OutcomeFromName(OutcomeName(o), back));
        EXPECT_EQ(back, o);
    }
    Outcome none{};
    // This word is not one of the names, and the function says so by returning false.
    EXPECT_FALSE(OutcomeFromName("richtig", none));

    ScriptedClock clock(5000);
    TaskTimer timer(clock);
    // The clock counts milliseconds and the timer runs from its construction, so it reads 2.5 s
    // and not 7.5 s.
    clock.advance(2500);
    EXPECT_DOUBLE_EQ(timer.seconds(), 2.5);
    timer.start();
    EXPECT_DOUBLE_EQ(timer.seconds(), 0);
}

// Each press on the task on display is its next attempt, timed from the
// previous one; a new task starts again at attempt 1 under its own id.
TEST(Answer, TheTimerNumbersTheAttemptsOfATaskAndTimesEachFromThePreviousOne)
{
    const Topic *topic = TopicById("klasse8.geraden");
    ScriptedClock clock;
    TaskTimer timer(clock);
    EXPECT_FALSE(timer.judged(topic, Outcome::Wrong)); // no task yet
    struct Press {
        const char *task; // posed before the press, or nullptr: the same task
        std::int64_t wait;
        Outcome outcome;
        int attempt;
        double seconds;
    } presses[] = {
        {"a", 30'000, Outcome::Wrong, 1, 30.0},
        {nullptr, 6'500, Outcome::Wrong, 2, 6.5},
        {nullptr, 4'000, Outcome::Right, 3, 4.0},
        {"b", 2'000, Outcome::Revealed, 1, 2.0},
    };
    for (const Press &p : presses) {
        // Without a new task the id stays and the attempts go on to 2 and 3. The second press
        // reads 6.5 s since the first one, not 36.5 s since the task was posed.
        if (p.task)
            timer.start(p.task);
        clock.advance(p.wait);
        const auto answer = timer.judged(topic, p.outcome);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->task, timer.task());
        EXPECT_EQ(answer->topic, topic);
        EXPECT_EQ(answer->outcome, p.outcome);
        EXPECT_EQ(answer->attempt, p.attempt);
        EXPECT_DOUBLE_EQ(answer->seconds, p.seconds);
    }
    EXPECT_EQ(timer.task(), "b");
    // A demo topic yields no answer, even while task b is running.
    EXPECT_FALSE(timer.judged(TopicById("klasse9.demo.normalparabeln"), Outcome::Right));
}
