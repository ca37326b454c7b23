// Many pupils answering at once, each sending to the school server as the
// program does, against a private PostgreSQL 15 server on this machine
// (tests/server/cluster.h): every pupil has a record file of their own, a
// sender of their own and a role of their own, and after each answer the
// record's add() is followed by the sender's wake(). When every sender has
// sent everything, the server must hold every answer exactly once; the
// table then gives the throughput, the delay from each answer to its
// arrival on the server, the CPU time of this program and of the server,
// and the size of quadrivo.answers.
//
//   build-bench/server_load [--pupils N] [--answers N] [--pace-ms MIN,MAX]
//                           [--batch N] [--seed N] [--fsync on|off]
//
// By default 30 pupils answer 1,000 times each, one answer every 5 to 20 ms
// (drawn anew each time), with the sender's own timing and batch size and
// the server writing its commits to the disk (fsync on).
//
// Exits with 1 when an answer is missing, doubled or was not recorded, or
// the senders did not finish in time; with 2 when the run could not be set
// up. Run as root, the server runs as the user postgres; a cluster left
// behind by a killed run is removed by tests/server/stop_clusters.sh with
// the folder of this program.

#include "cluster.h"
#include "clusterbench.h"
#include "core/answer.h"
#include "core/topics.h"
#include "record/record.h"
#include "server/connection.h"
#include "server/schema.h"
#include "server/sender.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <latch>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace quadrivo;
using quadrivo::testing::TestCluster;
using Kind = server::SenderState::Kind;

namespace {

using bench::at;
using bench::ms;
using bench::row;

struct Options {
    int pupils = 30;
    int answers = 1000;
    double paceMinMs = 5;
    double paceMaxMs = 20;
    int batch = server::SenderTiming{}.batch;
    unsigned seed = 1;
    bool fsync = true; // a school's server writes its commits to the disk
};

constexpr const char *Usage =
    "usage: server_load [--pupils N] [--answers N] [--pace-ms MIN,MAX] [--batch N] [--seed N] [--fsync on|off]\n";

std::optional<Options> parseOptions(const QStringList &arguments)
{
    Options o;
    const auto whole = [](const QString &text, int least, int &into) {
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < least)
            return false;
        into = value;
        return true;
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &name = arguments[i];
        if (i + 1 >= arguments.size())
            return std::nullopt;
        const QString value = arguments[++i];
        bool ok = true;
        if (name == QLatin1String("--pupils")) {
            ok = whole(value, 1, o.pupils);
        } else if (name == QLatin1String("--answers")) {
            ok = whole(value, 1, o.answers) && o.answers < 1000000;
        } else if (name == QLatin1String("--batch")) {
            ok = whole(value, 1, o.batch);
        } else if (name == QLatin1String("--seed")) {
            int seed = 0;
            ok = whole(value, 0, seed);
            o.seed = unsigned(seed);
        } else if (name == QLatin1String("--pace-ms")) {
            const QStringList parts = value.split(QLatin1Char(','));
            bool minOk = false, maxOk = false;
            if (parts.size() == 2) {
                o.paceMinMs = parts[0].toDouble(&minOk);
                o.paceMaxMs = parts[1].toDouble(&maxOk);
            }
            ok = minOk && maxOk && o.paceMinMs >= 0 && o.paceMinMs <= o.paceMaxMs && o.paceMaxMs <= 60000;
        } else if (name == QLatin1String("--fsync")) {
            ok = value == QLatin1String("on") || value == QLatin1String("off");
            o.fsync = value == QLatin1String("on");
        } else {
            ok = false;
        }
        if (!ok)
            return std::nullopt;
    }
    return o;
}

// Microseconds since 1970 by the machine's wall clock, which the server's
// clock_timestamp() reads too.
std::int64_t wallMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

double cpuSecondsOfThisThread()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double cpuSecondsOfThisProgram()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The CPU time of the server so far: that of each of its processes, and
// that of the processes which have ended (the postmaster reaps them all).
double cpuSecondsOfServer(const TestCluster &cluster)
{
    const QList<qint64> ids = cluster.processIds();
    const double tick = double(sysconf(_SC_CLK_TCK));
    double total = 0;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(ids[i]));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The fields after the name, which may hold blanks: state is the
        // third field, utime the 14th, cutime the 16th.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 15)
            continue;
        total += double(fields[11].toLongLong() + fields[12].toLongLong()) / tick;
        if (i == 0) // the postmaster comes first
            total += double(fields[13].toLongLong() + fields[14].toLongLong()) / tick;
    }
    return total;
}

