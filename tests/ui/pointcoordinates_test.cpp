// The point-coordinates window, opened from its menu entry and driven by
// mouse clicks on its surface, as a learner would.
#include "driver.h"
#include "pixels.h"
#include "windows/pointcoordinates.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

const char *const Surface = "Zeichenflaeche";
// The opening of the wrong verdict. Tests append the clicked coordinates and the closing bracket,
// as in Wrong + "3,1 | 3 )".
const QString Wrong = QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde: P ( ");

// The pixel of the grid point (x, y).
QPoint gridPixel(int x, int y)
{
    // The origin lies at pixel (400, 370) and one unit is 35 pixels. Rows grow downwards, so y is
    // subtracted: (3, 2) becomes (505, 300).
    return {400 + 35 * x, 370 - 35 * y};
}

// Opens the window through its menu entry before the test body runs. GoogleTest builds a new
// fixture for each test, so the driver and the series of points start afresh and no test depends
// on another.
class PointCoordinates : public ::testing::Test {
protected:
    void SetUp() override { open(); }
    // Tests also call this to reopen the window after "Abbruch". The cast is unchecked, so the
    // menu entry has to lead to this window type.
    void open() { w = static_cast<PointCoordinatesWindow *>(d.open("Koordinatensystem1")); }

    // "Neuer Punkt" with the point (x, y) drawn.
    void newPoint(int x, int y) { d.clickWithDraws("button2", {x + 10, y + 10}); }
    // The pixel counts from the top-left corner of the surface, not of the window or the scrolled
    // view, so gridPixel() can be passed in directly.
    void clickAt(QPoint pixel, Qt::MouseButton button = Qt::LeftButton)
    {
        d.clickAt(Surface, pixel, button);
    }
    // The bitmap behind the surface. What the screen shows is taken with grab() instead, because
    // the cross-hair appears there but not here.
    QImage picture() const { return d.picture(Surface); }
    QString message() const { return d.text("Label2"); }

    Driver d;
    PointCoordinatesWindow *w = nullptr;
};

TEST(PointCoordinatesStartUp, CreatedHiddenBetweenTheEvaluationAndTheValueTables)
{
    QStringList order;
    for (const WindowRow &row : WindowTable())
        order << QString::fromLatin1(row.name);
    // indexOf() gives -1 for a missing name, and 0 would leave no row before it. The assertion
    // below rules out both, so order[at - 1] is a valid access.
    const auto at = order.indexOf("Funktion");
    ASSERT_GT(at, 0);
    EXPECT_EQ(order[at - 1], "BtnBottomDlg");
    // value() returns an empty string past the end of the list, so a missing following row fails
    // the comparison instead of indexing out of range.
    EXPECT_EQ(order.value(at + 1), "BtnBottomDlg2");

    Driver d;
    auto *w = static_cast<PointCoordinatesWindow *>(d.use("Funktion"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(d.control<ImageView>(Surface)->hasPicture());
}

TEST_F(PointCoordinates, MenuEntryShowsItModalAndMaximized)
{
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "Funktion");
    EXPECT_EQ(w->windowTitle(), "Koordinatensystem");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(w->isMaximized());
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(Qt::white));
    // The surface is white and empty until "Neues Koordinatensystem".
    EXPECT_FALSE(d.control<ImageView>(Surface)->hasPicture());
    // The focus starts on the panel, not in the first box. The layout test relies on this when it
    // sends its first Tab from Panel1.
    EXPECT_EQ(QApplication::focusWidget(), d.control("Panel1"));
    d.click("CancelBtn");
    EXPECT_FALSE(w->isVisible());
}

TEST_F(PointCoordinates, ControlsStandAtTheirDesignPlaces)
{
    // Labels are sized to their texts: only their top-left corner counts.
    const struct {
        // Name, then left, top, width and height, then the text and the font size. Zero width and
        // height mark the labels.
        LayoutRow place;
        const char *family;
        bool bold;
    } table[] = {
        {{"Label1", {6, 20, 0, 0}, " PointCoordinatesPaper:", 13}, "System", false},
        {{"Label3", {136, 14, 0, 0}, "P(       ¦       )", 19}, "Arial", false},
        {{"Edit1", {160, 16, 25, 24}, "", 13}, "System", false},
        {{"Edit2", {200, 16, 25, 24}, "", 13}, "System", true},
        {{"Button3", {248, 9, 65, 34}, "&Prüfen", 13}, "System", false},
        {{"Button1", {328, 9, 193, 33}, "Neues &Koordinatensystem", 13}, "System", false},
        {{"button2", {528, 8, 97, 33}, "Neuer &Punkt ", 13}, "System", false},
        {{"HelpBtn", {472, 56, 61, 29}, "Hilfe", 13}, "System", false},
        {{"CancelBtn", {540, 56, 85, 29}, "&Abbruch", 13}, "System", true},
        {{"Label2", {19, 59, 0, 0}, "", 19}, "System", true},
    };
    QWidget *panel = d.control("Panel1");
    ASSERT_NE(panel, nullptr);
    for (const auto &row : table) {
        // The table holds more than LayoutRow, so its rows do not lie next to each other as an
        // array of LayoutRow. Each is therefore passed on its own with a count of 1.
        d.expectLayout({&row.place, 1});
        QWidget *c = d.control(row.place.name);
        ASSERT_NE(c, nullptr) << row.place.name;
        EXPECT_EQ(c->parentWidget(), panel) << row.place.name;
        EXPECT_EQ(c->font().family(), row.family) << row.place.name;
        EXPECT_EQ(c->font().bold(), row.bold) << row.place.name;
        EXPECT_TRUE(c->isVisible()) << row.place.name;
    }
    // Seven spaces stand on either side of the bar. They leave the room in which the two number
    // boxes sit over the label.
    EXPECT_EQ(d.text("Label3").count(QLatin1Char(' ')), 14);
    EXPECT_EQ(d.control("Label3")->palette().color(QPalette::WindowText), QColor(Qt::black));

    // The panel along the bottom edge over the whole width; the surface above.
    EXPECT_EQ(panel->geometry(), QRect(0, w->height() - 93, w->width(), 93));
    EXPECT_EQ(d.control("Bildlauf")->geometry(), QRect(0, 0, w->width(), w->height() - 93));

    // Tab order.
    EXPECT_EQ(d.tabOrder("Edit1", 7), "Edit1 Edit2 Button1 button2 Button3 HelpBtn CancelBtn");
    // From the panel, where the focus starts, Tab goes to Edit1.
    d.key("Panel1", Qt::Key_Tab);
    // Tab order was read above as a chain of names; this checks with a real key press that the
    // chain is entered at its first box.
    EXPECT_EQ(QApplication::focusWidget(), d.control("Edit1"));
}

TEST_F(PointCoordinates, GridAndAxesAsDrawnOnTheSurface)
{
    d.click("Button1");
    const QImage p = picture();
    ASSERT_FALSE(p.isNull());
    // Red unit lines every 35 pixels from (50, 20) to (750, 720), no half lines.
    for (int i = 0; i <= 20; ++i) {
        if (i == 10)
            continue; // the axes
        // Row 100 lies between the grid rows 90 and 125, and column 100 between the grid columns
        // 85 and 120. A red pixel there can thus come only from the line that crosses it.
        EXPECT_EQ(px(p, 50 + 35 * i, 100), Red) << i;
        EXPECT_EQ(px(p, 100, 20 + 35 * i), Red) << i;
    }
    // Column 67 is about halfway between the lines at 50 and 85, and row 37 between those at 20
    // and 55. A half line would show here.
    EXPECT_EQ(px(p, 67, 100), White);
    EXPECT_EQ(px(p, 100, 37), White);
    // One pixel past the last line at 750, and below at 721 one past the last row 720: the grid
    // must not run over its edge.
    EXPECT_EQ(px(p, 751, 100), White);
    EXPECT_EQ(px(p, 100, 721), White);
    // The axes: x in row 370 from column 20, y in column 400 down to row 729.
    EXPECT_EQ(px(p, 19, 370), White);
    EXPECT_EQ(px(p, 20, 370), Black);
    EXPECT_EQ(px(p, 764, 370), Black);
    EXPECT_EQ(px(p, 400, 100), Black);
    EXPECT_EQ(px(p, 400, 729), Black);
    EXPECT_EQ(px(p, 400, 730), White);
    // Ticks of ten pixels; labels at +-5 and +-10 only.
    EXPECT_EQ(px(p, 395, 90), Black);
    // Row 90 is y = 8. Left of the tick, which begins at column 395, the red unit line shows
    // again.
    EXPECT_EQ(px(p, 394, 90), Red);
    EXPECT_EQ(px(p, 435, 374), Black);
    // Column 435 is x = 1. The tick reaches down to row 374, and from 375 the red unit line goes
    // on.
    EXPECT_EQ(px(p, 435, 375), Red);
    // The places of 10 and 5 on the y axis, then -5, 5, 10 and -10 on the x axis. Red is passed as
    // the background because grid lines cross some of these places; without it a bare line would
    // count as a label.
    for (QRect label : {QRect(374, 12, 12, 8), QRect(382, 187, 6, 8), QRect(217, 378, 10, 8),
                        QRect(572, 378, 6, 8), QRect(742, 378, 12, 8), QRect(36, 378, 12, 8)})
        EXPECT_TRUE(hasInk(p, label, Red)) << label.x() << "," << label.y();
    // Row 55 is y = 9, so this is where its label would stand beside the axis.
    EXPECT_FALSE(hasInk(p, QRect(382, 47, 6, 8), Red)); // no "9"
    EXPECT_FALSE(hasInk(p, QRect(388, 378, 6, 8), Red)); // no "0"
}

TEST_F(PointCoordinates, OnlyTheFirstDrawingHasTheArrowsInTheStartFont)
{
    d.click("Button1");
    const QImage first = picture();
    d.click("Button1");
    const QImage second = picture();
    // A third drawing equal to the second shows that the difference belongs to the first drawing
    // and does not alternate.
    d.click("Button1");
    EXPECT_EQ(picture(), second);
    // "^" and "y" above the grid, ">" and "x" right of it.
    const QRect letters[] = {{398, 0, 20, 20}, {756, 358, 24, 34}};
    // Both places must differ by themselves. One comparison over the whole picture would pass if
    // just one pair of letters had changed.
    for (const QRect &r : letters)
        EXPECT_NE(first.copy(r), second.copy(r)) << r.x();
    // Everything else is the same.
    QImage a = first, b = second;
    // Paints both letter places white in the two copies, so that the comparison of the whole
    // images covers the rest of the picture. QRect's right() and bottom() are the last pixels
    // inside, hence <=.
    for (const QRect &r : letters)
        for (QImage *i : {&a, &b})
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    i->setPixel(x, y, White);
    EXPECT_EQ(a, b);
}

struct ClickCase {
    QPoint offset; // from the grid point
    Qt::MouseButton button;
    const char *verdict;
};

TEST_F(PointCoordinates, ClicksWithinOnePixelAreRightTwoPixelsOffReportTenths)
{
    d.click("Button1");
    // Passes the draws 13 and 12. A draw from 0 to 20 less 10 gives a coordinate from -10 to 10.
    newPoint(3, 2);
    EXPECT_EQ(d.text("Edit1"), "3");
    EXPECT_EQ(d.text("Edit2"), "2");
    EXPECT_EQ(message(), "Klicke den angegebenen Punkt mit der linken Maustaste an");
    // One pixel off in either direction, or in both, still counts as right, with any of the three
    // buttons. Two pixels are 2/35, about 0.06 of a unit, which rounds to a tenth: 3,1 or 2,9.
    // Whole values appear without a decimal. The last offset hits pixel (1, 1): (1 - 400) / 35 is
    // -11,4 and (370 - 1) / 35 is 10,5, so clicks outside the grid are judged too.
    const ClickCase cases[] = {
        {{0, 0}, Qt::LeftButton, "Das Ergebnis ist richtig"},
        {{1, 0}, Qt::LeftButton, "Das Ergebnis ist richtig"},
        {{-1, 0}, Qt::RightButton, "Das Ergebnis ist richtig"},
        {{0, 1}, Qt::MiddleButton, "Das Ergebnis ist richtig"},
        {{0, -1}, Qt::LeftButton, "Das Ergebnis ist richtig"},
        {{1, 1}, Qt::LeftButton, "Das Ergebnis ist richtig"},
        {{-1, -1}, Qt::RightButton, "Das Ergebnis ist richtig"},
        {{2, 0}, Qt::LeftButton, "Das Ergebnis ist falsch, angeklickt wurde: P ( 3,1 | 2 )"},
        {{-2, 0}, Qt::LeftButton, "Das Ergebnis ist falsch, angeklickt wurde: P ( 2,9 | 2 )"},
        {{0, 2}, Qt::RightButton, "Das Ergebnis ist falsch, angeklickt wurde: P ( 3 | 1,9 )"},
        {{-105, 70}, Qt::LeftButton, "Das Ergebnis ist falsch, angeklickt wurde: P ( 0 | 0 )"},
        {{-504, -299}, Qt::LeftButton, "Das Ergebnis ist falsch, angeklickt wurde: P ( -11,4 | 10,5 )"},
    };
    for (const ClickCase &c : cases) {
        // The offsets count from the given point, not from the previous click. The target stays
        // (3, 2) throughout, as a click does not ask for a new point.
        const QPoint at = gridPixel(3, 2) + c.offset;
        clickAt(at, c.button);
        EXPECT_EQ(message(), QString::fromUtf8(c.verdict)) << c.offset.x() << "," << c.offset.y();
    }
    // The click is kept in whole tenths of a unit: -114 and 105 stand for the -11,4 and 10,5 of
    // the last case.
    EXPECT_EQ(w->lastClick(), (Point{-114, 105}));
}

TEST_F(PointCoordinates, BeforeTheFirstPointTheTargetIsTheOrigin)
{
    // No point was asked for and both boxes are still empty; empty boxes count as 0.
    clickAt(gridPixel(0, 0));
    EXPECT_EQ(message(), "Das Ergebnis ist richtig");
    // The click mark exists before any grid.
    EXPECT_TRUE(hasInk(picture(), QRect(396, 361, 10, 14)));
}

TEST_F(PointCoordinates, ClickLeavesAnXMarkThatSurvivesRepaintsAndReopening)
{
    d.click("Button1");
    newPoint(-4, -3);
    const QPoint at = gridPixel(-4, -3);
    // Taken before the click, as the reference both for the mark appearing and, at the end, for
    // its removal.
    const QImage grid = picture();
    clickAt(at);
    // The x is written as text around the clicked pixel, so the area reaches further up than down.
    const QRect mark(at.x() - 4, at.y() - 9, 10, 16);
    EXPECT_NE(picture().copy(mark), grid.copy(mark));
    const QImage marked = picture();

    // What the screen shows after a repaint and after closing and reopening.
    auto *surface = d.control<ImageView>(Surface);
    // Grabs the widget as it paints itself. This catches a mark that is in the bitmap but is not
    // painted, which picture() alone would miss.
    const auto shown = [&] { return surface->grab().toImage(); };
    EXPECT_EQ(px(shown(), 100, 20), Red);
    EXPECT_EQ(shown().copy(mark), marked.copy(mark));
    d.click("CancelBtn");
    open();
    // Forces a paint at once, so the grab below cannot rest on what was on the screen before
    // closing.
    w->repaint();
    EXPECT_EQ(picture(), marked);
    EXPECT_EQ(shown().copy(mark), marked.copy(mark));
    EXPECT_EQ(px(shown(), 400, 100), Black);

    // "Neues Koordinatensystem" removes the marks.
    d.click("Button1");
    // This is the second drawing, whose arrow letters differ from the first. The mark's area
    // around (260, 475) lies far from those letters, so the comparison with the first grid still
    // holds.
    EXPECT_EQ(picture().copy(mark), grid.copy(mark));
}

// The ways of ending the question. Close and Esc give no answer.
enum class Way { Yes, No, Close, Esc };

// One series of five x values, how the question is ended, and the verdict expected. The y values
// do not matter, since a repeated x alone decides.
struct SeriesCase {
    std::vector<int> xs;
    Way way;
    const char *verdict;
    // GoogleTest finds this by argument-dependent lookup and uses it to print the parameter of a
    // case. Without it the report would show the bytes of the structure.
    friend void PrintTo(const SeriesCase &c, std::ostream *os)
    {
        for (int x : c.xs)
            *os << x << " ";
        *os << int(c.way);
    }
};

// Joins the window fixture with the parameter, so each case runs in a newly opened window.
class PointCoordinatesQuestion : public PointCoordinates, public ::testing::WithParamInterface<SeriesCase> {};

TEST_P(PointCoordinatesQuestion, SixthPressAsksAndJudgesThenGivesTheNextPoint)
{
    // Every point gets y = 1. Equal y values do not stop the assignment from being a function, so
    // {-10, -2, 0, 3, 10} must still be one.
    const SeriesCase &c = GetParam();
    for (int x : c.xs)
        newPoint(x, 1);
    EXPECT_EQ(Driver::messageBox(), nullptr);
    // After the fifth point the question is due but not yet asked; the next press asks it.
    EXPECT_TRUE(w->series().questionDue());

    // The sixth press asks first and draws nothing yet.
    d.clickWithDraws("button2", {});
    QMessageBox *box = Driver::messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Ist die Zuordnung eine Funktion?");
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "&Yes");
    EXPECT_EQ(box->button(QMessageBox::No)->text(), "&No");
    // buttons() lists hidden buttons too, so only those the learner can see are counted.
    QStringList shown;
    for (QAbstractButton *b : box->buttons())
        if (b->isVisible())
            shown << b->text();
    EXPECT_EQ(shown.size(), 2) << shown.join(' ').toStdString();
    // The box still shows the last point of the finished series, which proves that the press has
    // not moved on yet.
    EXPECT_EQ(d.text("Edit1"), QString::number(c.xs.back()));
    // Each way has to lead to a verdict. Closing the box or pressing Esc is judged wrong whether
    // or not the series is a function, as the cases below show.
    switch (c.way) {
    case Way::Yes: d.answer(QMessageBox::Yes); break;
    case Way::No: d.answer(QMessageBox::No); break;
    case Way::Close: d.dismiss(); break;
    case Way::Esc: QTest::keyClick(box, Qt::Key_Escape); break;
    }

    QMessageBox *verdict = Driver::messageBox();
    ASSERT_NE(verdict, nullptr);
    EXPECT_NE(verdict, box);
    EXPECT_EQ(verdict->text(), QString::fromUtf8(c.verdict));
    EXPECT_EQ(verdict->icon(), QMessageBox::Information);
    EXPECT_EQ(verdict->buttons().size(), 1);
    EXPECT_EQ(verdict->buttons().front()->text(), "Cancel");

    // The new point follows the verdict and is the first of a new series.
    ScriptedDraws draws(d.shell().draws(), {17, 3});
    // The scripted draws must exist before this answer, because closing the verdict draws the new
    // point: 17 - 10 = 7 and 3 - 10 = -7.
    d.answer(QMessageBox::Cancel);
    EXPECT_EQ(draws.remaining(), 0u);
    EXPECT_EQ(Driver::messageBox(), nullptr);
    EXPECT_EQ(d.text("Edit1"), "7");
    EXPECT_EQ(d.text("Edit2"), "-7");
    // The count restarts at 1, not 0: the point that follows the verdict already belongs to the
    // new series.
    EXPECT_EQ(w->series().pointsGiven(), 1);
    // Both boxes are gone once the event loop has run.
    QApplication::processEvents();
    EXPECT_TRUE(w->findChildren<QMessageBox *>().isEmpty());
}

