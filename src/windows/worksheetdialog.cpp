/*
 * Lets a teacher choose topics, a number of tasks, a seed and a title, previews the resulting
 * sheet, and saves it as a PDF or prints it. A change to a control restarts a short timer; when it
 * runs out, the choices are stored, the options and tasks are cached in shown_ and shownTasks_,
 * and the preview repaints from that cache. Saving and printing bypass the cache and read the
 * controls again through options(), which shows the reason if no sheet can be made. Controls
 * become sheet options in sheet() alone, so preview, file and print follow the same rules.
 */
#include "windows/worksheetdialog.h"

#include <algorithm>

#include "core/topics.h"
#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/fitting.h"
#include "widgets/texts.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quadrivo {

namespace {

// Each topic entry carries its id under this role. The id, not the visible caption, links an entry
// to its topic and goes into the settings.
constexpr int IdRole = Qt::UserRole;

// The keys of the dialog's choices in the program's settings.
const QString TopicsKey = QStringLiteral("Arbeitsblatt/Themen");
// The seed and the box for the solutions have no key: they start anew with each dialog.
const QString CountKey = QStringLiteral("Arbeitsblatt/Anzahl");
const QString TitleKey = QStringLiteral("Arbeitsblatt/Titel");

// A printer for A4 portrait pages with the sheet's margins.
std::unique_ptr<QPrinter> A4Printer()
{
    // The preview and the print job each get a printer of their own from here. They begin with the
    // same page layout, and what the user picks in the print dialog does not alter the preview.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Margins of 15 mm on each side leave 180 by 267 mm of the A4 page for the sheet.
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    return printer;
}

// The length is passed along, so the conversion does not rely on a terminating zero.
// chosenTopics() converts back through Latin-1 as well; the two must stay in step for ids to be
// found again.
QString IdText(const Topic &topic)
{
    return QString::fromLatin1(topic.id.data(), qsizetype(topic.id.size()));
}

// The topics on paper as check boxes, one group per class («Klasse 8»,
// «Klasse 9», «Klasse 10») in the order of the main menu; checking a class
// checks all of its topics.
void AddTopics(QTreeWidget *list)
{
    QTreeWidgetItem *group = nullptr;
    for (const Topic &topic : Topics()) {
        if (!worksheet::OnPaper(topic))
            continue;
        const QString classCaption = qtext(ClassCaption(topic));
        // A new group starts whenever the caption differs from that of the group before. This
        // relies on the topics of a class following one another in Topics(); a class split in two
        // would appear as two groups.
        if (!group || group->text(0) != classCaption) {
            group = new QTreeWidgetItem(list, {classCaption});
            // The automatic third state works in both directions: checking the group checks its
            // topics, and a group with only some topics checked shows as partly checked.
            group->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
            group->setCheckState(0, Qt::Unchecked);
            QFont bold = list->font();
            bold.setBold(true);
            group->setFont(0, bold);
        }
        auto *item = new QTreeWidgetItem(group, {qtext(PathInClass(topic))});
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren);
        // Qt draws a check box only for an item that has a check state, so even the unchecked
        // state must be set.
        item->setCheckState(0, Qt::Unchecked);
        item->setData(0, IdRole, IdText(topic));
    }
    list->expandAll();
}

// Each topic's entry, in the order of the list.
std::vector<QTreeWidgetItem *> TopicItems(const QTreeWidget *list)
{
    std::vector<QTreeWidgetItem *> items;
    // The tree has exactly two levels, so the children of the top-level items are all the topics.
    // The pointers remain the property of the tree.
    for (int g = 0; g < list->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = list->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i)
            items.push_back(group->child(i));
    }
    return items;
}

} // namespace

