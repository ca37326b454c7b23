/*
 * Drives the function graph window through its menu entries and buttons, with the random draws
 * scripted so that each task is known in advance. An entry chooses the layout and the mode, "Neu"
 * turns the draws into a task and a picture, and a check button then judges the boxes or, in one
 * demo, fills them in. The checks read the labels, the visible controls, single pixels, the score
 * and the timer. Entries act on one shared window, so what an earlier entry left behind matters,
 * above all a running timer.
 */
#include "core/random.h"
#include "core/score.h"
#include "driver.h"
#include "pixels.h"
#include "shell/mainwindow.h"
#include "shell/shell.h"
#include "widgets/errorbox.h"
#include "widgets/imageview.h"
#include "windows/functiongraph.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

// Each test gets its own driver, and so its own window, score and timer. Assertions about state
// that carries over from one entry to the next only hold because the test itself chose those
// entries in that order.
class FunctionGraphWindowTest : public ::testing::Test {
protected:
    // Has to stay the first member: the window pointer and the score reference below are both
    // initialised from it, and members are initialised in the order of their declaration.
    Driver d;
    FunctionGraphWindow *w = static_cast<FunctionGraphWindow *>(d.use("Parabel"));

    // A reference, so a test can read it again after a click and see the new counts without
    // fetching the score anew.
    const Score &score = d.shell().score();

    // Only for entries that lead to the window under test; the other helpers go on reading the
    // controls through the same driver.
    void choose(const char *entry) { d.open(entry); }
    // "&Neu" with the given draws (mirrored, y-axis column, x-axis row,
    // stretch draws, exponent - 2).
    void clickNew(std::vector<int> draws) { d.clickWithDraws("Button3", std::move(draws)); }
    QString message() const { return d.text("Label2"); }
    QImage image() const { return d.picture(); }
    bool shown(const char *name) const { return d.visible(name); }
    QTimer *timer() const { return d.control<QTimer>("Timer1"); }
};

// Two sets of buttons appear here because the line layout has its own panel: Button1, Button3 and
// Button4 stand on Panel2, Button5, Button2 and Button6 do the same jobs on Panel3. Tests must
// click the set that belongs to the chosen entry.
TEST_F(FunctionGraphWindowTest, ControlsStandAtTheirDesignPlaces)
{
    // Labels size themselves: only their place counts (width 0).
    const LayoutRow table[] = {
        {"Image1", {8, 0, 353, 321}, ""},
        {"Panel1", {0, 400, 728, 109}, ""},
        {"Label1", {6, 26, 0, 0}, "f(x) ="},
        {"Edit1", {56, 24, 30, 24}, ""},
        {"Label3", {104, 24, 0, 0}, "x +"},
        {"Label5", {115, 16, 0, 0}, "2"},
        {"Edit2", {152, 26, 48, 24}, ""},
        {"Label4", {208, 26, 0, 0}, "x +"},
        {"Edit4", {216, 7, 17, 24}, ""},
        {"Edit3", {248, 26, 53, 24}, ""},
        {"Label2", {24, 72, 0, 0}, "m und c sind als gekürzte ungemischte Brüche anzugeben."},
        {"Panel2", {344, 16, 296, 49}, ""},
        {"Button1", {32, 4, 105, 33}, "&Prüfen"},
        {"Button3", {152, 4, 57, 33}, "&Neu"},
        {"Button4", {224, 4, 65, 33}, "&ESC"},
        {"Panel3", {304, 52, 217, 49}, ""},
        {"Button5", {8, 8, 65, 33}, "&Prüfen"},
        {"Button2", {81, 8, 57, 33}, "&Neu"},
        {"Button6", {144, 8, 65, 33}, "&ESC"},
    };
    d.expectLayout(table);
}

