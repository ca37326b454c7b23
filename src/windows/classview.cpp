/*
 * Shows one class as a table of pupils by topics, with a day chart for the selected cell, the weak
 * topics, and export, PDF and print of the same report. The window fetches nothing itself: it
 * emits classRequested, daysRequested and worksheetRequested, and is filled from outside through
 * showClasses(), showClass(), showDays() or showUnavailable(). showClass() stores the figures, and
 * fillClass() derives table, report and weak topics from them, also when AlleThemen changes.
 * Selecting a cell clears the chart and asks for its days.
 */
#include "windows/classview.h"

#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/daychart.h"
#include "widgets/figuregrid.h"
#include "widgets/figuremodel.h"
#include "widgets/fitting.h"
#include "widgets/fonts.h"
#include "widgets/imageview.h"
#include "widgets/texts.h"
#include "widgets/windowsetup.h"
#include "worksheet/report.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>

namespace quadrivo {

namespace {

// The room beside the window's controls.
constexpr int Margin = 8, Gap = 12;
// The class chooser is never narrower.
constexpr int MinClassWidth = 140;

// What a cell says, then the colours of the bands as coloured squares
// before their words.
QString LegendText()
{
    // The label is set to rich text, so the words are escaped before markup goes round them; the
    // non-breaking spaces give each square its width.
    QString text = qtext(ClassCellLegend()).toHtmlEscaped() + QStringLiteral(".<br>Anteil richtig: ");
    for (ShareBand band : {ShareBand::High, ShareBand::Middle, ShareBand::Low, ShareBand::None})
        text += QStringLiteral("<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;&nbsp;</span> %2&nbsp;&nbsp;&nbsp; ")
                    .arg(FigureModel::BandColour(band).name(), qtext(BandText(band)).toHtmlEscaped());
    return text;
}

QLabel *wrappedLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

QPushButton *button(QWidget *parent, const char *name, const char *caption, const char *description)
{
    auto *b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QLatin1String(name));
    setAccessible(b, CaptionAsName, description);
    return b;
}

// A class of 30 that practised every topic of the grade with the most
// topics, by which the window's first size is measured.
FigureTable NominalTable()
{
    // One empty mistake per entry of ClassTopics(), since the mistakes and each pupil's topics are
    // indexed by the same t.
    ClassFigures c{"9a", {}, std::vector<std::string>(ClassTopics().size())};
    for (int i = 1; i <= 30; ++i) {
        PupilFigures p = NoFigures("schülerin-" + std::to_string(10 + i));
        p.last = 1;
        for (std::size_t t = 0; t < ClassTopics().size(); ++t)
            if (ClassCaption(*ClassTopics()[t]) == ClassCaption(*ClassTopics()[0])) {
                p.topics[t].tasks = p.topics[t].judged = p.topics[t].firstTry = 100;
                c.mistakes[t] = "lines.slope-sign";
            }
        c.pupils.push_back(std::move(p));
    }
    return ClassTable(c, [](std::int64_t) { return std::string("04.01.2027"); });
}

} // namespace

