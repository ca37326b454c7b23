/*
 * Checks the class figures on their way from single tallies to weak topics, lists of pupils not
 * practising, tables, the report and CSV text. Most tests start from the same four pupils, built
 * anew at each call, whose numbers lie on or next to the borders that decide a result, such as
 * five tasks or fourteen days. Time never comes from the system clock: the current moment and the
 * date formatter are passed in, so the expected texts hold on any day. Topics are named by id and
 * looked up, once as an index into the tallies and once as a column of a table; the two numbers
 * are not interchangeable.
 */
#include "core/classfigures.h"

#include <gtest/gtest.h>

using namespace quadrivo;

namespace {

// The position in ClassTopics, which is also the index into a pupil's topics.
std::size_t TopicIndex(std::string_view id)
{
    for (std::size_t i = 0; i < ClassTopics().size(); ++i)
        if (ClassTopics()[i]->id == id)
            return i;
    // ADD_FAILURE marks the test as failed and goes on; a fatal assertion cannot be used in a
    // function that returns a value. The 0 after it only keeps the index usable in a list that is
    // not empty.
    ADD_FAILURE() << id;
    return 0;
}

// A pupil's figures: in each listed topic `judged` judged tasks, of them
// `right` right at the first try.
struct Figures {
    const char *topic;
    // The right ones must not exceed the judged ones, since the difference becomes the count of
    // unsolved tasks.
    int right, judged;
};
PupilFigures Pupil(const char *name, std::int64_t last, std::initializer_list<Figures> figures)
{
    PupilFigures p = NoFigures(name);
    p.last = last;
    for (const Figures &f : figures) {
        TopicTally &t = p.topics[TopicIndex(f.topic)];
        // Each task counts as judged here; a test that needs revealed tasks sets them in the tally
        // afterwards.
        t.tasks = t.judged = f.judged;
        t.firstTry = f.right;
        t.notSolved = f.judged - f.right;
        t.last = last;
    }
    return p;
}

// The column of a topic in a class table.
std::size_t Column(const FigureTable &t, std::string_view id)
{
    for (std::size_t c = 0; c < t.columns.size(); ++c)
        if (t.columns[c].key == id)
            return c;
    ADD_FAILURE() << "no column " << id;
    return 0;
}

std::string Day(std::int64_t utc)
{
    return "day " + std::to_string(utc);
}

constexpr std::int64_t Now = 1'800'000'000;
constexpr std::int64_t DaySeconds = 24 * 3600;

// Right of judged, over all topics: anna 5/7, ben 2/5, carl nothing, dora 3/9, together 10/21. The
// last answers of ben and dora lie one second apart, on either side of the fourteen-day border.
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
        // Comparing addresses tells the menu order only as long as the topics lie in one array in
        // that order.
        EXPECT_TRUE(!previous || previous < t) << "menu order";
        previous = t;
    }
    EXPECT_EQ(ClassTopics().size(), 14u);
}

TEST(ClassFigures, WeakTopicsHaveTheLowestShareAmongThoseWithEnoughTasks)
{
    const ClassFigures c = Class9a();
    // Summed over the pupils: anna and ben each have 1 of 3, which makes 2 of 6.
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
    // The second argument caps the length of the list.
    EXPECT_EQ(WeakTopics(c, 1).size(), 1u);
    EXPECT_TRUE(WeakTopics(ClassFigures{"leer", {}}).empty());
}

TEST(ClassFigures, EqualSharesKeepTheMenuOrder)
{
    // Both shares are 20 % (1/5 and 2/10). The pupil's list names the later topic first, so the
    // expected order can only come from the menu.
    const ClassFigures c{"9b", {Pupil("eva", Now, {{"klasse9.potenzfunktionen", 1, 5},
                                                   {"klasse8.geraden", 2, 10}})}};
    const auto weak = WeakTopics(c);
    ASSERT_EQ(weak.size(), 2u);
    EXPECT_EQ(weak[0].topic->id, "klasse8.geraden");
}

TEST(ClassFigures, InactivePupilsHaveNoAnswerForFourteenDaysAndTheOthersNeverPractised)
{
    // dora, at exactly fourteen days, still counts as active; ben is one second past it. carl has
    // no answer at all and belongs to the other list alone.
    EXPECT_EQ(InactivePupils(Class9a(), Now), (std::vector<std::string>{"ben"}));
    EXPECT_EQ(NeverPractised(Class9a()), (std::vector<std::string>{"carl"}));
    EXPECT_EQ(NotPractisingLines(Class9a(), Now),
              (std::vector<std::string>{"Seit 14 Tagen nicht geübt: ben", "Noch nie geübt: carl"}));
    // Seen from fourteen days earlier, ben's last answer is one second old, so the line for
    // inactive pupils is left out altogether.
    EXPECT_EQ(NotPractisingLines(Class9a(), Now - 14 * DaySeconds), (std::vector<std::string>{"Noch nie geübt: carl"}));
    // eva has no tallies but a last answer, and that is enough to count as practising.
    const ClassFigures busy{"9b", {Pupil("eva", Now, {})}};
    EXPECT_EQ(NotPractisingLines(busy, Now), (std::vector<std::string>{"Alle haben in den letzten 14 Tagen geübt."}));
}

