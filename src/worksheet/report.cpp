#include "worksheet/report.h"

#include "worksheet/page.h"
#include "worksheet/sheet.h"
#include "worksheet/textfile.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace quadrivo::worksheet {

namespace {

// Sizes in the grid, in mm.
constexpr double Points = 9;      // the grid's type
constexpr double Pad = 1;         // left and right of a cell's text
constexpr double Slack = 0.5;     // so that a text measured to fit is never cut
constexpr double RowPad = 0.8;    // above and below a row's text
constexpr double Mark = 1.6;      // the band's mark at a coloured cell's left edge
constexpr double MarkGap = 0.6;   // between the mark and the text
constexpr double Hatch = 0.7;     // the distance of the lines of a hatched mark
constexpr double LegendGap = 2;   // around the legend and the notes
constexpr double GridLine = 0.2;
constexpr double TotalRule = 0.6; // over the class's row

// The colours of the bands, as the window shows them
// (widgets/figuremodel.cpp), the marks' ink and the head's grey.
constexpr QRgb LowColour = qRgb(255, 180, 180);    // light red
constexpr QRgb MiddleColour = qRgb(255, 235, 156); // light yellow
constexpr QRgb HighColour = qRgb(198, 239, 206);   // light green
constexpr QRgb MarkColour = qRgb(90, 30, 30);
constexpr QRgb HeadColour = qRgb(235, 235, 235);

QColor BandColour(ShareBand band)
{
    switch (band) {
    case ShareBand::Low:
        return QColor(LowColour);
    case ShareBand::Middle:
        return QColor(MiddleColour);
    case ShareBand::High:
        return QColor(HighColour);
    case ShareBand::None:
        break;
    }
    return QColor(Qt::white);
}

QString Q(const std::string &text)
{
    return QString::fromStdString(text);
}

bool Banded(const FigureTable &table)
{
    for (const FigureRow &row : table.rows)
        for (const FigureCell &cell : row.cells)
            if (cell.coloured)
                return true;
    return false;
}

// The band's mark in a strip at a cell's left edge: solid, hatched or none.
void PaintMark(const Pen &pen, const QRectF &strip, ShareBand band)
{
    QPainter *painter = pen.painter();
    if (!painter || (band != ShareBand::Low && band != ShareBand::Middle))
        return;
    if (band == ShareBand::Low) {
        pen.fill(strip, QColor(MarkColour));
        return;
    }
    painter->save();
    painter->setClipRect(pen.toPx(strip));
    painter->setPen(QPen(QColor(MarkColour), pen.px(0.22)));
    for (double x = strip.left() - strip.height(); x < strip.right(); x += Hatch)
        painter->drawLine(QPointF(pen.px(x), pen.px(strip.bottom())),
                          QPointF(pen.px(x + strip.height()), pen.px(strip.top())));
    painter->restore();
}

// How the grid is laid out: fonts, the heads' lines, the columns' widths,
// the rows' heights, and which columns go on which pages.
struct Grid {
    QFont font, bold;
    double line = 0, boldLine = 0; // the height of a line of each font
    std::size_t fixed = 0;         // the first columns, on every page
    std::vector<QStringList> heads;
    std::vector<bool> turned;  // the head reads from bottom to top
    std::vector<bool> marked;  // the column has coloured cells
    std::vector<double> widths;
    std::vector<double> heights; // per row
    double headHeight = 0;
    std::vector<std::vector<std::size_t>> groups; // the columns after the fixed ones, a group per page

    double fixedWidth() const
    {
        double sum = 0;
        for (std::size_t c = 0; c < fixed; ++c)
            sum += widths[c];
        return sum;
    }
    // The columns of a page: the fixed ones, then its group.
    std::vector<std::size_t> columns(std::size_t group) const
    {
        std::vector<std::size_t> all;
        for (std::size_t c = 0; c < fixed; ++c)
            all.push_back(c);
        if (group < groups.size())
            all.insert(all.end(), groups[group].begin(), groups[group].end());
        return all;
    }
    double width(std::size_t group) const
    {
        double sum = 0;
        for (std::size_t c : columns(group))
            sum += widths[c];
        return sum;
    }
    // The room of a cell's text in its column.
    double textWidth(std::size_t column) const
    {
        return widths[column] - 2 * Pad - (marked[column] ? Mark + MarkGap : 0);
    }
};

const QFont &FontOf(const Grid &g, const FigureRow &row)
{
    return row.kind == FigureRow::Kind::Figures ? g.font : g.bold;
}

// The width a text needs on one line; for a row that wraps, its longest word.
double TextNeed(const Pen &pen, const QFont &font, const QString &text, bool wraps)
{
    if (!wraps)
        return pen.width(font, text);
    double widest = 0;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, pen.width(font, word));
    return widest;
}

