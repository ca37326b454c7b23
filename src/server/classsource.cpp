/*
 * Runs the blocking server queries of ClassSource on a second thread. A load call posts a lambda
 * to the worker, which opens or reuses one named connection, calls the matching query function and
 * emits the result, or one failure sentence, as a signal of the source. Requests therefore run one
 * after another in the order they were posted. The connection is used on the worker's thread
 * alone; the atomic socket number is the one piece of worker state the other thread reads, to end
 * a waiting call in the destructor.
 */
#include "server/classsource.h"

#include "server/classview.h"
#include "server/connection.h"

#include <QMetaObject>
#include <QSqlQuery>

#include <sys/socket.h>

#include <atomic>

Q_DECLARE_METATYPE(quadrivo::ClassFigures)
Q_DECLARE_METATYPE(std::vector<quadrivo::DayTally>)

namespace quadrivo::server {

namespace {

// `message` matters for the three distrust cases alone, which pass it to DistrustClause; that
// returns a clause without its full stop, so the stop is added here.
QString FailureSentence(ConnectFailure failure, const QString &message = {})
{
    switch (failure) {
    case ConnectFailure::NoRootCertificate:
    case ConnectFailure::NoTls:
    case ConnectFailure::NotVerified:
        return DistrustClause(failure, message) + QLatin1Char('.');
    case ConnectFailure::Unreachable:
        return QStringLiteral("Der Schulserver ist nicht erreichbar; „Aktualisieren“ versucht es wieder.");
    case ConnectFailure::NeedsPassword:
        return QStringLiteral("Der Schulserver verlangt ein Kennwort; die Anmeldung am Schulserver fragt danach.");
    case ConnectFailure::Refused:
        return QStringLiteral("Der Schulserver hat die Anmeldung abgelehnt.");
    case ConnectFailure::Busy:
        return QStringLiteral("Der Schulserver ist ausgelastet; „Aktualisieren“ versucht es wieder.");
    case ConnectFailure::NoDriver:
        break;
    }
    return QStringLiteral("Der PostgreSQL-Treiber von Qt fehlt (Paket libqt6sql6-psql).");
}

} // namespace

class ClassWorker : public QObject {
public:
    ClassWorker(ClassSource *source, QString conninfo, QString user, QString password)
        : source_(source), conninfo_(std::move(conninfo)), user_(std::move(user)), password_(std::move(password))
    {
    }
    ~ClassWorker() override { close(); }

    // The socket of a call in progress, for the destructor's cut; -1: none.
    std::atomic<int> socket{-1};

    void classes(int request)
    {
        QSqlDatabase db;
        if (!open(request, db))
            return;
        QString error;
        const auto classes = TeacherClasses(db, &error);
        if (!classes)
            return fail(request, error);
        emit source_->classesLoaded(request, *classes, user_.isEmpty() ? info_->user() : user_);
    }

    void figures(int request, const QString &name, const QDate &first, const QDate &today)
    {
        QSqlDatabase db;
        if (!open(request, db))
            return;
        QString error;
        const auto figures = LoadClass(db, name, first, today, &error);
        if (!figures)
            return fail(request, error);
        emit source_->classLoaded(request, *figures);
    }