TEST_F(FunctionGraphWindowTest, StartsHiddenWithItsDesignState)
{
    // The fixture has only fetched the window, not chosen an entry, so everything below is the
    // state before any mode is applied.
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->objectName(), "Parabel");
    EXPECT_EQ(w->windowTitle(), "Normalparabeln");
    EXPECT_EQ(w->size(), QSize(728, 509));
    EXPECT_TRUE(d.control("Edit4")->isHidden());
    EXPECT_TRUE(d.control("Button1")->isHidden());
    EXPECT_EQ(timer()->objectName(), "Timer1");
    EXPECT_EQ(timer()->interval(), 1000);
    EXPECT_FALSE(timer()->isActive());
    EXPECT_EQ(d.control("Label1")->font().family(), "Arial");
    EXPECT_EQ(d.control("Label1")->font().pixelSize(), 19);
    EXPECT_EQ(d.control("Label3")->font().family(), "Courier New");
    EXPECT_TRUE(d.control("Label3")->font().bold());
    EXPECT_TRUE(d.control("Edit2")->font().bold());
    EXPECT_EQ(d.control("Label2")->font().pixelSize(), 19);
    // The create handler cleared the picture.
    ASSERT_FALSE(image().isNull());
    // Counting white over the whole image and comparing with its full area, 353 * 321 pixels,
    // proves that not one pixel has another colour.
    EXPECT_EQ(countColor(image(), image().rect(), White), 353 * 321);
}

// The panel keeps its design height of 109 and takes the full width, so its top edge follows the
// window height. In the design size that gives 509 - 109 = 400, the place in the layout table.
TEST_F(FunctionGraphWindowTest, PanelStaysAtTheBottomOfTheMaximizedWindow)
{
    choose("Normalparabel");
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isMaximized());
    EXPECT_EQ(d.control("Panel1")->geometry(), QRect(0, w->height() - 109, w->width(), 109));
}

// The state an entry leaves, on a window that no other entry touched.
struct Mode {
    const char *entry;
    const char *caption;
    // What must hold right after the entry, before any "Neu": the layout is quadratic, the mode is
    // a demo, the timer runs, and Button1, Label2 and Edit4 are visible, in this order.
    bool quadratic, isDemo, timer, checkButton, message, exponentBox;
    const char *checkCaption;
    QRect factorBox;
    // GoogleTest finds this through argument-dependent lookup and prints the entry's name for a
    // failing parameter instead of the bytes of the struct.
    friend void PrintTo(const Mode &m, std::ostream *os) { *os << m.entry; }
};

class FunctionGraphModes : public FunctionGraphWindowTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(FunctionGraphModes, EntrySetsItsStepsAndShowsTheWindow)
{
    const Mode &m = GetParam();
    choose(m.entry);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(m.caption));
    // Layout and demo flag are looked up from the window's mode, so a wrong mode shows up here
    // even where the controls happen to look alike.
    EXPECT_EQ((functiongraph::Info(w->mode()).layout == functiongraph::Layout::Quadratic), m.quadratic);
    EXPECT_EQ(functiongraph::Info(w->mode()).isDemo, m.isDemo);
    EXPECT_EQ(timer()->isActive(), m.timer);
    EXPECT_EQ(shown("Button1"), m.checkButton);
    EXPECT_EQ(d.text("Button1"), QString::fromUtf8(m.checkCaption));
    EXPECT_EQ(shown("Label2"), m.message);
    EXPECT_EQ(shown("Edit4"), m.exponentBox);
    EXPECT_EQ(d.control("Edit1")->geometry(), m.factorBox);
    // The line entry alone swaps Panel2 for Panel3 and drops the third box with its labels, since
    // a line needs just m and c. One flag therefore decides all the visibility checks that follow.
    const bool line = std::string(m.entry) == "Geraden1";
    EXPECT_EQ(shown("Panel2"), !line);
    EXPECT_EQ(shown("Panel3"), line);
    EXPECT_EQ(shown("Edit3"), !line);
    EXPECT_EQ(shown("Label4"), !line);
    EXPECT_EQ(shown("Label5"), !line);
    if (line) {
        EXPECT_TRUE(shown("Button5"));
        EXPECT_EQ(d.text("Label3"), "x +");
        EXPECT_EQ(message(), "m und c sind als gekürzte ungemischte Brüche anzugeben.");
    }
}

