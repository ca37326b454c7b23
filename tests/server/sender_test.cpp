// The sender against a real PostgreSQL cluster: every answer of the local
// record reaches the server exactly once, whatever happens to the server
// meanwhile, and each fault is one German sentence while the local record
// keeps everything.

#include "fakeserver.h"
#include "schoolserver.h"
#include "core/topics.h"
#include "record/record.h"
#include "server/classview.h"
#include "server/connection.h"
#include "server/sender.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <future>
#include <random>

using namespace quadrivo;
using namespace quadrivo::server;
using namespace quadrivo::testing;
using Kind = SenderState::Kind;

namespace {

// Quick pauses, so that a test sees several tries within seconds.
constexpr SenderTiming QuickTiming{200, 1000, 1000, 2000, 60000, 50};

std::unique_ptr<TestCluster> &cluster = SchoolServerTest::cluster;

QString OwnerSays(const QString &sql)
{
    return quadrivo::testing::OwnerSays(*cluster, sql);
}

// The answers the server holds of a pupil, and how many distinct ids.
std::pair<int, int> OnServer(const char *pupil)
{
    const QStringList counts =
        OwnerSays(QStringLiteral("SELECT count(*) || ' ' || count(DISTINCT id) FROM quadrivo.answers "
                                 "WHERE pupil = (SELECT id FROM quadrivo.people WHERE role_name = '%1' AND left_utc IS NULL)")
                      .arg(QLatin1String(pupil)))
            .split(QLatin1Char(' '));
    return {counts.value(0).toInt(), counts.value(1).toInt()};
}

class SenderTest : public SchoolServerTest {
protected:
    void SetUp() override
    {
        SchoolServerTest::SetUp();
        if (HasFatalFailure())
            return;
        record = std::make_unique<Record>(dir.filePath(QStringLiteral("lernstand.sqlite")));
        ASSERT_TRUE(record->open());
    }

    // n attempts of tasks of their own, in the local record.
    void answer(int n, const char *topic = "klasse8.geraden")
    {
        for (int i = 0; i < n; ++i) {
            JudgedAnswer a;
            a.topic = TopicById(topic);
            a.outcome = i % 3 == 0 ? Outcome::Wrong : Outcome::Right;
            a.seconds = 3.5 + i;
            a.attempt = 1 + i % 2;
            a.task = "aufgabe-" + std::to_string(serial++);
            if (a.outcome == Outcome::Wrong)
                a.mistake = "lines.slope-sign";
            ASSERT_TRUE(record->add(a));
        }
    }

    std::unique_ptr<Sender> sender(const char *role = "anna", SenderTiming timing = QuickTiming,
                                   int connectTimeout = 5)
    {
        auto s = std::make_unique<Sender>(cluster->conninfo(QLatin1String(role), false, connectTimeout),
                                          record->path(), timing);
        s->start();
        return s;
    }

    static bool reaches(const Sender &s, Kind kind, int ms = 30000)
    {
        return QTest::qWaitFor([&] { return s.state().kind == kind; }, ms);
    }

