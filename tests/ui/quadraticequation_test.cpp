/*
 * Drives the window "qgleichung" through the test driver and checks its layout, its place in the
 * window table, its two menu entries and its verdicts. A task comes from three scripted draws
 * handed to "Neu"; the tests then fill the two boxes, press "Prüfen" and read the answer from the
 * message line. The two menu entries open the same window object, so task and message can outlive
 * hiding and a change of entry, and several tests depend on that order of calls. Solutions are
 * judged as text and by position, the smaller in the upper box.
 */
#include "driver.h"
#include "shell/windowtable.h"
#include "windows/quadraticequation.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

// The verdicts are compared as complete strings, so a change of wording in the window has to be
// repeated here.
const char *const RightText = "Das Ergebnis ist richtig";
const char *const WrongText = "Das Ergebnis ist falsch";

// Gives every test a fresh driver and the window still hidden; a test that needs it on screen
// calls exercise() or demo() first.
class QuadraticEquationWindowTest : public ::testing::Test {
protected:
    Driver d;
    // Declared after d because its initializer calls d.use(), and members are initialized in the
    // order of declaration. The cast is unchecked: the name must belong to a
    // QuadraticEquationWindow.
    QuadraticEquationWindow *w = static_cast<QuadraticEquationWindow *>(d.use("qgleichung"));

    // Opens the entry with "Prüfen"; demo() opens the same window without that button.
    void exercise() { d.open("QuadratischeGleichung2"); }
    void demo() { d.open("QuadratischeGleichung3"); }
    // "Neu" with the draws shift - 1, root - 1, minus sign.
    void clickNew(std::vector<int> draws) { d.clickWithDraws("Button2", std::move(draws)); }
    // Fills the boxes without asking for a verdict. The upper box, Edit1, takes the smaller
    // solution, so the order of the arguments matters.
    void answer(const char *x1, const char *x2)
    {
        d.type("Edit1", x1);
        d.type("Edit2", x2);
    }
    QString message() const { return d.text("Label9"); }
};

// The caption of Label1 is the bare form line with gaps for the numbers; it stands there until
// "Neu" replaces it with a task.
TEST_F(QuadraticEquationWindowTest, ControlsStandAtTheirDesignPlacesInBoldMsSansSerif)
{
    // Labels are sized to their text: only their place is checked (width 0).
    const LayoutRow table[] = {
        {"Label1", {72, 24, 0, 0}, "x²          x           =  0", 19, "MS Sans Serif", true},
        {"Label5", {72, 80, 0, 0}, "x  =", 19, "MS Sans Serif", true},
        {"Label7", {85, 96, 0, 0}, "1", 16, "MS Sans Serif", true},
        {"Edit1", {128, 78, 73, 28}, "", 19, "MS Sans Serif", true},
        {"Label6", {72, 120, 0, 0}, "x  =", 19, "MS Sans Serif", true},
        {"Label8", {85, 136, 0, 0}, "2", 16, "MS Sans Serif", true},
        {"Edit2", {128, 120, 73, 28}, "", 19, "MS Sans Serif", true},
        {"Label9", {80, 176, 0, 0}, "", 16, "MS Sans Serif", true},
        {"Button1", {8, 212, 73, 27}, "&Prüfen", 16, "MS Sans Serif", true},
        {"Button2", {88, 212, 73, 27}, "&Neu", 16, "MS Sans Serif", true},
        {"CancelBtn", {168, 212, 97, 27}, "&ESC", 16, "MS Sans Serif", true},
        {"HelpBtn", {272, 212, 77, 27}, "&Hilfe", 16, "MS Sans Serif", true},
        {"Label10", {160, 24, 0, 0}, "", 19, "MS Sans Serif", true},
    };
    d.expectLayout(table);
}