// One pupil: their role, record file and sender, and what their thread saw.
struct Pupil {
    QString role;
    QString recordPath;
    std::unique_ptr<server::Sender> sender;
    std::vector<std::int64_t> answeredAt; // wall clock µs, just before each add()
    std::vector<double> addMs;             // how long each add() took
    std::int64_t confirmedAt = 0;          // wall clock µs: nothing waited any more after the last answer
    int answered = 0;                      // add() calls that recorded
    double cpuSeconds = 0;                 // the CPU time of the pupil's thread while answering
    QString fault;                         // why the record stopped, if it did
};

std::string taskId(const Pupil &p, int i)
{
    return QStringLiteral("%1-%2").arg(p.role).arg(i, 6, 10, QLatin1Char('0')).toStdString();
}

// The pupil's thread: opens the record (Qt SQL connections belong to the
// thread that made them), waits for the others, then answers at the pace
// and waits until the record has nothing waiting for the server.
void answerAll(Pupil &p, int index, const Options &o, std::latch &go, std::atomic<int> &finished)
{
    Record record(p.recordPath);
    const bool open = record.open();
    go.arrive_and_wait();
    if (!open) {
        p.fault = record.fault();
        ++finished;
        return;
    }
    std::vector<const Topic *> topics;
    for (const Topic &t : Topics())
        if (!t.demo)
            topics.push_back(&t);
    std::mt19937 draws(o.seed * 7919u + unsigned(index));
    std::uniform_int_distribution<std::size_t> topic(0, topics.size() - 1);
    std::uniform_int_distribution<int> outcome(0, 9);
    std::uniform_real_distribution<double> seconds(2.0, 90.0);
    std::uniform_real_distribution<double> pace(o.paceMinMs, o.paceMaxMs);
    const double cpuBefore = cpuSecondsOfThisThread();
    for (int i = 0; i < o.answers && !bench::Interrupted; ++i) {
        const int drawn = outcome(draws);
        const JudgedAnswer answer{topics[topic(draws)],
                                  drawn < 6 ? Outcome::Right : drawn < 9 ? Outcome::Wrong : Outcome::Revealed,
                                  std::round(seconds(draws) * 10) / 10, taskId(p, i), 1};
        p.answeredAt[std::size_t(i)] = wallMicros();
        const auto before = std::chrono::steady_clock::now();
        if (!record.add(answer)) {
            p.fault = record.fault();
            break;
        }
        p.addMs[std::size_t(i)] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
        ++p.answered;
        p.sender->wake();
        if (i + 1 < o.answers)
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(pace(draws)));
    }
    p.cpuSeconds = cpuSecondsOfThisThread() - cpuBefore;
    // Looked at every millisecond at first, less often the longer it takes,
    // so that a slow server does not meet a busy loop here.
    const std::int64_t lastAnswer = wallMicros();
    while (!bench::Interrupted && record.recording() && record.waitingCount() > 0)
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::clamp<std::int64_t>((wallMicros() - lastAnswer) / 100, 1000, 20000)));
    p.confirmedAt = wallMicros();
    ++finished;
}

QString bytes(double value)
{
    if (value >= 1024 * 1024)
        return QStringLiteral("%1 MiB").arg(value / (1024 * 1024), 0, 'f', 1);
    return QStringLiteral("%1 KiB").arg(value / 1024, 0, 'f', 1);
}

int setupFailed(const QString &what)
{
    return bench::SetupFailed("server_load", what);
}