    void days(int request, const QString &pupil, const QString &topic, const QDate &today)
    {
        QSqlDatabase db;
        if (!open(request, db))
            return;
        QString error;
        const auto days = LoadDays(db, pupil, topic.toStdString(), today, &error);
        if (!days)
            return fail(request, error);
        emit source_->daysLoaded(request, *days);
    }

private:
    // On false the failed signal has already been emitted, so callers just return. `db` must come
    // in empty: a handle still held would keep the old connection in use while close() removes it.
    bool open(int request, QSqlDatabase &db)
    {
        // A broken connection is opened anew; no handle of it is held here.
        if (open_) {
            if (!Broken(QSqlDatabase::database(Name, false))) {
                db = QSqlDatabase::database(Name, false);
                return true;
            }
            close();
        }
        QString error;
        // Parsed at the first request and kept for later ones; a string that failed to parse
        // leaves info_ empty and is tried again next time.
        if (!info_)
            info_ = Conninfo::Parse(conninfo_, &error);
        if (!info_) {
            emit source_->failed(request, QStringLiteral("Die Verbindung zum Schulserver ist falsch angegeben."));
            return false;
        }
        ConnectFailure failure;
        QString message;
        if (!Open(Name, *info_, user_, password_, &failure, &message)) {
            emit source_->failed(request, FailureSentence(failure, message));
            return false;
        }
        open_ = true;
        db = QSqlDatabase::database(Name, false);
        // From here on the destructor can cut a call on this connection.
        socket = SocketOf(db);
        // PostgreSQL reads a bare number here as milliseconds: 10000 gives a statement ten
        // seconds.
        QSqlQuery(db).exec(QStringLiteral("SET statement_timeout = %1").arg(ClassSource::StatementTimeoutMs));
        return true;
    }

    // The caller still holds the connection: a broken one is closed by the
    // next request's open().
    void fail(int request, const QString &error)
    {
        // A lost connection gets the sentence about an unreachable server; otherwise the server's
        // own message is shown, cut to 200 characters.
        const bool broken = Broken(QSqlDatabase::database(Name, false));
        emit source_->failed(request, broken ? FailureSentence(ConnectFailure::Unreachable)
                                             : QStringLiteral("Der Schulserver hat die Abfrage nicht beantwortet: %1")
                                                   .arg(error.left(200)));
    }

    void close()
    {
        if (!open_)
            return;
        // Withdrawn before the connection closes, because the system may give the same descriptor
        // number to another file afterwards.
        socket = -1;
        // The handle is a temporary that is gone at the end of this line, so removeDatabase finds
        // none in use.
        QSqlDatabase::database(Name, false).close();
        QSqlDatabase::removeDatabase(Name);
        open_ = false;
    }

    static inline const QString Name = QStringLiteral("quadrivo-classes");
    ClassSource *source_;
    QString conninfo_, user_, password_;
    std::optional<Conninfo> info_;
    bool open_ = false;
};

ClassSource::ClassSource(const QString &conninfo, const QString &user, const QString &password)
    : worker_(new ClassWorker(this, conninfo, user, password))
{
    // Signals that cross threads are queued with copies of their arguments, which Qt can make only
    // for registered types.
    qRegisterMetaType<ClassFigures>();
    qRegisterMetaType<std::vector<DayTally>>();
    worker_->moveToThread(&thread_);
    // The deferred deletion still runs on the worker's thread, so the destructor closes the
    // connection where it was opened.
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.setObjectName(QStringLiteral("Klassenuebersicht"));
    thread_.start();
}

ClassSource::~ClassSource()
{
    // A call that waits for a server which stopped answering is cut.
    if (const int s = worker_->socket.load(); s >= 0)
        ::shutdown(s, SHUT_RDWR);
    thread_.quit();
    // Until the thread has ended the worker may still emit through source_, so the source must
    // outlive it.
    thread_.wait();
}

void ClassSource::loadClasses(int request)
{
    QMetaObject::invokeMethod(worker_, [w = worker_, request] { w->classes(request); });
}

void ClassSource::loadClass(int request, const QString &name, const QDate &first, const QDate &today)
{
    // The lambda runs later on the other thread, so the arguments are captured as copies, not as
    // references to the caller's objects.
    QMetaObject::invokeMethod(worker_, [=, w = worker_] { w->figures(request, name, first, today); });
}

void ClassSource::loadDays(int request, const QString &pupil, const QString &topic, const QDate &today)
{
    QMetaObject::invokeMethod(worker_, [=, w = worker_] { w->days(request, pupil, topic, today); });
}

} // namespace quadrivo::server