// The timer value is measured on a fresh window. False for "Geraden1" means that the entry does
// not start the timer; it says nothing about stopping one that already runs.
INSTANTIATE_TEST_SUITE_P(
    Entries, FunctionGraphModes,
    ::testing::Values(
        Mode{"Normalparabel", "Normalparabeln", true, false, true, false, false, false, "&Prüfen", {71, 24, 15, 24}},
        Mode{"AllgemeineParabeln", "Allgemeine Parabeln", true, false, true, false, false, false, "&Prüfen",
             {51, 24, 45, 24}},
        Mode{"Potenzfunktionen1", "Potenzfunktionen", false, false, false, true, true, true, "&Prüfen",
             {56, 24, 30, 24}},
        Mode{"Normalparabeln1", "Demo - Normalparabeln", true, true, false, false, false, true, "&Berechnung",
             {56, 24, 30, 24}},
        Mode{"MenuItem6", "Demo - Allgemeine Parabeln", true, true, false, false, false, false, "&Berechnung",
             {51, 24, 45, 24}},
        Mode{"Potenzfunktionen3", "Potenzfunktionen", false, true, false, false, true, true, "&Prüfen",
             {56, 24, 30, 24}},
        Mode{"Exponentialfunktionen1", "Exponentialfunktionen", false, true, false, false, false, true, "&Prüfen",
             {56, 24, 30, 24}},
        Mode{"Geraden1", "Geraden", false, false, false, false, true, false, "&Prüfen", {51, 24, 39, 24}}));

// Three kinds of entry are told apart: the two parabola demos stop the timer, "Normalparabel"
// starts it, and "Geraden1" leaves it as it was. The order of the calls carries the test, because
// each expectation depends on the state before it.
TEST_F(FunctionGraphWindowTest, DemoEntryStopsTheTimerAndOnlyTheTimedEntriesStartIt)
{
    choose("Normalparabel");
    EXPECT_TRUE(timer()->isActive());
    choose("Normalparabeln1");
    EXPECT_FALSE(timer()->isActive());
    choose("Potenzfunktionen1");
    EXPECT_FALSE(timer()->isActive());
    choose("Normalparabel");
    EXPECT_TRUE(timer()->isActive());
    choose("Geraden1");
    // Still running from the "Normalparabel" entry just before; on a fresh window the same entry
    // leaves the timer off.
    EXPECT_TRUE(timer()->isActive());
    choose("MenuItem6");
    EXPECT_FALSE(timer()->isActive());
}

// The line layout is chosen again before each power entry, because it hides the boxes. Without
// that step the second and third entries would find them already visible and prove nothing about
// restoring them.
TEST_F(FunctionGraphWindowTest, PowerEntriesRestoreTheBoxesAfterTheLineLayout)
{
    for (const char *entry : {"Potenzfunktionen1", "Potenzfunktionen3", "Exponentialfunktionen1"}) {
        choose("Geraden1");
        EXPECT_FALSE(shown("Edit3"));
        choose(entry);
        for (const char *name : {"Edit3", "Edit4", "Label4", "Label5", "Panel2"})
            EXPECT_TRUE(shown(name)) << entry << " " << name;
        EXPECT_FALSE(shown("Panel3")) << entry;
    }
}

// "Neu" has made Button1 visible, so its absence after the second entry shows that the new mode
// was applied to the open window. The picture of the old task stays until the next "Neu".
TEST_F(FunctionGraphWindowTest, EntryWhileOpenAppliesAtOnceAndKeepsThePicture)
{
    choose("Normalparabel");
    clickNew({0, 2, 4, 0});
    const QImage before = image();
    choose("AllgemeineParabeln");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Allgemeine Parabeln");
    EXPECT_FALSE(shown("Button1"));
    EXPECT_EQ(image(), before);
}

