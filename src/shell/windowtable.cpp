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
#include <variant>

namespace quadrivo {

namespace {

// The topics whose descriptor names the window Window (its objectName,
// Window::Name), by their index in TopicTable; each must open one of the
// window's modes.
template <class Window> consteval std::size_t TopicCount()
{
    std::size_t count = 0;
    for (const Topic &topic : TopicTable)
        count += topic.window == std::string_view(Window::Name);
    return count;
}

template <class Window> constexpr auto TopicsOf = [] {
    std::array<std::size_t, TopicCount<Window>()> indices{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < std::size(TopicTable); ++i)
        if (TopicTable[i].window == std::string_view(Window::Name))
            indices[n++] = i;
    return indices;
}();

// Every topic of the window opens one of the window's own modes.
template <ExerciseWindow Window> consteval bool OpensItsModes()
{
    for (const std::size_t i : TopicsOf<Window>)
        if (!std::holds_alternative<typename Window::Mode>(TopicTable[i].mode))
            return false;
    return true;
}

// A window that times the session score: its scored answers and its seconds.
template <class Window>
concept KeepsTime = requires(Window &window) {
    &Window::scored;
    &Window::secondCounted;
};

// The row of a window of type Window: an exercise window's menu entries are
// its topics'; the evaluation window's is its own.
template <class Window> struct Typed {
    static constexpr auto menu = [] {
        if constexpr (ExerciseWindow<Window>) {
            static_assert(TopicCount<Window>() > 0, "an exercise window that no topic opens");
            static_assert(OpensItsModes<Window>(), "a topic that names a window not of its mode");
            std::array<MenuEntry, TopicCount<Window>()> items{};
            for (std::size_t n = 0; n < items.size(); ++n) {
                // By index and reference: a compiler that instruments
                // pointers for the sanitizers cannot follow a pointer at
                // compile time. The item is a literal of core/topics.h, so
                // its data() ends in a NUL.
                const Topic &topic = TopicTable[TopicsOf<Window>[n]];
                items[n] = {topic.item.data(), &topic, topic.reseed};
            }
            return items;
        } else {
            return std::array{MenuEntry{Window::Item, nullptr, false}};
        }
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
            if constexpr (ExerciseWindow<Window>)
                window_.listen({.posed =
                                    [this] {
                                        timer_.start(
                                            QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString());
                                        taskTopic_ = topic_;
                                    },
                                .answered =
                                    [this, sink = needs.sink](Outcome outcome, std::string_view mistake) {
                                        if (auto answer = timer_.judged(taskTopic_, outcome)) {
                                            answer->mistake = mistake;
                                            sink(*answer);
                                        }
                                    }});
        }
        QWidget *widget() override { return &window_; }
        void applyEntry(std::size_t entry) override
        {
            topic_ = menu[entry].topic;
            if constexpr (ExerciseWindow<Window>)
                window_.enter(std::get<typename Window::Mode>(topic_->mode));
            else
                window_.showScore();
        }

    private:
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

template <class Window> constexpr WindowRow Row(Showing showing)
{
    return {Window::Name, &Typed<Window>::make, showing, Typed<Window>::menu};
}

constexpr WindowRow Windows[] = {
    Row<FunctionGraphWindow>(Showing::Modeless),
    Row<QuadraticEquationWindow>(Showing::Modeless),
    Row<EvaluationWindow>(Showing::Modeless),
    Row<PointCoordinatesWindow>(Showing::Modal),
    Row<ProportionalTableWindow>(Showing::Modal),
    Row<LinearTableWindow>(Showing::Modal),
    Row<LineIntersectionWindow>(Showing::Modeless),
    Row<InequalitiesWindow>(Showing::Modal),
    Row<RightTriangleWindow>(Showing::Modal),
    Row<VertexFormWindow>(Showing::Modal),
    Row<ParabolaLineWindow>(Showing::Modal),
};

// Every topic names the window of exactly one row, and no two entries share
// a menu item.
consteval bool OneWindowPerTopic()
{
    for (const Topic &topic : Topics()) {
        int rows = 0;
        for (const WindowRow &row : Windows)
            rows += topic.window == std::string_view(row.name);
        if (rows != 1)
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
static_assert(OneWindowPerTopic());

} // namespace

std::span<const WindowRow> WindowTable()
{
    return Windows;
}

} // namespace quadrivo