// One query's rows through the owner's connection, each as its values.
std::vector<QVariantList> rowsOf(const QSqlDatabase &db, const QString &sql, QString *error)
{
    std::vector<QVariantList> rows;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(sql)) {
        *error = q.lastError().databaseText().trimmed() + QStringLiteral(" (") + sql + QLatin1Char(')');
        return rows;
    }
    while (q.next()) {
        QVariantList values;
        for (int c = 0; c < q.record().count(); ++c)
            values << q.value(c);
        rows.push_back(values);
    }
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int exitCode = 0;
    const std::optional<Options> parsed = bench::Start<Options>("server_load", Usage, parseOptions, &exitCode);
    if (!parsed)
        return exitCode;
    const Options o = *parsed;

    // The server, its schema and one role per pupil. The marker names this
    // program's folder, where stop_clusters.sh looks.
    TestCluster cluster(QCoreApplication::applicationDirPath());
    QString error;
    if (!cluster.start(&error))
        return setupFailed(error);
    // The program's libpq finds the passwords where psql does.
    qputenv("PGPASSFILE", QFile::encodeName(cluster.pgpassFile()));
    const auto setting = cluster.superuserPsql(
        QStringLiteral("ALTER SYSTEM SET fsync = %1;\nSELECT pg_reload_conf();\n")
            .arg(o.fsync ? QStringLiteral("on") : QStringLiteral("off")));
    if (setting.exitCode != 0)
        return setupFailed(QStringLiteral("cannot set fsync: ") + setting.err);

    const QString owner = QStringLiteral("owner");
    {
        const auto info = server::Conninfo::Parse(cluster.conninfo(QLatin1String(TestCluster::DatabaseOwner)), &error);
        server::ConnectFailure failure;
        QString message;
        if (!info || !server::Open(owner, *info, {}, {}, &failure, &message))
            return setupFailed(QStringLiteral("cannot connect as the owner: ") + message + error);
        QSqlDatabase db = QSqlDatabase::database(owner);
        QString report;
        if (!server::SetUpSchema(db, &report, &error))
            return setupFailed(QStringLiteral("cannot set up the schema: ") + error);
    }
    const QTemporaryDir folder;
    if (!folder.isValid())
        return setupFailed(QStringLiteral("no temporary folder: ") + folder.errorString());

    std::vector<Pupil> pupils(std::size_t(o.pupils));
    server::SenderTiming timing;
    timing.batch = o.batch;
    for (int i = 0; i < o.pupils; ++i) {
        Pupil &p = pupils[std::size_t(i)];
        p.role = QStringLiteral("pupil%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        if (!cluster.createRole(p.role, &error))
            return setupFailed(error);
        p.recordPath = folder.filePath(p.role + QStringLiteral("/lernstand.sqlite"));
        // The record exists before the sender starts, as in the program.
        Record record(p.recordPath);
        if (!record.open())
            return setupFailed(record.fault());
        p.answeredAt.assign(std::size_t(o.answers), 0);
        p.addMs.assign(std::size_t(o.answers), 0);
    }
    for (Pupil &p : pupils) {
        p.sender = std::make_unique<server::Sender>(cluster.conninfo(p.role), p.recordPath, timing);
        p.sender->start();
    }
    const auto allSent = [&pupils] {
        return std::all_of(pupils.begin(), pupils.end(), [](const Pupil &p) {
            return p.sender->state().kind == Kind::AllSent && p.sender->state().waiting == 0;
        });
    };
    // Each sender has looked at its empty record before the first answer.
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30); !allSent();) {
        if (std::chrono::steady_clock::now() > until || bench::Interrupted)
            return setupFailed(QStringLiteral("the senders did not start"));
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    std::printf("Quadrivo school server load: %d pupils × %d answers, one every %g–%g ms, batches of up to %d, "
                "seed %u\n",
                o.pupils, o.answers, o.paceMinMs, o.paceMaxMs, o.batch, o.seed);
    std::fflush(stdout);

    const double cpuBefore = cpuSecondsOfThisProgram();
    const double serverCpuBefore = cpuSecondsOfServer(cluster);
    std::latch go(o.pupils);
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    threads.reserve(pupils.size());
    for (int i = 0; i < o.pupils; ++i)
        threads.emplace_back(answerAll, std::ref(pupils[std::size_t(i)]), i, std::cref(o), std::ref(go),
                             std::ref(finished));
    // The senders' states come to this thread; it waits for the last one.
    const double expectedSeconds = o.answers * ((o.paceMinMs + o.paceMaxMs) / 2 + 1) / 1000;
    const auto deadline = std::chrono::steady_clock::now()
                          + std::chrono::milliseconds(std::int64_t((3 * expectedSeconds + 120) * 1000));
    bool timedOut = false;
    while (!bench::Interrupted && !(finished == o.pupils && allSent())) {
        if (std::chrono::steady_clock::now() > deadline) {
            timedOut = true;
            bench::Interrupted = true; // the pupils stop waiting too
            break;
        }
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (std::thread &t : threads)
        t.join();
    const double cpu = cpuSecondsOfThisProgram() - cpuBefore;
    const double serverCpu = cpuSecondsOfServer(cluster) - serverCpuBefore;
    if (bench::Interrupted && !timedOut) {
        std::fprintf(stderr, "server_load: interrupted\n");
        return 130;
    }

    QSqlDatabase db = QSqlDatabase::database(owner);
    const auto one = [&](const QString &sql) {
        const auto rows = rowsOf(db, sql, &error);
        return rows.empty() ? QVariantList() : rows.front();
    };
    const QVariantList connections =
        one(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename::text LIKE 'pupil%'"));
    int unfinished = 0;
    for (const Pupil &p : pupils) {
        const server::SenderState &state = p.sender->state();
        if (state.kind == Kind::AllSent && state.waiting == 0)
            continue;
        if (++unfinished <= 5)
            std::fprintf(stderr, "%s has not sent everything: %s\n", qPrintable(p.role), qPrintable(state.line()));
    }
    if (unfinished > 5)
        std::fprintf(stderr, "... and %d more pupils\n", unfinished - 5);
    for (Pupil &p : pupils)
        p.sender.reset();

    bool ok = !timedOut;
    const std::int64_t total = std::int64_t(o.pupils) * o.answers;
    std::int64_t recorded = 0;
    std::int64_t firstAnswer = INT64_MAX, lastConfirmed = 0;
    std::vector<double> addMs;
    double pupilsCpu = 0;
    for (const Pupil &p : pupils) {
        recorded += p.answered;
        pupilsCpu += p.cpuSeconds;
        if (!p.fault.isEmpty()) {
            std::fprintf(stderr, "%s: the record stopped: %s\n", qPrintable(p.role), qPrintable(p.fault));
            ok = false;
        }
        if (p.answered > 0)
            firstAnswer = std::min(firstAnswer, p.answeredAt.front());
        lastConfirmed = std::max(lastConfirmed, p.confirmedAt);
        addMs.insert(addMs.end(), p.addMs.begin(), p.addMs.begin() + p.answered);
    }
    ok = ok && recorded == total;

    // What the server holds, and when each row arrived there.
    const QVariantList counts = one(QStringLiteral("SELECT count(*), count(DISTINCT id) FROM quadrivo.answers"));
    const std::int64_t onServer = counts.value(0).toLongLong(), distinct = counts.value(1).toLongLong();
    QHash<QString, std::int64_t> perPupil;
    for (const QVariantList &r :
         rowsOf(db, QStringLiteral("SELECT p.role_name::text, count(*) FROM quadrivo.answers a "
                                   "JOIN quadrivo.people p ON p.id = a.pupil GROUP BY 1"), &error))
        perPupil.insert(r.value(0).toString(), r.value(1).toLongLong());
    QHash<QString, std::int64_t> receivedAt;
    receivedAt.reserve(qsizetype(total));
    for (const QVariantList &r : rowsOf(db,
                                        QStringLiteral("SELECT id::text, (extract(epoch FROM received_utc) * "
                                                       "1000000)::bigint FROM quadrivo.answers"),
                                        &error))
        receivedAt.insert(r.value(0).toString(), r.value(1).toLongLong());
    // Each committed transaction wrote its rows with its own xmin.
    const QVariantList batches = one(QStringLiteral(
        "SELECT count(*), max(n) FROM (SELECT count(*) AS n FROM quadrivo.answers GROUP BY xmin::text) b"));
    const QVariantList sizes = one(QStringLiteral(
        "SELECT pg_relation_size('quadrivo.answers'), pg_indexes_size('quadrivo.answers'), "
        "pg_total_relation_size('quadrivo.answers')"));
    const QVariantList settings = one(QStringLiteral(
        "SELECT current_setting('server_version'), current_setting('fsync'), "
        "current_setting('synchronous_commit'), current_setting('max_connections')"));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "server_load: %s\n", qPrintable(error));
        ok = false;
    }

    // Each local row by its uuid on the server: its delay from the answer.
    std::int64_t missing = 0, unconfirmed = 0, foreign = 0;
    std::vector<double> delayMs;
    delayMs.reserve(std::size_t(total));
    for (const Pupil &p : pupils) {
        const QString name = QStringLiteral("check-") + p.role;
        {
            QSqlDatabase local = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            local.setDatabaseName(p.recordPath);
            local.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (!local.open()) {
                std::fprintf(stderr, "%s: cannot read the record\n", qPrintable(p.role));
                ok = false;
            }
            QSqlQuery q(local);
            q.setForwardOnly(true);
            q.exec(QStringLiteral("SELECT uuid, task, sent FROM answers"));
            while (q.next()) {
                const QString task = q.value(1).toString();
                const int i = task.section(QLatin1Char('-'), -1).toInt();
                if (!task.startsWith(p.role + QLatin1Char('-')) || i < 0 || i >= p.answered) {
                    ++foreign;
                    continue;
                }
                if (q.value(2).toInt() != int(Record::Sent::Confirmed))
                    ++unconfirmed;
                const auto found = receivedAt.constFind(q.value(0).toString());
                if (found == receivedAt.constEnd()) {
                    ++missing;
                    continue;
                }
                delayMs.push_back(double(*found - p.answeredAt[std::size_t(i)]) / 1000);
            }
        }
        QSqlDatabase::removeDatabase(name);
    }
    std::sort(delayMs.begin(), delayMs.end());
    std::sort(addMs.begin(), addMs.end());
    bool eachPupil = true;
    for (const Pupil &p : pupils)
        eachPupil = eachPupil && perPupil.value(p.role) == o.answers;
    ok = ok && onServer == total && distinct == total && eachPupil && missing == 0 && unconfirmed == 0
         && foreign == 0 && std::int64_t(delayMs.size()) == total;

    const double seconds = double(lastConfirmed - firstAnswer) / 1e6;
    const double offered = o.pupils * 1000.0 / ((o.paceMinMs + o.paceMaxMs) / 2 + (addMs.empty() ? 0 : at(addMs, 0.5)));
    const std::int64_t transactions = batches.value(0).toLongLong();
    const double tableBytes = sizes.value(0).toDouble(), indexBytes = sizes.value(1).toDouble(),
                 totalBytes = sizes.value(2).toDouble();

    std::printf("PostgreSQL %s on 127.0.0.1 (fsync %s, synchronous_commit %s, max_connections %s); "
                "%ld processors\n\n",
                qPrintable(settings.value(0).toString()), qPrintable(settings.value(1).toString()),
                qPrintable(settings.value(2).toString()), qPrintable(settings.value(3).toString()),
                sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("  %-44s %s\n", "figure", "value");
    row("answers recorded", QStringLiteral("%1 of %2").arg(recorded).arg(total));
    row("on the server", QStringLiteral("%1 rows, %2 distinct ids; %3")
                             .arg(onServer)
                             .arg(distinct)
                             .arg(eachPupil ? QStringLiteral("%1 of each pupil").arg(o.answers)
                                            : QStringLiteral("NOT %1 of each pupil").arg(o.answers)));
    if (missing || unconfirmed || foreign)
        row("local rows missing / unconfirmed / unknown",
            QStringLiteral("%1 / %2 / %3").arg(missing).arg(unconfirmed).arg(foreign));
    row("first answer to last confirmation", QStringLiteral("%1 s").arg(seconds, 0, 'f', 2));
    row("answers per second", QStringLiteral("%1 (the pupils' pace offers %2)")
                                  .arg(seconds > 0 ? double(recorded) / seconds : 0, 0, 'f', 0)
                                  .arg(offered, 0, 'f', 0));
    row("answer to server (received_utc): median", ms(at(delayMs, 0.5)));
    row("  95th percentile", ms(at(delayMs, 0.95)));
    row("  maximum", ms(delayMs.empty() ? 0 : delayMs.back()));
    row("record add(): median / 95th pct. / maximum", QStringLiteral("%1 / %2 / %3")
                                                            .arg(ms(at(addMs, 0.5)), ms(at(addMs, 0.95)),
                                                                 ms(addMs.empty() ? 0 : addMs.back())));
    row("server transactions (answers each)",
        QStringLiteral("%1 (%2 on average, at most %3)")
            .arg(transactions)
            .arg(transactions ? double(onServer) / double(transactions) : 0, 0, 'f', 2)
            .arg(batches.value(1).toLongLong()));
    row("pupils' connections at the end", connections.value(0).toString());
    row("CPU time of this program", QStringLiteral("%1 s (%2 µs per answer)")
                                        .arg(cpu, 0, 'f', 2)
                                        .arg(recorded ? cpu * 1e6 / double(recorded) : 0, 0, 'f', 0));
    row("  of it the pupils' threads (add, wake)",
        QStringLiteral("%1 s (%2 µs per answer)")
            .arg(pupilsCpu, 0, 'f', 2)
            .arg(recorded ? pupilsCpu * 1e6 / double(recorded) : 0, 0, 'f', 0));
    row("CPU time of the server", QStringLiteral("%1 s (%2 µs per answer)")
                                      .arg(serverCpu, 0, 'f', 2)
                                      .arg(recorded ? serverCpu * 1e6 / double(recorded) : 0, 0, 'f', 0));
    row("size of quadrivo.answers", QStringLiteral("%1: table %2, indexes %3 (%4 bytes per answer)")
                                        .arg(bytes(totalBytes), bytes(tableBytes), bytes(indexBytes))
                                        .arg(onServer ? totalBytes / double(onServer) : 0, 0, 'f', 0));
    if (timedOut)
        std::printf("\nThe senders did not finish in time.\n");
    std::printf("\n%s\n", ok ? "Every answer is on the server exactly once."
                             : "FAILED: answers are missing, doubled or unrecorded.");
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(owner);
    return ok ? 0 : 1;
}
