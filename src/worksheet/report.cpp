#include "worksheet/report.h"

#include "worksheet/page.h"
#include "worksheet/sheet.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace quadrivo::worksheet {

namespace {

// Spacing in the grid, in mm.
constexpr double Pad = 1;         // left and right of a cell's text
constexpr double Slack = 0.5;     // so that a text measured to fit is never cut
constexpr double RowPad = 0.9;    // above and below a row's text
constexpr double HeadMax = 70;    // the highest head; longer lines are cut
constexpr double MinFirst = 20;   // the first column (the names) is never narrower
constexpr double LegendGap = 3;   // between the table and the legend
constexpr double GridLine = 0.2;
constexpr double TotalRule = 0.6; // over the class's row

// The colours of the bands, as the window shows them
// (widgets/figuremodel.cpp), and the head's grey.
constexpr QRgb LowColour = qRgb(255, 180, 180);    // light red
constexpr QRgb MiddleColour = qRgb(255, 235, 156); // light yellow
constexpr QRgb HighColour = qRgb(198, 239, 206);   // light green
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

QStringList HeadLines(const FigureColumn &column)
{
    return Q(column.head).split(u'\n');
}

bool Banded(const FigureTable &table)
{
    for (const FigureRow &row : table.rows)
        for (const FigureCell &cell : row.cells)
            if (cell.coloured)
                return true;
    return false;
}

// The fonts and sizes of the grid.
struct Grid {
    QFont font, bold;
    double rowHeight = 0;
    double headHeight = 0;
    std::vector<double> widths; // per column

    double width() const
    {
        double sum = 0;
        for (double w : widths)
            sum += w;
        return sum;
    }
};

// The grid that shows every text whole in a font of that size: a column
// as wide as its widest cell or the lines of its turned head, the head as
// high as its longest line.
Grid Measure(const Pen &pen, const FigureTable &table, double points)
{
    Grid g;
    g.font = SheetFont(points);
    g.bold = SheetFont(points, true);
    g.rowHeight = pen.lineHeight(g.font) + 2 * RowPad;
    const double line = pen.lineHeight(g.bold);
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const QStringList lines = HeadLines(table.columns[c]);
        double w = double(lines.size()) * line;
        for (const QString &l : lines)
            g.headHeight = std::max(g.headHeight, pen.width(g.bold, l));
        for (const FigureRow &row : table.rows)
            if (row.kind != FigureRow::Kind::Heading && c < row.cells.size())
                w = std::max(w, pen.width(row.kind == FigureRow::Kind::Total ? g.bold : g.font,
                                          Q(row.cells[c].text)));
        g.widths.push_back(w + 2 * Pad + Slack);
    }
    g.headHeight = std::min(g.headHeight + 2 * Pad + Slack, HeadMax);
    return g;
}

// The grid at 9 pt, or at 8 pt when that is wider than the page. What is
// still too wide is taken from the first column, then from every column
// alike; the texts are then cut to their cells.
Grid Fit(const Pen &pen, const FigureTable &table, double width)
{
    Grid g = Measure(pen, table, 9);
    if (g.width() <= width)
        return g;
    g = Measure(pen, table, 8);
    if (!g.widths.empty() && g.width() > width)
        g.widths[0] = std::min(g.widths[0], std::max(MinFirst, g.widths[0] - (g.width() - width)));
    if (const double total = g.width(); total > width)
        for (double &w : g.widths)
            w *= width / total;
    return g;
}

// The title and the lines at the top of the first page. Returns the height.
double PaintTop(const Pen &pen, const ReportOptions &options, double width)
{
    static const QFont titleFont = SheetFont(16, true);
    double y = pen.paragraph(titleFont, SheetTitle(options.title), 0, 0, width) + 3;
    for (const QString &line : options.lines)
        y += pen.paragraph(BodyFont(), SheetTitle(line), 0, y, width) + 0.5;
    return y + 5;
}

// The head row: each column's head turned to read from bottom to top, its
// lines side by side.
void PaintHead(const Pen &pen, const FigureTable &table, const Grid &g, double top)
{
    double x = 0;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const QRectF cell(x, top, g.widths[c], g.headHeight);
        pen.fill(cell, QColor(HeadColour));
        pen.box(cell, GridLine);
        if (QPainter *painter = pen.painter()) {
            QStringList lines = HeadLines(table.columns[c]);
            for (QString &l : lines)
                l = pen.elided(g.bold, l, g.headHeight - 2 * Pad);
            painter->save();
            painter->translate(pen.px(x), pen.px(top + g.headHeight));
            painter->rotate(-90);
            pen.text(g.bold, QRectF(Pad, 0, g.headHeight - 2 * Pad, g.widths[c]), Qt::AlignLeft | Qt::AlignVCenter,
                     lines.join(u'\n'));
            painter->restore();
        }
        x += g.widths[c];
    }
}