// A cell's text in lines of at most `width` mm, broken at blanks, so that
// a hyphenated word such as «x-Achse» stays whole; a word wider than the
// column is broken where it has to be.
QStringList CellLines(const Pen &pen, const QFont &font, const QString &text, double width)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + u' ' + word;
        if (line.isEmpty() || pen.width(font, joined) <= width) {
            line = joined;
        } else {
            lines << line;
            line = word;
        }
        while (line.size() > 1 && pen.width(font, line) > width) {
            qsizetype n = line.size() - 1;
            while (n > 1 && pen.width(font, line.left(n)) > width)
                --n;
            lines << line.left(n);
            line = line.mid(n);
        }
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

// Lays the grid out for a page `width` mm wide.
Grid Measure(const Pen &pen, const FigureTable &table, double width)
{
    Grid g;
    g.font = SheetFont(Points);
    g.bold = SheetFont(Points, true);
    g.line = pen.lineHeight(g.font);
    g.boldLine = pen.lineHeight(g.bold);
    const std::size_t n = table.columns.size();
    g.fixed = std::min(table.fixedColumns, n);
    g.marked.assign(n, false);
    for (const FigureRow &row : table.rows)
        for (std::size_t c = 0; c < n && c < row.cells.size(); ++c)
            if (row.cells[c].coloured)
                g.marked[c] = true;

    // Each column as wide as its widest text.
    std::vector<double> across(n, 0); // the widest line of each head
    for (std::size_t c = 0; c < n; ++c) {
        g.heads.push_back(Q(table.columns[c].head).split(u'\n'));
        for (const QString &l : g.heads[c])
            across[c] = std::max(across[c], pen.width(g.bold, l));
        double need = 0;
        for (const FigureRow &row : table.rows)
            if (row.kind != FigureRow::Kind::Heading && c < row.cells.size())
                need = std::max(need, TextNeed(pen, FontOf(g, row), Q(row.cells[c].text), row.wraps));
        g.widths.push_back(need + 2 * Pad + Slack + (g.marked[c] ? Mark + MarkGap : 0));
    }
    // A head goes across where its lines fit the column, else it is
    // turned, and the column is as wide as its lines side by side.
    for (std::size_t c = 0; c < n; ++c) {
        g.turned.push_back(across[c] + 2 * Pad + Slack > g.widths[c]);
        if (g.turned[c])
            g.widths[c] = std::max(g.widths[c], double(g.heads[c].size()) * g.boldLine + 2 * Pad);
    }
    for (std::size_t c = 0; c < n; ++c)
        g.headHeight = std::max(g.headHeight, g.turned[c] ? across[c] + 2 * Pad + Slack
                                                          : double(g.heads[c].size()) * g.boldLine + 2 * Pad);
    // Texts wider than the page allows break into lines: the fixed columns
    // take at most half the page, another column what they leave.
    if (g.fixedWidth() > width / 2 && g.fixed > 0) {
        const double others = g.fixedWidth() - g.widths[0];
        g.widths[0] = std::max(width / 2 - others, width / 6);
    }
    for (std::size_t c = g.fixed; c < n; ++c)
        g.widths[c] = std::min(g.widths[c], width - g.fixedWidth());

    // The columns after the fixed ones, as many on a page as fit.
    double used = 0;
    for (std::size_t c = g.fixed; c < n; ++c) {
        if (g.groups.empty() || used + g.widths[c] > width - g.fixedWidth()) {
            g.groups.emplace_back();
            used = 0;
        }
        g.groups.back().push_back(c);
        used += g.widths[c];
    }
    if (g.groups.empty())
        g.groups.emplace_back();

    // Each row as high as its cell of the most lines.
    for (const FigureRow &row : table.rows) {
        qsizetype lines = 1;
        if (row.kind != FigureRow::Kind::Heading)
            for (std::size_t c = 0; c < n && c < row.cells.size(); ++c)
                lines = std::max(lines, CellLines(pen, FontOf(g, row), Q(row.cells[c].text), g.textWidth(c) + Slack).size());
        g.heights.push_back(double(lines) * g.line + 2 * RowPad);
    }
    return g;
}

