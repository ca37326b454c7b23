#include "core/classfigures.h"

#include <gtest/gtest.h>

using namespace quadrivo;

namespace {

std::size_t TopicIndex(std::string_view id)
{
    for (std::size_t i = 0; i < ClassTopics().size(); ++i)
        if (ClassTopics()[i]->id == id)
            return i;
    ADD_FAILURE() << id;
    return 0;
}

// A pupil's figures: in each listed topic `judged` judged tasks, of them
// `right` right at the first try.
struct Figures {
    const char *topic;
    int right, judged;
};
PupilFigures Pupil(const char *name, std::int64_t last, std::initializer_list<Figures> figures)
{
    PupilFigures p = NoFigures(name);
    p.last = last;
    for (const Figures &f : figures) {
        TopicTally &t = p.topics[TopicIndex(f.topic)];
        t.tasks = t.judged = f.judged;
        t.firstTry = f.right;
        t.notSolved = f.judged - f.right;
        t.last = last;
    }
    return p;
}

std::string Day(std::int64_t utc)
{
    return "day " + std::to_string(utc);
}

constexpr std::int64_t Now = 1'800'000'000;
constexpr std::int64_t DaySeconds = 24 * 3600;

ClassFigures Class9a()
{
    return {"9a",
            {Pupil("anna", Now - DaySeconds, {{"klasse9.normalparabel", 4, 4}, {"klasse8.geraden", 1, 3}}),
             Pupil("ben", Now - 14 * DaySeconds - 1, {{"klasse9.normalparabel", 1, 2}, {"klasse8.geraden", 1, 3}}),
             Pupil("carl", 0, {}),
             Pupil("dora", Now - 14 * DaySeconds, {{"klasse9.scheitelpunktform", 2, 5},
                                                   {"klasse8.koordinatensystem", 1, 4}})}};
}

} // namespace

TEST(ClassFigures, TopicsAreTheMenusExercisesWithoutDemonstrations)
{
    ASSERT_FALSE(ClassTopics().empty());
    const Topic *previous = nullptr;
    for (const Topic *t : ClassTopics()) {
        EXPECT_FALSE(t->demo) << t->id;
        EXPECT_TRUE(!previous || previous < t) << "menu order";
        previous = t;
    }
    EXPECT_EQ(ClassTopics().size(), 14u);
}

TEST(ClassFigures, WeakTopicsHaveTheLowestShareAmongThoseWithEnoughTasks)
{
    const ClassFigures c = Class9a();
    EXPECT_EQ(ClassTotal(c, TopicIndex("klasse8.geraden")).judged, 6);
    EXPECT_EQ(ClassTotal(c, TopicIndex("klasse8.geraden")).firstTry, 2);
    // Geraden 2/6, Scheitelpunktform 2/5, Normalparabel 5/6; the
    // coordinates (1/4) have too few tasks to count.
    const auto weak = WeakTopics(c);
    ASSERT_EQ(weak.size(), 3u);
    EXPECT_EQ(weak[0].topic->id, "klasse8.geraden");
    EXPECT_EQ(weak[1].topic->id, "klasse9.scheitelpunktform");
    EXPECT_EQ(weak[2].topic->id, "klasse9.normalparabel");
    EXPECT_EQ(WeakTopicText(weak[1]), "Klasse 9 > Scheitelpunktform (40 %)");
    EXPECT_EQ(WeakTopics(c, 1).size(), 1u);
    EXPECT_TRUE(WeakTopics(ClassFigures{"leer", {}}).empty());
}

TEST(ClassFigures, EqualSharesKeepTheMenuOrder)
{
    const ClassFigures c{"9b", {Pupil("eva", Now, {{"klasse9.potenzfunktionen", 1, 5},
                                                   {"klasse8.geraden", 2, 10}})}};
    const auto weak = WeakTopics(c);
    ASSERT_EQ(weak.size(), 2u);
    EXPECT_EQ(weak[0].topic->id, "klasse8.geraden");
}

TEST(ClassFigures, InactivePupilsHaveNoAnswerForFourteenDays)
{
    EXPECT_EQ(InactivePupils(Class9a(), Now), (std::vector<std::string>{"ben", "carl"}));
}

