/*
 * Drives the line intersection window as a learner would and checks its texts, visible controls
 * and picture. One window serves two modes: in the graph mode m and c are read off two drawn lines
 * and checked, in the equation mode they are given and filling in both coordinates reveals the
 * point. The fixture's Driver opens a mode through its menu entry, and the helpers for New feed
 * fixed draws, so each task is known in advance. Task, texts and boxes outlive a change of mode,
 * and a check gives verdicts only after New has set a task.
 */
#include "../lineintersection_scripts.h"
#include "driver.h"
#include "pixels.h"
#include "windows/lineintersection.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {


class LineIntersectionWindowTest : public ::testing::Test {
protected:
    Driver d;
    // Declared after d, because members are initialised in the order of their declaration and this
    // one calls d.use. The cast is unchecked: the name must be that of a LineIntersectionWindow.
    LineIntersectionWindow *w = static_cast<LineIntersectionWindow *>(d.use("gleichung"));

    void graphs() { d.open("MenuSPausGr"); }
    void equations() { d.open("MenuSPausFgl"); }
    // "&Neu" of the graph mode / of the equation mode with the given draws.
    void clickNew(const std::vector<int> &draws) { d.clickWithDraws("Button2", draws); }
    void clickNewEquations(const std::vector<int> &draws) { d.clickWithDraws("Button8", draws); }
    // Fills the boxes in the order m and c of f, then m and c of g. The values are text because
    // the check also judges how a slope is written: "20/10" passes for 2, "2/1" does not.
    void slopes(const char *f, const char *cf, const char *g, const char *cg)
    {
        d.type("Edit1", f);
        d.type("Edit2", cf);
        d.type("Edit3", g);
        d.type("Edit4", cg);
    }
    bool shown(const char *name) const { return d.visible(name); }
    QString text(const char *name) const { return d.text(name); }
    // Works while the window is hidden too: the creation test reads the cleared picture before an
    // entry has been opened.
    QImage image() const { return d.picture(); }
};

TEST_F(LineIntersectionWindowTest, ControlsStandAtTheirDesignPlaces)
{
    // An auto-sized label has width 0: only its place counts.
    const LayoutRow table[] = {
        {"Image1", {8, 0, 353, 321}, "", 13, "System", false, "gleichung"},
        {"Panel1", {0, 401, 760, 108}, "", 13, "System", false, "gleichung"},
        {"Label1", {8, 10, 0, 0}, "f(x) =          x  +", 19, "Arial", false, "Panel1"},
        {"Edit1", {55, 10, 39, 24}, "", 13, "System", false, "Panel1"},
        {"Edit2", {138, 10, 39, 24}, "", 13, "System", true, "Panel1"},
        {"Label5", {189, 16, 0, 0}, "blau", 13, "System", false, "Panel1"},
        {"Label4", {4, 40, 0, 0}, "g(x) =          x  +", 19, "Arial", false, "Panel1"},
        {"Edit3", {55, 40, 40, 24}, "", 13, "System", false, "Panel1"},
        {"Edit4", {138, 40, 40, 24}, "", 13, "System", false, "Panel1"},
        {"Label7", {189, 43, 0, 0}, "grün", 13, "System", false, "Panel1"},
        {"Label3", {242, 40, 0, 0}, "S(         |         )", 19, "Arial", false, "Panel1"},
        {"Edit5", {265, 42, 40, 24}, "", 13, "System", false, "Panel1"},
        {"Edit6", {313, 42, 40, 24}, "", 13, "System", false, "Panel1"},
        {"Label9", {378, 42, 0, 0}, "S(         |         )", 19, "Arial", false, "Panel1"},
        {"Label2", {8, 69, 0, 0}, "m und c sind als gekürzte ungemischte Brüche anzugeben.", 19, "System", true,
         "Panel1"},
        {"Label6", {9, 86, 0, 0}, "", 13, "System", false, "Panel1"},
        {"Button7", {231, 4, 89, 33}, "&S anzeigen", 13, "System", false, "Panel1"},
        {"Panel3", {328, 4, 217, 37}, "", 13, "System", false, "Panel1"},
        {"Button5", {2, 0, 65, 33}, "&Prüfen", 13, "System", false, "Panel3"},
        {"Button2", {69, 0, 57, 33}, "&Neu", 13, "System", false, "Panel3"},
        {"Button6", {144, 0, 65, 33}, "&ESC", 13, "System", false, "Panel3"},
        {"Button9", {336, 4, 65, 33}, "&Prüfen", 13, "System", false, "Panel1"},
        {"Button8", {408, 4, 57, 33}, "&Neu", 13, "System", false, "Panel1"},
        {"Button1", {2, 0, 65, 33}, "&Prüfen", 13, "System", false, "Panel2"},
        {"Button3", {69, 0, 57, 33}, "&Neu", 13, "System", false, "Panel2"},
        {"Button4", {144, 0, 65, 33}, "&ESC", 13, "System", false, "Panel2"},
    };
    // Places are relative to the parent in the last column, so Button5 at (2, 0) in Panel3 stands
    // at (330, 4) in Panel1. Button8 and Button9 belong to Panel1 but lie in the area of Panel3.
    d.expectLayout(table);
}

