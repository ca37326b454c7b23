/*
 * Shows the learner's record as a table of topics under class headings and, below it, a chart of
 * solved and unsolved tasks per day. The owner pushes data in through showTallies and showDays;
 * both keep a copy, so that the filter box and a new selection can redraw without asking again.
 * Table and chart meet in selectedTopic, which reads the topic id stored in the selected row. A
 * selection redraws the chart from the days already held and then emits selectionChanged, and
 * figures for another topic arrive only with the next showDays. Exporting and resetting end in
 * signals; nothing is written or deleted here.
 */
#include "windows/progress.h"

#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/fonts.h"
#include "widgets/texts.h"
#include "widgets/imageview.h"
#include "widgets/windowsetup.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTableWidget>

#include <algorithm>
#include <tuple>
#include <utility>

namespace quadrivo {

namespace {

// The figures count tasks; what each means is written down with the query
// that computes it (record/record.cpp).
const QStringList Columns{QStringLiteral("Thema"),           QStringLiteral("Aufgaben"),
                          QStringLiteral("beim\n1. Versuch"), QStringLiteral("später\ngelöst"),
                          QStringLiteral("nicht\ngelöst"),    QStringLiteral("aufgedeckt"),
                          QStringLiteral("Anteil\nrichtig"),  QStringLiteral("Zeit"),
                          QStringLiteral("Zuletzt\ngeübt")};

// The topic column's width at least; a longer name widens it.
constexpr int NameColumnWidth = 220;

// Legend and bars both take their colours from here, so a change keeps the two in step.
constexpr QRgb RightColour = qRgb(0, 150, 0);
constexpr QRgb WrongColour = qRgb(200, 0, 0);
constexpr QRgb GridColour = qRgb(220, 220, 220);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);

// Makes a cell that can be selected but not edited. The caller hands it to the table with setItem,
// which takes ownership. The number flag only right-aligns the text; the date column uses it too.
QTableWidgetItem *cell(const QString &text, bool number)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The step of the chart's value lines: 1, 2, 5, 10, 20, ... so that at most
// five lines fit under the highest bar.
int gridStep(int highest)
{
    // The first step whose fivefold reaches the highest value wins: for 12, 1 and 2 reach only 5
    // and 10, so 5 is returned; for 26, 5 reaches 25 and the step becomes 10. The arithmetic is in
    // long long because the product can pass the range of int before the loop ends. Zero gives 1.
    for (long long step = 1;; step *= 10)
        for (long long f : {1, 2, 5})
            if (highest <= step * f * 5)
                return int(step * f);
}

} // namespace

