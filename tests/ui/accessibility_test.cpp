// What a screen reader announces: every edit, spin box, button, track bar,
// table, list and picture of the main window, of every window of the window
// table, of the window «Lernstand» and of the dialog «Arbeitsblatt» has a
// name, read through Qt's accessibility interface as a screen reader reads
// it.

#include "driver.h"
#include "shell/recordlink.h"
#include "windows/progresswindow.h"
#include "windows/serverlogin.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QAccessible>
#include <QLineEdit>
#include <QMenuBar>
#include <QSlider>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

bool isControl(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractButton *>(w)
           || qobject_cast<const QSlider *>(w) || qobject_cast<const QAbstractItemView *>(w)
           || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const ImageView *>(w);
}

// A table's corner button or a menu bar's extension button is a part of
// its control, not a control of the window.
bool partOfAnother(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (isControl(p) || qobject_cast<const QMenuBar *>(p))
            return true;
    return false;
}

// The main window, every window of the table, whichever rows it has, the
// window «Lernstand», the dialog «Arbeitsblatt» and the windows
// «Klassenübersicht» and «Was üben?» (made when first chosen) and the dialog «Anmeldung am
// Schulserver» (made when a server asks; here one of the main window's).
std::vector<QWidget *> allWindows(const Shell &shell)
{
    std::vector<QWidget *> windows{shell.Main};
    for (const WindowRow &row : WindowTable())
        windows.push_back(shell.window(QString::fromLatin1(row.name)));
    windows.push_back(shell.record().createWindow());
    shell.Main->item(QStringLiteral("ExtrasArbeitsblatt"))->trigger();
    windows.push_back(shell.window(QStringLiteral("Arbeitsblatt")));
    shell.Main->item(QStringLiteral("ExtrasKlassenuebersicht"))->trigger();
    windows.push_back(shell.window(QStringLiteral("Klassenuebersicht")));
    shell.Main->item(QStringLiteral("ExtrasWasUeben"))->trigger();
    windows.push_back(shell.window(QStringLiteral("WasUeben")));
    auto *login = shell.Main->findChild<ServerLoginDialog *>();
    if (!login)
        login = new ServerLoginDialog(QStringLiteral("schule.example"), QStringLiteral("anna"), shell.Main);
    windows.push_back(login);
    return windows;
}

// The controls of all windows, each as "window.control".
std::vector<std::pair<QString, QWidget *>> allControls(const Shell &shell)
{
    std::vector<std::pair<QString, QWidget *>> controls;
    for (QWidget *window : allWindows(shell)) {
        EXPECT_NE(window, nullptr);
        if (!window)
            continue;
        for (QWidget *w : window->findChildren<QWidget *>())
            if (isControl(w) && !partOfAnother(w, window))
                controls.emplace_back(window->objectName() + QLatin1Char('.') + w->objectName(), w);
    }
    return controls;
}

QString announced(QWidget *control, QAccessible::Text text)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(text) : QString();
}

class Accessibility : public ::testing::Test {
protected:
    Driver d;
};

TEST_F(Accessibility, EveryControlOfEveryWindowHasAName)
{
    QStringList unnamed;
    for (const auto &[label, control] : allControls(d.shell()))
        if (announced(control, QAccessible::Name).trimmed().isEmpty())
            unnamed << label;
    EXPECT_TRUE(unnamed.isEmpty()) << "without a name: " << unnamed.join(QStringLiteral(", ")).toStdString();
}

TEST_F(Accessibility, NoButtonNameCarriesTheAccessKey)
{
    QStringList withAmpersand;
    for (const auto &[label, control] : allControls(d.shell()))
        if (qobject_cast<QAbstractButton *>(control) && announced(control, QAccessible::Name).contains(u'&'))
            withAmpersand << label;
    EXPECT_TRUE(withAmpersand.isEmpty()) << withAmpersand.join(QStringLiteral(", ")).toStdString();
}

// A control's name and description in its window, in the mode that a menu
// entry gives it; the rows run in order on one program.
struct Named {
    const char *window;
    const char *openedBy; // a menu item to choose first, or nullptr
    const char *control;
    const char *name;
    const char *description; // nullptr: not checked
};

