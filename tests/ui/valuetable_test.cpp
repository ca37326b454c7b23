/*
 * Checks the layout, tasks and messages of the proportional and the linear value table. Driver
 * finds the windows and does the clicking and typing, while scripted draws fix each task so that
 * the expected cells can be worked out by hand. Edit1 to Edit5 hold the x values and Edit6 to
 * Edit10 the y values of the same columns. Leaving a rule box and pressing the check button both
 * write to Label1, where the later message replaces the earlier.
 */
#include "core/random.h"
#include "shell/mainwindow.h"
#include "shell/shell.h"
#include "windows/proportionaltable.h"
#include "windows/lineartable.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "../valuetable_scripts.h"
#include "driver.h"

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

template <typename T = QWidget>
T *child(QWidget *window, const QString &name)
{
    T *w = window->findChild<T *>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

QString text(QWidget *window, const QString &name)
{
    // Searches without child(), because a name that belongs to a label is no error at this point;
    // whatever is not a line edit goes on to the label lookup.
    if (auto *e = qobject_cast<QLineEdit *>(window->findChild<QWidget *>(name)))
        return e->text();
    return child<QLabel>(window, name)->text();
}

// Opens a table from the menu, makes it the active window and draws a task
// from the script.
class ValueTableWindowTest : public ::testing::Test {
protected:
    QDialog *open(const char *entry, const char *window)
    {
        QWidget *w = d.open(entry);
        // If the entry opens nothing, both sides can be null and this passes; the null returned
        // below then stops the caller at its ASSERT_NE.
        EXPECT_EQ(w, QApplication::activeModalWidget());
        if (!w)
            return nullptr;
        EXPECT_EQ(w->objectName(), window);
        return qobject_cast<QDialog *>(w);
    }

    // The window argument is unused: the click goes to the window the driver holds, so open() has
    // to come first.
    void newTask(QWidget *, std::vector<int> script) { d.clickWithDraws("Button2", std::move(script)); }

    // Replaces the box's text by key presses; the focus stays where it is.
    void type(QWidget *, const QString &edit, const QString &value)
    {
        d.type(edit.toLatin1().constData(), value);
    }

    void check(QWidget *) { d.click("Button1"); }

    Driver d;
};

} // namespace

TEST(ValueTableLayout, BothTablesAtTheirDesignPlaces)
{
    Driver d;
    struct Expect {
        QWidget *window;
        const char *name;
        const char *caption;
        const char *rule;
        QPoint rulePos;
        QRect slopeBox;
        bool intercept;
    };
    for (const Expect &e :
         {Expect{d.use("BtnBottomDlg2"), "BtnBottomDlg2",
                 "Proportionale Funktionen Wertetabellen berechnen", "f (x) =          x ",
                 {168, 125}, {240, 125, 35, 28}, false},
          Expect{d.use("BtnBottomDlg3"), "BtnBottomDlg3", "Lineare Funktionen Wertetabellen berechnen",
                 "f (x) =           x +", {127, 130}, {208, 128, 35, 28}, true}}) {
        QWidget *w = e.window;
        SCOPED_TRACE(e.name);
        EXPECT_EQ(w->objectName(), e.name);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), e.caption);
        EXPECT_EQ(w->minimumSize(), QSize(491, 296));
        EXPECT_EQ(w->maximumSize(), QSize(491, 296));
        EXPECT_EQ(text(w, "Label3"), "y");
        // Labels size themselves: only their place counts (width 0).
        const LayoutRow table[] = {
            {"Label4", {e.rulePos.x(), e.rulePos.y(), 0, 0}, e.rule, 19},
            {"Edit11", e.slopeBox, nullptr},
            {"Edit5", {328, 40, 50, 28}, nullptr},
            {"Edit7", {184, 72, 45, 28}, nullptr, 16, nullptr, true},
            {"Bevel1", {78, 8, 345, 209}, nullptr},
            {"Label2", {104, 48, 0, 0}, nullptr},
            {"Label1", {16, 264, 0, 0}, ""},
            {"Button1", {76, 220, 89, 27}, "&Prüfen"},
            {"Button2", {168, 220, 89, 27}, "&Neu"},
            {"HelpBtn", {264, 220, 77, 27}, "&Hilfe"},
            {"CancelBtn", {348, 220, 77, 27}, "&Esc", 0, "System"},
        };
        // Both use() calls in the list above run before the first pass and leave the second table
        // selected, so the row's own window is selected again.
        d.use(e.name);
        d.expectLayout(table);

        // Tab order from the rule line round the window.
        QStringList expected{"Edit11", "Button1", "Button2", "HelpBtn", "CancelBtn"};
        // Gives "Edit11 Button1 Button2 HelpBtn CancelBtn Edit1" and so on to Edit10; Edit16 comes
        // last where there is an intercept.
        for (int i = 1; i <= 10; ++i)
            expected << QStringLiteral("Edit%1").arg(i);
        if (e.intercept) {
            expected << "Edit16";
            EXPECT_EQ(child(w, "Edit16")->geometry(), QRect(288, 128, 45, 28));
        }
        d.use(e.name);
        EXPECT_EQ(d.tabOrder("Edit11"), expected.join(' '));
    }
    // Asked through findChild() directly, since child() would report the expected null as a
    // failure.
    EXPECT_EQ(d.use("BtnBottomDlg2")->findChild<QWidget *>("Edit16"), nullptr);
}

