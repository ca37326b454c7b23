/*
 * Paints a worksheet and, when asked, its answer key on a paged device, and turns the title, topic
 * ids and seed that arrive as text into usable values. PaintSheet calls PaintHeader and PaintTask
 * twice: first with a Pen that has no painter, just for the heights, then with one that draws. In
 * between, Paginate turns the heights into a page and a top for each task. The two passes fit
 * together only while a paint function returns the same height in both, so a change to spacing
 * belongs inside these functions and not in one pass. Lengths are in mm.
 */
#include "worksheet/sheet.h"

#include "core/random.h"
#include "worksheet/page.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <chrono>

namespace quadrivo::worksheet {

namespace {

// Spacing, in mm.
constexpr double Gap = 7;         // between two tasks
constexpr double HeadingHeight = 7;
constexpr double PictureGap = 6;  // between the picture and the text column
constexpr double LineHeight = 11; // a row of boxes
constexpr double BoxHeight = 8;
constexpr double CellHeight = 9;

const QFont &BoxFont()
{
    static const QFont f = SheetFont(11, true);
    return f;
}

// A row of texts and boxes from left to right, wrapped where the column
// ends. Returns its height. In the key, answer boxes show their answers.
double PaintRow(const Pen &pen, const Row &row, double left, double top, double width, bool key)
{
    // Offsets from left and top; y is the top of the current row.
    double x = 0, y = 0;
    for (const Piece &piece : row) {
        if (piece.kind == Piece::Kind::KeyText && !key)
            continue;
        const bool text = piece.kind == Piece::Kind::Text || piece.kind == Piece::Kind::KeyText;
        const double w = text ? pen.width(BodyFont(), piece.text) + 2 : piece.width + 2;
        // With a width of 100 and pieces of 40, 40 and 30, the third would end at 110 and so
        // starts a second row, making the height 22. The test x > 0 keeps a piece wider than the
        // column from leaving an empty row above it.
        if (x > 0 && x + w > width) {
            x = 0;
            y += LineHeight;
        }
        // Centres the box in its row: (11 - 8) / 2 leaves 1.5 above and below.
        const double baseTop = top + y + (LineHeight - BoxHeight) / 2;
        if (text) {
            pen.text(BodyFont(), QRectF(left + x, baseTop, w, BoxHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     piece.text);
        } else {
            // A raised box is 6 high and starts 1.5 above the row's own top, so it reaches into
            // the space over the row.
            const QRectF box = piece.raised ? QRectF(left + x, baseTop - 3, piece.width, BoxHeight - 2)
                                            : QRectF(left + x, baseTop, piece.width, BoxHeight);
            pen.box(box);
            if (piece.kind == Piece::Kind::Given || key)
                pen.text(BoxFont(), box, Qt::AlignCenter, piece.text);
        }
        x += w;
    }
    // The last row counts in full, so even an empty row returns 11.
    return y + LineHeight;
}

bool Has(const Row &row, Piece::Kind kind)
{
    for (const Piece &p : row)
        if (p.kind == kind)
            return true;
    return false;
}

// The sheet shows every row but those only the key shows; the key shows the
// rows with answers and the solutions as a teacher writes them.
bool Shown(const Row &row, bool key)
{
    if (key)
        return Has(row, Piece::Kind::Answer) || Has(row, Piece::Kind::KeyText);
    // An empty row gives false here and takes no height on the sheet.
    return std::any_of(row.begin(), row.end(), [](const Piece &p) { return p.kind != Piece::Kind::KeyText; });
}

// A table of value cells, each cell a framed box.
double PaintTable(const Pen &pen, const std::vector<Row> &table, double left, double top, bool key)
{
    double y = 0;
    for (const Row &row : table) {
        double x = 0;
        for (const Piece &cell : row) {
            // Text cells have a fixed width and ignore cell.width. The cells touch, as x grows by
            // w with no gap, unlike the pieces in PaintRow.
            const double w = cell.kind == Piece::Kind::Text ? 10 : cell.width;
            const QRectF r(left + x, top + y, w, CellHeight);
            pen.box(r);
            if (cell.kind != Piece::Kind::Answer || key)
                pen.text(cell.kind == Piece::Kind::Text ? BodyFont() : BoxFont(), r, Qt::AlignCenter,
                         cell.text);
            x += w;
        }
        y += CellHeight;
    }
    return y + 3;
}

// One task on the sheet, or its entry in the key. Returns its height.
double PaintTask(const Pen &pen, const PaperTask &task, int number, double top, double width, bool key)
{
    static const QFont headingFont = SheetFont(12, true);
    pen.text(headingFont, QRectF(0, top, width, HeadingHeight), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("%1.  %2").arg(number).arg(task.heading));
    double y = top + HeadingHeight + 1;
    const double indent = 8;
    // The text column starts at the indent and moves to the right of the picture if one is
    // painted; the key has no pictures, so its text gets the full width.
    double pictureHeight = 0, column = indent;
    if (!key && task.picture) {
        const QRect area = PaperArea(*task.picture);
        // Keeps the proportions of the picture's area: 300 by 200 pixels at a width of 60 become
        // 40 high.
        pictureHeight = task.pictureWidth * area.height() / area.width();
        pen.picture(*task.picture, QRectF(indent, y, task.pictureWidth, pictureHeight));
        column = indent + task.pictureWidth + PictureGap;
    }
    const double columnWidth = width - column;
    double h = 0;
    if (!key) {
        for (const QString &paragraph : task.given) {
            h += pen.paragraph(BodyFont(), paragraph, column, y + h, columnWidth) + 1.5;
        }
    }
    if (!task.table.empty() && (!key || task.answersInKey))
        h += PaintTable(pen, task.table, column, y + h, key);
    // A key entry has either its table and rows with the answers filled in or, without
    // answersInKey, the revealed lines instead.
    if (!key || task.answersInKey) {
        for (const Row &row : task.rows)
            if (Shown(row, key))
                h += PaintRow(pen, row, column, y + h, columnWidth, key);
    } else {
        for (const QString &line : task.revealed) {
            h += pen.paragraph(BodyFont(), line, column, y + h, columnWidth) + 1.5;
        }
    }
    // Text and picture stand side by side, so the higher one counts: text of 25 beside a picture
    // of 40 makes 7 + 1 + 40 + 7 = 55 on the sheet.
    return HeadingHeight + 1 + std::max(h, pictureHeight) + (key ? Gap / 2 : Gap);
}

// The title, «Name:» and «Datum:» at the top of the first page; the key's
// title at the top of its first page. Returns the height.
double PaintHeader(const Pen &pen, const QString &title, double width, bool key)
{
    static const QFont titleFont = SheetFont(16, true);
    const QString text = key ? QStringLiteral("Lösungen: %1").arg(title) : title;
    double y = pen.paragraph(titleFont, text, 0, 0, width) + 4;
    if (!key) {
        const double nameWidth = pen.width(BodyFont(), QStringLiteral("Name:")) + 2;
        // The date starts at 62 % of the width, and the line for the name stops 6 before it: at a
        // width of 180, 111.6 and 105.6.
        const double dateLeft = width * 0.62;
        const double dateWidth = pen.width(BodyFont(), QStringLiteral("Datum:")) + 2;
        pen.text(BodyFont(), QRectF(0, y, nameWidth, 7), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Name:"));
        pen.rule(nameWidth, y + 7, dateLeft - 6);
        pen.text(BodyFont(), QRectF(dateLeft, y, dateWidth, 7), Qt::AlignLeft | Qt::AlignBottom,
                 QStringLiteral("Datum:"));
        pen.rule(dateLeft + dateWidth, y + 7, width);
        y += 7;
    }
    return y + Gap;
}

// Which page each block starts on, and where.
struct Placement {
    // Counted from 0 through sheet and key together; only the footer adds 1.
    int page;
    double top;
};

// Places blocks in order and never splits one. With firstTop 30, pageHeight 250 and three heights
// of 100, the tops are 30 and 130 on the first page, then 0 on the next, because 230 + 100 is over
// 250. Only the first page keeps room for a header.
std::vector<Placement> Paginate(const std::vector<double> &heights, double firstTop, double pageHeight,
                                int firstPage)
{
    std::vector<Placement> out;
    int page = firstPage;
    double y = firstTop;
    for (double h : heights) {
        // A task higher than a page starts on a page of its own.
        if (y + h > pageHeight && y > 0) {
            ++page;
            y = 0;
        }
        out.push_back({page, y});
        y += h;
    }
    return out;
}

} // namespace

// Cuts the title and puts a blank for each control character or line separator, so that it holds
// no line breaks. PaintSheet and WritePdf both pass the title through here.
QString SheetTitle(const QString &title)
{
    QString t = title.left(MaxTitleLength);
    for (QChar &c : t)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return t;
}

// Makes text fit for a one-line message. The ellipsis comes on top of length, so a cut text has
// length + 1 characters.
QString Quoted(const QString &text, int length)
{
    QString t = text.left(length);
    for (QChar &c : t)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u'?';
    return text.size() > length ? t + QStringLiteral("…") : t;
}

// Keeps the order of the ids and any duplicates, and skips empty parts, so "a,,b" gives two
// topics. The first bad id ends the search with nothing returned; error is written without a check
// and must not be null.
std::optional<std::vector<const Topic *>> TopicsFromIds(const QString &ids, QString *error)
{
    std::vector<const Topic *> topics;
    for (const QString &part : ids.split(u',')) {
        const QString id = part.trimmed();
        if (id.isEmpty())
            continue;
        // The view passed to TopicById points into this array, so it needs a name to outlive the
        // conversion.
        const QByteArray utf8 = id.toUtf8();
        const Topic *topic = TopicById(std::string_view(utf8.constData(), std::size_t(utf8.size())));
        if (!topic) {
            *error = QStringLiteral("Unknown topic '%1'; --list-topics tells the ids.").arg(Quoted(id));
            return std::nullopt;
        }
        if (!OnPaper(*topic)) {
            *error = QStringLiteral("The demonstration '%1' fills in its own answers and has no "
                                    "worksheet; choose an exercise topic.")
                         .arg(Quoted(id));
            return std::nullopt;
        }
        topics.push_back(topic);
    }
    if (topics.empty()) {
        *error = QStringLiteral("No topic given; --list-topics tells the ids.");
        return std::nullopt;
    }
    return topics;
}

// Takes a whole decimal number that fits 64 bits, with blanks around it allowed. Empty text, other
// characters or a number too large give nothing; a leading plus, which toULongLong accepts, is
// refused separately.
std::optional<std::uint64_t> SeedFromText(const QString &text)
{
    bool ok = false;
    const qulonglong seed = text.trimmed().toULongLong(&ok);
    if (!ok || text.trimmed().startsWith(u'+'))
        return std::nullopt;
    return std::uint64_t(seed);
}

std::uint64_t ClockSeed()
{
    // The remainder keeps the last six digits of the tick count: 98765432 gives 765432, and
    // 98000042 gives just 42.
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    // Short enough to read out and type again.
    return std::uint64_t(now) % 1000000;
}

std::vector<PaperTask> MakeTasks(const SheetOptions &options)
{
    std::vector<PaperTask> tasks;
    // Without this return, the remainder below would divide by zero.
    if (options.topics.empty())
        return tasks;
    // One source of draws serves all tasks in turn, so a task depends on the seed and on the draws
    // of those before it. Topics repeat in order: three topics and a count of five give topics 0,
    // 1, 2, 0, 1.
    SeededDraws draws(options.seed);
    for (int i = 0; i < options.count; ++i)
        tasks.push_back(MakePaperTask(draws, *options.topics[std::size_t(i) % options.topics.size()]));
    return tasks;
}

bool PaintSheet(QPagedPaintDevice &device, const SheetOptions &options, const std::vector<PaperTask> &tasks)
{
    const QPageLayout layout = device.pageLayout();
    const QRectF area = layout.paintRect(QPageLayout::Millimeter);
    const double width = area.width();
    const double pageHeight = area.height() - FooterHeight;

    // First measure, then paint: the footer tells the number of pages.
    const Pen measure(device, nullptr);
    const QString title = SheetTitle(options.title);
    const double headerHeight = PaintHeader(measure, title, width, false);
    const double keyHeaderHeight = PaintHeader(measure, title, width, true);
    std::vector<double> sheetHeights, keyHeights;
    // The top is 0 here because only the returned heights are used.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        sheetHeights.push_back(PaintTask(measure, tasks[i], int(i) + 1, 0, width, false));
        keyHeights.push_back(PaintTask(measure, tasks[i], int(i) + 1, 0, width, true));
    }
    const std::vector<Placement> sheet = Paginate(sheetHeights, headerHeight, pageHeight, 0);
    // A sheet without tasks still has one page, with its header.
    const int sheetPages = sheet.empty() ? 1 : sheet.back().page + 1;
    std::vector<Placement> keyPlaces;
    if (options.key)
        keyPlaces = Paginate(keyHeights, keyHeaderHeight, pageHeight, sheetPages);
    // The key starts on page index sheetPages, so its last index + 1 is the total: two sheet pages
    // and a key ending on index 2 make 3.
    const int pages = options.key ? (keyPlaces.empty() ? sheetPages + 1 : keyPlaces.back().page + 1)
                                  : sheetPages;

    QPainter painter(&device);
    if (!painter.isActive())
        return false;
    const Pen pen(device, &painter);
    int page = 0;
    // Reads page by reference, so it numbers the page current at the time of the call.
    const auto footer = [&] { PaintFooter(pen, width, area.height(), page + 1, pages); };
    // Finishes each page with its footer before newPage, since the painter cannot go back to it.
    // Does nothing if target is the current page.
    const auto toPage = [&](int target) {
        while (page < target) {
            footer();
            device.newPage();
            ++page;
        }
    };
    PaintHeader(pen, title, width, false);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        toPage(sheet[i].page);
        PaintTask(pen, tasks[i], int(i) + 1, sheet[i].top, width, false);
    }
    if (options.key) {
        // Needed even without tasks, so that the key's header does not land on the sheet's page.
        toPage(sheetPages);
        PaintHeader(pen, title, width, true);
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            toPage(keyPlaces[i].page);
            PaintTask(pen, tasks[i], int(i) + 1, keyPlaces[i].top, width, true);
        }
    }
    // toPage paints a footer only on leaving a page, so the last page gets its own here.
    footer();
    return painter.end();
}

// Makes the tasks from the options first. The overload below takes finished tasks and uses only
// the title and the key flag of the options.
bool WritePdf(const SheetOptions &options, const QString &path, QString *error)
{
    return WritePdf(options, MakeTasks(options), path, error);
}

bool WritePdf(const SheetOptions &options, const std::vector<PaperTask> &tasks, const QString &path,
              QString *error)
{
    return WritePagesPdf(path, SheetTitle(options.title), QPageLayout::Portrait,
                         [&](QPagedPaintDevice &device) { return PaintSheet(device, options, tasks); }, error);
}

} // namespace quadrivo::worksheet