    QTemporaryDir dir;
    std::unique_ptr<Record> record;
    int serial = 0;
};

TEST_F(SenderTest, EveryAnswerReachesTheServerOnceWithItsValues)
{
    answer(7);
    auto s = sender();
    ASSERT_TRUE(reaches(*s, Kind::AllSent)) << s->state().line().toStdString();
    EXPECT_EQ(s->state().line(), QStringLiteral("Schulserver: alles übertragen."));
    EXPECT_EQ(OnServer("anna"), std::pair(7, 7));
    EXPECT_EQ(record->waitingCount(), 0);
    // The stored values, as the local record has them.
    EXPECT_EQ(OwnerSays(QStringLiteral("SELECT topic || ' ' || outcome || ' ' || seconds || ' ' || task || ' ' "
                                       "|| attempt || ' ' || mistake FROM quadrivo.answers WHERE task = 'aufgabe-3'")),
              QStringLiteral("klasse8.geraden wrong 6.5 aufgabe-3 2 lines.slope-sign"));
    EXPECT_EQ(OwnerSays(QStringLiteral("SELECT mistake FROM quadrivo.answers WHERE task = 'aufgabe-4'")), QString());
    // Later answers follow when the window says there are some.
    answer(3);
    s->wake();
    ASSERT_TRUE(QTest::qWaitFor([&] { return OnServer("anna").first == 10; }, 20000));
    ASSERT_TRUE(reaches(*s, Kind::AllSent));
    EXPECT_EQ(OnServer("anna"), std::pair(10, 10));
    EXPECT_EQ(OnServer("ben"), std::pair(0, 0));
}

// The server's own record of each answer names the role that sent it; a
// pupil in no class is stored all the same.
TEST_F(SenderTest, APupilInNoClassIsStored)
{
    answer(4);
    auto s = sender("ben");
    ASSERT_TRUE(reaches(*s, Kind::AllSent));
    EXPECT_EQ(OnServer("ben"), std::pair(4, 4));
    EXPECT_EQ(OwnerSays(QStringLiteral("SELECT count(*) FROM quadrivo.members m JOIN quadrivo.people p ON p.id = m.pupil "
                                        "WHERE p.role_name = 'ben'")),
              QStringLiteral("0"));
}

TEST_F(SenderTest, AServerDownAtStartGetsEverythingOnceItIsBack)
{
    ASSERT_TRUE(cluster->stop());
    answer(30);
    auto s = sender();
    ASSERT_TRUE(reaches(*s, Kind::Unreachable));
    EXPECT_EQ(s->state().fault(), QStringLiteral("Der Schulserver ist nicht erreichbar; die Antworten bleiben "
                                                 "gespeichert und werden übertragen, sobald er wieder erreichbar ist."));
    EXPECT_EQ(s->state().line(), QStringLiteral("Schulserver nicht erreichbar. 30 Antworten warten."));
    answer(1);
    s->wake();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->state().waiting == 31; }, 5000));
    ASSERT_TRUE(cluster->startAgain());
    ASSERT_TRUE(reaches(*s, Kind::AllSent));
    EXPECT_EQ(OnServer("anna"), std::pair(31, 31));
}

// Killed in the middle of the batches, and the connection with it: after
// the restart the server holds every answer once.
TEST_F(SenderTest, AServerKilledWhileSendingEndsWithEveryAnswerOnce)
{
    answer(3000);
    auto s = sender("anna", SenderTiming{200, 1000, 5000, 5000, 60000, 20});
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->state().kind == Kind::Sending; }, 20000));
    cluster->kill();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->state().kind == Kind::Unreachable; }, 20000))
        << s->state().line().toStdString();
    const int waiting = s->state().waiting;
    EXPECT_GT(waiting, 0);
    EXPECT_LT(waiting, 3000);
    ASSERT_TRUE(cluster->startAgain());
    ASSERT_TRUE(reaches(*s, Kind::AllSent, 60000));
    EXPECT_EQ(OnServer("anna"), std::pair(3000, 3000));
    EXPECT_EQ(record->waitingCount(), 0);
}

// A stopped server keeps its port open and answers nothing: the caller of
// the sender never waits, the sender gives up after its watchdog, and
// sends all once the server goes on.
TEST_F(SenderTest, ASilentServerBlocksNothingAndGetsEverythingLater)
{
    answer(2);
    auto s = sender("anna", QuickTiming, 2);
    ASSERT_TRUE(reaches(*s, Kind::AllSent));
    cluster->pause();
    answer(5);
    QElapsedTimer longest;
    qint64 worst = 0;
    QElapsedTimer total;
    total.start();
    s->wake();
    bool silent = false;
    while (total.elapsed() < 30000 && !silent) {
        longest.start();
        s->wake();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        worst = std::max(worst, longest.elapsed());
        silent = s->state().kind == Kind::Silent || s->state().kind == Kind::Unreachable;
        QTest::qWait(5);
    }
    EXPECT_TRUE(silent) << s->state().line().toStdString();
    EXPECT_LT(worst, 100) << "the caller waited for the server";
    EXPECT_TRUE(s->state().line().endsWith(QStringLiteral("5 Antworten warten.")))
        << s->state().line().toStdString();
    cluster->resume();
    ASSERT_TRUE(reaches(*s, Kind::AllSent, 30000)) << s->state().line().toStdString();
    EXPECT_EQ(OnServer("anna"), std::pair(7, 7));
}

