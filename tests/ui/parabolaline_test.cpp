// The parabola-line window opened from its menu entry, driven through its
// named controls as a learner would.
#include "driver.h"
#include "pixels.h"
#include "widgets/builders.h"
#include "windows/parabolaline.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <vector>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {


// Listed in numerical order. A test below reads the number back from the name, so each entry must
// stay "Edit" followed by digits.
const char *const AllEdits[] = {"Edit1", "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",
                                "Edit7", "Edit8",  "Edit9",  "Edit10", "Edit11", "Edit12",
                                "Edit13", "Edit14", "Edit15", "Edit16", "Edit17"};

class ParabolaLineWindowTest : public ::testing::Test {
protected:
    // Each test starts with the window already open from its menu entry and no task drawn.
    void SetUp() override { open(); }

    // Also called in the middle of a test to reopen the window. The cast is unchecked, so the
    // entry must lead to a ParabolaLineWindow.
    void open() { w = static_cast<ParabolaLineWindow *>(d.open("SchnParGer")); }

    template <class T = QWidget> T *c(const char *name) const { return d.control<T>(name); }
    QString text(const char *name) const { return d.text(name); }
    void click(const char *button) { d.click(button); }
    // "Neu" with the draws of A, B and C scripted.
    void newTask(const std::vector<int> &draws) { d.clickWithDraws("Button1", draws); }
    QImage picture() const { return d.picture(); }
    // The four texts "Prüfen" writes: S1, S2, line, parabola.
    QStringList revealed() const
    {
        return {text("StaticText7"), text("StaticText8"), text("StaticText5"), text("StaticText6")};
    }

    Driver d;
    ParabolaLineWindow *w = nullptr;
};

TEST(ParabolaLineStartUp, WindowIsCreatedHiddenWithoutPicture)
{
    Driver d;
    // Fetches the window by its own name instead of through the menu entry, so it stays hidden.
    QWidget *w = d.use("KoSchnParGer");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(d.control<ImageView>("Image1")->hasPicture());
    // The last window of the table.
    EXPECT_STREQ(WindowTable().back().name, "KoSchnParGer");
}

TEST_F(ParabolaLineWindowTest, MenuEntryShowsItModalMaximizedAndCloseOnlyHidesIt)
{
    EXPECT_EQ(w->objectName(), "KoSchnParGer");
    EXPECT_EQ(w->windowTitle(), "Schnittpunkt Parabel-Gerade");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    // The design size has to be read from normalGeometry(), since size() would give the maximised
    // one.
    EXPECT_EQ(w->normalGeometry().size(), QSize(1253, 705));
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_FALSE(c<ImageView>("Image1")->hasPicture());
    EXPECT_FALSE(c("HilfePanel1")->isVisible());

    // Gives the window a task, an answer and a revealed line, so that there is something to lose
    // on closing.
    newTask({5, 8, 13});
    d.type("Edit1", "g(x)=-x+9");
    click("Button2");
    const QImage before = picture();
    click("BitBtn1");
    EXPECT_FALSE(w->isVisible());

    // The same window comes back: answer, solution and picture are as they were left.
    open();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(text("Edit1"), "g(x)=-x+9");
    EXPECT_EQ(text("StaticText5"), "g(x)=-x+9");
    EXPECT_EQ(picture(), before);
}

