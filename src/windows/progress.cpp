/*
 * Shows the learner's tallies in a table and the tasks of recent days in a chart below it. The
 * tallies, the days and the current date are kept as last given, so that the table can be refilled
 * and the chart redrawn without asking for them again. A selection in the table redraws the chart
 * and is then announced, so that a receiver can supply other days through showDays. Export and
 * reset end in signals too; nothing is written or deleted here.
 */
#include "windows/progress.h"

#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/daychart.h"
#include "widgets/figuremodel.h"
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
#include <QTableView>

#include <algorithm>

namespace quadrivo {

namespace {

// The topic column's width at least; a longer name widens it.
constexpr int NameColumnWidth = 220;

} // namespace

ProgressWindow::ProgressWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Lernstand"));
    setWindowTitle(QStringLiteral("Lernstand"));
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 11));
    // The controls below have fixed rectangles and no layout, so the window must not change its
    // size.
    setFixedSize(880, 600);
    // Centred on the screen, like the exercise windows.
    if (QGuiApplication::primaryScreen())
        move(CentredOnDesktop(size()).topLeft());

    Table = new QTableView(this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setGeometry(8, 8, 864, 300);
    Figures = new FigureModel(this);
    Figures->setLook(palette().brush(QPalette::Disabled, QPalette::Text), Table->font());
    Figures->setTable(ProgressTable({}, false, DayText()));
    Table->setModel(Figures);
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows move between the cells; Tab leaves the table for the buttons.
    Table->setTabKeyNavigation(false);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->verticalHeader()->setDefaultSectionSize(20);
    // Widths from column 0 on. fitNames later replaces those of the first and the last column; the
    // columns between keep theirs.
    const int widths[] = {NameColumnWidth, 60, 66, 50, 50, 70, 52, 50};
    for (int c = 0; c < int(std::size(widths)); ++c)
        Table->setColumnWidth(c, widths[c]);
    // A long topic name widens its column rather than being cut off; the
    // table then scrolls sideways.
    Table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Table->setTextElideMode(Qt::ElideNone);
    Table->setWordWrap(false);
    // The last column is fitted by fitNames.
    // A click on a head sorts the topics of each class by it; until then
    // they stand in menu order.
    Table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling the sorting sorts at once by the column of the indicator, so the indicator has to
    // be cleared first.
    Table->setSortingEnabled(true);
    setAccessible(Table, "Lernstand je Thema",
                  "Aufgaben, davon beim ersten Versuch gelöst, später gelöst, nicht gelöst und "
                  "aufgedeckt, Anteil richtig, Zeit und letzter Übungstag jedes Themas, nach Klassen "
                  "geordnet; das gewählte Thema zeigt das Diagramm");

    Chart = new ImageView(this, QStringLiteral("Chart"), QRect(8, 316, 864, 210));
    setAccessible(Chart, "Aufgaben der letzten 28 Tage", DayChartDescription);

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
    connect(HideUnpractised, &QCheckBox::toggled, this, &ProgressWindow::fillTable);

    // The selection model exists only since setModel; another setModel would bring a new one and
    // lose this connection. The chart is redrawn first, with the days at hand and the new title,
    // before the receivers of the signal act.
    connect(Table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        drawChart();
        emit selectionChanged();
    });
    connect(Exportieren, &QPushButton::clicked, this, &ProgressWindow::ExportierenClick);
    connect(Zuruecksetzen, &QPushButton::clicked, this, &ProgressWindow::ZuruecksetzenClick);
    connect(Schliessen, &QPushButton::clicked, this, &QWidget::hide);
    // Gives the chart its full number of days, all empty, for any drawing before the first
    // showDays.
    days_.resize(ChartDays);
    today_ = QDate::currentDate();
}

// Keeps the rows because the check box refills the table from them later.
void ProgressWindow::showTallies(const std::vector<TopicTally> &rows)
{
    tallies_ = rows;
    fillTable();
}

// Rebuilds the table from tallies_ and the check box. The selection is carried over by topic id,
// since filtering and new data move the rows.
void ProgressWindow::fillTable()
{
    const QString selected = QString::fromStdString(selectedTopic());
    // Clearing and restoring the selection would otherwise redraw the chart and emit
    // selectionChanged as if the learner had chosen a topic. The blocker holds until the method
    // returns.
    const QSignalBlocker quiet(Table->selectionModel());
    Table->clearSelection();
    Figures->setTable(ProgressTable(tallies_, HideUnpractised->isChecked(), LocalDayText));
    ShowHeadings(Table, Figures);
    fitNames();
    // An empty id stands for all topics and must select no row, whatever rowOf finds for it.
    if (const int row = Figures->rowOf(selected); row >= 0 && !selected.isEmpty())
        Table->selectRow(row);
}