// Distinct x values make "Yes" right; a repeated x, such as 4 in {4, -2, 0, 4, 10}, makes "No"
// right. {1, 2, 3, 4, 4} repeats it at the very end, so the fifth point has to count. The last
// case is a function, yet closing the question is still wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointCoordinatesQuestion,
    ::testing::Values(SeriesCase{{-10, -2, 0, 3, 10}, Way::Yes, "Die Antwort ist richtig"},
                      SeriesCase{{-10, -2, 0, 3, 10}, Way::No, "Die Antwort ist falsch"},
                      SeriesCase{{4, -2, 0, 4, 10}, Way::No, "Die Antwort ist richtig"},
                      SeriesCase{{4, -2, 0, 4, 10}, Way::Yes, "Die Antwort ist falsch"},
                      SeriesCase{{4, 4, 4, 4, 4}, Way::Close, "Die Antwort ist falsch"},
                      SeriesCase{{1, 2, 3, 4, 4}, Way::Esc, "Die Antwort ist falsch"},
                      SeriesCase{{1, 2, 3, 4, 5}, Way::Close, "Die Antwort ist falsch"}));

TEST(PointCoordinatesShutDown, TheProgramEndsCleanlyWhileTheQuestionIsOpen)
{
    // Held by pointer so that the test can destroy the driver itself while the question is open,
    // and then check what is left.
    auto d = std::make_unique<Driver>();
    d->open("Koordinatensystem1");
    for (int i = 0; i < 5; ++i)
        d->clickWithDraws("button2", {i, i});
    // The sixth press opens the question and takes no draws, hence the empty list.
    d->clickWithDraws("button2", {});
    ASSERT_NE(Driver::messageBox(), nullptr);
    d.reset();
    EXPECT_EQ(Driver::messageBox(), nullptr);
}