TEST_F(ParabolaLineWindowTest, ControlsStandAtTheirDesignPlaces)
{
    // fontPixels 0: the default font; otherwise Arial Narrow of that size.
    const LayoutRow table[] = {
        {"Image1", {0, 5, 710, 700}, nullptr, 0},
        {"StaticText1", {736, 40, 148, 24}, "Geradengleichung g:", 0},
        {"StaticText2", {964, 40, 148, 24}, "Parabelgleichung f:", 0},
        {"Edit1", {736, 88, 176, 23}, "", 0},
        {"Edit2", {964, 88, 280, 23}, "", 0},
        {"StaticText5", {736, 136, 180, 24}, "", 0},
        {"StaticText6", {964, 136, 280, 24}, "", 0},
        {"StaticText3", {736, 208, 36, 24}, "S1:", 0},
        {"Edit3", {772, 205, 72, 23}, "", 0},
        {"StaticText4", {964, 208, 36, 24}, "S2:", 0},
        {"Edit4", {1004, 205, 72, 23}, "", 0},
        {"StaticText7", {736, 256, 121, 24}, "S1:", 0},
        {"StaticText8", {964, 256, 121, 24}, "S2:", 0},
        {"Button1", {736, 608, 75, 25}, "&Neu", 0},
        {"Button3", {856, 608, 75, 25}, "&Hilfe", 0},
        {"Button2", {976, 608, 91, 25}, "&Prüfen", 0},
        {"BitBtn1", {974, 656, 115, 30}, "&Close", 0},
        {"HilfePanel1", {392, 288, 856, 392}, nullptr, 0},
        {"StaticText9", {336, 16, 65, 27}, "Ansatz:", 0},
        {"StaticText19", {16, 64, 308, 23}, "Setze die Funktionsgleichungen gleich [f(x)=g(x)].", 16},
        {"Edit5", {344, 64, 320, 23}, "", 0},
        {"StaticText10", {672, 64, 16, 27}, "|", 0},
        {"Edit6", {691, 64, 128, 23}, "", 0},
        {"StaticText20", {16, 112, 308, 23}, "Bringe alles auf eine Seite [0=...].", 16},
        {"Edit7", {344, 112, 320, 23}, "", 0},
        {"StaticText17", {672, 112, 16, 27}, "|", 0},
        {"Edit14", {691, 112, 128, 23}, "", 0},
        {"StaticText21", {16, 160, 308, 23}, "Teile, wenn nötig, durch den Faktor von x².", 16},
        {"Edit15", {344, 160, 320, 23}, "", 0},
        {"StaticText22", {16, 208, 308, 23}, "Wende die Lösungsformel für quadratische Gl. an.", 16},
        {"StaticText11", {344, 208, 32, 27}, "p = ", 0},
        {"Edit8", {384, 208, 95, 23}, "", 0},
        {"StaticText12", {520, 208, 32, 27}, "q = ", 0},
        {"Edit9", {560, 208, 95, 23}, "", 0},
        {"StaticText24", {32, 262, 41, 17}, "x1/2=", 0},
        {"Edit10", {96, 256, 95, 23}, "", 0},
        {"StaticText18", {192, 248, 24, 37}, "√ ", 32},
        {"StaticText23", {210, 236, 102, 15}, "____________________", 0},
        {"Edit11", {216, 256, 95, 23}, "", 0},
        {"StaticText13", {344, 256, 32, 27}, "x1 = ", 0},
        {"Edit12", {384, 256, 95, 23}, "", 0},
        {"StaticText14", {520, 256, 32, 27}, "x2 = ", 0},
        {"Edit13", {560, 256, 95, 23}, "", 0},
        {"StaticText15", {344, 304, 32, 27}, "y1 = ", 0},
        {"Edit16", {384, 304, 95, 23}, "", 0},
        {"StaticText16", {520, 304, 32, 27}, "y2 = ", 0},
        {"Edit17", {560, 304, 95, 23}, "", 0},
        {"BitBtn2", {704, 344, 115, 30}, "&Schließen", 0},
    };
    d.expectLayout(table);
    for (const LayoutRow &row : table) {
        if (row.fontPixels) {
            EXPECT_EQ(c(row.name)->font().family(), "Arial Narrow") << row.name;
        } else {
            // Compared with the window's own font instead of a fixed family, because the default
            // font depends on the platform.
            EXPECT_EQ(c(row.name)->font(), w->font()) << row.name;
        }
    }
    // The places in the table are relative to the parent, so the same numbers on another parent
    // would pass. These two lines pin the parent for one control of each group.
    EXPECT_EQ(c("Image1")->parentWidget(), w);
    EXPECT_EQ(c("Edit17")->parentWidget(), c("HilfePanel1"));
    EXPECT_FALSE(c<QPushButton>("BitBtn1")->icon().isNull());
    EXPECT_FALSE(c<QPushButton>("BitBtn2")->icon().isNull());
}

