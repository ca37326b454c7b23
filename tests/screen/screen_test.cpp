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
