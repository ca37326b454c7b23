#include "shell/windowtable.h"

#include "core/random.h"
#include "core/score.h"
#include "core/topics.h"
#include "widgets/exercise.h"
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

#include <QUuid>
#include <QWidget>

#include <array>
#include <concepts>
#include <string_view>

namespace quadrivo {

namespace {

// A menu entry of a window of type Window: its item, the topic it opens,
// whether it re-seeds, and its steps on the window.
template <class Window> struct Entry {
    const char *item;
    const Topic *topic;
    bool reseed;
    void (*steps)(Window &window);
};

// The steps of an entry that puts an exercise window into one of its modes.
template <class Window, auto mode> void enter(Window &window)
{
    window.enter(mode);
}

// The entry that opens the topic with the given id in `mode`, as an entry
// of the exercise window whose Mode that is. Its menu item is the topic's
// (a literal of core/topics.h, so its data() ends in a NUL); an id that is
// not there stops the compilation.
template <auto mode> struct Opens {
    consteval Opens(std::string_view id, bool reseed) : index(IndexOf(id)), reseed(reseed) {}

    template <ExerciseWindow Window>
        requires std::same_as<typename Window::Mode, decltype(mode)>
    constexpr operator Entry<Window>() const
    {
        // By index and reference: a compiler that instruments pointers for
        // the sanitizers cannot follow a pointer at compile time.
        const Topic &topic = TopicTable[index];
        return {topic.item.data(), &topic, reseed, enter<Window, mode>};
    }

    static consteval std::size_t IndexOf(std::string_view id)
    {
        for (std::size_t i = 0; i < std::size(TopicTable); ++i)
            if (TopicTable[i].id == id)
                return i;
        throw "not a topic id of core/topics.h";
    }

    std::size_t index;
    bool reseed;
};

void showScore(EvaluationWindow &window)
{
    window.showScore();
}

// A window that times the session score: its scored answers and its seconds.
template <class Window>
concept KeepsTime = requires(Window &window) {
    &Window::scored;
    &Window::secondCounted;
};

// The row of a window of type Window with the menu entries Entries.
template <class Window, const auto &Entries> struct Typed {
    static constexpr auto menu = [] {
        std::array<MenuEntry, std::size(Entries)> items{};
        for (std::size_t i = 0; i < items.size(); ++i)
            items[i] = {Entries[i].item, Entries[i].topic, Entries[i].reseed};
        return items;
    }();

    class Made final : public TableWindow {
    public:
        explicit Made(const WindowNeeds &needs) : timer_(needs.clock), window_(made(needs))
        {
            if constexpr (KeepsTime<Window>) {
                Score &score = needs.score;
                QObject::connect(&window_, &Window::scored, &window_,
                                 [&score](Outcome outcome) { score.count(outcome); });
                QObject::connect(&window_, &Window::secondCounted, &window_, [&score] { score.tick(); });
            }
            if constexpr (ExerciseWindow<Window>) {
                QObject::connect(&window_, &Window::taskPosed, &window_, [this] {
                    timer_.start(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString());
                    taskTopic_ = topic_;
                });
                QObject::connect(&window_, &Window::answered, &window_, [this, sink = needs.sink](Outcome outcome) {
                    if (auto answer = timer_.judged(taskTopic_, outcome)) {
                        answer->mistake = std::exchange(mistake_, std::string());
                        sink(*answer);
                    }
                });
                if constexpr (NamesMistakes<Window>)
                    QObject::connect(&window_, &Window::mistakeNamed, &window_,
                                     [this](const std::string &id) { mistake_ = id; });
            }
        }
        QWidget *widget() override { return &window_; }
        void applyEntry(std::size_t entry) override
        {
            topic_ = Entries[entry].topic;
            Entries[entry].steps(window_);
        }

    private:
        std::string mistake_; // named by the window for the answer it reports next
        // A window that draws tasks is given the program's draws, the
        // evaluation window the session score.
        static Window made(const WindowNeeds &needs)
        {
            if constexpr (std::constructible_from<Window, ProgramDraws &>)
                return Window(needs.draws);
            else if constexpr (std::constructible_from<Window, Score &>)
                return Window(needs.score);
            else
                return Window();
        }

        TaskTimer timer_;                  // the task the window last posed, its id and attempts
        const Topic *topic_ = nullptr;     // of the entry it was last opened with
        // The topic the task on display was posed in: an answer counts for
        // it even after the window was opened with another entry.
        const Topic *taskTopic_ = nullptr;
        Window window_;
    };

    static std::unique_ptr<TableWindow> make(const WindowNeeds &needs)
    {
        return std::make_unique<Made>(needs);
    }
};

template <class Window, const auto &Entries> constexpr WindowRow Row(const char *name, Showing showing)
{
    return {name, &Typed<Window, Entries>::make, showing, Typed<Window, Entries>::menu};
}

using functiongraph::Mode;

// One entry per topic: the topic's id, the window's mode for it, and
// whether it re-seeds.
constexpr Entry<FunctionGraphWindow> ParabelEntries[] = {
    Opens<Mode::NormalParabola>("klasse9.normalparabel", true),
    Opens<Mode::GeneralParabola>("klasse9.allgemeine-parabel", true),
    Opens<Mode::PowerFunction>("klasse9.potenzfunktionen", true),
    Opens<Mode::DemoNormalParabola>("klasse9.demo.normalparabeln", true),
    Opens<Mode::DemoGeneralParabola>("klasse9.demo.allgemeine-parabel", true),
    Opens<Mode::DemoPowerFunction>("klasse9.demo.potenzfunktionen", true),
    Opens<Mode::DemoExponentialFunction>("klasse9.demo.exponentialfunktionen", true),
    Opens<Mode::Line>("klasse8.geraden", true),
};
constexpr Entry<QuadraticEquationWindow> QGleichungEntries[] = {
    Opens<quadraticequation::Mode::Exercise>("klasse9.quadratische-gleichung", true),
    Opens<quadraticequation::Mode::Demo>("klasse9.demo.quadratische-gleichung", true),
};
// The evaluation window opens no topic.
constexpr Entry<EvaluationWindow> EvaluationEntries[] = {{"Anzeigen1", nullptr, false, showScore}};
constexpr Entry<PointCoordinatesWindow> FunktionEntries[] = {
    Opens<PointCoordinatesWindow::Mode::CoordinateSystem>("klasse8.koordinatensystem", false),
};
constexpr Entry<ProportionalTableWindow> ProportionalEntries[] = {
    Opens<ProportionalTableWindow::Mode::ProportionalFunctions>("klasse8.proportionale-funktionen", false),
};
constexpr Entry<LinearTableWindow> LinearEntries[] = {
    Opens<LinearTableWindow::Mode::LinearFunctions>("klasse8.lineare-funktionen", false),
};
constexpr Entry<LineIntersectionWindow> GleichungEntries[] = {
    Opens<lineintersection::Mode::FromGraphs>("klasse8.schnittpunkt-aus-graphen", true),
    Opens<lineintersection::Mode::FromEquations>("klasse8.schnittpunkt-aus-funktionsgleichung", true),
};
constexpr Entry<RightTriangleWindow> TrigEntries[] = {
    Opens<RightTriangleWindow::Mode::RightTriangles>("klasse10.rechtwinklige-dreiecke", true),
};
constexpr Entry<InequalitiesWindow> UngleichungEntries[] = {
    Opens<InequalitiesWindow::Mode::Inequalities>("klasse8.ungleichungen", false),
};
constexpr Entry<VertexFormWindow> ScheitelEntries[] = {
    Opens<VertexFormWindow::Mode::VertexForm>("klasse9.scheitelpunktform", false),
};
constexpr Entry<ParabolaLineWindow> SchnParGerEntries[] = {
    Opens<ParabolaLineWindow::Mode::ParabolaLineIntersections>("klasse9.schnittpunkte-parabel-gerade", false),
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

// Every topic has exactly one entry, and no two entries share a menu item.
consteval bool OneEntryPerTopic()
{
    for (const Topic &topic : Topics()) {
        int entries = 0;
        for (const WindowRow &row : Windows)
            for (const MenuEntry &entry : row.entries)
                entries += std::string_view(entry.item) == topic.item; // an entry's item is its topic's
        if (entries != 1)
            return false;
    }
    for (const WindowRow &row : Windows)
        for (const MenuEntry &entry : row.entries) {
            int sharing = 0;
            for (const WindowRow &other : Windows)
                for (const MenuEntry &e : other.entries)
                    sharing += std::string_view(e.item) == entry.item;
            if (sharing != 1)
                return false;
        }
    return true;
}
static_assert(OneEntryPerTopic());

} // namespace

std::span<const WindowRow> WindowTable()
{
    return Windows;
}

} // namespace quadrivo