// The line's column is blue and the parabola's green, like the curves in the plot. The role says
// what is coloured: Text is the writing in an edit, WindowText that of a label, Window the
// background.
TEST_F(ParabolaLineWindowTest, ColumnsAndHintsCarryTheirColours)
{
    const struct {
        const char *name;
        QPalette::ColorRole role;
        QColor colour;
    } table[] = {
        {"StaticText1", QPalette::WindowText, QColor(0x0000FF)},
        {"Edit1", QPalette::Text, QColor(0x0000FF)},
        {"StaticText5", QPalette::WindowText, QColor(0x0000FF)},
        {"StaticText2", QPalette::WindowText, QColor(0x1CB31C)},
        {"Edit2", QPalette::Text, QColor(0x1CB31C)},
        {"StaticText6", QPalette::WindowText, QColor(0x1CB31C)},
        {"StaticText9", QPalette::Window, QColor(0xC0C0C0)},
        {"StaticText19", QPalette::Window, QColor(0xFF0000)},
        {"StaticText20", QPalette::Window, QColor(0xFFFF80)},
        {"StaticText21", QPalette::Window, QColor(0xFD8079)},
        {"StaticText22", QPalette::Window, QColor(0x80FF80)},
        {"StaticText18", QPalette::Window, QColor(0xFFFBF0)},
    };
    for (const auto &row : table) {
        QWidget *control = c(row.name);
        ASSERT_NE(control, nullptr) << row.name;
        EXPECT_EQ(control->palette().color(row.role), row.colour) << row.name;
        // A child widget paints its palette background only with this flag set; without it the
        // colour would be stored but not seen.
        if (row.role == QPalette::Window) {
            EXPECT_TRUE(control->autoFillBackground()) << row.name;
        }
    }
    // The point edits and the other texts keep the default colour.
    EXPECT_EQ(c("Edit3")->palette().color(QPalette::Text), w->palette().color(QPalette::Text));
    // The counterpart to the hint labels: a plain worksheet label has no filled background.
    EXPECT_FALSE(c<QLabel>("StaticText11")->autoFillBackground());
    EXPECT_TRUE(c("HilfePanel1")->autoFillBackground());
}

TEST_F(ParabolaLineWindowTest, TabGoesThroughTheControlsInDesignOrder)
{
    // Nine names for eight controls: the ninth is Button1 again, so the chain is closed. The
    // worksheet is hidden and its boxes are skipped.
    EXPECT_EQ(d.tabOrder("Button1", 9, true), "Button1 Button3 Button2 BitBtn1 Edit1 Edit2 Edit3 Edit4 Button1");
    click("Button3");
    // Edit14 and Edit15 come between Edit7 and Edit8 because the order follows the rows on the
    // worksheet, not the numbers.
    EXPECT_EQ(d.tabOrder("BitBtn2", 14, true),
              "BitBtn2 Edit5 Edit6 Edit7 Edit14 Edit15 Edit8 Edit9 Edit10 Edit11 Edit12 Edit13 "
              "Edit16 Edit17");
}

struct TaskCase {
    // The factor of x² is A / 2 and the vertex is (B | C). Draws 5, 8, 13 give A = 2, B = 1, C =
    // 6, so f(x) = (x - 1)² + 6.
    std::vector<int> draws; // A + 3, B + 7, C + 7
    // For that example f(-1) = 4 + 6 = 10 and f(2) = 1 + 6 = 7. The line through both points has
    // the slope (7 - 10) / (2 + 1) = -1 and the constant 9. Numbers are written with a decimal
    // comma, a factor of 1 is left out, and a slope of 0 drops the whole x term.
    const char *intersection1, *intersection2, *line, *parabola;
    QPoint vertex;                  // pixel of the vertex: green
    std::vector<QPoint> linePoints; // pixels of S1 and S2 on the plot: blue, with green beside
    friend void PrintTo(const TaskCase &c, std::ostream *os) { *os << c.line << " " << c.parabola; }
};

class ParabolaLineTasks : public ParabolaLineWindowTest, public ::testing::WithParamInterface<TaskCase> {};

