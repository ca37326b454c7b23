/*
 * Runs a private PostgreSQL 15 server for tests and drives it through pg_ctl, psql and signals.
 * start() makes a folder, initialises the data directory with TLS certificates, starts the server
 * on a free loopback port, writes the pgpass file and creates the owner role and the database,
 * each step using what the one before left. Server programs run as serverUser_ when the caller is
 * root, while psql runs as the caller. passwords_ is the source of the pgpass file, so a changed
 * password goes into the map and the file is written again. serverPid() asks the lock file first
 * and falls back on running_ and postmaster_.
 */
#include "cluster.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <thread>

namespace quadrivo::testing {

namespace {

// Debian's folder for the version 15 programs, which PATH does not normally include. It has no
// slash at the end because binary() adds one.
const QString BinDir = QStringLiteral("/usr/lib/postgresql/15/bin");
const QString ServerUser = QStringLiteral("postgres");
// Longer than the 60 s that pg_ctl gets through -t, so pg_ctl gives up and reports by itself
// before runToEnd() kills it.
constexpr int ToolWaitMs = 120000;
constexpr int StartAttempts = 3;
// Upper bound of each wait for signalled processes. The callers carry on when it runs out.
constexpr int ProcessWaitMs = 15000;

QString binary(const char *name)
{
    return BinDir + QLatin1Char('/') + QLatin1String(name);
}

// The effective user counts: the server programs look at it when they refuse root, and it decides
// whether chown may hand files to another user.
bool runAsRoot()
{
    return ::geteuid() == 0;
}

// Looks in the given folders only, not in PATH, which may lack the sbin folders. Empty when
// runuser is in none of them.
QString runuserPath()
{
    return QStandardPaths::findExecutable(QStringLiteral("runuser"),
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                           QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
}

// Callers may pass null when they do not want the text.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Four 32-bit numbers from the system's generator, 32 hex digits in all. Padding keeps the length
// fixed: 0x1f becomes 0000001f.
QString randomSecret()
{
    QString text;
    for (int i = 0; i < 4; ++i)
        text += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    return text;
}

// The environment of every program the cluster runs: none of the caller's
// PG* variables (PGPORT, PGHOST, PGDATA ... would redirect them) and English
// messages.
QProcessEnvironment cleanEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // keys() returns a list of its own, so removing entries inside the loop does not disturb the
    // iteration.
    for (const QString &key : env.keys())
        if (key.startsWith(QLatin1String("PG")))
            env.remove(key);
    return env;
}

// Runs a program to its end within waitMs; false with a text when it could
// not start, ran too long, or failed.
bool runToEnd(QProcess &process, const QString &program, const QStringList &arguments, int waitMs,
              QString &output)
{
    // One channel keeps error messages and normal output together, so a single readAll() gives the
    // whole text for the caller's error.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        output = QStringLiteral("%1 did not start: %2").arg(program, process.errorString());
        return false;
    }
    // A program that reads its standard input sees its end at once instead of waiting for text
    // until the time is up.
    process.closeWriteChannel();
    if (!process.waitForFinished(waitMs)) {
        // After the kill a second, short wait collects the dead process and the last of its output
        // before readAll().
        process.kill();
        process.waitForFinished(5000);
        output = QStringLiteral("%1 did not finish within %2 s; its output: %3")
                     .arg(program, QString::number(waitMs / 1000), QString::fromUtf8(process.readAll()));
        return false;
    }
    output = QString::fromUtf8(process.readAll()).trimmed();
    // The exit code means nothing after a crash, so the exit status is asked first.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A TCP port on 127.0.0.1 that nothing listens on now: the kernel's choice
// for port 0. Another program may take it before the server does; start()
// then tries another.
int freePort()
{
    // Every failure here gives 0, which start() takes as "no port".
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // After bind() with port 0 the address still holds 0; getsockname() fills in the port the
    // kernel chose.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    // The socket never listened or connected, so closing it leaves nothing behind that would keep
    // the server from binding the port at once.
    return port;
}

// State and parent of a process from /proc/<pid>/stat: "pid (name) S ppid ...",
// where the name may hold spaces and parentheses.
bool readStat(pid_t pid, char &state, pid_t &parent)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = file.readAll();
    // The last parenthesis ends the name, whatever the name holds. In "42 (a) b) S 7" it is at
    // index 8, so the text from index 10 on is "S 7": state S, parent 7.
    const qsizetype close = line.lastIndexOf(')');
    // Index close + 4 is the first digit of the parent's pid; a line that ends before it has no
    // complete fields.
    if (close < 0 || close + 4 >= line.size())
        return false;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 2 || fields[0].isEmpty())
        return false;
    state = fields[0][0];
    parent = pid_t(fields[1].toLong());
    return true;
}

