/*
 * Carries the pupil's answers from the local record to the school server in the background, and
 * words the state of that work as German text. Sender posts each request to the event loop of its
 * own thread, where SenderWorker does the work; the state comes back through the signal
 * stateChanged. SenderWorker::run() is the single step that start, wake-up, login and retry timer
 * lead to: it counts what waits, connects if need be, sends one batch and queues itself again.
 * Rows are marked in the local record only after the server's commit, so a break in between means
 * sending twice, not losing an answer. A Watchdog with a thread of its own ends calls that wait
 * too long.
 */
#include "server/sender.h"

#include "record/record.h"
#include "server/connection.h"
#include "server/schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace quadrivo::server {

// The full sentence for the error box; empty for the four kinds that are no failure, so a caller
// can test it for emptiness. A new kind needs a case here and one in line().
QString SenderState::fault() const
{
    const QString name = QStringLiteral("„%1“").arg(user);
    switch (kind) {
    case Kind::Starting:
    case Kind::Sending:
    case Kind::AllSent:
    case Kind::LoginNeeded:
        return {};
    case Kind::Unreachable:
        return QStringLiteral("Der Schulserver ist nicht erreichbar; die Antworten bleiben gespeichert und "
                              "werden übertragen, sobald er wieder erreichbar ist.");
    case Kind::Silent:
        return QStringLiteral("Der Schulserver antwortet nicht; die Antworten bleiben gespeichert und werden "
                              "später übertragen.");
    case Kind::Busy:
        return QStringLiteral("Der Schulserver ist ausgelastet; die Antworten bleiben gespeichert und werden "
                              "später übertragen.");
    case Kind::LoginRefused:
        return QStringLiteral("Der Schulserver hat die Anmeldung als %1 abgelehnt (falsches Kennwort oder "
                              "unbekannter Name); die Antworten bleiben gespeichert und werden in einem "
                              "späteren Lauf übertragen.")
            .arg(name);
    case Kind::NoLogin:
        return QStringLiteral("Ohne Anmeldung am Schulserver werden die Antworten in diesem Lauf nicht "
                              "übertragen; sie bleiben gespeichert.");
    case Kind::NoSchema:
        return QStringLiteral("Der Schulserver ist für Quadrivo noch nicht eingerichtet; die Antworten "
                              "bleiben gespeichert und werden später übertragen.");
    case Kind::NewerSchema:
        return QStringLiteral("Der Schulserver ist für eine neuere Version von Quadrivo eingerichtet; die "
                              "Antworten bleiben gespeichert, bis dieses Programm erneuert ist.");
    case Kind::OlderSchema:
        return QStringLiteral("Der Schulserver ist für eine ältere Version von Quadrivo eingerichtet; die "
                              "Antworten bleiben gespeichert, bis er erneuert ist.");
    case Kind::NotAllowed:
        return QStringLiteral("Der Schulserver nimmt keine Antworten von %1 an; die Antworten bleiben "
                              "gespeichert und werden später übertragen.")
            .arg(name);
    case Kind::NoDriver:
        return QStringLiteral("Auf diesem Rechner fehlt der PostgreSQL-Treiber von Qt (libqt6sql6-psql), "
                              "darum bleiben die Antworten in diesem Lauf auf diesem Rechner.");
    case Kind::RecordGone:
        return QStringLiteral("Der Lernstand lässt sich nicht lesen, darum überträgt Quadrivo vorerst nichts an "
                              "den Schulserver.");
    // DistrustClause words the first half of these three sentences, so each tail here begins with
    // a semicolon or an «und» and must keep fitting onto it.
    case Kind::NoRootCertificate:
        return DistrustClause(ConnectFailure::NoRootCertificate, detail)
               + QStringLiteral("; die Antworten bleiben gespeichert und werden übertragen, sobald sie da ist.");
    case Kind::NoTls:
        return DistrustClause(ConnectFailure::NoTls, detail)
               + QStringLiteral(" und keine Antwort; die Antworten bleiben gespeichert.");
    case Kind::NotVerified:
        return DistrustClause(ConnectFailure::NotVerified, detail)
               + QStringLiteral(" und keine Antwort; die Antworten bleiben gespeichert.");
    case Kind::ForeignSchema:
        return QStringLiteral("Das Schema „quadrivo“ auf dem Schulserver stammt nicht von Quadrivo, darum "
                              "bekommt es keine Antworten; sie bleiben gespeichert.");
    case Kind::Quota:
        return QStringLiteral("Der Schulserver nimmt in dieser Stunde keine weiteren Antworten von %1 an; sie "
                              "bleiben gespeichert und werden später übertragen.")
            .arg(name);
    }
    // Reached only by a value outside the enumeration: the switch has no default, so that a
    // compiler that checks such switches can point out a kind without a sentence.
    return {};
}