TEST_F(QuadraticEquationWindowTest, IsCreatedHiddenRightAfterTheFunctionGraphWindow)
{
    // Holding the names as std::string makes std::find compare their characters with the literal,
    // not addresses.
    std::vector<std::string> order;
    for (const WindowRow &row : WindowTable())
        order.emplace_back(row.name);
    const auto at = std::find(order.begin(), order.end(), "qgleichung");
    // Both assertions must stop the test before at[-1] is read: the name has to be found and must
    // not be the first row.
    ASSERT_NE(at, order.end());
    ASSERT_NE(at, order.begin());
    EXPECT_EQ(at[-1], "Parabel");
    EXPECT_EQ(at[1], "BtnBottomDlg");

    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->objectName(), "qgleichung");
    EXPECT_EQ(w->windowTitle(), "Quadratische Gleichung");
    // Equal minimum and maximum sizes fix the window at 367 by 247.
    EXPECT_EQ(w->minimumSize(), QSize(367, 247));
    EXPECT_EQ(w->maximumSize(), QSize(367, 247));
    // The window is hidden, so isVisible() would be false for its children too; isVisibleTo(w)
    // tells whether they would show together with it.
    EXPECT_TRUE(d.control("HelpBtn")->isVisibleTo(w));
    EXPECT_TRUE(d.control("Button1")->isVisibleTo(w));
}

TEST_F(QuadraticEquationWindowTest, TabGoesEscHilfeBoxesPruefenNeu)
{
    EXPECT_EQ(d.tabOrder("CancelBtn"), "CancelBtn HelpBtn Edit1 Edit2 Button1 Button2");
}

TEST_F(QuadraticEquationWindowTest, ExerciseEntryShowsItModelessCentredWithTheFormLine)
{
    exercise();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(w->size(), QSize(367, 247));
    // The Manhattan length adds the horizontal and vertical offsets of the two centres: 30 and 15
    // pixels make 45 and pass, 30 and 25 make 55 and fail.
    const QRect screen = w->screen()->availableGeometry();
    // Without a window manager the decorations are a guess of up to 50 pixels.
    EXPECT_LE((w->frameGeometry().center() - screen.center()).manhattanLength(), 50);
    EXPECT_EQ(QApplication::focusWidget(), d.control("Edit1"));
    EXPECT_TRUE(d.visible("Button1"));
    // No task is drawn by the menu.
    EXPECT_EQ(d.text("Label1"), "x²          x           =  0");
    d.click("HelpBtn");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(message(), "");
}

// One scripted task with the line it must produce and its solutions as text, x1 being the smaller.
// Draws {2, 4, 1} mean shift 3, root 5 and a minus sign: (x - 3)² = 25, shown as x² - 6x + 9 = 25,
// with 3 - 5 = -2 and 3 + 5 = 8.
struct EquationCase {
    std::vector<int> draws;
    const char *line, *x1, *x2;
    friend void PrintTo(const EquationCase &t, std::ostream *os) { *os << t.line; }
};

class QuadraticEquationTasks : public QuadraticEquationWindowTest,
                               public ::testing::WithParamInterface<EquationCase> {};

TEST_P(QuadraticEquationTasks, NeuPosesTheTaskAndPruefenJudgesTheTypedSolutions)
{
    const EquationCase &t = GetParam();
    exercise();
    // Numbers typed before the first "Neu" have no task to be judged against, so the window asks
    // for one instead of giving a verdict.
    answer("1", "2");
    d.click("Button1");
    EXPECT_EQ(message(), "Bitte zuerst mit „Neu“ eine Aufgabe stellen.");
    clickNew(t.draws);
    EXPECT_EQ(d.text("Label1"), QString::fromUtf8(t.line));
    EXPECT_EQ(d.text("Edit1"), "");
    EXPECT_EQ(d.text("Edit2"), "");
    EXPECT_EQ(message(), "");
    // Both numbers solve the equation, yet swapped they count as wrong: in the first example 8 and
    // -2 fail, -2 and 8 pass.
    answer(t.x2, t.x1); // the larger first
    d.click("Button1");
    EXPECT_EQ(message(), WrongText);
    answer(t.x1, t.x2);
    d.click("Button1");
    EXPECT_EQ(message(), RightText);
    EXPECT_EQ(w->task().smallerSolution(), t.x1);
}