// The process and all its descendants that exist now, the process first.
QList<pid_t> processTree(pid_t root)
{
    // A single pass over /proc maps each parent to its children. A process may end between the
    // listing and readStat(), and is then left out.
    QMultiMap<pid_t, pid_t> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const pid_t pid = pid_t(entry.toLong(&number));
        char state;
        pid_t parent;
        if (number && readStat(pid, state, parent))
            children.insert(parent, pid);
    }
    // The list grows while it is walked, so each process comes after its parent: with 10 the
    // parent of 11 and 11 the parent of 13, the result is 10, 11, 13. The index stays valid when
    // append() reallocates. The root is in the list even if it no longer exists.
    QList<pid_t> tree{root};
    for (qsizetype i = 0; i < tree.size(); ++i)
        for (pid_t child : children.values(tree[i]))
            tree.append(child);
    return tree;
}

// A process that is gone or a zombie counts as stopped too; otherwise a wait for one that died
// meanwhile would last until its time limit.
bool stopped(pid_t pid)
{
    char state;
    pid_t parent;
    return !readStat(pid, state, parent) || state == 'T' || state == 't' || state == 'Z' || state == 'X';
}

// Polls, because a signal takes effect some time after kill() returns. The condition is tested
// before the clock, so it runs at least once even with a wait of 0; false means the time ran out.
bool waitFor(const std::function<bool()> &done, int waitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.hasExpired(waitMs))
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A value of a libpq connection string, quoted where it has to be.
QString conninfoValue(const QString &value)
{
    // An empty value needs quotes as well: after a bare "user=" libpq would skip the blank and
    // take the next word as the value.
    if (!value.isEmpty() && !value.contains(QLatin1Char(' ')) && !value.contains(QLatin1Char('\''))
        && !value.contains(QLatin1Char('\\')))
        return value;
    QString quoted = value;
    // Backslashes first: a'b becomes 'a\'b'. In the other order the backslash just put before the
    // quote would be doubled, and the quote would end the value.
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("'"), QLatin1String("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// A field of a pgpass line: ':' and '\' escaped.
QString pgpassField(const QString &value)
{
    // The colon separates the fields of the line. The backslash is replaced first, so that the one
    // added before a colon is not doubled: a:b\c becomes a\:b\\c.
    QString escaped = value;
    return escaped.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String(":"), QLatin1String("\\:"));
}

// Quotes also keep upper case and special characters as given. An inner quote is doubled: a"b
// becomes "a""b".
QString sqlIdentifier(const QString &name)
{
    QString quoted = name;
    return QLatin1Char('"') + quoted.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

// Only the quote is doubled: a'b becomes 'a''b'. Backslashes stay plain characters while
// standard_conforming_strings is on, PostgreSQL's default.
QString sqlLiteral(const QString &text)
{
    QString quoted = text;
    return QLatin1Char('\'') + quoted.replace(QLatin1String("'"), QLatin1String("''")) + QLatin1Char('\'');
}

// Writes a file that only its owner may read, replacing any of that name.
bool writePrivateFile(const QString &path, const QByteArray &content, QString *error)
{
    // The content goes to a second name first, so a failed write leaves the existing file as it
    // was.
    const QString temporary = path + QLatin1String(".new");
    // NewOnly refuses an existing file, so a leftover from an earlier run has to go before open().
    QFile::remove(temporary);
    QFile file(temporary);
    // The permissions are given at creation, so the file is at no time readable by others. flush()
    // brings write errors to light here rather than unnoticed at close().
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)
        || file.write(content) != content.size() || !file.flush()) {
        setError(error, QStringLiteral("Cannot write %1: %2").arg(temporary, file.errorString()));
        return false;
    }
    file.close();
    // QFile::rename() does not replace an existing file, so the old one is removed first.
    QFile::remove(path);
    if (!QFile::rename(temporary, path)) {
        setError(error, QStringLiteral("Cannot rename %1 to %2").arg(temporary, path));
        return false;
    }
    return true;
}

} // namespace

// Empty when a cluster can run here. It only looks for programs and the user and starts nothing,
// so a test can ask it before it decides to skip; start() asks it again.
QString TestCluster::unavailableReason()
{
    const struct {
        const char *name;
        const char *package;
    } tools[] = {{"initdb", "postgresql-15"},
                 {"pg_ctl", "postgresql-15"},
                 {"postgres", "postgresql-15"},
                 {"psql", "postgresql-client-15"}};
    for (const auto &tool : tools)
        if (!QFileInfo(binary(tool.name)).isExecutable())
            return QStringLiteral("PostgreSQL 15 is not installed here: %1 is missing (Debian package %2).")
                .arg(binary(tool.name), QLatin1String(tool.package));
    // Another user and runuser are needed only for root; anyone else runs the server as
    // themselves.
    if (runAsRoot()) {
        if (!::getpwnam(qPrintable(ServerUser)))
            return QStringLiteral("The tests run as root, which PostgreSQL refuses, and there is no user "
                                  "%1 to run the server as.")
                .arg(ServerUser);
        if (runuserPath().isEmpty())
            return QStringLiteral("The tests run as root, which PostgreSQL refuses, and runuser, which "
                                  "would run the server as %1, is missing.")
                .arg(ServerUser);
    }
    return {};
}

