// Every exercise topic, opened by its menu entry: a right and a wrong
// answer (or a revealed solution) and the event each one sends through
// Shell::answered, an attempt of the task on display with the seconds since
// the previous attempt (or since the task was posed) taken from a scripted
// clock. Demonstrations send nothing. Then scripted sessions into a real
// record file: the rows it holds and the figures of «Lernstand».

#include "core/answer.h"
#include "core/topics.h"
#include "driver.h"
#include "record/record.h"
#include "../valuetable_scripts.h"
#include "windows/functiongraph.h"
#include "windows/quadraticequation.h"
#include "windows/vertexform.h"

#include <QSlider>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

using Action = std::function<void(Driver &)>;

// A new task is posed, or the last one kept, and after a while answered;
// the outcomes the answer sends.
struct Attempt {
    Action answer;
    std::vector<Outcome> events;
    bool sameTask = false;
};

struct Case {
    const char *topic;
    const char *item; // the menu entry that opens the topic
    Action pose;
    std::vector<Attempt> attempts;
    friend void PrintTo(const Case &c, std::ostream *os) { *os << c.topic; }
};

Action click(const char *button)
{
    return [button](Driver &d) { d.click(button); };
}

Action withDraws(const char *button, std::vector<int> draws)
{
    return [button, draws](Driver &d) { d.clickWithDraws(button, draws); };
}

// Types the texts into the boxes, then clicks the button.
Action typeAndClick(std::vector<std::pair<const char *, const char *>> boxes, const char *button)
{
    return [boxes, button](Driver &d) {
        for (const auto &[box, text] : boxes)
            d.type(box, text);
        if (button)
            d.click(button);
    };
}

// The expected formula row of the function-graph window's task, typed into
// Edit1 .. Edit3 (and Edit4 in the power layout); `spoil` replaces Edit2.
Action parabelRow(functiongraph::Mode mode, const char *spoil = nullptr)
{
    return [mode, spoil](Driver &d) {
        const auto *w = static_cast<FunctionGraphWindow *>(d.window());
        const functiongraph::Expected e = w->task().expectedTexts(mode);
        d.type("Edit1", QString::fromStdString(e.factor));
        d.type("Edit2", spoil ? QString::fromUtf8(spoil) : QString::fromStdString(e.middle));
        d.type("Edit3", QString::fromStdString(e.constant));
        if (functiongraph::Info(mode).layout == functiongraph::Layout::Power)
            d.type("Edit4", QString::fromStdString(e.exponent));
        d.click("Button1");
    };
}

Action qgleichungAnswer(bool right, const char *button)
{
    return [right, button](Driver &d) {
        const auto &task = static_cast<QuadraticEquationWindow *>(d.window())->task();
        d.type("Edit1", QString::fromStdString(task.smallerSolution()));
        d.type("Edit2", QString::fromStdString(right ? task.largerSolution() : task.smallerSolution() + "0"));
        if (button)
            d.click(button);
    };
}

Action scheitelAnswer(bool right)
{
    return [right](Driver &d) {
        const auto &task = static_cast<VertexFormWindow *>(d.window())->task();
        d.type("Edit1", QString::fromStdString(task.vertexForm()));
        d.type("Edit2", right ? QString::fromStdString(task.vertex()) : QStringLiteral("S(0|0)"));
        d.control<QSlider>("TrackBar1")->setValue(int((task.stretchFactor() * 2).num()));
        d.control<QSlider>("TrackBar2")->setValue(-task.bracketNumber());
        d.control<QSlider>("TrackBar3")->setValue(task.vertexY());
        d.click("Button2");
    };
}

// The pixel of the grid point (x, y) of the point-coordinates window.
QPoint gridPixel(int x, int y)
{
    return {400 + 35 * x, 370 - 35 * y};
}

const Outcome Right = Outcome::Right;
const Outcome Wrong = Outcome::Wrong;
const Outcome Revealed = Outcome::Revealed;

