#include "shell/windowtable.h"

#include "core/gleichungtask.h"
#include "core/parabeltask.h"
#include "core/qgleichungtask.h"
#include "core/score.h"
#include "windows/btnbottomdlg.h"
#include "windows/btnbottomdlg1.h"
#include "windows/btnbottomdlg2.h"
#include "windows/btnbottomdlg3.h"
#include "windows/funktion.h"
#include "windows/gleichung.h"
#include "windows/koschnparger.h"
#include "windows/parabel.h"
#include "windows/qgleichung.h"
#include "windows/trigform.h"
#include "windows/unitscheitel.h"

#include <QWidget>

namespace quadrivo {

namespace {

template <class Window> std::unique_ptr<QWidget> make()
{
    return std::make_unique<Window>();
}

// An entry that puts its window into one of the window's modes.
template <class Window, auto mode> void enterMode(QWidget *window)
{
    static_cast<Window *>(window)->enter(mode);
}

void koordinatensystem(QWidget *window)
{
    static_cast<TFunktion *>(window)->setTyp(1);
}

void trigCaption(QWidget *window)
{
    static_cast<TTrigForm *>(window)->enter();
}

void showScore(QWidget *window)
{
    static_cast<TBtnBottomDlg *>(window)->showScore(TheScore());
}

using parabel::Mode;

constexpr MenuEntry ParabelEntries[] = {
    {"Normalparabel", true, enterMode<TParabel, Mode::Normalparabel>},
    {"AllgemeineParabeln", true, enterMode<TParabel, Mode::AllgemeineParabel>},
    {"Potenzfunktionen1", true, enterMode<TParabel, Mode::Potenzfunktion>},
    {"Normalparabeln1", true, enterMode<TParabel, Mode::DemoNormalparabel>},
    {"MenuItem6", true, enterMode<TParabel, Mode::DemoAllgemeineParabel>},
    {"Potenzfunktionen3", true, enterMode<TParabel, Mode::DemoPotenzfunktion>},
    {"Exponentialfunktionen1", true, enterMode<TParabel, Mode::DemoExponentialfunktion>},
    {"Geraden1", true, enterMode<TParabel, Mode::Gerade>},
};
constexpr MenuEntry QGleichungEntries[] = {
    {"QuadratischeGleichung2", true, enterMode<Tqgleichung, qgleichung::Mode::Aufgabe>},
    {"QuadratischeGleichung3", true, enterMode<Tqgleichung, qgleichung::Mode::Demo>},
};
constexpr MenuEntry EvaluationEntries[] = {{"Anzeigen1", false, showScore}};
constexpr MenuEntry FunktionEntries[] = {{"Koordinatensystem1", false, koordinatensystem}};
constexpr MenuEntry ProportionalEntries[] = {{"ProportiohnaleFunktionen1", false, nullptr}};
constexpr MenuEntry LinearEntries[] = {{"Funktionen1", false, nullptr}};
constexpr MenuEntry GleichungEntries[] = {
    {"MenuSPausGr", true, enterMode<Tgleichung, gleichung::Mode::AusGraphen>},
    {"MenuSPausFgl", true, enterMode<Tgleichung, gleichung::Mode::AusFunktionsgleichung>},
};
constexpr MenuEntry TrigEntries[] = {{"MenuItem5", true, trigCaption}};
constexpr MenuEntry UngleichungEntries[] = {{"Ungleichungen1", false, nullptr}};
constexpr MenuEntry ScheitelEntries[] = {{"MenuItem7", false, nullptr}};
constexpr MenuEntry SchnParGerEntries[] = {{"SchnParGer", false, nullptr}};

const WindowRow Windows[] = {
    {"Parabel", make<TParabel>, Showing::Modeless, ParabelEntries},
    {"qgleichung", make<Tqgleichung>, Showing::Modeless, QGleichungEntries},
    {"BtnBottomDlg", make<TBtnBottomDlg>, Showing::Modeless, EvaluationEntries},
    {"Funktion", make<TFunktion>, Showing::Modal, FunktionEntries},
    {"BtnBottomDlg2", make<TBtnBottomDlg2>, Showing::Modal, ProportionalEntries},
    {"BtnBottomDlg3", make<TBtnBottomDlg3>, Showing::Modal, LinearEntries},
    {"gleichung", make<Tgleichung>, Showing::Modeless, GleichungEntries},
    {"BtnBottomDlg1", make<TBtnBottomDlg1>, Showing::Modal, UngleichungEntries},
    {"TrigForm", make<TTrigForm>, Showing::Modal, TrigEntries},
    {"Unitscheitel", make<TUnitscheitel>, Showing::Modal, ScheitelEntries},
    {"KoSchnParGer", make<TKoSchnParGer>, Showing::Modal, SchnParGerEntries},
};

} // namespace

std::span<const WindowRow> WindowTable()
{
    return Windows;
}

} // namespace quadrivo