// Only works out settings; nothing is created before start(). folder_ stays empty until
// makeFolder(), which tells the destructor that there is nothing to clean up.
TestCluster::TestCluster(const QString &buildFolder)
{
    // The argument wins over the environment variable, which wins over the current folder.
    QString folder = buildFolder;
    if (folder.isEmpty())
        folder = qEnvironmentVariable("QUADRIVO_BUILD_DIR");
    if (folder.isEmpty())
        folder = QDir::currentPath();
    const QFileInfo info(folder);
    // canonicalFilePath() is empty for a path that does not exist, hence the absolute path in that
    // case.
    buildFolder_ = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();

    // By default the server belongs to the caller, and the later chown calls change nothing. An
    // empty serverUser_ makes runServerTool() start programs directly, without runuser.
    serverUid_ = ::geteuid();
    serverGid_ = ::getegid();
    if (runAsRoot())
        if (const passwd *user = ::getpwnam(qPrintable(ServerUser))) {
            serverUser_ = ServerUser;
            serverUid_ = user->pw_uid;
            serverGid_ = user->pw_gid;
        }
}

TestCluster::~TestCluster()
{
    // After abandon() both the server and its folder stay as they are.
    if (abandoned_ || folder_.isEmpty())
        return;
    const pid_t pid = serverPid();
    if (pid > 0 && processAlive(pid)) {
        // A stopped server would take no shutdown request.
        signalAll(SIGCONT, false);
        paused_ = false;
        // Taken while the server lives: once it is gone its children get another parent, and a
        // walk from its pid would no longer find them.
        const QList<pid_t> tree = processTree(pid);
        // The data is about to be deleted, so the immediate mode, which skips the final
        // checkpoint, is enough. pg_ctl gives up after 30 s, well before the 60 s at which
        // runToEnd() would kill it.
        runServerTool(QStringLiteral("pg_ctl"),
                      {QStringLiteral("stop"), QStringLiteral("-D"), dataDir(), QStringLiteral("-m"),
                       QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("-t"),
                       QStringLiteral("30")},
                      60000);
        // Whatever still runs (a server that did not stop in time) is killed.
        for (pid_t each : tree)
            if (processAlive(each))
                ::kill(each, SIGKILL);
        // The folder is removed only after this wait, so that dying processes do not write into it
        // meanwhile.
        waitFor([&] {
            for (pid_t each : tree)
                if (processAlive(each))
                    return false;
            return true;
        }, ProcessWaitMs);
    }
    QDir(folder_).removeRecursively();
}

QString TestCluster::dataDir() const
{
    return folder_ + QLatin1String("/data");
}

QString TestCluster::pgpassFile() const
{
    return folder_ + QLatin1String("/pgpass");
}

// The certificate that connection() gives to clients as sslrootcert.
QString TestCluster::caFile() const
{
    return folder_ + QLatin1String("/ca.crt");
}

QString TestCluster::logFile() const
{
    return folder_ + QLatin1String("/server.log");
}

TestCluster::ToolRun TestCluster::runServerTool(const QString &tool, const QStringList &arguments,
                                                int waitMs) const
{
    QString program = binary(qPrintable(tool));
    QStringList all = arguments;
    // The call becomes "runuser -u postgres -- <program> <arguments>". The "--" ends runuser's own
    // options, so that it does not take the tool's -D or -m for itself.
    if (!serverUser_.isEmpty()) {
        all.prepend(program);
        all = QStringList{QStringLiteral("-u"), serverUser_, QStringLiteral("--")} + all;
        program = runuserPath();
    }
    QProcess process;
    QProcessEnvironment env = cleanEnvironment();
    // LC_ALL outranks LANG and the other LC_ variables, whatever the caller has set.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    // The test's own folder may be closed to the server's user.
    process.setWorkingDirectory(folder_);
    ToolRun run;
    run.ok = runToEnd(process, program, all, waitMs, run.output);
    return run;
}