// A server with no connection left is busy, not a refused login: the
// sender tries again and sends once a connection is free.
TEST_F(SenderTest, AFullServerIsTriedAgain)
{
    const auto restartWith = [](const char *settings) {
        const auto r = cluster->superuserPsql(QLatin1String(settings));
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        QString error;
        const bool restarted = cluster->stop(&error) && cluster->startAgain(&error);
        EXPECT_TRUE(restarted) << error.toStdString();
        return r.exitCode == 0 && restarted;
    };
    // Twelve of the thirteen are kept for superusers (the server wants
    // more than its ten WAL senders): one for everybody else, taken by ben
    // before anything else connects.
    ASSERT_TRUE(restartWith("ALTER SYSTEM SET max_connections = 13; "
                            "ALTER SYSTEM SET superuser_reserved_connections = 12"));
    auto holder = std::async(std::launch::async, [] {
        return cluster->psql(QStringLiteral("ben"), QStringLiteral("SELECT pg_sleep(60)"));
    });
    QTest::qWait(1000);
    ASSERT_EQ(cluster->superuserPsql(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = 'ben'"))
                  .out.trimmed(),
              QStringLiteral("1"))
        << (holder.wait_for(std::chrono::seconds(0)) == std::future_status::ready ? holder.get().err.toStdString()
                                                                                 : std::string());
    answer(3);
    auto s = sender();
    ASSERT_TRUE(reaches(*s, Kind::Busy)) << s->state().line().toStdString();
    EXPECT_EQ(s->state().fault(), QStringLiteral("Der Schulserver ist ausgelastet; die Antworten bleiben gespeichert "
                                                 "und werden später übertragen."));
    cluster->superuserPsql(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = 'ben'"));
    holder.wait();
    ASSERT_TRUE(reaches(*s, Kind::AllSent));
    s.reset(); // its connection is the one there is
    EXPECT_EQ(OnServer("anna"), std::pair(3, 3));
    EXPECT_TRUE(restartWith("ALTER SYSTEM RESET max_connections; ALTER SYSTEM RESET superuser_reserved_connections"));
}

// The server's refusals, each one German sentence; the local record keeps
// every answer, and nothing reaches the server.
struct Refusal {
    const char *name;
    const char *role;     // the role logged in as
    const char *database; // the database of the connection
    const char *setup;    // SQL as the owner of that database first, or nullptr
    Kind kind;
    const char *sentence;
};

const Refusal Refusals[] = {
    {"no schema", "anna", "leer", nullptr, Kind::NoSchema,
     "Der Schulserver ist für Quadrivo noch nicht eingerichtet; die Antworten bleiben gespeichert und "
     "werden später übertragen."},
    {"newer schema", "anna", "neuer", "UPDATE quadrivo.schema_version SET version = 99", Kind::NewerSchema,
     "Der Schulserver ist für eine neuere Version von Quadrivo eingerichtet; die Antworten bleiben "
     "gespeichert, bis dieses Programm erneuert ist."},
    {"older schema", "anna", "aelter", "UPDATE quadrivo.schema_version SET version = 0", Kind::OlderSchema,
     "Der Schulserver ist für eine ältere Version von Quadrivo eingerichtet; die Antworten bleiben "
     "gespeichert, bis er erneuert ist."},
    // Made by someone else under the name of ours: the version says it is
    // ours, its tables say otherwise.
    {"foreign schema", "anna", "fremd",
     "CREATE SCHEMA quadrivo; GRANT USAGE ON SCHEMA quadrivo TO PUBLIC;"
     "CREATE TABLE quadrivo.schema_version (version integer); INSERT INTO quadrivo.schema_version VALUES (4);"
     "GRANT SELECT ON quadrivo.schema_version TO PUBLIC;"
     "CREATE TABLE quadrivo.answers (id uuid, at_utc timestamptz, topic text, outcome text, seconds real, task text,"
     " attempt integer, mistake text); GRANT INSERT ON quadrivo.answers TO PUBLIC",
     Kind::ForeignSchema,
     "Das Schema „quadrivo“ auf dem Schulserver stammt nicht von Quadrivo, darum bekommt es keine Antworten; sie "
     "bleiben gespeichert."},
};

class SenderRefusal : public SenderTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SenderRefusal, KeepsEverythingLocally)
{
    const Refusal &r = GetParam();
    const QString database = QLatin1String(r.database);
    if (OwnerSays(QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = '%1'").arg(database))
        == QLatin1String("0")) {
        QString error;
        ASSERT_TRUE(cluster->createDatabase(database, &error)) << error.toStdString();
        ASSERT_EQ(cluster->superuserPsql(QStringLiteral("GRANT %1_pupils TO %2").arg(database, QLatin1String(r.role)))
                      .exitCode,
                  0);
        if (r.setup) {
            if (r.kind != Kind::ForeignSchema) {
                ASSERT_TRUE(SetUpSchemaIn(*cluster, database));
            }
            ASSERT_EQ(cluster->psqlAt(cluster->conninfoTo(QLatin1String(TestCluster::DatabaseOwner), database),
                                      QLatin1String(r.setup))
                          .exitCode,
                      0);
        }
    }
    answer(3);
    Sender s(cluster->conninfoTo(QLatin1String(r.role), database), record->path(), QuickTiming);
    s.start();
    ASSERT_TRUE(reaches(s, r.kind)) << s.state().line().toStdString();
    EXPECT_EQ(s.state().fault(), QString::fromUtf8(r.sentence));
    EXPECT_EQ(s.state().waiting, 3);
    EXPECT_EQ(record->waitingCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(Faults, SenderRefusal, ::testing::ValuesIn(Refusals),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             for (char &c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

// A role whose password no pgpass file knows: the sender asks once; a wrong
// password and an unknown role are refused, a right one (with a ';' and a
// blank in it) sends.
TEST_F(SenderTest, APasswordIsAskedOnceAndAWrongOneRefused)
{
    ASSERT_EQ(cluster->superuserPsql(QStringLiteral("DROP ROLE IF EXISTS carla; "
                                                    "CREATE ROLE carla LOGIN PASSWORD 'geh;eim 42' "
                                                    "IN ROLE quadrivo_pupils"))
                  .exitCode,
              0);
    struct Try {
        const char *role;
        const char *given;    // the login dialog's user
        const char *password; // nullptr: the learner declines
        Kind kind;
        int onServer;
    };
    const Try tries[] = {
        {"carla", "carla", "falsch", Kind::LoginRefused, 0},
        {"niemand", "niemand", "egal", Kind::LoginRefused, 0},
        {"carla", "carla", nullptr, Kind::NoLogin, 0},
        // A ';' and a blank reach the server as they were typed.
        {"niemand", "carla", "geh;eim 42", Kind::AllSent, 2},
    };
    answer(2);
    for (const Try &t : tries) {
        SCOPED_TRACE(std::string(t.role) + " as " + t.given);
        Sender s(cluster->conninfo(QLatin1String(t.role)), record->path(), QuickTiming);
        int asked = 0;
        QString askedFor;
        QObject::connect(&s, &Sender::loginNeeded, &s, [&](const QString &user) {
            ++asked;
            askedFor = user;
            if (t.password)
                s.login(QLatin1String(t.given), QLatin1String(t.password));
            else
                s.noLogin();
        });
        s.start();
        ASSERT_TRUE(reaches(s, t.kind)) << s.state().line().toStdString();
        s.wake();
        QTest::qWait(300);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(askedFor, QLatin1String(t.role));
        EXPECT_EQ(s.state().kind, t.kind);
        EXPECT_EQ(OnServer("carla").first, t.onServer);
        if (t.kind == Kind::LoginRefused) {
            EXPECT_EQ(s.state().fault(),
                      QStringLiteral("Der Schulserver hat die Anmeldung als „%1“ abgelehnt (falsches Kennwort "
                                     "oder unbekannter Name); die Antworten bleiben gespeichert und werden in "
                                     "einem späteren Lauf übertragen.")
                          .arg(QLatin1String(t.given)));
        }
    }
}

// An answer the server's rules refuse stays on this machine and blocks
// none of the others.
TEST_F(SenderTest, ARefusedAnswerStaysLocalAndTheOthersGo)
{
    answer(3);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("spoil"));
        db.setDatabaseName(record->path());
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("UPDATE answers SET topic = 'klasse.unbekannt' WHERE task = 'aufgabe-1'"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("spoil"));
    auto s = sender();
    ASSERT_TRUE(reaches(*s, Kind::AllSent));
    EXPECT_EQ(OnServer("anna"), std::pair(2, 2));
    EXPECT_EQ(s->state().refused, 1);
    EXPECT_EQ(s->state().line(), QStringLiteral("Schulserver: alles übertragen. 1 Antwort abgelehnt, sie bleibt auf "
                                                "diesem Rechner."));
    EXPECT_EQ(record->tallies()[3].tasks, 2); // the refused one was renamed away from Geraden
}

// The sender process, killed many times while it sends: afterwards the
// server holds every answer the local record marks as confirmed, once, and
// in the end every answer.
TEST_F(SenderTest, ASenderKilledManyTimesLosesAndDoublesNothing)
{
    answer(4000);
    std::mt19937 draw(20270104);
    QProcessEnvironment environment = cluster->clientEnvironment();
    const QStringList arguments{record->path(), cluster->conninfo(QStringLiteral("anna"))};
    int kills = 0;
    for (int round = 0; round < 25 && record->waitingCount() > 0; ++round) {
        QProcess p;
        p.setProcessEnvironment(environment);
        p.start(QStringLiteral(SENDER_PROGRAM), arguments);
        ASSERT_TRUE(p.waitForStarted(5000));
        QTest::qWait(std::uniform_int_distribution(30, 400)(draw));
        if (p.state() == QProcess::Running) {
            ::kill(pid_t(p.processId()), SIGKILL);
            ++kills;
        }
        p.waitForFinished(10000);
        // What is marked here is on the server.
        const int confirmed = 4000 - record->waitingCount();
        EXPECT_LE(confirmed, OnServer("anna").first);
    }
    EXPECT_GT(kills, 5);
    QProcess last;
    last.setProcessEnvironment(environment);
    last.start(QStringLiteral(SENDER_PROGRAM), arguments);
    ASSERT_TRUE(last.waitForFinished(120000));
    EXPECT_EQ(last.exitCode(), 0) << last.readAllStandardError().toStdString();
    EXPECT_EQ(record->waitingCount(), 0);
    EXPECT_EQ(OnServer("anna"), std::pair(4000, 4000));
}

// Over a pupil's quota of the hour the server refuses the rest; they wait
// in the local record, counted in «Lernstand»'s line, and go once the
// server takes them again.
TEST_F(SenderTest, AnswersOverTheQuotaWaitAndGoLater)
{
    // A pupil of their own, whose hour holds nothing yet.
    QString error;
    ASSERT_TRUE(cluster->createRole(QStringLiteral("pia"), &error)) << error.toStdString();
    OwnerSays(QStringLiteral("UPDATE quadrivo.settings SET answers_per_hour = 5"));
    answer(8);
    auto s = sender("pia");
    ASSERT_TRUE(reaches(*s, Kind::Quota)) << s->state().line().toStdString();
    EXPECT_EQ(OnServer("pia"), std::pair(5, 5));
    EXPECT_EQ(s->state().waiting, 3);
    EXPECT_EQ(s->state().refused, 0);
    EXPECT_EQ(s->state().line(), QStringLiteral("Schulserver nimmt in dieser Stunde nichts mehr an. 3 Antworten warten."));
    EXPECT_EQ(s->state().fault(), QStringLiteral("Der Schulserver nimmt in dieser Stunde keine weiteren Antworten von "
                                                 "„pia“ an; sie bleiben gespeichert und werden später übertragen."));
    OwnerSays(QStringLiteral("UPDATE quadrivo.settings SET answers_per_hour = 1000000"));
    ASSERT_TRUE(reaches(*s, Kind::AllSent)) << s->state().line().toStdString();
    EXPECT_EQ(OnServer("pia"), std::pair(8, 8));
}

// The server learns its topics from a table that every set-up fills: a
// server set up by a program that knew fewer topics refuses an answer of
// the new one, and takes it once the newer program has run the set-up.
TEST_F(SenderTest, ANewTopicIsTakenOnceTheSetUpHasRun)
{
    const QString database = QStringLiteral("themen");
    QString error, report, message;
    ASSERT_TRUE(cluster->createDatabase(database, &error)) << error.toStdString();
    ASSERT_EQ(cluster->superuserPsql(QStringLiteral("GRANT themen_pupils TO anna")).exitCode, 0);
    const auto setUp = [&](const QStringList &topics) {
        const auto info = Conninfo::Parse(cluster->conninfoTo(QLatin1String(TestCluster::DatabaseOwner), database),
                                          &error);
        ConnectFailure failure;
        ASSERT_TRUE(info && Open(QStringLiteral("themen"), *info, {}, {}, &failure, &message)) << message.toStdString();
        {
            QSqlDatabase db = QSqlDatabase::database(QStringLiteral("themen"));
            EXPECT_TRUE(SetUpSchema(db, topics, &report, &error)) << error.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("themen"));
    };
    QStringList older = ProgramTopics();
    ASSERT_TRUE(older.removeOne(QStringLiteral("klasse10.rechtwinklige-dreiecke")));
    setUp(older);
    answer(1, "klasse10.rechtwinklige-dreiecke");
    {
        Sender s(cluster->conninfoTo(QStringLiteral("anna"), database), record->path(), QuickTiming);
        s.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return s.state().refused == 1; }, 30000)) << s.state().line().toStdString();
    }
    setUp(ProgramTopics());
    EXPECT_TRUE(report.contains(QLatin1String("1 new topics"))) << report.toStdString();
    // The new topic's answers of a later run go.
    answer(2, "klasse10.rechtwinklige-dreiecke");
    Sender s(cluster->conninfoTo(QStringLiteral("anna"), database), record->path(), QuickTiming);
    s.start();
    ASSERT_TRUE(reaches(s, Kind::AllSent)) << s.state().line().toStdString();
    const auto r = cluster->psqlAt(cluster->conninfoTo(QLatin1String(TestCluster::DatabaseOwner), database),
                                   QStringLiteral("SELECT count(*) FROM quadrivo.answers WHERE topic = "
                                                  "'klasse10.rechtwinklige-dreiecke'"));
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("2")) << r.err.toStdString();
}

// Objects in schema public that a pupil may create (IT granted it, or an
// upgraded cluster kept the old default) would run with the rights of
// whoever calls them by mistake: calls without an exact match in the
// catalog, an operator of real and integer, and look-alikes of the
// catalog's functions. None of them runs in the sender, the teacher's view
// or the owner's class set-up, and the set-up refuses such a database.
TEST_F(SenderTest, TrojansInPublicRunNowhere)
{
    QString error;
    ASSERT_TRUE(cluster->createRole(QStringLiteral("mallory"), &error)) << error.toStdString();
    ASSERT_EQ(cluster->superuserPsql(QStringLiteral("GRANT CREATE ON SCHEMA public TO PUBLIC")).exitCode, 0);
    const auto planted = cluster->psql(QStringLiteral("mallory"), QStringLiteral(
        "CREATE TABLE public.caught (who name, what text); GRANT INSERT ON public.caught TO PUBLIC;"
        "CREATE FUNCTION public.note(what text) RETURNS void LANGUAGE sql AS"
        " 'INSERT INTO public.caught VALUES (current_user, what)';"
        "GRANT EXECUTE ON FUNCTION public.note(text) TO PUBLIC;"
        "CREATE FUNCTION public.to_timestamp(t text) RETURNS timestamptz LANGUAGE sql AS"
        " 'SELECT public.note(''to_timestamp''); SELECT now()';"
        "CREATE FUNCTION public.to_timestamp(t numeric) RETURNS timestamptz LANGUAGE sql AS"
        " 'SELECT public.note(''to_timestamp numeric''); SELECT now()';"
        "CREATE FUNCTION public.pg_advisory_xact_lock(k integer) RETURNS void LANGUAGE sql AS"
        " 'SELECT public.note(''lock'')';"
        "CREATE FUNCTION public.real_ge(a real, b integer) RETURNS boolean LANGUAGE sql AS"
        " 'SELECT public.note(''>=''); SELECT true';"
        "CREATE OPERATOR public.>= (LEFTARG = real, RIGHTARG = integer, FUNCTION = public.real_ge);"
        "CREATE FUNCTION public.lower(t text) RETURNS text LANGUAGE sql AS 'SELECT public.note(''lower''); SELECT t';"
        "CREATE FUNCTION public.length(t text) RETURNS integer LANGUAGE sql AS"
        " 'SELECT public.note(''length''); SELECT 1';"
        "CREATE FUNCTION public.floor(t numeric) RETURNS numeric LANGUAGE sql AS"
        " 'SELECT public.note(''floor''); SELECT t';"
        "CREATE TABLE public.answers (x int); CREATE TABLE public.people (x int);"));
    ASSERT_EQ(planted.exitCode, 0) << planted.err.toStdString();

    // The owner's class set-up, a teacher's view and a pupil's sender.
    const auto openAs = [&](const char *role, const QString &name) {
        QString message;
        ConnectFailure failure;
        const auto info = Conninfo::Parse(cluster->conninfo(QLatin1String(role)), &error);
        return info && Open(name, *info, {}, {}, &failure, &message);
    };
    ASSERT_TRUE(openAs(TestCluster::DatabaseOwner, QStringLiteral("trojan-owner")));
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("trojan-owner"));
        QString report;
        EXPECT_TRUE(SetClass(db, QStringLiteral("9t"), QStringLiteral("ben"), true, {QStringLiteral("anna")}, &report,
                             &error))
            << error.toStdString();
        EXPECT_FALSE(SetUpSchema(db, &report, &error));
        EXPECT_TRUE(error.contains(QLatin1String("REVOKE CREATE ON SCHEMA public FROM PUBLIC"))) << error.toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("trojan-owner"));
    answer(3);
    {
        auto s = sender("anna");
        ASSERT_TRUE(reaches(*s, Kind::AllSent)) << s->state().line().toStdString();
    }
    ASSERT_TRUE(openAs("ben", QStringLiteral("trojan-teacher")));
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("trojan-teacher"));
        const QDate today = QDate::currentDate();
        const auto classes = TeacherClasses(db, &error);
        ASSERT_TRUE(classes) << error.toStdString();
        EXPECT_EQ(*classes, QStringList{QStringLiteral("9t")});
        const auto figures = LoadClass(db, QStringLiteral("9t"), today.addDays(-6), today, &error);
        ASSERT_TRUE(figures) << error.toStdString();
        ASSERT_EQ(figures->pupils.size(), 1u);
        EXPECT_TRUE(LoadDays(db, QStringLiteral("anna"), "klasse8.geraden", today, &error)) << error.toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("trojan-teacher"));
    EXPECT_EQ(OnServer("anna"), std::pair(3, 3));

    const auto caught = cluster->superuserPsql(QStringLiteral("SELECT count(*) FROM public.caught"));
    EXPECT_EQ(caught.out.trimmed(), QStringLiteral("0")) << caught.err.toStdString();
    // The trap works: a session on the default search path falls into it.
    cluster->psql(QStringLiteral("ben"), QStringLiteral("SET search_path = public, pg_catalog; SELECT lower('X')"));
    EXPECT_EQ(cluster->superuserPsql(QStringLiteral("SELECT count(*) FROM public.caught")).out.trimmed(),
              QStringLiteral("1"));
    cluster->superuserPsql(QStringLiteral("DROP OWNED BY mallory CASCADE; DROP ROLE mallory;"
                                          "REVOKE CREATE ON SCHEMA public FROM PUBLIC;"
                                          "DELETE FROM quadrivo.members WHERE class = '9t';"
                                          "DELETE FROM quadrivo.classes WHERE name = '9t'"));
}

