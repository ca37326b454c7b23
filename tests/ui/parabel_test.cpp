/*
 * Drives the parabola and line exercises through a complete Shell, as a learner would: a menu
 * entry sets the mode and shows the window, a button draws a task, typed answers are judged, and
 * labels, score and pixels are read back. Scripted draws fix the tasks, so coefficients and curve
 * points can be worked out by hand. The order matters, because click() demands a visible button
 * and type() adds to what a box already holds. Two tables run shared checks over the design layout
 * and over the state an entry leaves. The score outlives a Shell, so the fixture resets it around
 * each test.
 */
#include "core/random.h"
#include "core/score.h"
#include "pixels.h"
#include "shell/btnbottomdlg.h"
#include "shell/mainwindow.h"
#include "shell/shell.h"
#include "widgets/errorbox.h"
#include "widgets/imageview.h"
#include "windows/parabel.h"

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

class ParabelWindow : public ::testing::Test {
protected:
    Shell shell;
    // Members are initialised in declaration order, so this must stay below shell; above it, the
    // pointer would be read from a Shell that is not constructed yet.
    TParabel *w = shell.Parabel;

    // Runs after the Shell member is built, so whatever construction did to the score is wiped
    // before the test body starts.
    void SetUp() override { ResetScore(); }
    void TearDown() override { ResetScore(); }