// Qt::Window makes this a window of its own even when it has a parent. The children are placed by
// fixed coordinates, without a layout.
ProgressWindow::ProgressWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Lernstand"));
    setWindowTitle(QStringLiteral("Lernstand"));
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 11));
    // The coordinates below are laid out for this size, so a change here means moving the children
    // as well.
    setFixedSize(880, 600);
    // Centred on the screen, like the exercise windows.
    if (QGuiApplication::primaryScreen())
        move(CentredOnDesktop(size()).topLeft());

    Table = new QTableWidget(0, int(Columns.size()), this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setGeometry(8, 8, 864, 300);
    Table->setHorizontalHeaderLabels(Columns);
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->verticalHeader()->setDefaultSectionSize(20);
    // One width for each column but the last, which takes the remaining room through
    // setStretchLastSection. A new column needs its width here at the same position as its title
    // in Columns.
    const int widths[] = {NameColumnWidth, 60, 66, 50, 50, 70, 52, 50};
    for (int c = 0; c < int(std::size(widths)); ++c)
        Table->setColumnWidth(c, widths[c]);
    // A long topic name widens its column rather than being cut off; the
    // table then scrolls sideways.
    Table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Table->setTextElideMode(Qt::ElideNone);
    Table->setWordWrap(false);
    Table->horizontalHeader()->setStretchLastSection(true);
    setAccessible(Table, "Lernstand je Thema",
                  "Aufgaben, davon beim ersten Versuch gelöst, später gelöst, nicht gelöst und "
                  "aufgedeckt, Anteil richtig, Zeit und letzter Übungstag jedes Themas, nach Klassen "
                  "geordnet; das gewählte Thema zeigt das Diagramm");

    Chart = new ImageView(this, QStringLiteral("Chart"), QRect(8, 316, 864, 210));
    setAccessible(Chart, "Gelöste und nicht gelöste Aufgaben der letzten 28 Tage",
                  "Ein Säulenpaar je Tag: grün gelöst, rot nicht gelöst");

    // Stays empty until setNote fills it; it wraps, as the box has room for more than one short
    // line.
    Hinweis = makeStaticText(this, QStringLiteral("Hinweis"), QRect(8, 532, 864, 28), QString());
    Hinweis->setWordWrap(true);

    HideUnpractised = new QCheckBox(QStringLiteral("Nicht geübte Themen aus&blenden"), this);
    HideUnpractised->setObjectName(QStringLiteral("HideUnpractised"));
    HideUnpractised->setGeometry(8, 566, 300, 27);
    setAccessible(HideUnpractised, CaptionAsName, "Zeigt nur die Themen, die schon geübt wurden");

    Exportieren = makeButton(this, QStringLiteral("Exportieren"), QRect(560, 566, 100, 27),
                             QStringLiteral("&Exportieren…"));
    setAccessible(Exportieren, CaptionAsName, "Speichert alle Antworten als CSV-Datei");
    Zuruecksetzen = makeButton(this, QStringLiteral("Zuruecksetzen"), QRect(668, 566, 100, 27),
                               QStringLiteral("&Zurücksetzen"));
    setAccessible(Zuruecksetzen, CaptionAsName, "Löscht den ganzen Lernstand nach einer Rückfrage");
    Schliessen = makeButton(this, QStringLiteral("Schliessen"), QRect(776, 566, 96, 27),
                            QStringLiteral("&Schließen"));
    setAccessible(Schliessen, CaptionAsName, ClosesTheWindow);
    setTabChain({Table, HideUnpractised, Exportieren, Zuruecksetzen, Schliessen});
    // Escape closes the window, as it does a dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::hide);
    // The filter works on the tallies already held, so toggling it needs no new query.
    connect(HideUnpractised, &QCheckBox::toggled, this, &ProgressWindow::fillTable);

    // fillTable blocks the table's signals, so this runs for a selection made by the user and not
    // for one restored during a refill. The chart is redrawn first, with the new topic in its
    // title.
    connect(Table, &QTableWidget::itemSelectionChanged, this, [this] {
        drawChart();
        emit selectionChanged();
    });
    connect(Exportieren, &QPushButton::clicked, this, &ProgressWindow::ExportierenClick);
    connect(Zuruecksetzen, &QPushButton::clicked, this, &ProgressWindow::ZuruecksetzenClick);
    connect(Schliessen, &QPushButton::clicked, this, &QWidget::hide);
    // drawChart indexes days_ from 0 to ChartDays - 1 without a check, so the vector must have its
    // full length before the first selection can trigger a drawing.
    days_.resize(ChartDays);
    today_ = QDate::currentDate();
}

// Keeps the rows for later refills by the filter box. They must arrive ordered by class, because
// fillTable starts a heading whenever the class changes.
void ProgressWindow::showTallies(const std::vector<TopicTally> &rows)
{
    tallies_ = rows;
    fillTable();
}

// Rebuilds the whole table from tallies_ and puts the selection back by topic id, since row
// numbers shift when rows are filtered or added.
void ProgressWindow::fillTable()
{
    // Read before the rows are cleared; afterwards the id would be gone with its item.
    const std::string selected = selectedTopic();
    const bool hideUnpractised = HideUnpractised->isChecked();
    // A topic never practised is shown in the colour of disabled text.
    const QBrush unpractised = palette().brush(QPalette::Disabled, QPalette::Text);
    // Holds until the function returns and so covers both the clearing and the selectRow at the
    // end. Without it a mere refill would redraw the chart and emit selectionChanged.
    const QSignalBlocker quiet(Table);
    Table->clearContents();
    // Spans belong to the view and not to the items, so clearContents leaves them in place.
    Table->clearSpans();
    Table->setRowCount(0);
    QFont bold = Table->font();
    bold.setBold(true);
    std::string klasse;
    int selectRow = -1;
    for (const TopicTally &t : tallies_) {
        // Skipped before the heading is considered, so a class whose topics are all filtered out
        // gets no heading either.
        if (!t.topic || (hideUnpractised && t.tasks == 0))
            continue;
        // Compares with the class of the last row shown. Rows of classes A, A, B give two
        // headings, while A, B, A would give three.
        if (ClassCaption(*t.topic) != klasse) {
            klasse = ClassCaption(*t.topic);
            const int r = Table->rowCount();
            Table->insertRow(r);
            QTableWidgetItem *head = cell(qtext(klasse), false);
            head->setFont(bold);
            Table->setItem(r, 0, head);
            // The heading has an item in column 0 only and carries no id. Its span also tells
            // fitNames to leave it out.
            Table->setSpan(r, 0, 1, Table->columnCount());
        }
        const int r = Table->rowCount();
        Table->insertRow(r);
        QTableWidgetItem *name = cell(QStringLiteral("   ") + qtext(PathInClass(*t.topic)), false);
        const QString id = QString::fromUtf8(t.topic->id.data(), qsizetype(t.topic->id.size()));
        // The id travels with the row; selectedTopic reads it back, as the visible name is
        // indented and is no key.
        name->setData(Qt::UserRole, id);
        Table->setItem(r, 0, name);
        int column = 1;
        // The order must follow the titles in Columns, from column 1 to column 5.
        for (int count : {t.tasks, t.firstTry, t.later, t.notSolved, t.revealed})
            Table->setItem(r, column++, cell(QString::number(count), true));
        // The share is taken of the judged tasks, not of all tasks in column 1.
        Table->setItem(r, 6, cell(qtext(ShareText(t.firstTry, t.judged)), true));
        Table->setItem(r, 7, cell(qtext(DurationText(t.seconds)), true));
        // A time of 0 stands for never practised and shows a dash; otherwise the day is given in
        // local time.
        Table->setItem(r, 8, cell(t.last > 0 ? QDateTime::fromSecsSinceEpoch(t.last)
                                                   .date()
                                                   .toString(QStringLiteral("dd.MM.yyyy"))
                                             : QStringLiteral("–"),
                                  true));
        // Relies on the cells set above filling every column of a topic row: item() returns null
        // for an empty cell, so a new column needs its cell before this loop.
        if (t.tasks == 0)
            for (int c = 0; c < Table->columnCount(); ++c)
                Table->item(r, c)->setForeground(unpractised);
        if (id.toStdString() == selected)
            selectRow = r;
    }
    fitNames();
    if (selectRow >= 0)
        Table->selectRow(selectRow);
}

