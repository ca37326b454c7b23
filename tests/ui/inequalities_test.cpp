#include "driver.h"
#include "pixels.h"
#include "windows/inequalities.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

constexpr QRgb Purple = 0xff800080;
constexpr QRgb Cyan = 0xff00ffff;

class InequalitiesTest : public ::testing::Test {
protected:
    Driver d;
    InequalitiesWindow *w = static_cast<InequalitiesWindow *>(d.use("BtnBottomDlg1"));

    void newTask(std::vector<int> draws) { d.clickWithDraws("Button1", std::move(draws)); }
    QStringList equations() const
    {
        return {d.cell("StringGrid1", 0, 1), d.cell("StringGrid1", 1, 1), d.cell("StringGrid1", 2, 1)};
    }
    QTableWidget *grid() const { return d.control<QTableWidget>("StringGrid1"); }
};

TEST_F(InequalitiesTest, ControlsStandAtTheirDesignPlaces)
{
    struct Place {
        const char *name;
        QRect geometry; // an empty size: a label sized to its text
        const char *text;
    };
    const Place places[] = {
        {"Bevel1", {0, 8, 353, 353}, ""},         {"Image1", {8, 16, 337, 337}, ""},
        {"Label1", {392, 32, 0, 0}, "Purpur"},    {"Edit1", {472, 24, 138, 28}, ""},
        {"Label2", {392, 64, 0, 0}, "Blau"},      {"Edit2", {472, 64, 138, 28}, ""},
        {"Label3", {392, 104, 0, 0}, "Grün"},     {"Edit3", {472, 104, 138, 28}, ""},
        {"StringGrid1", {355, 168, 278, 81}, ""}, {"Button3", {227, 396, 71, 26}, "&Kopieren"},
        {"Button2", {307, 396, 71, 26}, "&Prüfen"}, {"Button1", {386, 396, 65, 26}, "&Neu"},
        {"CancelBtn", {460, 396, 77, 27}, "Cancel"}, {"HelpBtn", {544, 396, 77, 27}, "&Help"},
    };
    for (const Place &p : places) {
        SCOPED_TRACE(p.name);
        QWidget *c = d.control(p.name);
        ASSERT_NE(c, nullptr);
        d.expectPlace(p.name, p.geometry, p.text);
        const bool big = QByteArray(p.name).startsWith("Label") || QByteArray(p.name).startsWith("Edit")
                         || QByteArray(p.name) == "StringGrid1";
        EXPECT_EQ(c->font().pixelSize(), big ? 16 : 11);
        EXPECT_TRUE(c->font().bold());
        EXPECT_EQ(c->font().family(), "MS Sans Serif");
    }

    EXPECT_EQ(w->objectName(), "BtnBottomDlg1");
    EXPECT_EQ(w->windowTitle(), "Ungleichungen");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->minimumSize(), QSize(635, 432));
    EXPECT_EQ(w->maximumSize(), QSize(635, 432));

    // The table: two columns of 135, rows of 23, 24 and 24, no headers,
    // the colour names in the fixed first column; hidden.
    QTableWidget *t = grid();
    EXPECT_TRUE(t->isHidden());
    EXPECT_EQ(t->columnCount(), 2);
    EXPECT_EQ(t->rowCount(), 3);
    EXPECT_FALSE(t->horizontalHeader()->isVisibleTo(w));
    EXPECT_FALSE(t->verticalHeader()->isVisibleTo(w));
    EXPECT_EQ(t->columnWidth(0), 135);
    EXPECT_EQ(t->columnWidth(1), 135);
    EXPECT_EQ(t->rowHeight(0), 23);
    EXPECT_EQ(t->rowHeight(1), 24);
    EXPECT_EQ(t->rowHeight(2), 24);
    EXPECT_EQ(t->editTriggers(), QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(t->item(row, 0)->flags() & Qt::ItemIsSelectable) << row;

    // Tab order from the cancel button round the window.
    EXPECT_EQ(d.tabOrder("CancelBtn"), "CancelBtn HelpBtn Button1 Button2 Edit1 Edit2 Edit3 StringGrid1 Button3");
}