    void choose(const char *entry)
    {
        QAction *a = shell.Main->item(QString::fromLatin1(entry));
        // An ASSERT inside a helper returns from the helper only. With an unknown entry the test
        // is marked as failed but goes on with its next line.
        ASSERT_NE(a, nullptr) << entry;
        a->trigger();
    }
    static void click(QPushButton *b)
    {
        // The visibility check makes a click also prove that the current mode offers this button.
        ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // "&Neu" with the given draws (R, VX, VY, F draws, EX - 2).
    void neu(std::initializer_list<int> draws)
    {
        // The script has to live while the click runs, since the button handler takes its numbers
        // from it. The list must match exactly: one value too many leaves remaining() above 0.
        // Line tasks do not come through here, they are drawn with Button2.
        ScriptedDraws script(draws);
        click(w->Button3);
        EXPECT_EQ(script.remaining(), 0u);
        EXPECT_FALSE(script.faulted());
    }
    // Keys arrive one by one, so a handler watching the text sees each intermediate state. Old
    // text is not removed: a box that was used before needs clear() or a new task first.
    void type(QLineEdit *edit, const char *text) { QTest::keyClicks(edit, QString::fromUtf8(text)); }
    QString label2() const { return w->Label2->text(); }
    QImage image() const { return w->Image1->picture(); }
};

// One expected control. The geometry is relative to the control's parent widget; a width of 0
// means that only the top left corner is compared, as for the labels, whose size is left open.
struct Place {
    const char *name;
    QRect geometry;
    const char *text;
    friend void PrintTo(const Place &p, std::ostream *os) { *os << p.name; }
};

class ParabelLayout : public ParabelWindow, public ::testing::WithParamInterface<Place> {};

TEST_P(ParabelLayout, ControlStandsAtItsDesignPlace)
{
    const Place &p = GetParam();
    auto *c = w->findChild<QWidget *>(QString::fromLatin1(p.name));
    ASSERT_NE(c, nullptr);
    if (p.geometry.width() > 0)
        EXPECT_EQ(c->geometry(), p.geometry);
    else
        EXPECT_EQ(c->pos(), p.geometry.topLeft());
    // Stays empty for a control that is none of the three types below, which is why the image and
    // panel rows expect "".
    QString text;
    if (auto *l = qobject_cast<QLabel *>(c))
        text = l->text();
    else if (auto *e = qobject_cast<QLineEdit *>(c))
        text = e->text();
    else if (auto *b = qobject_cast<QPushButton *>(c))
        text = b->text();
    EXPECT_EQ(text, QString::fromUtf8(p.text));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ParabelLayout,
    ::testing::Values(Place{"Image1", {8, 0, 353, 321}, ""}, Place{"Panel1", {0, 400, 728, 109}, ""},
                      Place{"Label1", {6, 26, 0, 0}, "f(x) ="}, Place{"Edit1", {56, 24, 30, 24}, ""},
                      Place{"Label3", {104, 24, 0, 0}, "x +"}, Place{"Label5", {115, 16, 0, 0}, "2"},
                      Place{"Edit2", {152, 26, 48, 24}, ""}, Place{"Label4", {208, 26, 0, 0}, "x +"},
                      Place{"Edit4", {216, 7, 17, 24}, ""}, Place{"Edit3", {248, 26, 53, 24}, ""},
                      Place{"Label2", {24, 72, 0, 0}, "m und c sind als gekürzte ungemischte Brüche anzugeben."},
                      Place{"Panel2", {344, 16, 296, 49}, ""},
                      Place{"Button1", {32, 4, 105, 33}, "&Prüfen"},
                      Place{"Button3", {152, 4, 57, 33}, "&Neu"},
                      Place{"Button4", {224, 4, 65, 33}, "&ESC"}, Place{"Panel3", {304, 52, 217, 49}, ""},
                      Place{"Button5", {8, 8, 65, 33}, "&Prüfen"}, Place{"Button2", {81, 8, 57, 33}, "&Neu"},
                      Place{"Button6", {144, 8, 65, 33}, "&ESC"}));

TEST_F(ParabelWindow, StartsHiddenWithItsDesignState)
{
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->objectName(), "Parabel");
    EXPECT_EQ(w->windowTitle(), "Normalparabeln");
    EXPECT_EQ(w->size(), QSize(728, 509));
    // Maximising is only noted while the window is hidden, so size() above still reports the
    // design size.
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    // isHidden() asks whether the control itself was hidden. isVisible() would be false for every
    // control here, because the window is not shown yet.
    EXPECT_TRUE(w->Edit4->isHidden());
    EXPECT_TRUE(w->Button1->isHidden());
    EXPECT_EQ(w->Timer1->objectName(), "Timer1");
    EXPECT_EQ(w->Timer1->interval(), 1000);
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(w->Label1->font().family(), "Arial");
    EXPECT_EQ(w->Label1->font().pixelSize(), 19);
    EXPECT_EQ(w->Label3->font().family(), "Courier New");
    EXPECT_TRUE(w->Label3->font().bold());
    EXPECT_TRUE(w->Edit2->font().bold());
    EXPECT_EQ(w->Label2->font().pixelSize(), 19);
    // The create handler cleared the picture.
    ASSERT_FALSE(image().isNull());
    // The count equals the picture's full area of 353 by 321, so not a single pixel may differ
    // from white.
    EXPECT_EQ(countColor(image(), image().rect(), White), 353 * 321);
}

TEST_F(ParabelWindow, PanelStaysAtTheBottomOfTheMaximizedWindow)
{
    choose("Normalparabel");
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isMaximized());
    // The design has the panel at y = 400 in a window 509 high, so its height is 109; maximised,
    // it keeps that height at the lower edge and takes the full width.
    EXPECT_EQ(w->Panel1->geometry(), QRect(0, w->height() - 109, w->width(), 109));
}

// The state an entry leaves, on a window that no other entry touched.
struct Mode {
    const char *entry;
    const char *caption;
    // The order of these flags is the order in the table below; swapping two of them still
    // compiles and silently changes what is expected.
    bool VI5, Uebung, timer, button1, label2, edit4;
    const char *button1Text;
    // The first box changes its width with the mode: 15 pixels where a sign is enough, 45 where a
    // fraction such as -1/4 has to fit.
    QRect edit1;
    friend void PrintTo(const Mode &m, std::ostream *os) { *os << m.entry; }
};

class ParabelModes : public ParabelWindow, public ::testing::WithParamInterface<Mode> {};