TEST_F(FunctionGraphWindowTest, LearnerSolvesANormalParabola)
{
    choose("Normalparabel");
    // The draws move the axes while the vertex stays at the plot centre, column 5 and row 5. Its
    // coordinates are x = 5 - 2 = 3 and y = 4 - 5 = -1, so (x - 3)² - 1 = x² - 6x + 8.
    clickNew({0, 2, 4, 0}); // not mirrored, axes at column 2, row 4: f(x) = x² - 6x + 8
    EXPECT_TRUE(shown("Button1"));
    EXPECT_EQ(d.text("Label3"), "x  +");
    EXPECT_EQ(d.text("Label4"), "x +");
    EXPECT_TRUE(shown("Label5"));
    EXPECT_FALSE(shown("Edit4"));
    EXPECT_EQ(message(), "");
    d.type("Edit2", "-6");
    d.type("Edit3", "8");
    d.click("Button1");
    EXPECT_EQ(message(), "Das Ergebnis ist richtig");
    EXPECT_TRUE(shown("Label2"));
    // The check button goes away with the verdict, so a task is counted once; the next "Neu"
    // brings it back.
    EXPECT_FALSE(shown("Button1"));
    EXPECT_EQ(score.right, 1);
    EXPECT_EQ(score.wrong, 0);

    // A downward parabola wants "-" in the first box.
    clickNew({1, 2, 4, 0});
    // "Neu" empties the boxes. The answer below has the right 6 and -10 for -(x - 3)² - 1 but
    // leaves Edit1 empty, and that alone makes it wrong.
    EXPECT_TRUE(d.text("Edit2").isEmpty());
    d.type("Edit2", "6");
    d.type("Edit3", "-10");
    d.click("Button1");
    EXPECT_EQ(message(), "Das Ergebnis ist falsch");
    // Wrong answers count downwards: one of them gives -1, not 1.
    EXPECT_EQ(score.wrong, -1);
}

TEST_F(FunctionGraphWindowTest, GeneralParabolaWrongAnswerShowsTheEquation)
{
    choose("AllgemeineParabeln");
    // With the vertex at (3, -1) the task is 1/2(x - 3)² - 1 = 1/2x² - 3x + 3 1/2, written 3_1/2
    // in the box. The factor box is left empty below, so the answer is wrong although the other
    // two numbers fit.
    clickNew({0, 2, 4, 2, 0}); // stretch 1/2
    EXPECT_EQ(w->task().stretch(), Fraction(1, 2));
    d.type("Edit2", "-3");
    d.type("Edit3", "3_1/2");
    d.click("Button1");
    EXPECT_EQ(message(), "Das Ergebnis ist falsch: y=1/2x²+-3x+3_1/2");
    EXPECT_EQ(score.wrong, -1);
    // Axes at column 4 and row 5 put the vertex at (1, 0): -1/4(x - 1)² = -1/4x² + 1/2x - 1/4.
    clickNew({1, 4, 5, 0, 0}); // stretch 1/4, mirrored
    d.type("Edit1", "-1/4");
    d.type("Edit2", "1/2");
    d.type("Edit3", "-1/4");
    d.click("Button1");
    EXPECT_EQ(message(), "Das Ergebnis ist richtig");
    EXPECT_EQ(score.right, 1);
}

