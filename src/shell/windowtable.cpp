#include "shell/windowtable.h"

#include "core/parabeltask.h"
#include "core/qgleichungtask.h"
#include "core/score.h"
#include "windows/btnbottomdlg.h"
#include "windows/btnbottomdlg1.h"
#include "windows/btnbottomdlg2.h"
#include "windows/btnbottomdlg3.h"
#include "windows/parabel.h"
#include "windows/qgleichung.h"
#include "windows/unitscheitel.h"

#include <QWidget>

namespace quadrivo {

namespace {

template <class Window> std::unique_ptr<QWidget> make()
{
    return std::make_unique<Window>();
}

template <parabel::Mode mode> void parabelMode(QWidget *window)
{
    static_cast<TParabel *>(window)->enter(mode);
}

template <qgleichung::Mode mode> void qgleichungMode(QWidget *window)
{
    static_cast<Tqgleichung *>(window)->enter(mode);
}

void showScore(QWidget *window)
{
    static_cast<TBtnBottomDlg *>(window)->showScore(TheScore());
}

using parabel::Mode;

constexpr MenuEntry ParabelEntries[] = {
    {"Normalparabel", true, parabelMode<Mode::Normalparabel>},
    {"AllgemeineParabeln", true, parabelMode<Mode::AllgemeineParabel>},
    {"Potenzfunktionen1", true, parabelMode<Mode::Potenzfunktion>},
    {"Normalparabeln1", true, parabelMode<Mode::DemoNormalparabel>},
    {"MenuItem6", true, parabelMode<Mode::DemoAllgemeineParabel>},
    {"Potenzfunktionen3", true, parabelMode<Mode::DemoPotenzfunktion>},
    {"Exponentialfunktionen1", true, parabelMode<Mode::DemoExponentialfunktion>},
    {"Geraden1", true, parabelMode<Mode::Gerade>},
};
constexpr MenuEntry QGleichungEntries[] = {
    {"QuadratischeGleichung2", true, qgleichungMode<qgleichung::Mode::Aufgabe>},
    {"QuadratischeGleichung3", true, qgleichungMode<qgleichung::Mode::Demo>},
};
constexpr MenuEntry EvaluationEntries[] = {{"Anzeigen1", false, showScore}};
constexpr MenuEntry ProportionalEntries[] = {{"ProportiohnaleFunktionen1", false, nullptr}};
constexpr MenuEntry LinearEntries[] = {{"Funktionen1", false, nullptr}};
constexpr MenuEntry UngleichungEntries[] = {{"Ungleichungen1", false, nullptr}};
constexpr MenuEntry ScheitelEntries[] = {{"MenuItem7", false, nullptr}};

const WindowRow Windows[] = {
    {"Parabel", make<TParabel>, Showing::Modeless, ParabelEntries},
    {"qgleichung", make<Tqgleichung>, Showing::Modeless, QGleichungEntries},
    {"BtnBottomDlg", make<TBtnBottomDlg>, Showing::Modeless, EvaluationEntries},
    {"BtnBottomDlg2", make<TBtnBottomDlg2>, Showing::Modal, ProportionalEntries},
    {"BtnBottomDlg3", make<TBtnBottomDlg3>, Showing::Modal, LinearEntries},
    {"BtnBottomDlg1", make<TBtnBottomDlg1>, Showing::Modal, UngleichungEntries},
    {"Unitscheitel", make<TUnitscheitel>, Showing::Modal, ScheitelEntries},
};

} // namespace

std::span<const WindowRow> WindowTable()
{
    return Windows;
}

} // namespace quadrivo