// The swatch of a band in the legend and its words.
double PaintSwatch(const Pen &pen, const Grid &g, double x, double top, ShareBand band)
{
    const QRectF swatch(x, top + (g.line - 3) / 2, 7, 3);
    pen.fill(swatch, BandColour(band));
    PaintMark(pen, QRectF(swatch.left(), swatch.top(), Mark, swatch.height()), band);
    pen.box(swatch, GridLine);
    const QString words = Q(BandText(band));
    const double w = pen.width(g.font, words) + Slack;
    pen.text(g.font, QRectF(x + 8.5, top, w, g.line), Qt::AlignLeft | Qt::AlignVCenter, words);
    return x + 8.5 + w + 5;
}

// The title, the lines, the notes and the legend at the top of the first
// page. Returns the height.
double PaintTop(const Pen &pen, const ReportOptions &options, const Grid &g, bool banded, double width)
{
    static const QFont titleFont = SheetFont(16, true);
    double y = pen.paragraph(titleFont, SheetTitle(options.title), 0, 0, width) + 3;
    for (const QString &line : options.lines)
        y += pen.paragraph(BodyFont(), SheetTitle(line), 0, y, width) + 0.5;
    if (!options.notesHead.isEmpty()) {
        y += LegendGap;
        y += pen.paragraph(SheetFont(11, true), options.notesHead, 0, y, width) + 0.5;
        for (const QString &note : options.notes)
            y += pen.paragraph(BodyFont(), note, 0, y, width) + 0.5;
    }
    if (banded) {
        y += LegendGap;
        if (!options.legend.isEmpty())
            y += pen.paragraph(g.font, options.legend, 0, y, width) + 0.5;
        const QString words = QStringLiteral("Anteil richtig:");
        pen.text(g.font, QRectF(0, y, pen.width(g.font, words) + Slack, g.line), Qt::AlignLeft | Qt::AlignVCenter,
                 words);
        double x = pen.width(g.font, words) + 3;
        for (ShareBand band : {ShareBand::High, ShareBand::Middle, ShareBand::Low, ShareBand::None})
            x = PaintSwatch(pen, g, x, y, band);
        y += g.line;
    }
    return y + 4;
}