// The demos differ in when the solution appears: two of them fill the boxes on "Neu", while
// "MenuItem6" leaves them empty until Button1 is clicked. In none of them does the score move.
TEST_F(FunctionGraphWindowTest, DemoModesFillInTheSolution)
{
    choose("Normalparabeln1");
    clickNew({1, 2, 4, 0});
    EXPECT_EQ(d.text("Edit1"), "-");
    EXPECT_EQ(d.text("Edit2"), "6");
    EXPECT_EQ(d.text("Edit3"), "-10");
    EXPECT_EQ(d.text("Button1"), "&Berechnung");

    choose("MenuItem6");
    clickNew({0, 2, 4, 2, 0});
    EXPECT_EQ(d.text("Edit1"), "");
    d.click("Button1");
    EXPECT_EQ(d.text("Edit1"), "1/2");
    EXPECT_EQ(d.text("Edit2"), "-3");
    EXPECT_EQ(d.text("Edit3"), "3_1/2");
    EXPECT_TRUE(shown("Label2"));
    EXPECT_EQ(message(), "");
    EXPECT_FALSE(shown("Button1"));

    choose("Potenzfunktionen3");
    clickNew({1, 3, 6, 1});
    EXPECT_EQ(d.text("Edit1"), "-");
    EXPECT_EQ(d.text("Edit2"), "-2");
    EXPECT_EQ(d.text("Edit3"), "1");
    EXPECT_EQ(d.text("Edit4"), "3");
    EXPECT_EQ(score.right, 0);
    EXPECT_EQ(score.wrong, 0);
}

TEST_F(FunctionGraphWindowTest, PowerTaskIsJudgedWithoutMovingTheScore)
{
    choose("Potenzfunktionen1");
    // Axes at column 3 and row 6 put the centre of the curve at x = 5 - 3 = 2 and y = 6 - 5 = 1;
    // the last draw gives the exponent 1 + 2 = 3. Edit2 holds the number after "x +", hence -2 and
    // not 2.
    clickNew({1, 3, 6, 1}); // f(x) = -(x - 2)³ + 1
    EXPECT_EQ(d.text("Label3"), "(x +");
    EXPECT_EQ(d.text("Label4"), ") +");
    EXPECT_TRUE(shown("Edit4"));
    // The fixed "2" is visible right after the entry, but "Neu" replaces it with the exponent box,
    // as the exponent is now part of the answer.
    EXPECT_FALSE(shown("Label5"));
    d.type("Edit1", "-");
    d.type("Edit2", "-2");
    d.type("Edit3", "1");
    d.type("Edit4", "3");
    d.click("Button1");
    EXPECT_EQ(message(), "Das Ergebnis ist richtig");
    // A wrong answer is followed by the right function.
    clickNew({0, 3, 6, 0});
    d.type("Edit4", "3");
    d.click("Button1");
    EXPECT_EQ(message(), "Das Ergebnis ist falsch: y=(x+-2)²+1");
    EXPECT_EQ(score.right, 0);
    EXPECT_EQ(score.wrong, 0);
}

// Only the finished text 0,5 is replaced. 0,25 also starts with "0," and has to survive, so the
// conversion must not act on a mere prefix.
TEST_F(FunctionGraphWindowTest, ExponentBoxTurnsOneHalfIntoTheFractionSign)
{
    choose("Potenzfunktionen1");
    d.type("Edit4", "0,5");
    EXPECT_EQ(d.text("Edit4"), QStringLiteral("½"));
    d.type("Edit4", "");
    d.type("Edit4", "0,25");
    EXPECT_EQ(d.text("Edit4"), "0,25");
}