// Equal draws for shift and root make one solution 0: {14, 14, 1} gives 15 - 15 = 0 and 15 + 15 =
// 30. With the plus sign the signs turn round, giving -30 and 0, so zero is tried in both boxes.
INSTANTIATE_TEST_SUITE_P(Examples, QuadraticEquationTasks,
                         ::testing::Values(EquationCase{{2, 4, 1}, "x² - 6x + 9 = 25", "-2", "8"},
                                           EquationCase{{3, 3, 0}, "x² + 8x + 16 = 16", "-8", "0"},
                                           EquationCase{{14, 14, 1}, "x² - 30x + 225 = 225", "0", "30"},
                                           EquationCase{{14, 14, 0}, "x² + 30x + 225 = 225", "-30", "0"},
                                           EquationCase{{0, 0, 1}, "x² - 2x + 1 = 1", "0", "2"}));

TEST_F(QuadraticEquationWindowTest, AnyTextInTheBoxesGetsAVerdict)
{
    exercise();
    clickNew({3, 3, 0}); // x² + 8x + 16 = 16: -8 and 0
    const QString megabyte(1 << 20, QLatin1Char('8'));
    const QString forty = QStringLiteral("-8") + QString(40, QLatin1Char('0'));
    const QString invalidUtf8 = QString::fromUtf8("\xff\xfe-8\xc3");
    const QString loneSurrogate = QString(QChar(0xD800)) + QStringLiteral("0");
    // Each text is put into one box while the other holds its right solution, so the verdict
    // depends on that text alone. "-08" and "-8,0" equal -8 as numbers and still fail, because the
    // spelling has to match.
    for (const QString &text : {QString(), QStringLiteral("   "), QStringLiteral(" -8"), QStringLiteral("-8 "),
                                QStringLiteral("- 8"), QStringLiteral("−8"), QStringLiteral("acht"),
                                QStringLiteral("1/0"), QStringLiteral("-08"), QStringLiteral("-8,0"), forty,
                                QStringLiteral("-8\t"), QStringLiteral("\x01-8"), invalidUtf8, loneSurrogate,
                                megabyte}) {
        // Cutting the text to 20 characters keeps a failure message readable when the megabyte
        // string is the one that failed.
        SCOPED_TRACE(text.left(20).toStdString());
        d.paste("Edit1", text);
        d.type("Edit2", "0");
        d.click("Button1");
        EXPECT_EQ(message(), WrongText);
        d.paste("Edit2", text);
        d.type("Edit1", "-8");
        d.click("Button1");
        EXPECT_EQ(message(), WrongText);
    }
    // " 8" and "+8" where "8" is expected.
    clickNew({2, 4, 1}); // x² - 6x + 9 = 25: -2 and 8
    for (const char *x2 : {" 8", "+8", "8 ", "08"}) {
        answer("-2", x2);
        d.click("Button1");
        EXPECT_EQ(message(), WrongText) << x2;
    }
    // The plain spelling must still pass after all the rejected ones; otherwise a window that
    // always says "falsch" would satisfy this test.
    answer("-2", "8");
    d.click("Button1");
    EXPECT_EQ(message(), RightText);
}

TEST_F(QuadraticEquationWindowTest, NeuEmptiesBoxesAndMessage)
{
    exercise();
    clickNew({2, 4, 1});
    answer("-2", "8");
    d.click("Button1");
    EXPECT_EQ(message(), RightText);
    // Shift 1, root 15 and plus: (x + 1)² = 225. The new line shows that the old task was
    // replaced, not merely the boxes emptied.
    clickNew({0, 14, 0});
    EXPECT_EQ(d.text("Label1"), "x² + 2x + 1 = 225");
    EXPECT_EQ(d.text("Edit1"), "");
    EXPECT_EQ(d.text("Edit2"), "");
    EXPECT_EQ(message(), "");
    // The emptied box forgets the text it held.
    EXPECT_FALSE(d.control<QLineEdit>("Edit1")->isUndoAvailable());
}