TEST_F(InequalitiesTest, StartsWithAWhitePictureAndCheckShowsOnlyTheColourNames)
{
    const QImage image = d.picture();
    ASSERT_EQ(image.size(), QSize(337, 337));
    EXPECT_EQ(countColor(image, image.rect(), White), 337 * 337);
    d.open("Ungleichungen1");
    d.click("Button2");
    EXPECT_TRUE(d.visible("StringGrid1"));
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(d.cell("StringGrid1", row, 0), QString::fromUtf8(inequalities::ColourNames[row]));
        EXPECT_EQ(d.cell("StringGrid1", row, 1), "");
    }
}

TEST_F(InequalitiesTest, MenuShowsItModalCentredWithFocusInEdit1AndCancelHidesIt)
{
    ASSERT_EQ(d.open("Ungleichungen1"), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), w);
    const QRect screen = w->screen()->availableGeometry();
    // Without a window manager the decorations are a guess of up to 50 pixels.
    EXPECT_LE((w->frameGeometry().center() - screen.center()).manhattanLength(), 50);
    EXPECT_EQ(QApplication::focusWidget(), d.control("Edit1"));
    d.click("HelpBtn");
    EXPECT_TRUE(w->isVisible());
    d.click("CancelBtn");
    EXPECT_FALSE(w->isVisible());
    d.open("Ungleichungen1");
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

// One "Neu": its draws, the equations, pixels that the fill reaches and
// pixels it leaves white.
struct FillCase {
    const char *what;
    std::vector<int> draws;
    QStringList equations;
    std::vector<QPoint> cyan, white;
    friend void PrintTo(const FillCase &c, std::ostream *os) { *os << c.what; }
};

class InequalitiesFill : public InequalitiesTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(InequalitiesFill, LinesBoundTheShadedRegionAndTheTableListsThem)
{
    const FillCase &c = GetParam();
    d.open("Ungleichungen1");
    d.click("Button2");
    newTask(c.draws);
    EXPECT_FALSE(d.visible("StringGrid1"));
    d.click("Button2");
    EXPECT_TRUE(d.visible("StringGrid1"));
    EXPECT_EQ(equations(), c.equations);
    EXPECT_EQ(d.cell("StringGrid1", 2, 0), "Grün");

    const QImage image = d.picture();
    for (const QPoint &p : c.cyan)
        EXPECT_EQ(px(image, p.x(), p.y()), Cyan) << p.x() << "," << p.y();
    for (const QPoint &p : c.white)
        EXPECT_EQ(px(image, p.x(), p.y()), White) << p.x() << "," << p.y();
    if (c.cyan.empty()) {
        EXPECT_EQ(countColor(image, image.rect(), Cyan), 0);
    }
    // Grid and axes stand over the lines and the fill.
    EXPECT_EQ(px(image, 140, 140), Red);
    EXPECT_EQ(px(image, 170, 150), Black);
    EXPECT_EQ(px(image, 150, 170), Black);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InequalitiesFill,
    ::testing::Values(
        // corner12 (-4, -3), otherPoint1 (-1, 3) after a retry, corner23
        // (4, -2), otherPoint3 (1, 4) after a retry: the seed (-0.5, 0.25)
        // lies inside the triangle.
        FillCase{"inside",
                 {1, 2, 1, 4, 8, 9, 3, 9, 6, 9},
                 {"y(x)=2*x+5", "y(x)=1/8*x+-20/8", "y(x)=-2*x+6"},
                 {{155, 162}, {130, 180}, {205, 95}},
                 {{0, 0}, {35, 35}, {155, 280}, {300, 100}, {336, 336}}},
        // otherPoint1 (-5, -5) on the far side of corner12: the seed (-2.5,
        // -3.75) lies outside, and the fill runs round the ends of the lines
        // to every pixel outside the triangle.
        FillCase{"outside",
                 {1, 2, 0, 0, 9, 3, 6, 9},
                 {"y(x)=2*x+5", "y(x)=1/8*x+-20/8", "y(x)=-2*x+6"},
                 {{95, 282}, {0, 0}, {35, 35}, {300, 100}, {336, 336}, {330, 250}},
                 {{155, 162}, {130, 180}, {205, 95}}},
        // corner23 (-2, -2) on line 1: the seed (0.5, 0.5) falls on the
        // line, now blue, and nothing is filled.
        FillCase{"seed on a line",
                 {5, 5, 7, 7, 3, 3, 8, 0},
                 {"y(x)=1*x-0", "y(x)=1*x-0", "y(x)=-3/5*x+-16/5"},
                 {},
                 {{0, 0}, {155, 162}}}));