TEST_F(LineIntersectionWindowTest, IsCreatedHiddenWithItsDesignState)
{
    // Created in its place of the start-up order, after the linear table.
    QStringList order;
    for (const WindowRow &row : WindowTable())
        order << row.name;
    EXPECT_EQ(order.indexOf("gleichung"), order.indexOf("BtnBottomDlg3") + 1);

    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Schnittpunktberechnung");
    EXPECT_EQ(w->size(), QSize(760, 509));
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(w->focusWidget(), d.control("Panel1"));
    // isHidden tells the control's own state; isVisible would be false for each control as long as
    // the window itself is not shown.
    EXPECT_TRUE(d.control("Edit4")->isHidden());
    EXPECT_TRUE(d.control("Panel2")->isHidden());
    EXPECT_EQ(static_cast<QFrame *>(d.control("Panel3"))->frameShape(), QFrame::NoFrame);
    // The create handler cleared the picture.
    ASSERT_FALSE(image().isNull());
    EXPECT_EQ(countColor(image(), image().rect(), White), 353 * 321);
}

// The state an entry leaves.
struct Entry {
    const char *item;
    const char *caption;
    bool plot, graphButtons, equationButtons;
    friend void PrintTo(const Entry &e, std::ostream *os) { *os << e.item; }
};

class LineIntersectionModes : public LineIntersectionWindowTest,
                              public ::testing::WithParamInterface<Entry> {};