const Named Examples[] = {
    {"Parabel", nullptr, "Edit1", "Vorzeichen und Faktor vor x²", "Leer für 1, „-“ für -1"},
    {"Parabel", nullptr, "Edit2", "Koeffizient vor x", nullptr},
    {"Parabel", nullptr, "Edit3", "Konstante", nullptr},
    {"Parabel", nullptr, "Edit4", "Exponent", nullptr},
    {"Parabel", nullptr, "Image1", "Parabel im Koordinatensystem", nullptr},
    {"Parabel", nullptr, "Button3", "Neu", nullptr},
    {"Parabel", nullptr, "Button4", "ESC", "Schließt das Fenster"},
    {"BtnBottomDlg", nullptr, "CancelBtn", "Cancel", nullptr},
    {"BtnBottomDlg3", nullptr, "Edit8", "y-Wert, Spalte 3", nullptr},
    {"BtnBottomDlg3", nullptr, "Edit16", "y-Achsenabschnitt c", nullptr},
    {"BtnBottomDlg1", nullptr, "StringGrid1", "Gleichungen der drei Geraden", nullptr},
    {"TrigForm", nullptr, "Edit4", "Winkel α", "Winkel bei A in Grad"},
    {"Unitscheitel", nullptr, "TrackBar1", "Streckfaktor", nullptr},
    {"KoSchnParGer", nullptr, "Image1", "Parabel und Gerade im Koordinatensystem", nullptr},
    // The boxes and the picture of the function-graph window are named
    // after the formula row of the mode entered, a button after the caption
    // the mode gives it.
    {"Parabel", "Geraden1", "Edit1", "Steigung m", nullptr},
    {"Parabel", "Geraden1", "Edit2", "y-Achsenabschnitt c", nullptr},
    {"Parabel", "Geraden1", "Image1", "Gerade im Koordinatensystem", nullptr},
    {"Parabel", "Potenzfunktionen1", "Edit1", "Vorzeichen und Faktor vor der Klammer", nullptr},
    {"Parabel", "Potenzfunktionen1", "Edit2", "Summand in der Klammer", nullptr},
    {"Parabel", "Normalparabeln1", "Edit1", "Vorzeichen und Faktor vor x²", nullptr},
    {"Parabel", "Normalparabeln1", "Button1", "Berechnung", nullptr},
    {"Arbeitsblatt", "ExtrasArbeitsblatt", "TopicList", "Themen",
     "Mehrere Themen wählbar; die Aufgaben wechseln reihum"},
    {"Arbeitsblatt", nullptr, "CountBox", "Anzahl der Aufgaben", nullptr},
    {"Arbeitsblatt", nullptr, "SeedEdit", "Startwert", nullptr},
    {"Arbeitsblatt", nullptr, "TitleEdit", "Titel des Arbeitsblatts", nullptr},
    {"Arbeitsblatt", nullptr, "KeyBox", "Lösungen anhängen", nullptr},
};

TEST_F(Accessibility, ControlsSayWhatTheyAreFor)
{
    for (const Named &n : Examples) {
        QWidget *window = n.openedBy ? d.open(n.openedBy) : d.use(n.window);
        ASSERT_NE(window, nullptr) << n.window;
        EXPECT_EQ(window->objectName(), n.window);
        QWidget *c = d.control(n.control);
        ASSERT_NE(c, nullptr) << n.window << '.' << n.control;
        EXPECT_EQ(announced(c, QAccessible::Name), QString::fromUtf8(n.name)) << n.window << '.' << n.control;
        if (n.description) {
            EXPECT_EQ(announced(c, QAccessible::Description), QString::fromUtf8(n.description))
                << n.window << '.' << n.control;
        }
    }
}

TEST_F(Accessibility, PicturesAreAnnouncedAsGraphics)
{
    for (const auto &[label, control] : allControls(d.shell()))
        if (qobject_cast<ImageView *>(control)) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(face, nullptr) << label.toStdString();
            EXPECT_EQ(face->role(), QAccessible::Graphic) << label.toStdString();
        }
}

} // namespace

// Every window reaches a screen reader as a window or a dialog, named by
// its title, so that it is announced when it opens.
TEST_F(Accessibility, EveryWindowIsAWindowNamedByItsTitle)
{
    for (QWidget *window : allWindows(d.shell())) {
        ASSERT_NE(window, nullptr);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(face, nullptr) << window->objectName().toStdString();
        EXPECT_TRUE(face->role() == QAccessible::Window || face->role() == QAccessible::Dialog)
            << window->objectName().toStdString() << ": role " << face->role();
        EXPECT_EQ(face->text(QAccessible::Name), window->windowTitle()) << window->objectName().toStdString();
    }
}