TEST_F(InequalitiesTest, LinesTakeTheirColoursAndLaterOnesLieOnTop)
{
    d.open("Ungleichungen1");
    newTask({1, 2, 1, 4, 8, 9, 3, 9, 6, 9});
    const QImage image = d.picture();
    EXPECT_EQ(px(image, 127, 106), Purple); // y = 2x + 5
    EXPECT_EQ(px(image, 35, 262), Blue);    // y = x/8 - 5/2
    EXPECT_EQ(px(image, 255, 160), Green);  // y = -2x + 6
    // The x-axis label "1" stands at column 197 on a white box.
    EXPECT_EQ(px(image, 197, 175), White);
    EXPECT_TRUE(hasInk(image, QRect(197, 175, 8, 12), Cyan));

    // Where lines 1 and 2 coincide the second is seen.
    newTask({5, 5, 7, 7, 3, 3, 8, 0});
    EXPECT_EQ(px(d.picture(), 185, 155), Blue);
    EXPECT_EQ(countColor(d.picture(), d.picture().rect(), Purple), 0);
}

TEST_F(InequalitiesTest, CopyPutsThePictureOnTheClipboard)
{
    d.open("Ungleichungen1");
    newTask({1, 2, 1, 4, 8, 9, 3, 9, 6, 9});
    QApplication::clipboard()->setText(QStringLiteral("vorher"));
    d.click("Button3");
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              d.picture().convertToFormat(QImage::Format_RGB32));
    // A copy: the next task does not change it.
    newTask({5, 5, 7, 7, 3, 3, 8, 0});
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              copied.convertToFormat(QImage::Format_RGB32));
}

TEST_F(InequalitiesTest, TheBoxesTakeAnyTextAndKeepItThroughNewTasksAndClosing)
{
    d.open("Ungleichungen1");
    const QString texts[] = {
        QString(), QStringLiteral("   "), QStringLiteral("y < 2x + 5"), QStringLiteral("1/0"),
        QStringLiteral("1234567890123456789012345678901234567890"), QString::fromUtf8("\x01\x07\t\x7f"),
        QString::fromUtf8("\xff\xfe\xc3"), QString::fromUtf8("y ≥ −½x"),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        d.type("Edit1", text);
        d.paste("Edit2", text);
        // What the boxes took (they refuse control characters) stays.
        const QString typed = d.text("Edit1"), pasted = d.text("Edit2");
        newTask({5, 6, 6, 8, 4, 3, 9, 0});
        d.click("Button2");
        EXPECT_EQ(d.text("Edit1"), typed);
        EXPECT_EQ(d.text("Edit2"), pasted);
        EXPECT_EQ(equations(), (QStringList{"y(x)=2*x+1", "y(x)=3*x+1", "y(x)=-3/5*x+-13/5"}));
    }
    const QString megabyte(1 << 20, QLatin1Char('9'));
    d.paste("Edit3", megabyte);
    newTask({5, 6, 6, 8, 4, 3, 9, 0});
    EXPECT_TRUE(megabyte.startsWith(d.text("Edit3")));

    // Closed and opened again, the window keeps picture, table and boxes.
    const QImage before = d.picture();
    d.type("Edit1", "x > 0");
    d.click("CancelBtn");
    d.open("Ungleichungen1");
    EXPECT_EQ(d.text("Edit1"), "x > 0");
    EXPECT_EQ(d.picture(), before);
    EXPECT_TRUE(d.visible("StringGrid1") == false);
    EXPECT_EQ(equations(), (QStringList{"y(x)=2*x+1", "y(x)=3*x+1", "y(x)=-3/5*x+-13/5"}));
}

} // namespace