TEST_P(LineIntersectionModes, EntrySetsItsStepsAndShowsTheWindowModeless)
{
    const Entry &e = GetParam();
    // Whatever the other entry left.
    d.open(std::string(e.item) == "MenuSPausGr" ? "MenuSPausFgl" : "MenuSPausGr");
    d.open(e.item);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::NonModal);
    EXPECT_TRUE(w->isMaximized());
    // The panel keeps its height of 108 and stays at the bottom edge of the maximised window, over
    // its full width.
    EXPECT_EQ(d.control("Panel1")->geometry(), QRect(0, w->height() - 108, w->width(), 108));
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(e.caption));
    EXPECT_EQ(shown("Image1"), e.plot);
    EXPECT_EQ(shown("Button5"), e.graphButtons);
    EXPECT_EQ(shown("Button2"), e.graphButtons);
    EXPECT_EQ(shown("Button9"), e.equationButtons);
    EXPECT_EQ(shown("Button8"), e.equationButtons);
    for (const char *name : {"Edit3", "Edit4", "Label4", "Label5", "Panel3", "Button6"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_FALSE(shown("Panel2"));
    // Button8 and Button9 lie over Panel3: a click there reaches them.
    if (e.equationButtons) {
        // childAt returns the topmost visible child at a point, so this fails if Panel3 covers the
        // buttons, even though they would still count as visible.
        auto *panel1 = d.control("Panel1");
        for (const char *name : {"Button9", "Button8"})
            EXPECT_EQ(panel1->childAt(d.control(name)->geometry().center()), d.control(name)) << name;
    }
    // Both entries re-seed.
    for (const WindowRow &row : WindowTable())
        for (const MenuEntry &entry : row.entries) {
            if (qstrcmp(entry.item, e.item) == 0) {
                EXPECT_TRUE(entry.reseed);
            }
        }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, LineIntersectionModes,
    ::testing::Values(Entry{"MenuSPausGr", "Schnittpunktberechnung aus Graphen", true, true, false},
                      Entry{"MenuSPausFgl", "Schnittpunktberechnung aus Funktionsgleichung", false, false, true}));

TEST_F(LineIntersectionWindowTest, LearnerReadsTwoLinesOffTheGraphAndGetsS)
{
    graphs();
    d.type("Edit5", "7");
    d.type("Edit1", "9");
    clickNew(line(1, 2) + line(-1, 4)); // f(x) = x + 2, g(x) = -x + 4
    for (const char *edit : {"Edit1", "Edit2", "Edit3", "Edit4"})
        EXPECT_EQ(text(edit), "") << edit;
    EXPECT_EQ(text("Edit5"), "7");
    for (const char *hidden : {"Label2", "Label9", "Label6", "Button7"})
        EXPECT_FALSE(shown(hidden)) << hidden;

    // f is answered correctly, but g gets c = 3 instead of 4, so the labels must differ: Label2
    // judges f, Label6 judges g. Setting x + 2 equal to -x + 4 gives x = 1 and y = 3.
    slopes("1", "2", "-10/10", "3");
    d.click("Button5");
    EXPECT_EQ(text("Label2"), "m ist richtig c ist richtig");
    EXPECT_EQ(text("Label6"), "m ist richtig c ist falsch");
    EXPECT_TRUE(shown("Label2"));
    EXPECT_TRUE(shown("Label6"));
    // The check brings up Button7 but does not give the point away; Label9 waits for the click on
    // Button7.
    EXPECT_TRUE(shown("Button7"));
    EXPECT_FALSE(shown("Label9"));
    d.click("Button7");
    EXPECT_TRUE(shown("Label9"));
    EXPECT_EQ(text("Label9"), "S(1|3)");
}

TEST_F(LineIntersectionWindowTest, PlotShowsFInBlueAndGInGreenAndEndsWithABlackPen)
{
    graphs();
    clickNew(line(1, 2) + line(-1, 4));
    const QImage img = image();
    // The origin is pixel (170, 170) and a unit is 30 pixels: x = -4.5 gives column 35, and f =
    // -2.5 there gives row 245.
    EXPECT_EQ(px(img, 170, 300), Black); // y-axis through the centre
    EXPECT_EQ(px(img, 300, 170), Black); // x-axis
    EXPECT_EQ(px(img, 110, 50), Red);
    EXPECT_EQ(px(img, 35, 245), Blue);   // f at x = -4.5
    EXPECT_EQ(px(img, 305, 185), Green); // g at x = 4.5
    // g is drawn after f: where they cross, at (1, 3), it is green.
    EXPECT_EQ(px(img, 200, 80), Green);
    // The x unit label stands under the tick of x = 1.
    EXPECT_TRUE(hasInk(img, QRect(197, 175, 8, 12), 0xff0000));
    EXPECT_FALSE(hasInk(img, QRect(187, 175, 8, 12), 0xff0000));
    EXPECT_EQ(d.control<ImageView>("Image1")->canvas().penColor(), 0x000000u);

    // A steep line leaves the picture: only its part inside is drawn.
    clickNew(line(-5, 4) + line(4, -5));
    EXPECT_EQ(px(image(), 170, 50), Blue);  // f(0) = 4
    EXPECT_EQ(px(image(), 185, 260), Green); // g(0.5) = -3
}

struct GraphCase {
    const char *name;
    std::vector<int> draws;
    const char *S;
    friend void PrintTo(const GraphCase &c, std::ostream *os) { *os << c.name; }
};

class GraphIntersections : public LineIntersectionWindowTest,
                           public ::testing::WithParamInterface<GraphCase> {};

TEST_P(GraphIntersections, SAnzeigenShowsThePointOfTheDrawnLines)
{
    const GraphCase &c = GetParam();
    graphs();
    clickNew(c.draws);
    // The boxes are empty here, so both verdicts are wrong. Button7 shows the point all the same,
    // since it depends on the task and not on the answers.
    d.click("Button5");
    EXPECT_EQ(text("Label2"), "m ist falsch c ist falsch");
    EXPECT_EQ(text("Label6"), "m ist falsch c ist falsch");
    d.click("Button7");
    EXPECT_EQ(text("Label9"), c.S);
}

// In Thirds, 2x + 3 = -x + 1 gives x = -2/3, shown as -0.67. The 1.66 is the value of f at that
// rounded x, 2 * -0.67 + 3, while 5/3 itself would round to 1.67. With equal slopes there is no
// single point, so parallel lines and identical lines both leave the form blank between the
// brackets.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphIntersections,
    ::testing::Values(GraphCase{"Thirds", line(2, 3) + line(-1, 1), "S(-0.67| 1.66)"},
                      GraphCase{"EqualIntercepts", line(2, 1) + line(-3, 1), "S(0|1)"},
                      GraphCase{"Parallel", line(2, 1) + line(2, -3), "S(         |         )"},
                      GraphCase{"SameLine", line(-1, 0) + line(-1, 0), "S(         |         )"}));