// A fresh Shell per case means the expected values are start state plus one entry. Entries that
// leave something alone, such as Geraden1 with the timer, show the start value here.
TEST_P(ParabelModes, EntrySetsItsStepsAndShowsTheWindow)
{
    const Mode &m = GetParam();
    choose(m.entry);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(m.caption));
    EXPECT_EQ(w->VI5, m.VI5);
    EXPECT_EQ(w->task.Uebung, m.Uebung);
    EXPECT_EQ(w->Timer1->isActive(), m.timer);
    EXPECT_EQ(w->Button1->isVisible(), m.button1);
    EXPECT_EQ(w->Button1->text(), QString::fromUtf8(m.button1Text));
    EXPECT_EQ(w->Label2->isVisible(), m.label2);
    EXPECT_EQ(w->Edit4->isVisible(), m.edit4);
    EXPECT_EQ(w->Edit1->geometry(), m.edit1);
    // The std::string makes this a comparison of characters; two const char pointers would compare
    // addresses.
    const bool line = std::string(m.entry) == "Geraden1";
    EXPECT_EQ(w->Panel2->isVisible(), !line);
    EXPECT_EQ(w->Panel3->isVisible(), line);
    EXPECT_EQ(w->Edit3->isVisible(), !line);
    EXPECT_EQ(w->Label4->isVisible(), !line);
    EXPECT_EQ(w->Label5->isVisible(), !line);
    if (line) {
        EXPECT_TRUE(w->Button5->isVisible());
        EXPECT_EQ(w->Label3->text(), "x +");
        EXPECT_EQ(label2(), "m und c sind als gekürzte ungemischte Brüche anzugeben.");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ParabelModes,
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

TEST_F(ParabelWindow, DemoEntryStopsTheTimerAndOnlyTheTimedEntriesStartIt)
{
    choose("Normalparabel");
    EXPECT_TRUE(w->Timer1->isActive());
    choose("Normalparabeln1");
    EXPECT_FALSE(w->Timer1->isActive());
    choose("Potenzfunktionen1");
    EXPECT_FALSE(w->Timer1->isActive());
    choose("Normalparabel");
    EXPECT_TRUE(w->Timer1->isActive());
    choose("Geraden1");
    // Geraden1 neither starts nor stops the timer. It still runs from the entry before, whereas
    // the same entry on a fresh window leaves it off.
    EXPECT_TRUE(w->Timer1->isActive());
    choose("MenuItem6");
    EXPECT_FALSE(w->Timer1->isActive());
}

TEST_F(ParabelWindow, PowerEntriesRestoreTheBoxesAfterTheLineLayout)
{
    for (const char *entry : {"Potenzfunktionen1", "Potenzfunktionen3", "Exponentialfunktionen1"}) {
        // The line layout hides the third box and its neighbours, so it has to come first in each
        // round; otherwise the checks would pass on controls that were never hidden.
        choose("Geraden1");
        EXPECT_FALSE(w->Edit3->isVisible());
        choose(entry);
        for (QWidget *c : {static_cast<QWidget *>(w->Edit3), static_cast<QWidget *>(w->Edit4),
                           static_cast<QWidget *>(w->Label4), static_cast<QWidget *>(w->Label5),
                           static_cast<QWidget *>(w->Panel2)})
            EXPECT_TRUE(c->isVisible()) << entry << " " << c->objectName().toStdString();
        EXPECT_FALSE(w->Panel3->isVisible()) << entry;
    }
}

TEST_F(ParabelWindow, EntryWhileOpenAppliesAtOnceAndKeepsThePicture)
{
    choose("Normalparabel");
    // Puts a curve into the picture. With the blank start picture, the comparison below could not
    // tell keeping from clearing.
    neu({0, 2, 4, 0});
    const QImage before = image();
    choose("AllgemeineParabeln");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Allgemeine Parabeln");
    EXPECT_FALSE(w->Button1->isVisible());
    EXPECT_EQ(image(), before);
}

TEST_F(ParabelWindow, LearnerSolvesANormalParabola)
{
    choose("Normalparabel");
    // The vertex is (5 - VX | VY - 5) = (3 | -1), hence (x - 3)² - 1 = x² - 6x + 8.
    neu({0, 2, 4, 0}); // R 0, VX 2, VY 4: f(x) = x² - 6x + 8
    EXPECT_TRUE(w->Button1->isVisible());
    EXPECT_EQ(w->Label3->text(), "x  +");
    EXPECT_EQ(w->Label4->text(), "x +");
    EXPECT_TRUE(w->Label5->isVisible());
    EXPECT_FALSE(w->Edit4->isVisible());
    EXPECT_EQ(label2(), "");
    type(w->Edit2, "-6");
    type(w->Edit3, "8");
    click(w->Button1);
    EXPECT_EQ(label2(), "Das Ergebnis ist richtig");
    EXPECT_TRUE(w->Label2->isVisible());
    // The button hides itself once the answer is judged, so one task cannot be scored twice;
    // "&Neu" brings it back.
    EXPECT_FALSE(w->Button1->isVisible());
    EXPECT_EQ(TheScore().Punkte[3], 1);
    EXPECT_EQ(TheScore().Fehler[3], 0);

    // A downward parabola wants "-" in the first box.
    neu({1, 2, 4, 0});
    // The new task has to empty the boxes, or the next keys would be added to the old "-6".
    EXPECT_TRUE(w->Edit2->text().isEmpty());
    type(w->Edit2, "6");
    type(w->Edit3, "-10");
    // The task is -(x - 3)² - 1 = -x² + 6x - 10. Both typed numbers fit it, so the empty first box
    // alone makes the answer wrong.
    click(w->Button1);
    EXPECT_EQ(label2(), "Das Ergebnis ist falsch");
    // Errors are counted downwards: one wrong answer gives -1.
    EXPECT_EQ(TheScore().Fehler[3], -1);
}

TEST_F(ParabelWindow, GeneralParabolaWrongAnswerShowsTheEquation)
{
    choose("AllgemeineParabeln");
    neu({0, 2, 4, 2, 0}); // F = 1/2
    EXPECT_EQ(w->task.F, 0.5);
    // Here 1/2(x - 3)² - 1 = 1/2x² - 3x + 3 1/2. Again only the first box is missing, and the
    // message joins the parts with a fixed "+", giving "+-3x".
    type(w->Edit2, "-3");
    type(w->Edit3, "3_1/2");
    click(w->Button1);
    EXPECT_EQ(label2(), "Das Ergebnis ist falsch: y=1/2x²+-3x+3_1/2");
    EXPECT_EQ(TheScore().Fehler[3], -1);
    neu({1, 4, 5, 0, 0}); // F = 1/4, mirrored
    // The vertex is (1 | 0), so -1/4(x - 1)² = -1/4x² + 1/2x - 1/4.
    type(w->Edit1, "-1/4");
    type(w->Edit2, "1/2");
    type(w->Edit3, "-1/4");
    click(w->Button1);
    EXPECT_EQ(label2(), "Das Ergebnis ist richtig");
    EXPECT_EQ(TheScore().Punkte[3], 1);
}

TEST_F(ParabelWindow, DemoModesFillInTheSolution)
{
    choose("Normalparabeln1");
    // This demo fills the boxes as soon as the task is drawn, without a click on Button1.
    neu({1, 2, 4, 0});
    EXPECT_EQ(w->Edit1->text(), "-");
    EXPECT_EQ(w->Edit2->text(), "6");
    EXPECT_EQ(w->Edit3->text(), "-10");
    EXPECT_EQ(w->Button1->text(), "&Berechnung");

    choose("MenuItem6");
    neu({0, 2, 4, 2, 0});
    // The general demo waits for Button1: the boxes are empty after the draw, and the "-" of the
    // previous demo is gone.
    EXPECT_EQ(w->Edit1->text(), "");
    click(w->Button1);
    EXPECT_EQ(w->Edit1->text(), "1/2");
    EXPECT_EQ(w->Edit2->text(), "-3");
    EXPECT_EQ(w->Edit3->text(), "3_1/2");
    EXPECT_TRUE(w->Label2->isVisible());
    EXPECT_EQ(label2(), "");
    EXPECT_FALSE(w->Button1->isVisible());

    choose("Potenzfunktionen3");
    neu({1, 3, 6, 1});
    // The task is -(x - 2)³ + 1: the second box holds the number added to x, so a shift to the
    // right by 2 reads -2.
    EXPECT_EQ(w->Edit1->text(), "-");
    EXPECT_EQ(w->Edit2->text(), "-2");
    EXPECT_EQ(w->Edit3->text(), "1");
    EXPECT_EQ(w->Edit4->text(), "3");
    EXPECT_EQ(TheScore().Punkte[3], 0);
    EXPECT_EQ(TheScore().Fehler[3], 0);
}

TEST_F(ParabelWindow, PowerTaskIsJudgedWithoutMovingTheScore)
{
    choose("Potenzfunktionen1");
    neu({1, 3, 6, 1}); // f(x) = -(x - 2)³ + 1
    EXPECT_EQ(w->Label3->text(), "(x +");
    EXPECT_EQ(w->Label4->text(), ") +");
    EXPECT_TRUE(w->Edit4->isVisible());
    EXPECT_FALSE(w->Label5->isVisible());
    type(w->Edit1, "-");
    type(w->Edit2, "-2");
    type(w->Edit3, "1");
    type(w->Edit4, "3");
    click(w->Button1);
    EXPECT_EQ(label2(), "Das Ergebnis ist richtig");
    // Now the exponent is 0 + 2 = 2, so the 3 typed below is wrong.
    neu({0, 3, 6, 0});
    type(w->Edit4, "3");
    click(w->Button1);
    EXPECT_EQ(label2(), "Das Ergebnis ist falsch");
    EXPECT_EQ(TheScore().Punkte[3], 0);
    EXPECT_EQ(TheScore().Fehler[3], 0);
}

TEST_F(ParabelWindow, ExponentBoxTurnsOneHalfIntoTheFractionSign)
{
    choose("Potenzfunktionen1");
    type(w->Edit4, "0,5");
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("½"));
    w->Edit4->clear();
    // Passes through "0,2" and never equals "0,5" on the way, so nothing is replaced.
    type(w->Edit4, "0,25");
    EXPECT_EQ(w->Edit4->text(), "0,25");
}

