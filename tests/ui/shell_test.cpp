/*
 * Checks the main window's menus and the life of the exercise windows by driving a real Shell
 * through its menu actions, which are found by object name. The menu tree is written out as text
 * and compared with the expected one. With Creation::AfterFirstPaint the windows come after the
 * main window's first paint, behind the steps queued with afterFirstPaint, or earlier when a menu
 * entry needs one; a test that waits for windowsCreated() therefore shows the main window first
 * and lets the event loop run. The last test closes a window and compares its pixels once it is
 * open again.
 */
#include "shell/mainwindow.h"
#include "shell/shell.h"
#include "shell/windowtable.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using namespace quadrivo;

namespace {

// "caption|objectName", nested by indentation of two blanks per level.
const char *const ExpectedMenu = R"(
&Voreinstellungen|Voreinstellungen1
  &Schwierigkeitsgrad|Schwierigkeitsgrad1
  -|N1
  B&eenden|Beenden1
Klasse &8|Flchenanlage1
  &Koordinatensystem|Koordinatensystem1
  &Proportionale Funktionen|ProportiohnaleFunktionen1
  &Lineare Funktionen|Funktionen1
  &Geraden|Geraden1
  Geradeng&leichung|Geradengleichung1
  &Schnittpunkt von Geraden|SchnittpunktvonGeraden1
    Aus Graphen|MenuSPausGr
    Aus Funktionsgleichung|MenuSPausFgl
  &Ungleichungen|Ungleichungen1
  Gleichset&zungsverfahren|Gleichsetzungsverfahren1
  &Additionsverfahren|Additionsverfahren1
  &Einsetzungsverfahren|Einsetzungsverfahren1
Klasse &9|Beete1
  &Wurzelziehen|MenuItem1
  &Definitionsbereich|MenuItem2
  &Quadratische Gleichung|QuadratischeGleichung2
  &Normalparabel|Normalparabel
  &Allgemeine Parabel|AllgemeineParabeln
  &Scheitelpunktform|MenuItem7
  Schn&ittpunkte Parabel-Gerade|SchnParGer
  &Potenzfunktionen|Potenzfunktionen1
  &Exponentialfunktionen|Exponentialfunktion2
  Demo|Demo1
    &Normalparabeln|Normalparabeln1
    &Allgemeine Parabel|MenuItem6
    &Quadratische Gleichung|QuadratischeGleichung3
    &Schnittpunktberechnung|Schnittpunktberechnung2
    &Produktzerlegung|Produktzerlegung2
    B&iquadratische Gleichung|BiquadratischeGleichung2
    &Bruchgleichung|Bruchgleichung2
    &Wurzelgleichung|Wurzelgleichung2
    &Ungleichung|Ungleichung2
    Polynom&division|Polynomdivision2
    Po&tenzfunktionen|Potenzfunktionen3
    &Exponentialfunktionen|Exponentialfunktionen1
Klasse &10|MenuItem3
  &Trigonometie|MenuItem4
    &Berechnungen in rechtwinkligen Dreiecken|MenuItem5
Auswertung|Auswertung1
  Anzeigen|Anzeigen1
  Löschen|Lschen1
  Drucken|Drucken1
E&xtras|Extras
  &Lernstand|ExtrasLernstand
  &Arbeitsblatt…|ExtrasArbeitsblatt
  &Klassenübersicht|ExtrasKlassenuebersicht
  &Was üben?|ExtrasWasUeben
)";

// Appends a line per action in the format of ExpectedMenu and goes into a submenu right after its
// parent's line, so the order is that of the expected text: depth 2 gives four blanks, as before
// "Aus Graphen". The text in out grows across the calls and is not cleared here.
void describe(const QList<QAction *> &actions, int depth, QString &out)
{
    for (QAction *a : actions) {
        const QString caption = a->isSeparator() ? QStringLiteral("-") : a->text();
        out += QString(depth * 2, QLatin1Char(' ')) + caption + QLatin1Char('|') + a->objectName()
               + QLatin1Char('\n');
        if (QMenu *m = a->menu()) {
            // A submenu must carry the name of the action that opens it; the text shows just the
            // action's.
            EXPECT_EQ(m->objectName(), a->objectName());
            describe(m->actions(), depth + 1, out);
        }
    }
}