TEST_F(PointCoordinates, SeriesContinuesAfterClosingAndReopening)
{
    newPoint(1, 1);
    newPoint(2, 2);
    newPoint(3, 3);
    // Two pixels off gives a wrong verdict with coordinates, a text that can be recognised after
    // reopening.
    clickAt(gridPixel(3, 3) + QPoint(2, 0));
    d.click("CancelBtn");
    EXPECT_FALSE(w->isVisible());
    open();
    EXPECT_EQ(d.text("Edit1"), "3");
    EXPECT_EQ(d.text("Edit2"), "3");
    EXPECT_EQ(message(), Wrong + "3,1 | 3 )");
    // Closing must not restart the count. Just two more points then make the question due.
    EXPECT_EQ(w->series().pointsGiven(), 3);
    newPoint(4, 4);
    newPoint(1, 5); // x = 1 again: not a function
    d.clickWithDraws("button2", {});
    ASSERT_NE(Driver::messageBox(), nullptr);
    d.answer(QMessageBox::No);
    ASSERT_NE(Driver::messageBox(), nullptr);
    EXPECT_EQ(Driver::messageBox()->text(), "Die Antwort ist richtig");
    // Draws of 10 and 10 give the point (0, 0). They are set before the verdict is closed, since
    // that step uses them.
    ScriptedDraws draws(d.shell().draws(), {10, 10});
    d.answer(QMessageBox::Cancel);
    EXPECT_EQ(draws.remaining(), 0u);
}

