#include "shell/windowtable.h"

#include "core/parabeltask.h"
#include "core/score.h"
#include "windows/btnbottomdlg.h"
#include "windows/btnbottomdlg2.h"
#include "windows/btnbottomdlg3.h"
#include "windows/funktion.h"
#include "windows/parabel.h"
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

void koordinatensystem(QWidget *window)
{
    static_cast<TFunktion *>(window)->setTyp(1);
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
constexpr MenuEntry EvaluationEntries[] = {{"Anzeigen1", false, showScore}};
constexpr MenuEntry FunktionEntries[] = {{"Koordinatensystem1", false, koordinatensystem}};
constexpr MenuEntry ProportionalEntries[] = {{"ProportiohnaleFunktionen1", false, nullptr}};
constexpr MenuEntry LinearEntries[] = {{"Funktionen1", false, nullptr}};
constexpr MenuEntry ScheitelEntries[] = {{"MenuItem7", false, nullptr}};

const WindowRow Windows[] = {
    {"Parabel", make<TParabel>, Showing::Modeless, ParabelEntries},
    {"BtnBottomDlg", make<TBtnBottomDlg>, Showing::Modeless, EvaluationEntries},
    {"Funktion", make<TFunktion>, Showing::Modal, FunktionEntries},
    {"BtnBottomDlg2", make<TBtnBottomDlg2>, Showing::Modal, ProportionalEntries},
    {"BtnBottomDlg3", make<TBtnBottomDlg3>, Showing::Modal, LinearEntries},
    {"Unitscheitel", make<TUnitscheitel>, Showing::Modal, ScheitelEntries},
};

} // namespace

std::span<const WindowRow> WindowTable()
{
    return Windows;
}

} // namespace quadrivo