QString SenderState::line() const
{
    // Short, so that the line fits «Lernstand» whatever it says; the whole
    // sentence is told once in the error box.
    const QString name = QStringLiteral("„%1“").arg(user);
    // Stays empty for a state that is no failure; the parts below then name the server themselves.
    QString reason;
    switch (kind) {
    case Kind::Starting:
    case Kind::Sending:
    case Kind::AllSent:
        break;
    case Kind::LoginNeeded:
        reason = QStringLiteral("Schulserver erwartet eine Anmeldung.");
        break;
    case Kind::Unreachable:
        reason = QStringLiteral("Schulserver nicht erreichbar.");
        break;
    case Kind::Silent:
        reason = QStringLiteral("Schulserver antwortet nicht.");
        break;
    case Kind::Busy:
        reason = QStringLiteral("Schulserver ausgelastet.");
        break;
    case Kind::LoginRefused:
        reason = QStringLiteral("Anmeldung als %1 am Schulserver abgelehnt.").arg(name);
        break;
    case Kind::NoLogin:
        reason = QStringLiteral("Keine Anmeldung am Schulserver.");
        break;
    case Kind::NoSchema:
        reason = QStringLiteral("Schulserver nicht für Quadrivo eingerichtet.");
        break;
    case Kind::NewerSchema:
        reason = QStringLiteral("Schulserver für eine neuere Version eingerichtet.");
        break;
    case Kind::OlderSchema:
        reason = QStringLiteral("Schulserver für eine ältere Version eingerichtet.");
        break;
    case Kind::NotAllowed:
        reason = QStringLiteral("Schulserver nimmt von %1 nichts an.").arg(name);
        break;
    case Kind::NoDriver:
        reason = QStringLiteral("PostgreSQL-Treiber von Qt fehlt.");
        break;
    case Kind::RecordGone:
        reason = QStringLiteral("Lernstand nicht lesbar.");
        break;
    case Kind::NoRootCertificate:
        reason = QStringLiteral("Stammzertifikat des Schulservers fehlt.");
        break;
    case Kind::NoTls:
        reason = QStringLiteral("Schulserver ohne Verschlüsselung.");
        break;
    case Kind::NotVerified:
        reason = QStringLiteral("Schulserver nicht als echt bestätigt.");
        break;
    case Kind::ForeignSchema:
        reason = QStringLiteral("Schema auf dem Schulserver nicht von Quadrivo.");
        break;
    case Kind::Quota:
        reason = QStringLiteral("Schulserver nimmt in dieser Stunde nichts mehr an.");
        break;
    }
    // Up to three short sentences: reason, waiting, refused. Unreachable with waiting 3 and
    // refused 1 gives «Schulserver nicht erreichbar. 3 Antworten warten. 1 Antwort abgelehnt, sie
    // bleibt auf diesem Rechner.»; Sending with waiting 3 gives just «3 Antworten warten auf den
    // Schulserver.»
    QStringList parts;
    if (!reason.isEmpty())
        parts << reason;
    // After a reason, which names the server, the count alone.
    const QString to = reason.isEmpty() ? QStringLiteral(" auf den Schulserver") : QString();
    // A negative count means that nothing has been counted yet. With a reason at hand, a count of
    // zero or less adds nothing, so «alles übertragen» cannot stand beside a failure.
    if (waiting == 1)
        parts << QStringLiteral("1 Antwort wartet%1.").arg(to);
    else if (waiting > 1)
        parts << QStringLiteral("%1 Antworten warten%2.").arg(waiting).arg(to);
    else if (waiting == 0 && reason.isEmpty())
        parts << QStringLiteral("Schulserver: alles übertragen.");
    else if (waiting < 0 && reason.isEmpty())
        parts << QStringLiteral("Schulserver: Verbindung wird geprüft.");
    if (refused == 1)
        parts << QStringLiteral("1 Antwort abgelehnt, sie bleibt auf diesem Rechner.");
    else if (refused > 1)
        parts << QStringLiteral("%1 Antworten abgelehnt, sie bleiben auf diesem Rechner.").arg(refused);
    return parts.join(QLatin1Char(' '));
}

