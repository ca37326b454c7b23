#pragma once
// A table of answer figures as a window shows it, a CSV file holds it and a
// report prints it: the table of «Lernstand» (a row per topic) and the
// class table of «Klassenübersicht» (a row per pupil, a column per topic).
// Sorting, the colour bands of a share and the CSV text are written here
// once, for both; the Qt model (widgets/figuremodel.h) and the printed
// report (worksheet/report.h) only show what this holds.

#include "core/progress.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quadrivo {

// The colour of a share right, by its printed percentage: the bands a
// legend explains. None: no share (no judged task).
enum class ShareBand { None, Low, Middle, High };
ShareBand BandOf(int firstTry, int judged);
// The legend's words: «unter 50 %», «50 bis 79 %», «ab 80 %», «keine Aufgaben».
std::string BandText(ShareBand band);

struct FigureCell {
    FigureCell(std::string text = {}, std::optional<double> value = {}) : text(std::move(text)), value(value) {}

    std::string text;            // as shown
    std::optional<double> value; // what a number column sorts by; none sorts last
    ShareBand band = ShareBand::None;
    bool coloured = false;       // the cell takes its band's colour
    bool dim = false;            // a topic never practised: shown as disabled text
    std::vector<std::string> csv; // the cell in the CSV, one field per head of its column
};

struct FigureColumn {
    FigureColumn(std::string head, bool number = true, std::vector<std::string> csv = {})
        : head(std::move(head)), number(number), csv(std::move(csv))
    {
    }

    std::string head;             // may hold "\n"
    bool number = true;           // right-aligned, sorted by value
    std::vector<std::string> csv; // the column's heads in the CSV; empty: not exported
    std::string key = {};         // the topic's id of a column per topic
};

struct FigureRow {
    enum class Kind {
        Heading, // a class's caption over its topics; one cell, spans the row
        Figures, // a topic or a pupil
        Total,   // the class's figures: stays last whatever the order
    };
    Kind kind = Kind::Figures;
    std::string key; // the topic's id or the pupil's role name
    std::vector<FigureCell> cells;
    // Its texts may break into lines where they are wider than the column
    // the other rows need (the names of mistakes).
    bool wraps = false;
};

struct FigureTable {
    std::vector<FigureColumn> columns;
    std::vector<FigureRow> rows;
    // The first columns, which name the rows: they stay in view while the
    // others scroll, and every printed page repeats them.
    std::size_t fixedColumns = 1;
};

// Sorts the rows of figures by a column, each run between two headings on
// its own; headings and the total stay where they are. Names sort as text,
// numbers by value; a cell without a value comes last in either order, and
// rows that are equal keep their order. Texts go in byte order unless
// `less` gives the order of a language (a window sorts its names as a
// German class list does: «Özge» among the O).
using TextOrder = std::function<bool(const std::string &, const std::string &)>;
void SortRows(FigureTable &table, int column, bool descending, const TextOrder &less = {});

// The table as CSV text (core/progress.h): the byte-order mark, the
// preface's lines (each a list of fields), an empty line, the heads and a
// line per row of figures and total; headings are left out.
std::string CsvText(const FigureTable &table, const std::vector<std::vector<std::string>> &preface);

// A local day's text for a time in seconds since 1970 (UTC): «04.01.2027».
using DayText = std::function<std::string(std::int64_t utc)>;

// The table of «Lernstand»: a heading per class, under it a row per topic
// (only the practised ones when hideUnpractised), the last column the
// typical mistake named most often in the last 28 days.
FigureTable ProgressTable(const std::vector<TopicTally> &tallies, bool hideUnpractised, const DayText &day);

} // namespace quadrivo
