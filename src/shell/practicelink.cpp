/*
 * Fills the practice window with suggestions and a note. Showing the window, changing its level
 * and an answer while it is visible all lead to refresh(), which asks the RecordLink for the
 * record anew each time. A request to practise triggers the topic's menu entry, so it takes the
 * same path as a click in the menu.
 */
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
            // The name is passed with its length, so it needs no terminating null. If the menu has
            // no such entry, nothing happens.
            if (QAction *entry = main_->item(QString::fromLatin1(topic->item.data(), qsizetype(topic->item.size()))))
                entry->trigger();
        });
    }
    // Completes any opening steps still due, because refresh() chooses its branch by recording().
    record_.open();
    refresh();
    showModeless(window_.get());
}

void PracticeLink::answered()
{
    // refresh() uses window_ unchecked, so the null test must stay. A hidden window may go stale,
    // as showWindow() refreshes it anyway.
    if (window_ && window_->isVisible())
        refresh();
}

void PracticeLink::refresh()
{
    const Record *record = record_.record();
    const int level = window_->level();
    if (!record || !record->recording()) {
        // Nothing to go by: the class's topics in menu order, and the note
        // says why.
        window_->showSuggestions(practice::WithoutRecord(level));
        window_->setNote(record ? QStringLiteral("Der Lernstand lässt sich gerade nicht lesen, deshalb gibt es nichts, "
                                                 "wonach sich die Vorschläge richten könnten: hier die Themen deiner "
                                                 "Klasse der Reihe nach.")
                                : QStringLiteral("Ohne Lernstand (das Programm läuft ohne Aufzeichnung) gibt es nichts, "
                                                 "wonach sich die Vorschläge richten könnten: hier die Themen deiner "
                                                 "Klasse der Reihe nach."));
        return;
    }
    // Local calendar days since 1 January 1970, which is day 0; 1 February 1970 gives 31.
    const qint64 today = QDate(1970, 1, 1).daysTo(QDate::currentDate());
    window_->showSuggestions(practice::Suggest(record->cards(), level, today));
    // The order core/practice.h gives the suggestions.
    window_->setNote(QStringLiteral(
        "Nach deinem Lernstand, mit Karteikästen für jedes Thema (jedes kommt spätestens nach einer Woche wieder): "
        "Zuerst kommt, was wieder dran ist – aus deiner Klasse, und aus den Klassen darunter nur, was oft falsch "
        "war –, das Unsicherste zuerst; dann, was du in deiner Klasse noch nie geübt hast; dann die übrigen Themen "
        "der Klassen darunter; zuletzt, was am längsten her ist."));
}

} // namespace quadrivo
