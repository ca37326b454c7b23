// How long a teacher waits for «Klassenübersicht» of the school year: the
// class query of the teacher's view (server::LoadClass), run by the
// teacher's own role through the program's connection, against a private
// PostgreSQL 15 server on this machine (tests/server/cluster.h) that holds
// a school's year of answers.
//
//   build-bench/class_query [--all-in-class] [--answers N] [--runs N] [--seed N]
//
// The school has 900 pupils in 30 classes of 30, each class with a teacher
// of its own; the class looked at is 7b of the teacher "lehrkraft". The
// owner of the database fills quadrivo.answers on the server itself (one
// INSERT ... SELECT) with 1,000,000 answers of the school year so far,
// from the 1st of August to yesterday: tasks of 1 to 3 attempts in the
// program's topics (no demonstrations), each attempt taking 5 to 60
// seconds, the last one right, revealed or wrong. The pupils answer
// evenly, so 7b holds about 1/30 of them; with --all-in-class every answer
// is one of 7b's pupils. Then VACUUM ANALYZE, as the server's autovacuum
// would have done by then.
//
// The teacher's connection runs the query 5 times to warm up, then --runs
// times (50); the table gives the median, the 95th percentile and the
// maximum, the pupils and tasks the query counted, and the size of the
// table. Last comes the server's plan of one more run with its times and
// buffers (auto_explain, for a connection of its own), as EXPLAIN
// (ANALYZE, BUFFERS) gives it.
//
// Exits with 1 when the median of the school's case is over 50 ms or the
// query did not count the class's tasks as the owner counts them; with 2
// when the run could not be set up. Run as root, the server runs as the
// user postgres; a cluster left behind by a killed run is removed by
// tests/server/stop_clusters.sh with the folder of this program.

#include "cluster.h"
#include "clusterbench.h"
#include "core/classfigures.h"
#include "core/topics.h"
#include "server/classview.h"
#include "server/connection.h"
#include "server/schema.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QStringList>
#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <optional>
#include <vector>

using namespace quadrivo;
using quadrivo::testing::TestCluster;

namespace {

using bench::at;
using bench::ms;
using bench::row;

struct Options {
    bool allInClass = false;
    int answers = 1000000;
    int onePupil = 0; // answers more of one pupil of the class
    int runs = 50;
    int seed = 1;
};

constexpr const char *Usage =
    "usage: class_query [--all-in-class] [--answers N] [--one-pupil N] [--runs N] [--seed N]\n";

constexpr int ClassSize = 30;
constexpr int Classes = 30;
constexpr int WarmUpRuns = 5;
constexpr double GoalMs = 50;

const QString ClassName = QStringLiteral("7b");
const QString Teacher = QStringLiteral("lehrkraft");

std::optional<Options> parseOptions(const QStringList &arguments)
{
    Options o;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &name = arguments[i];
        if (name == QLatin1String("--all-in-class")) {
            o.allInClass = true;
            continue;
        }
        if (i + 1 >= arguments.size())
            return std::nullopt;
        bool ok = false;
        const int value = arguments[++i].toInt(&ok);
        int *into = name == QLatin1String("--answers")     ? &o.answers
                    : name == QLatin1String("--one-pupil") ? &o.onePupil
                    : name == QLatin1String("--runs")      ? &o.runs
                    : name == QLatin1String("--seed")  ? &o.seed
                                                       : nullptr;
        if (!into || !ok || value < (into == &o.seed || into == &o.onePupil ? 0 : 1)
            || ((into == &o.answers || into == &o.onePupil) && value > 20000000))
            return std::nullopt;
        *into = value;
    }
    return o;
}

// Pupil n of the school (from 1); class k (from 0) has pupils 30k+1 to
// 30k+30, and 7b is class 0.
QString pupilRole(int n)
{
    return QStringLiteral("schueler%1").arg(n, 3, 10, QLatin1Char('0'));
}

QString className(int k)
{
    return k == 0 ? ClassName : QStringLiteral("klasse%1").arg(k + 1, 2, 10, QLatin1Char('0'));
}

QString teacherRole(int k)
{
    return k == 0 ? Teacher : QStringLiteral("lehrkraft%1").arg(k + 1, 2, 10, QLatin1Char('0'));
}

int setupFailed(const QString &what)
{
    return bench::SetupFailed("class_query", what);
}

// Opens the connection `name` as `role`; false with *error.
bool openAs(const TestCluster &cluster, const QString &name, const QString &role, QString *error)
{
    const auto info = server::Conninfo::Parse(cluster.conninfo(role), error);
    server::ConnectFailure failure;
    QString message;
    if (info && server::Open(name, *info, {}, {}, &failure, &message))
        return true;
    *error = QStringLiteral("cannot connect as %1: %2%3").arg(role, message, *error);
    return false;
}