TEST(ClassFigures, ClassTableHasAPupilPerRowAndTheClassLast)
{
    const FigureTable t = ClassTable(Class9a(), Day);
    ASSERT_EQ(t.columns.size(), ClassTopics().size() + 2);
    EXPECT_EQ(t.columns[TopicIndex("klasse8.schnittpunkt-aus-graphen") + 1].head,
              "Klasse 8\nSchnittpunkt von Geraden\nAus Graphen");
    ASSERT_EQ(t.rows.size(), 5u);
    const std::size_t geraden = TopicIndex("klasse8.geraden") + 1;
    struct Cell {
        std::size_t row, column;
        const char *text;
        ShareBand band;
    } cells[] = {
        {0, 0, "anna", ShareBand::None},
        {0, geraden, "33 % (3)", ShareBand::Low},
        {0, TopicIndex("klasse9.normalparabel") + 1, "100 % (4)", ShareBand::High},
        {1, TopicIndex("klasse9.normalparabel") + 1, "50 % (2)", ShareBand::Middle},
        {2, geraden, "–", ShareBand::None},
        {2, t.columns.size() - 1, "–", ShareBand::None},
        {0, t.columns.size() - 1, "day 1799913600", ShareBand::None},
        {4, 0, "ganze Klasse", ShareBand::None},
        {4, geraden, "33 % (6)", ShareBand::Low},
        {4, t.columns.size() - 1, "day 1799913600", ShareBand::None},
    };
    for (const Cell &c : cells) {
        EXPECT_EQ(t.rows[c.row].cells[c.column].text, c.text) << c.row << "," << c.column;
        EXPECT_EQ(t.rows[c.row].cells[c.column].band, c.band) << c.row << "," << c.column;
    }
    EXPECT_EQ(t.rows[4].kind, FigureRow::Kind::Total);
}

TEST(FigureTable, SortingKeepsHeadingsAndTheTotalInPlace)
{
    FigureTable t = ClassTable(Class9a(), Day);
    const int normalparabel = int(TopicIndex("klasse9.normalparabel")) + 1;
    const auto order = [&] {
        std::string keys;
        for (const FigureRow &r : t.rows)
            keys += (r.kind == FigureRow::Kind::Total ? std::string("=") : r.key) + " ";
        return keys;
    };
    // anna 100 %, ben 50 %, carl and dora without a share: last either way.
    SortRows(t, normalparabel, false);
    EXPECT_EQ(order(), "ben anna carl dora = ");
    SortRows(t, normalparabel, true);
    EXPECT_EQ(order(), "anna ben carl dora = ");
    SortRows(t, 0, true);
    EXPECT_EQ(order(), "dora carl ben anna = ");
    SortRows(t, int(t.columns.size()) - 1, false);
    EXPECT_EQ(order(), "ben dora anna carl = ");
    SortRows(t, 99, false); // no such column: unchanged
    EXPECT_EQ(order(), "ben dora anna carl = ");

    std::vector<TopicTally> tallies;
    for (const Topic &topic : Topics())
        tallies.push_back(TopicTally{&topic, topic.id == "klasse8.ungleichungen" ? 3 : 0});
    FigureTable progress = ProgressTable(tallies, false, Day);
    SortRows(progress, 1, true);
    EXPECT_EQ(progress.rows[0].kind, FigureRow::Kind::Heading);
    EXPECT_EQ(progress.rows[1].key, "klasse8.ungleichungen");
    EXPECT_EQ(progress.rows[8].kind, FigureRow::Kind::Heading);
    EXPECT_EQ(progress.rows[8].cells[0].text, "Klasse 9");
}

TEST(FigureTable, CsvHasThePrefaceTheHeadsAndEveryRowButHeadings)
{
    const ClassFigures c{"9a", {Pupil("anna;b", Now, {{"klasse8.geraden", 2, 3}})}};
    const std::string csv = CsvText(ClassTable(c, Day), {{"Klasse", "9a"}, {"Zeitraum", "letzte 7 Tage"}});
    ASSERT_EQ(csv.rfind(Utf8Bom, 0), 0u);
    EXPECT_NE(csv.find("\xEF\xBB\xBFKlasse;9a\r\nZeitraum;letzte 7 Tage\r\n\r\nName;Klasse 8 > Koordinatensystem: "
                       "Anteil richtig (%);Klasse 8 > Koordinatensystem: Aufgaben;"),
              std::string::npos);
    EXPECT_NE(csv.find(";Zuletzt aktiv\r\n\"anna;b\";;0;"), std::string::npos) << csv;
    EXPECT_NE(csv.find(";66,7;3;"), std::string::npos);
    EXPECT_NE(csv.find("\r\nganze Klasse;;0;"), std::string::npos);
    EXPECT_EQ(csv.substr(csv.size() - 17), ";day " + std::to_string(Now) + "\r\n");
}