TEST_F(LineIntersectionWindowTest, ParallelLinesAfterAPointShowNoStalePoint)
{
    graphs();
    clickNew(line(1, 2) + line(-1, 4));
    d.click("Button5");
    d.click("Button7");
    EXPECT_EQ(text("Label9"), "S(1|3)");
    // 3x and 3x + 2 never meet, so the label has to go back to its blank form instead of keeping
    // S(1|3).
    clickNew(line(3, 0) + line(3, 2));
    slopes("3", "0", "30/10", "2");
    d.click("Button5");
    EXPECT_EQ(text("Label2"), "m ist richtig c ist richtig");
    EXPECT_EQ(text("Label6"), "m ist richtig c ist richtig");
    d.click("Button7");
    EXPECT_EQ(text("Label9"), "S(         |         )");
}

TEST_F(LineIntersectionWindowTest, SlopeTextsTheCheckAccepts)
{
    graphs();
    clickNew(line(2, -4) + line(-2, 0));
    // The written form counts: the plain number and its tenfold over 10 pass, while 2/1, a plus
    // sign and a leading blank fail although they too mean 2. The other three boxes stay right
    // throughout, so a changed verdict can only come from the slope of f.
    for (auto [slope, verdict] : {std::pair{"2", "m ist richtig"}, std::pair{"20/10", "m ist richtig"},
                                  std::pair{"2/1", "m ist falsch"}, std::pair{"+2", "m ist falsch"},
                                  std::pair{" 2", "m ist falsch"}}) {
        d.type("Edit1", slope);
        d.type("Edit2", "-4");
        d.type("Edit3", "-20/10");
        d.type("Edit4", "0");
        d.click("Button5");
        EXPECT_EQ(text("Label2"), QString::fromUtf8(verdict) + " c ist richtig") << slope;
        EXPECT_EQ(text("Label6"), "m ist richtig c ist richtig") << slope;
    }
}

TEST_F(LineIntersectionWindowTest, InterceptBoxOfGTurnsOneHalfIntoTheFractionSign)
{
    graphs();
    clickNew(line(1, 0) + line(-1, 0));
    d.type("Edit4", "0,5");
    EXPECT_EQ(text("Edit4"), QStringLiteral("½"));
    // The task has c = 0 for g, so one half is a wrong answer, and the empty slope box counts as
    // wrong too.
    d.click("Button5");
    EXPECT_EQ(text("Label6"), "m ist falsch c ist falsch");
    d.type("Edit4", "0,25");
    EXPECT_EQ(text("Edit4"), "0,25");
    // The rule looks at the whole text after every key: "0,5" turns on the
    // way to "0,55".
    d.type("Edit4", "0,55");
    EXPECT_EQ(text("Edit4"), QStringLiteral("½5"));
    // Only g's box does it.
    d.type("Edit2", "0,5");
    EXPECT_EQ(text("Edit2"), "0,5");
}

