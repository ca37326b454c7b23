#pragma once
// Connects the school server's sender with the rest of the program: it
// starts the sender once the learner's record is open and records, wakes
// it with every answer, puts its state in the line of «Lernstand», asks for
// a login with the dialog «Anmeldung am Schulserver» (at most once a run)
// and tells each kind of fault once per run in the standard error box; that
// the server cannot be reached only once until it was reached again,
// however many runs that takes (remembered in the program's settings).
// Without a server configured it does nothing: no thread, no socket.

#include "server/sender.h"

#include <QObject>
#include <QString>

#include <memory>
#include <set>

namespace quadrivo {

class MainWindow;
class RecordLink;
class ServerLoginDialog;

class ServerLink : public QObject {
    Q_OBJECT
public:
    ServerLink(MainWindow *main, RecordLink &record);
    ~ServerLink() override;

    // Sends the record to the server of `conninfo` (checked by
    // server::Conninfo::Parse) from start() on.
    void configure(const QString &conninfo, const server::SenderTiming &timing = {});
    // Tells, once, why the configured server is not used.
    void refuseSetting(const QString &sentence);
    // Starts the sender if a server is configured and the record records.
    void start();
    // A new answer is in the record.
    void wake();

    server::Sender *sender() const { return sender_.get(); }
    // The configured server; empty: none.
    const QString &conninfo() const { return conninfo_; }
    // The login given in the dialog, kept in memory for this run only;
    // empty before.
    const QString &loginUser() const { return loginUser_; }
    const QString &loginPassword() const { return loginPassword_; }
    // The login dialog while it is open or was answered; nullptr before.
    ServerLoginDialog *loginDialog() const { return dialog_.get(); }

private:
    void changed(const server::SenderState &state);
    void askLogin(const QString &user);
    void tell(const QString &sentence);

    MainWindow *main_;
    RecordLink &record_;
    QString conninfo_;
    server::SenderTiming timing_;
    std::unique_ptr<server::Sender> sender_;
    std::unique_ptr<ServerLoginDialog> dialog_;
    std::set<QString> told_;
    QString loginUser_, loginPassword_;
};

} // namespace quadrivo
