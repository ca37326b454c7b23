#include "windows/classview.h"

#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/fitting.h"
#include "widgets/daychart.h"
#include "widgets/figuremodel.h"
#include "widgets/fonts.h"
#include "widgets/imageview.h"
#include "widgets/texts.h"
#include "widgets/windowsetup.h"
#include "worksheet/report.h"
#include "worksheet/textfile.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

namespace quadrivo {

namespace {

// The legend of the colours, as coloured squares before their words.
QString LegendText()
{
    QString text = QStringLiteral("Anteil richtig: ");
    for (ShareBand band : {ShareBand::High, ShareBand::Middle, ShareBand::Low, ShareBand::None})
        text += QStringLiteral("<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;&nbsp;</span> %2&nbsp;&nbsp;&nbsp; ")
                    .arg(FigureModel::BandColour(band).name(), qtext(BandText(band)).toHtmlEscaped());
    return text + QStringLiteral("– in Klammern die Zahl der Aufgaben");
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

} // namespace

ClassViewWindow::ClassViewWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Klassenuebersicht"));
    setWindowTitle(QStringLiteral("Klassenübersicht"));
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 11));
    // The controls lie on one surface: the window, or the scrolling
    // surface of a screen too small for the smallest layout.
    content_ = new QWidget(this);
    setMinimumSize(720, 560); // widened below to what the layout needs
    // Large enough for the table of a class, and never larger than the
    // screen with room for the window's frame.
    QSize size(1240, 760);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 40));

    Klasse = new QComboBox(content_);
    Klasse->setObjectName(QStringLiteral("Klasse"));
    Klasse->setMinimumWidth(140);
    setAccessible(Klasse, "Klasse", "Die Klassen, die Sie auf dem Schulserver unterrichten");
    Zeitraum = new QComboBox(content_);
    Zeitraum->setObjectName(QStringLiteral("Zeitraum"));
    for (Period p : Periods)
        Zeitraum->addItem(qtext(PeriodCaption(p)));
    Zeitraum->setCurrentIndex(1);
    setAccessible(Zeitraum, "Zeitraum", "Die Aufgaben welcher Tage gezählt werden");
    Aktualisieren = button(content_, "Aktualisieren", "&Aktualisieren", "Liest die Klasse neu vom Schulserver");
    auto *classLabel = new QLabel(QStringLiteral("&Klasse:"), content_);
    classLabel->setBuddy(Klasse);
    auto *periodLabel = new QLabel(QStringLiteral("&Zeitraum:"), content_);
    periodLabel->setBuddy(Zeitraum);

    Tabelle = new QTableView(content_);
    Tabelle->setObjectName(QStringLiteral("Tabelle"));
    Figures = new FigureModel(this);
    Figures->setLook(palette().brush(QPalette::Disabled, QPalette::Text), Tabelle->font());
    Figures->setTable(ClassTable({}, LocalDayText));
    Tabelle->setModel(Figures);
    Tabelle->verticalHeader()->hide();
    Tabelle->verticalHeader()->setDefaultSectionSize(20);
    Tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle->setWordWrap(false);
    Tabelle->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Tabelle->setSortingEnabled(true);
    // Tab leaves the table; the arrow keys move in it.
    Tabelle->setTabKeyNavigation(false);
    setAccessible(Tabelle, "Klassenübersicht je Schüler und Thema",
                  "Je Schüler und Thema der Anteil richtig beim ersten Versuch und in Klammern die Zahl der "
                  "Aufgaben; die letzte Zeile die ganze Klasse. Eine Zelle wählen zeigt das Diagramm");

    Legende = new QLabel(LegendText(), content_);
    Legende->setObjectName(QStringLiteral("Legende"));
    Legende->setTextFormat(Qt::RichText);

    Diagramm = new ImageView(content_, QStringLiteral("Diagramm"), QRect(0, 0, 600, 210));
    Diagramm->setFixedSize(600, 210);
    setAccessible(Diagramm, "Gelöste und nicht gelöste Aufgaben der letzten 28 Tage",
                  "Ein Säulenpaar je Tag: grün gelöst, rot nicht gelöst, für den Schüler und das Thema der "
                  "gewählten Zelle");
    SchwacheThemen = wrappedLabel(content_, "SchwacheThemen");
    NichtGeuebt = wrappedLabel(content_, "NichtGeuebt");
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
    top->addStretch();
    auto *weak = new QVBoxLayout;
    auto *weakHead = new QLabel(QStringLiteral("<b>Schwache Themen</b>"), content_);
    weak->addWidget(weakHead);
    weak->addWidget(SchwacheThemen);
    weak->addWidget(NichtGeuebt);
    weak->addStretch();
    auto *middle = new QHBoxLayout;
    middle->addWidget(Diagramm, 0, Qt::AlignTop);
    middle->addSpacing(12);
    middle->addLayout(weak, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {ArbeitsblattDazu, Exportieren, Drucken, AlsPdf})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Schliessen);
    auto *all = new QVBoxLayout(content_);
    all->setContentsMargins(8, 8, 8, 8);
    all->addLayout(top);
    all->addWidget(Tabelle, 1);
    all->addWidget(Legende);
    all->addLayout(middle);
    all->addWidget(Hinweis);
    all->addLayout(buttons);
    setMinimumSize(minimumSize().expandedTo(content_->minimumSizeHint()));
    resize(size.expandedTo(minimumSize()));
    if (QGuiApplication::primaryScreen())
        move(CentredOnDesktop(this->size()).topLeft());
    setTabChain({Klasse, Zeitraum, Aktualisieren, Tabelle, ArbeitsblattDazu, Exportieren, Drucken, AlsPdf, Schliessen});

    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::hide);
    connect(Klasse, &QComboBox::activated, this, &ClassViewWindow::classRequested);
    connect(Zeitraum, &QComboBox::activated, this, &ClassViewWindow::classRequested);
    connect(Aktualisieren, &QPushButton::clicked, this, &ClassViewWindow::classRequested);
    connect(Tabelle->selectionModel(), &QItemSelectionModel::currentChanged, this,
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

ClassViewWindow::~ClassViewWindow() = default;

void ClassViewWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    content_->setGeometry(QRect(QPoint(0, 0), surfaceSize(this)));
}