TEST_F(PointCoordinates, AnyTextInTheBoxesGivesAVerdict)
{
    // A million nines is far beyond any integer type and far longer than a box may hold.
    const QString megabyte(1 << 20, QLatin1Char('9'));
    // The text of each box, whether it is pasted or typed, the pixel clicked and the verdict. Text
    // that is no number, or one too large to read, counts as 0, so a click on the origin is right.
    // A leading blank and a plus sign are accepted: " -7" and "+10" mean (-7, 10). The largest and
    // smallest 32-bit integers are read as numbers, so there the origin is wrong.
    const struct {
        QString x, y;
        bool paste;
        QPoint click;
        const char *verdict;
    } cases[] = {
        {"", "", false, gridPixel(0, 0), "Das Ergebnis ist richtig"},
        {"   ", "  ", false, gridPixel(0, 0), "Das Ergebnis ist richtig"},
        {"abc", "1/0", false, gridPixel(0, 0), "Das Ergebnis ist richtig"},
        {" -7", "+10", false, gridPixel(-7, 10), "Das Ergebnis ist richtig"},
        {"1234567890123456789012345678901234567890", "-99999999999999999999999999999999999999999", false,
         gridPixel(0, 0), "Das Ergebnis ist richtig"},
        {QString::fromUtf8("\x01\x1b\t"), QString::fromUtf8("3\xc2\xa0"), false, gridPixel(0, 0),
         "Das Ergebnis ist richtig"},
        {megabyte, megabyte, true, gridPixel(0, 0), "Das Ergebnis ist richtig"},
        {QString::fromUtf8("\xff\xfe"), QString::fromUtf8("\xed\xa0\x80"), true, gridPixel(0, 0),
         "Das Ergebnis ist richtig"},
        // Ten times this is 2^32 + 4: it must not pass for 0,4.
        {"429496730", "0", false, gridPixel(0, 0) + QPoint(14, 0),
         "Das Ergebnis ist falsch, angeklickt wurde: P ( 0,4 | 0 )"},
        {"2147483647", "-2147483648", true, gridPixel(0, 0),
         "Das Ergebnis ist falsch, angeklickt wurde: P ( 0 | 0 )"},
    };
    for (const auto &c : cases) {
        if (c.paste) {
            d.paste("Edit1", c.x);
            d.paste("Edit2", c.y);
        } else {
            d.type("Edit1", c.x);
            d.type("Edit2", c.y);
        }
        clickAt(c.click);
        // Cuts the text in a failure report to 20 characters, or the pasted megabytes would fill
        // the log.
        EXPECT_EQ(message(), QString::fromUtf8(c.verdict)) << c.x.left(20).toStdString();
    }
    // A new point empties the boxes, pasted megabytes included.
    d.paste("Edit1", megabyte);
    newPoint(0, 0);
    EXPECT_EQ(d.text("Edit1"), "0");
    // An undo history left behind would still hold the long text after the box was emptied.
    EXPECT_FALSE(d.control<QLineEdit>("Edit1")->isUndoAvailable());
}

