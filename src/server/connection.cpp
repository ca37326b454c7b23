#include "server/connection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <QRegularExpression>

#include "server/libpq.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <pwd.h>

#include <atomic>
#include <memory>

namespace quadrivo::server {

namespace {

// libpq's own quoting of a value: in single quotes, with \ and ' escaped.
QString quotedValue(const QString &value)
{
    QString text = value;
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// A login as PQconnectdb makes it, but with messages that end in the
// server's SQLSTATE ("... FATAL:  53300"): libpq tells a failed login's
// state no other way, and only when asked before the login starts.
PGconn *probeLogin(const Libpq &pq, const QByteArray &conninfo, int waitMs)
{
    PGconn *probe = pq.PQconnectStart(conninfo.constData());
    if (!probe)
        return nullptr;
    pq.PQsetErrorVerbosity(probe, PQERRORS_SQLSTATE);
    for (PostgresPollingStatusType s = PGRES_POLLING_WRITING; s != PGRES_POLLING_OK && s != PGRES_POLLING_FAILED;
         s = pq.PQconnectPoll(probe)) {
        pollfd fd{pq.PQsocket(probe), short(s == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        if (fd.fd < 0 || ::poll(&fd, 1, waitMs) <= 0)
            break;
    }
    return probe;
}

QString loginState(const Libpq &pq, const PGconn *probe)
{
    static const QRegularExpression code(QStringLiteral(":  ([0-9A-Z]{5})\\s*$"));
    const auto match = code.match(QString::fromUtf8(pq.PQerrorMessage(probe)));
    return match.hasMatch() ? match.captured(1) : QString();
}

QString loginName()
{
    if (const passwd *entry = getpwuid(geteuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace

std::optional<Conninfo> Conninfo::Parse(const QString &text, QString *error)
{
    const Libpq *pq = LoadLibpq(error);
    if (!pq)
        return std::nullopt;
    char *message = nullptr;
    const QByteArray bytes = text.toUtf8();
    PQconninfoOption *options = pq->PQconninfoParse(bytes.constData(), &message);
    if (!options) {
        *error = QStringLiteral("the connection string cannot be read: %1")
                     .arg(message ? QString::fromLocal8Bit(message).trimmed() : QStringLiteral("out of memory"));
        pq->PQfreemem(message);
        return std::nullopt;
    }
    std::unique_ptr<PQconninfoOption, decltype(Libpq::PQconninfoFree)> owner(options, pq->PQconninfoFree);
    Conninfo info;
    for (const PQconninfoOption *o = options; o->keyword; ++o) {
        if (!o->val)
            continue;
        const QString keyword = QString::fromLatin1(o->keyword);
        if (keyword == QLatin1String("password")) {
            *error = QStringLiteral("the connection string contains a password, which other users can read "
                                    "on the command line, in the environment and in the settings file; "
                                    "put it in ~/.pgpass (mode 0600) or let the program ask for it.");
            return std::nullopt;
        }
        const QString value = QString::fromUtf8(o->val);
        // Qt's driver joins its options with ';' and reads them back as blanks.
        if (value.contains(QLatin1Char(';'))) {
            *error = QStringLiteral("the value of '%1' in the connection string contains ';', which the "
                                    "PostgreSQL driver of Qt cannot pass on.")
                         .arg(keyword);
            return std::nullopt;
        }
        info.options_.emplace_back(keyword, value);
    }
    return info;
}

QString Conninfo::value(const char *keyword) const
{
    for (const auto &[key, value] : options_)
        if (key == QLatin1String(keyword))
            return value;
    return {};
}

QString Conninfo::user() const
{
    const QString given = value("user");
    return given.isEmpty() ? loginName() : given;
}

QString Conninfo::text(const QString &user, const QString &password) const
{
    QStringList parts;
    for (const auto &[key, value] : options_)
        if (key != QLatin1String("user") || user.isEmpty())
            parts << key + QLatin1Char('=') + quotedValue(value);
    if (value("connect_timeout").isEmpty())
        parts << QStringLiteral("connect_timeout=%1").arg(DefaultConnectTimeout);
    if (value("application_name").isEmpty())
        parts << QStringLiteral("application_name=quadrivo");
    if (!user.isEmpty())
        parts << QStringLiteral("user=") + quotedValue(user);
    if (!password.isEmpty())
        parts << QStringLiteral("password=") + quotedValue(password);
    return parts.join(QLatin1Char(' '));
}

ServerSetting FindServerSetting(const std::optional<QString> &commandLine)
{
    if (commandLine)
        return {*commandLine, QStringLiteral("--server")};
    if (qEnvironmentVariableIsSet("QUADRIVO_SERVER"))
        return {qEnvironmentVariable("QUADRIVO_SERVER"), QStringLiteral("QUADRIVO_SERVER")};
    // The system-wide settings, as the XDG rules find them.
    QString folders = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (folders.isEmpty())
        folders = QStringLiteral("/etc/xdg");
    for (const QString &folder : folders.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString file = folder + QStringLiteral("/Quadrivo/Quadrivo.conf");
        if (!QFileInfo::exists(file))
            continue;
        const QSettings settings(file, QSettings::IniFormat);
        const QString conninfo = settings.value(QStringLiteral("Schulserver/Verbindung")).toString();
        if (!conninfo.isEmpty())
            return {conninfo, QDir::toNativeSeparators(file)};
    }
    return {};
}

bool Open(const QString &name, const Conninfo &info, const QString &user, const QString &password,
          ConnectFailure *failure, QString *message, const std::function<bool()> &cancelled)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        *failure = ConnectFailure::NoDriver;
        *message = QStringLiteral("Qt SQL's PostgreSQL driver is not installed (libqt6sql6-psql).");
        return false;
    }
    bool open = false;
    QElapsedTimer clock;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        // The whole connection string goes to libpq as the driver's options;
        // its own fields stay empty.
        db.setConnectOptions(info.text(user, password));
        clock.start();
        open = db.open();
        if (!open)
            *message = db.lastError().databaseText().trimmed();
    }
    if (open)
        return true;
    QSqlDatabase::removeDatabase(name);
    *failure = ConnectFailure::Unreachable;
    if (cancelled && cancelled())
        return false;
    // A try that waited out the whole connect timeout met nobody who
    // answers; a ping would only wait as long again.
    const int timeout = info.value("connect_timeout").isEmpty() ? DefaultConnectTimeout
                                                                : info.value("connect_timeout").toInt();
    if (timeout > 0 && clock.elapsed() >= timeout * 1000LL - 250)
        return false;
    // Why: a ping that does not log in tells whether anybody answers; if
    // somebody does, a second try through libpq tells whether a password
    // was wanted.
    const Libpq *pq = LoadLibpq();
    if (!pq)
        return false;
    const QByteArray plain = info.text(user).toUtf8();
    const PGPing ping = pq->PQping(plain.constData());
    if (ping != PQPING_OK) {
        *failure = ping == PQPING_NO_ATTEMPT ? ConnectFailure::Refused : ConnectFailure::Unreachable;
        return false;
    }
    if (cancelled && cancelled())
        return false;
    PGconn *probe = probeLogin(*pq, info.text(user, password).toUtf8(), timeout > 0 ? timeout * 1000 : -1);
    const bool needsPassword = pq->PQstatus(probe) == CONNECTION_BAD && pq->PQconnectionNeedsPassword(probe);
    const bool up = pq->PQstatus(probe) == CONNECTION_OK;
    const QString state = loginState(*pq, probe);
    pq->PQfinish(probe);
    if (up)
        *failure = ConnectFailure::Unreachable; // it answered only now: try again later
    else if (state.startsWith(QLatin1String("53")) || state == QLatin1String("57P03"))
        *failure = ConnectFailure::Busy; // no connection left, or starting or stopping
    else
        *failure = needsPassword && password.isEmpty() ? ConnectFailure::NeedsPassword : ConnectFailure::Refused;
    return false;
}

namespace {

PGconn *connectionOf(const QSqlDatabase &db)
{
    if (!db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The driver names the type by libpq's struct: "pg_conn*".
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}

} // namespace

int SocketOf(const QSqlDatabase &db)
{
    PGconn *c = connectionOf(db);
    const Libpq *pq = LoadLibpq();
    return c && pq ? pq->PQsocket(c) : -1;
}

bool Broken(const QSqlDatabase &db)
{
    PGconn *c = connectionOf(db);
    const Libpq *pq = LoadLibpq();
    return !c || !pq || pq->PQstatus(c) == CONNECTION_BAD;
}

} // namespace quadrivo::server