namespace {

using Clock = std::chrono::steady_clock;

// Cuts a connection that waits for the server longer than it may: the
// call that waits then fails at once, as if the network had gone. (A
// stopped server still has its port open, so nothing else would end the
// wait.) Also cuts whatever is armed when the sender stops.
class Watchdog {
public:
    Watchdog() : thread_([this] { watch(); }) {}
    // quit_ is set under the mutex, so watch() cannot miss it between its test and its wait; the
    // join then keeps the members alive until the thread has left them.
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    // There is one slot, so a new call replaces the socket and the deadline of the last. Once
    // stopAll() has run, the new socket is cut on the spot: a stop also ends exchanges that begin
    // after it.
    void arm(int socket, std::chrono::milliseconds limit)
    {
        std::lock_guard lock(mutex_);
        // Cleared here and not in disarm(), so that fired() can still be asked after the guarded
        // call has returned. Whoever needs the answer must ask before the next arm().
        fired_ = false;
        socket_ = socket;
        deadline_ = Clock::now() + limit;
        if (stopping_)
            cut();
        wake_.notify_all();
    }
    // Waits for the mutex, so after it returns the old socket can no longer be cut, even if its
    // number is used again. The thread is not woken: at the old deadline it finds no socket and
    // goes back to sleep.
    void disarm()
    {
        std::lock_guard lock(mutex_);
        socket_ = -1;
    }
    bool fired() const
    {
        std::lock_guard lock(mutex_);
        return fired_;
    }
    // From any thread: the sender stops; nothing may wait any longer.
    void stopAll()
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        cut();
    }

private:
    // Called with the mutex held. The socket is shut down, not closed: the descriptor still
    // belongs to the database driver, whose blocked call now returns with an error. Forgetting the
    // socket keeps it from being cut twice.
    void cut()
    {
        if (socket_ < 0)
            return;
        ::shutdown(socket_, SHUT_RDWR);
        socket_ = -1;
        fired_ = true;
    }
    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!quit_) {
            // Without a socket there is no deadline, so only arm() or the destructor ends this
            // wait.
            if (socket_ < 0)
                wake_.wait(lock);
            else if (wake_.wait_until(lock, deadline_) == std::cv_status::timeout && socket_ >= 0
                     && Clock::now() >= deadline_)
                cut();
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    int socket_ = -1;
    Clock::time_point deadline_;
    bool fired_ = false;
    bool stopping_ = false;
    bool quit_ = false;
    // Declared last, because members are made in this order: the thread starts in the constructor
    // and uses the mutex and the flags at once.
    std::thread thread_;
};

// Arms the watchdog for the connection's socket while it lives.
class Watched {
public:
    // Guards must not be nested: the watchdog has one slot, and the end of an inner guard would
    // leave the rest of the outer one unwatched. That is why the callers below keep each guard in
    // a narrow block around its exchange.
    Watched(Watchdog &dog, const QSqlDatabase &db, int limitMs) : dog_(dog)
    {
        dog_.arm(SocketOf(db), std::chrono::milliseconds(limitMs));
    }
    ~Watched() { dog_.disarm(); }
    // A copy would disarm the watchdog a second time, perhaps in the middle of a later call.
    Watched(const Watched &) = delete;
    Watched &operator=(const Watched &) = delete;

private:
    Watchdog &dog_;
};

// The first two characters of an SQLSTATE are its class: 23505, a duplicate key, begins with 23
// and so counts as a broken constraint.
bool startsWith(const QString &state, const char *prefix)
{
    return state.startsWith(QLatin1String(prefix));
}

} // namespace