// Builds the controls, then their layouts, then measures the window on a made-up table. The
// signals are connected after that, so the set-up requests nothing.
ClassViewWindow::ClassViewWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Klassenuebersicht"));
    setWindowTitle(QStringLiteral("Klassenübersicht"));
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 11));
    // The controls lie on one surface: the window, or the scrolling
    // surface of a screen too small for the smallest layout.
    content_ = new QWidget(this);

    Klasse = new QComboBox(content_);
    Klasse->setObjectName(QStringLiteral("Klasse"));
    Klasse->setMinimumWidth(MinClassWidth);
    setAccessible(Klasse, "Klasse", "Die Klassen, die Sie auf dem Schulserver unterrichten");
    Zeitraum = new QComboBox(content_);
    Zeitraum->setObjectName(QStringLiteral("Zeitraum"));
    for (Period p : Periods)
        Zeitraum->addItem(qtext(PeriodCaption(p)));
    Zeitraum->setCurrentIndex(1);
    setAccessible(Zeitraum, "Zeitraum", "Die Aufgaben welcher Tage gezählt werden");
    Aktualisieren = button(content_, "Aktualisieren", "&Aktualisieren", "Liest die Klasse neu vom Schulserver");
    AlleThemen = new QCheckBox(QStringLiteral("Alle &Themen zeigen"), content_);
    AlleThemen->setObjectName(QStringLiteral("AlleThemen"));
    setAccessible(AlleThemen, CaptionAsName, "Zeigt auch die Themen, die im Zeitraum niemand geübt hat");
    auto *classLabel = new QLabel(QStringLiteral("&Klasse:"), content_);
    classLabel->setBuddy(Klasse);
    auto *periodLabel = new QLabel(QStringLiteral("&Zeitraum:"), content_);
    periodLabel->setBuddy(Zeitraum);

    Meldung = wrappedLabel(content_, "Meldung");
    Meldung->setAlignment(Qt::AlignCenter);
    Meldung->setFont(uiFont(QStringLiteral("MS Sans Serif"), 16, true));
    Meldung->setMargin(24);
    AnnounceTexts(Meldung);
    // Meldung and classArea_ share the middle of the window; showUnavailable() and showClass()
    // show the one and hide the other.
    Meldung->hide();

    classArea_ = new QWidget(content_);
    Figures = new FigureModel(this);
    Figures->setLook(palette().brush(QPalette::Disabled, QPalette::Text), font());
    Tabelle = new FigureGrid(Figures, classArea_);
    Tabelle->setObjectName(QStringLiteral("Klassentabelle"));
    setAccessible(Tabelle->body(), "Klassenübersicht je Schüler und Thema",
                  "Je Schüler und Thema der Anteil richtig beim ersten Versuch und in Klammern die Zahl der "
                  "Aufgaben. Eine Zelle wählen zeigt das Diagramm");
    setAccessible(Tabelle->names(), "Namen", "Je Schüler der Name und der Anteil richtig über alle Themen");
    setAccessible(Tabelle->totals(), "Ganze Klasse", "Je Thema die ganze Klasse und ihr häufigster Fehler");
    setAccessible(Tabelle->corner(), "Ganze Klasse gesamt", "Die ganze Klasse über alle Themen");

    Legende = wrappedLabel(classArea_, "Legende");
    Legende->setTextFormat(Qt::RichText);
    Legende->setText(LegendText());

    Diagramm = new ImageView(classArea_, QStringLiteral("Diagramm"), QRect(0, 0, 600, 210));
    // The size is fixed before the first drawChart(), because the canvas takes the control's size
    // when it is first used and, without setGrowing(), keeps it.
    Diagramm->setFixedSize(600, 210);
    setAccessible(Diagramm, "Aufgaben der letzten 28 Tage",
                  QString::fromUtf8(DayChartDescription) + QStringLiteral(", für den Schüler und das Thema der "
                                                                          "gewählten Zelle"));
    SchwacheThemen = wrappedLabel(classArea_, "SchwacheThemen");
    NichtGeuebt = wrappedLabel(classArea_, "NichtGeuebt");
    Hinweis = wrappedLabel(content_, "Hinweis");

    ArbeitsblattDazu = button(content_, "ArbeitsblattDazu", "Arbeitsblatt &dazu…",
                              "Öffnet das Arbeitsblatt mit den schwachen Themen");
    Exportieren = button(content_, "Exportieren", "&Exportieren…", "Speichert die Tabelle als CSV-Datei");
    Drucken = button(content_, "Drucken", "Dr&ucken…", "Druckt die Tabelle als Klassenbericht");
    AlsPdf = button(content_, "AlsPdf", "Als &PDF speichern…", "Speichert die Tabelle als Klassenbericht im PDF-Format");
    Schliessen = button(content_, "Schliessen", "&Schließen", ClosesTheWindow);

    auto *top = new QHBoxLayout;
    top->addWidget(classLabel);
    top->addWidget(Klasse);
    top->addSpacing(16);
    top->addWidget(periodLabel);
    top->addWidget(Zeitraum);
    top->addSpacing(16);
    top->addWidget(Aktualisieren);
    top->addSpacing(16);
    top->addWidget(AlleThemen);
    top->addStretch();
    auto *table = new QVBoxLayout;
    table->addWidget(Tabelle, 1);
    table->addWidget(Legende);
    auto *weak = new QVBoxLayout;
    weak->addWidget(new QLabel(QStringLiteral("<b>Schwache Themen</b>"), classArea_));
    weak->addWidget(SchwacheThemen);
    weak->addWidget(NichtGeuebt);
    weak->addStretch();
    side_ = new QBoxLayout(QBoxLayout::LeftToRight);
    side_->setSpacing(Gap);
    side_->addWidget(Diagramm, 0, Qt::AlignTop | Qt::AlignLeft);
    side_->addLayout(weak, 1);
    arrangement_ = new QBoxLayout(QBoxLayout::TopToBottom, classArea_);
    arrangement_->setContentsMargins(0, 0, 0, 0);
    arrangement_->setSpacing(Gap / 2);
    arrangement_->addLayout(table, 1);
    arrangement_->addLayout(side_, 0);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {ArbeitsblattDazu, Exportieren, Drucken, AlsPdf})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Schliessen);
    auto *all = new QVBoxLayout(content_);
    all->setContentsMargins(Margin, Margin, Margin, Margin);
    all->addLayout(top);
    all->addWidget(Meldung, 1);
    all->addWidget(classArea_, 1);
    all->addWidget(Hinweis);
    all->addLayout(buttons);

    // Large enough for a class of 30 in the topics of a grade, and never
    // larger than the screen; the smallest layout has the chart under the
    // table.
    Figures->setTable(NominalTable());
    // Measured while the made-up table is in the model, as fittingSize() asks the grid for its
    // full size; an empty table then replaces it.
    const QSize size = fittingSize();
    Figures->setTable(ClassTable({}, LocalDayText));
    // fittingSize() may leave the layout side by side, whose minimum is wider; the smallest window
    // size is taken from the stacked one.
    setWide(false);
    setMinimumSize(content_->minimumSizeHint());
    resize(size.expandedTo(minimumSize()));
    if (QGuiApplication::primaryScreen())
        move(CentredOnDesktop(this->size()).topLeft());
    setTabChain({Klasse, Zeitraum, Aktualisieren, AlleThemen, Tabelle->body(), Tabelle->totals(), ArbeitsblattDazu,
                 Exportieren, Drucken, AlsPdf, Schliessen});

    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::hide);
    // activated comes from a choice by the user, not from setCurrentIndex() or addItems(), so
    // filling the list in showClasses() requests nothing.
    connect(Klasse, &QComboBox::activated, this, &ClassViewWindow::classRequested);
    connect(Zeitraum, &QComboBox::activated, this, &ClassViewWindow::classRequested);
    connect(Aktualisieren, &QPushButton::clicked, this, &ClassViewWindow::classRequested);
    connect(AlleThemen, &QCheckBox::toggled, this, [this] {
        if (hasClass_)
            fillClass();
    });
    connect(Tabelle->body()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ClassViewWindow::selectionChanged);
    connect(ArbeitsblattDazu, &QPushButton::clicked, this, [this] {
        std::vector<const Topic *> topics;
        for (const WeakTopic &w : weak_)
            topics.push_back(w.topic);
        emit worksheetRequested(topics);
    });
    connect(Exportieren, &QPushButton::clicked, this, &ClassViewWindow::ExportierenClick);
    connect(Drucken, &QPushButton::clicked, this, &ClassViewWindow::DruckenClick);
    connect(AlsPdf, &QPushButton::clicked, this, &ClassViewWindow::AlsPdfClick);
    connect(Schliessen, &QPushButton::clicked, this, &QWidget::hide);
    drawChart();
    enableActions();
}