// The topic column as wide as its longest name and the last column («Häufigster
// Fehler») as wide as its longest mistake, so that nothing is cut off (the
// table scrolls sideways where it must); the last fills what is left. A
// class heading spans the row and does not count.
void ProgressWindow::fitNames()
{
    const QFontMetrics metrics(Table->font());
    // The width a column needs: its head or its longest text plus 12 pixels, whichever is more.
    // Rows may have fewer cells than the table has columns, hence the test of the size.
    const auto widest = [&](int column) {
        int w = Table->horizontalHeader()->sectionSizeHint(column);
        for (const FigureRow &row : Figures->table().rows)
            if (row.kind == FigureRow::Kind::Figures && std::size_t(column) < row.cells.size())
                w = std::max(w, metrics.horizontalAdvance(qtext(row.cells[std::size_t(column)].text)) + 12);
        return w;
    };
    // A longest name of 150 pixels needs 162 and leaves the column at 220; one of 250 widens it to
    // 262. This must precede the sum below, which includes this column.
    Table->setColumnWidth(0, std::max(widest(0), NameColumnWidth));
    const int last = Figures->columnCount() - 1;
    int others = 0;
    for (int c = 0; c < last; ++c)
        others += Table->columnWidth(c);
    // If the other columns take 600 of 850 pixels, the last one gets 250, or more if its longest
    // text needs it; then the table scrolls.
    Table->setColumnWidth(last, std::max(widest(last), Table->viewport()->width() - others));
}

void ProgressWindow::showDays(const std::vector<DayTally> &days, const QDate &today)
{
    days_ = days;
    // Forces the length to ChartDays: a short list gets empty days at its end, a long one loses
    // its last entries. As the last entry stands for today, callers should pass the exact number.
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

// Whole rows are selected and only one at a time, so the first selected row is the only one.
std::string ProgressWindow::selectedTopic() const
{
    const QModelIndexList rows = Table->selectionModel()->selectedRows();
    return rows.isEmpty() ? std::string() : Figures->key(rows.first().row()).toStdString();
}

// The selection decides only the title; the figures are days_ as they stand, not filtered by
// topic. The caller of showDays has to pass days that match selectedTopic.
void ProgressWindow::drawChart()
{
    const std::string id = selectedTopic();
    const Topic *topic = id.empty() ? nullptr : TopicById(id);
    DrawDayChart(Chart->canvas(), days_, today_,
                 QStringLiteral("Letzte 28 Tage: ") + (topic ? qtext(MenuPath(*topic)) : QStringLiteral("alle Themen")));
}

// Asks for a file name without blocking and passes it on with exportRequested. Cancelling emits
// nothing, and the dialog deletes itself on closing.
void ProgressWindow::ExportierenClick()
{
    auto *dialog = new QFileDialog(this, QStringLiteral("Lernstand exportieren"));
    dialog->setObjectName(QStringLiteral("ExportDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilter(QStringLiteral("CSV-Dateien (*.csv)"));
    // A name typed without an ending gets one: "stand" becomes "stand.csv".
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Date and time: two exports of one day do not meet.
    dialog->selectFile(QStringLiteral("lernstand-%1.csv")
                           .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmm"))));
    connect(dialog, &QFileDialog::fileSelected, this, &ProgressWindow::exportRequested);
    dialog->open();
}

void ProgressWindow::ZuruecksetzenClick()
{
    auto *box = new QMessageBox(QMessageBox::Question, QStringLiteral("Lernstand"),
                                QStringLiteral("Soll der ganze Lernstand gelöscht werden?"),
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Enter alone thus answers No and keeps the record.
    box->setDefaultButton(QMessageBox::No);
    keepDesignedCaptions(box);
    // Only the Yes button emits the signal; No and closing the box both end without one.
    connect(box, &QMessageBox::finished, this, [this, box] {
        if (box->standardButton(box->clickedButton()) == QMessageBox::Yes)
            emit resetConfirmed();
    });
    // Returns at once, so the answer arrives through the connection above, which must be made
    // before.
    box->open();
}

} // namespace quadrivo
