/*
 * Drives the window "TrigForm", which draws a random right triangle, names two of its values and
 * reveals the other three on "Prüfen". Scripted draws fix the triangle, so the tests can compare
 * exact pixels of the picture and exact texts of the labels. The fixture opens the window before
 * every test and hides it afterwards; a task then runs from newTask() through the boxes to a click
 * on "Button1". What is typed never affects the result, and the task, the typed text and the
 * picture stay as they are when the window is closed and reopened.
 */
#include "driver.h"
#include "pixels.h"
#include "windows/righttriangle.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

// The three arrays run in parallel: index 0 to 4 stands for a, b, c, α and β, with the box, the
// name label and the value label of the same quantity at the same index.
const char *const EditNames[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
const char *const NameLabels[] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
const char *const ValueLabels[] = {"Label6", "Label7", "Label8", "Label9", "Label10"};

// Opens the window through its menu entry for every test. Tests about the state before opening
// have to use a driver of their own.
class RightTriangleWindowTest : public ::testing::Test {
protected:
    void SetUp() override { open(); }
    void TearDown() override
    {
        // Ends the modal display while the driver still exists, since members are destroyed after
        // TearDown. The pointer is null until SetUp has called open().
        if (w)
            w->hide();
    }

    // Also used within a test to show the window again after closing. The cast is unchecked, so
    // the menu entry must lead to a RightTriangleWindow.
    void open() { w = static_cast<RightTriangleWindow *>(d.open("MenuItem5")); }
    // "Neu" with the given pair, then A.X, A.Y, C.X, C.Y of each triangle
    // drawn.
    void newTask(std::vector<int> draws) { d.clickWithDraws("Button2", std::move(draws)); }
    QString text(const char *name) const { return d.text(name); }
    QImage picture() const { return d.picture(); }

    Driver d;
    RightTriangleWindow *w = nullptr;
};

// Stands outside the fixture, whose SetUp would already have shown the window.
TEST(RightTriangleStartUp, WindowIsCreatedHiddenBetweenTheValueTablesAndTheVertexForm)
{
    Driver d;
    QWidget *w = d.use("TrigForm");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(d.control<ImageView>("Image1")->hasPicture());
    QStringList order;
    for (const WindowRow &row : WindowTable())
        order << QString::fromLatin1(row.name);
    // The window must come directly before "Unitscheitel" but merely somewhere after
    // "BtnBottomDlg3". A missing "TrigForm" would have index -1 and fail the second check.
    EXPECT_EQ(order.indexOf("TrigForm"), order.indexOf("Unitscheitel") - 1);
    EXPECT_GT(order.indexOf("TrigForm"), order.indexOf("BtnBottomDlg3"));
}

TEST_F(RightTriangleWindowTest, MenuEntryShowsItModalWithItsCaptionAndAnEmptyPanel)
{
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "TrigForm");
    EXPECT_EQ(w->windowTitle(), "Berechnungen in rechtwinkligen Dreiecken");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), w);
    EXPECT_EQ(w->size(), QSize(834, 558));
    // At its design place where the desktop has room; else moved up so that
    // the buttons stay on it.
    const QRect desk = w->screen()->availableGeometry();
    const QRect g = w->geometry();
    // The design rectangle reaches down to 577 + 558 = 1135 pixels, so a desktop 1080 pixels high
    // takes the other branch, where the top left corner and the bottom edge must still lie on the
    // desktop.
    if (desk.contains(QRect(295, 577, 834, 558))) {
        EXPECT_EQ(g.topLeft(), QPoint(295, 577));
    } else {
        EXPECT_TRUE(desk.contains(g.topLeft()));
        EXPECT_LE(g.bottom(), desk.bottom());
    }
    EXPECT_FALSE(d.control<ImageView>("Image1")->hasPicture());
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(d.visible(EditNames[i])) << i;
        EXPECT_EQ(text(EditNames[i]), "") << i;
        EXPECT_EQ(text(ValueLabels[i]), "") << i;
    }
    // The focus starts on the side panel, not in a box, so a test has to address a box explicitly
    // before typing.
    EXPECT_EQ(QApplication::focusWidget(), d.control("Panel2"));
}