// Defined here, where QPrinter is a complete type, as the deletion of printer_ needs.
ClassViewWindow::~ClassViewWindow() = default;

// Wide puts the table left and the chart above the weak topics on the right; otherwise the table
// lies on top, with those two side by side below it.
void ClassViewWindow::setWide(bool wide)
{
    arrangement_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    side_->setDirection(wide ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

void ClassViewWindow::arrange()
{
    // Two margins, the whole table, the gap and the chart: a table 900 wide gives 16 + 900 + 6 +
    // 600 = 1522, so a surface 1522 wide is laid out side by side and one of 1521 stacked.
    const int wideWidth = 2 * Margin + Tabelle->fullSize().width() + Gap / 2 + Diagramm->width();
    setWide(surfaceSize(this).width() >= wideWidth);
}

QSize ClassViewWindow::fittingSize()
{
    QSize available(1920, 1040);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        available = screen->availableGeometry().size() - QSize(16, 40);
    const int wideWidth = 2 * Margin + Tabelle->fullSize().width() + Gap / 2 + Diagramm->width();
    // The heights as the wrapped texts need them at these widths.
    QLayout *layout = content_->layout();
    // The direction must be set before each measurement, as the height that the wrapped texts need
    // depends on it.
    setWide(true);
    const QSize wide(wideWidth, layout->totalHeightForWidth(wideWidth));
    setWide(false);
    const int stackedWidth = std::min(layout->totalSizeHint().width(), available.width());
    // Width and height must both fit: with 1904 x 1000 available, a wide layout of 1522 x 1040 is
    // too high, so the stacked size is taken, cut to the available area.
    const QSize fitting = available.width() >= wide.width() && available.height() >= wide.height()
                              ? wide
                              : QSize(stackedWidth, layout->totalHeightForWidth(stackedWidth)).boundedTo(available);
    // The trials left the layout stacked; this brings back the arrangement that suits the present
    // surface.
    arrange();
    return fitting;
}

void ClassViewWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // content_ lies in no layout of the window, so its geometry is set by hand. The direction is
    // chosen first, so that the new rectangle is filled in the final arrangement.
    arrange();
    content_->setGeometry(QRect(QPoint(0, 0), surfaceSize(this)));
}

void ClassViewWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitPending_ = true;
}