// The topic column as wide as its longest name, so that no name is cut off;
// a class heading spans the row and does not count.
void ProgressWindow::fitNames()
{
    // Starts from the width the column's own title needs. The rows must already be filled, so
    // fillTable calls this after its loop.
    int widest = Table->horizontalHeader()->sectionSizeHint(0);
    const QFontMetrics metrics(Table->font());
    for (int r = 0; r < Table->rowCount(); ++r)
        if (Table->columnSpan(r, 0) == 1)
            if (const QTableWidgetItem *item = Table->item(r, 0))
                widest = std::max(widest, metrics.horizontalAdvance(item->text()) + 12);
    // The 12 pixels added above are room around the text: a name 230 wide gives a column of 242,
    // one 150 wide leaves it at 220.
    Table->setColumnWidth(0, std::max(widest, NameColumnWidth));
}

void ProgressWindow::showDays(const std::vector<DayTally> &days, const QDate &today)
{
    days_ = days;
    // Guarantees the length drawChart needs. Padding and cutting both happen at the end, where the
    // newest days are, so the caller should pass exactly ChartDays entries.
    days_.resize(ChartDays);
    today_ = today;
    drawChart();
}

void ProgressWindow::setNote(const QString &text)
{
    Hinweis->setText(text);
}

void ProgressWindow::setResettable(bool resettable)
{
    Zuruecksetzen->setEnabled(resettable);
}

// Whole rows are selected, so the item in column 0 is among the selected ones. A class heading has
// no id and yields an empty string, just as no selection does; the chart then speaks of all
// topics.
std::string ProgressWindow::selectedTopic() const
{
    const auto items = Table->selectedItems();
    for (const QTableWidgetItem *item : items)
        if (item->column() == 0)
            return item->data(Qt::UserRole).toString().toStdString();
    return {};
}