// Lives in the sender's thread, and apart from the watchdog's stopAll() its methods run there, one
// after the other; hence its fields need no lock. Qt ties a database connection to the thread that
// opened it, so a direct call from another thread would break that rule.
class SenderWorker : public QObject {
public:
    SenderWorker(Sender *owner, Conninfo info, QString recordPath, SenderTiming timing)
        : owner_(owner), info_(std::move(info)), recordPath_(std::move(recordPath)), timing_(timing),
          pause_(timing.firstPauseMs)
    {
        // Qt keeps database connections in one table for the whole process, by name; the number
        // keeps two senders from replacing each other's connection.
        static std::atomic<int> serial{0};
        connection_ = QStringLiteral("schulserver-%1").arg(++serial);
        state_.user = info_.user();
    }

    // In the worker's thread, before anything else.
    void begin()
    {
        // The timers are made here and not in the constructor, which runs in the creator's thread:
        // a QTimer can only be started and stopped in the thread it belongs to.
        retry_ = new QTimer(this);
        retry_->setSingleShot(true);
        connect(retry_, &QTimer::timeout, this, [this] { run(); });
        idle_ = new QTimer(this);
        idle_->setSingleShot(true);
        idle_->setInterval(timing_.idleCloseMs);
        connect(idle_, &QTimer::timeout, this, [this] { disconnectServer(); });
        run();
    }

    // In the worker's thread, last: closes both connections.
    void end()
    {
        retry_->stop();
        idle_->stop();
        disconnectServer();
        local_.reset();
    }

    void run();

    // Takes the answer to loginNeeded; one that comes unasked or twice is dropped. An empty user
    // keeps the name from the connection settings. The password stays for the run, so that a
    // connection closed for idleness can be opened again without asking.
    void login(const QString &user, const QString &password)
    {
        if (!awaitingLogin_)
            return;
        awaitingLogin_ = false;
        if (!user.isEmpty())
            state_.user = user;
        password_ = password;
        run();
    }
    void noLogin()
    {
        if (!awaitingLogin_)
            return;
        awaitingLogin_ = false;
        // From now on run() only counts and reports, and makes no further attempt to connect.
        final_ = SenderState::Kind::NoLogin;
        report(*final_);
    }

    Watchdog dog;

private:
    using Kind = SenderState::Kind;

    // The thread's interruption flag is the stop signal; ~Sender sets it before it cuts the
    // connection, so a call that fails because of the cut already finds it set.
    bool stopping() const { return owner_->thread_.isInterruptionRequested(); }
    // The false keeps Qt from opening a closed connection on its own, which would go round
    // connectServer() and its checks.
    QSqlDatabase server() const { return QSqlDatabase::database(connection_, false); }