WorksheetDialog::WorksheetDialog()
{
    setObjectName(QStringLiteral("Arbeitsblatt"));
    setWindowTitle(QStringLiteral("Arbeitsblatt"));
    // The controls lie on a panel of their own, which fills the window, or
    // the surface that scrolls them on a screen too small for them.
    content_ = new QWidget(this);

    TopicList = new QTreeWidget(content_);
    TopicList->setObjectName(QStringLiteral("TopicList"));
    TopicList->setHeaderHidden(true);
    TopicList->setColumnCount(1);
    TopicList->setRootIsDecorated(false);
    // The groups were meant to stay open: AddTopics() expands them, and this keeps the user from
    // folding them. Selection is off too, since the check boxes alone carry the choice.
    TopicList->setItemsExpandable(false);
    TopicList->setUniformRowHeights(true);
    TopicList->setSelectionMode(QAbstractItemView::NoSelection);
    setAccessible(TopicList, "Themen", "Mehrere Themen wählbar; die Aufgaben wechseln reihum");
    AddTopics(TopicList);
    TopicList->setMinimumSize(260, 150);

    CountBox = new QSpinBox(content_);
    CountBox->setObjectName(QStringLiteral("CountBox"));
    CountBox->setRange(worksheet::MinCount, worksheet::MaxCount);
    CountBox->setValue(worksheet::DefaultCount);
    // The spin box judges its whole text at every change; a long paste is
    // cut to what a count can need.
    CountBox->findChild<QLineEdit *>()->setMaxLength(8);
    setAccessible(CountBox, "Anzahl der Aufgaben");

    SeedEdit = makeEdit(content_, QStringLiteral("SeedEdit"), QRect());
    // restoreChoices() leaves this box alone, so a new dialog starts from a fresh seed and not
    // from the last one used.
    SeedEdit->setText(QString::number(worksheet::ClockSeed()));
    setAccessible(SeedEdit, "Startwert", "Derselbe Startwert gibt mit denselben Themen und derselben "
                                         "Anzahl dieselben Aufgaben");
    NewSeedButton = new QPushButton(QStringLiteral("&Neuer Startwert"), content_);
    NewSeedButton->setObjectName(QStringLiteral("NewSeedButton"));

    TitleEdit = makeEdit(content_, QStringLiteral("TitleEdit"), QRect());
    TitleEdit->setText(QStringLiteral("Arbeitsblatt"));
    setAccessible(TitleEdit, "Titel des Arbeitsblatts");

    KeyBox = new QCheckBox(QStringLiteral("&Lösungen anhängen"), content_);
    KeyBox->setObjectName(QStringLiteral("KeyBox"));
    KeyBox->setChecked(true);

    // The preview widget does not take ownership of a printer handed to it, so the dialog holds it
    // and must keep it alive for as long as the widget exists.
    previewPrinter_ = A4Printer();
    Preview = new QPrintPreviewWidget(previewPrinter_.get(), content_);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setZoomMode(QPrintPreviewWidget::FitInView);
    Preview->setMinimumSize(220, 300);
    // The pages scroll in a view inside the preview, which takes the focus
    // (the arrow and page keys scroll); a screen reader names both.
    QWidget *pages = Preview->findChild<QGraphicsView *>();
    // The view is an internal child of the preview widget, so the search can come back empty. The
    // preview itself then stands in as tab stop and as target of the label's shortcut, and the
    // cast below yields null, which skips the viewport.
    if (!pages)
        pages = Preview;
    pages->setObjectName(QStringLiteral("PreviewPages"));
    QList<QWidget *> named{Preview, pages};
    if (auto *view = qobject_cast<QAbstractScrollArea *>(pages))
        named << view->viewport();
    for (QWidget *w : named)
        setAccessible(w, "Vorschau des Arbeitsblatts", "Die Seiten, wie sie gespeichert und gedruckt werden");

    SaveButton = new QPushButton(QStringLiteral("Als PDF speichern…"), content_);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    PrintButton = new QPushButton(QStringLiteral("Drucken…"), content_);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    CloseButton = new QPushButton(QStringLiteral("Schließen"), content_);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    setAccessible(CloseButton, CaptionAsName, ClosesTheWindow);

    MessageLabel = new QLabel(content_);
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    MessageLabel->setWordWrap(true);

    auto *topicsLabel = new QLabel(QStringLiteral("&Themen:"), content_);
    topicsLabel->setBuddy(TopicList);
    auto *seedRow = new QHBoxLayout;
    seedRow->addWidget(SeedEdit);
    seedRow->addWidget(NewSeedButton);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Anzahl der Aufgaben:"), CountBox);
    // Given a text and a widget, addRow() links the two by itself. Here the field is a layout, so
    // the label is made by hand and pointed at the seed box; otherwise its shortcut would lead
    // nowhere.
    auto *seedLabel = new QLabel(QStringLiteral("&Startwert:"), content_);
    seedLabel->setBuddy(SeedEdit);
    form->addRow(seedLabel, seedRow);
    form->addRow(QStringLiteral("T&itel:"), TitleEdit);
    form->addRow(QString(), KeyBox);
    auto *controls = new QVBoxLayout;
    controls->addWidget(topicsLabel);
    controls->addWidget(TopicList, 1);
    controls->addLayout(form);
    controls->addWidget(MessageLabel);
    auto *previewLabel = new QLabel(QStringLiteral("&Vorschau:"), content_);
    previewLabel->setBuddy(pages);
    auto *previewColumn = new QVBoxLayout;
    previewColumn->addWidget(previewLabel);
    previewColumn->addWidget(Preview, 1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(controls, 1);
    columns->addLayout(previewColumn, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SaveButton);
    buttons->addWidget(PrintButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto *layout = new QVBoxLayout(content_);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    setTabChain({TopicList, CountBox, SeedEdit, NewSeedButton, TitleEdit, KeyBox, pages, SaveButton,
                 PrintButton, CloseButton});

    // The window's design size is the least its controls need; it opens
    // larger where the screen has room, the preview showing a page whole.
    setMinimumSize(content_->minimumSizeHint());
    // Takes 90 percent of the free screen area as the limit. An area of 1000 by 700 leaves 900 by
    // 630, and the window opens at that size instead of 1000 by 720. The minimum size is applied
    // last, so it wins even over the limit.
    const QSize room = screen()->availableGeometry().size() * 9 / 10;
    resize(QSize(1000, 720).boundedTo(room).expandedTo(minimumSize()));

    PreviewTimer = new QTimer(this);
    PreviewTimer->setObjectName(QStringLiteral("PreviewTimer"));
    PreviewTimer->setSingleShot(true);
    PreviewTimer->setInterval(PreviewDelayMs);
    connect(PreviewTimer, &QTimer::timeout, this, &WorksheetDialog::PreviewTimerTimeout);
    connect(Preview, &QPrintPreviewWidget::paintRequested, this, &WorksheetDialog::paintPreview);

    // Runs before the change signals are connected, so restoring many topics starts no timer. One
    // call to changed() then requests the first preview, and only if a topic is chosen.
    restoreChoices();
    if (!chosenTopics().empty())
        changed();

    connect(TopicList, &QTreeWidget::itemChanged, this, &WorksheetDialog::changed);
    connect(CountBox, &QSpinBox::valueChanged, this, &WorksheetDialog::changed);
    connect(SeedEdit, &QLineEdit::textChanged, this, &WorksheetDialog::changed);
    connect(TitleEdit, &QLineEdit::textChanged, this, &WorksheetDialog::changed);
    connect(KeyBox, &QCheckBox::toggled, this, &WorksheetDialog::changed);
    connect(SaveButton, &QPushButton::clicked, this, &WorksheetDialog::SaveButtonClick);
    connect(PrintButton, &QPushButton::clicked, this, &WorksheetDialog::PrintButtonClick);
    connect(NewSeedButton, &QPushButton::clicked, this, &WorksheetDialog::NewSeedButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
}

// The preview is deleted by hand because of the order of destruction: members such as
// previewPrinter_ are destroyed before the base class deletes the child widgets, so the preview
// would otherwise outlive its printer. Deleting a child also removes it from its parent, so it is
// not deleted twice.
WorksheetDialog::~WorksheetDialog()
{
    // A change the timer has not yet taken up is remembered all the same.
    if (PreviewTimer->isActive())
        rememberChoices();
    // The preview paints on its printer: it goes first.
    delete Preview;
}

// The panel with the controls is in no layout of the dialog, so nothing but this handler fits it
// to the window.
void WorksheetDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    content_->setGeometry(QRect(QPoint(0, 0), surfaceSize(this)));
}

// Opens the user's settings for a single use; pending changes are written at the latest when the
// returned object is destroyed. QSettings needs an organisation name, so the application's name
// takes its place where none is set.
std::unique_ptr<QSettings> WorksheetDialog::Settings()
{
    const QString application = QCoreApplication::applicationName();
    const QString organisation = QCoreApplication::organizationName();
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       organisation.isEmpty() ? application : organisation, application);
}

// Makes the given topics the whole choice: entries not among them are unchecked, and an empty list
// clears everything. Null pointers are skipped, and topics without an entry in the list have no
// effect. Each box that changes restarts the same timer, so the preview is refreshed once.
void WorksheetDialog::choose(const std::vector<const Topic *> &topics)
{
    for (QTreeWidgetItem *item : TopicItems(TopicList)) {
        const QString id = item->data(0, IdRole).toString();
        const bool chosen = std::any_of(topics.begin(), topics.end(),
                                        [&id](const Topic *t) { return t && IdText(*t) == id; });
        item->setCheckState(0, chosen ? Qt::Checked : Qt::Unchecked);
    }
}

// Only ever checks boxes, which is enough because the list starts with none checked. Stored ids
// that match no entry are ignored.
void WorksheetDialog::restoreChoices()
{
    const auto settings = Settings();
    const QStringList ids = settings->value(TopicsKey).toStringList();
    for (QTreeWidgetItem *item : TopicItems(TopicList))
        if (ids.contains(item->data(0, IdRole).toString()))
            item->setCheckState(0, Qt::Checked);
    bool isNumber = false;
    // A missing or unreadable count leaves isNumber false, and the box keeps its default.
    const int count = settings->value(CountKey).toInt(&isNumber);
    if (isNumber)
        CountBox->setValue(count); // within the box's range
    // Asking for the key tells a title that was never stored, which leaves the default text in
    // place, from one that was stored empty.
    if (settings->contains(TitleKey))
        TitleEdit->setText(worksheet::SheetTitle(settings->value(TitleKey).toString()));
}

// Does not go through sheet(), so the choices are stored even while the seed is invalid or no
// topic is checked. An empty choice is stored as an empty list and replaces the earlier one.
void WorksheetDialog::rememberChoices() const
{
    QStringList ids;
    for (const Topic *topic : chosenTopics())
        ids << IdText(*topic);
    const auto settings = Settings();
    settings->setValue(TopicsKey, ids);
    settings->setValue(CountKey, CountBox->value());
    // What the sheet prints of it, not a megabyte pasted into the box.
    settings->setValue(TitleKey, worksheet::SheetTitle(TitleEdit->text()));
}


void WorksheetDialog::tell(const QString &message)
{
    MessageLabel->setText(message);
}

// Returns the checked topics in the order of the list, not of the clicks, so the same set of
// checks always hands the same sequence to the making of the tasks.
std::vector<const Topic *> WorksheetDialog::chosenTopics() const
{
    std::vector<const Topic *> topics;
    for (const QTreeWidgetItem *item : TopicItems(TopicList)) {
        if (item->checkState(0) != Qt::Checked)
            continue;
        // The byte array needs a name of its own: the string view below only points into it and
        // would dangle if it were a temporary.
        const QByteArray id = item->data(0, IdRole).toString().toLatin1();
        if (const Topic *topic = TopicById(std::string_view(id.constData(), std::size_t(id.size()))))
            topics.push_back(topic);
    }
    return topics;
}

// Reads the controls into options without showing anything, so the preview can use it quietly. On
// failure the result is empty and *fault says why, so fault must not be null; on success it is
// left untouched. The topics are checked first, so with two faults only theirs is reported.
std::optional<worksheet::SheetOptions> WorksheetDialog::sheet(QString *fault) const
{
    worksheet::SheetOptions o;
    o.topics = chosenTopics();
    if (o.topics.empty()) {
        *fault = QStringLiteral("Bitte mindestens ein Thema wählen.");
        return std::nullopt;
    }
    const auto seed = worksheet::SeedFromText(SeedEdit->text());
    // The test is whether a number was read, not its value, so a seed of 0 is accepted.
    if (!seed) {
        *fault = QStringLiteral("Der Startwert muss eine ganze Zahl ab 0 sein.");
        return std::nullopt;
    }
    o.seed = *seed;
    o.count = CountBox->value();
    o.title = TitleEdit->text();
    o.key = KeyBox->isChecked();
    return o;
}

// The variant for actions the user asks for: it also shows the fault in the message label.
std::optional<worksheet::SheetOptions> WorksheetDialog::options()
{
    QString fault;
    auto o = sheet(&fault);
    if (!o)
        tell(fault);
    return o;
}

void WorksheetDialog::SaveButtonClick()
{
    // Checked before the file dialog opens, so that nobody picks a file for a sheet that cannot be
    // made. The result itself is dropped, as save() reads the controls again.
    if (!options())
        return;
    auto *dialog = new QFileDialog(this, QStringLiteral("Arbeitsblatt als PDF speichern"), QDir::homePath(),
                                   QStringLiteral("PDF (*.pdf)"));
    dialog->setObjectName(QStringLiteral("SaveDialog"));
    // The dialog is opened without blocking and outlives this method, so it must be on the heap
    // and delete itself on closing.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->selectFile(QStringLiteral("arbeitsblatt.pdf"));
    // Emitted only when a file is accepted, so cancelling changes nothing.
    connect(dialog, &QFileDialog::fileSelected, this, &WorksheetDialog::save);
    dialog->open();
}

void WorksheetDialog::save(const QString &path)
{
    // The controls may have changed while the file dialog was open.
    const auto o = options();
    if (!o)
        return;
    QString error;
    if (worksheet::WritePdf(*o, path, &error))
        tell(QStringLiteral("Gespeichert: %1").arg(QDir::toNativeSeparators(path)));
    else
        tell(QStringLiteral("Nicht gespeichert: „%1“ lässt sich nicht schreiben.")
                 .arg(QDir::toNativeSeparators(path)));
}

void WorksheetDialog::PrintButtonClick()
{
    if (!options())
        return;
    // Made at the first print and then kept, so the printer and options picked in the dialog are
    // still set the next time.
    if (!printer_)
        printer_ = A4Printer();
    auto *dialog = new QPrintDialog(printer_.get(), this);
    dialog->setObjectName(QStringLiteral("PrintDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this] {
        // Read again on acceptance, because the controls may differ from those checked before the
        // dialog opened. The tasks are made anew from these options; the same seed, topics and
        // count give the same tasks as in the preview.
        const auto o = options();
        if (!o)
            return;
        if (worksheet::PaintSheet(*printer_, *o, worksheet::MakeTasks(*o)))
            tell(QStringLiteral("Gedruckt."));
        else
            tell(QStringLiteral("Nicht gedruckt: Der Drucker nimmt nichts an."));
    });
    dialog->open();
}

void WorksheetDialog::NewSeedButtonClick()
{
    // Setting the text is enough: the edit's change signal starts the preview timer.
    SeedEdit->setText(QString::number(worksheet::ClockSeed()));
}

void WorksheetDialog::changed()
{
    // Starting a running timer begins its interval again. Five quick keystrokes thus lead to one
    // refresh, PreviewDelayMs after the last of them.
    PreviewTimer->start();
}

void WorksheetDialog::PreviewTimerTimeout()
{
    rememberChoices();
    // Making the tasks takes well under a millisecond even for 40 of them;
    // painting them takes the time (about 15 ms for 12 tasks, 75 ms for
    // 40), once, after the teacher has paused.
    QString fault;
    // The fault is dropped on purpose: a half-typed seed should not raise a message, and
    // paintPreview() writes the reason on the page instead.
    shown_ = sheet(&fault);
    // Options and tasks are replaced together, so the cache never pairs one sheet's options with
    // the tasks of another.
    shownTasks_ = shown_ ? worksheet::MakeTasks(*shown_) : std::vector<worksheet::PaperTask>();
    // Comes last because it makes the preview ask for its pages, which paintPreview() takes from
    // the two members just set.
    Preview->updatePreview();
}

// Paints the cached sheet and not the current controls, so the pages stay as they are while the
// user is still typing.
void WorksheetDialog::paintPreview(QPrinter *printer)
{
    if (shown_) {
        worksheet::PaintSheet(*printer, *shown_, shownTasks_);
        return;
    }
    // Without a sheet one page tells what it lacks.
    QString fault;
    // Called only for its fault text. If the controls have become valid since the last refresh,
    // the text is empty and the page stays blank until the timer runs out.
    sheet(&fault);
    QPainter painter(printer);
    painter.setPen(Qt::darkGray);
    painter.drawText(painter.window(), Qt::AlignCenter | Qt::TextWordWrap, fault);
}

} // namespace quadrivo