// Creates the shared parent if needed and a folder of this cluster's own inside it, then hands
// that folder to the server's user.
bool TestCluster::makeFolder(QString *error)
{
    const QByteArray parent = QByteArray(ParentFolder);
    // No check beforehand: test programs may start at the same time, and the one that comes second
    // gets EEXIST, which is fine. The umask narrows the mode given to mkdir, so chmod sets it
    // outright; the sticky bit lets only owners delete their entries.
    if (::mkdir(parent.constData(), 0777) == 0) {
        // Open to everyone, as /tmp is: clusters of root and other users lie side by side.
        ::chmod(parent.constData(), 01777);
    } else if (errno != EEXIST) {
        setError(error, QStringLiteral("Cannot create %1: %2").arg(QLatin1String(ParentFolder),
                                                                   QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    struct stat info;
    // lstat does not follow a symbolic link, so a link in this place is refused, as a plain file
    // is.
    if (::lstat(parent.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        setError(error, QStringLiteral("%1 is no folder.").arg(QLatin1String(ParentFolder)));
        return false;
    }
    // The server's user has to pass through the parent to reach its folder. A parent of mode 0700
    // is refused, one of 0711 passes.
    if ((info.st_mode & S_IXOTH) == 0) {
        setError(error, QStringLiteral("%1 is closed to other users (mode %2): remove it.")
                            .arg(QLatin1String(ParentFolder))
                            .arg(info.st_mode & 07777, 0, 8));
        return false;
    }
    // mkdtemp replaces the X's inside this buffer, so name holds the real path afterwards. The
    // folder is created with mode 0700.
    QByteArray name = parent + "/XXXXXX";
    if (!::mkdtemp(name.data())) {
        setError(error, QStringLiteral("Cannot create a folder in %1: %2").arg(QLatin1String(ParentFolder),
                                                                              QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    // From here on the destructor removes the folder, even when a later step fails.
    folder_ = QString::fromLocal8Bit(name);
    // The marker first, so that the cleanup finds even a cluster whose start
    // was cut short.
    if (!writePrivateFile(folder_ + QLatin1String("/build-folder"), buildFolder_.toUtf8() + '\n', error))
        return false;
    // Comes after the marker is written. Root can still write into the folder afterwards, as
    // initCluster() does.
    if (::chown(name.constData(), serverUid_, serverGid_) != 0) {
        setError(error, QStringLiteral("Cannot hand %1 to the user %2: %3")
                            .arg(folder_, serverUser_, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    return true;
}

bool TestCluster::initCluster(QString *error)
{
    // The password is kept in the map because writePgpass() needs it later for the superuser's
    // logins.
    passwords_.insert(QLatin1String(Superuser), randomSecret());
    // initdb reads the superuser's password from a file, which the server's
    // user must read; it is removed right after.
    const QString pwfile = folder_ + QLatin1String("/superuser-password");
    if (!writePrivateFile(pwfile, passwords_.value(QLatin1String(Superuser)).toUtf8() + '\n', error))
        return false;
    // writePrivateFile() leaves the file readable by its owner alone, so initdb could not read it
    // under another user without this.
    if (::chown(QFile::encodeName(pwfile).constData(), serverUid_, serverGid_) != 0) {
        setError(error, QStringLiteral("Cannot hand %1 to the user %2").arg(pwfile, serverUser_));
        QFile::remove(pwfile);
        return false;
    }
    // Without a sync initdb does not wait for the disk, which a cluster that lives only for a test
    // can do without.
    const ToolRun init = runServerTool(
        QStringLiteral("initdb"),
        {QStringLiteral("-D"), dataDir(), QStringLiteral("-U"), QLatin1String(Superuser),
         QStringLiteral("--pwfile=") + pwfile, QStringLiteral("--auth-local=scram-sha-256"),
         QStringLiteral("--auth-host=scram-sha-256"), QStringLiteral("--encoding=UTF8"),
         QStringLiteral("--locale=C.UTF-8"), QStringLiteral("--no-sync"), QStringLiteral("--no-instructions")},
        ToolWaitMs);
    // Before the result is looked at, so the password file goes after a failed initdb too.
    QFile::remove(pwfile);
    if (!init.ok) {
        setError(error, QStringLiteral("initdb failed: ") + init.output);
        return false;
    }
    // Has to succeed before the first start: the settings below turn TLS on and name these files,
    // and the server does not start without them.
    if (!makeCertificates(error))
        return false;
    // TCP only with TLS; every login needs its password.
    QFile hba(dataDir() + QLatin1String("/pg_hba.conf"));
    // The server uses the first line that matches and refuses a connection that matches none. TCP
    // without TLS does not match a hostssl line, so it is turned away.
    const QByteArray rules = "local all all scram-sha-256\n"
                             "hostssl all all 127.0.0.1/32 scram-sha-256\n"
                             "hostssl all all ::1/128 scram-sha-256\n";
    if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate) || hba.write(rules) != rules.size()) {
        setError(error, QStringLiteral("Cannot write %1: %2").arg(hba.fileName(), hba.errorString()));
        return false;
    }
    hba.close();
    // The port is given to each start (-p); everything else is the cluster's.
    QFile config(dataDir() + QLatin1String("/postgresql.conf"));
    // Appended, because the last entry for a setting wins over those initdb wrote. The socket lies
    // in the cluster's own folder, apart from other servers. With fsync off the data still
    // survives a killed process, though not a crash of the machine.
    const QByteArray settings = "\n# The test cluster's own settings.\n"
                                "listen_addresses = '127.0.0.1'\n"
                                "unix_socket_directories = '"
        + QFile::encodeName(folder_)
        + "'\n"
          "fsync = off\n"
          "ssl = on\n"
          "ssl_cert_file = '"
        + QFile::encodeName(folder_) + "/server.crt'\n"
        + "ssl_key_file = '" + QFile::encodeName(folder_) + "/server.key'\n";
    if (!config.open(QIODevice::Append) || config.write(settings) != settings.size()) {
        setError(error, QStringLiteral("Cannot append to %1: %2").arg(config.fileName(), config.errorString()));
        return false;
    }
    return true;
}

// Makes a CA of the cluster's own and a server certificate signed by it, so that clients can use
// sslmode=verify-full.
bool TestCluster::makeCertificates(QString *error)
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) {
        setError(error, QStringLiteral("openssl is missing (Debian package openssl): the cluster runs with TLS."));
        return false;
    }
    const QString at = folder_ + QLatin1Char('/');
    QFile extensions(at + QLatin1String("server.ext"));
    if (!extensions.open(QIODevice::WriteOnly)
        || extensions.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n") < 0) {
        setError(error, QStringLiteral("Cannot write %1").arg(extensions.fileName()));
        return false;
    }
    extensions.close();
    // -nodes leaves the keys without a passphrase; otherwise openssl and the server would ask for
    // one.
    const QStringList key = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // The order matters: the first step makes the CA, the second the server's key and request, and
    // the third signs that request with the CA's key.
    const QList<QStringList> steps = {
        QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + key
            + QStringList{QStringLiteral("-keyout"), at + QLatin1String("ca.key"), QStringLiteral("-out"),
                          at + QLatin1String("ca.crt"), QStringLiteral("-days"), QStringLiteral("30"),
                          QStringLiteral("-subj"), QStringLiteral("/CN=Quadrivo test CA"), QStringLiteral("-addext"),
                          QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                          QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
        QStringList{QStringLiteral("req")} + key
            + QStringList{QStringLiteral("-keyout"), at + QLatin1String("server.key"), QStringLiteral("-out"),
                          at + QLatin1String("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost")},
        {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), at + QLatin1String("server.csr"),
         QStringLiteral("-CA"), at + QLatin1String("ca.crt"), QStringLiteral("-CAkey"), at + QLatin1String("ca.key"),
         QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), at + QLatin1String("server.crt"),
         QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-extfile"), at + QLatin1String("server.ext")},
    };
    for (const QStringList &arguments : steps) {
        QProcess process;
        QString output;
        if (!runToEnd(process, openssl, arguments, ToolWaitMs, output)) {
            setError(error, QStringLiteral("openssl %1 failed: %2").arg(arguments.first(), output));
            return false;
        }
    }
    // Only ca.crt, server.crt and server.key are needed from now on. ca.srl is the serial number
    // file that -CAcreateserial wrote.
    for (const char *made : {"ca.key", "ca.srl", "server.csr", "server.ext"})
        QFile::remove(at + QLatin1String(made));
    // The server reads its key only when the key is its own and closed to others.
    const QByteArray serverKey = QFile::encodeName(at + QLatin1String("server.key"));
    if (::chmod(serverKey.constData(), 0600) != 0 || ::chown(serverKey.constData(), serverUid_, serverGid_) != 0
        || ::chown(QFile::encodeName(at + QLatin1String("server.crt")).constData(), serverUid_, serverGid_) != 0) {
        setError(error, QStringLiteral("Cannot hand the server's key to the user %1").arg(serverUser_));
        return false;
    }
    return true;
}

// Gives a text in every case, so error messages can append it without a check. Of 40 lines it
// skips 15 and returns the last 25; a log of 10 lines comes whole.
QString TestCluster::logTail() const
{
    QFile log(logFile());
    if (!log.open(QIODevice::ReadOnly))
        return QStringLiteral("(no server log at %1)").arg(logFile());
    const QStringList lines = QString::fromUtf8(log.readAll()).trimmed().split(QLatin1Char('\n'));
    return QStringLiteral("the end of %1:\n").arg(logFile()) + lines.mid(qMax(0, int(lines.size()) - 25)).join(QLatin1Char('\n'));
}

// Starts the server on port_, which the caller must have set. start() and startAgain() both come
// through here.
bool TestCluster::startServer(QString *error)
{
    removeStaleLockFiles();
    // -w makes pg_ctl return only when the server accepts connections or the 60 s are over. -o
    // passes the port on to the server itself.
    const ToolRun start = runServerTool(
        QStringLiteral("pg_ctl"),
        {QStringLiteral("start"), QStringLiteral("-D"), dataDir(), QStringLiteral("-l"), logFile(),
         QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("-o"),
         QStringLiteral("-p %1").arg(port_)},
        ToolWaitMs);
    if (!start.ok) {
        setError(error, QStringLiteral("pg_ctl start on port %1 failed: %2\n%3")
                            .arg(QString::number(port_), start.output, logTail()));
        // A server that came up after pg_ctl gave up is not left behind.
        if (const pid_t pid = serverPid(); pid > 0 && processAlive(pid)) {
            postmaster_ = pid;
            running_ = true;
            kill();
        }
        return false;
    }
    // Remembered for the time when postmaster.pid is gone while the server may still run;
    // serverPid() falls back on it.
    postmaster_ = serverPid();
    if (postmaster_ <= 0) {
        setError(error, QStringLiteral("The server started but left no postmaster.pid; ") + logTail());
        return false;
    }
    running_ = true;
    paused_ = false;
    return true;
}

// Writes the whole file anew from passwords_ and port_, so it must run after every change to
// either.
bool TestCluster::writePgpass(QString *error) const
{
    QByteArray lines;
    for (auto it = passwords_.cbegin(); it != passwords_.cend(); ++it)
        for (const QString &host : {QStringLiteral("127.0.0.1"), socketDir()})
            lines += QStringLiteral("%1:%2:*:%3:%4\n")
                         .arg(pgpassField(host), QString::number(port_), pgpassField(it.key()),
                              pgpassField(it.value()))
                         .toUtf8();
    return writePrivateFile(pgpassFile(), lines, error);
}

bool TestCluster::start(QString *error)
{
    // An object starts its cluster once. The flag is set before the first step, so a failed
    // start() cannot be repeated either; startAgain() is for a server that was stopped.
    if (started_) {
        setError(error, QStringLiteral("The cluster was started before."));
        return false;
    }
    started_ = true;
    if (const QString reason = unavailableReason(); !reason.isEmpty()) {
        setError(error, reason);
        return false;
    }
    if (!makeFolder(error) || !initCluster(error))
        return false;
    bool up = false;
    // Each attempt takes a new port but keeps the initialised data directory, as the port is only
    // an argument of the start. Any failure is retried, not just a taken port. The error text of a
    // failed attempt stays even if a later one succeeds, so callers must go by the return value.
    for (int attempt = 0; attempt < StartAttempts && !up; ++attempt) {
        port_ = freePort();
        if (port_ == 0) {
            setError(error, QStringLiteral("No free TCP port on 127.0.0.1."));
            return false;
        }
        up = startServer(error);
    }
    if (!up)
        return false;

    // Entered before writePgpass(), so that one write covers both the superuser, whose login the
    // next step needs, and the owner.
    passwords_.insert(QLatin1String(DatabaseOwner), randomSecret());
    if (!writePgpass(error))
        return false;
    // Connects to the database postgres, which initdb creates, because the cluster's own database
    // does not exist yet.
    const PsqlResult made = psqlAt(
        connection(QLatin1String(Superuser), QStringLiteral("postgres"), false, 10),
        QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD %2;\n")
            .arg(sqlIdentifier(QLatin1String(DatabaseOwner)), sqlLiteral(passwords_.value(QLatin1String(DatabaseOwner)))));
    if (made.exitCode != 0) {
        setError(error, QStringLiteral("Cannot create the database owner: ") + made.err);
        return false;
    }
    return createDatabase(QLatin1String(Database), error);
}

bool TestCluster::createDatabase(const QString &name, QString *error, bool withRoles)
{
    // As the README tells school IT: the database of a non-superuser owner,
    // the three roles named after it, and a limit of temporary files.
    const QString owner = sqlIdentifier(QLatin1String(DatabaseOwner));
    // The statements reach psql on its standard input and run one by one, each committed by
    // itself, as CREATE DATABASE refuses to run in a transaction block. If one fails, those before
    // it stay in effect.
    QString sql = QStringLiteral("CREATE DATABASE %1 OWNER %2;\n").arg(sqlIdentifier(name), owner);
    // Roles belong to the whole cluster, not to one database, so the database's name is part of
    // theirs: "x" gives x_definer, x_pupils and x_teachers. The owner's setting for this database
    // outranks the database's own, so 100MB holds for the others and -1, no limit, for the owner.
    if (withRoles)
        sql += QStringLiteral("CREATE ROLE %1 NOLOGIN;\nGRANT %1 TO %4;\n"
                              "CREATE ROLE %2 NOLOGIN;\nCREATE ROLE %3 NOLOGIN;\n"
                              "GRANT %3 TO %4 WITH ADMIN OPTION;\n"
                              "ALTER DATABASE %5 SET temp_file_limit = '100MB';\n"
                              "ALTER ROLE %4 IN DATABASE %5 SET temp_file_limit = -1;\n")
                   .arg(sqlIdentifier(name + QLatin1String("_definer")), sqlIdentifier(name + QLatin1String("_pupils")),
                        sqlIdentifier(name + QLatin1String("_teachers")), owner, sqlIdentifier(name));
    const PsqlResult made = psqlAt(connection(QLatin1String(Superuser), QStringLiteral("postgres"), false, 10), sql);
    if (made.exitCode != 0) {
        setError(error, QStringLiteral("Cannot create the database %1: %2").arg(name, made.err));
        return false;
    }
    return true;
}

bool TestCluster::stop(QString *error)
{
    if (!running_) {
        setError(error, QStringLiteral("The server does not run."));
        return false;
    }
    // A server held by SIGSTOP would not act on the shutdown request, and pg_ctl would wait until
    // its time is up.
    resume();
    // The fast mode ends open sessions instead of waiting for them, and shuts down in order, so
    // the data is there for startAgain().
    const ToolRun stopped = runServerTool(
        QStringLiteral("pg_ctl"),
        {QStringLiteral("stop"), QStringLiteral("-D"), dataDir(), QStringLiteral("-m"), QStringLiteral("fast"),
         QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60")},
        ToolWaitMs);
    // running_ stays true here, as the server may well be up still.
    if (!stopped.ok) {
        setError(error, QStringLiteral("pg_ctl stop failed: %1\n%2").arg(stopped.output, logTail()));
        return false;
    }
    running_ = false;
    return true;
}

// Brings the server back after stop() or kill() with the same data and port, so connection strings
// and the pgpass file remain valid. Unlike start() it tries no other port.
bool TestCluster::startAgain(QString *error)
{
    if (folder_.isEmpty() || port_ == 0) {
        setError(error, QStringLiteral("The cluster was never started."));
        return false;
    }
    if (running_) {
        setError(error, QStringLiteral("The server runs already."));
        return false;
    }
    return startServer(error);
}

pid_t TestCluster::serverPid() const
{
    // The first line of postmaster.pid is the server's pid. The file is asked first because it
    // also tells of a server whose start pg_ctl reported as failed.
    QFile file(dataDir() + QLatin1String("/postmaster.pid"));
    if (file.open(QIODevice::ReadOnly)) {
        const pid_t pid = pid_t(file.readLine().trimmed().toLong());
        if (pid > 0)
            return pid;
    }
    // 0 means that no server is known.
    return running_ ? postmaster_ : 0;
}

// A zombie has ended and only waits to be reaped, so it counts as dead. A process held by SIGSTOP
// is alive.
bool TestCluster::processAlive(qint64 pid)
{
    char state;
    pid_t parent;
    return pid > 0 && readStat(pid_t(pid), state, parent) && state != 'Z' && state != 'X';
}

// The server's pid comes first, then its descendants. Empty when the server does not run;
// processes that ended since the scan are left out.
QList<qint64> TestCluster::processIds() const
{
    QList<qint64> ids;
    if (!running_ || !processAlive(postmaster_))
        return ids;
    for (pid_t pid : processTree(postmaster_))
        if (processAlive(pid))
            ids.append(pid);
    return ids;
}

// The server first, so that it starts no process while its children get
// the signal; on SIGCONT the children first.
void TestCluster::signalAll(int signal, bool waitStopped) const
{
    const pid_t server = serverPid();
    if (server <= 0 || !processAlive(server))
        return;
    // processTree() lists parents before children, so walking it backwards wakes the server last.
    if (signal == SIGCONT) {
        const QList<pid_t> tree = processTree(server);
        for (qsizetype i = tree.size() - 1; i >= 0; --i)
            ::kill(tree[i], SIGCONT);
        return;
    }
    ::kill(server, signal);
    if (waitStopped)
        waitFor([&] { return stopped(server); }, ProcessWaitMs);
    // Read only after the server has got the signal: once it is stopped it forks no more, so no
    // child is missed.
    const QList<pid_t> tree = processTree(server);
    // mid(1) leaves out the server, which has its signal already.
    for (pid_t pid : tree.mid(1))
        ::kill(pid, signal);
    if (waitStopped)
        waitFor([&] {
            for (pid_t pid : tree)
                if (!stopped(pid))
                    return false;
            return true;
        }, ProcessWaitMs);
}

// Ends the server as a crash would, with no shutdown step; the next start goes through
// PostgreSQL's crash recovery. It does nothing to processes when none is alive, but still resets
// the flags and lock files.
void TestCluster::kill()
{
    const pid_t server = serverPid();
    if (server > 0 && processAlive(server)) {
        // Stopped first: the server forks no new process while the others die.
        ::kill(server, SIGSTOP);
        waitFor([&] { return stopped(server); }, ProcessWaitMs);
        // SIGKILL also ends stopped processes, so no SIGCONT is needed before it.
        const QList<pid_t> tree = processTree(server);
        for (pid_t pid : tree)
            ::kill(pid, SIGKILL);
        // Waits for the children as well: a new server refuses the data directory while an old
        // process is still attached to its shared memory.
        waitFor([&] {
            for (pid_t pid : tree)
                if (processAlive(pid))
                    return false;
            return true;
        }, ProcessWaitMs);
    }
    running_ = false;
    paused_ = false;
    removeStaleLockFiles();
}

// A server killed where nothing reaps its processes stays a zombie; its lock
// files then name a process that still exists, and the next start would
// take them for a running server. Lock files of a process that does not run
// go.
void TestCluster::removeStaleLockFiles() const
{
    // False when there is no file, as nothing is to be removed then. A first line that is no
    // number reads as 0, which processAlive() takes for dead.
    const auto holderGone = [](const QString &path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        return !processAlive(file.readLine().trimmed().toLong());
    };
    if (holderGone(dataDir() + QLatin1String("/postmaster.pid")))
        QFile::remove(dataDir() + QLatin1String("/postmaster.pid"));
    // The name of the socket holds the port: for 5433 it is .s.PGSQL.5433, with the lock file
    // beside it. The socket is removed only together with a stale lock, never under a living
    // server.
    const QString socket = QStringLiteral("%1/.s.PGSQL.%2").arg(socketDir()).arg(port_);
    if (holderGone(socket + QLatin1String(".lock"))) {
        QFile::remove(socket + QLatin1String(".lock"));
        QFile::remove(socket);
    }
}

// Freezes the server and its children and returns once they have stopped or the wait ran out. The
// kernel still completes TCP connections to the port, so clients get no answer rather than a
// refusal. A second call does nothing.
void TestCluster::pause()
{
    if (!running_ || paused_)
        return;
    signalAll(SIGSTOP, true);
    paused_ = true;
}

// Does nothing unless pause() came before, so stop() can call it in any state.
void TestCluster::resume()
{
    if (!paused_)
        return;
    signalAll(SIGCONT, false);
    paused_ = false;
}

// Stops nothing by itself; it only makes the destructor leave the server running and its folder in
// place.
void TestCluster::abandon()
{
    abandoned_ = true;
}

// The new role joins the pupils' group of the cluster's main database, so that group must exist,
// as createDatabase() makes it when withRoles is set.
bool TestCluster::createRole(const QString &name, QString *error, bool login)
{
    if (!running_) {
        setError(error, QStringLiteral("The server does not run."));
        return false;
    }
    const QString password = randomSecret();
    // As the README's line for a pupil: a few connections at most, and the
    // database's CONNECT through the pupils' group.
    const PsqlResult made = superuserPsql(
        QStringLiteral("CREATE ROLE %1 %2 PASSWORD %3 CONNECTION LIMIT %4 IN ROLE %5;\n")
            .arg(sqlIdentifier(name), login ? QStringLiteral("LOGIN") : QStringLiteral("NOLOGIN"),
                 sqlLiteral(password), QString::number(PupilConnections),
                 sqlIdentifier(QLatin1String(Database) + QLatin1String("_pupils"))));
    if (made.exitCode != 0) {
        setError(error, QStringLiteral("Cannot create the role %1: %2").arg(name, made.err));
        return false;
    }
    // Only after the server accepted the role, so the pgpass file gets no password for a role that
    // was not created.
    passwords_.insert(name, password);
    return writePgpass(error);
}

bool TestCluster::givePassword(const QString &role, QString *error)
{
    // As IT's \password would: the role's own password, which only the
    // pgpass file holds.
    const QString password = randomSecret();
    const PsqlResult given =
        superuserPsql(QStringLiteral("ALTER ROLE %1 PASSWORD %2;\n").arg(sqlIdentifier(role), sqlLiteral(password)));
    if (given.exitCode != 0) {
        setError(error, QStringLiteral("Cannot give %1 a password: %2").arg(role, given.err));
        return false;
    }
    // The map changes only once ALTER ROLE has worked; after a failure the old password still
    // matches the server.
    passwords_.insert(role, password);
    return writePgpass(error);
}

// The string holds no password; libpq finds it in the file that clientEnvironment() names. TLS
// options are for TCP alone, since PostgreSQL does not use TLS on Unix sockets.
QString TestCluster::connection(const QString &role, const QString &database, bool unixSocket,
                                int connectTimeoutSeconds) const
{
    const QString tls = unixSocket ? QString()
                                   : QStringLiteral(" sslmode=verify-full sslrootcert=") + conninfoValue(caFile());
    // No blank between %5 and %6: the TLS part brings its own, and for a socket it is empty.
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 connect_timeout=%5%6")
        .arg(unixSocket ? conninfoValue(socketDir()) : QStringLiteral("127.0.0.1"), QString::number(port_),
             conninfoValue(database), conninfoValue(role), QString::number(connectTimeoutSeconds), tls);
}

QString TestCluster::conninfo(const QString &role, bool unixSocket, int connectTimeoutSeconds) const
{
    return connection(role, QLatin1String(Database), unixSocket, connectTimeoutSeconds);
}

QString TestCluster::conninfoTo(const QString &role, const QString &database) const
{
    return connection(role, database, false, 5);
}

// For any client of this cluster. PGPASSFILE is set after cleanEnvironment(), which has just
// removed the caller's own value.
QProcessEnvironment TestCluster::clientEnvironment() const
{
    QProcessEnvironment env = cleanEnvironment();
    env.insert(QStringLiteral("PGPASSFILE"), pgpassFile());
    return env;
}

TestCluster::PsqlResult TestCluster::psql(const QString &role, const QString &sql) const
{
    return psqlAt(conninfo(role), sql);
}

TestCluster::PsqlResult TestCluster::psqlAt(const QString &conninfo, const QString &sql, int waitMs) const
{
    PsqlResult result;
    QProcess process;
    QProcessEnvironment env = clientEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    // -X skips the user's psqlrc, and -q, -A and -t leave bare rows on standard output. -w makes a
    // missing password fail at once instead of prompting. Without ON_ERROR_STOP psql would go on
    // after a failed statement and could still exit with 0.
    process.start(binary("psql"),
                  {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
                   QStringLiteral("-w"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                   QStringLiteral("-d"), conninfo});
    // The early returns here and after a timeout leave exitCode at its initial value and explain
    // themselves in err.
    if (!process.waitForStarted(10000)) {
        result.err = QStringLiteral("psql did not start: ") + process.errorString();
        return result;
    }
    // The SQL goes through standard input, not the command line, where the passwords in CREATE
    // ROLE would show in the process list. Closing the channel tells psql that the script is
    // complete.
    process.write(sql.toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(waitMs)) {
        process.kill();
        process.waitForFinished(5000);
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QStringLiteral("psql did not finish within %1 ms; ").arg(waitMs)
            + QString::fromUtf8(process.readAllStandardError());
        return result;
    }
    // -1 stands for a psql that crashed, as its exit code says nothing then.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

} // namespace quadrivo::testing