TEST_P(ParabolaLineTasks, NeuDrawsBothCurvesAndPrufenRevealsTheSolution)
{
    const TaskCase &k = GetParam();
    newTask(k.draws);
    // Drawing a task must not give away its solution; the four texts stay empty until "Prüfen".
    EXPECT_EQ(revealed(), QStringList({"", "", "", ""}));
    const QImage pic = picture();
    EXPECT_EQ(px(pic, k.vertex.x(), k.vertex.y()), ParabolaGreen);
    // Points outside the plot cannot be listed: x = -12 would be column 32 * -12 + 370 = -14, left
    // of the bitmap.
    for (const QPoint p : k.linePoints) {
        EXPECT_EQ(px(pic, p.x(), p.y()), Blue) << p.x() << "," << p.y();
        // At the crossing itself the line's blue covers the green, so the parabola is looked for
        // in the 5 by 5 pixels around it.
        EXPECT_GT(countColor(pic, QRect(p - QPoint(2, 2), QSize(5, 5)), ParabolaGreen), 0) << p.x() << "," << p.y();
    }
    // Both curves stay inside the bitmap's columns of the grid.
    EXPECT_EQ(countColor(pic, QRect(0, 0, 50, 700), ParabolaGreen) + countColor(pic, QRect(0, 0, 50, 700), Blue), 0);

    click("Button2");
    const QStringList expected{QString::fromUtf8(k.intersection1), QString::fromUtf8(k.intersection2),
                               QString::fromUtf8(k.line), QString::fromUtf8(k.parabola)};
    EXPECT_EQ(revealed(), expected);
    // A second click must write the same four texts again, neither adding to them nor clearing
    // them.
    click("Button2");
    EXPECT_EQ(revealed(), expected);
}

// Pixels: column 32 x + 370, row 340 - 32 y.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParabolaLineTasks,
    ::testing::Values(
        // S1 (-12 | 5,5) lies left of the plot; only S2 (-6 | -6,5) is on it.
        TaskCase{{4, 0, 0}, "S1(-12|5,5)", "S2(-6|-6,5)", "g(x)=-2x-18,5", "f(x)=0,5(x+7)²-7", {146, 564}, {{178, 548}}},
        // The walk stops at y = 10: S1 (-1 | 10) on the top grid line.
        TaskCase{{5, 8, 13}, "S1(-1|10)", "S2(2|7)", "g(x)=-x+9", "f(x)=(x-1)²+6", {402, 148}, {{338, 20}, {434, 116}}},
        // A horizontal line.
        TaskCase{{1, 10, 0}, "S1(2|-8)", "S2(4|-8)", "g(x)=-8", "f(x)=-(x-3)²-7", {466, 564}, {{434, 596}, {498, 596}}},
        TaskCase{{4, 5, 11}, "S1(-5|8,5)", "S2(-1|4,5)", "g(x)=-x+3,5", "f(x)=0,5(x+2)²+4", {306, 212}, {{210, 68}, {338, 196}}},
        TaskCase{{1, 1, 13}, "S1(-10|-10)", "S2(-5|5)", "g(x)=3x+20", "f(x)=-(x+6)²+6", {178, 148}, {{50, 660}, {210, 180}}},
        TaskCase{{5, 0, 3}, "S1(-10|5)", "S2(-6|-3)", "g(x)=-2x-15", "f(x)=(x+7)²-4", {146, 468}, {{50, 180}, {178, 436}}},
        TaskCase{{0, 8, 6}, "S1(-1|-7)", "S2(2|-2,5)", "g(x)=1,5x-5,5", "f(x)=-1,5(x-1)²-1", {402, 372}, {{338, 564}, {434, 420}}}));

TEST_F(ParabolaLineWindowTest, PrufenBeforeTheFirstTask)
{
    click("Button2");
    // With no task drawn all values are 0. The line loses both its x term and its constant,
    // leaving the bare "g(x)=", while the parabola writes its zeros out.
    EXPECT_EQ(revealed(), QStringList({"S1(0|0)", "S2(0|0)", "g(x)=", "f(x)=0(x-0)²+0"}));
    // Revealing writes texts only; the picture first appears with "Neu".
    EXPECT_FALSE(c<ImageView>("Image1")->hasPicture());
}

TEST_F(ParabolaLineWindowTest, NeuClearsTheSolutionAndTheFirstWorksheetBoxes)
{
    newTask({5, 8, 13});
    click("Button3");
    // Each box gets its own name as text, so a failure shows directly which box was emptied or
    // kept.
    for (const char *e : AllEdits)
        d.type(e, QString::fromLatin1(e));
    click("Button2");
    newTask({1, 10, 0});
    EXPECT_EQ(revealed(), QStringList({"", "", "", ""}));
    // Cleared: the worksheet from "Edit5" to "Edit13". Kept: the answers
    // and "Edit14" to "Edit17".
    for (const char *e : AllEdits) {
        // Skips the four letters of "Edit" and compares as a number, so "Edit14" is 14 and falls
        // outside 5 to 13.
        const int n = QString::fromLatin1(e).mid(4).toInt();
        const bool cleared = n >= 5 && n <= 13;
        EXPECT_EQ(text(e), cleared ? QString() : QString::fromLatin1(e)) << e;
    }
    // The worksheet stays open.
    EXPECT_TRUE(c("HilfePanel1")->isVisible());
    // The old parabola is gone: its vertex (1 | 6) is no longer green.
    EXPECT_NE(px(picture(), 402, 148), ParabolaGreen);
}