TEST_F(ParabelWindow, TaskIsDrawnWithAxesThroughTheDrawnCrossing)
{
    choose("Normalparabel");
    // One unit is 30 pixels and the vertex always sits at the plot centre (170, 170). The draws
    // move the axes instead: column 20 + 30 * 2 = 80, row 20 + 30 * 4 = 140.
    neu({0, 2, 4, 0}); // axes at column 80, row 140
    QImage img = image();
    EXPECT_EQ(px(img, 80, 300), Black);
    EXPECT_EQ(px(img, 300, 140), Black);
    // Column 110 is one unit to the right of the vertical axis.
    EXPECT_EQ(px(img, 110, 300), Red);
    // y = x² about the plot centre: column 185 is x = 0.5, y = 0.25, row 162.
    EXPECT_EQ(px(img, 185, 162), Black);
    EXPECT_EQ(px(img, 185, 177), White);
    neu({1, 2, 4, 0}); // mirrored
    img = image();
    EXPECT_EQ(px(img, 185, 177), Black);
    EXPECT_EQ(px(img, 185, 162), White);

    choose("AllgemeineParabeln");
    neu({0, 5, 5, 6, 0}); // F = 2: y = 0.5 at column 185, row 155
    img = image();
    EXPECT_EQ(px(img, 170, 300), Black);
    EXPECT_EQ(px(img, 185, 155), Black);
    EXPECT_EQ(px(img, 185, 162), White);

    choose("Potenzfunktionen1");
    neu({1, 8, 0, 1}); // -x³: column 200 is x = 1, row 200
    img = image();
    EXPECT_EQ(px(img, 260, 300), Black);
    EXPECT_EQ(px(img, 300, 20), Black);
    EXPECT_EQ(px(img, 200, 200), Black);
    // The other branch: column 140 is x = -1, so y = 1 and row 140.
    EXPECT_EQ(px(img, 140, 140), Black);
}

