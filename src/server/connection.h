#pragma once
// Where the school server is, and a connection to it.
//
// The server is named by a libpq connection string ("host=schule.example
// dbname=quadrivo sslmode=verify-full", or a postgresql:// URI), taken from
// the command line (--server), else the environment (QUADRIVO_SERVER), else
// the key Schulserver/Verbindung of the system-wide settings file that a
// school deploys (Quadrivo/Quadrivo.conf in the first folder of
// XDG_CONFIG_DIRS that has it, /etc/xdg when unset). A string that holds a
// password is refused: the command line, the environment and that file are
// readable by other users. Passwords come from libpq's own ways (~/.pgpass,
// Kerberos, peer) or from the login dialog, and are kept in memory only.
//
// Over TCP a string must have the server prove who it is before any
// password goes to it: sslmode=verify-full or verify-ca (the root
// certificate from sslrootcert, PGSSLROOTCERT or ~/.postgresql/root.crt),
// or gssencmode=require (Kerberos); a Unix socket needs neither. A service
// name (service=, PGSERVICE) is refused: its file is not checked here.
//
// A connection goes through Qt SQL's PostgreSQL driver, which gets the
// user name and the password whole, and is pinned to the search path
// pg_catalog, pg_temp; libpq itself only reads the string and, when a
// connection fails, tells why (no answer, no TLS, a certificate that cannot
// be verified, a password wanted, the login refused).

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace quadrivo::server {

// A connection string as libpq reads it: its keywords with their values.
class Conninfo {
public:
    // The string read by libpq; nothing, with *error set (one English line
    // for an administrator), when libpq cannot read it or it holds a
    // password.
    static std::optional<Conninfo> Parse(const QString &text, QString *error);

    // The value of a keyword; empty when it is not given.
    QString value(const char *keyword) const;
    // The role to log in as: the string's user, else the login name.
    QString user() const;
    // Whether it reaches the server over TCP (not a Unix socket).
    bool overTcp() const;
    // The root certificate file libpq checks the server's certificate
    // against; empty when the string does not verify one.
    QString rootCertificate() const;
    // The string for libpq again, with a connect timeout and the program's
    // name added where the string gives none, and `user` and `password`
    // (when not empty) in place of the string's own.
    QString text(const QString &user = {}, const QString &password = {}) const;
    // The same for Qt's driver, which gets the user and the password apart
    // (its options cannot carry every character): without the user when
    // one is given.
    QString driverOptions(bool withoutUser) const;

private:
    std::vector<std::pair<QString, QString>> options_;
};

// The connect timeout used when the string gives none, in seconds.
constexpr int DefaultConnectTimeout = 5;

struct ServerSetting {
    QString conninfo; // empty: no school server
    QString origin;   // "--server", "QUADRIVO_SERVER" or the settings file's path
    QString problem = {}; // why the settings file cannot be used (English); empty: it can
};

// The school server of this run: the command line's value if given (even
// empty), else the environment's, else the system settings file's. A
// value with commas (host=a,b) is read as libpq reads it, whole; a settings
// file that cannot be read is a problem to tell, not a school without a
// server.
ServerSetting FindServerSetting(const std::optional<QString> &commandLine);

// The text after "key=" in the section [group] of an INI file, as it
// stands (the last such line); empty when there is none.
QString RawSettingsValue(const QString &path, const char *group, const char *key);

// Why a connection could not be opened.
enum class ConnectFailure {
    Unreachable,   // no server answered (down, stopped, no network, unknown host)
    NeedsPassword, // the server wants a password and none was given
    Refused,       // the server refused the login: a wrong password, an unknown role ...
    Busy,          // the server has no connection left, or is starting or stopping
    NoDriver,      // Qt SQL's PostgreSQL driver (libqt6sql6-psql) is not installed
    NoRootCertificate, // the root certificate file is missing or unreadable (*message: its path)
    NoTls,         // the server offers no TLS
    NotVerified,   // the server's certificate does not verify against the root certificate
};

// Why the server was not trusted (NoRootCertificate, NoTls, NotVerified),
// in German, for the start of a sentence: «Die Datei „…“ mit dem
// Stammzertifikat …», `detail` being the file's path; empty for any other
// failure.
QString DistrustClause(ConnectFailure failure, const QString &detail);

// Opens the Qt SQL connection `name` (PostgreSQL) in the calling thread,
// pinned to the search path pg_catalog, pg_temp. On failure the connection is removed again and *failure says why; when
// `cancelled` says so by then, it does not wait to find out why.
bool Open(const QString &name, const Conninfo &info, const QString &user, const QString &password,
          ConnectFailure *failure, QString *message, const std::function<bool()> &cancelled = {});

// A text as an SQL literal for the connection behind `db` (libpq's own
// escaping), so that a statement needs no server-side prepared statement,
// which a pooler in transaction mode would lose between transactions.
QString Literal(const QSqlDatabase &db, const QString &text);

// The socket of an open connection, for a watchdog that cuts it; -1 if none.
int SocketOf(const QSqlDatabase &db);
// True when the connection behind `db` has broken.
bool Broken(const QSqlDatabase &db);

} // namespace quadrivo::server