    void report(Kind kind)
    {
        // Emitted in the worker's thread with a copy of the state; a receiver living in another
        // thread gets it through its own event loop.
        state_.kind = kind;
        emit owner_->stateChanged(state_);
    }
    void retryLater(Kind kind)
    {
        report(kind);
        // Waits the present pause, then doubles it up to the longest. With a first pause of 1000
        // and a longest of 5000 the waits are 1000, 2000, 4000, 5000, 5000; run() goes back to the
        // first after a batch got through or when nothing waits.
        retry_->start(pause_);
        pause_ = std::min(pause_ * 2, timing_.longestPauseMs);
    }
    bool connectServer();
    void disconnectServer()
    {
        if (!connected_)
            return;
        // Qt wants no query or handle of a connection left when it is removed, which is why
        // callers empty their QSqlQuery first.
        server().close();
        QSqlDatabase::removeDatabase(connection_);
        connected_ = false;
    }
    // Ends a failed exchange: the transaction rolled back where the
    // connection still stands, the connection closed, and a later try.
    void lost(Kind kind)
    {
        // The rollback arms the watchdog again and so clears fired(). The kind must therefore be
        // worked out before this call, as kindOfError() in the argument does.
        if (!Broken(server())) {
            Watched w(dog, server(), timing_.watchdogMs);
            server().rollback();
        }
        disconnectServer();
        retryLater(kind);
    }
    // The server refused a row's values (SQLSTATE classes 22 and 23): the
    // connection stands, and the others can go.
    bool refusedByRules(const QSqlError &error) const
    {
        const QString state = error.nativeErrorCode();
        // A cut or broken connection is ruled out first: its error says nothing about the row, and
        // a row taken for refused is marked so in the local record and not tried again.
        return !Broken(server()) && !dog.fired() && (startsWith(state, "22") || startsWith(state, "23"));
    }
    bool overQuota(const QSqlError &error) const
    {
        return !Broken(server()) && !dog.fired() && error.nativeErrorCode() == QLatin1String(QuotaState);
    }
    Kind kindOfError(const QSqlError &error) const
    {
        const QString state = error.nativeErrorCode();
        // The order matters: after a cut the driver may report any error, so fired() comes first.
        // 57014 is PostgreSQL's cancelled statement, which is how the statement timeout shows
        // itself.
        if (dog.fired() || state == QLatin1String("57014"))
            return Kind::Silent;
        if (state == QLatin1String(QuotaState))
            return Kind::Quota;
        // 42501 is insufficient privilege: the server is there, but this role may not insert.
        if (state == QLatin1String("42501"))
            return Kind::NotAllowed;
        return Kind::Unreachable;
    }
    // Sends a batch; false when it was lost (and a later try is set) or the
    // sender stops.
    bool send(const std::vector<StoredAnswer> &rows);
    bool sendOneByOne(const std::vector<StoredAnswer> &rows);
    // Begins a transaction pinned to the catalog's search path and the
    // statement timeout, which a pooler in transaction mode would not keep
    // from one transaction to the next.
    bool begin(QSqlError *error)
    {
        QSqlDatabase db = server();
        Watched w(dog, db, timing_.watchdogMs);
        if (!db.transaction()) {
            *error = db.lastError();
            return false;
        }
        QSqlQuery q(db);
        // SET LOCAL lasts until the transaction ends. If either statement fails, the transaction
        // is left open here, and the caller's lost() rolls it back.
        if (!q.exec(QStringLiteral("SET LOCAL search_path = %1").arg(QLatin1String(PinnedSearchPath)))
            || !q.exec(QStringLiteral("SET LOCAL statement_timeout = %1").arg(timing_.statementTimeoutMs))) {
            *error = q.lastError();
            return false;
        }
        return true;
    }
    // Sends rows in one statement, their values as literals: no prepared
    // statement, which a pooler in transaction mode would not keep.
    bool insert(QSqlQuery &q, const StoredAnswer *rows, std::size_t count)
    {
        const QSqlDatabase db = server();
        QStringList values;
        for (std::size_t i = 0; i < count; ++i) {
            const StoredAnswer &row = rows[i];
            // All eight values go in with a single arg() call, so a «%2» inside a task's text
            // stays text; chained calls would take it for a place to fill. 17 significant digits
            // bring a double back to exactly the same value.
            values << QString::fromLatin1(AnswerValues)
                          .arg(Literal(db, row.uuid), Literal(db, QString::number(row.atUtc)), Literal(db, row.topic),
                               Literal(db, row.outcome), Literal(db, QString::number(row.seconds, 'g', 17)),
                               Literal(db, row.task), Literal(db, QString::number(row.attempt)),
                               Literal(db, row.mistake));
        }
        // Armed only now, as building the text does not wait for the server's reply; the limit
        // covers the statement alone.
        Watched w(dog, db, timing_.watchdogMs);
        return q.exec(QString::fromLatin1(InsertAnswers).arg(values.join(QStringLiteral(", "))));
    }

    Sender *owner_;
    Conninfo info_;
    QString recordPath_;
    SenderTiming timing_;
    QString connection_;
    // Empty until login() brings one; Open() gets it with each attempt.
    QString password_; // from the login dialog; the role is state_.user
    std::unique_ptr<Record> local_;
    QTimer *retry_ = nullptr;
    QTimer *idle_ = nullptr;
    int pause_;
    bool connected_ = false;
    // Stays true once the pupil has been asked, so the login is asked for at most once in the
    // worker's life.
    bool loginAsked_ = false;
    bool awaitingLogin_ = false;
    std::optional<Kind> final_; // why it gave up for the run
    SenderState state_;
};

