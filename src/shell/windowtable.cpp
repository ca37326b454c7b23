#include "shell/windowtable.h"

#include "core/score.h"
#include "windows/evaluation.h"
#include "windows/inequalities.h"
#include "windows/proportionaltable.h"
#include "windows/lineartable.h"
#include "windows/pointcoordinates.h"
#include "windows/lineintersection.h"
#include "windows/parabolaline.h"
#include "windows/functiongraph.h"
#include "windows/quadraticequation.h"
#include "windows/righttriangle.h"
#include "windows/vertexform.h"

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

void showScore(EvaluationWindow &window)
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

using functiongraph::Mode;

constexpr Entry<FunctionGraphWindow> ParabelEntries[] = {
    {"Normalparabel", true, enter<FunctionGraphWindow, Mode::NormalParabola>},
    {"AllgemeineParabeln", true, enter<FunctionGraphWindow, Mode::GeneralParabola>},
    {"Potenzfunktionen1", true, enter<FunctionGraphWindow, Mode::PowerFunction>},
    {"Normalparabeln1", true, enter<FunctionGraphWindow, Mode::DemoNormalParabola>},
    {"MenuItem6", true, enter<FunctionGraphWindow, Mode::DemoGeneralParabola>},
    {"Potenzfunktionen3", true, enter<FunctionGraphWindow, Mode::DemoPowerFunction>},
    {"Exponentialfunktionen1", true, enter<FunctionGraphWindow, Mode::DemoExponentialFunction>},
    {"Geraden1", true, enter<FunctionGraphWindow, Mode::Line>},
};
constexpr Entry<QuadraticEquationWindow> QGleichungEntries[] = {
    {"QuadratischeGleichung2", true, enter<QuadraticEquationWindow, quadratic::Mode::Exercise>},
    {"QuadratischeGleichung3", true, enter<QuadraticEquationWindow, quadratic::Mode::Demo>},
};
constexpr Entry<EvaluationWindow> EvaluationEntries[] = {{"Anzeigen1", false, showScore}};
constexpr Entry<PointCoordinatesWindow> FunktionEntries[] = {
    {"Koordinatensystem1", false, enter<PointCoordinatesWindow, PointCoordinatesWindow::Mode::CoordinateSystem>},
};
constexpr Entry<ProportionalTableWindow> ProportionalEntries[] = {
    {"ProportiohnaleFunktionen1", false, enter<ProportionalTableWindow, ProportionalTableWindow::Mode::ProportionalFunctions>},
};
constexpr Entry<LinearTableWindow> LinearEntries[] = {
    {"Funktionen1", false, enter<LinearTableWindow, LinearTableWindow::Mode::LinearFunctions>},
};
constexpr Entry<LineIntersectionWindow> GleichungEntries[] = {
    {"MenuSPausGr", true, enter<LineIntersectionWindow, intersection::Mode::FromGraphs>},
    {"MenuSPausFgl", true, enter<LineIntersectionWindow, intersection::Mode::FromEquations>},
};
constexpr Entry<RightTriangleWindow> TrigEntries[] = {
    {"MenuItem5", true, enter<RightTriangleWindow, RightTriangleWindow::Mode::RightTriangles>},
};
constexpr Entry<InequalitiesWindow> UngleichungEntries[] = {
    {"Ungleichungen1", false, enter<InequalitiesWindow, InequalitiesWindow::Mode::Inequalities>},
};
constexpr Entry<VertexFormWindow> ScheitelEntries[] = {
    {"MenuItem7", false, enter<VertexFormWindow, VertexFormWindow::Mode::VertexForm>},
};
constexpr Entry<ParabolaLineWindow> SchnParGerEntries[] = {
    {"SchnParGer", false, enter<ParabolaLineWindow, ParabolaLineWindow::Mode::ParabolaLineIntersections>},
};

constexpr WindowRow Windows[] = {
    Row<FunctionGraphWindow, ParabelEntries>("Parabel", Showing::Modeless),
    Row<QuadraticEquationWindow, QGleichungEntries>("qgleichung", Showing::Modeless),
    Row<EvaluationWindow, EvaluationEntries>("BtnBottomDlg", Showing::Modeless),
    Row<PointCoordinatesWindow, FunktionEntries>("Funktion", Showing::Modal),
    Row<ProportionalTableWindow, ProportionalEntries>("BtnBottomDlg2", Showing::Modal),
    Row<LinearTableWindow, LinearEntries>("BtnBottomDlg3", Showing::Modal),
    Row<LineIntersectionWindow, GleichungEntries>("gleichung", Showing::Modeless),
    Row<InequalitiesWindow, UngleichungEntries>("BtnBottomDlg1", Showing::Modal),
    Row<RightTriangleWindow, TrigEntries>("TrigForm", Showing::Modal),
    Row<VertexFormWindow, ScheitelEntries>("Unitscheitel", Showing::Modal),
    Row<ParabolaLineWindow, SchnParGerEntries>("KoSchnParGer", Showing::Modal),
};

} // namespace

std::span<const WindowRow> WindowTable()
{
    return Windows;
}

} // namespace quadrivo