void ClassViewWindow::showUnavailable(const QString &sentence)
{
    Klasse->clear();
    hasClass_ = false;
    shown_ = {};
    weak_.clear();
    Figures->setTable(ClassTable({}, LocalDayText));
    SchwacheThemen->clear();
    NichtGeuebt->clear();
    days_.clear();
    chartTitle_.clear();
    drawChart();
    setNote(sentence);
    enableActions();
}

void ClassViewWindow::showClasses(const QStringList &classes)
{
    const QString chosen = Klasse->currentText();
    Klasse->clear();
    Klasse->addItems(classes);
    if (const int at = Klasse->findText(chosen); at >= 0)
        Klasse->setCurrentIndex(at);
    enableActions();
}

QString ClassViewWindow::chosenClass() const
{
    return Klasse->currentText();
}

Period ClassViewWindow::chosenPeriod() const
{
    const int i = Zeitraum->currentIndex();
    return i >= 0 && i < int(std::size(Periods)) ? Periods[i] : Period::FourWeeks;
}

void ClassViewWindow::showClass(const ClassFigures &figures, const QString &periodText, const QDate &today)
{
    const QModelIndex current = Tabelle->currentIndex();
    const QString pupil = Figures->key(current.row());
    const int column = current.column();
    shown_ = figures;
    hasClass_ = true;
    periodText_ = periodText;
    today_ = today;
    Figures->setTable(ClassTable(figures, LocalDayText));
    Tabelle->resizeColumnsToContents();
    Tabelle->horizontalHeader()->setStretchLastSection(false);

    weak_ = WeakTopics(figures);
    QStringList weakTexts;
    for (const WeakTopic &w : weak_)
        weakTexts << qtext(WeakTopicText(w));
    SchwacheThemen->setText(weakTexts.isEmpty()
                                ? QStringLiteral("Noch kein Thema mit mindestens %1 Aufgaben im Zeitraum.")
                                      .arg(WeakTopicTasks)
                                : QStringLiteral("Am seltensten richtig: ") + weakTexts.join(QStringLiteral("; ")));
    QStringList inactive;
    for (const std::string &p : InactivePupils(figures, QDateTime::currentSecsSinceEpoch()))
        inactive << qtext(p);
    NichtGeuebt->setText(inactive.isEmpty()
                             ? QStringLiteral("Alle haben in den letzten %1 Tagen geübt.").arg(InactiveDays)
                             : QStringLiteral("Seit %1 Tagen nicht geübt: ").arg(InactiveDays)
                                   + inactive.join(QStringLiteral(", ")));
    // The selection stays on its pupil and topic.
    if (const int row = Figures->rowOf(pupil); row >= 0 && column > 0)
        Tabelle->setCurrentIndex(Figures->index(row, column));
    else {
        days_.clear();
        chartTitle_.clear();
        drawChart();
    }
    enableActions();
}