TEST_F(LineIntersectionWindowTest, CheckBeforeTheFirstTaskAsksForOne)
{
    graphs();
    d.type("Edit1", "1");
    d.click("Button5");
    // Without a task there is nothing to judge: the check puts a request into Label2, while
    // Label6, the blank form of S and the white picture stay as they were.
    EXPECT_EQ(text("Label2"), "Bitte zuerst mit „Neu“ eine Aufgabe stellen.");
    EXPECT_TRUE(shown("Label2"));
    EXPECT_EQ(text("Label6"), "");
    EXPECT_EQ(text("Label9"), "S(         |         )");
    EXPECT_EQ(countColor(image(), image().rect(), White), 353 * 321);
}

TEST_F(LineIntersectionWindowTest, EquationModeGivesTheEquationsAndRevealsTheExactPoint)
{
    equations();
    // Unlike in the graph mode, New empties the coordinate boxes here, so these two values must be
    // gone afterwards.
    d.type("Edit5", "1");
    d.type("Edit6", "2");
    // Two tasks with equal slopes are drawn again.
    clickNewEquations(line(2, 1) + line(2, -3) + line(-4, 0) + line(-4, 0) + line(2, 3) + line(-1, 1));
    // The first rejected pair has slope 2 as well, so it is the 3 in Edit2, not this slope, that
    // tells which pair was kept.
    EXPECT_EQ(w->task().f().m, Fraction(2));
    const char *given[][2] = {{"Edit1", "2"}, {"Edit2", "3"}, {"Edit3", "-1"}, {"Edit4", "1"},
                              {"Edit5", ""},  {"Edit6", ""}};
    for (auto [edit, value] : given)
        EXPECT_EQ(text(edit), value) << edit;
    EXPECT_EQ(text("Label2"), "Pruefung erfolgt erst nach Punkteingabe");
    EXPECT_TRUE(shown("Label2"));
    for (const char *hidden : {"Image1", "Label9", "Label6", "Button7"})
        EXPECT_FALSE(shown(hidden)) << hidden;

    // One coordinate is not enough.
    d.type("Edit5", "-2/3");
    d.click("Button9");
    EXPECT_FALSE(shown("Image1"));
    EXPECT_FALSE(shown("Label9"));
    d.type("Edit5", "");
    d.type("Edit6", "5/3");
    d.click("Button9");
    EXPECT_FALSE(shown("Label9"));

    // Both: plot and exact point, whatever they say.
    d.type("Edit5", "7");
    d.click("Button9");
    EXPECT_TRUE(shown("Image1"));
    EXPECT_TRUE(shown("Label9"));
    // These are -2/3 and 5/3 with 15 significant digits and a decimal comma, where the graph mode
    // shows two decimals with a point. The wrong 7 is not judged, and Label2 keeps its text.
    EXPECT_EQ(text("Label9"), "S( -0,666666666666667 | 1,66666666666667 )");
    EXPECT_EQ(text("Label2"), "Pruefung erfolgt erst nach Punkteingabe");
    // The plot shows the lines that were kept: f(x) = 2x + 3 at x = -2.5.
    EXPECT_EQ(px(image(), 95, 230), Blue);

    clickNewEquations(line(1, 2) + line(-1, 4));
    // A new task hides the plot again; otherwise the point could be read off it before any
    // coordinate is typed.
    EXPECT_FALSE(shown("Image1"));
    d.type("Edit5", "1");
    d.type("Edit6", "3");
    d.click("Button9");
    EXPECT_EQ(text("Label9"), "S( 1 | 3 )");
}

