// Every window on every screen: the program starts with "--scale N" on one
// offscreen screen of a given size (QUADRIVO_TEST_SCREEN, e.g. "1024x768";
// QUADRIVO_TEST_SCALE); tests/CMakeLists.txt runs it for each screen size
// and scale of the table. Each window must lie inside the available area,
// every control it shows must be in view or on a surface that scrolls it
// into view, and each control the Tab key reaches must come into view.
#include "../ui/driver.h"
#include "../ui/offscreen.h"
#include "shell/commandline.h"
#include "widgets/imageview.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QLabel>
#include <QSlider>
#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

// The part of a control that its ancestors up to the window leave in view,
// in window coordinates.
QRect shownPart(const QWidget *control, const QWidget *window)
{
    QRect r = control->rect();
    for (const QWidget *w = control; w != window; w = w->parentWidget()) {
        r.translate(w->pos());
        r &= w->parentWidget()->rect();
    }
    return r;
}

// The smallest viewport that a control lies in, or the window.
QSize room(const QWidget *control, const QWidget *window)
{
    QSize size = window->size();
    for (const QWidget *w = control->parentWidget(); w && w != window; w = w->parentWidget())
        if (auto *area = qobject_cast<const QScrollArea *>(w))
            size = size.boundedTo(area->viewport()->size());
    return size;
}

// The control is wholly in view, or as much of it as its viewport holds.
void expectInView(const QWidget *control, const QWidget *window, const char *how)
{
    const QRect shown = shownPart(control, window);
    const QSize fits = room(control, window);
    if (control->width() <= fits.width() && control->height() <= fits.height()) {
        EXPECT_EQ(shown.size(), control->size())
            << how << " " << control->objectName().toStdString() << " shown " << shown.width() << "x"
            << shown.height() << " of " << control->width() << "x" << control->height();
    } else {
        EXPECT_FALSE(shown.isEmpty()) << how << " " << control->objectName().toStdString();
    }
}

int Scale = 1;

// The screen's available area in the window's pixels. At a scale above 1
// Qt rounds the window and its frame each to whole scaled pixels, so a
// window that fills the screen may reach one scaled pixel further.
QRect availableArea(const QWidget *window)
{
    const QRect available = window->screen()->availableGeometry();
    return Scale > 1 ? available.adjusted(0, 0, 1, 1) : available;
}

bool isControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const QLabel *>(w) || qobject_cast<const QSlider *>(w)
           || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const ImageView *>(w);
}

void expectFits(QWidget *window)
{
    const QRect available = availableArea(window);
    EXPECT_TRUE(available.contains(window->frameGeometry()))
        << "window " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " on "
        << available.width() << "x" << available.height();

    // Tab round the chain: each control that takes the focus comes into view.
    QApplication::processEvents();
    QWidget *first = QApplication::focusWidget();
    if (!first || first->window() != window) {
        QTest::keyClick(window, Qt::Key_Tab);
        first = QApplication::focusWidget();
    }
    for (int steps = 0; first && steps < 100; ++steps) {
        QWidget *now = QApplication::focusWidget();
        if (!now || now->window() != window)
            break;
        if (isControl(now))
            expectInView(now, window, "focused");
        QTest::keyClick(now, Qt::Key_Tab);
        QApplication::processEvents();
        if (QApplication::focusWidget() == first)
            break;
    }

    // The keyboard pointer of a picture stays in view on its way to a far
    // corner.
    if (QWidget *cross = window->findChild<QWidget *>(QStringLiteral("CrossHair"))) {
        QWidget *picture = cross->parentWidget();
        picture->setFocus(Qt::TabFocusReason);
        for (const Qt::Key k : {Qt::Key_Right, Qt::Key_Down}) {
            for (int i = 0; i < 10; ++i) {
                QTest::keyClick(picture, k);
                QApplication::processEvents();
                expectInView(cross, window, "pointer");
            }
        }
    }

    // Every shown control can be scrolled into view.
    for (QWidget *c : window->findChildren<QWidget *>()) {
        if (!isControl(c) || !c->isVisible() || c->window() != window)
            continue;
        for (QWidget *w = c->parentWidget(); w && w != window; w = w->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(w)) {
                const QRect r(c->mapTo(area->widget(), QPoint(0, 0)), c->size());
                area->ensureVisible(r.x() + r.width(), r.y() + r.height(), 0, 0);
                area->ensureVisible(r.left(), r.top(), 0, 0);
            }
        QApplication::processEvents();
        expectInView(c, window, "scrolled to");
    }
}

} // namespace