TEST_F(PointCoordinates, OnALowScreenTheSurfaceScrollsAndEveryControlStaysInView)
{
    // The second offscreen screen is lower than the 730 rows of the grid.
    w->hide();
    // Needs a second screen in the test's platform setup; value(1) gives a null pointer when there
    // is just one.
    QScreen *low = QGuiApplication::screens().value(1);
    w->setScreen(low);
    // The corner of the low screen places the window on it before it is maximized, so that
    // maximizing takes that screen's size.
    w->setGeometry(QRect(low->geometry().topLeft(), QSize(760, 509)));
    w->setWindowState(Qt::WindowMaximized);
    open();
    const QRect screen = w->screen()->availableGeometry();
    // Checks the premise of the test: the 730 rows of the grid and the 93 of the panel do not fit
    // on this screen together.
    ASSERT_LT(screen.height(), 730 + 93);
    EXPECT_TRUE(w->isMaximized());
    EXPECT_LE(w->width(), screen.width());
    EXPECT_LE(w->height(), screen.height());
    for (const char *name : {"Edit1", "Edit2", "Button3", "Button1", "button2", "HelpBtn", "CancelBtn"}) {
        QWidget *c = d.control(name);
        // The controls are children of the panel, so their positions are turned into window
        // coordinates before the comparison.
        const QRect inWindow(c->mapTo(w, QPoint(0, 0)), c->size());
        EXPECT_TRUE(w->rect().contains(inWindow)) << name;
        // Nothing lies over a control.
        EXPECT_EQ(w->childAt(inWindow.center()), c) << name;
    }

    // The lowest grid row can be scrolled into view and clicked.
    auto *area = d.control<QScrollArea>("Bildlauf");
    d.click("Button1");
    newPoint(0, -10);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    const QPoint target = gridPixel(0, -10);
    auto *surface = d.control<ImageView>(Surface);
    // Pixel (400, 720) of the surface, moved by the scroll position. It must lie inside the
    // viewport, or a learner could not reach this grid point.
    const QPoint inViewport = surface->mapTo(area->viewport(), target);
    EXPECT_TRUE(area->viewport()->rect().contains(inViewport));
    EXPECT_EQ(area->viewport()->childAt(inViewport), surface);
    clickAt(target);
    EXPECT_EQ(message(), "Das Ergebnis ist richtig");
}

