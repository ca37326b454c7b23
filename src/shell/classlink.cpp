/*
 * Asks a class source for data and puts the answers into the window, matching them by request
 * number. showWindow() leads to loadClasses(), which makes the source when needed; a list that is
 * not empty leads on to loadClass(), and the window's own signals start later requests. The three
 * kinds of request draw their numbers from the one counter requests_, so a number names both the
 * request and its kind. The window must exist before loadClasses() runs, which uses it unchecked.
 */
#include "shell/classlink.h"

#include "server/classsource.h"
#include "server/classview.h"
#include "shell/serverlink.h"
#include "widgets/showing.h"
#include "windows/classview.h"

#include <QDateTime>

namespace quadrivo {

// server is kept as a reference and must outlive this object.
ClassLink::ClassLink(ServerLink &server, OpenWorksheet openWorksheet)
    : server_(server), openWorksheet_(std::move(openWorksheet))
{
}

ClassLink::~ClassLink()
{
    // The source's thread ends first: no answer reaches a window that is gone.
    source_.reset();
}

void ClassLink::showWindow()
{
    if (!window_) {
        window_ = std::make_unique<ClassViewWindow>();
        // While no class list has arrived there is nothing to choose, so the same signal asks for
        // the list again.
        connect(window_.get(), &ClassViewWindow::classRequested, this, [this] {
            if (hasClasses_)
                loadClass();
            else
                loadClasses();
        });
        connect(window_.get(), &ClassViewWindow::daysRequested, this, &ClassLink::loadDays);
        connect(window_.get(), &ClassViewWindow::worksheetRequested, this,
                [this](const std::vector<const Topic *> &topics) { openWorksheet_(topics); });
    }
    showModeless(window_.get());
    loadClasses();
}

void ClassLink::loadClasses()
{
    if (server_.conninfo().isEmpty()) {
        window_->showUnavailable(QStringLiteral(
            "Die Klassenübersicht zeigt die Klassen des Schulservers, und dieses Programm ist mit keinem verbunden."));
        return;
    }
    // A login given since the source was made is used from now on.
    if (!source_ || sourceUser_ != server_.loginUser()) {
        // requests_ goes on counting when the source is replaced, so a number is not given out
        // twice.
        source_ = std::make_unique<server::ClassSource>(server_.conninfo(), server_.loginUser(),
                                                        server_.loginPassword());
        sourceUser_ = server_.loginUser();
        connect(source_.get(), &server::ClassSource::classesLoaded, this,
                [this](int request, const QStringList &classes, const QString &user) {
                    // If request 1 is still open when the window is shown again, classesRequest_
                    // becomes 2 and answer 1 ends here.
                    if (request != classesRequest_)
                        return;
                    hasClasses_ = !classes.isEmpty();
                    if (!hasClasses_) {
                        window_->showUnavailable(
                            QStringLiteral("Die Rolle „%1“ unterrichtet auf dem Schulserver keine Klasse.").arg(user));
                        return;
                    }
                    // The window gets the list first, because loadClass() reads the chosen class
                    // from it.
                    window_->showClasses(classes);
                    loadClass();
                });
        connect(source_.get(), &server::ClassSource::classLoaded, this,
                [this](int request, const ClassFigures &figures) {
                    if (request != classRequest_)
                        return;
                    // The figures are as of now, when they came.
                    const QDateTime readAt = QDateTime::currentDateTime();
                    // classPeriod_ was stored with the request, so the heading fits the figures.
                    window_->showClass(figures, classPeriod_, server::PeriodText(classPeriod_, readAt.date()),
                                       readAt);
                    window_->setNote(QStringLiteral("Stand: %1 Uhr, vom Schulserver.")
                                         .arg(readAt.toString(QStringLiteral("HH:mm"))));
                });
        connect(source_.get(), &server::ClassSource::daysLoaded, this,
                [this](int request, const std::vector<DayTally> &days) {
                    if (request == daysRequest_)
                        window_->showDays(days, QDate::currentDate());
                });
        connect(source_.get(), &server::ClassSource::failed, this, [this](int request, const QString &sentence) {
            // One signal reports failures of all three kinds.
            if (request != classesRequest_ && request != classRequest_ && request != daysRequest_)
                return; // overtaken by a newer request of its kind
            // With classes from an earlier list the window stays usable, and the failure becomes a
            // mere note.
            if (request == classesRequest_ && !hasClasses_)
                window_->showUnavailable(sentence);
            else if (const QDateTime shown = window_->readAt(); shown.isValid() && request == classRequest_)
                window_->setNote(QStringLiteral("%1 Die Tabelle zeigt den Stand von %2 Uhr.")
                                     .arg(sentence, shown.toString(QStringLiteral("dd.MM.yyyy HH:mm"))));
            else
                window_->setNote(sentence);
        });
    }
    window_->setNote(QStringLiteral("Die Klassen werden vom Schulserver gelesen …"));
    // The number is stored before the call, so the answer can be matched however soon it comes.
    classesRequest_ = ++requests_;
    source_->loadClasses(classesRequest_);
}

void ClassLink::loadClass()
{
    if (!source_ || window_->chosenClass().isEmpty())
        return;
    // One reading of the date serves both ends of the range, even around midnight.
    const QDate today = QDate::currentDate();
    window_->setNote(QStringLiteral("Die Klasse %1 wird vom Schulserver gelesen …").arg(window_->chosenClass()));
    classRequest_ = ++requests_;
    classPeriod_ = window_->chosenPeriod();
    source_->loadClass(classRequest_, window_->chosenClass(), server::PeriodStart(classPeriod_, today), today);
}

void ClassLink::loadDays(const QString &pupil, const QString &topic)
{
    if (!source_)
        return;
    daysRequest_ = ++requests_;
    source_->loadDays(daysRequest_, pupil, topic, QDate::currentDate());
}

} // namespace quadrivo
