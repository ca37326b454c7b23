/*
 * Turns a connection string into a checked Conninfo, opens a named Qt SQL connection from it and
 * works out why an attempt failed. Parse reads the string with libpq and turns down what the later
 * steps could not check or pass on; Open hands the options to Qt's driver and, on failure, asks
 * libpq directly with a ping, a TLS question and a second login. Literal, SocketOf and Broken
 * reach the libpq connection beneath an open Qt handle. FindServerSetting finds the string itself,
 * on the command line, in the environment or in system-wide settings.
 */
#include "server/connection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <QRegularExpression>

#include "server/libpq.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <pwd.h>

#include <atomic>
#include <cerrno>
#include <memory>

namespace quadrivo::server {

namespace {

// libpq's own quoting of a value: in single quotes, with \ and ' escaped.
QString quotedValue(const QString &value)
{
    QString text = value;
    // Backslashes go first; the other way round, the backslash put before a quote would itself be
    // doubled. The value a'b\c becomes 'a\'b\\c'.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// A login as PQconnectdb makes it, but with messages that end in the
// server's SQLSTATE ("... FATAL:  53300"): libpq tells a failed login's
// state no other way, and only when asked before the login starts.
PGconn *probeLogin(const Libpq &pq, const QByteArray &conninfo, int waitMs)
{
    // The caller owns the result and must pass it to PQfinish, also when the login failed or was
    // given up halfway.
    PGconn *probe = pq.PQconnectStart(conninfo.constData());
    if (!probe)
        return nullptr;
    pq.PQsetErrorVerbosity(probe, PQERRORS_SQLSTATE);
    // libpq wants the first round treated as if PQconnectPoll had asked for writing.
    for (PostgresPollingStatusType s = PGRES_POLLING_WRITING; s != PGRES_POLLING_OK && s != PGRES_POLLING_FAILED;
         s = pq.PQconnectPoll(probe)) {
        // The socket is asked for in each round because libpq may change it between polls, for
        // instance when it goes on to the next address. waitMs bounds each single wait, not the
        // whole login; -1 waits without limit.
        pollfd fd{pq.PQsocket(probe), short(s == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        if (fd.fd < 0 || ::poll(&fd, 1, waitMs) <= 0)
            break;
    }
    return probe;
}

// Takes the five characters at the very end of the message: "FATAL:  28P01" gives 28P01. A message
// without a state, such as one about a failed network connection, gives an empty string.
QString loginState(const Libpq &pq, const PGconn *probe)
{
    static const QRegularExpression code(QStringLiteral(":  ([0-9A-Z]{5})\\s*$"));
    const auto match = code.match(QString::fromUtf8(pq.PQerrorMessage(probe)));
    return match.hasMatch() ? match.captured(1) : QString();
}

// The account's entry for the effective user comes before USER, which anyone can set to another
// name.
QString loginName()
{
    if (const passwd *entry = getpwuid(geteuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace

// Checks run from the string to the environment to the transport, and the first objection ends
// them with nullopt and *error set. Callers may rely on a returned Conninfo holding no password,
// no service and no value with a semicolon from the string.
std::optional<Conninfo> Conninfo::Parse(const QString &text, QString *error)
{
    const Libpq *pq = LoadLibpq(error);
    if (!pq)
        return std::nullopt;
    // Stays null when libpq runs out of memory, hence the fallback text below; otherwise libpq
    // allocates it and PQfreemem must release it.
    char *message = nullptr;
    const QByteArray bytes = text.toUtf8();
    PQconninfoOption *options = pq->PQconninfoParse(bytes.constData(), &message);
    if (!options) {
        // libpq's message may quote a piece of the string, a password too:
        // the quoted pieces are left out.
        QString reason = message ? QString::fromLocal8Bit(message).trimmed() : QStringLiteral("out of memory");
        // The closing quote is optional, so a piece whose end is missing is removed up to the end
        // of the message. For example, missing "=" after "abc" becomes missing "…" after "…".
        static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\"?"));
        reason.replace(quoted, QStringLiteral("\"…\""));
        *error = QStringLiteral("the connection string cannot be read (%1).").arg(reason);
        pq->PQfreemem(message);
        return std::nullopt;
    }
    // Frees libpq's array on each of the returns below.
    std::unique_ptr<PQconninfoOption, decltype(Libpq::PQconninfoFree)> owner(options, pq->PQconninfoFree);
    Conninfo info;
    for (const PQconninfoOption *o = options; o->keyword; ++o) {
        // The array lists the keywords libpq knows; those the string does not mention have no
        // value.
        if (!o->val)
            continue;
        const QString keyword = QString::fromLatin1(o->keyword);
        if (keyword == QLatin1String("password") || keyword == QLatin1String("sslpassword")) {
            *error = QStringLiteral("the connection string contains a password, which other users can read "
                                    "on the command line, in the environment and in the settings file; "
                                    "put it in ~/.pgpass (mode 0600) or let the program ask for it.");
            return std::nullopt;
        }
        if (keyword == QLatin1String("service")) {
            *error = QStringLiteral("the connection string names a service, whose file the program cannot check; "
                                    "give the service's keywords in the string itself.");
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
    if (qEnvironmentVariableIsSet("PGSERVICE")) {
        *error = QStringLiteral("the environment names a service (PGSERVICE), whose file the program cannot check; "
                                "unset it and give the keywords in the connection string.");
        return std::nullopt;
    }
    // What libpq takes from the environment where the string is silent.
    for (const auto &[keyword, variable] : {std::pair{"sslmode", "PGSSLMODE"}, std::pair{"gssencmode", "PGGSSENCMODE"},
                                           std::pair{"sslrootcert", "PGSSLROOTCERT"}})
        if (info.value(keyword).isEmpty() && qEnvironmentVariableIsSet(variable))
            info.options_.emplace_back(QString::fromLatin1(keyword), qEnvironmentVariable(variable));
    // Runs after the environment has been merged in, so PGSSLMODE=verify-full satisfies it for a
    // string without sslmode. A string with host=schule sslmode=require is turned down, while
    // host=/run/postgresql passes, as it never leaves the machine.
    if (!text.trimmed().isEmpty() && info.overTcp()) {
        const QString ssl = info.value("sslmode");
        if (ssl != QLatin1String("verify-full") && ssl != QLatin1String("verify-ca")
            && info.value("gssencmode") != QLatin1String("require")) {
            *error = QStringLiteral("over TCP the connection string needs sslmode=verify-full (or verify-ca, or "
                                    "gssencmode=require with Kerberos), so that no password goes to a server "
                                    "that only pretends to be the school's; it has %1.")
                         .arg(ssl.isEmpty() ? QStringLiteral("no sslmode") : QStringLiteral("sslmode=") + ssl);
            return std::nullopt;
        }
    }
    return info;
}

// One network host in the list is enough: "/run/postgresql,schule" counts as TCP, since libpq may
// go on to the second entry. Names that begin with / or @ are Unix sockets.
bool Conninfo::overTcp() const
{
    if (!value("hostaddr").isEmpty())
        return true;
    QString hosts = value("host");
    // With PGHOSTADDR set, the word "tcp" merely stands for some network host, so that the loop
    // below answers true. With nothing set the list stays empty and the answer is false, as libpq
    // then uses its local socket.
    if (hosts.isEmpty())
        hosts = qEnvironmentVariable("PGHOSTADDR").isEmpty() ? qEnvironmentVariable("PGHOST") : QStringLiteral("tcp");
    for (const QString &host : hosts.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!host.startsWith(QLatin1Char('/')) && !host.startsWith(QLatin1Char('@')))
            return true;
    return false;
}

// Gives the file that must exist before a login can verify the server, or an empty string when
// sslmode asks for no such check. Open tests the file before it connects.
QString Conninfo::rootCertificate() const
{
    const QString mode = value("sslmode");
    if (mode != QLatin1String("verify-full") && mode != QLatin1String("verify-ca"))
        return {};
    const QString given = value("sslrootcert");
    if (!given.isEmpty())
        return given;
    const passwd *entry = getpwuid(geteuid());
    const QString home = entry ? QString::fromLocal8Bit(entry->pw_dir) : QDir::homePath();
    return home + QStringLiteral("/.postgresql/root.crt");
}

// A keyword that is absent and one with an empty value look the same to callers.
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

// The full string for direct libpq calls. A given user replaces the string's own, so the keyword
// appears once: user=a with "b" given yields user='b'. With a password given, the result carries
// it in plain text.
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

// The counterpart for Qt's driver: it never contains a password, and leaves out the user when the
// caller sets one through the driver's own field. Pairs are joined by blanks, the form in which
// they reach libpq.
QString Conninfo::driverOptions(bool withoutUser) const
{
    QStringList parts;
    for (const auto &[key, value] : options_)
        if (key != QLatin1String("user") || !withoutUser)
            parts << key + QLatin1Char('=') + quotedValue(value);
    if (value("connect_timeout").isEmpty())
        parts << QStringLiteral("connect_timeout=%1").arg(DefaultConnectTimeout);
    if (value("application_name").isEmpty())
        parts << QStringLiteral("application_name=quadrivo");
    return parts.join(QLatin1Char(' '));
}

// The first source that is present wins, together with its name for messages. An option or
// variable that is set but empty also ends the search, and so keeps the system-wide file from
// being read.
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
        const QString origin = QDir::toNativeSeparators(file);
        const QSettings settings(file, QSettings::IniFormat);
        // A damaged or unreadable file ends the search with its reason instead of giving way to
        // the next folder, so the mistake becomes visible.
        if (!QFileInfo(file).isReadable() || settings.status() == QSettings::AccessError)
            return {{}, origin, QStringLiteral("the file cannot be read")};
        if (settings.status() == QSettings::FormatError)
            return {{}, origin, QStringLiteral("the file is no settings file of the INI format")};
        const QVariant value = settings.value(QStringLiteral("Schulserver/Verbindung"));
        // A value with a comma that is not in double quotes (libpq's list of
        // hosts, host=a,b) is a list to QSettings, which also drops the
        // blanks around each comma: the line is taken as it stands.
        const QString conninfo =
            value.typeId() == QMetaType::QStringList ? RawSettingsValue(file, "Schulserver", "Verbindung") : value.toString();
        // A file without the entry is passed over, and the next folder gets its turn.
        if (!conninfo.isEmpty())
            return {conninfo, origin};
    }
    return {};
}

// Returns the text after the key as it stands, with quotes and escapes untouched; empty when the
// file cannot be opened or has no such key.
QString RawSettingsValue(const QString &path, const char *group, const char *key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString section;
    QString found;
    for (const QByteArray &bytes : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        // Only the first = separates key and value: Verbindung=host=a,b port=5432 yields "host=a,b
        // port=5432".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (section == QLatin1String(group) && equals > 0 && line.left(equals).trimmed() == QLatin1String(key))
            found = line.mid(equals + 1).trimmed(); // the last one counts, as for QSettings
    }
    return found;
}

// Returns a clause without a full stop, so that callers can continue or end the sentence
// themselves; it is empty for failures that are not about trust. `detail` is used for the missing
// certificate alone, as its path.
QString DistrustClause(ConnectFailure failure, const QString &detail)
{
    switch (failure) {
    case ConnectFailure::NoRootCertificate:
        return QStringLiteral("Die Datei „%1“ mit dem Stammzertifikat des Schulservers fehlt auf diesem Rechner oder "
                              "ist nicht lesbar")
            .arg(detail);
    case ConnectFailure::NoTls:
        return QStringLiteral("Der Rechner unter der Adresse des Schulservers bietet keine verschlüsselte Verbindung "
                              "(TLS) an, darum bekommt er kein Kennwort");
    case ConnectFailure::NotVerified:
        return QStringLiteral("Der Rechner unter der Adresse des Schulservers weist sich nicht mit dem Zertifikat "
                              "der Schule aus, darum bekommt er kein Kennwort");
    default:
        return {};
    }
}

namespace {

// Whether the first server of the string offers TLS: the answer to
// PostgreSQL's SSLRequest, 'S' or 'N'; 0 when it could not be asked.
char tlsAnswer(const Conninfo &info, int waitMs)
{
    // Follows libpq's precedence: hostaddr, then host, then the environment. Of a list only the
    // first entry is asked, so "a,b" leads to a.
    QString host = info.value("hostaddr");
    if (host.isEmpty())
        host = info.value("host");
    if (host.isEmpty())
        host = qEnvironmentVariable("PGHOSTADDR", qEnvironmentVariable("PGHOST"));
    host = host.section(QLatin1Char(','), 0, 0);
    QString port = info.value("port").section(QLatin1Char(','), 0, 0);
    if (port.isEmpty())
        port = qEnvironmentVariable("PGPORT", QStringLiteral("5432"));
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (host.isEmpty() || ::getaddrinfo(host.toUtf8().constData(), port.toUtf8().constData(), &hints, &found) != 0)
        return 0;
    char answer = 0;
    // Tries the addresses the name resolves to until one gives a usable answer; an address can
    // take up to waitMs for connecting and as long again for the reply.
    for (addrinfo *a = found; a && !answer; a = a->ai_next) {
        // Non-blocking, so that connect returns at once with EINPROGRESS and poll can limit the
        // wait.
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        pollfd p{fd, POLLOUT, 0};
        if ((::connect(fd, a->ai_addr, a->ai_addrlen) == 0 || errno == EINPROGRESS) && ::poll(&p, 1, waitMs) == 1
            && (p.revents & POLLOUT)) {
            // Length 8, then the code 1234 5679.
            const unsigned char request[8] = {0, 0, 0, 8, 0x04, 0xd2, 0x16, 0x2f};
            // poll also wakes for a connection that failed; send then reports the error, and
            // MSG_NOSIGNAL keeps it from raising SIGPIPE. A reply other than S or N leaves the
            // answer at 0.
            p = {fd, POLLIN, 0};
            char byte = 0;
            if (::send(fd, request, sizeof request, MSG_NOSIGNAL) == ssize_t(sizeof request) && ::poll(&p, 1, waitMs) == 1
                && ::recv(fd, &byte, 1, 0) == 1 && (byte == 'S' || byte == 'N'))
                answer = byte;
        }
        ::close(fd);
    }
    ::freeaddrinfo(found);
    return answer;
}

} // namespace

// On success the connection stays registered under `name` for the caller to close and remove. On
// failure nothing stays registered and *failure is set. A connection already using the name must
// be removed beforehand. `cancelled` is asked between the steps of the diagnosis and cannot
// interrupt a step that is running.
bool Open(const QString &name, const Conninfo &info, const QString &user, const QString &password,
          ConnectFailure *failure, QString *message, const std::function<bool()> &cancelled)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        *failure = ConnectFailure::NoDriver;
        *message = QStringLiteral("Qt SQL's PostgreSQL driver is not installed (libqt6sql6-psql).");
        return false;
    }
    // A root certificate that is not there is this machine's problem, not
    // the server's.
    if (const QString root = info.rootCertificate(); !root.isEmpty() && info.overTcp()) {
        const QFileInfo file(root);
        if (!file.isFile() || !file.isReadable()) {
            *failure = ConnectFailure::NoRootCertificate;
            *message = root;
            return false;
        }
    }
    bool open = false;
    QElapsedTimer clock;
    {
        // The inner block ends the life of the handle and the query before removeDatabase, which
        // must not be called while either is in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        // The connection string goes to libpq as the driver's options; the
        // user and the password go whole through the driver's own fields.
        db.setConnectOptions(info.driverOptions(!user.isEmpty()));
        if (!user.isEmpty())
            db.setUserName(user);
        if (!password.isEmpty())
            db.setPassword(password);
        clock.start();
        open = db.open();
        if (open) {
            // Nothing a user can create is found before the catalog's own.
            QSqlQuery pin(db);
            // A connection whose search path could not be set counts as not opened, so callers
            // never receive one that looks names up elsewhere first.
            open = pin.exec(QStringLiteral("SET search_path = pg_catalog, pg_temp"));
            if (!open)
                *message = pin.lastError().databaseText().trimmed();
            // Releases the statement before its connection is closed.
            pin = QSqlQuery();
            if (!open)
                db.close();
        } else {
            *message = db.lastError().databaseText().trimmed();
        }
    }
    if (open)
        return true;
    // Unreachable is the answer for each early return below, until a later step knows better.
    QSqlDatabase::removeDatabase(name);
    *failure = ConnectFailure::Unreachable;
    if (cancelled && cancelled())
        return false;
    // A try that waited out the whole connect timeout met nobody who
    // answers; a ping would only wait as long again.
    const int timeout = info.value("connect_timeout").isEmpty() ? DefaultConnectTimeout
                                                                : info.value("connect_timeout").toInt();
    // With connect_timeout=5 the limit is 5000 - 250 = 4750 ms, so a try that took 4900 ms ends
    // here. A timeout of 0 means that libpq waits without limit, and then there is no such limit
    // to compare with.
    if (timeout > 0 && clock.elapsed() >= timeout * 1000LL - 250)
        return false;
    // Why: a ping that does not log in tells whether anybody answers; if
    // somebody does, a second try through libpq tells whether a password
    // was wanted.
    const Libpq *pq = LoadLibpq();
    if (!pq)
        return false;
    // No password goes into this string, since a ping needs no login.
    const QByteArray plain = info.text(user).toUtf8();
    const PGPing ping = pq->PQping(plain.constData());
    // NO_ATTEMPT means that libpq did not contact a server at all, for example because of unusable
    // parameters. A server that answers but takes no connections at the moment counts as
    // Unreachable here.
    if (ping != PQPING_OK) {
        *failure = ping == PQPING_NO_ATTEMPT ? ConnectFailure::Refused : ConnectFailure::Unreachable;
        // Somebody answers who offers no TLS, or shows a certificate that
        // does not verify: no server of the school's.
        if (ping == PQPING_NO_RESPONSE && info.overTcp() && !info.rootCertificate().isEmpty()) {
            // S together with a ping that got no response points to the certificate: the server
            // speaks TLS, yet libpq did not complete the connection. An answer of 0 leaves the
            // failure at Unreachable.
            const char answer = tlsAnswer(info, timeout > 0 ? timeout * 1000 : 5000);
            if (answer == 'N')
                *failure = ConnectFailure::NoTls;
            else if (answer == 'S')
                *failure = ConnectFailure::NotVerified;
        }
        return false;
    }
    if (cancelled && cancelled())
        return false;
    // A timeout of 0 becomes -1, which poll takes as no limit.
    PGconn *probe = probeLogin(*pq, info.text(user, password).toUtf8(), timeout > 0 ? timeout * 1000 : -1);
    // The status, the password question and the message are read before PQfinish frees the
    // connection they belong to. A null probe is covered too: libpq reports it as CONNECTION_BAD.
    const bool needsPassword = pq->PQstatus(probe) == CONNECTION_BAD && pq->PQconnectionNeedsPassword(probe);
    const bool up = pq->PQstatus(probe) == CONNECTION_OK;
    const QString state = loginState(*pq, probe);
    pq->PQfinish(probe);
    // The order decides: a server that is full reports 53300 and counts as Busy whether or not a
    // password was given. After that, a login that wanted a password and had none becomes
    // NeedsPassword, while a wrong password, 28P01, becomes Refused.
    if (up)
        *failure = ConnectFailure::Unreachable; // it answered only now: try again later
    else if (state.startsWith(QLatin1String("53")) || state == QLatin1String("57P03"))
        *failure = ConnectFailure::Busy; // no connection left, or starting or stopping
    else
        *failure = needsPassword && password.isEmpty() ? ConnectFailure::NeedsPassword : ConnectFailure::Refused;
    return false;
}

namespace {

// The pointer is borrowed: the driver owns it, and it is valid only while the Qt connection stays
// open. Callers must not finish it.
PGconn *connectionOf(const QSqlDatabase &db)
{
    if (!db.driver())
        return nullptr;
    // The type name is compared because the cast below is unchecked; another driver's handle would
    // otherwise be read as a libpq pointer.
    const QVariant handle = db.driver()->handle();
    // The driver names the type by libpq's struct: "pg_conn*".
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    // The variant stores the pointer itself, so its data is the address of a PGconn pointer and is
    // dereferenced once.
    return *static_cast<PGconn *const *>(handle.constData());
}

} // namespace

// Returns the text with its quotes, ready to stand in a statement: it's becomes 'it''s'. The
// connection is needed because the quoting depends on its encoding and settings, so the literal
// belongs in a statement on this same connection.
QString Literal(const QSqlDatabase &db, const QString &text)
{
    PGconn *c = connectionOf(db);
    const Libpq *pq = LoadLibpq();
    const QByteArray bytes = text.toUtf8();
    char *escaped = c && pq ? pq->PQescapeLiteral(c, bytes.constData(), std::size_t(bytes.size())) : nullptr;
    if (!escaped)
        return QStringLiteral("NULL"); // no connection: the statement fails anyway
    const QString literal = QString::fromUtf8(escaped);
    // The buffer comes from libpq and must go back through libpq's own function.
    pq->PQfreemem(escaped);
    return literal;
}

// The descriptor remains libpq's: a caller may shut it down to end a waiting call, but must not
// close it. Without a connection the result is -1.
int SocketOf(const QSqlDatabase &db)
{
    PGconn *c = connectionOf(db);
    const Libpq *pq = LoadLibpq();
    return c && pq ? pq->PQsocket(c) : -1;
}

// Reads the state libpq last noted and sends nothing, so a server that has vanished shows up only
// after a call on the connection has failed. A missing handle or library counts as broken, which
// makes callers open anew.
bool Broken(const QSqlDatabase &db)
{
    PGconn *c = connectionOf(db);
    const Libpq *pq = LoadLibpq();
    return !c || !pq || pq->PQstatus(c) == CONNECTION_BAD;
}

} // namespace quadrivo::server