TEST(EveryScreen, MainWindowLiesOnTheScreen)
{
    Driver d;
    d.shell().Main->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.shell().Main));
    EXPECT_TRUE(availableArea(d.shell().Main).contains(d.shell().Main->frameGeometry()));
}

TEST(EveryScreen, EveryWindowFitsAndEveryControlComesIntoView)
{
    Driver d;
    for (const WindowRow &row : WindowTable()) {
        SCOPED_TRACE(row.name);
        QWidget *w = d.open(row.entries.front().item);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        expectFits(w);
        w->close();
    }
}

// The dialog «Arbeitsblatt», which lays out its controls and its preview by
// its size, and the dialogs it opens.
TEST(EveryScreen, TheWorksheetDialogFitsAndEveryControlComesIntoView)
{
    Driver d;
    QWidget *w = d.open("ExtrasArbeitsblatt");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    expectFits(w);
    w->close();
}

// The windows «Klassenübersicht» and «Was üben?», laid out by their size.
TEST(EveryScreen, TheClassViewAndWhatToPractiseFit)
{
    Driver d;
    for (const char *item : {"ExtrasKlassenuebersicht", "ExtrasWasUeben"}) {
        QWidget *w = d.open(item);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        expectFits(w);
        w->close();
    }
}

// The longest hint of each table of hints, after "Prüfen" of a scripted
// task: wholly in view (or as much as the view holds), not cut inside its
// line, and seen together with the boxes it speaks of wherever the view is
// large enough for both; after "Neu" the task is in view with the boxes.
TEST(EveryScreen, TheLongestHintOfEachTableIsSeenWithItsBoxes)
{
    struct Row {
        const char *item, *newButton;
        std::vector<int> draws;
        std::vector<std::pair<const char *, const char *>> boxes; // the first is seen with the hint
        std::vector<std::pair<const char *, int>> bars;            // track bars set before "Prüfen"
        const char *check;
        const char *hint; // how it begins
        const char *task; // seen with the first box after "Neu"; nullptr: none
    } rows[] = {
        // -2,5(x + 7)² + 3 with the number before x not halved, and the vertex
        // with both signs wrong: the longest hints of the two boxes.
        {"MenuItem7", "Button1", {0, 16, 13}, {{"Edit1", "-2,5(x+14)²+3"}, {"Edit2", "S(7|-3)"}},
         {{"TrackBar1", -5}, {"TrackBar2", -7}, {"TrackBar3", 3}}, "Button2", "Tipp: In die Klammer kommt die Hälfte",
         "StaticText1"},
        // -(x + 1)² + 3 with the minus forgotten.
        {"Normalparabel", "Button3", {1, 6, 8, 0}, {{"Edit1", ""}, {"Edit2", "2"}, {"Edit3", "4"}}, {}, "Button1",
         "Tipp: Die Parabel ist nach unten geöffnet", nullptr},
        // -2(x + 1)² + 3 with the reciprocal factor.
        {"AllgemeineParabeln", "Button3", {1, 6, 8, 6, 0}, {{"Edit1", "-1/2"}, {"Edit2", "-1"}, {"Edit3", "5/2"}}, {},
         "Button1", "Tipp: Prüfe den Faktor", nullptr},
        // (x - 5)³ + 3 with the sign in the bracket.
        {"Potenzfunktionen1", "Button3", {0, 0, 8, 1}, {{"Edit2", "5"}, {"Edit3", "3"}, {"Edit4", "3"}}, {}, "Button1",
         "Tipp: Achte auf das Vorzeichen in der Klammer", nullptr},
        // Through (-2|3) and (2|1): m = -1/2 typed as -2.
        {"Geraden1", "Button2", {3, 8, 7, 6}, {{"Edit1", "-2"}, {"Edit2", "2"}}, {}, "Button5",
         "Tipp: Die Steigung ist „Höhe durch Breite“", nullptr},
        // f(x) = 2x + 1 with Δx/Δy, g(x) = -x + 4 with the sign of c.
        {"MenuSPausGr", "Button2", {6, 7, 9, 4}, {{"Edit1", "1/2"}, {"Edit2", "1"}, {"Edit3", "-1"}, {"Edit4", "-4"}},
         {}, "Button5", "Tipp: Gerade f: Die Steigung", nullptr},
        // x² - 18x + 81 = 144 with one solution.
        {"QuadratischeGleichung2", "Button2", {8, 11, 1}, {{"Edit1", "21"}, {"Edit2", ""}}, {}, "Button1",
         "Tipp: Eine Lösung stimmt", "Label1"},
        // q = 3: the factor, and three columns with two mistakes.
        {"ProportiohnaleFunktionen1", "Button2", {23, 1, 18, 4, 2, 5, 9},
         {{"Edit11", "1/3"}, {"Edit6", "9"}, {"Edit8", "23/3"}, {"Edit9", "12"}, {"Edit10", "50/3"}}, {}, "Button1",
         "Tipp: Der Faktor ist y : x", "Edit1"},
        // m = -2, c = -4: the slope as y : x and three columns with three mistakes.
        {"Funktionen1", "Button2", {17, 15, 2, 10, 0, 0, 9, 9},
         {{"Edit11", "-104/50"}, {"Edit6", "-26"}, {"Edit7", "4"}, {"Edit9", "-24"}}, {}, "Button1",
         "Tipp: Die Zahl vor x ist Δy : Δx", "Edit1"},
        // a and b given: c² = b² − a² for c.
        {"MenuItem5", "Button2", {0, 3, 1, 0, 1}, {{"Edit3", "7"}}, {}, "Button1", "Tipp: Prüfe, was Du nach Pythagoras",
         nullptr},
    };
    Driver d;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.item);
        QWidget *w = d.open(r.item);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        d.clickWithDraws(r.newButton, r.draws);
        QApplication::processEvents();
        QWidget *first = d.control(r.boxes.front().first);
        const auto together = [&](QWidget *a, QWidget *b, const char *how) {
            const QRect both = QRect(a->mapTo(w, QPoint(0, 0)), a->size()) | QRect(b->mapTo(w, QPoint(0, 0)), b->size());
            const QSize fits = room(a, w);
            if (both.width() <= fits.width() && both.height() <= fits.height()) {
                expectInView(a, w, how);
                expectInView(b, w, how);
            }
        };
        if (r.task)
            together(d.control(r.task), first, "after Neu");
        for (const auto &[bar, value] : r.bars)
            d.control<QSlider>(bar)->setValue(value);
        for (const auto &[box, text] : r.boxes)
            d.type(box, text);
        d.click(r.check);
        QApplication::processEvents();
        auto *hint = d.control<QLabel>("Tipp");
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->text().startsWith(QString::fromUtf8(r.hint))) << hint->text().toStdString();
        EXPECT_LE(hint->heightForWidth(hint->width()), hint->height()) << "cut inside its line: " << hint->text().toStdString();
        expectInView(hint, w, "the hint");
        together(hint, first, "with the hint");
        if (const QByteArray shots = qgetenv("QUADRIVO_SHOTS"); !shots.isEmpty())
            w->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/tipp-%1-%2-s%3.png")
                                                               .arg(QString::fromLatin1(r.item),
                                                                    QString::fromLatin1(qgetenv("QUADRIVO_TEST_SCREEN")))
                                                               .arg(Scale));
        w->close();
    }
}

int main(int argc, char **argv)
{
    // "WIDTHxHEIGHT" as the platform gives the screen's size, with "@RATIO"
    // for a high-resolution screen that the desktop scales itself (the
    // offscreen platform keeps the size and draws RATIO pixels for each).
    const QByteArray screen = qgetenv("QUADRIVO_TEST_SCREEN");
    const QList<QByteArray> parts = (screen.isEmpty() ? QByteArray("1920x1080") : screen).split('@');
    const QList<QByteArray> size = parts.value(0).split('x');
    const double ratio = parts.size() > 1 ? parts[1].toDouble() : 1.0;
    UseOffscreenScreens({QSize(size.value(0).toInt(), size.value(1).toInt())}, ratio);
    QByteArray factor = qgetenv("QUADRIVO_TEST_SCALE");
    if (factor.isEmpty())
        factor = "1";
    Scale = std::max(1, factor.toInt());
    char program[] = "quadrivo", option[] = "--scale";
    char *arguments[] = {program, option, factor.data()};
    if (StartFromCommandLine(3, arguments))
        return 1;
    QApplication app(argc, argv);
    SetUpApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