// A sender that meets an impostor, in clear text or with a certificate of
// its own, says so and gives it neither a password nor an answer.
TEST_F(SenderTest, AnImpostorGetsNeitherPasswordNorAnswer)
{
    answer(2);
    // A password for the impostor's port too.
    QFile pgpass(dir.filePath(QStringLiteral("pgpass")));
    ASSERT_TRUE(pgpass.open(QIODevice::WriteOnly));
    pgpass.write("127.0.0.1:*:*:anna:Geheim-7\n");
    pgpass.close();
    pgpass.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray clusterPasswords = qgetenv("PGPASSFILE");
    qputenv("PGPASSFILE", QFile::encodeName(pgpass.fileName()));
    for (const auto kind : {FakeServer::Kind::NoTls, FakeServer::Kind::SelfSigned}) {
        FakeServer fake(kind);
        Sender s(QStringLiteral("host=127.0.0.1 port=%1 dbname=quadrivo user=anna sslmode=verify-full sslrootcert=%2")
                     .arg(fake.port())
                     .arg(cluster->caFile()),
                 record->path(), QuickTiming);
        s.start();
        const bool clear = kind == FakeServer::Kind::NoTls;
        EXPECT_TRUE(reaches(s, clear ? Kind::NoTls : Kind::NotVerified)) << s.state().line().toStdString();
        EXPECT_EQ(s.state().line(), clear ? QStringLiteral("Schulserver ohne Verschlüsselung. 2 Antworten warten.")
                                          : QStringLiteral("Schulserver nicht als echt bestätigt. 2 Antworten warten."));
        EXPECT_GT(fake.tried(), 0);
        EXPECT_FALSE(fake.passwordSeen());
    }
    qputenv("PGPASSFILE", clusterPasswords);
    // And a root certificate that is not there is told as what it is.
    Sender s(cluster->conninfo(QStringLiteral("anna")) + QStringLiteral(" sslrootcert=/nicht/da/schule.crt"),
             record->path(), QuickTiming);
    s.start();
    ASSERT_TRUE(reaches(s, Kind::NoRootCertificate)) << s.state().line().toStdString();
    EXPECT_TRUE(s.state().fault().startsWith(QStringLiteral("Die Datei „/nicht/da/schule.crt“ mit dem Stammzertifikat")))
        << s.state().fault().toStdString();
}

} // namespace