// Puts the sentence in place of the class and drops what was derived from it. The members are
// emptied before drawChart() and enableActions() read them, so the chart shows its prompt and the
// report buttons turn grey.
void ClassViewWindow::showUnavailable(const QString &sentence)
{
    Klasse->clear();
    hasClass_ = false;
    shown_ = {};
    weak_.clear();
    report_ = {};
    Figures->setTable(ClassTable({}, LocalDayText));
    SchwacheThemen->clear();
    NichtGeuebt->clear();
    days_.clear();
    chartTitle_.clear();
    drawChart();
    classArea_->hide();
    Meldung->show();
    setStaticText(Meldung, sentence);
    setNote(QString());
    enableActions();
}

void ClassViewWindow::showClasses(const QStringList &classes)
{
    // Read before clear() empties the box. If that class is no longer in the list, the first
    // entry, which addItems() made current, stays chosen.
    const QString chosen = Klasse->currentText();
    Klasse->clear();
    Klasse->addItems(classes);
    if (const int at = Klasse->findText(chosen); at >= 0)
        Klasse->setCurrentIndex(at);
    // As wide as the longest name, which is never cut.
    int widest = 0;
    for (const QString &name : classes)
        widest = std::max(widest, Klasse->fontMetrics().horizontalAdvance(name));
    // The style adds frame and arrow to the bare text width. The minimum is worked out anew for
    // each list: a need of 120 gives 140, one of 180 gives 180.
    QStyleOptionComboBox option;
    option.initFrom(Klasse);
    const QSize needed = Klasse->style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                           QSize(widest, Klasse->fontMetrics().height()), Klasse);
    Klasse->setMinimumWidth(std::max(MinClassWidth, needed.width()));
    enableActions();
}

QString ClassViewWindow::chosenClass() const
{
    return Klasse->currentText();
}

Period ClassViewWindow::chosenPeriod() const
{
    // The entries stand in the order of Periods, so the index serves for both; -1, when nothing is
    // chosen, gives four weeks.
    const int i = Zeitraum->currentIndex();
    return i >= 0 && i < int(std::size(Periods)) ? Periods[i] : Period::FourWeeks;
}

void ClassViewWindow::showClass(const ClassFigures &figures, Period period, const QString &periodText,
                                const QDateTime &readAt)
{
    // The figures and their period and time are kept, since fillClass() runs again from them when
    // AlleThemen is toggled. All must be set before it is called.
    shown_ = figures;
    hasClass_ = true;
    period_ = period;
    periodText_ = periodText;
    readAt_ = readAt;
    Meldung->hide();
    classArea_->show();
    fillClass();
    // The first class after the window opens: as large as the table needs,
    // within the screen, unless the window scrolls on a small one.
    if (fitPending_ && surfaceSize(this) == size()) {
        // Grows only: a fit of 1500 x 800 in a window of 1600 x 700 gives 1600 x 800, so a window
        // the user has enlarged is not reduced.
        const QSize want = fittingSize().expandedTo(size());
        if (want != size()) {
            resize(want);
            move(OnDesktop(QRect(pos(), frameGeometry().size())).topLeft());
        }
    }
    // Cleared even if nothing was resized, so that later classes and periods leave the window as
    // the user has it.
    fitPending_ = false;
}

