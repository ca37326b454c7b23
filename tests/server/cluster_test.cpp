// The test cluster itself: who may log in, what belongs to whom, and the
// server's faults (paused, stopped, killed) that the server tests build on;
// that the destructor and stop_clusters.sh leave no server and no folder.

#include "cluster.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

using quadrivo::testing::TestCluster;

namespace {

const QString Owner = QLatin1String(TestCluster::DatabaseOwner);

uid_t serverUid()
{
    if (::geteuid() != 0)
        return ::geteuid();
    const passwd *user = ::getpwnam("postgres");
    return user ? user->pw_uid : uid_t(-1);
}

} // namespace

TEST(TestCluster, EveryRoleItKnowsLogsInWithItsPasswordAndNoOtherDoes)
{
    TestCluster cluster;
    QString error;
    ASSERT_TRUE(cluster.start(&error)) << error.toStdString();
    ASSERT_TRUE(cluster.createRole(QStringLiteral("teacher"), &error)) << error.toStdString();
    ASSERT_TRUE(cluster.createRole(QStringLiteral("locked"), &error, false)) << error.toStdString();

    // Without a password no login would pass: else the logins below
    // would prove nothing of the pgpass file.
    const TestCluster::PsqlResult methods =
        cluster.superuserPsql(QStringLiteral("SELECT DISTINCT auth_method FROM pg_hba_file_rules"));
    ASSERT_EQ(methods.exitCode, 0) << methods.err.toStdString();
    EXPECT_EQ(methods.out.trimmed(), QStringLiteral("scram-sha-256"));

    const struct {
        const char *role;
        bool socket;
        const char *answer; // nullptr: refused
    } cases[] = {
        {"admin", false, "admin|t|quadrivo_owner"},
        {"admin", true, "admin|t|quadrivo_owner"},
        {"quadrivo_owner", false, "quadrivo_owner|f|quadrivo_owner"},
        {"quadrivo_owner", true, "quadrivo_owner|f|quadrivo_owner"},
        {"teacher", false, "teacher|f|quadrivo_owner"},
        {"teacher", true, "teacher|f|quadrivo_owner"},
        {"locked", false, nullptr},
        {"stranger", false, nullptr},
        {"stranger", true, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.role) + (c.socket ? " over the socket" : " over TCP"));
        const TestCluster::PsqlResult result = cluster.psqlAt(
            cluster.conninfo(QLatin1String(c.role), c.socket),
            QStringLiteral("SELECT session_user, rolsuper, pg_get_userbyid(datdba) FROM pg_roles, pg_database "
                           "WHERE rolname = session_user AND datname = current_database()"));
        if (c.answer) {
            EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
            EXPECT_EQ(result.out.trimmed(), QLatin1String(c.answer));
        } else {
            EXPECT_EQ(result.exitCode, 2) << result.out.toStdString();
            EXPECT_TRUE(result.err.contains(QLatin1String("failed"))) << result.err.toStdString();
        }
    }
}

