#include "shell/windowtable.h"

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

#include <array>
#include <concepts>

namespace quadrivo {

namespace {

// A menu entry of a window of type Window: its item, whether it re-seeds,
// and its steps on the window.
template <class Window> struct Entry {
    const char *item;
    bool reseed;
    void (*steps)(Window &window);
};

// The steps of an entry that puts an exercise window into one of its modes.
template <class Window, auto mode> void enter(Window &window)
{
    window.enter(mode);
}

void showScore(TBtnBottomDlg &window)
{
    window.showScore(TheScore());
}

// An exercise window says what it judged through its answered signal.
template <class Window>
concept Exercise = requires(Window &w, const JudgedAnswer &a) { w.answered(a); };

// The row of a window of type Window with the menu entries Entries.
template <class Window, const auto &Entries> struct Typed {
    static constexpr auto menu = [] {
        std::array<MenuEntry, std::size(Entries)> items{};
        for (std::size_t i = 0; i < items.size(); ++i)
            items[i] = {Entries[i].item, Entries[i].reseed};
        return items;
    }();

    class Made final : public TableWindow {
    public:
        explicit Made(const AnswerSink &sink)
        {
            if constexpr (Exercise<Window>)
                QObject::connect(&window_, &Window::answered, &window_, sink);
        }
        QWidget *widget() override { return &window_; }
        void applyEntry(std::size_t entry) override { Entries[entry].steps(window_); }

    private:
        Window window_;
    };

    static std::unique_ptr<TableWindow> make(const AnswerSink &sink)
    {
        return std::make_unique<Made>(sink);
    }
};

template <class Window, const auto &Entries> constexpr WindowRow Row(const char *name, Showing showing)
{
    return {name, &Typed<Window, Entries>::make, showing, Typed<Window, Entries>::menu};
}

using parabel::Mode;

constexpr Entry<TParabel> ParabelEntries[] = {
    {"Normalparabel", true, enter<TParabel, Mode::Normalparabel>},
    {"AllgemeineParabeln", true, enter<TParabel, Mode::AllgemeineParabel>},
    {"Potenzfunktionen1", true, enter<TParabel, Mode::Potenzfunktion>},
    {"Normalparabeln1", true, enter<TParabel, Mode::DemoNormalparabel>},
    {"MenuItem6", true, enter<TParabel, Mode::DemoAllgemeineParabel>},
    {"Potenzfunktionen3", true, enter<TParabel, Mode::DemoPotenzfunktion>},
    {"Exponentialfunktionen1", true, enter<TParabel, Mode::DemoExponentialfunktion>},
    {"Geraden1", true, enter<TParabel, Mode::Gerade>},
};
constexpr Entry<Tqgleichung> QGleichungEntries[] = {
    {"QuadratischeGleichung2", true, enter<Tqgleichung, qgleichung::Mode::Aufgabe>},
    {"QuadratischeGleichung3", true, enter<Tqgleichung, qgleichung::Mode::Demo>},
};
constexpr Entry<TBtnBottomDlg> EvaluationEntries[] = {{"Anzeigen1", false, showScore}};
constexpr Entry<TFunktion> FunktionEntries[] = {
    {"Koordinatensystem1", false, enter<TFunktion, TFunktion::Mode::Koordinatensystem>},
};
constexpr Entry<TBtnBottomDlg2> ProportionalEntries[] = {
    {"ProportiohnaleFunktionen1", false, enter<TBtnBottomDlg2, TBtnBottomDlg2::Mode::ProportionaleFunktionen>},
};
constexpr Entry<TBtnBottomDlg3> LinearEntries[] = {
    {"Funktionen1", false, enter<TBtnBottomDlg3, TBtnBottomDlg3::Mode::LineareFunktionen>},
};
constexpr Entry<Tgleichung> GleichungEntries[] = {
    {"MenuSPausGr", true, enter<Tgleichung, gleichung::Mode::AusGraphen>},
    {"MenuSPausFgl", true, enter<Tgleichung, gleichung::Mode::AusFunktionsgleichung>},
};
constexpr Entry<TTrigForm> TrigEntries[] = {
    {"MenuItem5", true, enter<TTrigForm, TTrigForm::Mode::RechtwinkligeDreiecke>},
};
constexpr Entry<TBtnBottomDlg1> UngleichungEntries[] = {
    {"Ungleichungen1", false, enter<TBtnBottomDlg1, TBtnBottomDlg1::Mode::Ungleichungen>},
};
constexpr Entry<TUnitscheitel> ScheitelEntries[] = {
    {"MenuItem7", false, enter<TUnitscheitel, TUnitscheitel::Mode::Scheitelpunktform>},
};
constexpr Entry<TKoSchnParGer> SchnParGerEntries[] = {
    {"SchnParGer", false, enter<TKoSchnParGer, TKoSchnParGer::Mode::SchnittpunkteParabelGerade>},
};

constexpr WindowRow Windows[] = {
    Row<TParabel, ParabelEntries>("Parabel", Showing::Modeless),
    Row<Tqgleichung, QGleichungEntries>("qgleichung", Showing::Modeless),
    Row<TBtnBottomDlg, EvaluationEntries>("BtnBottomDlg", Showing::Modeless),
    Row<TFunktion, FunktionEntries>("Funktion", Showing::Modal),
    Row<TBtnBottomDlg2, ProportionalEntries>("BtnBottomDlg2", Showing::Modal),
    Row<TBtnBottomDlg3, LinearEntries>("BtnBottomDlg3", Showing::Modal),
    Row<Tgleichung, GleichungEntries>("gleichung", Showing::Modeless),
    Row<TBtnBottomDlg1, UngleichungEntries>("BtnBottomDlg1", Showing::Modal),
    Row<TTrigForm, TrigEntries>("TrigForm", Showing::Modal),
    Row<TUnitscheitel, ScheitelEntries>("Unitscheitel", Showing::Modal),
    Row<TKoSchnParGer, SchnParGerEntries>("KoSchnParGer", Showing::Modal),
};

} // namespace

std::span<const WindowRow> WindowTable()
{
    return Windows;
}

} // namespace quadrivo