void ClassViewWindow::fillClass()
{
    // The selection is remembered by pupil key and column head, not by index, because setTable()
    // replaces rows and columns: with AlleThemen on, a topic in column 3 may move to column 7.
    const QModelIndex current = Tabelle->body()->currentIndex();
    const QString pupil = Figures->key(current.row());
    const std::string head = current.isValid() && current.column() < Figures->columnCount()
                                 ? Figures->table().columns[std::size_t(current.column())].head
                                 : std::string();
    // The table, the CSV file, the PDF and the print all use this one report, so they agree on the
    // topics shown.
    report_ = MakeClassReport(shown_, periodText_.toStdString(), readAt_.toSecsSinceEpoch(),
                              readAt_.toString(QStringLiteral("dd.MM.yyyy HH:mm")).toStdString(), LocalDayText,
                              AlleThemen->isChecked());
    Figures->setTable(report_.table);
    // Taken from the figures, not the report, so the topics for the worksheet do not depend on
    // AlleThemen.
    weak_ = WeakTopics(shown_);
    SchwacheThemen->setText(qtext(report_.weakTopics));
    QStringList lines;
    for (const std::string &line : report_.notPractising)
        lines << qtext(line);
    NichtGeuebt->setText(lines.join(u'\n'));
    // The selection stays on its pupil and topic.
    const int row = Figures->rowOf(pupil), column = head.empty() ? -1 : Figures->columnOf(head);
    // Pupil and topic must both still be there, and the column must stand for a topic: one with an
    // empty key has no chart.
    if (row >= 0 && column >= 0 && !Figures->table().columns[std::size_t(column)].key.empty()) {
        // A change of the current cell leads to selectionChanged(), which writes the title and
        // asks for the days again; the other branch has to clear the chart itself.
        Tabelle->body()->setCurrentIndex(Figures->index(row, column));
    } else {
        days_.clear();
        chartTitle_.clear();
        drawChart();
    }
    enableActions();
    arrange();
}

void ClassViewWindow::selectionChanged()
{
    const QModelIndex current = Tabelle->body()->currentIndex();
    const FigureRow *row = Figures->row(current.row());
    const FigureTable &table = Figures->table();
    const Topic *topic = current.isValid() && current.column() < int(table.columns.size())
                             ? TopicById(table.columns[std::size_t(current.column())].key)
                             : nullptr;
    days_.clear();
    // Until the answer comes, the title carries no count, so an open request does not look like
    // zero tasks.
    daysShown_ = false;
    if (!row || row->kind != FigureRow::Kind::Figures || !topic || row->cells.empty()) {
        chartTitle_.clear();
        drawChart();
        return;
    }
    // The topic's whole path where the chart has room for it, else its name.
    const QString name = qtext(row->cells[0].text);
    // drawChart() adds the count later, so room for " – 999 Aufgaben" is reserved now, within 600
    // - 16 = 584 pixels; the path need not be shortened when the days arrive.
    const QFontMetrics metrics(uiFont(QStringLiteral("Arial"), 12));
    chartTitle_ = QStringLiteral("Letzte 28 Tage: %1, %2").arg(name, qtext(MenuPath(*topic)));
    if (metrics.horizontalAdvance(chartTitle_ + QStringLiteral(" – 999 Aufgaben")) > Diagramm->width() - 16) {
        // Keeps what follows the last ">": "A > B > C" gives "C". Without one, lastIndexOf()
        // returns -1 and mid(0) keeps the whole path.
        const QString path = qtext(PathInClass(*topic));
        chartTitle_ = QStringLiteral("Letzte 28 Tage: %1, %2").arg(name, path.mid(path.lastIndexOf(u'>') + 1).trimmed());
    }
    drawChart();
    // Emitted last: a receiver that calls showDays() from within the signal draws its days then,
    // and the empty chart must not overwrite them.
    emit daysRequested(qtext(row->key), qtext(std::string(topic->id)));
}

void ClassViewWindow::showDays(const std::vector<DayTally> &days, const QDate &)
{
    days_ = days;
    // Set for an empty list too: the title then reads "0 Aufgaben", unlike that of a request still
    // open.
    daysShown_ = true;
    drawChart();
}