TEST_F(PointCoordinates, SurfaceBitmapGrowsWithTheWindowAndKeepsThePicture)
{
    d.click("Button1");
    const QImage before = picture();
    auto *surface = d.control<ImageView>(Surface);
    // The window opens maximized; it is set back to normal so that it can take the size given
    // next.
    w->showNormal();
    w->resize(before.width() + 300, before.height() + 300);
    // The new size may reach the surface only after events have run, so the test waits up to two
    // seconds for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface->width() > before.width(); }, 2000));
    const QImage after = picture();
    EXPECT_EQ(after.size(), surface->size());
    // The old picture must stay at the top left, unscaled and unmoved, or drawn points would no
    // longer match their pixels.
    EXPECT_EQ(after.copy(before.rect()), before);
    // A click far right is marked and judged.
    clickAt({before.width() + 200, 100});
    // The mark's area starts 4 pixels left of and 9 above the click, hence 200 - 4 = 196 and 100 -
    // 9 = 91. This column did not exist before the window grew.
    EXPECT_TRUE(hasInk(picture(), QRect(before.width() + 196, 91, 10, 16)));
    EXPECT_TRUE(message().startsWith(Wrong));
}

} // namespace

// The keyboard alone: Tab, the arrow keys, Home, Enter and Space.
class PointCoordinatesKeyboard : public PointCoordinates {
protected:
    // A key as the keyboard sends it: to the control with the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Asks for the focus anew at each key, as the key before may have moved it. A failed
        // ASSERT leaves just this helper; the calling test goes on.
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key, modifiers);
    }
    void tabTo(const char *name)
    {
        // The limit of 20 is more than one full round of the eight stops, so a control that cannot
        // be reached ends in a failure instead of an endless loop.
        for (int i = 0; i < 20 && QApplication::focusWidget() != d.control(name); ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), d.control(name));
    }
    QString pointerName() const { return d.control(Surface)->accessibleName(); }
    // A box that opens takes the keyboard, as the desktop gives it the focus.
    static void activate(QWidget *box)
    {
        // Keys go to the focused widget, so the box must be the active window before press() can
        // reach its buttons.
        box->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }, 2000));
    }
    // The middle of the cross-hair on the surface.
    QPoint crossHair() const
    {
        const QWidget *cross = d.control(Surface)->findChild<QWidget *>("CrossHair");
        // (-1, -1) stands for no cross-hair or a hidden one; no grid point has that pixel.
        return cross && cross->isVisible() ? cross->geometry().center() : QPoint(-1, -1);
    }
};