TEST_F(ParabelWindow, LineTaskIsDrawnAndJudged)
{
    choose("Geraden1");
    {
        // Coordinates are the draws minus 5, so 3, 6 gives (-2 | 1). The slope is (3 - 1) / (2 +
        // 2) = 1/2 and the line crosses the axis at 2.
        ScriptedDraws script{3, 6, 7, 8}; // P (-2, 1), Q (2, 3)
        click(w->Button2);
        EXPECT_EQ(script.remaining(), 0u);
    }
    EXPECT_FALSE(w->Label2->isVisible());
    EXPECT_EQ(w->task.VX, 5);
    EXPECT_EQ(w->task.VY, 5);
    const QImage img = image();
    EXPECT_EQ(px(img, 170, 300), Black);
    EXPECT_EQ(px(img, 300, 170), Black);
    // There y = -0.5, which is 15 pixels below the axis in row 170.
    EXPECT_EQ(px(img, 20, 185), Black); // y = x/2 + 2 at x = -5
    type(w->Edit1, "2/4");
    type(w->Edit2, "2");
    click(w->Button5);
    EXPECT_EQ(label2(), "m ist richtig c ist richtig");
    EXPECT_TRUE(w->Label2->isVisible());
    w->Edit2->clear();
    // Equal in value to the accepted "2", but refused in this form.
    type(w->Edit2, "4/2");
    click(w->Button5);
    EXPECT_EQ(label2(), "m ist richtig c ist falsch");
    EXPECT_EQ(TheScore().Punkte[3], 0);
    EXPECT_EQ(TheScore().Fehler[3], 0);
}