const Case Cases[] = {
    {"klasse8.koordinatensystem", "Koordinatensystem1", withDraws("button2", {13, 12}), // P(3|2)
     {{[](Driver &d) { d.clickAt("Zeichenflaeche", gridPixel(3, 2)); }, {Right}},
      {[](Driver &d) { d.clickAt("Zeichenflaeche", gridPixel(2, 3)); }, {Wrong}}}},
    {"klasse8.proportionale-funktionen", "ProportiohnaleFunktionen1", withDraws("Button2", Prop3),
     {{typeAndClick({{"Edit11", "3"}, {"Edit6", "-9"}, {"Edit8", "69"}, {"Edit9", "108"}, {"Edit10", "150"}},
                    "Button1"),
       {Right}},
      // The rule line right, one y cell wrong: the task is wrong.
      {typeAndClick({{"Edit11", "3"}, {"Edit6", "-9"}, {"Edit8", "69"}, {"Edit9", "108"}, {"Edit10", "15"}},
                    "Button1"),
       {Wrong}}}},
    {"klasse8.lineare-funktionen", "Funktionen1", withDraws("Button2", LinM2C4),
     {{typeAndClick({{"Edit11", "-2"}, {"Edit6", "18"}, {"Edit7", "-4"}, {"Edit9", "-84"}}, "Button1"), {Right}},
      {typeAndClick({{"Edit11", "2"}, {"Edit6", "18"}, {"Edit7", "-4"}, {"Edit9", "-84"}}, "Button1"), {Wrong}}}},
    {"klasse8.geraden", "Geraden1", withDraws("Button2", {5, 5, 7, 7}), // through (0|0) and (2|2)
     {{typeAndClick({{"Edit1", "1"}, {"Edit2", "0"}}, "Button5"), {Right}},
      {typeAndClick({{"Edit1", "1"}, {"Edit2", "2"}}, "Button5"), {Wrong}}}},
    {"klasse8.schnittpunkt-aus-graphen", "MenuSPausGr", withDraws("Button2", {7, 6, 9, 4}), // x + 2, -x + 4
     {{typeAndClick({{"Edit1", "1"}, {"Edit2", "2"}, {"Edit3", "-1"}, {"Edit4", "4"}}, "Button5"), {Right}},
      {typeAndClick({{"Edit1", "1"}, {"Edit2", "2"}, {"Edit3", "1"}, {"Edit4", "4"}}, "Button5"), {Wrong}},
      // "S anzeigen" after a check reveals S.
      {click("Button7"), {Revealed}, true}}},
    {"klasse8.schnittpunkt-aus-funktionsgleichung", "MenuSPausFgl",
     withDraws("Button8", {7, 6, 9, 4}), // x + 2, -x + 4
     {{typeAndClick({{"Edit5", "1"}, {"Edit6", "3"}}, "Button9"), {Revealed}},
      // Without both coordinates nothing is revealed.
      {typeAndClick({{"Edit5", "1"}}, "Button9"), {}}}},
    {"klasse8.ungleichungen", "Ungleichungen1", click("Button1"), {{click("Button2"), {Revealed}}}},
    {"klasse9.quadratische-gleichung", "QuadratischeGleichung2", click("Button2"),
     {{qgleichungAnswer(true, "Button1"), {Right}}, {qgleichungAnswer(false, "Button1"), {Wrong}}}},
    {"klasse9.normalparabel", "Normalparabel", click("Button3"),
     {{parabelRow(functiongraph::Mode::NormalParabola), {Right}},
      {parabelRow(functiongraph::Mode::NormalParabola, "x"), {Wrong}}}},
    {"klasse9.allgemeine-parabel", "AllgemeineParabeln", click("Button3"),
     {{parabelRow(functiongraph::Mode::GeneralParabola), {Right}},
      {parabelRow(functiongraph::Mode::GeneralParabola, "x"), {Wrong}}}},
    {"klasse9.scheitelpunktform", "MenuItem7", click("Button1"),
     {{scheitelAnswer(true), {Right}}, {scheitelAnswer(false), {Wrong}}}},
    {"klasse9.schnittpunkte-parabel-gerade", "SchnParGer", click("Button1"), {{click("Button2"), {Revealed}}}},
    {"klasse9.potenzfunktionen", "Potenzfunktionen1", click("Button3"),
     {{parabelRow(functiongraph::Mode::PowerFunction), {Right}},
      {parabelRow(functiongraph::Mode::PowerFunction, "x"), {Wrong}}}},
    // The demonstrations fill in the answer themselves and report nothing,
    // not even where "Prüfen" judges what they filled in.
    {"klasse9.demo.normalparabeln", "Normalparabeln1", click("Button3"), {{click("Button1"), {}}}},
    {"klasse9.demo.allgemeine-parabel", "MenuItem6", click("Button3"), {{click("Button1"), {}}}},
    {"klasse9.demo.quadratische-gleichung", "QuadratischeGleichung3", click("Button2"),
     {{qgleichungAnswer(true, nullptr), {}}}},
    {"klasse9.demo.potenzfunktionen", "Potenzfunktionen3", click("Button3"), {{click("Button1"), {}}}},
    {"klasse9.demo.exponentialfunktionen", "Exponentialfunktionen1", click("Button3"), {{click("Button1"), {}}}},
    {"klasse10.rechtwinklige-dreiecke", "MenuItem5", click("Button2"), {{click("Button1"), {Revealed}}}},
};

