// A district puts PgBouncer in transaction mode in front of the server:
// consecutive transactions of one client may run on different server
// connections, so nothing set once per session holds. The sender and the
// teacher's view work through it all the same, with TLS between the
// program and the pooler (verify-full) and between the pooler and the
// server: every answer arrives once, and the class reads as the test
// counts it.

#include "schoolserver.h"
#include "core/topics.h"
#include "record/record.h"
#include "server/classview.h"
#include "server/connection.h"
#include "server/sender.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace quadrivo;
using namespace quadrivo::server;
using namespace quadrivo::testing;

namespace {

const QString Pooler = QStringLiteral("/usr/sbin/pgbouncer");

// The port is left at zero, so bind makes the kernel pick an unused one and getsockname reads it
// back. The socket is closed before returning, which leaves the number free for PgBouncer to bind.
int FreePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), size);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

// PgBouncer in transaction mode before the cluster, in a folder of the
// cluster's server user (PgBouncer refuses to run as root), with the
// cluster's certificate for its clients and the cluster's authority to
// check the server's.
class PoolerTest : public ::testing::Test {
protected:
    // Static because the suite's set-up and tear-down are; through() reads both the cluster and
    // the port, so it only makes sense once SetUpTestSuite has filled them.
    static inline std::unique_ptr<TestCluster> cluster;
    // Stays null when set-up returns early, and TearDownTestSuite relies on that to know whether
    // there is a process to stop.
    static inline QProcess *pooler = nullptr;
    static inline int port = 0;

    static void SetUpTestSuite()
    {
        if (!QFileInfo(Pooler).isExecutable())
            GTEST_SKIP() << "PgBouncer is not installed here (Debian package pgbouncer).";
        // This also points PGPASSFILE of the test process at the cluster's password file, so the
        // connections opened in this process find the lines appended to that file further down.
        cluster = StartSchoolServer({"anna", "ben"});
        ASSERT_TRUE(cluster);
        // The passwords the cluster keeps, for PgBouncer's list and a
        // password file that also names its port.
        QFile passwords(cluster->pgpassFile());
        ASSERT_TRUE(passwords.open(QIODevice::ReadOnly));
        QByteArray users, lines = passwords.readAll();
        port = FreePort();
        QByteArray extra;
        for (const QByteArray &line : lines.split('\n')) {
            const QList<QByteArray> fields = line.split(':');
            if (fields.size() != 5 || fields[0] != "127.0.0.1")
                continue;
            users += '"' + fields[3] + "\" \"" + fields[4] + "\"\n";
            extra += "127.0.0.1:" + QByteArray::number(port) + ":*:" + fields[3] + ':' + fields[4] + '\n';
        }
        const QString folder = cluster->folder() + QStringLiteral("/pooler");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QByteArray config =
            "[databases]\nquadrivo = host=127.0.0.1 port=" + QByteArray::number(cluster->port())
            + " dbname=quadrivo\n[pgbouncer]\nlisten_addr = 127.0.0.1\nlisten_port = " + QByteArray::number(port)
            + "\nunix_socket_dir =\nauth_type = scram-sha-256\nauth_file = " + QFile::encodeName(folder)
            + "/users.txt\npool_mode = transaction\npidfile = " + QFile::encodeName(folder)
            + "/pooler.pid\nlogfile = " + QFile::encodeName(folder)
            + "/pooler.log\nclient_tls_sslmode = require\nclient_tls_cert_file = "
            + QFile::encodeName(cluster->folder()) + "/server.crt\nclient_tls_key_file = "
            + QFile::encodeName(cluster->folder()) + "/server.key\nserver_tls_sslmode = verify-full\n"
            + "server_tls_ca_file = " + QFile::encodeName(cluster->caFile()) + "\n";
        for (const auto &[name, content] : {std::pair{"/pooler.ini", config}, std::pair{"/users.txt", users}}) {
            QFile file(folder + QLatin1String(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
            file.close();
            // Only the owner may read or write these files, since users.txt holds the passwords in
            // clear.
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        {
            // Appending keeps the lines for the cluster's own port, which the owner's direct
            // connections still need. The block closes the file, so the new lines are on disk
            // before the first login through the pooler looks for them.
            QFile file(cluster->pgpassFile());
            ASSERT_TRUE(file.open(QIODevice::Append) && file.write(extra) == extra.size());
        }
        pooler = new QProcess;
        // Puts error output into the same stream, so that readAll() in the last assertion shows
        // all that PgBouncer printed.
        pooler->setProcessChannelMode(QProcess::MergedChannels);
        QStringList arguments{folder + QStringLiteral("/pooler.ini")};
        QString program = Pooler;
        // Root wrote the folder and files, with access for the owner alone. They are handed to
        // postgres before the start, as that user must read both files and create the log and pid
        // file beside them.
        if (::geteuid() == 0) {
            const passwd *user = ::getpwnam("postgres");
            ASSERT_TRUE(user) << "no user postgres to run PgBouncer as";
            for (const char *name : {"", "/pooler.ini", "/users.txt"})
                ASSERT_EQ(::chown(QFile::encodeName(folder + QLatin1String(name)).constData(), user->pw_uid,
                                  user->pw_gid),
                          0);
            // The double dash ends runuser's own options; what follows is the command it runs,
            // PgBouncer with its configuration file.
            arguments = QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), Pooler}
                        + arguments;
            program = QStandardPaths::findExecutable(QStringLiteral("runuser"),
                                                     {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        }
        pooler->start(program, arguments);
        ASSERT_TRUE(pooler->waitForStarted(10000));
        // Ready once it takes a login.
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return cluster->psqlAt(through(QStringLiteral("anna")), QStringLiteral("SELECT 1"), 10000).exitCode == 0; },
            30000))
            << pooler->readAll().toStdString();
    }
    static void TearDownTestSuite()
    {
        if (pooler) {
            // A polite stop first, then a kill after ten seconds; the second wait collects a
            // killed process before the object is deleted. The cluster goes last, because the
            // pooler's files lie in its folder and its server connections lead there.
            pooler->terminate();
            if (!pooler->waitForFinished(10000))
                pooler->kill();
            pooler->waitForFinished(5000);
            delete pooler;
            pooler = nullptr;
        }
        cluster.reset();
    }