TEST_F(QuadraticEquationWindowTest, AccessKeysPressTheButtons)
{
    exercise();
    {
        // The script is set up by hand because the key, not a mouse click, has to trigger "Neu".
        // No draws remaining proves that the key reached the button and that the task took all
        // three.
        ScriptedDraws script(d.shell().draws(), {2, 4, 1});
        d.accessKey(Qt::Key_N);
        EXPECT_EQ(script.remaining(), 0u);
    }
    EXPECT_EQ(d.text("Label1"), "x² - 6x + 9 = 25");
    answer("-2", "8");
    d.accessKey(Qt::Key_P);
    EXPECT_EQ(message(), RightText);
    d.accessKey(Qt::Key_E);
    EXPECT_FALSE(w->isVisible());
}

// Hiding by the button or by the Escape key leaves the task in place. On reopening, the
// demonstration keeps the old message while the exercise clears it; both empty the boxes.
TEST_F(QuadraticEquationWindowTest, EscHidesAndTheMenuKeepsTheTask)
{
    exercise();
    clickNew({2, 4, 1});
    answer("-2", "8");
    d.click("Button1");
    d.click("CancelBtn");
    EXPECT_FALSE(w->isVisible());

    // The demonstration keeps the message line and empties the boxes.
    demo();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(d.text("Label1"), "x² - 6x + 9 = 25");
    EXPECT_EQ(d.text("Edit1"), "");
    EXPECT_EQ(d.text("Edit2"), "");
    EXPECT_EQ(message(), RightText);
    EXPECT_EQ(w->task().largerSolution(), "8");

    d.key("Edit1", Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    exercise();
    EXPECT_EQ(d.text("Label1"), "x² - 6x + 9 = 25");
    EXPECT_EQ(message(), "");
    // The solutions of the first task are accepted again, so the judgement as well as the equation
    // line survived two hidings.
    answer("-2", "8");
    d.click("Button1");
    EXPECT_EQ(message(), RightText);
}

TEST_F(QuadraticEquationWindowTest, DemoHidesPruefenButStillDrawsTasks)
{
    exercise();
    answer("3", "4");
    d.click("Button1");
    // No task has been posed yet, so this is the request to press "Neu", a text that is not empty
    // and whose survival can therefore be seen.
    const QString before = message();
    demo();
    EXPECT_FALSE(d.visible("Button1"));
    EXPECT_TRUE(d.visible("Button2"));
    EXPECT_EQ(d.text("Edit1"), "");
    EXPECT_EQ(d.text("Label10"), "");
    EXPECT_EQ(message(), before);
    // Its access key asks for no verdict either.
    answer("1", "2");
    d.accessKey(Qt::Key_P);
    EXPECT_EQ(message(), before);
    // Shift 15, root 1 and minus: the solutions are 15 - 1 = 14 and 15 + 1 = 16. Typed correctly
    // in the demonstration, they leave the message empty.
    clickNew({14, 0, 1});
    EXPECT_EQ(d.text("Label1"), "x² - 30x + 225 = 1");
    EXPECT_EQ(message(), "");
    answer("14", "16");
    EXPECT_EQ(d.text("Edit2"), "16");
    EXPECT_EQ(message(), "");

    // Choosing the exercise entry while the window is open brings "Prüfen" back.
    exercise();
    EXPECT_TRUE(d.visible("Button1"));
    answer("14", "16");
    d.click("Button1");
    EXPECT_EQ(message(), RightText);
}

} // namespace
