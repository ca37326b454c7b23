#include "shell/practicelink.h"

#include "record/record.h"
#include "shell/mainwindow.h"
#include "shell/recordlink.h"
#include "widgets/showing.h"
#include "windows/practice.h"

#include <QAction>
#include <QDate>

namespace quadrivo {

PracticeLink::PracticeLink(MainWindow *main, RecordLink &record) : main_(main), record_(record) {}

PracticeLink::~PracticeLink() = default;

void PracticeLink::showWindow()
{
    if (!window_) {
        window_ = std::make_unique<PracticeWindow>();
        connect(window_.get(), &PracticeWindow::levelChanged, this, &PracticeLink::refresh);
        connect(window_.get(), &PracticeWindow::practiseRequested, this, [this](const Topic *topic) {
            if (QAction *entry = main_->item(QString::fromLatin1(topic->item.data(), qsizetype(topic->item.size()))))
                entry->trigger();
        });
    }
    record_.open();
    refresh();
    showModeless(window_.get());
}

void PracticeLink::answered()
{
    if (window_ && window_->isVisible())
        refresh();
}

void PracticeLink::refresh()
{
    const Record *record = record_.record();
    const bool recording = record && record->recording();
    const qint64 today = QDate(1970, 1, 1).daysTo(QDate::currentDate());
    window_->showSuggestions(
        practice::Suggest(recording ? record->cards() : practice::NewCards(), window_->level(), today));
    window_->setNote(recording ? QStringLiteral("Nach deinem Lernstand, mit Karteikästen für jedes Thema: Was oft "
                                                "falsch ist oder lange nicht geübt wurde, kommt zuerst.")
                               : QStringLiteral("Ohne Lernstand: die ersten Themen deiner Klasse."));
}

} // namespace quadrivo