// Paints the chart anew from days_, today_ and the selected topic. The white rectangle comes first
// because the canvas still holds the previous drawing.
void ProgressWindow::drawChart()
{
    Canvas &c = Chart->canvas();
    const int w = c.width(), h = c.height();
    c.setPenColor(White);
    c.setBrushColor(White);
    c.rectangle(0, 0, w, h);

    const QFont font = uiFont(QStringLiteral("Arial"), 12);
    const QFontMetrics metrics(font);
    c.setFont(font);
    c.setPenColor(Black);
    const std::string id = selectedTopic();
    // An id that TopicById does not find falls back to the title for all topics.
    const Topic *topic = id.empty() ? nullptr : TopicById(id);
    c.textOut(8, 4, QStringLiteral("Letzte 28 Tage: ")
                        + (topic ? qtext(MenuPath(*topic)) : QStringLiteral("alle Themen")));
    // The legend, at the top right.
    int x = w - 8 - metrics.horizontalAdvance(QStringLiteral("gelöst")) - 24
            - metrics.horizontalAdvance(QStringLiteral("nicht gelöst")) - 20;
    for (const auto &[colour, label] : {std::pair{RightColour, QStringLiteral("gelöst")},
                                        std::pair{WrongColour, QStringLiteral("nicht gelöst")}}) {
        c.setPenColor(colour);
        c.setBrushColor(colour);
        c.rectangle(x, 8, x + 10, 18);
        c.setPenColor(Black);
        c.setBrushColor(White);
        c.textOut(x + 14, 4, label);
        // Swatch and gap take 14 pixels before the label and 10 follow it, which makes the 24 in
        // the starting x. The second label ends 14 pixels from the right edge.
        x += 14 + metrics.horizontalAdvance(label) + 10;
    }

    // The margins hold the value labels on the left, the title and legend above and the day labels
    // below.
    const int left = 44, right = w - 8, top = 30, bottom = h - 22;
    int highest = 0;
    for (const DayTally &d : days_)
        highest = std::max({highest, d.right, d.wrong});
    // Both colours share one scale. For a highest value of 12 the step is 5 and scaleTop is
    // rounded up to 15, giving lines at 0, 5, 10 and 15. Without any tasks both are 1, so yOf does
    // not divide by zero.
    const int step = gridStep(std::max(highest, 1));
    const int scaleTop = std::max(1, (highest + step - 1) / step) * step;
    // Maps 0 to bottom and scaleTop to top. On a canvas 210 high these are 188 and 30, so 12 of 15
    // lies 126 pixels up, at 62.
    const auto yOf = [&](long long value) {
        return bottom - int(value * (bottom - top) / scaleTop);
    };
    for (long long v = 0; v <= scaleTop; v += step) {
        const int y = yOf(v);
        c.setPenColor(v == 0 ? Black : GridColour);
        c.line(left, y, right, y);
        const QString label = QString::number(v);
        c.setPenColor(Black);
        c.textOut(left - 6 - metrics.horizontalAdvance(label), y - metrics.height() / 2, label);
    }
    c.setPenColor(Black);
    c.line(left, top, left, bottom + 1);

    // On a canvas 864 wide a day gets 29 pixels and each bar 11; x0 is then 47 for the first day,
    // which centres the pair in its slot. The slot stays a double so that rounding does not add up
    // across the days.
    const double slot = double(right - left) / ChartDays;
    const int bar = std::max(2, int(slot / 2) - 3);
    for (int i = 0; i < ChartDays; ++i) {
        const int x0 = left + int(i * slot) + int(slot) / 2 - bar;
        const DayTally &d = days_[std::size_t(i)];
        for (const auto &[value, colour, at] : {std::tuple{d.right, RightColour, x0},
                                                std::tuple{d.wrong, WrongColour, x0 + bar}}) {
            if (value <= 0)
                continue;
            c.setPenColor(colour);
            c.setBrushColor(colour);
            c.rectangle(at, yOf(value), at + bar, bottom);
        }
        // Days back from today, which is the last entry. With 28 days the labels fall on i = 6,
        // 13, 20 and 27, that is 21, 14, 7 and 0 days back, each centred where its two bars meet.
        const int back = ChartDays - 1 - i;
        if (back % 7 == 0) {
            c.setPenColor(Black);
            c.setBrushColor(White);
            const QString label = back == 0 ? QStringLiteral("heute")
                                             : today_.addDays(-back).toString(QStringLiteral("dd.MM."));
            c.textOut(x0 + bar - metrics.horizontalAdvance(label) / 2, bottom + 3, label);
        }
    }
    if (highest == 0) {
        const QString none = QStringLiteral("Keine Aufgaben in diesen Tagen");
        c.setPenColor(Black);
        c.setBrushColor(White);
        c.textOut((left + right - metrics.horizontalAdvance(none)) / 2, (top + bottom) / 2 - 8, none);
    }
}

// Lets the user choose a file and passes its name on with exportRequested; cancelling emits
// nothing. open() returns at once, so the dialog lives on the heap and deletes itself when closed.
void ProgressWindow::ExportierenClick()
{
    auto *dialog = new QFileDialog(this, QStringLiteral("Lernstand exportieren"));
    dialog->setObjectName(QStringLiteral("ExportDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilter(QStringLiteral("CSV-Dateien (*.csv)"));
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Date and time: two exports of one day do not meet.
    dialog->selectFile(QStringLiteral("lernstand-%1.csv")
                           .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmm"))));
    connect(dialog, &QFileDialog::fileSelected, this, &ProgressWindow::exportRequested);
    dialog->open();
}

// Asks without blocking and emits resetConfirmed on Yes alone. The table keeps its rows until the
// owner calls showTallies again.
void ProgressWindow::ZuruecksetzenClick()
{
    auto *box = new QMessageBox(QMessageBox::Question, QStringLiteral("Lernstand"),
                                QStringLiteral("Soll der ganze Lernstand gelöscht werden?"),
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Pressing Enter unthinkingly must not delete the record.
    box->setDefaultButton(QMessageBox::No);
    keepDesignedCaptions(box);
    // The box is still alive when finished arrives, so its clicked button can be read here.
    connect(box, &QMessageBox::finished, this, [this, box] {
        if (box->standardButton(box->clickedButton()) == QMessageBox::Yes)
            emit resetConfirmed();
    });
    box->open();
}

} // namespace quadrivo