TEST_F(PointCoordinatesKeyboard, TheSurfaceFollowsTheDesignedControlsInTheTabChain)
{
    // Nine names for eight stops: the ninth is Edit1 again, which shows that the chain closes
    // after the surface.
    EXPECT_EQ(d.tabOrder("Edit1", 9), "Edit1 Edit2 Button1 button2 Button3 HelpBtn CancelBtn Zeichenflaeche Edit1");
    EXPECT_EQ(crossHair(), QPoint(-1, -1));
    tabTo(Surface);
    EXPECT_EQ(crossHair(), gridPixel(0, 0));
    EXPECT_EQ(pointerName(), "Punkt 0 | 0");
    // The cross-hair shows on the screen, not in the judged picture.
    d.accessKey(Qt::Key_K);
    tabTo(Surface);
    const QImage shown = d.control(Surface)->grab().toImage();
    const QRgb blue = qRgb(0, 0, 255);
    // Six pixels right of the centre lies on an arm of the cross-hair. In the picture the same
    // pixel belongs to the x axis.
    EXPECT_EQ(px(shown, gridPixel(0, 0).x() + 6, gridPixel(0, 0).y()), blue);
    EXPECT_NE(px(picture(), gridPixel(0, 0).x() + 6, gridPixel(0, 0).y()), blue);
    press(Qt::Key_Tab);
    EXPECT_EQ(crossHair(), QPoint(-1, -1));
}

TEST_F(PointCoordinatesKeyboard, ArrowsMoveOneGridPointHomeReturnsAndTheGridEdgeHolds)
{
    struct Case {
        std::vector<Qt::Key> keys;
        QPoint point;
    };
    // Twelve steps up end at 10 and twelve to the left at -10: the pointer stops at the edge and
    // does not wrap round.
    const Case cases[] = {
        {{Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up}, {-3, 2}},
        {{Qt::Key_Right, Qt::Key_Down}, {1, -1}},
        {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Home}, {0, 0}},
        {std::vector<Qt::Key>(12, Qt::Key_Up), {0, 10}},
        {std::vector<Qt::Key>(12, Qt::Key_Left), {-10, 0}},
    };
    tabTo(Surface);
    for (const Case &c : cases) {
        // The pointer keeps its place between cases, so each one starts from the origin again.
        press(Qt::Key_Home);
        for (const Qt::Key k : c.keys)
            press(k);
        EXPECT_EQ(crossHair(), gridPixel(c.point.x(), c.point.y())) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(pointerName(), QStringLiteral("Punkt %1 | %2").arg(c.point.x()).arg(c.point.y()));
    }
    // The focus stays on the surface: the arrows moved no other control.
    EXPECT_EQ(QApplication::focusWidget(), d.control(Surface));
}