// The checks go from what rules out any work to what merely delays it, and each one that ends the
// step early reports the state, except when the sender is stopping. It may be called at any time
// and as often as one likes; calls without work to do cost a count and a signal.
void SenderWorker::run()
{
    if (stopping())
        return;
    if (!local_) {
        // Opened on the first step and kept. If that fails, the object is dropped, so that the
        // next try starts with a fresh one.
        local_ = std::make_unique<Record>(recordPath_);
        if (!local_->open()) {
            local_.reset();
            retryLater(Kind::RecordGone);
            return;
        }
    }
    // Counted before the early returns below, so that the number shown stays right during a pause,
    // a login or after giving up.
    state_.waiting = local_->waitingCount();
    if (final_) {
        report(*final_);
        return;
    }
    if (awaitingLogin_) {
        report(Kind::LoginNeeded);
        return;
    }
    // The connection is kept for a while, since the next answer may come soon; each further call
    // without work starts the idle time anew.
    if (state_.waiting == 0) {
        pause_ = timing_.firstPauseMs;
        report(Kind::AllSent);
        if (connected_)
            idle_->start();
        return;
    }
    // New answers during a pause only change the count and do not shorten the wait, or each answer
    // given would knock at a server in trouble. When the timer itself calls, it is no longer
    // active, and the step goes on.
    if (retry_->isActive()) {
        // In a pause after a failure: the timer tries again.
        report(state_.kind);
        return;
    }
    // Otherwise the timer, still running from an earlier pause in the answers, could close the
    // connection between two batches.
    idle_->stop();
    if (!connected_ && !connectServer())
        return;
    // With 45 answers waiting and a batch of 20, three steps send 20, 20 and 5; a fourth finds
    // nothing left and starts the idle timer.
    const std::vector<StoredAnswer> rows = local_->waiting(timing_.batch);
    if (!send(rows))
        return;
    pause_ = timing_.firstPauseMs;
    state_.waiting = local_->waitingCount();
    report(state_.waiting == 0 ? Kind::AllSent : Kind::Sending);
    // The next batch in the next turn of the thread's loop, so that a stop
    // or a login is seen in between.
    QMetaObject::invokeMethod(this, [this] { run(); }, Qt::QueuedConnection);
}

// True only with an open connection whose schema has exactly this program's version. Otherwise the
// state is reported, unless the sender is stopping, and one of three things follows: a later try,
// a wait for the login, or the end for this run through final_.
bool SenderWorker::connectServer()
{
    ConnectFailure failure = ConnectFailure::Unreachable;
    QString message;
    if (!Open(connection_, info_, state_.user, password_, &failure, &message, [this] { return stopping(); })) {
        if (stopping())
            return false;
        switch (failure) {
        case ConnectFailure::Unreachable:
            retryLater(Kind::Unreachable);
            break;
        case ConnectFailure::Busy:
            retryLater(Kind::Busy);
            break;
        case ConnectFailure::NeedsPassword:
            // No timer is set here: login() or noLogin() carries on. If the server still wants a
            // password after the login was asked for, the case falls through and counts as a
            // refused login.
            if (!loginAsked_) {
                loginAsked_ = awaitingLogin_ = true;
                report(Kind::LoginNeeded);
                emit owner_->loginNeeded(state_.user);
                break;
            }
            [[fallthrough]];
        case ConnectFailure::Refused:
            final_ = Kind::LoginRefused;
            report(*final_);
            break;
        case ConnectFailure::NoDriver:
            final_ = Kind::NoDriver;
            report(*final_);
            break;
        case ConnectFailure::NoRootCertificate:
            state_.detail = message;
            retryLater(Kind::NoRootCertificate);
            break;
        case ConnectFailure::NoTls:
            retryLater(Kind::NoTls);
            break;
        case ConnectFailure::NotVerified:
            retryLater(Kind::NotVerified);
            break;
        }
        return false;
    }
    // Set before the checks, because disconnectServer() does nothing without it and a failed check
    // would leave the connection open.
    connected_ = true;
    QSqlQuery q(server());
    bool ok = false;
    bool ours = true;
    {
        Watched w(dog, server(), timing_.watchdogMs);
        // For the queries that follow here outside a transaction; begin() sets the limit again for
        // each batch.
        ok = q.exec(QStringLiteral("SET statement_timeout = %1").arg(timing_.statementTimeoutMs));
        // A look-alike schema someone else made gets no answer.
        ok = ok && q.exec(QString::fromLatin1(SchemaIsOurs));
        ours = ok && (!q.next() || q.value(0).toBool());
        ok = ok && ours && q.exec(QString::fromLatin1(ReadVersion));
    }
    if (!ours) {
        q = QSqlQuery();
        disconnectServer();
        retryLater(Kind::ForeignSchema);
        return false;
    }
    if (!ok) {
        const QSqlError error = q.lastError();
        const QString state = error.nativeErrorCode();
        q = QSqlQuery();
        // 42P01 is an unknown table and 3F000 an unknown schema: the server answered properly and
        // merely has not been set up, so there is nothing to roll back.
        if (state == QLatin1String("42P01") || state == QLatin1String("3F000")) {
            disconnectServer();
            retryLater(Kind::NoSchema);
        } else {
            lost(kindOfError(error));
        }
        return false;
    }
    // An empty version table counts as version 0, and so as older.
    const int version = q.next() ? q.value(0).toInt() : 0;
    q = QSqlQuery();
    // With ServerSchemaVersion 5, a server at 6 ends the sending for this run, since only a newer
    // program helps; one at 4 is tried again later, as the school may bring it up to date
    // meanwhile.
    if (version > ServerSchemaVersion) {
        disconnectServer();
        final_ = Kind::NewerSchema;
        report(*final_);
        return false;
    }
    if (version < ServerSchemaVersion) {
        disconnectServer();
        retryLater(Kind::OlderSchema);
        return false;
    }
    return true;
}