// The head row of a page's columns.
void PaintHead(const Pen &pen, const Grid &g, const std::vector<std::size_t> &columns, double top)
{
    double x = 0;
    for (std::size_t c : columns) {
        const QRectF cell(x, top, g.widths[c], g.headHeight);
        pen.fill(cell, QColor(HeadColour));
        pen.box(cell, GridLine);
        const QStringList &lines = g.heads[c];
        if (!g.turned[c]) {
            // Across, at the bottom of the head.
            const double height = double(lines.size()) * g.boldLine;
            pen.text(g.bold, QRectF(x + Pad, top + g.headHeight - Pad - height, g.widths[c] - 2 * Pad, height),
                     Qt::AlignLeft | Qt::AlignBottom, lines.join(u'\n'));
        } else if (QPainter *painter = pen.painter()) {
            // Turned: from the bottom up, the lines side by side in the
            // middle of the column.
            painter->save();
            painter->translate(pen.px(x), pen.px(top + g.headHeight));
            painter->rotate(-90);
            const double first = (g.widths[c] - double(lines.size()) * g.boldLine) / 2;
            for (qsizetype i = 0; i < lines.size(); ++i)
                pen.text(g.bold, QRectF(Pad, first + double(i) * g.boldLine, g.headHeight - 2 * Pad, g.boldLine),
                         Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
            painter->restore();
        }
        x += g.widths[c];
    }
}

// A row of a page's columns: a heading as one bold line across, a row of
// figures cell by cell, the class's rows bold, under a rule the first.
void PaintRow(const Pen &pen, const FigureTable &table, const Grid &g, std::size_t r,
              const std::vector<std::size_t> &columns, double top, bool ruled)
{
    const FigureRow &row = table.rows[r];
    const double height = g.heights[r];
    double width = 0;
    for (std::size_t c : columns)
        width += g.widths[c];
    if (row.kind == FigureRow::Kind::Heading) {
        const QRectF box(0, top, width, height);
        pen.box(box, GridLine);
        pen.paragraph(g.bold, row.cells.empty() ? QString() : Q(row.cells[0].text), Pad, top + RowPad,
                      width - 2 * Pad);
        return;
    }
    const QFont &font = FontOf(g, row);
    double x = 0;
    for (std::size_t c : columns) {
        const QRectF box(x, top, g.widths[c], height);
        if (c < row.cells.size()) {
            const FigureCell &cell = row.cells[c];
            if (cell.coloured && cell.band != ShareBand::None) {
                pen.fill(box, BandColour(cell.band));
                PaintMark(pen, QRectF(x, top, Mark, height), cell.band);
            }
            const double left = x + Pad + (g.marked[c] ? Mark + MarkGap : 0);
            const QStringList lines = CellLines(pen, font, Q(cell.text), g.textWidth(c) + Slack);
            if (lines.size() == 1) {
                const int align = table.columns[c].number ? Qt::AlignRight : Qt::AlignLeft;
                pen.text(font, QRectF(left, top, g.textWidth(c) + Slack, height), align | Qt::AlignVCenter, lines[0]);
            } else {
                for (qsizetype i = 0; i < lines.size(); ++i)
                    pen.text(font, QRectF(left, top + RowPad + double(i) * g.line, g.textWidth(c) + Slack, g.line),
                             Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
            }
        }
        pen.box(box, GridLine);
        x += g.widths[c];
    }
    if (ruled)
        pen.rule(0, top, width, TotalRule);
}

struct Page {
    std::size_t group = 0;
    std::vector<std::size_t> rows;
    bool top = false; // the first page, with the title and the notes
};

// The pages: for each group of columns its rows, as many on a page as fit
// under the head. A heading goes with the row after it.
std::vector<Page> Paginate(const FigureTable &table, const Grid &g, double topHeight, double pageHeight)
{
    const std::size_t n = table.rows.size();
    std::vector<double> need(n); // the height that must fit from a row on
    for (std::size_t i = n; i-- > 0;) {
        need[i] = g.heights[i];
        if (table.rows[i].kind == FigureRow::Kind::Heading && i + 1 < n)
            need[i] += need[i + 1];
    }
    std::vector<Page> pages;
    for (std::size_t group = 0; group < g.groups.size(); ++group) {
        pages.push_back({group, {}, pages.empty()});
        double y = (pages.back().top ? topHeight : 0) + g.headHeight;
        for (std::size_t i = 0; i < n; ++i) {
            // A page takes at least one row, unless the notes fill it.
            if (y + need[i] > pageHeight && (!pages.back().rows.empty() || pages.back().top)) {
                pages.push_back({group, {}, false});
                y = g.headHeight;
            }
            pages.back().rows.push_back(i);
            y += g.heights[i];
        }
    }
    return pages;
}

} // namespace

bool PaintReport(QPagedPaintDevice &device, const ReportOptions &options, const FigureTable &table)
{
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Millimeter);
    const double width = area.width();
    const double pageHeight = area.height() - FooterHeight;

    // First measure, then paint: the footer tells the number of pages.
    const Pen measure(device, nullptr);
    const Grid grid = Measure(measure, table, width);
    const bool banded = Banded(table);
    const auto pages = Paginate(table, grid, PaintTop(measure, options, grid, banded, width), pageHeight);

    QPainter painter(&device);
    if (!painter.isActive())
        return false;
    const Pen pen(device, &painter);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            device.newPage();
        const Page &page = pages[p];
        const auto columns = grid.columns(page.group);
        double y = page.top ? PaintTop(pen, options, grid, banded, width) : 0;
        if (!page.rows.empty())
            PaintHead(pen, grid, columns, y);
        y += grid.headHeight;
        bool previousTotal = false;
        for (std::size_t i : page.rows) {
            const bool total = table.rows[i].kind == FigureRow::Kind::Total;
            PaintRow(pen, table, grid, i, columns, y, total && !previousTotal);
            previousTotal = total;
            y += grid.heights[i];
        }
        PaintFooter(pen, width, area.height(), int(p) + 1, int(pages.size()));
    }
    return painter.end();
}

bool WriteReportPdf(const ReportOptions &options, const FigureTable &table, const QString &path, QString *error)
{
    return WritePagesPdf(path, SheetTitle(options.title), QPageLayout::Landscape,
                         [&](QPagedPaintDevice &device) { return PaintReport(device, options, table); }, error);
}

ReportOptions ClassReportOptions(const ClassReport &report)
{
    ReportOptions options;
    options.title = Q(report.title);
    for (const auto &[fact, value] : report.facts)
        options.lines << Q(fact + ": " + value);
    options.notesHead = QStringLiteral("Schwache Themen");
    options.notes << Q(report.weakTopics);
    for (const std::string &line : report.notPractising)
        options.notes << Q(line);
    options.legend = Q(ClassCellLegend());
    return options;
}

bool PaintClassReport(QPagedPaintDevice &device, const ClassReport &report)
{
    return PaintReport(device, ClassReportOptions(report), report.table);
}

bool WriteClassReportPdf(const ClassReport &report, const QString &path, QString *error)
{
    return WriteReportPdf(ClassReportOptions(report), report.table, path, error);
}

bool WriteClassReportCsv(const ClassReport &report, const QString &path, QString *error)
{
    return WriteWholeFile(path, ClassReportCsv(report), error);
}

} // namespace quadrivo::worksheet