class TopicEvents : public ::testing::TestWithParam<Case> {};

TEST_P(TopicEvents, EachJudgedAnswerSendsOneEventWithItsTopicOutcomeAndSeconds)
{
    const Case &c = GetParam();
    const Topic *topic = TopicById(c.topic);
    ASSERT_NE(topic, nullptr) << c.topic;
    EXPECT_STREQ(std::string(topic->item).c_str(), c.item);

    ScriptedClock clock(1'000'000);
    Driver d(clock);
    std::vector<JudgedAnswer> events;
    QObject::connect(&d.shell(), &Shell::answered, [&](const JudgedAnswer &a) { events.push_back(a); });
    ASSERT_NE(d.open(c.item), nullptr);

    std::int64_t wait = 1500;
    std::int64_t sincePrevious = 0;
    std::string task;         // the id of the task on display, once an attempt told it
    int attempts = 0;
    std::set<std::string> tasks;
    for (const Attempt &attempt : c.attempts) {
        if (!attempt.sameTask) {
            c.pose(d);
            sincePrevious = 0;
            task.clear();
            attempts = 0;
        }
        clock.advance(wait);
        sincePrevious += wait;
        events.clear();
        attempt.answer(d);
        ASSERT_EQ(events.size(), attempt.events.size()) << c.topic << " after " << sincePrevious << " ms";
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].topic, topic);
            EXPECT_EQ(events[i].outcome, attempt.events[i]);
            EXPECT_DOUBLE_EQ(events[i].seconds, sincePrevious / 1000.0);
            EXPECT_EQ(events[i].attempt, ++attempts);
            EXPECT_FALSE(events[i].task.empty());
            if (task.empty()) {
                task = events[i].task;
                EXPECT_TRUE(tasks.insert(task).second) << "each new task has an id of its own";
            }
            EXPECT_EQ(events[i].task, task);
            sincePrevious = 0;
        }
        wait += 2250;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTopic, TopicEvents, ::testing::ValuesIn(Cases));

TEST(TopicEvents, TheTableCoversEveryTopicOnce)
{
    std::multiset<std::string> table;
    for (const Case &c : Cases)
        table.insert(c.topic);
    std::multiset<std::string> topics;
    for (const Topic &t : Topics())
        topics.insert(std::string(t.id));
    EXPECT_EQ(table, topics);
}

// A check before the first task has no task to time and reports nothing.
TEST(TopicEvents, NothingIsReportedBeforeTheFirstTask)
{
    Driver d;
    int events = 0;
    QObject::connect(&d.shell(), &Shell::answered, [&] { ++events; });
    d.open("QuadratischeGleichung2");
    d.click("Button1");
    d.open("ProportiohnaleFunktionen1");
    d.click("Button1");
    d.open("Koordinatensystem1");
    d.clickAt("Zeichenflaeche", gridPixel(1, 1));
    EXPECT_EQ(events, 0);
}