bool SenderWorker::send(const std::vector<StoredAnswer> &rows)
{
    QSqlError error;
    bool refusedRow = false;
    {
        // This block ends the handle and the query before lost() may remove the connection.
        QSqlDatabase db = server();
        if (begin(&error)) {
            QSqlQuery q(db);
            if (!insert(q, rows.data(), rows.size())) {
                error = q.lastError();
                // Judged before the rollback below, whose guard clears fired().
                refusedRow = refusedByRules(error) || overQuota(error);
            }
            q = QSqlQuery();
            if (refusedRow) {
                Watched w(dog, db, timing_.watchdogMs);
                db.rollback();
            }
        }
        // Reached without an error only if the transaction began and the insert went through; a
        // refused batch has been rolled back and skips the commit.
        if (!error.isValid()) {
            Watched w(dog, db, timing_.watchdogMs);
            if (!db.commit())
                error = db.lastError(); // perhaps committed: sent again, kept once
        }
    }
    if (refusedRow)
        return sendOneByOne(rows);
    if (error.isValid()) {
        lost(kindOfError(error));
        return false;
    }
    std::vector<qint64> ids;
    ids.reserve(rows.size());
    for (const StoredAnswer &row : rows)
        ids.push_back(row.row);
    // Not marked (the local file is busy): sent again later, kept once.
    local_->markSent(ids);
    // False when stopping, so that run() neither reports nor queues another step.
    return !stopping();
}