// The school's answers, made by the server itself: one row per task with
// its pupil, topic, id, beginning and number of attempts, then one row per
// attempt. Every attempt but the last is wrong; the last is right (75 %),
// revealed (15 %) or wrong too.
QString answersSql(const Options &o, const QDate &first, const QDate &today)
{
    QStringList topics;
    for (const Topic &t : Topics())
        if (!t.demo)
            topics << QLatin1Char('\'') + QString::fromLatin1(t.id.data(), qsizetype(t.id.size())) + QLatin1Char('\'');
    // 1.55 attempts per task on average; a few more tasks than needed,
    // the last ones cut off.
    // The answers go in as the owner's, with the server's figures counted
    // once after (as after a restore) rather than answer by answer.
    const auto fill = [&](qint64 answers, const QString &pupil) {
        const qint64 tasks = qint64(double(answers) / 1.55 * 1.05) + 10;
        return QStringLiteral(
                   "INSERT INTO quadrivo.answers (id, pupil, at_utc, topic, outcome, seconds, task, attempt)\n"
                   "SELECT gen_random_uuid(), t.pupil, t.begun + (a.k - 1) * interval '45 seconds', t.topic,\n"
                   "       CASE WHEN a.k < t.n THEN 'wrong' WHEN t.last < 0.75 THEN 'right'\n"
                   "            WHEN t.last < 0.9 THEN 'revealed' ELSE 'wrong' END,\n"
                   "       round(CAST(5 + random() * 55 AS numeric), 1), t.task, a.k\n"
                   "FROM (SELECT (SELECT p.id FROM quadrivo.people p WHERE p.left_utc IS NULL AND p.role_name = %1)\n"
                   "                 AS pupil,\n"
                   "             (ARRAY[%2])[1 + floor(random() * %3)::int] AS topic,\n"
                   "             CAST(gen_random_uuid() AS text) AS task,\n"
                   "             to_timestamp(%4) + floor(random() * %5) * interval '1 day'\n"
                   "                 + interval '6 hours' + random() * interval '12 hours' AS begun,\n"
                   "             CASE WHEN d < 0.6 THEN 1 WHEN d < 0.85 THEN 2 ELSE 3 END AS n,\n"
                   "             random() AS last\n"
                   "      FROM (SELECT g, random() AS d FROM generate_series(1, %6) AS g OFFSET 0) s OFFSET 0) t\n"
                   "CROSS JOIN LATERAL generate_series(1, t.n) AS a(k)\n"
                   "LIMIT %7;\n")
            .arg(pupil, topics.join(QStringLiteral(", ")))
            .arg(topics.size())
            .arg(first.startOfDay().toSecsSinceEpoch())
            .arg(std::max<qint64>(1, first.daysTo(today)))
            .arg(tasks)
            .arg(answers);
    };
    QString sql = QStringLiteral("SET statement_timeout = 0;\nSELECT setseed(%1);\n"
                                 "ALTER TABLE quadrivo.answers DISABLE TRIGGER answer_arriving;\n"
                                 "ALTER TABLE quadrivo.answers DISABLE TRIGGER answer_arrived;\n")
                      .arg(0.001 * (o.seed % 1000));
    sql += fill(o.answers, QStringLiteral("CAST('schueler' || lpad(CAST(1 + g % %1 AS text), 3, '0') AS name)")
                               .arg(o.allInClass ? ClassSize : ClassSize * Classes));
    if (o.onePupil > 0)
        sql += fill(o.onePupil, QStringLiteral("'schueler001'"));
    return sql + QStringLiteral("ALTER TABLE quadrivo.answers ENABLE TRIGGER answer_arriving;\n"
                                "ALTER TABLE quadrivo.answers ENABLE TRIGGER answer_arrived;\n"
                                "SELECT quadrivo.count_everything();\n"
                                "VACUUM ANALYZE quadrivo.answers, quadrivo.tasks, quadrivo.tallies, "
                                "quadrivo.mistake_tallies, quadrivo.people, quadrivo.members, quadrivo.classes;\n");
}

