#pragma once
// Reads a teacher's view of the school server on a thread of its own, so
// that the window never waits for the network: the classes of the role,
// a class's figures in a period, a pupil's chart. Each request is answered
// once, by a signal in the thread that made the source, with the number
// the request was given, so that an answer a newer request has overtaken
// can be told apart. The connection is opened at the first request and
// kept; a broken one is opened again at the next. A statement the server
// does not answer within StatementTimeoutMs is cancelled by the server;
// the destructor cuts a call that still waits.

#include "core/classfigures.h"
#include "core/progress.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>
#include <string>
#include <vector>

namespace quadrivo::server {

class ClassWorker;

class ClassSource : public QObject {
    Q_OBJECT
public:
    static constexpr int StatementTimeoutMs = 10000;

    // Reads from the server of `conninfo` (a string Conninfo::Parse
    // accepted) as `user` with `password` (empty: the string's own and
    // libpq's ways); nothing is opened yet.
    ClassSource(const QString &conninfo, const QString &user = {}, const QString &password = {});
    ~ClassSource() override;

    void loadClasses(int request);
    void loadClass(int request, const QString &name, const QDate &first, const QDate &today);
    void loadDays(int request, const QString &pupil, const QString &topic, const QDate &today);

signals:
    // The classes the role teaches (none: it teaches none) and its name.
    void classesLoaded(int request, const QStringList &classes, const QString &user);
    void classLoaded(int request, const quadrivo::ClassFigures &figures);
    void daysLoaded(int request, const std::vector<quadrivo::DayTally> &days);
    // Why a request could not be answered, in one German sentence.
    void failed(int request, const QString &sentence);

private:
    QThread thread_;
    ClassWorker *worker_; // lives on thread_
};

} // namespace quadrivo::server