// A batch the server refused because of a row: each row on its own, in one
// transaction with a savepoint before each, so that the refused ones are
// found and kept locally and the others sent; the rows over the pupil's
// quota of the hour wait for a later try.
bool SenderWorker::sendOneByOne(const std::vector<StoredAnswer> &rows)
{
    // Of five rows, let the third break a constraint and the fifth exceed the quota: confirmed
    // holds the first, second and fourth, refused the third, and the fifth stays waiting for the
    // retry. Both lists count only after the commit.
    std::vector<qint64> confirmed, refused;
    QSqlError lostWith;
    bool quota = false;
    QSqlDatabase db = server();
    if (begin(&lostWith)) {
        QSqlQuery q(db), mark(db);
        bool ok = true;
        for (std::size_t i = 0; ok && i < rows.size(); ++i) {
            const StoredAnswer &row = rows[i];
            {
                Watched w(dog, db, timing_.watchdogMs);
                // PostgreSQL refuses every further statement of a transaction after an error,
                // until it is rolled back; the savepoint limits that to the one row. Its name is
                // used again for each row, and the rollback goes to the latest one.
                ok = mark.exec(QStringLiteral("SAVEPOINT answer"));
            }
            if (!ok) {
                lostWith = mark.lastError();
                break;
            }
            if (insert(q, &row, 1)) {
                confirmed.push_back(row.row);
                continue;
            }
            const QSqlError error = q.lastError();
            quota = overQuota(error);
            // Any other error says nothing about this row: the whole transaction is given up,
            // nothing is marked, and all rows are sent again later.
            if (!quota && !refusedByRules(error)) {
                lostWith = error;
                break;
            }
            {
                Watched w(dog, db, timing_.watchdogMs);
                ok = mark.exec(QStringLiteral("ROLLBACK TO SAVEPOINT answer"));
            }
            if (!ok) {
                lostWith = mark.lastError();
                break;
            }
            // The rows after this one are not tried and keep waiting; those before it are still
            // committed below.
            if (quota)
                break;
            refused.push_back(row.row);
        }
        q = QSqlQuery();
        mark = QSqlQuery();
        if (!lostWith.isValid()) {
            Watched w(dog, db, timing_.watchdogMs);
            if (!db.commit())
                lostWith = db.lastError();
        }
    }
    if (lostWith.isValid()) {
        lost(kindOfError(lostWith));
        return false;
    }
    // What the server answered for is marked, whatever came after.
    local_->markSent(confirmed);
    local_->markSent(refused, Record::Sent::Refused);
    // Counts since this sender was made, not the rows refused in earlier runs.
    state_.refused += int(refused.size());
    // Returning false keeps run() from resetting the pause, so while the quota holds, the tries
    // become rarer even if some rows got through.
    if (quota) {
        state_.waiting = local_->waitingCount();
        retryLater(Kind::Quota);
        return false;
    }
    return !stopping();
}

Sender::Sender(const QString &conninfo, const QString &recordPath, SenderTiming timing)
{
    qRegisterMetaType<SenderState>();
    QString error;
    auto info = Conninfo::Parse(conninfo, &error);
    worker_ = new SenderWorker(this, info ? *info : Conninfo(), recordPath, timing);
    state_.user = info ? info->user() : QString();
    // The worker has no parent, as Qt moves only such objects to another thread; the destructor
    // deletes it instead.
    worker_->moveToThread(&thread_);
    // With this object as the context, the copy is made in the thread the Sender lives in, so
    // state_ needs no lock.
    connect(this, &Sender::stateChanged, this, [this](const SenderState &state) { state_ = state; });
    thread_.setObjectName(QStringLiteral("Schulserver"));
}

Sender::~Sender()
{
    // First the flag, then the cut: a call that fails because of the cut must already see that the
    // sender is stopping, or it would report an error and plan another try.
    thread_.requestInterruption();
    worker_->dog.stopAll();
    if (thread_.isRunning()) {
        SenderWorker *worker = worker_;
        // Queued behind the calls already posted, which return quickly now. The worker is deleted
        // in its own thread because its timers belong there, and the wait makes sure that this
        // object outlives its last use by the worker.
        QMetaObject::invokeMethod(worker, [worker] {
            worker->end();
            delete worker;
            QThread::currentThread()->quit();
        }, Qt::QueuedConnection);
        thread_.wait();
    } else {
        delete worker_;
    }
}

void Sender::start()
{
    // A second call is ignored, since begin() would make the timers twice.
    if (thread_.isRunning())
        return;
    thread_.start();
    SenderWorker *worker = worker_;
    QMetaObject::invokeMethod(worker, [worker] { worker->begin(); }, Qt::QueuedConnection);
}

// To be called after start(): posted calls keep their order, and run() needs the timers that
// begin() makes. It returns at once, whatever the server does.
void Sender::wake()
{
    SenderWorker *worker = worker_;
    QMetaObject::invokeMethod(worker, [worker] { worker->run(); }, Qt::QueuedConnection);
}

// User and password travel as copies in the posted call, so the caller's strings may go away.
void Sender::login(const QString &user, const QString &password)
{
    SenderWorker *worker = worker_;
    QMetaObject::invokeMethod(worker, [worker, user, password] { worker->login(user, password); },
                              Qt::QueuedConnection);
}

void Sender::noLogin()
{
    SenderWorker *worker = worker_;
    QMetaObject::invokeMethod(worker, [worker] { worker->noLogin(); }, Qt::QueuedConnection);
}

} // namespace quadrivo::server
