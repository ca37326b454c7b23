#pragma once
// Sends the learner's record to the school server, offline-first.
//
// Every answer is written to the local record first (record/record.h), as
// without a server. The sender runs on a thread of its own, with its own
// connections to the local file and to the server, so that the windows
// never wait for the network. It reads the answers the server does not
// have yet, oldest first, and sends them in batches: each batch is one
// transaction of INSERT ... ON CONFLICT DO NOTHING (the server's key is the
// pupil and the answer's id), pinned to the catalog's search path, and only after
// the server's commit has returned are its rows marked as confirmed in the
// local file. A batch that was committed but not marked (the program or
// the connection died in between) is sent again and the server keeps its
// first copy: every answer reaches the server exactly once.
//
// A server that cannot be reached, or stops answering (a statement timeout
// on the server, and a watchdog here that cuts a connection silent for
// longer), is tried again after a pause that doubles up to a limit. A
// login the server refuses, or a schema newer than the program's, stops
// sending for the rest of the run; answers stay in the local record and go
// out in a later run. Each state comes with one German sentence.

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

namespace quadrivo::server {

struct SenderTiming {
    int firstPauseMs = 2000;       // the first pause after a failure; it doubles ...
    int longestPauseMs = 120000;   // ... up to this
    int statementTimeoutMs = 10000; // the server's statement_timeout
    int watchdogMs = 15000;        // a silent connection is cut after this
    int idleCloseMs = 120000;      // the connection is closed when idle this long
    int batch = 200;               // answers per transaction
};

// What the sender knows, as it tells it.
struct SenderState {
    enum class Kind {
        Starting,    // nothing known yet
        Sending,     // connected; `waiting` answers still to go
        AllSent,     // the server has every answer
        Unreachable, // no server answered; tried again later
        Silent,      // the server stopped answering; tried again later
        Busy,        // the server has no connection left; tried again later
        LoginNeeded, // waits for the login dialog
        LoginRefused,// the server refused the login; not tried again in this run
        NoLogin,     // the learner gave no login; not tried again in this run
        NoSchema,    // the server is not set up for the program; tried again later
        NewerSchema, // set up for a newer program; not tried again in this run
        OlderSchema, // set up for an older program; tried again later
        NotAllowed,  // the server does not take this role's answers; tried again later
        RecordGone,  // the local record cannot be read
        NoDriver,    // Qt SQL's PostgreSQL driver is missing; not tried again in this run
        NoRootCertificate, // the school's root certificate file is missing; tried again later
        NoTls,       // the server offers no TLS; tried again later
        NotVerified, // the server does not prove it is the school's; tried again later
        ForeignSchema, // a schema "quadrivo" that is not the program's; tried again later
        Quota,       // the pupil's quota of the hour is used up; tried again later
    };
    Kind kind = Kind::Starting;
    int waiting = -1;  // answers the server does not have yet; -1 not known
    int refused = 0;   // answers the server refused in this run (kept locally)
    QString user;      // the role it logs in as
    QString detail;    // NoRootCertificate: the file's path

    // Why it cannot send, in one German sentence; empty when nothing stops it.
    QString fault() const;
    // The line of «Lernstand»: «Schulserver: alles übertragen.», «12
    // Antworten warten auf den Schulserver.», or the fault in short and how
    // many wait; short enough for one line of the window.
    QString line() const;
};

class SenderWorker;

class Sender : public QObject {
    Q_OBJECT
public:
    // Sends the answers of the record file at `recordPath` to the server of
    // `conninfo` (a string Conninfo::Parse accepted). Starts with start().
    Sender(const QString &conninfo, const QString &recordPath, SenderTiming timing = {});
    // Stops the thread; a call that waits for the network is cut short.
    ~Sender() override;

    void start();
    // A new answer is in the record (any thread).
    void wake();
    // The login dialog's answer: the role and its password (kept in memory
    // only), or none.
    void login(const QString &user, const QString &password);
    void noLogin();

    const SenderState &state() const { return state_; }

signals:
    void stateChanged(const quadrivo::server::SenderState &state);
    // The server wants a password for `user`; answered with login() or
    // noLogin(). Asked at most once per run.
    void loginNeeded(const QString &user);

private:
    friend class SenderWorker;
    QThread thread_;
    SenderWorker *worker_; // lives on thread_
    SenderState state_;
};

} // namespace quadrivo::server

Q_DECLARE_METATYPE(quadrivo::server::SenderState)