TEST_F(PointCoordinatesKeyboard, EnterAndSpaceClickExactlyTheGridPoint)
{
    d.accessKey(Qt::Key_K);
    tabTo("button2");
    {
        // Draws 12 and 7 ask for the point (2, -3). The block ends the scripted draws once the key
        // has used them.
        ScriptedDraws draws(d.shell().draws(), {10 + 2, 10 - 3});
        press(Qt::Key_Space);
    }
    tabTo(Surface);
    press(Qt::Key_Home);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    // A wrong point: the verdict names exactly the grid point.
    EXPECT_EQ(message(), Wrong + "2 | -2 )");
    // In tenths, (2, -2) is exactly 20 and -20. A click even slightly off the grid point could
    // round to other values.
    EXPECT_EQ(w->lastClick(), (Point{20, -20}));
    press(Qt::Key_Down);
    const QPoint at = gridPixel(2, -3);
    const QRect mark(at - QPoint(4, 9), QSize(10, 18));
    // Copied after the wrong click at (2, -2) and before Return, so the difference found below
    // comes from the second mark alone.
    const QImage before = picture().copy(mark);
    press(Qt::Key_Return);
    EXPECT_EQ(message(), "Das Ergebnis ist richtig");
    // Like a mouse click, it leaves an x on the surface.
    EXPECT_NE(picture().copy(mark), before);
}

TEST_F(PointCoordinatesKeyboard, AWholeSeriesOfFivePointsAndTheQuestionWithoutAMouse)
{
    d.accessKey(Qt::Key_K);
    const QPoint points[] = {{-3, 2}, {0, 0}, {10, -10}, {-10, 10}, {4, -7}};
    for (const QPoint p : points) {
        tabTo("button2");
        {
            ScriptedDraws draws(d.shell().draws(), {p.x() + 10, p.y() + 10});
            press(Qt::Key_Space);
            EXPECT_EQ(draws.remaining(), 0u);
        }
        tabTo(Surface);
        // Goes back to the origin first, so that |x| and |y| key presses lead to the point
        // wherever the last one left the pointer.
        press(Qt::Key_Home);
        for (int i = 0; i < std::abs(p.x()); ++i)
            press(p.x() < 0 ? Qt::Key_Left : Qt::Key_Right);
        for (int i = 0; i < std::abs(p.y()); ++i)
            press(p.y() < 0 ? Qt::Key_Down : Qt::Key_Up);
        press(Qt::Key_Return);
        EXPECT_EQ(message(), "Das Ergebnis ist richtig") << p.x() << "," << p.y();
    }
    EXPECT_TRUE(w->series().questionDue());

    // No two points share their x: "Ja" (Y) is right.
    tabTo("button2");
    // The sixth press opens the question and needs no scripted draws.
    press(Qt::Key_Space);
    QMessageBox *question = Driver::messageBox();
    ASSERT_NE(question, nullptr);
    activate(question);
    press(Qt::Key_Y, Qt::AltModifier);
    // Waits for a box other than the question, as the question may still be there for a moment
    // after the key.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Driver::messageBox() && Driver::messageBox() != question; }, 2000));
    EXPECT_EQ(Driver::messageBox()->text(), "Die Antwort ist richtig");
    activate(Driver::messageBox());
    {
        ScriptedDraws draws(d.shell().draws(), {10, 10});
        press(Qt::Key_Return);
        // The wait stays inside the block because the new point is drawn as the verdict closes;
        // the scripted draws have to live until then.
        ASSERT_TRUE(QTest::qWaitFor([] { return Driver::messageBox() == nullptr; }, 2000));
    }
    EXPECT_EQ(w->series().pointsGiven(), 1);
    EXPECT_EQ(d.text("Edit1"), "0");
}

TEST_F(PointCoordinates, AVerdictTooLongForItsPlaceBreaksBelowTheBoxesAShortOneKeepsItsPlace)
{
    auto *label = d.control<QLabel>("Label2");
    clickAt(gridPixel(0, 0));
    EXPECT_EQ(message(), "Das Ergebnis ist richtig");
    EXPECT_EQ(label->pos(), QPoint(19, 59));

    // Pixel (53, 737): (53 - 400) / 35 rounds to -9,9 and (370 - 737) / 35 to -10,5. Two negative
    // numbers with decimals make a long verdict.
    clickAt(gridPixel(-10, -10) + QPoint(3, 17));
    ASSERT_TRUE(message().startsWith(Wrong + "-9,9 | -10,5 )")) << message().toStdString();
    // Whole within the panel, below the boxes and buttons, left of "Hilfe",
    // with the clicked point on a line of its own.
    EXPECT_TRUE(d.control("Panel1")->rect().contains(label->geometry()));
    EXPECT_GT(label->y(), d.control("Button3")->geometry().bottom());
    EXPECT_LT(label->geometry().right(), d.control("HelpBtn")->x());
    const QFontMetrics metrics(label->font());
    // Exactly two lines of text. The width check below confirms that the verdict would not have
    // fitted on one line of this label.
    EXPECT_EQ(label->height(), 2 * metrics.lineSpacing());
    EXPECT_LT(label->width(), metrics.horizontalAdvance(message()));
}