TEST(ClassFigures, ClassTableHasAPupilPerRowTheirTotalsAndTheClassLast)
{
    const FigureTable t = ClassTable(Class9a(), Day);
    // Name, Gesamt, the four topics practised in menu order, Zuletzt aktiv.
    ASSERT_EQ(t.columns.size(), 7u);
    // The name and the total come before the topics, so the topic columns start at index 2.
    EXPECT_EQ(t.fixedColumns, 2u);
    EXPECT_EQ(t.columns[1].head, "Gesamt");
    EXPECT_EQ(t.columns[2].key, "klasse8.koordinatensystem");
    EXPECT_EQ(t.columns[5].key, "klasse9.scheitelpunktform");
    // Four pupils and the row of the whole class.
    ASSERT_EQ(t.rows.size(), 5u);
    const std::size_t geraden = Column(t, "klasse8.geraden"), last = t.columns.size() - 1;
    struct Cell {
        std::size_t row, column;
        const char *text;
        ShareBand band;
    } cells[] = {
        {0, 0, "anna", ShareBand::None},
        {0, 1, "71 % (7)", ShareBand::Middle},
        {0, geraden, "33 % (3)", ShareBand::Low},
        {0, Column(t, "klasse9.normalparabel"), "100 % (4)", ShareBand::High},
        {1, Column(t, "klasse9.normalparabel"), "50 % (2)", ShareBand::Middle},
        {2, 1, "–", ShareBand::None},
        {2, geraden, "–", ShareBand::None},
        {2, last, "nie", ShareBand::None},
        {0, last, "day 1799913600", ShareBand::None},
        {4, 0, "ganze Klasse", ShareBand::None},
        {4, 1, "48 % (21)", ShareBand::Low},
        {4, geraden, "33 % (6)", ShareBand::Low},
        {4, last, "day 1799913600", ShareBand::None},
    };
    // The class share is 10/21, about 47.6 %: shown as 48 % and still Low, while ben's 50 % is
    // already Middle. The class was last active when its latest pupil was, which is anna.
    for (const Cell &c : cells) {
        EXPECT_EQ(t.rows[c.row].cells[c.column].text, c.text) << c.row << "," << c.column;
        EXPECT_EQ(t.rows[c.row].cells[c.column].band, c.band) << c.row << "," << c.column;
    }
    EXPECT_EQ(t.rows[4].kind, FigureRow::Kind::Total);
}

TEST(ClassFigures, AllTopicsShowTheUnpractisedOnesTooWithTheirHeadsInLines)
{
    const FigureTable all = ClassTable(Class9a(), Day, true);
    // The three others are the name, the total and the last activity.
    ASSERT_EQ(all.columns.size(), ClassTopics().size() + 3);
    EXPECT_EQ(all.columns[Column(all, "klasse8.schnittpunkt-aus-graphen")].head,
              "Klasse 8\nSchnittpunkt von Geraden\nAus Graphen");
    EXPECT_EQ(all.columns[Column(all, "klasse10.rechtwinklige-dreiecke")].head,
              "Klasse 10\nTrigonometrie\nBerechnungen in\nrechtwinkligen Dreiecken");
    EXPECT_EQ(all.rows[0].cells[Column(all, "klasse9.potenzfunktionen")].text, "–");
    // With no pupil there is no practised topic, so only those three columns remain.
    EXPECT_EQ(ClassTable(ClassFigures{"leer", {}}, Day).columns.size(), 3u);
}

TEST(ClassFigures, ATopicThatOnlyRevealsSaysSoWithItsTasks)
{
    ClassFigures c{"9c", {Pupil("ida", Now, {{"klasse8.geraden", 1, 2}})}};
    TopicTally &shown = c.pupils[0].topics[TopicIndex("klasse9.schnittpunkte-parabel-gerade")];
    // Tasks without a single judged one: there is no share to show, and none to colour or sort by.
    shown.tasks = shown.revealed = 21;
    const FigureTable t = ClassTable(c, Day);
    const FigureCell &cell = t.rows[0].cells[Column(t, "klasse9.schnittpunkte-parabel-gerade")];
    EXPECT_EQ(cell.text, "aufgedeckt (21)");
    EXPECT_EQ(cell.band, ShareBand::None);
    EXPECT_FALSE(cell.value);
    // A topic fills two CSV fields, share and tasks; the missing share stays empty rather than
    // becoming 0.
    EXPECT_EQ(cell.csv, (std::vector<std::string>{"", "21"}));
    // «Gesamt» counts the 21 tasks, its share only the judged ones.
    EXPECT_EQ(t.rows[0].cells[1].text, "50 % (23)");
}