    // A connection string through the pooler.
    static QString through(const QString &role)
    {
        // The string carries no password: libpq looks it up by host, port, database and user,
        // which is why the pooler's port needs lines of its own.
        return QStringLiteral("host=127.0.0.1 port=%1 dbname=quadrivo user=%2 connect_timeout=5 sslmode=verify-full "
                              "sslrootcert=%3")
            .arg(port)
            .arg(role, cluster->caFile());
    }
};

// The owner makes the class over a direct connection; only anna's sending and ben's reading pass
// through the pooler. The owner's count at the server then checks the sender independently of the
// teacher's view.
TEST_F(PoolerTest, TheSenderAndTheClassViewWorkThroughIt)
{
    QString error, report, message;
    ConnectFailure failure;
    {
        const auto owner = Conninfo::Parse(cluster->conninfo(QLatin1String(TestCluster::DatabaseOwner)), &error);
        ASSERT_TRUE(owner && Open(QStringLiteral("pooler-owner"), *owner, {}, {}, &failure, &message));
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("pooler-owner"));
        ASSERT_TRUE(SetClass(db, QStringLiteral("9p"), QStringLiteral("ben"), true, {QStringLiteral("anna")}, &report,
                             &error))
            << error.toStdString();
    }
    // The handle db lives in the inner block because Qt wants no QSqlDatabase copy left when a
    // connection is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("pooler-owner"));

    // A session of anna's through the pooler leaves a search path of its
    // own on a server connection that the sender may get next.
    ASSERT_EQ(cluster->psqlAt(through(QStringLiteral("anna")), QStringLiteral("SET search_path = public")).exitCode, 0);
    QTemporaryDir dir;
    Record record(dir.filePath(QStringLiteral("lernstand.sqlite")));
    ASSERT_TRUE(record.open());
    for (int i = 0; i < 120; ++i) {
        JudgedAnswer a;
        a.topic = TopicById("klasse8.geraden");
        // Every fourth answer is wrong: i = 0, 4, ... 116 makes 30 wrong and 90 right, the 90
        // expected as solved at first try below.
        a.outcome = i % 4 == 0 ? Outcome::Wrong : Outcome::Right;
        a.seconds = 4;
        a.attempt = 1;
        // A task text of its own makes each answer a separate task in the teacher's figures; equal
        // texts would be counted together and the total would fall short of 120.
        a.task = "durch-den-pooler-" + std::to_string(i);
        ASSERT_TRUE(record.add(a));
    }
    {
        Sender s(through(QStringLiteral("anna")), record.path(), SenderTiming{200, 1000, 10000, 15000, 60000, 50});
        s.start();
        // qWaitFor keeps the event loop running while it polls the state; on a timeout the
        // sender's own status line explains the failure.
        ASSERT_TRUE(QTest::qWaitFor([&] { return s.state().kind == SenderState::Kind::AllSent; }, 60000))
            << s.state().line().toStdString();
    }
    // The two counts tell failures apart: a lost answer lowers both to 119, while an answer stored
    // twice would read 121 120.
    EXPECT_EQ(OwnerSays(*cluster, QStringLiteral("SELECT count(*) || ' ' || count(DISTINCT id) FROM quadrivo.answers")),
              QStringLiteral("120 120"));

    const auto teacher = Conninfo::Parse(through(QStringLiteral("ben")), &error);
    ASSERT_TRUE(teacher && Open(QStringLiteral("pooler-teacher"), *teacher, {}, {}, &failure, &message))
        << message.toStdString();
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("pooler-teacher"));
        const QDate today = QDate::currentDate();
        const auto classes = TeacherClasses(db, &error);
        ASSERT_TRUE(classes) << error.toStdString();
        EXPECT_EQ(*classes, QStringList{QStringLiteral("9p")});
        const auto figures = LoadClass(db, QStringLiteral("9p"), today.addDays(-6), today, &error);
        ASSERT_TRUE(figures) << error.toStdString();
        // An assertion rather than an expectation, because pupils[0] is read next.
        ASSERT_EQ(figures->pupils.size(), 1u);
        int tasks = 0, firstTry = 0;
        // Summing over the topics also catches answers filed under a wrong topic in addition to
        // the right one.
        for (const TopicTally &t : figures->pupils[0].topics) {
            tasks += t.tasks;
            firstTry += t.firstTry;
        }
        EXPECT_EQ(tasks, 120);
        EXPECT_EQ(firstTry, 90);
        const auto days = LoadDays(db, QStringLiteral("anna"), "klasse8.geraden", today, &error);
        ASSERT_TRUE(days) << error.toStdString();
        // All answers were recorded during this run, so the last day of the chart must hold the
        // full 120, right and wrong alike.
        EXPECT_EQ(days->back().tasks(), 120);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pooler-teacher"));
}

} // namespace