TEST(TestCluster, ItsFilesBelongToTheirUsersAndNoPasswordLiesAround)
{
    QTemporaryDir build;
    TestCluster cluster(build.path());
    QString error;
    ASSERT_TRUE(cluster.start(&error)) << error.toStdString();

    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(cluster.pgpassFile()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(info.st_uid, ::geteuid());
    ASSERT_EQ(::stat(QFile::encodeName(cluster.dataDir()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(info.st_uid, serverUid());

    // The server's key is its own alone.
    ASSERT_EQ(::stat(QFile::encodeName(cluster.folder() + QLatin1String("/server.key")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(info.st_uid, serverUid());

    // The superuser's password file of initdb is gone, and so are the
    // authority's key and what made the server's certificate.
    EXPECT_EQ(QDir(cluster.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("build-folder"), QStringLiteral("ca.crt"), QStringLiteral("data"),
                           QStringLiteral("pgpass"), QStringLiteral("server.crt"), QStringLiteral("server.key"),
                           QStringLiteral("server.log")}));
    QFile marker(cluster.folder() + QLatin1String("/build-folder"));
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(marker.readAll()).trimmed(), QFileInfo(build.path()).canonicalFilePath());

    // The server's log names none of the passwords.
    QFile pgpass(cluster.pgpassFile()), log(cluster.logFile());
    ASSERT_TRUE(pgpass.open(QIODevice::ReadOnly));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logText = log.readAll();
    const QList<QByteArray> lines = pgpass.readAll().trimmed().split('\n');
    EXPECT_EQ(lines.size(), 4); // admin and the owner, over TCP and the socket
    for (const QByteArray &line : lines)
        EXPECT_FALSE(logText.contains(line.mid(line.lastIndexOf(':') + 1)));
}

TEST(TestCluster, APausedServerKeepsItsPortButAnswersNoOneUntilResumed)
{
    TestCluster cluster;
    QString error;
    ASSERT_TRUE(cluster.start(&error)) << error.toStdString();
    cluster.pause();
    for (bool socket : {false, true}) {
        SCOPED_TRACE(socket ? "over the socket" : "over TCP");
        QElapsedTimer timer;
        timer.start();
        const TestCluster::PsqlResult result =
            cluster.psqlAt(cluster.conninfo(Owner, socket, 2), QStringLiteral("SELECT 1"), 20000);
        // psql gives up itself after its 2 s, not killed by the harness.
        EXPECT_EQ(result.exitCode, 2) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QLatin1String("timeout expired"))) << result.err.toStdString();
        EXPECT_GE(timer.elapsed(), 1500);
        EXPECT_LT(timer.elapsed(), 10000);
    }
    cluster.resume();
    const TestCluster::PsqlResult result = cluster.psql(Owner, QStringLiteral("SELECT 1"));
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out.trimmed(), QStringLiteral("1"));
}

TEST(TestCluster, CommittedRowsOutliveAStopAndAKill)
{
    TestCluster cluster;
    QString error;
    ASSERT_TRUE(cluster.start(&error)) << error.toStdString();
    ASSERT_EQ(cluster.psql(Owner, QStringLiteral("CREATE TABLE kept (id serial, name text)")).exitCode, 0);

    const struct {
        const char *name;
        std::function<void(TestCluster &)> down;
    } ways[] = {
        {"stop", [](TestCluster &c) { EXPECT_TRUE(c.stop()); }},
        {"kill", [](TestCluster &c) { c.kill(); }},
        {"pause then kill", [](TestCluster &c) {
             c.pause();
             c.kill();
         }},
    };
    QStringList names;
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        const TestCluster::PsqlResult added =
            cluster.psql(Owner, QStringLiteral("INSERT INTO kept (name) VALUES ('%1')").arg(QLatin1String(way.name)));
        ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
        names << QLatin1String(way.name);

        const QList<qint64> processes = cluster.processIds();
        EXPECT_GE(processes.size(), 5); // the postmaster and its helpers
        way.down(cluster);
        EXPECT_FALSE(cluster.isRunning());
        for (qint64 pid : processes)
            EXPECT_FALSE(TestCluster::processAlive(pid)) << pid;
        EXPECT_EQ(cluster.psqlAt(cluster.conninfo(Owner, false, 2), QStringLiteral("SELECT 1")).exitCode, 2);

        ASSERT_TRUE(cluster.startAgain(&error)) << error.toStdString();
        const TestCluster::PsqlResult kept =
            cluster.psql(Owner, QStringLiteral("SELECT string_agg(name, ',' ORDER BY id) FROM kept"));
        EXPECT_EQ(kept.exitCode, 0) << kept.err.toStdString();
        EXPECT_EQ(kept.out.trimmed(), names.join(QLatin1Char(',')));
    }
}

TEST(TestCluster, TheDestructorLeavesNoProcessAndNoFolder)
{
    const struct {
        const char *state;
        std::function<void(TestCluster &)> enter;
    } states[] = {
        {"running", [](TestCluster &) {}},
        {"paused", [](TestCluster &c) { c.pause(); }},
        {"stopped", [](TestCluster &c) { EXPECT_TRUE(c.stop()); }},
    };
    for (const auto &s : states) {
        SCOPED_TRACE(s.state);
        auto cluster = std::make_unique<TestCluster>();
        QString error;
        ASSERT_TRUE(cluster->start(&error)) << error.toStdString();
        const QList<qint64> processes = cluster->processIds();
        const QString folder = cluster->folder();
        EXPECT_GE(processes.size(), 5);
        s.enter(*cluster);
        QElapsedTimer timer;
        timer.start();
        cluster.reset();
        EXPECT_LT(timer.elapsed(), 30000);
        for (qint64 pid : processes)
            EXPECT_FALSE(TestCluster::processAlive(pid)) << pid;
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
}

TEST(TestCluster, TheCleanupStopsTheClustersLeftByItsBuildFolderOnly)
{
    TestCluster other;
    QString error;
    ASSERT_TRUE(other.start(&error)) << error.toStdString();

    QTemporaryDir build;
    QList<qint64> processes;
    QStringList folders;
    for (bool paused : {false, true}) {
        TestCluster left(build.path());
        ASSERT_TRUE(left.start(&error)) << error.toStdString();
        processes += left.processIds();
        folders << left.folder();
        if (paused)
            left.pause();
        left.abandon();
    }
    for (qint64 pid : processes)
        ASSERT_TRUE(TestCluster::processAlive(pid)) << pid;

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "with two clusters to stop" : "with nothing to do");
        QProcess script;
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start(QStringLiteral("bash"), {QStringLiteral(STOP_CLUSTERS_SCRIPT), build.path()});
        ASSERT_TRUE(script.waitForFinished(120000));
        const QString output = QString::fromUtf8(script.readAll());
        EXPECT_EQ(script.exitCode(), 0) << output.toStdString();
        EXPECT_EQ(output.count(QLatin1String("stopped and removed")), run == 0 ? 2 : 0) << output.toStdString();
    }
    for (qint64 pid : processes)
        EXPECT_FALSE(TestCluster::processAlive(pid)) << pid;
    for (const QString &folder : folders)
        EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();

    const TestCluster::PsqlResult result = other.psql(Owner, QStringLiteral("SELECT 1"));
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
}
