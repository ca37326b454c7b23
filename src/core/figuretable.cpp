/*
 * Builds the learner's progress table, and sorts tables of figures or writes them as CSV,
 * whichever code built them. Cells belong to columns by position, and a cell can carry its figure
 * in three forms: text for the eye, value for sorting and csv for the file. ProgressTable puts its
 * rows under class headings, SortRows reorders only the rows between such headings, and CsvText
 * leaves the headings out.
 */
#include "core/figuretable.h"

#include "core/mistakes.h"

#include <algorithm>
#include <cmath>

namespace quadrivo {

ShareBand BandOf(int firstTry, int judged)
{
    if (judged <= 0)
        return ShareBand::None;
    // By the percentage as printed: "80 %" is never in the band below.
    const long percent = std::lround(100.0 * firstTry / judged);
    // 35 of 44 is 79.54… %, which rounds to 80 and is High; 31 of 39 is 79.48… %, which rounds to
    // 79 and is Middle.
    return percent >= 80 ? ShareBand::High : percent >= 50 ? ShareBand::Middle : ShareBand::Low;
}

std::string BandText(ShareBand band)
{
    switch (band) {
    case ShareBand::Low:
        return "unter 50 %";
    case ShareBand::Middle:
        return "50 bis 79 %";
    case ShareBand::High:
        return "ab 80 %";
    case ShareBand::None:
        break;
    }
    return "keine Aufgaben";
}

void SortRows(FigureTable &table, int column, bool descending, const TextOrder &less)
{
    if (column < 0 || column >= int(table.columns.size()))
        return;
    const bool number = table.columns[std::size_t(column)].number;
    const auto cellOf = [column](const FigureRow &row) -> const FigureCell * {
        return std::size_t(column) < row.cells.size() ? &row.cells[std::size_t(column)] : nullptr;
    };
    // Descending swaps the comparison instead of reversing the result, so rows without a value
    // stay last both ways and equal rows keep their order. Two rows without a value must compare
    // as equal, or the strict order that the sort requires would be broken.
    const auto before = [&](const FigureRow &a, const FigureRow &b) {
        const FigureCell *x = cellOf(a), *y = cellOf(b);
        if (number) {
            const bool hasX = x && x->value, hasY = y && y->value;
            if (hasX != hasY)
                return hasX; // without a value: last
            if (!hasX)
                return false;
            return descending ? *x->value > *y->value : *x->value < *y->value;
        }
        // In a text column, a row too short to have the cell is sorted by its key.
        const std::string &s = x ? x->text : a.key, &t = y ? y->text : b.key;
        if (less)
            return descending ? less(t, s) : less(s, t);
        return descending ? s > t : s < t;
    };
    auto &rows = table.rows;
    // Sorts each run of Figures rows on its own. Headings and totals end a run and are stepped
    // over, so topics stay under their class and the class's total stays below its pupils.
    for (auto first = rows.begin(); first != rows.end();) {
        if (first->kind != FigureRow::Kind::Figures) {
            ++first;
            continue;
        }
        auto last = std::find_if(first, rows.end(),
                                 [](const FigureRow &r) { return r.kind != FigureRow::Kind::Figures; });
        std::stable_sort(first, last, before);
        first = last;
    }
}

std::string CsvText(const FigureTable &table, const std::vector<std::vector<std::string>> &preface)
{
    std::string text(Utf8Bom);
    for (const auto &line : preface)
        text += CsvRow(line);
    text += "\r\n";
    std::vector<std::string> heads;
    for (const FigureColumn &c : table.columns)
        heads.insert(heads.end(), c.csv.begin(), c.csv.end());
    text += CsvRow(heads);
    for (const FigureRow &row : table.rows) {
        if (row.kind == FigureRow::Kind::Heading)
            continue;
        std::vector<std::string> fields;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const std::size_t count = table.columns[c].csv.size();
            std::vector<std::string> cell;
            if (c < row.cells.size())
                cell = row.cells[c].csv.empty() ? std::vector<std::string>{row.cells[c].text} : row.cells[c].csv;
            // Pads a short or missing cell with empty fields and cuts a longer one, so that the
            // row has as many fields as the heads. Otherwise the fields after it would slip under
            // the wrong head.
            cell.resize(count);
            fields.insert(fields.end(), cell.begin(), cell.end());
        }
        text += CsvRow(fields);
    }
    return text;
}

FigureTable ProgressTable(const std::vector<TopicTally> &tallies, bool hideUnpractised, const DayText &day)
{
    FigureTable table;
    // The figures count tasks; what each means is written down with the
    // query that computes it (record/record.cpp).
    table.columns.push_back({"Thema", false});
    for (const char *head : {"Aufgaben", "beim\n1. Versuch", "später\ngelöst", "nicht\ngelöst", "aufgedeckt",
                             "Anteil\nrichtig", "Zeit", "Zuletzt\ngeübt"})
        table.columns.push_back({head});
    table.columns.push_back({"Häufigster Fehler\n(28 Tage)", false});
    std::string klasse;
    for (const TopicTally &t : tallies) {
        if (!t.topic || (hideUnpractised && t.tasks == 0))
            continue;
        // A heading is added when the class differs from that of the last row shown, so the
        // tallies must come grouped by class or a heading would repeat. As skipped topics never
        // get here, a class with nothing to show has no heading.
        if (ClassCaption(*t.topic) != klasse) {
            klasse = ClassCaption(*t.topic);
            table.rows.push_back({FigureRow::Kind::Heading, {}, {FigureCell(klasse)}});
        }
        FigureRow row{FigureRow::Kind::Figures, std::string(t.topic->id), {}};
        row.cells.push_back(FigureCell("   " + PathInClass(*t.topic)));
        // The number beside the text lets SortRows put 9 before 10, which the texts alone would
        // reverse.
        for (int count : {t.tasks, t.firstTry, t.later, t.notSolved, t.revealed})
            row.cells.push_back({std::to_string(count), double(count)});
        row.cells.push_back({ShareText(t.firstTry, t.judged),
                             t.judged > 0 ? std::optional(100.0 * t.firstTry / t.judged) : std::nullopt});
        row.cells.push_back({DurationText(t.seconds), t.seconds});
        row.cells.push_back({t.last > 0 ? day(t.last) : "–",
                             t.last > 0 ? std::optional(double(t.last)) : std::nullopt});
        const MistakeKind *mistake = MistakeById(t.mistake);
        row.cells.push_back(FigureCell(mistake ? std::string(mistake->name) : std::string()));
        for (FigureCell &cell : row.cells)
            cell.dim = t.tasks == 0;
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace quadrivo
