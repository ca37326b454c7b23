#include "windows/worksheetdialog.h"

#include "core/topics.h"
#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/texts.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quadrivo {

namespace {
constexpr int IdRole = Qt::UserRole;
} // namespace

WorksheetDialog::WorksheetDialog()
{
    setObjectName(QStringLiteral("Arbeitsblatt"));
    setWindowTitle(QStringLiteral("Arbeitsblatt"));

    TopicList = new QListWidget(this);
    TopicList->setObjectName(QStringLiteral("TopicList"));
    TopicList->setSelectionMode(QAbstractItemView::MultiSelection);
    setAccessible(TopicList, "Themen", "Mehrere Themen wählbar; die Aufgaben wechseln reihum");
    for (const Topic &topic : Topics()) {
        if (!worksheet::OnPaper(topic))
            continue;
        auto *item = new QListWidgetItem(qtext(MenuPath(topic)), TopicList);
        item->setData(IdRole, QString::fromLatin1(topic.id.data(), qsizetype(topic.id.size())));
    }
    TopicList->setMinimumSize(520, 300);

    CountBox = new QSpinBox(this);
    CountBox->setObjectName(QStringLiteral("CountBox"));
    CountBox->setRange(worksheet::MinCount, worksheet::MaxCount);
    CountBox->setValue(worksheet::DefaultCount);
    // The spin box judges its whole text at every change; a long paste is
    // cut to what a count can need.
    CountBox->findChild<QLineEdit *>()->setMaxLength(8);
    setAccessible(CountBox, "Anzahl der Aufgaben");

    SeedEdit = makeEdit(this, QStringLiteral("SeedEdit"), QRect());
    SeedEdit->setText(QString::number(worksheet::ClockSeed()));
    setAccessible(SeedEdit, "Startwert", "Derselbe Startwert gibt mit denselben Themen und derselben "
                                         "Anzahl dieselben Aufgaben");
    NewSeedButton = new QPushButton(QStringLiteral("&Neuer Startwert"), this);
    NewSeedButton->setObjectName(QStringLiteral("NewSeedButton"));

    TitleEdit = makeEdit(this, QStringLiteral("TitleEdit"), QRect());
    TitleEdit->setText(QStringLiteral("Arbeitsblatt"));
    setAccessible(TitleEdit, "Titel des Arbeitsblatts");

    KeyBox = new QCheckBox(QStringLiteral("&Lösungen anhängen"), this);
    KeyBox->setObjectName(QStringLiteral("KeyBox"));
    KeyBox->setChecked(true);

    SaveButton = new QPushButton(QStringLiteral("Als PDF speichern…"), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    PrintButton = new QPushButton(QStringLiteral("Drucken…"), this);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    CloseButton = new QPushButton(QStringLiteral("Schließen"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    setAccessible(CloseButton, CaptionAsName, ClosesTheWindow);

    MessageLabel = new QLabel(this);
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    MessageLabel->setWordWrap(true);

    auto *topicsLabel = new QLabel(QStringLiteral("&Themen:"), this);
    topicsLabel->setBuddy(TopicList);
    auto *seedRow = new QHBoxLayout;
    seedRow->addWidget(SeedEdit);
    seedRow->addWidget(NewSeedButton);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Anzahl der Aufgaben:"), CountBox);
    auto *seedLabel = new QLabel(QStringLiteral("&Startwert:"), this);
    seedLabel->setBuddy(SeedEdit);
    form->addRow(seedLabel, seedRow);
    form->addRow(QStringLiteral("T&itel:"), TitleEdit);
    form->addRow(QString(), KeyBox);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SaveButton);
    buttons->addWidget(PrintButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(topicsLabel);
    layout->addWidget(TopicList, 1);
    layout->addLayout(form);
    layout->addWidget(MessageLabel);
    layout->addLayout(buttons);

    connect(SaveButton, &QPushButton::clicked, this, &WorksheetDialog::SaveButtonClick);
    connect(PrintButton, &QPushButton::clicked, this, &WorksheetDialog::PrintButtonClick);
    connect(NewSeedButton, &QPushButton::clicked, this, &WorksheetDialog::NewSeedButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
}

WorksheetDialog::~WorksheetDialog() = default;

void WorksheetDialog::tell(const QString &message)
{
    MessageLabel->setText(message);
}

std::optional<worksheet::SheetOptions> WorksheetDialog::options()
{
    worksheet::SheetOptions o;
    for (int i = 0; i < TopicList->count(); ++i) {
        const QListWidgetItem *item = TopicList->item(i);
        if (!item->isSelected())
            continue;
        const QByteArray id = item->data(IdRole).toString().toLatin1();
        if (const Topic *topic = TopicById(std::string_view(id.constData(), std::size_t(id.size()))))
            o.topics.push_back(topic);
    }
    if (o.topics.empty()) {
        tell(QStringLiteral("Bitte mindestens ein Thema wählen."));
        return std::nullopt;
    }
    const auto seed = worksheet::SeedFromText(SeedEdit->text());
    if (!seed) {
        tell(QStringLiteral("Der Startwert muss eine ganze Zahl ab 0 sein."));
        return std::nullopt;
    }
    o.seed = *seed;
    o.count = CountBox->value();
    o.title = TitleEdit->text();
    o.key = KeyBox->isChecked();
    return o;
}

void WorksheetDialog::SaveButtonClick()
{
    if (!options())
        return;
    auto *dialog = new QFileDialog(this, QStringLiteral("Arbeitsblatt als PDF speichern"), QDir::homePath(),
                                   QStringLiteral("PDF (*.pdf)"));
    dialog->setObjectName(QStringLiteral("SaveDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->selectFile(QStringLiteral("arbeitsblatt.pdf"));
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
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                            QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    }
    auto *dialog = new QPrintDialog(printer_.get(), this);
    dialog->setObjectName(QStringLiteral("PrintDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this] {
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
    SeedEdit->setText(QString::number(worksheet::ClockSeed()));
}

} // namespace quadrivo