TEST_F(ValueTableWindowTest, MenuShowsTheTableModalCentredWithFocusInTheFirstCell)
{
    for (auto [entry, name] : {std::pair{"ProportiohnaleFunktionen1", "BtnBottomDlg2"},
                               std::pair{"Funktionen1", "BtnBottomDlg3"}}) {
        QDialog *w = open(entry, name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(w->size(), QSize(491, 296));
        // The distance compared below is the sum of both directions: 30 pixels across and 20 down
        // still pass, 30 and 21 do not.
        const QRect screen = w->screen()->availableGeometry();
        // Without a window manager the size of the decorations is a guess of
        // up to 50 pixels.
        EXPECT_LE((w->frameGeometry().center() - screen.center()).manhattanLength(), 50);
        EXPECT_EQ(QApplication::focusWidget(), child(w, "Edit1"));
        QTest::mouseClick(child(w, "HelpBtn"), Qt::LeftButton);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(text(w, "Label1"), "");
        QTest::mouseClick(child(w, "CancelBtn"), Qt::LeftButton);
        EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(ValueTableWindowTest, NewFillsTheProportionalTable)
{
    QDialog *w = open("ProportiohnaleFunktionen1", "BtnBottomDlg2");
    ASSERT_NE(w, nullptr);
    type(w, "Edit11", "7");
    type(w, "Edit8", "1");
    newTask(w, Prop3);
    EXPECT_EQ(text(w, "Label1"), "Bitte alle Werte eingeben");
    // The factor is 3 and one y value is given, 3 * 5 = 15 in column 2. The other four are left to
    // the learner, which also clears the 1 typed into column 3.
    const char *x[] = {"-3", "5", "23", "36", "50"};
    const char *y[] = {"", "15", "", "", ""};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(text(w, QStringLiteral("Edit%1").arg(i + 1)), x[i]);
        EXPECT_EQ(text(w, QStringLiteral("Edit%1").arg(i + 6)), y[i]);
    }
    EXPECT_EQ(text(w, "Edit11"), "");

    // Closing and opening again keeps the task and every text.
    type(w, "Edit6", "-9");
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(open("ProportiohnaleFunktionen1", "BtnBottomDlg2"), w);
    EXPECT_EQ(text(w, "Edit6"), "-9");
    EXPECT_EQ(text(w, "Label1"), "Bitte alle Werte eingeben");
}

TEST_F(ValueTableWindowTest, NewFillsTheLinearTableAndRewritesTheIntercept)
{
    QDialog *w = open("Funktionen1", "BtnBottomDlg3");
    ASSERT_NE(w, nullptr);
    type(w, "Edit16", "99");
    newTask(w, LinM2C4);
    // The rule is y = -2x - 4, so the given cells are -2 * 21 - 4 = -46 and -2 * 50 - 4 = -104.
    // The task fills in the intercept itself, replacing the 99.
    const char *x[] = {"-11", "0", "21", "40", "50"};
    const char *y[] = {"", "", "-46", "", "-104"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(text(w, QStringLiteral("Edit%1").arg(i + 1)), x[i]);
        EXPECT_EQ(text(w, QStringLiteral("Edit%1").arg(i + 6)), y[i]);
    }
    EXPECT_EQ(text(w, "Edit16"), "-4");
}

TEST_F(ValueTableWindowTest, LeavingTheFactorBoxJudgesItOnEveryFocusChange)
{
    QDialog *w = open("ProportiohnaleFunktionen1", "BtnBottomDlg2");
    ASSERT_NE(w, nullptr);
    newTask(w, Prop3);
    auto *slopeEdit = child<QLineEdit>(w, "Edit11");

    // Typed with a plus sign, left with Tab: right.
    slopeEdit->setFocus();
    QTest::keyClicks(slopeEdit, "+3");
    QTest::keyClick(slopeEdit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), child(w, "Button1"));
    EXPECT_EQ(text(w, "Label1"), "Der Proportionalitätsfaktor ist richtig.");

    // Return does not leave the box; a click elsewhere does, unchanged text
    // included.
    slopeEdit->setFocus();
    // setFocus() leaves the cursor behind the "+3", so the digit makes it "+30". The click in
    // check() takes the focus away and has the box judged first. Column 2 is missing from the
    // expected list because its 15 was given.
    QTest::keyClicks(slopeEdit, "0");
    check(w); // "+30" is wrong, but the check's message follows it
    slopeEdit->setFocus();
    QTest::keyClick(slopeEdit, Qt::Key_Return);
    EXPECT_EQ(text(w, "Label1"),
              "Die Funktionsvorschrift ist falsch. Fehler in Spalte 1; 3; 4; 5;");
    child(w, "Edit1")->setFocus();
    EXPECT_EQ(text(w, "Label1"), "Der Proportionalitätsfaktor ist falsch.");

    // With q = 0 an empty box is right on leaving, wrong on "Prüfen".
    newTask(w, Prop0);
    slopeEdit->setFocus();
    QTest::keyClick(slopeEdit, Qt::Key_Tab);
    EXPECT_EQ(text(w, "Label1"), "Der Proportionalitätsfaktor ist richtig.");
    // With factor 0 each y value is 0, so five zeros make the columns right and leave the empty
    // rule box as the only error.
    for (int i = 6; i <= 10; ++i)
        type(w, QStringLiteral("Edit%1").arg(i), "0");
    check(w);
    EXPECT_EQ(text(w, "Label1"), "Die Funktionsvorschrift ist falsch.");

    // Closing the window with Esc is no move to another control.
    slopeEdit->setFocus();
    // Judged on leaving, 5 against 0 would bring up the message about the wrong factor; the
    // check's older message has to stay instead.
    QTest::keyClicks(slopeEdit, "5");
    QTest::keyClick(slopeEdit, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(text(w, "Label1"), "Die Funktionsvorschrift ist falsch.");
}

TEST_F(ValueTableWindowTest, CheckJudgesTheWholeProportionalTable)
{
    QDialog *w = open("ProportiohnaleFunktionen1", "BtnBottomDlg2");
    ASSERT_NE(w, nullptr);
    // No task yet: the learner is sent to "Neu".
    check(w);
    EXPECT_EQ(text(w, "Label1"), "Bitte zuerst mit „Neu“ eine Aufgabe stellen.");

    newTask(w, Prop3);
    type(w, "Edit11", "3");
    type(w, "Edit6", "-9");
    type(w, "Edit8", "69");
    type(w, "Edit9", "108");
    type(w, "Edit10", "150");
    check(w);
    EXPECT_EQ(text(w, "Label1"), "Die ganze Aufgabe ist richtig");

    type(w, "Edit7", "16");
    // A plus sign is refused in a cell, although "+3" passes on leaving the factor box. So 150,
    // the right number, counts as an error in column 5 beside the wrong 16 in column 2.
    type(w, "Edit10", "+150");
    check(w);
    EXPECT_EQ(text(w, "Label1"), "Die Funktionsvorschrift ist richtig. Fehler in Spalte 2; 5;");

    // The longest message stays inside the window.
    for (int i = 6; i <= 10; ++i)
        type(w, QStringLiteral("Edit%1").arg(i), "");
    check(w);
    EXPECT_EQ(text(w, "Label1"),
              "Die Funktionsvorschrift ist richtig. Fehler in Spalte 1; 2; 3; 4; 5;");
    // Label1 starts at column 16 and grows with its text. right() is its last pixel column, so in
    // a window 491 wide it may reach 490.
    EXPECT_LT(child(w, "Label1")->geometry().right(), w->width());
}

TEST_F(ValueTableWindowTest, LinearTableJudgesSlopeAndIntercept)
{
    QDialog *w = open("Funktionen1", "BtnBottomDlg3");
    ASSERT_NE(w, nullptr);
    // Before the first task the all-zero table is judged.
    check(w);
    EXPECT_EQ(text(w, "Label1"),
              "Die Funktionsvorschrift ist falsch. Fehler in Spalte 1; 2; 3; 4; 5;");

    newTask(w, LinM2C4);
    auto *interceptEdit = child<QLineEdit>(w, "Edit16");
    // The task has already put -4 into the box, so leaving it untouched is right; the 0 typed next
    // makes it -40.
    interceptEdit->setFocus();
    QTest::keyClick(interceptEdit, Qt::Key_Tab);
    EXPECT_EQ(text(w, "Label1"), "c ist richtig.");
    interceptEdit->setFocus();
    QTest::keyClicks(interceptEdit, "0");
    child(w, "Edit11")->setFocus();
    EXPECT_EQ(text(w, "Label1"), "cist falsch.");
    QTest::keyClicks(child(w, "Edit11"), "-2");
    interceptEdit->setFocus();
    EXPECT_EQ(text(w, "Label1"), "m ist richtig.");

    // The leading blank passes on leaving the box but not on the check. The cells are -2 * -11 - 4
    // = 18, -2 * 0 - 4 = -4 and -2 * 40 - 4 = -84, with columns 3 and 5 given, so the blank alone
    // makes the first check fail.
    interceptEdit->setText(" -4");
    type(w, "Edit6", "18");
    type(w, "Edit7", "-4");
    type(w, "Edit9", "-84");
    child(w, "Edit1")->setFocus();
    EXPECT_EQ(text(w, "Label1"), "c ist richtig.");
    check(w);
    EXPECT_EQ(text(w, "Label1"), "Die Funktionsvorschrift ist falsch.");
    interceptEdit->setText("-4");
    check(w);
    EXPECT_EQ(text(w, "Label1"), "Die ganze Aufgabe ist richtig");
}