// A row of the grid: a heading as one bold line across, a row of figures
// cell by cell, the class's row bold under a rule.
void PaintRow(const Pen &pen, const FigureTable &table, const FigureRow &row, const Grid &g, double top)
{
    if (row.kind == FigureRow::Kind::Heading) {
        const QRectF r(0, top, g.width(), g.rowHeight);
        const QString text = row.cells.empty() ? QString() : Q(row.cells[0].text);
        pen.box(r, GridLine);
        pen.text(g.bold, r.adjusted(Pad, 0, -Pad, 0), Qt::AlignLeft | Qt::AlignVCenter,
                 pen.elided(g.bold, text, r.width() - 2 * Pad));
        return;
    }
    const QFont &font = row.kind == FigureRow::Kind::Total ? g.bold : g.font;
    double x = 0;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const QRectF r(x, top, g.widths[c], g.rowHeight);
        if (c < row.cells.size()) {
            const FigureCell &cell = row.cells[c];
            if (cell.coloured && cell.band != ShareBand::None)
                pen.fill(r, BandColour(cell.band));
            const int align = table.columns[c].number ? Qt::AlignRight : Qt::AlignLeft;
            pen.text(font, r.adjusted(Pad, 0, -Pad, 0), align | Qt::AlignVCenter,
                     pen.elided(font, Q(cell.text), r.width() - 2 * Pad));
        }
        pen.box(r, GridLine);
        x += g.widths[c];
    }
    if (row.kind == FigureRow::Kind::Total)
        pen.rule(0, top, g.width(), TotalRule);
}

// «Anteil richtig (Aufgaben):», then a swatch of each band's colour with
// its words.
void PaintLegend(const Pen &pen, const Grid &g, double top)
{
    const auto words = [&](double x, const QString &text) {
        const double w = pen.width(g.font, text) + Slack;
        pen.text(g.font, QRectF(x, top, w, g.rowHeight), Qt::AlignLeft | Qt::AlignVCenter, text);
        return x + w;
    };
    double x = words(0, QStringLiteral("Anteil richtig (Aufgaben):")) + 3;
    for (ShareBand band : {ShareBand::Low, ShareBand::Middle, ShareBand::High, ShareBand::None}) {
        const QRectF swatch(x, top + (g.rowHeight - 3) / 2, 5, 3);
        pen.fill(swatch, BandColour(band));
        pen.box(swatch, GridLine);
        x = words(x + 6.5, Q(BandText(band))) + 5;
    }
}

// The rows of each page, by index, under the page's head row. A heading
// goes with the row after it, the last row with the legend.
std::vector<std::vector<std::size_t>> Paginate(const FigureTable &table, const Grid &g, double firstTop,
                                               double pageHeight, double legend)
{
    const std::size_t n = table.rows.size();
    std::vector<double> need(n); // the height that must fit from a row on
    for (std::size_t i = n; i-- > 0;) {
        need[i] = g.rowHeight + (i + 1 == n ? legend : 0);
        if (table.rows[i].kind == FigureRow::Kind::Heading && i + 1 < n)
            need[i] += need[i + 1];
    }
    std::vector<std::vector<std::size_t>> pages(1);
    double y = firstTop + g.headHeight;
    for (std::size_t i = 0; i < n; ++i) {
        if (y + need[i] > pageHeight && y > g.headHeight) {
            pages.emplace_back();
            y = g.headHeight;
        }
        pages.back().push_back(i);
        y += g.rowHeight;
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
    const Grid grid = Fit(measure, table, width);
    const bool banded = Banded(table);
    const auto pages = Paginate(table, grid, PaintTop(measure, options, width), pageHeight,
                                banded ? LegendGap + grid.rowHeight : 0);

    QPainter painter(&device);
    if (!painter.isActive())
        return false;
    const Pen pen(device, &painter);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            device.newPage();
        double y = p == 0 ? PaintTop(pen, options, width) : 0;
        PaintHead(pen, table, grid, y);
        y += grid.headHeight;
        for (std::size_t i : pages[p]) {
            PaintRow(pen, table, table.rows[i], grid, y);
            y += grid.rowHeight;
        }
        if (banded && p + 1 == pages.size())
            PaintLegend(pen, grid, y + LegendGap);
        PaintFooter(pen, width, area.height(), int(p) + 1, int(pages.size()));
    }
    return painter.end();
}

bool WriteReportPdf(const ReportOptions &options, const FigureTable &table, const QString &path, QString *error)
{
    return WritePagesPdf(path, SheetTitle(options.title), QPageLayout::Landscape,
                         [&](QPagedPaintDevice &device) { return PaintReport(device, options, table); }, error);
}

} // namespace quadrivo::worksheet
