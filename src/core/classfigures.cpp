#include "core/classfigures.h"

#include "core/mistakes.h"

#include <algorithm>
#include <array>

namespace quadrivo {

namespace {

constexpr std::size_t ClassTopicCount =
    std::size_t(std::count_if(std::begin(TopicTable), std::end(TopicTable), [](const Topic &t) { return !t.demo; }));

constexpr std::array<const Topic *, ClassTopicCount> ClassTopicArray = [] {
    std::array<const Topic *, ClassTopicCount> topics{};
    std::size_t i = 0;
    for (const Topic &t : TopicTable)
        if (!t.demo)
            topics[i++] = &t;
    return topics;
}();

void Add(TopicTally &sum, const TopicTally &t)
{
    sum.tasks += t.tasks;
    sum.firstTry += t.firstTry;
    sum.later += t.later;
    sum.notSolved += t.notSolved;
    sum.revealed += t.revealed;
    sum.judged += t.judged;
    sum.seconds += t.seconds;
    sum.last = std::max(sum.last, t.last);
}

// «75 % (12)»: the share right and the number of tasks; «–» without tasks.
FigureCell TopicCell(const TopicTally &t)
{
    FigureCell cell;
    if (t.tasks == 0) {
        cell.text = "–";
        cell.csv = {"", "0"};
    } else {
        cell.text = ShareText(t.firstTry, t.judged) + " (" + std::to_string(t.tasks) + ")";
        cell.csv = {t.judged > 0 ? DecimalComma(100.0 * t.firstTry / t.judged, 1) : "", std::to_string(t.tasks)};
    }
    if (t.judged > 0)
        cell.value = 100.0 * t.firstTry / t.judged;
    cell.band = BandOf(t.firstTry, t.judged);
    cell.coloured = true;
    return cell;
}

FigureCell DayCell(std::int64_t last, const DayText &day)
{
    if (last <= 0)
    {
        FigureCell never("–");
        never.csv = {""};
        return never;
    }
    return {day(last), double(last)};
}

// The column's head: the class over the topic's path, a line each.
std::string TopicHead(const Topic &topic)
{
    const std::string path = PathInClass(topic);
    std::string head = ClassCaption(topic);
    std::size_t from = 0;
    for (std::size_t at; (at = path.find(" > ", from)) != std::string::npos; from = at + 3) {
        head += '\n';
        head.append(path, from, at - from);
    }
    head += '\n';
    head.append(path, from, std::string::npos);
    return head;
}

} // namespace

std::string PeriodCaption(Period period)
{
    switch (period) {
    case Period::Week:
        return "letzte 7 Tage";
    case Period::FourWeeks:
        return "letzte 28 Tage";
    case Period::SchoolYear:
        break;
    }
    return "Schuljahr";
}

std::span<const Topic *const> ClassTopics()
{
    return ClassTopicArray;
}

PupilFigures NoFigures(std::string pupil)
{
    PupilFigures p{std::move(pupil), 0, {}};
    for (const Topic *t : ClassTopics())
        p.topics.push_back(TopicTally{t});
    return p;
}

TopicTally ClassTotal(const ClassFigures &figures, std::size_t topic)
{
    TopicTally sum{topic < ClassTopics().size() ? ClassTopics()[topic] : nullptr};
    for (const PupilFigures &p : figures.pupils)
        if (topic < p.topics.size())
            Add(sum, p.topics[topic]);
    return sum;
}

std::vector<WeakTopic> WeakTopics(const ClassFigures &figures, std::size_t count)
{
    std::vector<WeakTopic> weak;
    for (std::size_t i = 0; i < ClassTopics().size(); ++i) {
        const TopicTally t = ClassTotal(figures, i);
        if (t.judged >= WeakTopicTasks)
            weak.push_back({ClassTopics()[i], t.firstTry, t.judged});
    }
    // Exactly, without rounding: a/b < c/d as a·d < c·b.
    std::stable_sort(weak.begin(), weak.end(), [](const WeakTopic &a, const WeakTopic &b) {
        return (long long)a.firstTry * b.judged < (long long)b.firstTry * a.judged;
    });
    if (weak.size() > count)
        weak.resize(count);
    return weak;
}

std::vector<std::string> InactivePupils(const ClassFigures &figures, std::int64_t now)
{
    const std::int64_t since = now - std::int64_t(InactiveDays) * 24 * 3600;
    std::vector<std::string> pupils;
    for (const PupilFigures &p : figures.pupils)
        if (p.last < since)
            pupils.push_back(p.pupil);
    return pupils;
}

FigureTable ClassTable(const ClassFigures &figures, const DayText &day)
{
    FigureTable table;
    table.columns.push_back({"Name", false, {"Name"}});
    for (const Topic *topic : ClassTopics()) {
        const std::string path = MenuPath(*topic);
        table.columns.push_back({TopicHead(*topic), true, {path + ": Anteil richtig (%)", path + ": Aufgaben"}});
    }
    table.columns.push_back({"Zuletzt\naktiv", true, {"Zuletzt aktiv"}});

    std::int64_t latest = 0;
    for (const PupilFigures &p : figures.pupils) {
        FigureRow row{FigureRow::Kind::Figures, p.pupil, {FigureCell(p.pupil)}};
        for (std::size_t i = 0; i < ClassTopics().size(); ++i)
            row.cells.push_back(TopicCell(i < p.topics.size() ? p.topics[i] : TopicTally{ClassTopics()[i]}));
        row.cells.push_back(DayCell(p.last, day));
        latest = std::max(latest, p.last);
        table.rows.push_back(std::move(row));
    }
    FigureRow total{FigureRow::Kind::Total, {}, {FigureCell("ganze Klasse")}};
    for (std::size_t i = 0; i < ClassTopics().size(); ++i)
        total.cells.push_back(TopicCell(ClassTotal(figures, i)));
    total.cells.push_back(DayCell(latest, day));
    table.rows.push_back(std::move(total));
    if (std::any_of(figures.mistakes.begin(), figures.mistakes.end(), [](const std::string &m) { return !m.empty(); })) {
        FigureRow mistakes{FigureRow::Kind::Total, {}, {FigureCell("häufigster Fehler")}};
        for (std::size_t i = 0; i < ClassTopics().size(); ++i) {
            const MistakeKind *kind = i < figures.mistakes.size() ? MistakeById(figures.mistakes[i]) : nullptr;
            FigureCell cell(kind ? std::string(kind->name) : std::string());
            cell.csv = {cell.text, ""};
            mistakes.cells.push_back(std::move(cell));
        }
        mistakes.cells.push_back(FigureCell());
        table.rows.push_back(std::move(mistakes));
    }
    return table;
}

std::string WeakTopicText(const WeakTopic &weak)
{
    return MenuPath(*weak.topic) + " (" + ShareText(weak.firstTry, weak.judged) + ")";
}

} // namespace quadrivo