// The question after five points is an answer of its own, timed from the
// moment it is asked.
TEST(TopicEvents, TheAnswerToTheFunctionQuestionIsJudged)
{
    for (const auto &[way, outcome] : {std::pair{QMessageBox::Yes, Right}, std::pair{QMessageBox::No, Wrong}}) {
        ScriptedClock clock;
        Driver d(clock);
        std::vector<JudgedAnswer> events;
        QObject::connect(&d.shell(), &Shell::answered, [&](const JudgedAnswer &a) { events.push_back(a); });
        d.open("Koordinatensystem1");
        for (int x = 0; x < 5; ++x)
            d.clickWithDraws("button2", {x, 10}); // five points with different x: a function
        clock.advance(60'000);
        d.clickWithDraws("button2", {});
        clock.advance(7'000);
        events.clear();
        d.answer(way);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].topic, TopicById("klasse8.koordinatensystem"));
        EXPECT_EQ(events[0].outcome, outcome);
        EXPECT_DOUBLE_EQ(events[0].seconds, 7.0);
        d.dismiss();
    }
}

// Scripted sessions into a real record file: menu entries, tasks posed,
// presses and the clock, then the rows the record holds (one per attempt,
// each with its task, its number and the seconds since the previous one)
// and the figures per topic as «Lernstand» shows them.

struct Step {
    const char *open = nullptr; // a menu entry chosen first
    Action pose;                // a new task, or none: the one on display
    std::int64_t wait = 0;      // ms on the clock before the press
    Action press;
};

struct Row {
    const char *topic;
    int task; // the session's tasks numbered from 0 in the order of their first attempt
    int attempt;
    const char *outcome;
    double seconds;
};

// The columns of «Lernstand» from «Aufgaben» to «Zeit».
struct Figures {
    const char *caption; // the topic's row
    std::vector<const char *> cells;
};

struct Session {
    const char *name;
    std::vector<Step> steps;
    std::vector<Row> rows;
    std::vector<Figures> figures;
    friend void PrintTo(const Session &s, std::ostream *os) { *os << s.name; }
};

const Action LinePosed = withDraws("Button2", {5, 5, 7, 7}); // through (0|0) and (2|2)
const Action LineRight = typeAndClick({{"Edit1", "1"}, {"Edit2", "0"}}, "Button5");
const Action LineWrong = typeAndClick({{"Edit1", "1"}, {"Edit2", "2"}}, "Button5");