TEST_F(RightTriangleWindowTest, ControlsStandAtTheirDesignPlaces)
{
    // Labels size themselves: only their place counts (width 0).
    const LayoutRow table[] = {
        {"Image1", {0, 0, 648, 516}, nullptr},
        {"Panel1", {0, 516, 834, 42}, nullptr},
        {"Button1", {546, 1, 88, 40}, "&Prüfen"},
        {"Button2", {634, 1, 80, 40}, "&Neu"},
        {"BitBtn2", {714, 1, 119, 40}, "Abbrechen"},
        {"Panel2", {648, 0, 186, 516}, nullptr},
        {"Label1", {8, 32, 0, 0}, "a = "},
        {"Edit1", {40, 26, 58, 21}, ""},
        {"Label6", {126, 31, 0, 0}, ""},
        {"Label2", {8, 72, 0, 0}, "b = "},
        {"Edit2", {40, 65, 58, 21}, ""},
        {"Label7", {126, 70, 0, 0}, ""},
        {"Label3", {8, 112, 0, 0}, "c = "},
        {"Edit3", {40, 107, 58, 21}, ""},
        {"Label8", {126, 110, 0, 0}, ""},
        {"Label4", {8, 154, 0, 0}, "α = "},
        {"Edit4", {40, 149, 58, 21}, ""},
        {"Label9", {126, 152, 0, 0}, ""},
        {"Label5", {8, 197, 0, 0}, "β = "},
        {"Edit5", {40, 191, 58, 21}, ""},
        {"Label10", {126, 195, 0, 0}, ""},
    };
    d.expectLayout(table);
    // The platform's default font throughout.
    for (const LayoutRow &row : table) {
        QWidget *c = d.control(row.name);
        ASSERT_NE(c, nullptr) << row.name;
        EXPECT_EQ(c->font(), QApplication::font()) << row.name;
    }
    // Positions are relative to the parent, so a wrong parent would move a control although its
    // numbers match: Label1 at 8 in Panel2 stands at 648 + 8 = 656 in the window.
    for (const char *name : {"Label6", "Edit1", "Label1"})
        EXPECT_EQ(d.control(name)->parentWidget(), d.control("Panel2")) << name;
    EXPECT_EQ(d.control("Button1")->parentWidget(), d.control("Panel1"));
    EXPECT_FALSE(d.control<QPushButton>("BitBtn2")->icon().isNull());

    // Tab order round the window.
    EXPECT_EQ(d.tabOrder("Button1"), "Button1 BitBtn2 Button2 Edit1 Edit2 Edit3 Edit4 Edit5");
}

// One scripted task with its expected corners and texts. The corners are listed as A, C, B, not
// alphabetically, and C holds the right angle. In revealed, nullptr marks a given value, whose box
// is hidden and whose value label stays empty.
struct TriangleCase {
    const char *name;
    std::vector<int> draws;
    QPoint pixelA, pixelC, pixelB;
    const char *labels[5];  // Label1 .. Label5 after "Neu"
    const char *revealed[5]; // Label6 .. Label10 after "Prüfen"; nullptr: given, box hidden
    friend void PrintTo(const TriangleCase &e, std::ostream *os) { *os << e.name; }
};

class RightTriangleTasks : public RightTriangleWindowTest, public ::testing::WithParamInterface<TriangleCase> {};

