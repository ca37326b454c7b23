#include "shell/serverlink.h"

#include "record/record.h"
#include "server/connection.h"
#include "shell/mainwindow.h"
#include "shell/recordlink.h"
#include "widgets/errorbox.h"
#include "widgets/showing.h"
#include "windows/serverlogin.h"
#include "windows/worksheetdialog.h"

#include <QSettings>
#include <QStringList>

namespace quadrivo {

ServerLink::ServerLink(MainWindow *main, RecordLink &record) : main_(main), record_(record) {}

ServerLink::~ServerLink() = default;

void ServerLink::configure(const QString &conninfo, const server::SenderTiming &timing)
{
    conninfo_ = conninfo;
    timing_ = timing;
}

void ServerLink::refuseSetting(const QString &sentence)
{
    record_.setServerLine(sentence);
    tell(sentence);
}

void ServerLink::start()
{
    if (sender_ || conninfo_.isEmpty())
        return;
    // --no-record, or a record that cannot be written, sends nothing either.
    Record *record = record_.record();
    if (!record)
        return;
    record_.open();
    if (!record->recording())
        return;
    sender_ = std::make_unique<server::Sender>(conninfo_, record->path(), timing_);
    connect(sender_.get(), &server::Sender::stateChanged, this, &ServerLink::changed);
    connect(sender_.get(), &server::Sender::loginNeeded, this, &ServerLink::askLogin);
    record_.setServerLine(sender_->state().line());
    sender_->start();
}

void ServerLink::wake()
{
    if (sender_)
        sender_->wake();
}

namespace {

// The roles whose program told in a box that the server could not be
// reached, kept in the program's settings from run to run.
const char *const UnreachableToldKey = "Schulserver/NichtErreichbarGemeldet";

} // namespace

void ServerLink::changed(const server::SenderState &state)
{
    record_.setServerLine(state.line());
    // At home the server is out of reach run after run: told once, and
    // again only after it was reached (or something else stopped it).
    if (state.kind != server::SenderState::Kind::Starting) {
        const auto settings = WorksheetDialog::Settings();
        QStringList told = settings->value(QLatin1String(UnreachableToldKey)).toStringList();
        const bool unreachable = state.kind == server::SenderState::Kind::Unreachable;
        if (unreachable && told.contains(state.user)) {
            told_.insert(state.fault());
        } else if (unreachable) {
            told << state.user;
            settings->setValue(QLatin1String(UnreachableToldKey), told);
        } else if (told.removeAll(state.user) > 0) {
            settings->setValue(QLatin1String(UnreachableToldKey), told);
        }
    }
    if (!state.fault().isEmpty())
        tell(state.fault());
}

void ServerLink::tell(const QString &sentence)
{
    if (!told_.insert(sentence).second)
        return;
    ReportError(main_, sentence);
}

void ServerLink::askLogin(const QString &user)
{
    if (dialog_)
        return;
    QString error;
    const auto info = server::Conninfo::Parse(conninfo_, &error);
    QString host = info ? info->value("host") : QString();
    if (host.startsWith(QLatin1Char('/')))
        host.clear(); // a socket folder names no server
    dialog_ = std::make_unique<ServerLoginDialog>(host, user);
    connect(dialog_.get(), &ServerLoginDialog::loginGiven, this,
            [this](const QString &name, const QString &password) {
                loginUser_ = name;
                loginPassword_ = password;
                sender_->login(name, password);
            });
    connect(dialog_.get(), &ServerLoginDialog::loginDeclined, this, [this] { sender_->noLogin(); });
    showModeless(dialog_.get());
}

} // namespace quadrivo