const Session Sessions[] = {
    {"solved at the third try",
     {{"Geraden1", LinePosed, 30'000, LineWrong},
      {nullptr, nullptr, 6'000, LineWrong},
      {nullptr, nullptr, 4'000, LineRight}},
     {{"klasse8.geraden", 0, 1, "wrong", 30},
      {"klasse8.geraden", 0, 2, "wrong", 6},
      {"klasse8.geraden", 0, 3, "right", 4}},
     {{"Geraden", {"1", "0", "1", "0", "0", "0 %", "0:40"}}}},
    {"never solved, then a new task solved at once",
     {{"Geraden1", LinePosed, 20'000, LineWrong},
      {nullptr, nullptr, 10'000, LineWrong},
      {nullptr, LinePosed, 15'000, LineRight}},
     {{"klasse8.geraden", 0, 1, "wrong", 20},
      {"klasse8.geraden", 0, 2, "wrong", 10},
      {"klasse8.geraden", 1, 1, "right", 15}},
     {{"Geraden", {"2", "1", "0", "1", "0", "50 %", "0:45"}}}},
    {"revealed solutions",
     {{"Ungleichungen1", click("Button1"), 12'000, click("Button2")},
      {nullptr, click("Button1"), 8'000, click("Button2")}},
     {{"klasse8.ungleichungen", 0, 1, "revealed", 12}, {"klasse8.ungleichungen", 1, 1, "revealed", 8}},
     {{"Ungleichungen", {"2", "0", "0", "0", "2", "–", "0:20"}}}},
    // The function-graph window keeps its task when another of its topics
    // is chosen: a press before "Neu" is an attempt of that task, in the
    // topic that posed it.
    {"a press after a topic switch",
     {{"Normalparabel", click("Button3"), 10'000, nullptr},
      {"Potenzfunktionen1", nullptr, 5'000, parabelRow(functiongraph::Mode::PowerFunction)}},
     {{"klasse9.normalparabel", 0, 1, "right", 15}},
     {{"Normalparabel", {"1", "1", "0", "0", "0", "100 %", "0:15"}},
      {"Potenzfunktionen", {"0", "0", "0", "0", "0", "–", "0:00"}}}},
};

// Opens «Lernstand» and gives the cells of a topic's row.
QStringList lernstandCells(Driver &d, const char *caption)
{
    d.shell().Main->show();
    d.shell().Main->item(QStringLiteral("ExtrasLernstand"))->trigger();
    d.use("Lernstand");
    auto *table = d.control<QTableView>("Table");
    for (int r = 0; r < table->model()->rowCount(); ++r)
        if (d.cell("Table", r, 0).trimmed() == QString::fromUtf8(caption)) {
            QStringList cells;
            for (int c = 1; c <= 7; ++c)
                cells << d.cell("Table", r, c);
            return cells;
        }
    ADD_FAILURE() << "no row " << caption;
    return {};
}

// The record's rows in their order, with the tasks numbered as in Row.
std::vector<Row> storedRows(const QString &path, std::vector<QByteArray> &keep)
{
    std::vector<Row> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT topic, task, attempt, outcome, seconds FROM answers ORDER BY id")));
        std::map<QString, int> tasks;
        while (q.next()) {
            const int task = tasks.try_emplace(q.value(1).toString(), int(tasks.size())).first->second;
            keep.push_back(q.value(0).toString().toUtf8());
            const char *topic = keep.back().constData();
            keep.push_back(q.value(3).toString().toUtf8());
            rows.push_back({topic, task, q.value(2).toInt(), keep.back().constData(), q.value(4).toDouble()});
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
    return rows;
}

class RecordedSessions : public ::testing::TestWithParam<Session> {};

TEST_P(RecordedSessions, StoreOneRowPerAttemptAndCountTasks)
{
    const Session &s = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lernstand.sqlite"));
    ScriptedClock clock;
    std::vector<QByteArray> keep;
    {
        Driver d(clock);
        d.shell().keepRecord(path);
        for (const Step &step : s.steps) {
            if (step.open) {
                ASSERT_NE(d.open(step.open), nullptr) << step.open;
            }
            if (step.pose)
                step.pose(d);
            clock.advance(step.wait);
            if (step.press)
                step.press(d);
        }
        for (const Figures &f : s.figures) {
            QStringList want;
            for (const char *cell : f.cells)
                want << QString::fromUtf8(cell);
            EXPECT_EQ(lernstandCells(d, f.caption), want) << f.caption;
        }
    }
    const std::vector<Row> rows = storedRows(path, keep);
    ASSERT_EQ(rows.size(), s.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(rows[i].topic, s.rows[i].topic);
        EXPECT_EQ(rows[i].task, s.rows[i].task);
        EXPECT_EQ(rows[i].attempt, s.rows[i].attempt);
        EXPECT_STREQ(rows[i].outcome, s.rows[i].outcome);
        EXPECT_DOUBLE_EQ(rows[i].seconds, s.rows[i].seconds);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripted, RecordedSessions, ::testing::ValuesIn(Sessions));

// «Scheitelpunktform» judges again as often as the learner presses: one
// task checked three times is one task of three attempts, solved later.
TEST(RecordedSessions, OneTaskCheckedThreeTimesIsOneTaskOfThreeAttempts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lernstand.sqlite"));
    ScriptedClock clock;
    std::vector<QByteArray> keep;
    {
        Driver d(clock);
        d.shell().keepRecord(path);
        d.open("MenuItem7");
        d.click("Button1");
        for (bool right : {false, false, true}) {
            clock.advance(7'000);
            scheitelAnswer(right)(d);
        }
        EXPECT_EQ(lernstandCells(d, "Scheitelpunktform"),
                  (QStringList{"1", "0", "1", "0", "0", "0 %", "0:21"}));
    }
    const std::vector<Row> rows = storedRows(path, keep);
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[std::size_t(i)].task, 0);
        EXPECT_EQ(rows[std::size_t(i)].attempt, i + 1);
        EXPECT_DOUBLE_EQ(rows[std::size_t(i)].seconds, 7);
    }
}

} // namespace