TEST_F(ParabolaLineWindowTest, HilfeOpensTheWorksheetOverTheButtonsAndSchliessenClosesIt)
{
    EXPECT_FALSE(c("HilfePanel1")->isVisible());
    click("Button3");
    QWidget *panel = c("HilfePanel1");
    EXPECT_TRUE(panel->isVisible());
    // It lies over the four buttons (the close button's lowest pixel rows
    // stay clear) and stands above them.
    const QObjectList stack = w->children();
    for (const char *b : {"Button1", "Button3", "Button2", "BitBtn1"}) {
        // The centre is tested, not the whole button: the panel ends at 288 + 392 = 680, while
        // BitBtn1 reaches down to 656 + 30 = 686.
        EXPECT_TRUE(panel->geometry().contains(c(b)->geometry().center())) << b;
        EXPECT_GT(stack.indexOf(panel), stack.indexOf(c(b))) << b;
    }
    click("BitBtn2");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(w->isVisible());
}

// Nothing reads the edits: any text stays as it is, and "Neu" and "Prüfen"
// work on regardless.
TEST_F(ParabolaLineWindowTest, EditsTakeAnyText)
{
    const QString hostile[] = {
        QString(),
        QStringLiteral("   "),
        QStringLiteral("abc"),
        QStringLiteral("1/0"),
        QStringLiteral("1234567890123456789012345678901234567890"),
        QStringLiteral("-9999999999999999999999999999999999999999,5"),
        QString::fromUtf8("\x01\x07\x1b\t"),
        QString::fromUtf8("\xff\xfe(x\xc3)"), // invalid UTF-8, read as replacement characters
        QString::fromUtf8("f(x)=-(x+6)²+6|√"),
    };
    // A known task first, so that the line revealed in each round below can be compared with a
    // fixed text.
    newTask({4, 0, 0});
    click("Button3");
    for (const QString &t : hostile) {
        for (const char *e : AllEdits)
            d.type(e, t);
        // A box takes what it accepts of the keys (control characters not).
        const QString typed = text("Edit17");
        // Edit1 and Edit17 are the first and the last box, and "Neu" empties neither, so both can
        // be compared again after the next task.
        EXPECT_EQ(text("Edit1"), typed);
        click("Button2");
        EXPECT_EQ(text("StaticText5"), "g(x)=-2x-18,5");
        // Repeats the same draws, so the expected line stays valid for the next text.
        newTask({4, 0, 0});
        EXPECT_EQ(text("Edit1"), typed);
        EXPECT_EQ(text("Edit17"), typed);
    }
    // A megabyte pasted into each box; "Neu" empties the worksheet boxes
    // without keeping the text for undo.
    const QString megabyte(1 << 20, QLatin1Char('9'));
    for (const char *e : AllEdits)
        d.paste(e, megabyte);
    // Read from a box that "Neu" leaves alone, so the value still serves for the comparisons after
    // the next task.
    const QString kept = text("Edit14"); // as much as a box holds
    EXPECT_EQ(kept.size(), MaxBoxLength);
    EXPECT_EQ(text("Edit4"), kept);
    // A = -3 and B = C = -7 give f(x) = -1,5(x + 7)² - 7. It has the value -8,5 at both x = -8 and
    // x = -6, so the line is horizontal.
    newTask({0, 0, 0});
    click("Button2");
    EXPECT_EQ(text("StaticText5"), "g(x)=-8,5");
    EXPECT_EQ(text("Edit8"), "");
    // QLineEdit's clear() can be undone and would keep the long text in memory, while setText()
    // drops the undo history. A change of how "Neu" empties the boxes shows up here.
    EXPECT_FALSE(c<QLineEdit>("Edit8")->isUndoAvailable());
    EXPECT_EQ(text("Edit14"), kept);
    EXPECT_EQ(text("Edit1"), kept);
}

} // namespace