// A unit is 30 pixels and grid line n lies at 20 + 30n, so column 2 is pixel 80 and row 4 is pixel
// 140. The curve is drawn about pixel (170, 170) whatever the axes are, and rows grow downwards,
// so a positive y means a smaller row.
TEST_F(FunctionGraphWindowTest, TaskIsDrawnWithAxesThroughTheDrawnCrossing)
{
    choose("Normalparabel");
    clickNew({0, 2, 4, 0}); // axes at column 80, row 140
    QImage img = image();
    EXPECT_EQ(px(img, 80, 300), Black);
    EXPECT_EQ(px(img, 300, 140), Black);
    EXPECT_EQ(px(img, 110, 300), Red);
    // y = x² about the plot centre: column 185 is x = 0.5, y = 0.25, row 162.
    EXPECT_EQ(px(img, 185, 162), Black);
    // The mirror image of the point above: 0.25 units are 7.5 pixels, up to row 162 or down to row
    // 177. Checking both tells an upward curve from a downward one.
    EXPECT_EQ(px(img, 185, 177), White);
    clickNew({1, 2, 4, 0}); // mirrored
    img = image();
    EXPECT_EQ(px(img, 185, 177), Black);
    EXPECT_EQ(px(img, 185, 162), White);

    choose("AllgemeineParabeln");
    clickNew({0, 5, 5, 6, 0}); // stretch 2: y = 0.5 at column 185, row 155
    img = image();
    EXPECT_EQ(px(img, 170, 300), Black);
    EXPECT_EQ(px(img, 185, 155), Black);
    EXPECT_EQ(px(img, 185, 162), White);

    choose("Potenzfunktionen1");
    clickNew({1, 8, 0, 1}); // -x³: column 200 is x = 1, row 200
    img = image();
    EXPECT_EQ(px(img, 260, 300), Black);
    EXPECT_EQ(px(img, 300, 20), Black);
    EXPECT_EQ(px(img, 200, 200), Black);
    // The other branch of -x³: column 140 is x = -1, where y = 1 lies at row 140.
    EXPECT_EQ(px(img, 140, 140), Black);
}

TEST_F(FunctionGraphWindowTest, LineTaskIsDrawnAndJudged)
{
    choose("Geraden1");
    {
        // The draws are two points in grid steps, with 5 subtracted from each: 3 and 6 give (-2,
        // 1), 7 and 8 give (2, 3). Hence m = (3 - 1) / 4 = 1/2 and c = 2. The block ends the
        // script before the rest of the test, after checking that "Neu" used up all four draws.
        ScriptedDraws script(d.shell().draws(), {3, 6, 7, 8}); // P (-2, 1), Q (2, 3)
        d.click("Button2");
        EXPECT_EQ(script.remaining(), 0u);
    }
    EXPECT_FALSE(shown("Label2"));
    EXPECT_EQ(w->task().yAxisColumn(), 5);
    EXPECT_EQ(w->task().xAxisRow(), 5);
    const QImage img = image();
    EXPECT_EQ(px(img, 170, 300), Black);
    EXPECT_EQ(px(img, 300, 170), Black);
    EXPECT_EQ(px(img, 20, 185), Black); // y = x/2 + 2 at x = -5
    d.type("Edit1", "2/4");
    d.type("Edit2", "2");
    d.click("Button5");
    EXPECT_EQ(message(), "m ist richtig c ist richtig");
    EXPECT_TRUE(shown("Label2"));
    d.type("Edit2", "");
    d.type("Edit2", "4/2");
    d.click("Button5");
    EXPECT_EQ(message(), "m ist richtig c ist falsch");
    EXPECT_EQ(score.right, 0);
    EXPECT_EQ(score.wrong, 0);
}

TEST_F(FunctionGraphWindowTest, CheckBeforeTheFirstLineTaskReportsAnErrorAndGoesOn)
{
    choose("Geraden1");
    QStringList reported;
    // The recorder holds a reference to a local list, so the previous reporter is put back before
    // the first ASSERT, which could leave the test early and with the recorder still installed.
    const ErrorReporter previous =
        SetErrorReporter([&](QWidget *, const QString &message) { reported << message; });
    d.click("Button5");
    SetErrorReporter(previous);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_FALSE(reported[0].isEmpty());
    EXPECT_EQ(message(), "m und c sind als gekürzte ungemischte Brüche anzugeben.");

    // Without a recorder the standard error box opens and does not block.
    d.click("Button5");
    // Reaching this line shows that the click returned while the box was open. The box is looked
    // up as a child of the window, and the ASSERT guards the pointer used next.
    auto *box = w->findChild<QMessageBox *>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    box->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(message(), "m und c sind als gekürzte ungemischte Brüche anzugeben.");
}