int visibleTopLevels()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += w->isVisible();
    return n;
}

} // namespace

TEST(Shell, MainWindowCarriesTheWholeMenuTree)
{
    // The clock is declared before the shell, here and in the other tests, so it is destroyed
    // after it.
    const ScriptedClock clock;
    Shell shell(clock);
    MainWindow *main = shell.Main;
    EXPECT_EQ(main->objectName(), "Main");
    EXPECT_EQ(main->windowTitle(), "Quadrivo");
    EXPECT_EQ(main->menuBar()->objectName(), "MainMenu1");
    // The raw string of ExpectedMenu begins with a line break, so the tree has to begin with one
    // too.
    QString tree = QStringLiteral("\n");
    describe(main->menuBar()->actions(), 0, tree);
    EXPECT_EQ(tree, QString::fromUtf8(ExpectedMenu));
}

TEST(Shell, WindowsStartHiddenAndTheMainWindowOpensMaximized)
{
    const ScriptedClock clock;
    Shell shell(clock);
    EXPECT_FALSE(shell.Main->isVisible());
    shell.Main->showMaximized();
    EXPECT_TRUE(shell.Main->isMaximized());
    // Nothing but the menu bar: no central controls.
    const auto children = shell.Main->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // Hidden children are allowed; what counts is a visible direct child other than the menu bar.
    EXPECT_EQ(std::count_if(children.begin(), children.end(),
                            [](QWidget *w) { return w->isVisible() && !qobject_cast<QMenuBar *>(w); }),
              0);
}

TEST(Shell, EntriesWithoutAHandlerDoNothing)
{
    const ScriptedClock clock;
    Shell shell(clock);
    shell.Main->show();
    const int before = visibleTopLevels();
    for (const char *name :
         {"Schwierigkeitsgrad1", "Beenden1", "Geradengleichung1", "Gleichsetzungsverfahren1",
          "Additionsverfahren1", "Einsetzungsverfahren1", "MenuItem1", "MenuItem2",
          "Exponentialfunktion2", "Demo1", "Schnittpunktberechnung2", "Produktzerlegung2",
          "BiquadratischeGleichung2", "Bruchgleichung2", "Wurzelgleichung2", "Ungleichung2",
          "Polynomdivision2", "Lschen1", "Drucken1"}) {
        QAction *a = shell.Main->item(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
        // Runs queued calls, so that a window opened with a delay would be counted too.
        QApplication::processEvents();
        EXPECT_EQ(visibleTopLevels(), before) << name;
        // Beenden1 is among the names, so choosing it must leave the main window open.
        EXPECT_TRUE(shell.Main->isVisible()) << name;
    }
}

TEST(Shell, ExerciseWindowsFollowOnceTheMainWindowIsPainted)
{
    const ScriptedClock clock;
    Shell shell(clock, Shell::Creation::AfterFirstPaint);
    EXPECT_FALSE(shell.windowsCreated());
    EXPECT_EQ(shell.window("Parabel"), nullptr);
    shell.Main->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shell.windowsCreated(); }, 5000));
    // Runs what is still queued after the last creation, so that a window shown by it would be
    // noticed below.
    QApplication::processEvents();
    for (const WindowRow &row : WindowTable()) {
        QWidget *w = shell.window(QString::fromLatin1(row.name));
        ASSERT_NE(w, nullptr) << row.name;
        EXPECT_FALSE(w->isVisible()) << row.name;
        // A hidden window has no native window yet: making one is a trip
        // to the display of several milliseconds, for a window that may
        // never be opened.
        EXPECT_FALSE(w->testAttribute(Qt::WA_WState_Created)) << row.name;
    }
}