// Follows one task from the draws to the revealed values. Before "Prüfen" the value labels must be
// empty, and the two given quantities are shown in their name labels instead.
TEST_P(RightTriangleTasks, NeuDrawsTheTriangleAndPrufenRevealsTheThreeAskedValues)
{
    const TriangleCase &t = GetParam();
    newTask(t.draws);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(text(NameLabels[i]), QString::fromUtf8(t.labels[i])) << i;
        EXPECT_EQ(d.visible(EditNames[i]), t.revealed[i] != nullptr) << i;
        EXPECT_EQ(text(ValueLabels[i]), "") << i;
    }

    // The picture: white with a black frame, the three sides, the letters.
    const QImage img = picture();
    ASSERT_EQ(img.size(), QSize(648, 516));
    for (QPoint p : {QPoint(0, 0), QPoint(647, 0), QPoint(0, 515), QPoint(647, 515), QPoint(300, 515)})
        EXPECT_EQ(px(img, p.x(), p.y()), Black) << p.x() << "," << p.y();
    EXPECT_EQ(px(img, 1, 1), White);
    EXPECT_EQ(px(img, 646, 514), White);
    // Besides the corners, points halfway along two sides are probed: for A (84, 438) and C (164,
    // 158) that is (124, 298). Corners alone would not show that lines join them.
    for (QPoint p : {t.pixelA, t.pixelC, t.pixelB, (t.pixelA + t.pixelC) / 2, (t.pixelC + t.pixelB) / 2})
        EXPECT_EQ(px(img, p.x(), p.y()), Black) << p.x() << "," << p.y();
    EXPECT_TRUE(hasInk(img, QRect(t.pixelA + QPoint(-12, 2), QSize(10, 14))));
    EXPECT_TRUE(hasInk(img, QRect(t.pixelC + QPoint(0, -18), QSize(10, 14))));
    EXPECT_TRUE(hasInk(img, QRect(t.pixelB + QPoint(4, 2), QSize(10, 14))));
    // Each letter exactly at its corner.
    const QFont font = d.control<ImageView>("Image1")->canvas().font();
    expectTextAt(img, t.pixelA + QPoint(-12, 2), QStringLiteral("A"), font);
    expectTextAt(img, t.pixelC + QPoint(0, -18), QStringLiteral("C"), font);
    expectTextAt(img, t.pixelB + QPoint(4, 2), QStringLiteral("B"), font);
    // Nothing else is drawn: every black pixel inside the frame lies on the
    // triangle's box or its letters.
    const QRect inner = img.rect().adjusted(1, 1, -1, -1);
    // C may lie above A, which gives the rectangle a negative height, so it is normalized before
    // the union. The margins make room for the letters: B starts 4 right and 2 below its corner
    // and is taken as 10 by 14, reaching 14 and 16 pixels out.
    const QRect box = QRect(t.pixelA, t.pixelC)
                          .normalized()
                          .united(QRect(t.pixelC, t.pixelB).normalized())
                          .adjusted(-12, -18, 16, 16);
    // The box lies within the picture, so equal counts mean that no black pixel is left outside
    // it. The frame would spoil the comparison and is cut off by inner.
    EXPECT_EQ(countColor(img, inner, Black), countColor(img, box, Black));

    // "Prüfen" shows the three asked values and leaves the boxes as typed.
    for (int i = 0; i < 5; ++i)
        if (t.revealed[i])
            d.type(EditNames[i], "?");
    // The question marks are no numbers, and yet the values appear and the marks stay. Hidden
    // boxes were not typed into and must remain empty.
    d.click("Button1");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(text(ValueLabels[i]), QString::fromUtf8(t.revealed[i] ? t.revealed[i] : "")) << i;
        EXPECT_EQ(text(EditNames[i]), t.revealed[i] ? "?" : "") << i;
    }
}