TEST_F(FunctionGraphWindowTest, EscAndTheCloseBoxStopTheTimerAndHide)
{
    for (int way = 0; way < 3; ++way) {
        choose("Normalparabel");
        ASSERT_TRUE(timer()->isActive());
        if (way == 0)
            d.click("Button4");
        else if (way == 1)
            w->close();
        else {
            // Button6 belongs to the line layout, so that entry comes first. It keeps the timer
            // going, which means that the button itself has to stop it.
            choose("Geraden1");
            d.click("Button6");
        }
        EXPECT_FALSE(w->isVisible()) << way;
        EXPECT_FALSE(timer()->isActive()) << way;
    }
}

// Emitting the signal directly spares the test two real seconds and works though the timer was
// never started. The second shell then shows that the count belongs to one shell and is not
// shared.
TEST_F(FunctionGraphWindowTest, TimerCountsSecondsAndCreationStartsAtZero)
{
    // Two ticks of the timer, delivered as its signal.
    ASSERT_TRUE(QMetaObject::invokeMethod(timer(), "timeout"));
    ASSERT_TRUE(QMetaObject::invokeMethod(timer(), "timeout"));
    EXPECT_EQ(score.seconds, 2);
    const ScriptedClock clock;
    Shell second(clock);
    EXPECT_EQ(second.score().seconds, 0);
}

} // namespace

// A line's wrong slope or intercept of a typical mistake gets its hint
// beside the message; the designed message stays as it is.
TEST(LineHints, AWrongSlopeOrInterceptOfATypicalMistake)
{
    Driver d;
    d.open("Geraden1");
    d.clickWithDraws("Button2", {3, 6, 7, 8}); // through (-2|1) and (2|3): m = 1/2, c = 2
    // The boxes' texts, the designed verdict and the start of the hint; an empty hint demands an
    // empty line. For y = x/2 + 2, "2" is the slope turned upside down, "-4" is where the line
    // meets the x-axis, and "0,5" has the right value in a notation that is judged wrong.
    struct Case {
        const char *m, *c, *message, *hint;
    } cases[] = {
        {"1/2", "2", "m ist richtig c ist richtig", ""},
        {"2", "2", "m ist falsch c ist richtig", "Tipp: Die Steigung ist „Höhe durch Breite“"},
        {"1/2", "-4", "m ist richtig c ist falsch", "Tipp: c liest Du an der y-Achse ab, bei x = 0"},
        {"0,5", "2", "m ist falsch c ist richtig", "Tipp: Richtig gerechnet – das Programm erwartet die Schreibweise 1/2."},
        {"3", "5", "m ist falsch c ist falsch", ""},
    };
    // All cases answer the same task, so each check must replace the hint of the one before. The
    // last case fits no known mistake and follows one with a hint, which therefore has to vanish.
    for (const Case &k : cases) {
        d.control<QLineEdit>("Edit1")->setText(QString::fromUtf8(k.m));
        d.control<QLineEdit>("Edit2")->setText(QString::fromUtf8(k.c));
        d.click("Button5");
        EXPECT_EQ(d.text("Label2"), QString::fromUtf8(k.message)) << k.m << " " << k.c;
        if (*k.hint) {
            EXPECT_TRUE(d.text("Tipp").startsWith(QString::fromUtf8(k.hint))) << d.text("Tipp").toStdString();
        } else {
            EXPECT_TRUE(d.text("Tipp").isEmpty()) << k.m << " " << k.c << ": " << d.text("Tipp").toStdString();
        }
    }
    // Runs only when the environment variable names a directory; the picture is for looking at,
    // and no expectation depends on it.
    if (const QByteArray shots = qgetenv("QUADRIVO_SHOTS"); !shots.isEmpty()) {
        d.control<QLineEdit>("Edit1")->setText(QStringLiteral("2"));
        d.control<QLineEdit>("Edit2")->setText(QStringLiteral("-4"));
        d.click("Button5");
        d.window()->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/tipp-geraden.png"));
    }
    d.clickWithDraws("Button2", {3, 6, 7, 8});
    EXPECT_TRUE(d.text("Tipp").isEmpty()) << "a new task takes the hint away";
}