TEST(ClassFigures, TheReportHoldsTheFactsTheListsAndTheTable)
{
    const ClassReport r = MakeClassReport(Class9a(), "letzte 28 Tage (x bis y)", Now, "15.01.2027 08:00", Day);
    EXPECT_EQ(r.title, "Klassenübersicht 9a");
    EXPECT_EQ(r.facts, (std::vector<std::pair<std::string, std::string>>{
                           {"Klasse", "9a"}, {"Zeitraum", "letzte 28 Tage (x bis y)"}, {"Stand", "15.01.2027 08:00"}}));
    EXPECT_EQ(r.weakTopics, "Am seltensten richtig: Klasse 8 > Geraden (33 %); Klasse 9 > Scheitelpunktform (40 %); "
                            "Klasse 9 > Normalparabel (83 %)");
    EXPECT_EQ(r.notPractising, NotPractisingLines(Class9a(), Now));
    // rfind with position 0 can match at the start only, so a result of 0 means "begins with". The
    // escape \xBF ends before the K because K is no hexadecimal digit; a letter from A to F there
    // would be read into it.
    EXPECT_EQ(ClassReportCsv(r).rfind("\xEF\xBB\xBFKlasse;9a\r\nZeitraum;letzte 28 Tage (x bis y)\r\nStand;15.01.2027 08:00\r\n\r\nName;", 0),
              0u);
    EXPECT_EQ(WeakTopicsLine({}), "Noch kein Thema mit mindestens 5 Aufgaben im Zeitraum.");
}

TEST(FigureTable, SortingKeepsHeadingsAndTheTotalInPlace)
{
    FigureTable t = ClassTable(Class9a(), Day);
    const int normalparabel = int(Column(t, "klasse9.normalparabel"));
    // The row keys in table order, with "=" for the total. SortRows changes the table itself, so
    // each sort below starts from the order the one before it left.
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
    // Descending by name, yet the total stays at the end.
    EXPECT_EQ(order(), "dora carl ben anna = ");
    // «Gesamt»: ben 2/5, dora 3/9, anna 5/7; carl has none.
    SortRows(t, 1, false);
    EXPECT_EQ(order(), "dora ben anna carl = ");
    SortRows(t, int(t.columns.size()) - 1, false);
    // Oldest activity first; carl, who has none, again comes last.
    EXPECT_EQ(order(), "ben dora anna carl = ");
    SortRows(t, 99, false); // no such column: unchanged
    EXPECT_EQ(order(), "ben dora anna carl = ");

    std::vector<TopicTally> tallies;
    // One topic alone gets a number other than 0, so a descending sort has to bring it to the top
    // of its group.
    for (const Topic &topic : Topics())
        tallies.push_back(TopicTally{&topic, topic.id == "klasse8.ungleichungen" ? 3 : 0});
    FigureTable progress = ProgressTable(tallies, false, Day);
    SortRows(progress, 1, true);
    EXPECT_EQ(progress.rows[0].kind, FigureRow::Kind::Heading);
    EXPECT_EQ(progress.rows[1].key, "klasse8.ungleichungen");
    // The next heading keeps its row: sorting moves rows within their group, not across headings.
    EXPECT_EQ(progress.rows[8].kind, FigureRow::Kind::Heading);
    EXPECT_EQ(progress.rows[8].cells[0].text, "Klasse 9");
}

TEST(FigureTable, CsvHasThePrefaceTheHeadsAndEveryRowButHeadings)
{
    const ClassFigures c{"9a", {Pupil("anna;b", Now, {{"klasse8.geraden", 2, 3}})}};
    const std::string csv = CsvText(ClassTable(c, Day), {{"Klasse", "9a"}, {"Zeitraum", "letzte 7 Tage"}});
    ASSERT_EQ(csv.rfind(Utf8Bom, 0), 0u);
    EXPECT_NE(csv.find("\xEF\xBB\xBFKlasse;9a\r\nZeitraum;letzte 7 Tage\r\n\r\nName;Gesamt: Anteil richtig (%);"
                       "Gesamt: Aufgaben;Klasse 8 > Geraden: Anteil richtig (%);Klasse 8 > Geraden: Aufgaben;Zuletzt "
                       "aktiv\r\n"),
              std::string::npos)
        << csv;
    // The name holds the separator and is therefore quoted. 2/3 is written as 66,7 with a decimal
    // comma, which needs no quotes between semicolons.
    EXPECT_NE(csv.find("\r\n\"anna;b\";66,7;3;66,7;3;"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\nganze Klasse;66,7;3;66,7;3;"), std::string::npos);
    // The last 17 characters are the semicolon, "day ", ten digits and the line end, so the class
    // row closes the text.
    EXPECT_EQ(csv.substr(csv.size() - 17), ";day " + std::to_string(Now) + "\r\n");
}