void ClassViewWindow::selectionChanged()
{
    const QModelIndex current = Tabelle->currentIndex();
    const FigureRow *row = Figures->row(current.row());
    const int topic = current.column() - 1;
    if (!row || row->kind != FigureRow::Kind::Figures || topic < 0 || topic >= int(ClassTopics().size())) {
        days_.clear();
        chartTitle_.clear();
        drawChart();
        return;
    }
    const Topic &t = *ClassTopics()[std::size_t(topic)];
    chartTitle_ = QStringLiteral("Letzte 28 Tage: %1, %2").arg(qtext(row->key), qtext(MenuPath(t)));
    days_.clear();
    drawChart();
    emit daysRequested(qtext(row->key), qtext(std::string(t.id)));
}

void ClassViewWindow::showDays(const std::vector<DayTally> &days, const QDate &today)
{
    days_ = days;
    today_ = today;
    drawChart();
}

void ClassViewWindow::drawChart()
{
    DrawDayChart(Diagramm->canvas(), days_, today_.isValid() ? today_ : QDate::currentDate(),
                 chartTitle_.isEmpty() ? QStringLiteral("Letzte 28 Tage: eine Zelle wählen") : chartTitle_);
}

void ClassViewWindow::setNote(const QString &text)
{
    Hinweis->setText(text);
}

void ClassViewWindow::enableActions()
{
    const bool any = hasClass_ && !shown_.pupils.empty();
    for (QPushButton *b : {Exportieren, Drucken, AlsPdf})
        b->setEnabled(any);
    ArbeitsblattDazu->setEnabled(!weak_.empty());
    Aktualisieren->setEnabled(true);
}

QString ClassViewWindow::reportTitle() const
{
    return QStringLiteral("Klassenübersicht %1").arg(qtext(shown_.name));
}

QStringList ClassViewWindow::reportLines() const
{
    return {QStringLiteral("Klasse: %1").arg(qtext(shown_.name)), QStringLiteral("Zeitraum: %1").arg(periodText_),
            QStringLiteral("Stand: %1").arg(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")))};
}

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
    for (QChar &c : name)
        if (!c.isLetterOrNumber() && c != u'-')
            c = u'_';
    dialog->selectFile(QStringLiteral("klasse-%1-%2.%3")
                           .arg(name, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")), suffix));
    connect(dialog, &QFileDialog::fileSelected, this, save);
    dialog->open();
}

void ClassViewWindow::ExportierenClick()
{
    chooseFile(QStringLiteral("Klassenübersicht exportieren"), QStringLiteral("CSV-Dateien (*.csv)"),
               QStringLiteral("csv"), [this](const QString &path) {
                   std::vector<std::vector<std::string>> preface;
                   for (const QString &line : reportLines()) {
                       const qsizetype colon = line.indexOf(QStringLiteral(": "));
                       preface.push_back({line.left(colon).toStdString(), line.mid(colon + 2).toStdString()});
                   }
                   QString error;
                   if (worksheet::WriteWholeFile(path, CsvText(Figures->table(), preface), &error))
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
                   if (worksheet::WriteReportPdf({reportTitle(), reportLines()}, Figures->table(), path, &error))
                       setNote(QStringLiteral("Gespeichert: %1").arg(path));
                   else
                       setNote(QStringLiteral("Der Bericht konnte nicht gespeichert werden: %1").arg(error));
               });
}

void ClassViewWindow::DruckenClick()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // A4 landscape, as the PDF report.
        printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                            QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    }
    auto *dialog = new QPrintDialog(printer_.get(), this);
    dialog->setObjectName(QStringLiteral("PrintDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this] {
        if (!worksheet::PaintReport(*printer_, {reportTitle(), reportLines()}, Figures->table()))
            setNote(QStringLiteral("Der Bericht konnte nicht gedruckt werden."));
    });
    dialog->open();
}

} // namespace quadrivo