TEST(Shell, WorkThatWaitsForTheFirstPaintRunsBeforeTheWindowsOneStepAtATime)
{
    const ScriptedClock clock;
    Shell shell(clock, Shell::Creation::AfterFirstPaint);
    std::vector<int> ran;
    // Each function captures its step by value because it runs after the loop has ended; ran and
    // shell are captured by reference and outlive the run.
    for (int step = 0; step < 3; ++step)
        shell.afterFirstPaint([&, step] {
            ran.push_back(step);
            EXPECT_EQ(shell.window("Parabel"), nullptr) << step;
            // What arrives during a step is handled before the next one.
            QMetaObject::invokeMethod(shell.Main, [&ran, step] { ran.push_back(10 + step); }, Qt::QueuedConnection);
        });
    // Events alone must start no step: the main window has not been shown, so it has had no paint.
    QApplication::processEvents();
    EXPECT_TRUE(ran.empty());
    shell.Main->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shell.windowsCreated(); }, 5000));
    // Step n adds n, and the call it queues adds 10 + n. Steps run back to back, without a turn of
    // the event loop between them, would give 0, 1, 2, 10, 11, 12.
    EXPECT_EQ(ran, (std::vector<int>{0, 10, 1, 11, 2, 12}));
}

TEST(Shell, AMenuEntryChosenEarlyCreatesItsWindowFirst)
{
    const ScriptedClock clock;
    Shell shell(clock, Shell::Creation::AfterFirstPaint);
    // The main window is not shown in this test, so no paint has created the windows. The trigger
    // must do it before it returns, as no events are processed before the checks.
    shell.Main->item(QStringLiteral("MenuItem7"))->trigger();
    QWidget *w = shell.window("Unitscheitel");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // The windows before it in the table exist too.
    for (const WindowRow &row : WindowTable()) {
        EXPECT_NE(shell.window(QString::fromLatin1(row.name)), nullptr) << row.name;
        // The check ends with the chosen window; whether later ones exist already is left open.
        if (QLatin1String(row.name) == QLatin1String("Unitscheitel"))
            break;
    }
    w->hide();
}

TEST(Shell, EveryEntryOfTheWindowTableIsAMenuItem)
{
    const ScriptedClock clock;
    Shell shell(clock);
    for (const WindowRow &row : WindowTable())
        for (const MenuEntry &entry : row.entries)
            EXPECT_NE(shell.Main->item(QString::fromLatin1(entry.item)), nullptr) << entry.item;
}

TEST(Shell, AClosedWindowGivesBackItsBackingStoreAndIsWholeWhenShownAgain)
{
    const ScriptedClock clock;
    Shell shell(clock);
    shell.Main->show();
    QWidget *w = shell.window("Unitscheitel");
    // What the screen shows of the window: on the offscreen platform, its
    // backing store.
    auto onScreen = [w] { return w->screen()->grabWindow(w->winId()).toImage(); };
    // The size tells a store ready for painting from the 1 by 1 store left after closing.
    auto painted = [w] { return w->backingStore() && w->backingStore()->size() == w->size(); };

    shell.Main->item(QStringLiteral("MenuItem7"))->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->findChild<QAbstractButton *>(QStringLiteral("Button1"))->click(); // grid and axes
    ASSERT_TRUE(QTest::qWaitFor(painted));

    w->close();
    ASSERT_NE(w->backingStore(), nullptr);
    // Closing keeps the store object but shrinks it to a single pixel, which gives back the
    // image's memory.
    EXPECT_EQ(w->backingStore()->size(), QSize(1, 1));

    shell.Main->item(QStringLiteral("MenuItem7"))->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_TRUE(QTest::qWaitFor(painted));
    QApplication::processEvents();
    // Grabbed before the repaint below, so it holds what reopening alone has painted. Button1 is
    // not clicked again, so the axes must have outlasted the closing. The OR in the next check
    // sets the alpha bits, so just the colour of the pixel counts.
    const QImage shown = onScreen();
    // The origin of the axes on the picture at (0, 5).
    EXPECT_EQ(shown.pixel(370, 345) | 0xff000000u, 0xff000000u);
    // Nothing is missing: a full repaint now gives the same.
    w->repaint();
    EXPECT_EQ(onScreen(), shown);
    w->close();
}