TEST_F(ParabelWindow, CheckBeforeTheFirstLineTaskReportsAnErrorAndGoesOn)
{
    choose("Geraden1");
    QStringList reported;
    // The recorder holds a reference to the local list, so the previous reporter must be back
    // before this function ends. It is restored ahead of the first ASSERT here, which could return
    // early.
    const ErrorReporter previous =
        SetErrorReporter([&](QWidget *, const QString &message) { reported << message; });
    click(w->Button5);
    SetErrorReporter(previous);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_FALSE(reported[0].isEmpty());
    EXPECT_EQ(label2(), "m und c sind als gekürzte ungemischte Brüche anzugeben.");

    // Without a recorder the standard error box opens and does not block.
    click(w->Button5);
    auto *box = w->findChild<QMessageBox *>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    box->close();
    EXPECT_TRUE(w->isVisible());
    // The hint is unchanged: the failed check stopped before it wrote a verdict.
    EXPECT_EQ(label2(), "m und c sind als gekürzte ungemischte Brüche anzugeben.");
}

TEST_F(ParabelWindow, EscAndTheCloseBoxStopTheTimerAndHide)
{
    for (int way = 0; way < 3; ++way) {
        choose("Normalparabel");
        ASSERT_TRUE(w->Timer1->isActive());
        if (way == 0)
            click(w->Button4);
        else if (way == 1)
            w->close();
        else {
            // The line layout has its own ESC button. The timer was started by the entry above,
            // since this one would not start it.
            choose("Geraden1");
            click(w->Button6);
        }
        EXPECT_FALSE(w->isVisible()) << way;
        EXPECT_FALSE(w->Timer1->isActive()) << way;
    }
}

// QTimer's timeout is a private signal that outside code cannot emit, so it is invoked by name.
// This also spares a wait of two real seconds.
TEST_F(ParabelWindow, TimerCountsSecondsAndCreationStartsAtZero)
{
    // Two ticks of the timer, delivered as its signal.
    ASSERT_TRUE(QMetaObject::invokeMethod(w->Timer1, "timeout"));
    ASSERT_TRUE(QMetaObject::invokeMethod(w->Timer1, "timeout"));
    EXPECT_EQ(TheScore().Zeit, 2);
    // Building another Shell sets the time back, and the first Shell's ticks are lost with it,
    // because both use the same score.
    Shell second;
    EXPECT_EQ(TheScore().Zeit, 0);
}

} // namespace
