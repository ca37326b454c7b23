/*
 * Turns the tallies of a class's pupils into the table, the notes and the CSV that a teacher
 * reads. Tallies are matched by position: index i means the same topic in ClassTopics(), in a
 * pupil's topics and in the class's mistakes, so the three must keep one order. Add sums tallies
 * for a pupil, a topic or the whole class, and TopicCell turns a sum into a cell. ClassTable sets
 * these cells into columns, and MakeClassReport joins the table with the notes. No clock is read
 * here; the caller passes the time in.
 */
#include "core/classfigures.h"

#include "core/mistakes.h"

#include <algorithm>
#include <array>

namespace quadrivo {

namespace {

// Counted at compile time, as the array below needs a constant size. Both must use the same test
// on demo: a looser one in the loop would write past the end and not compile, a stricter one would
// leave null pointers that ClassTable dereferences.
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

// Sums field by field, except last, where the later time wins. The topic and the mistake of sum
// stay as they were.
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

// «75 % (12)»: the share right and the number of tasks; «aufgedeckt (21)»
// for tasks whose solution was only shown; «–» without tasks.
FigureCell TopicCell(const TopicTally &t)
{
    // The share divides by judged while the brackets show tasks, so there can be tasks with
    // nothing judged; the word then replaces a division by zero. csv gets two fields, share and
    // count, to match the two CSV heads ClassTable gives these columns.
    FigureCell cell;
    if (t.tasks == 0) {
        cell.text = "–";
        cell.csv = {"", "0"};
    } else {
        const std::string share = t.judged > 0 ? ShareText(t.firstTry, t.judged) : std::string("aufgedeckt");
        cell.text = share + " (" + std::to_string(t.tasks) + ")";
        cell.csv = {t.judged > 0 ? DecimalComma(100.0 * t.firstTry / t.judged, 1) : "", std::to_string(t.tasks)};
    }
    // Not set when nothing was judged, so SortRows puts the cell last instead of ranking it as 0
    // %.
    if (t.judged > 0)
        cell.value = 100.0 * t.firstTry / t.judged;
    cell.band = BandOf(t.firstTry, t.judged);
    cell.coloured = true;
    return cell;
}

// The day of the latest answer; «nie» without one.
FigureCell DayCell(std::int64_t last, const DayText &day)
{
    if (last <= 0) {
        FigureCell never("nie");
        // One empty field, not an empty list: for an empty list CsvText would write the text «nie»
        // into the file.
        never.csv = {""};
        return never;
    }
    return {day(last), double(last)};
}

// The characters of a UTF-8 text.
std::size_t Utf8Length(const std::string &text)
{
    // Skips bytes of the form 10xxxxxx, which in UTF-8 only continue a character: «größer» has 8
    // bytes but 6 characters.
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A part of a head in lines of at most HeadLine characters, broken at
// blanks; a longer word is a line of its own.
constexpr std::size_t HeadLine = 24;

// Each line is written with its line break in front, so head must already hold a first line.
void AppendHeadLines(std::string &head, const std::string &part)
{
    std::string line;
    std::size_t from = 0;
    while (from <= part.size()) {
        std::size_t to = part.find(' ', from);
        if (to == std::string::npos)
            to = part.size();
        const std::string word = part.substr(from, to - from);
        // The 1 is the blank between: a line of 15 characters still takes a word of 8 (15 + 1 + 8
        // = 24), while a word of 9 starts a new line. The test for an empty line keeps an overlong
        // first word from leaving a blank line above it.
        if (!line.empty() && Utf8Length(line) + 1 + Utf8Length(word) > HeadLine) {
            head += '\n' + line;
            line = word;
        } else {
            line += (line.empty() ? "" : " ") + word;
        }
        from = to + 1;
    }
    head += '\n' + line;
}

// The column's head: the class over the topic's path, a line each, long
// parts broken.
std::string TopicHead(const Topic &topic)
{
    const std::string path = PathInClass(topic);
    std::string head = ClassCaption(topic);
    // The loop takes the parts that have a separator of three characters behind them; the last
    // part, or a path without a separator, is left for the call after it.
    std::size_t from = 0;
    for (std::size_t at; (at = path.find(" > ", from)) != std::string::npos; from = at + 3)
        AppendHeadLines(head, path.substr(from, at - from));
    AppendHeadLines(head, path.substr(from));
    return head;
}

std::string Joined(const std::vector<std::string> &items, const char *separator)
{
    std::string text;
    for (const std::string &item : items)
        text += (text.empty() ? "" : separator) + item;
    return text;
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

std::string PeriodSlug(Period period)
{
    switch (period) {
    case Period::Week:
        return "7-tage";
    case Period::FourWeeks:
        return "28-tage";
    case Period::SchoolYear:
        break;
    }
    return "schuljahr";
}

std::string ShownName(const PupilFigures &pupil)
{
    return pupil.name.empty() ? pupil.pupil : pupil.name;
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

// An index beyond ClassTopics() gives an empty tally with a null topic, and a pupil with a shorter
// list adds nothing.
TopicTally ClassTotal(const ClassFigures &figures, std::size_t topic)
{
    TopicTally sum{topic < ClassTopics().size() ? ClassTopics()[topic] : nullptr};
    for (const PupilFigures &p : figures.pupils)
        if (topic < p.topics.size())
            Add(sum, p.topics[topic]);
    return sum;
}

TopicTally PupilTotal(const PupilFigures &pupil)
{
    TopicTally sum;
    for (const TopicTally &t : pupil.topics)
        Add(sum, t);
    return sum;
}

bool Practised(const ClassFigures &figures, std::size_t topic)
{
    return std::any_of(figures.pupils.begin(), figures.pupils.end(), [topic](const PupilFigures &p) {
        return topic < p.topics.size() && p.topics[topic].tasks > 0;
    });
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
        // Multiplying across keeps the order because judged is at least WeakTopicTasks and so
        // positive. For 3 of 7 against 4 of 9, 3·9 = 27 is less than 4·7 = 28, so 3 of 7 is
        // weaker. The stable sort leaves equal shares in menu order.
        return (long long)a.firstTry * b.judged < (long long)b.firstTry * a.judged;
    });
    if (weak.size() > count)
        weak.resize(count);
    return weak;
}

std::vector<std::string> InactivePupils(const ClassFigures &figures, std::int64_t now)
{
    // Counts back 14 · 86400 = 1209600 seconds, not calendar days. An answer exactly that old
    // still counts as practising, since the test below is strict. A last of 0 is left to
    // NeverPractised, so no pupil is in both lists.
    const std::int64_t since = now - std::int64_t(InactiveDays) * 24 * 3600;
    std::vector<std::string> pupils;
    for (const PupilFigures &p : figures.pupils)
        if (p.last > 0 && p.last < since)
            pupils.push_back(ShownName(p));
    return pupils;
}

std::vector<std::string> NeverPractised(const ClassFigures &figures)
{
    std::vector<std::string> pupils;
    for (const PupilFigures &p : figures.pupils)
        if (p.last <= 0)
            pupils.push_back(ShownName(p));
    return pupils;
}

FigureTable ClassTable(const ClassFigures &figures, const DayText &day, bool allTopics)
{
    // Cells are pushed in the order of the columns: name, «Gesamt», the shown topics, the latest
    // day. CsvText and SortRows match a cell to its column by position alone, so a new column
    // needs a cell at the same place in the pupil, class and mistake rows.
    FigureTable table;
    table.fixedColumns = 2;
    table.columns.push_back({"Name", false, {"Name"}});
    table.columns.push_back({"Gesamt", true, {"Gesamt: Anteil richtig (%)", "Gesamt: Aufgaben"}});
    std::vector<std::size_t> shown; // the topics of the columns, by their index in ClassTopics()
    for (std::size_t i = 0; i < ClassTopics().size(); ++i) {
        if (!allTopics && !Practised(figures, i))
            continue;
        const Topic &topic = *ClassTopics()[i];
        const std::string path = MenuPath(topic);
        table.columns.push_back({TopicHead(topic), true, {path + ": Anteil richtig (%)", path + ": Aufgaben"}});
        table.columns.back().key = std::string(topic.id);
        shown.push_back(i);
    }
    table.columns.push_back({"Zuletzt\naktiv", true, {"Zuletzt aktiv"}});

    std::int64_t latest = 0;
    TopicTally overall;
    for (const PupilFigures &p : figures.pupils) {
        FigureRow row{FigureRow::Kind::Figures, p.pupil, {FigureCell(ShownName(p))}};
        const TopicTally total = PupilTotal(p);
        row.cells.push_back(TopicCell(total));
        Add(overall, total);
        // A pupil with a shorter list gets an empty tally and so a «–», which keeps the later
        // cells in their columns.
        for (std::size_t i : shown)
            row.cells.push_back(TopicCell(i < p.topics.size() ? p.topics[i] : TopicTally{ClassTopics()[i]}));
        row.cells.push_back(DayCell(p.last, day));
        latest = std::max(latest, p.last);
        table.rows.push_back(std::move(row));
    }
    // Kind::Total keeps this row in place, as SortRows moves only Figures rows. overall adds up
    // tasks instead of averaging the pupils' shares, so a pupil with many tasks weighs more.
    FigureRow total{FigureRow::Kind::Total, {}, {FigureCell("ganze Klasse"), TopicCell(overall)}};
    for (std::size_t i : shown)
        total.cells.push_back(TopicCell(ClassTotal(figures, i)));
    total.cells.push_back(DayCell(latest, day));
    table.rows.push_back(std::move(total));
    // Null when mistakes ends before this topic, as when none were read, or when MistakeById finds
    // nothing. If that holds for all shown topics, the row is left out.
    const auto named = [&](std::size_t i) {
        return i < figures.mistakes.size() ? MistakeById(figures.mistakes[i]) : nullptr;
    };
    if (std::any_of(shown.begin(), shown.end(), named)) {
        FigureRow mistakes{FigureRow::Kind::Total, {}, {FigureCell("häufigster Fehler"), FigureCell()}};
        mistakes.wraps = true;
        mistakes.cells[1].csv = {"", ""};
        for (std::size_t i : shown) {
            const MistakeKind *kind = named(i);
            FigureCell cell(kind ? std::string(kind->name) : std::string());
            cell.csv = {cell.text, ""};
            mistakes.cells.push_back(std::move(cell));
        }
        mistakes.cells.push_back(FigureCell());
        table.rows.push_back(std::move(mistakes));
    }
    return table;
}

std::string ClassCellLegend()
{
    return "Je Thema der Anteil beim ersten Versuch richtig und in Klammern die Zahl der Aufgaben, "
           "z. B. «75 % (12)»; «aufgedeckt (21)»: 21 Aufgaben, deren Lösung nur gezeigt wurde";
}

std::string WeakTopicText(const WeakTopic &weak)
{
    return MenuPath(*weak.topic) + " (" + ShareText(weak.firstTry, weak.judged) + ")";
}

std::string WeakTopicsLine(const std::vector<WeakTopic> &weak)
{
    if (weak.empty())
        return "Noch kein Thema mit mindestens " + std::to_string(WeakTopicTasks) + " Aufgaben im Zeitraum.";
    std::vector<std::string> texts;
    for (const WeakTopic &w : weak)
        texts.push_back(WeakTopicText(w));
    return "Am seltensten richtig: " + Joined(texts, "; ");
}

std::vector<std::string> NotPractisingLines(const ClassFigures &figures, std::int64_t now)
{
    const std::string days = std::to_string(InactiveDays);
    std::vector<std::string> lines;
    if (const auto inactive = InactivePupils(figures, now); !inactive.empty())
        lines.push_back("Seit " + days + " Tagen nicht geübt: " + Joined(inactive, ", "));
    if (const auto never = NeverPractised(figures); !never.empty())
        lines.push_back("Noch nie geübt: " + Joined(never, ", "));
    if (lines.empty())
        lines.push_back("Alle haben in den letzten " + days + " Tagen geübt.");
    return lines;
}

ClassReport MakeClassReport(const ClassFigures &figures, const std::string &periodText, std::int64_t readAt,
                            const std::string &readText, const DayText &day, bool allTopics)
{
    // The braces fill ClassReport in the order of its members, so a change of that order must be
    // made here too.
    return {"Klassenübersicht " + figures.name,
            {{"Klasse", figures.name}, {"Zeitraum", periodText}, {"Stand", readText}},
            WeakTopicsLine(WeakTopics(figures)),
            NotPractisingLines(figures, readAt),
            ClassTable(figures, day, allTopics)};
}

std::string ClassReportCsv(const ClassReport &report)
{
    // Only the facts and the table reach the CSV; the weak topics and the pupils not practising
    // are left out.
    std::vector<std::vector<std::string>> preface;
    for (const auto &[fact, value] : report.facts)
        preface.push_back({fact, value});
    return CsvText(report.table, preface);
}

} // namespace quadrivo