// The plan of the class query in the server's log after `offset`: the
// longest one auto_explain wrote there (the connection's own set-up
// queries have plans too).
QString planInLog(const TestCluster &cluster, qint64 offset)
{
    QFile log(cluster.logFile());
    if (!log.open(QIODevice::ReadOnly) || !log.seek(offset))
        return {};
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
    QString best, current;
    for (const QString &line : lines) {
        if (line.contains(QLatin1String(" plan:"))) {
            current = line.mid(line.indexOf(QLatin1String("duration:"))) + QLatin1Char('\n');
        } else if (!current.isEmpty() && line.startsWith(QLatin1Char('\t'))) {
            current += QLatin1String("    ") + line.mid(1) + QLatin1Char('\n');
            if (current.size() > best.size())
                best = current;
        } else {
            current.clear();
        }
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int exitCode = 0;
    const std::optional<Options> parsed = bench::Start<Options>("class_query", Usage, parseOptions, &exitCode);
    if (!parsed)
        return exitCode;
    const Options o = *parsed;
    const auto stopped = [] {
        std::fprintf(stderr, "class_query: interrupted\n");
        return 130;
    };

    // The server, its schema, the school's roles and classes. The marker
    // names this program's folder, where stop_clusters.sh looks.
    TestCluster cluster(QCoreApplication::applicationDirPath());
    QString error;
    if (!cluster.start(&error) || !cluster.createRole(Teacher, &error))
        return setupFailed(error);
    qputenv("PGPASSFILE", QFile::encodeName(cluster.pgpassFile()));
    // The pupils and the other teachers never log in here.
    const auto roles = cluster.superuserPsql(
        QStringLiteral("DO $$ BEGIN\n"
                       "FOR i IN 1..%1 LOOP EXECUTE format('CREATE ROLE %I NOLOGIN', "
                       "'schueler' || lpad(i::text, 3, '0')); END LOOP;\n"
                       "FOR i IN 2..%2 LOOP EXECUTE format('CREATE ROLE %I NOLOGIN', "
                       "'lehrkraft' || lpad(i::text, 2, '0')); END LOOP;\n"
                       "END $$;\n")
            .arg(ClassSize * Classes)
            .arg(Classes));
    if (roles.exitCode != 0)
        return setupFailed(QStringLiteral("cannot create the roles: ") + roles.err);

    const QString owner = QStringLiteral("owner");
    if (!openAs(cluster, owner, QLatin1String(TestCluster::DatabaseOwner), &error))
        return setupFailed(error);
    {
        QSqlDatabase db = QSqlDatabase::database(owner);
        QString report;
        if (!server::SetUpSchema(db, &report, &error))
            return setupFailed(QStringLiteral("cannot set up the schema: ") + error);
        for (int k = 0; k < Classes; ++k) {
            QStringList pupils;
            for (int i = 1; i <= ClassSize; ++i)
                pupils << pupilRole(k * ClassSize + i);
            if (!server::SetClass(db, className(k), teacherRole(k), true, pupils, &report, &error))
                return setupFailed(QStringLiteral("cannot set up the class %1: %2").arg(className(k), error));
        }
    }
    QSqlDatabase::removeDatabase(owner);

    const QDate today = QDate::currentDate();
    const QDate first = server::PeriodStart(Period::SchoolYear, today);
    std::printf("Quadrivo class query: class %s (%d pupils) of a school of %d pupils, %d answers from %s to %s, "
                "%s\n",
                qPrintable(ClassName), ClassSize, ClassSize * Classes, o.answers,
                qPrintable(first.toString(Qt::ISODate)), qPrintable(today.addDays(-1).toString(Qt::ISODate)),
                o.allInClass ? "all of them the class's" : "the class's pupils with their share");
    if (o.onePupil > 0)
        std::printf("and %d more of one of the class's pupils\n", o.onePupil);
    std::fflush(stdout);
    const auto made = std::chrono::steady_clock::now();
    const auto filled = cluster.psqlAt(cluster.conninfo(QLatin1String(TestCluster::DatabaseOwner)),
                                       answersSql(o, first, today), 30 * 60 * 1000);
    if (filled.exitCode != 0)
        return setupFailed(QStringLiteral("cannot make the answers: ") + filled.err);
    const double fillSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - made).count();
    if (bench::Interrupted)
        return stopped();

    // What the owner counts of the class, and the server's figures.
    const auto counted = cluster.psql(
        QLatin1String(TestCluster::DatabaseOwner),
        QStringLiteral("SET statement_timeout = 0;\n"
                       "SELECT count(*), count(DISTINCT (a.pupil, a.task)) FROM quadrivo.answers a "
                       "JOIN quadrivo.members m ON m.pupil = a.pupil WHERE m.class = '%1';\n"
                       "SELECT count(*), pg_size_pretty(pg_relation_size('quadrivo.answers')), "
                       "pg_size_pretty(pg_indexes_size('quadrivo.answers')) FROM quadrivo.answers;\n"
                       "SELECT current_setting('server_version'), current_setting('shared_buffers'), "
                       "current_setting('work_mem');\n")
            .arg(ClassName));
    const QStringList facts = counted.out.trimmed().split(QLatin1Char('\n'));
    if (counted.exitCode != 0 || facts.size() != 3)
        return setupFailed(QStringLiteral("cannot count the answers: ") + counted.err);
    const QStringList ofClass = facts[0].split(QLatin1Char('|'));
    const QStringList ofTable = facts[1].split(QLatin1Char('|'));
    const QStringList settings = facts[2].split(QLatin1Char('|'));
    const qint64 ownersTasks = ofClass.value(1).toLongLong();

    // The teacher's view: warmed up, then timed.
    const QString teacher = QStringLiteral("teacher");
    if (!openAs(cluster, teacher, Teacher, &error))
        return setupFailed(error);
    std::vector<double> times;
    std::optional<ClassFigures> figures;
    {
        QSqlDatabase db = QSqlDatabase::database(teacher);
        for (int i = 0; i < WarmUpRuns + o.runs && !bench::Interrupted; ++i) {
            const auto before = std::chrono::steady_clock::now();
            figures = server::LoadClass(db, ClassName, first, today, &error);
            const double took =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
            if (!figures)
                return setupFailed(QStringLiteral("the class query failed: ") + error);
            if (i >= WarmUpRuns)
                times.push_back(took);
        }
    }
    QSqlDatabase::removeDatabase(teacher);
    if (bench::Interrupted)
        return stopped();
    std::sort(times.begin(), times.end());
    qint64 tasks = 0;
    int withTasks = 0;
    for (const PupilFigures &pupil : figures->pupils) {
        int own = 0;
        for (const TopicTally &t : pupil.topics)
            own += t.tasks;
        tasks += own;
        withTasks += own > 0;
    }

    // One more run on a connection of its own, whose plan the server logs.
    const auto explain = cluster.superuserPsql(
        QStringLiteral("ALTER ROLE %1 SET session_preload_libraries = 'auto_explain';\n"
                       "ALTER ROLE %1 SET auto_explain.log_min_duration = 0;\n"
                       "ALTER ROLE %1 SET auto_explain.log_analyze = on;\n"
                       "ALTER ROLE %1 SET auto_explain.log_buffers = on;\n")
            .arg(Teacher));
    if (explain.exitCode != 0)
        return setupFailed(QStringLiteral("cannot switch on auto_explain: ") + explain.err);
    const qint64 logOffset = QFile(cluster.logFile()).size();
    const QString explained = QStringLiteral("explained");
    if (!openAs(cluster, explained, Teacher, &error))
        return setupFailed(error);
    {
        QSqlDatabase db = QSqlDatabase::database(explained);
        if (!server::LoadClass(db, ClassName, first, today, &error))
            return setupFailed(QStringLiteral("the class query failed: ") + error);
    }
    QSqlDatabase::removeDatabase(explained);
    QString plan;
    for (int i = 0; i < 50 && plan.isEmpty(); ++i) {
        plan = planInLog(cluster, logOffset);
        if (plan.isEmpty())
            QThread::msleep(20);
    }

    const bool countsMatch = tasks == ownersTasks && figures->pupils.size() == std::size_t(ClassSize);
    std::printf("PostgreSQL %s (shared_buffers %s, work_mem %s); %ld processors; answers made in %.1f s\n\n",
                qPrintable(settings.value(0)), qPrintable(settings.value(1)), qPrintable(settings.value(2)),
                sysconf(_SC_NPROCESSORS_ONLN), fillSeconds);
    std::printf("  %-44s %s\n", "figure", "value");
    row("quadrivo.answers", QStringLiteral("%1 rows: table %2, indexes %3")
                                .arg(ofTable.value(0), ofTable.value(1), ofTable.value(2)));
    row("of them the class's", QStringLiteral("%1 answers, %2 tasks").arg(ofClass.value(0), ofClass.value(1)));
    row("LoadClass (school year): runs", QStringLiteral("%1 after %2 to warm up").arg(times.size()).arg(WarmUpRuns));
    row("  median", ms(at(times, 0.5)));
    row("  95th percentile", ms(at(times, 0.95)));
    row("  maximum", ms(times.back()));
    row("pupils / with tasks / tasks counted",
        QStringLiteral("%1 / %2 / %3").arg(figures->pupils.size()).arg(withTasks).arg(tasks));
    std::printf("\nThe server's plan of the query (auto_explain, ANALYZE and BUFFERS):\n%s\n",
                plan.isEmpty() ? "  (not found in the server's log)" : qPrintable(plan));

    const bool fast = at(times, 0.5) <= GoalMs;
    if (!countsMatch)
        std::printf("FAILED: the query counted %d pupils and %lld tasks, the owner %d and %lld.\n",
                    int(figures->pupils.size()), tasks, ClassSize, ownersTasks);
    if (o.allInClass)
        std::printf("Median %s; the goal of at most %g ms is the school's case, not this one.\n",
                    qPrintable(ms(at(times, 0.5))), GoalMs);
    else
        std::printf("%s: median %s, goal at most %g ms.\n", fast ? "Fast enough" : "FAILED: too slow",
                    qPrintable(ms(at(times, 0.5))), GoalMs);
    return countsMatch && (fast || o.allInClass) ? 0 : 1;
}