void ClassViewWindow::drawChart()
{
    QString title = chartTitle_.isEmpty() ? QStringLiteral("Letzte 28 Tage: eine Zelle wählen") : chartTitle_;
    // Three states: the prompt when no cell is chosen, the title alone while the days are awaited,
    // and the title with their sum.
    if (daysShown_ && !chartTitle_.isEmpty()) {
        int tasks = 0;
        for (const DayTally &d : days_)
            tasks += d.tasks();
        title += tasks == 1 ? QStringLiteral(" – 1 Aufgabe") : QStringLiteral(" – %1 Aufgaben").arg(tasks);
    }
    DrawDayChart(Diagramm->canvas(), days_, QDate::currentDate(), title);
}

void ClassViewWindow::setNote(const QString &text)
{
    Hinweis->setText(text);
}

void ClassViewWindow::enableActions()
{
    // A class without pupils has nothing to export or print. The worksheet needs a weak topic;
    // Aktualisieren stays usable even without a class.
    const bool any = hasClass_ && !shown_.pupils.empty();
    for (QPushButton *b : {Exportieren, Drucken, AlsPdf})
        b->setEnabled(any);
    ArbeitsblattDazu->setEnabled(!weak_.empty());
    AlleThemen->setEnabled(hasClass_);
    Aktualisieren->setEnabled(true);
}

// Opens the save dialog and returns at once; save runs later, when a file is chosen, and not at
// all on cancelling. The handlers passed in read report_ at that later time. The dialog deletes
// itself on closing.
void ClassViewWindow::chooseFile(const QString &caption, const QString &filter, const QString &suffix,
                                 const std::function<void(const QString &)> &save)
{
    auto *dialog = new QFileDialog(this, caption);
    dialog->setObjectName(QStringLiteral("SaveDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilter(filter);
    dialog->setDefaultSuffix(suffix);
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QString name = qtext(shown_.name);
    // Letters, digits and "-" stay and the rest becomes "_", so no path separator gets into the
    // file name: "9a/b" becomes "9a_b".
    for (QChar &c : name)
        if (!c.isLetterOrNumber() && c != u'-')
            c = u'_';
    dialog->selectFile(QStringLiteral("klasse-%1-%2-%3.%4")
                           .arg(name, qtext(PeriodSlug(period_)),
                                readAt_.date().toString(QStringLiteral("yyyy-MM-dd")), suffix));
    connect(dialog, &QFileDialog::fileSelected, this, save);
    dialog->open();
}

void ClassViewWindow::ExportierenClick()
{
    chooseFile(QStringLiteral("Klassenübersicht exportieren"), QStringLiteral("CSV-Dateien (*.csv)"),
               QStringLiteral("csv"), [this](const QString &path) {
                   QString error;
                   if (worksheet::WriteClassReportCsv(report_, path, &error))
                       setNote(QStringLiteral("Gespeichert: %1").arg(path));
                   else
                       setNote(QStringLiteral("Die Datei konnte nicht gespeichert werden: %1").arg(error));
               });
}

void ClassViewWindow::AlsPdfClick()
{
    chooseFile(QStringLiteral("Klassenbericht als PDF speichern"), QStringLiteral("PDF-Dateien (*.pdf)"),
               QStringLiteral("pdf"), [this](const QString &path) {
                   QString error;
                   if (worksheet::WriteClassReportPdf(report_, path, &error))
                       setNote(QStringLiteral("Gespeichert: %1").arg(path));
                   else
                       setNote(QStringLiteral("Der Bericht konnte nicht gespeichert werden: %1").arg(error));
               });
}

void ClassViewWindow::DruckenClick()
{
    // Kept for the life of the window, so a printer and paper chosen once are offered again; the
    // page layout is set only at creation and does not undo that choice.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // A4 landscape, as the PDF report.
        printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                            QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    }
    auto *dialog = new QPrintDialog(printer_.get(), this);
    dialog->setObjectName(QStringLiteral("PrintDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Runs only after the dialog is accepted, with its choices in *printer_. A successful print
    // leaves the note as it is.
    connect(dialog, &QDialog::accepted, this, [this] {
        if (!worksheet::PaintClassReport(*printer_, report_))
            setNote(QStringLiteral("Der Bericht konnte nicht gedruckt werden."));
    });
    dialog->open();
}

} // namespace quadrivo