TEST_F(LineIntersectionWindowTest, ModesSwitchWhileOpenAndKeepTheTask)
{
    equations();
    clickNewEquations(line(1, 2) + line(-1, 4));
    // Kept for comparison: neither the change of mode nor hiding and reopening the window may
    // alter the picture.
    const QImage picture = image();
    graphs();
    EXPECT_TRUE(shown("Image1"));
    EXPECT_EQ(image(), picture);
    EXPECT_EQ(text("Edit1"), "1");
    EXPECT_EQ(text("Label2"), "Pruefung erfolgt erst nach Punkteingabe");
    // The graph check judges the lines on display.
    d.click("Button5");
    // The equation mode had filled Edit1 to Edit4 with the given lines, so the check finds all
    // four right without a key typed.
    EXPECT_EQ(text("Label2"), "m ist richtig c ist richtig");
    EXPECT_EQ(text("Label6"), "m ist richtig c ist richtig");

    // ESC only hides; the equation entry hides the plot again.
    d.click("Button6");
    EXPECT_FALSE(w->isVisible());
    equations();
    EXPECT_FALSE(shown("Image1"));
    EXPECT_EQ(text("Label6"), "m ist richtig c ist richtig");
    EXPECT_EQ(text("Edit4"), "4");
    w->close();
    EXPECT_FALSE(w->isVisible());
    graphs();
    EXPECT_EQ(image(), picture);
}

// Texts no box should choke on.
QStringList HostileTexts()
{
    // Covers empty and blank text, letters, zero denominators, a quotient of 2147483648 that does
    // not fit a 32-bit int, numbers beyond 64 bits, control characters, half a surrogate pair and
    // 1048576 nines. The long text must stay last, because the equation part below fetches it with
    // texts.last().
    return {QString(),
            QStringLiteral("   "),
            QStringLiteral("abc"),
            QStringLiteral("1/0"),
            QStringLiteral("0/0"),
            QStringLiteral("-2147483648/-1"),
            QStringLiteral("1234567890123456789012345678901234567890"),
            QStringLiteral("-1234567890123456789012345678901234567890/0,0000000000000000001"),
            QString::fromUtf8("\x01\x02\t\x1b\x7f"),
            QString(QChar(0xd800)) + QStringLiteral("2"),
            QString(1 << 20, QLatin1Char('9'))};
}

TEST_F(LineIntersectionWindowTest, EveryBoxTakesAnyTextInBothModes)
{
    graphs();
    clickNew(line(2, 3) + line(-1, 1));
    const QStringList texts = HostileTexts();
    for (const char *edit : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}) {
        for (const QString &t : texts) {
            // No New comes between the rounds, so a box tested earlier still holds its last text
            // while the next one is tried.
            d.paste(edit, t);
            d.click("Button5");
            EXPECT_TRUE(text("Label2").startsWith("m ist ")) << edit;
            EXPECT_TRUE(text("Label6").startsWith("m ist ")) << edit;
            d.click("Button7");
            EXPECT_EQ(text("Label9"), "S(-0.67| 1.66)");
        }
    }
    equations();
    clickNewEquations(line(2, 3) + line(-1, 1));
    for (const QString &x : texts) {
        // The empty y comes first, while Label9 is still hidden by New; the long y then reveals it
        // if x has left something in its box.
        for (const QString &y : {QString(), texts.last()}) {
            d.paste("Edit5", x);
            d.paste("Edit6", y);
            d.click("Button9");
            // Asks the boxes what they hold instead of looking at the pasted text, because a line
            // edit can shorten it: its default limit is 32767 characters.
            EXPECT_EQ(shown("Label9"), !text("Edit5").isEmpty() && !text("Edit6").isEmpty());
            EXPECT_EQ(text("Label9"), "S( -0,666666666666667 | 1,66666666666667 )");
        }
        // Hides Label9 and empties both boxes, so the next x does not start with the point already
        // revealed.
        clickNewEquations(line(2, 3) + line(-1, 1));
    }
}

} // namespace
