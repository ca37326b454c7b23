#pragma once
// A private, real PostgreSQL 15 cluster for the server tests.
//
// start() makes a folder of its own, /tmp/quadrivo-clusters/<random>:
//
//   data/          the data folder (initdb), mode 0700
//   ca.crt         the certificate of the cluster's own authority, which
//                  the server's (server.crt, server.key) is signed by
//   server.log     the server's log
//   pgpass         the passwords of every role below, mode 0600
//   build-folder   the marker: the build folder of the test that made it
//   .s.PGSQL.<port>  the server's Unix socket
//
// The server listens on 127.0.0.1 at a free port, with TLS only, and on
// that socket; every login, local or over TCP, needs its password
// (scram-sha-256), and clients over TCP check the server's certificate
// (sslmode=verify-full against ca.crt). Its roles: the superuser "admin",
// the database owner "quadrivo_owner" (no superuser) that owns the
// database "quadrivo", the roles named after the database that the README
// tells IT to make (quadrivo_definer, quadrivo_pupils, quadrivo_teachers),
// and those createRole() adds. Each has
// a random password that stands only in the pgpass file: clients find it
// through PGPASSFILE in their environment (clientEnvironment()), never on a
// command line.
//
// PostgreSQL refuses to run as root: a test run by root runs initdb, pg_ctl
// and the server as the user postgres of the Debian package (runuser), and
// the cluster's folder belongs to that user; the pgpass file belongs to the
// test's own user. Run by another user, everything runs as that user.
//
// The destructor stops the server (pg_ctl stop -m immediate, after resume()
// if it was paused) and removes the folder. Clusters that a crashed test left
// behind are stopped and removed by stop_clusters.sh BUILD_FOLDER, which
// finds them by their marker.
//
// Every wait for a program or a process has a time limit; an error text
// says what failed, with the tool's output and, where the server was to
// start, the end of the server's log.

#include <QList>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>

#include <sys/types.h>

namespace quadrivo::testing {

class TestCluster {
public:
    // What a psql run gave: its exit code (-1 when it could not start, was
    // killed, or ran out of time; 2 when it could not connect; 3 when a
    // statement failed), its standard output and its standard error.
    struct PsqlResult {
        int exitCode = -1;
        QString out;
        QString err;
    };

    static constexpr const char *Superuser = "admin";
    static constexpr const char *DatabaseOwner = "quadrivo_owner";
    static constexpr const char *Database = "quadrivo";
    // The folder that holds every test cluster's folder.
    static constexpr const char *ParentFolder = "/tmp/quadrivo-clusters";
    // How long psql() may take before it is killed.
    static constexpr int PsqlWaitMs = 60000;
    // The connection limit of each role createRole() makes.
    static constexpr int PupilConnections = 5;

    // Empty when a cluster can run here: PostgreSQL 15's server and client
    // are installed and, for root, the user postgres and runuser exist.
    // Otherwise one English sentence why not.
    static QString unavailableReason();

    // buildFolder is the one the marker names; empty: the environment's
    // QUADRIVO_BUILD_DIR, or else the current folder.
    explicit TestCluster(const QString &buildFolder = {});
    ~TestCluster();
    TestCluster(const TestCluster &) = delete;
    TestCluster &operator=(const TestCluster &) = delete;

    // Makes the folder, the cluster, its roles and its database, and starts
    // the server. Called once; false with *error set when anything failed.
    bool start(QString *error);
    // Stops the server (pg_ctl stop -m fast) / starts it again on the same
    // folder and port.
    bool stop(QString *error = nullptr);
    bool startAgain(QString *error = nullptr);
    // SIGKILL to the server and all its processes, as in a crash; returns
    // once none of them runs. startAgain() then starts it again.
    void kill();
    // SIGSTOP / SIGCONT to the server and all its processes: the port stays
    // open, and a client's connection waits without an answer.
    void pause();
    void resume();
    // Leaves the server running and its folder in place, as a test that
    // crashes does: the destructor then does nothing.
    void abandon();

    bool isRunning() const { return running_; }
    bool isPaused() const { return paused_; }
    // The server's process and all its children, while it runs.
    QList<qint64> processIds() const;
    // Whether a process exists and is no zombie (a killed server's processes
    // stay zombies where nothing reaps them).
    static bool processAlive(qint64 pid);

    QString folder() const { return folder_; }
    QString dataDir() const;
    QString socketDir() const { return folder_; }
    QString pgpassFile() const;
    QString caFile() const;
    QString logFile() const;
    int port() const { return port_; }

    // Adds a role (LOGIN, or NOLOGIN when login is false) with a random
    // password, which goes into the pgpass file, at most PupilConnections
    // connections, in the group quadrivo_pupils (and so with CONNECT on the
    // database "quadrivo" once it is set up).
    bool createRole(const QString &name, QString *error, bool login = true);
    // Gives a role that exists (one the program's SQL made) a random
    // password, which goes into the pgpass file.
    bool givePassword(const QString &role, QString *error);
    // Adds a database owned by quadrivo_owner, with the roles named after it
    // unless withRoles is false.
    bool createDatabase(const QString &name, QString *error, bool withRoles = true);

    // A libpq connection string to the database "quadrivo" as role, without
    // a password: over TCP, "host=127.0.0.1 port=N dbname=quadrivo user=ROLE
    // connect_timeout=5 sslmode=verify-full sslrootcert=CA", or with
    // host=socketDir() over the Unix socket.
    QString conninfo(const QString &role, bool unixSocket = false, int connectTimeoutSeconds = 5) const;
    // The same over TCP to another database of the cluster.
    QString conninfoTo(const QString &role, const QString &database) const;
    // The environment of a client of this cluster: the test's own without
    // any PG* variable, and PGPASSFILE=pgpassFile().
    QProcessEnvironment clientEnvironment() const;

    // Runs sql through psql (-X -q -A -t -w -v ON_ERROR_STOP=1, the SQL on
    // its standard input) as role over TCP to the database "quadrivo".
    PsqlResult psql(const QString &role, const QString &sql) const;
    PsqlResult superuserPsql(const QString &sql) const { return psql(QLatin1String(Superuser), sql); }
    // The same with any connection string, killed after waitMs.
    PsqlResult psqlAt(const QString &conninfo, const QString &sql, int waitMs = PsqlWaitMs) const;

private:
    struct ToolRun {
        bool ok = false;
        QString output;
    };
    ToolRun runServerTool(const QString &tool, const QStringList &arguments, int waitMs) const;
    bool makeFolder(QString *error);
    bool initCluster(QString *error);
    bool startServer(QString *error);
    bool writePgpass(QString *error) const;
    bool makeCertificates(QString *error);
    QString connection(const QString &role, const QString &database, bool unixSocket,
                       int connectTimeoutSeconds) const;
    QString logTail() const;
    pid_t serverPid() const;
    void signalAll(int signal, bool waitStopped) const;
    void removeStaleLockFiles() const;

    QString buildFolder_;
    QString folder_;
    int port_ = 0;
    uid_t serverUid_ = 0;
    gid_t serverGid_ = 0;
    QString serverUser_; // empty: the test's own user
    pid_t postmaster_ = 0;
    bool started_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool abandoned_ = false;
    QMap<QString, QString> passwords_; // role -> password
};

} // namespace quadrivo::testing