// One grid unit is 20 pixels: from A (-15 | -10) at (24, 458) to C (-8 | 4) at (164, 178) it is 7
// units or 140 pixels right and 14 units or 280 pixels up. The third case has nine draws, one for
// the pair and four for each of two triangles, so a rejection repeats the corners but not the
// pair. "9 cm" shows that trailing zeros are dropped.
INSTANTIATE_TEST_SUITE_P(
    Triangles, RightTriangleTasks,
    ::testing::Values(
        TriangleCase{"AlphaAndA", {2, 3, 1, 0, 1}, {84, 438}, {164, 158}, {327, 205},
             {"a = 5,02 cm", "b = ", "c = ", "α = 30,2 °", "β = "},
             {nullptr, "8,61 cm", "9,96 cm", nullptr, "59,8 °"}},
        TriangleCase{"HalvesToEven", {4, 0, 14, 8, 0}, {24, 178}, {324, 178}, {324, 358},
             {"a = ", "b = 8,88 cm", "c = 10,35 cm", "α = ", "β = "},
             {"5,32 cm", nullptr, nullptr, "30,9 °", "59,1 °"}},
        // A = (-10 | 5), C = (-8 | 4) is rejected; A = (-15 | -10), C = (-8 | 4) follows.
        TriangleCase{"RejectedThenAccepted", {6, 5, 15, 0, 0, 0, 0, 0, 0}, {24, 458}, {164, 178}, {339, 266},
             {"a = ", "b = 9,26 cm", "c = ", "α = ", "β = 58,1 °"},
             {"5,79 cm", nullptr, "10,91 cm", "31,9 °", nullptr}},
        TriangleCase{"ShortTexts", {1, 0, 8, 5, 0}, {24, 298}, {264, 178}, {328, 307},
             {"a = 4,26 cm", "b = ", "c = 9 cm", "α = ", "β = "},
             {nullptr, "7,94 cm", nullptr, "28,1 °", "61,9 °"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RightTriangleWindowTest, PrufenBeforeTheFirstNeuShowsZeros)
{
    // Without a task no value counts as given, so all five labels are filled, and the zeros do not
    // bring up a picture.
    d.click("Button1");
    const char *zeros[] = {"0 cm", "0 cm", "0 cm", "0 °", "0 °"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(text(ValueLabels[i]), QString::fromUtf8(zeros[i])) << i;
    EXPECT_FALSE(d.control<ImageView>("Image1")->hasPicture());
}

// Goes from a task with a and α given to one with b and c given, so boxes have to change in both
// directions, hidden to shown and shown to hidden.
TEST_F(RightTriangleWindowTest, NeuStartsThePanelOver)
{
    newTask({2, 3, 1, 0, 1});
    d.type("Edit2", "8,61");
    d.click("Button1");
    newTask({4, 0, 14, 8, 0});
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(text(EditNames[i]), "") << i;
        EXPECT_EQ(text(ValueLabels[i]), "") << i;
    }
    // The box of a, hidden while a was given, is back; b is given now.
    EXPECT_TRUE(d.visible("Edit1"));
    EXPECT_FALSE(d.visible("Edit2"));
    EXPECT_EQ(text("Label1"), "a = ");
    EXPECT_EQ(text("Label4"), "α = ");
    // The old triangle is gone.
    EXPECT_EQ(px(picture(), 164, 158), White);
    // On the new side from C (324, 178) down to B (324, 358), while the white pixel checked before
    // it was corner C of the first triangle.
    EXPECT_EQ(px(picture(), 324, 300), Black);
}

TEST_F(RightTriangleWindowTest, ClosingHidesAndTheNextOpeningShowsTheSameState)
{
    // The three ways of closing are the button, the Escape key in a box and the window's own
    // close(). Each round poses the task anew, so no round leans on the state left by the one
    // before.
    for (int way = 0; way < 3; ++way) {
        newTask({2, 3, 1, 0, 1});
        d.type("Edit3", "9,96");
        d.click("Button1");
        const QImage before = picture();
        if (way == 0)
            d.click("BitBtn2");
        else if (way == 1)
            d.key("Edit3", Qt::Key_Escape);
        else
            w->close();
        EXPECT_FALSE(w->isVisible()) << way;
        // With the caption blanked, the later check can pass only if opening sets it again.
        w->setWindowTitle(QString());
        open();
        EXPECT_TRUE(w->isVisible()) << way;
        EXPECT_EQ(w->windowTitle(), "Berechnungen in rechtwinkligen Dreiecken");
        EXPECT_EQ(text("Label1"), "a = 5,02 cm") << way;
        EXPECT_EQ(text("Edit3"), "9,96") << way;
        EXPECT_EQ(text("Label8"), "9,96 cm") << way;
        EXPECT_FALSE(d.visible("Edit4")) << way;
        EXPECT_EQ(picture(), before) << way;
    }
}

TEST_F(RightTriangleWindowTest, BoxesTakeAnyTextAndAreNeverRead)
{
    const QString inputs[] = {
        QString(),
        QStringLiteral("   "),
        QStringLiteral("abc"),
        QStringLiteral("1/0"),
        QStringLiteral("1234567890123456789012345678901234567890"),
        QStringLiteral("-0,5e999"),
        QString::fromUtf8("\x01\x1b\t\r\n\x7f"),
        QString::fromUtf8("\xff\xfe\xc3"), // invalid UTF-8
        QStringLiteral("α = 30,2 °"),
    };
    // Pair 2 gives a and α, which leaves the boxes of b, c and β on screen for typing.
    newTask({2, 3, 1, 0, 1});
    for (const QString &input : inputs) {
        for (const char *edit : {"Edit2", "Edit3", "Edit5"}) {
            // The text arrives both ways, by typing and by pasting, before the values are asked
            // for. The three revealed values must be the same after every input, as they come from
            // the triangle.
            d.type(edit, input);
            d.paste(edit, input);
        }
        d.click("Button1");
        EXPECT_EQ(text("Label7"), "8,61 cm") << input.toStdString();
        EXPECT_EQ(text("Label8"), "9,96 cm");
        EXPECT_EQ(text("Label10"), "59,8 °");
    }
    const QString megabyte(1 << 20, QLatin1Char('7'));
    d.paste("Edit5", megabyte);
    d.click("Button1");
    EXPECT_EQ(text("Label10"), "59,8 °");
    // A new task empties the box and its undo history too, so the megabyte cannot be brought back
    // by undoing.
    newTask({7, 3, 1, 0, 1});
    EXPECT_EQ(text("Edit5"), "");
    EXPECT_FALSE(d.control<QLineEdit>("Edit5")->isUndoAvailable());
}

TEST_F(RightTriangleWindowTest, GrownWindowStretchesThePictureAndKeepsTheButtonsRight)
{
    newTask({4, 0, 14, 8, 0});
    w->resize(1034, 658);
    // Lets pending layout events run before the geometries are read.
    QApplication::processEvents();
    // The window grew by 200 by 100 pixels, and the picture view takes all of it: 1034 - 186 = 848
    // wide and 658 - 42 = 616 high. The side panel keeps its width, the lower panel its height,
    // and the buttons move right by 200, from 546 to 746 for "Prüfen".
    EXPECT_EQ(d.control("Image1")->geometry(), QRect(0, 0, 848, 616));
    EXPECT_EQ(d.control("Panel1")->geometry(), QRect(0, 616, 1034, 42));
    EXPECT_EQ(d.control("Panel2")->geometry(), QRect(848, 0, 186, 616));
    EXPECT_EQ(d.control("Button1")->geometry(), QRect(746, 1, 88, 40));
    EXPECT_EQ(d.control("Button2")->geometry(), QRect(834, 1, 80, 40));
    EXPECT_EQ(d.control("BitBtn2")->geometry(), QRect(914, 1, 119, 40));
    // The bitmap keeps its size; the next triangle lands on the same pixels.
    newTask({4, 0, 14, 8, 0});
    // The view is now larger than the bitmap, so expected pixels are still counted in the 648 by
    // 516 picture, not in window coordinates.
    const QImage img = picture();
    EXPECT_EQ(img.size(), QSize(648, 516));
    EXPECT_EQ(px(img, 24, 178), Black);
    EXPECT_EQ(px(img, 324, 358), Black);
    EXPECT_EQ(px(img, 647, 515), Black);
    w->resize(834, 558);
}

} // namespace
