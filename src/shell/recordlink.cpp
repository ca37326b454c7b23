/*
 * Owns the record and the progress window and keeps the two in step. An answer first completes the
 * opening, then goes into the record, and a visible window is refreshed from it. Faults met while
 * opening, adding or resetting pass through tellFault(), while a failed export is reported
 * directly.
 */
#include "shell/recordlink.h"

#include "record/record.h"
#include "shell/mainwindow.h"
#include "widgets/errorbox.h"
#include "widgets/showing.h"
#include "windows/progresswindow.h"

#include <QAction>
#include <QDir>

namespace quadrivo {

RecordLink::RecordLink(MainWindow *main) : main_(main)
{
    if (QAction *item = main->item(QStringLiteral("ExtrasLernstand")))
        connect(item, &QAction::triggered, this, &RecordLink::showWindow);
}

RecordLink::~RecordLink() = default;

void RecordLink::keep(const QString &path)
{
    // Replacing the record also clears opened_, so the new one goes through its own opening steps.
    record_ = path.isEmpty() ? nullptr : std::make_unique<Record>(path);
    opened_ = false;
}

void RecordLink::open()
{
    // Ends because openStep() sets opened_ once the record has no further step; without a record
    // it does not run at all.
    while (record_ && !opened_)
        openStep();
}

void RecordLink::openStep()
{
    if (!record_ || opened_)
        return;
    if (!record_->openStep()) {
        opened_ = true;
        tellFault();
    }
}

void RecordLink::answered(const JudgedAnswer &answer)
{
    if (!record_)
        return;
    open();
    if (!record_->recording())
        return;
    record_->add(answer);
    tellFault();
    if (window_ && window_->isVisible())
        refresh();
}

ProgressWindow *RecordLink::createWindow()
{
    // The window must be stored before refresh(), which returns at once while window_ is null. The
    // record is not opened here; showWindow() does that first.
    if (!window_) {
        window_ = std::make_unique<ProgressWindow>();
        ReleaseBackingStoreWhenHidden(window_.get());
        connect(window_.get(), &ProgressWindow::selectionChanged, this, &RecordLink::refreshDays);
        connect(window_.get(), &ProgressWindow::exportRequested, this, &RecordLink::exportTo);
        connect(window_.get(), &ProgressWindow::resetConfirmed, this, &RecordLink::reset);
        refresh();
    }
    return window_.get();
}

void RecordLink::showWindow()
{
    open();
    createWindow();
    refresh();
    showModeless(window_.get());
}

void RecordLink::setServerLine(const QString &line)
{
    // An unchanged line leaves the note alone, so a message from exportTo() is not overwritten.
    if (line == serverLine_)
        return;
    serverLine_ = line;
    if (window_)
        window_->setNote(note());
}

QString RecordLink::note() const
{
    if (serverLine_.isEmpty() || !record_ || !record_->recording())
        return recordNote();
    return recordNote() + QLatin1Char('\n') + serverLine_;
}

QString RecordLink::recordNote() const
{
    if (!record_)
        return QStringLiteral("Quadrivo wurde mit --no-record gestartet und speichert in diesem "
                              "Lauf keinen Lernstand.");
    if (!record_->recording())
        return record_->fault();
    return QStringLiteral("Der Lernstand wird in „%1“ gespeichert.")
        .arg(QDir::toNativeSeparators(record_->path()));
}

void RecordLink::refresh()
{
    if (!window_)
        return;
    // Without a record, a temporary one with an empty path supplies the tallies.
    window_->showTallies(record_ ? record_->tallies() : Record(QString()).tallies());
    window_->setNote(note());
    window_->setResettable(record_ && record_->recording());
    refreshDays();
}

void RecordLink::refreshDays()
{
    if (!window_)
        return;
    // Read once, so that the tallies and the date passed with them agree even around midnight.
    const QDate today = QDate::currentDate();
    window_->showDays(record_ ? record_->days(today, window_->selectedTopic())
                              : std::vector<DayTally>(ChartDays),
                      today);
}

void RecordLink::exportTo(const QString &file)
{
    QString error;
    if (!record_) {
        ReportError(window_.get(), QStringLiteral("Ohne Lernstand gibt es nichts zu exportieren."));
        return;
    }
    if (!record_->exportCsv(file, &error)) {
        ReportError(window_.get(), QStringLiteral("Der Lernstand ließ sich nicht nach „%1“ "
                                                  "exportieren: %2")
                                       .arg(QDir::toNativeSeparators(file), error));
        return;
    }
    window_->setNote(QStringLiteral("Der Lernstand wurde nach „%1“ exportiert.")
                         .arg(QDir::toNativeSeparators(file)));
}

void RecordLink::reset()
{
    if (record_)
        record_->reset();
    tellFault();
    refresh();
}

void RecordLink::tellFault()
{
    // Only the last text told is compared: the same fault after ten answers opens one box, a
    // different text opens another.
    if (!record_ || record_->fault().isEmpty() || record_->fault() == told_)
        return;
    // Noted before the box opens, so a call arriving meanwhile would find the fault already told.
    told_ = record_->fault();
    ReportError(main_, told_);
}

} // namespace quadrivo
