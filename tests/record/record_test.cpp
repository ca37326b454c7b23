// The learner's record against real SQLite files in temporary folders: what
// it stores survives a restart, the schema is brought up to date, the export
// gives back the counts, and every fault stops the recording with its
// sentence while nothing already stored is lost.

#include "record/record.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sys/mount.h>
#include <sys/stat.h>

using namespace quadrivo;

// Failure messages show texts as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

JudgedAnswer answer(const char *topic, Outcome outcome = Outcome::Right, double seconds = 10)
{
    return JudgedAnswer{TopicById(topic), outcome, seconds, {}, 1};
}

// An attempt of a named task.
JudgedAnswer attempt(const char *topic, const char *task, int number, Outcome outcome, double seconds)
{
    return JudgedAnswer{TopicById(topic), outcome, seconds, task, number};
}

const TopicTally &tallyOf(const std::vector<TopicTally> &tallies, const char *topic)
{
    return tallies[std::size_t(TopicById(topic) - Topics().data())];
}

// Noon of a local day, n days before today.
QDateTime daysAgo(int n, int hour = 12)
{
    return QDateTime(QDate::currentDate().addDays(-n), QTime(hour, 0)).toUTC();
}

// A connection of its own to a record file, for looking into it.
class Sql {
public:
    explicit Sql(const QString &path) : name_(QStringLiteral("look-%1").arg(++serial))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        EXPECT_TRUE(db.open());
    }
    ~Sql()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    // The first value of the statement's first row.
    QVariant value(const QString &sql) const
    {
        QSqlQuery q(QSqlDatabase::database(name_));
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0) : QVariant();
    }
    bool exec(const QString &sql) const { return QSqlQuery(QSqlDatabase::database(name_)).exec(sql); }

private:
    static inline int serial = 0;
    QString name_;
};

int total(const Record &record)
{
    int n = 0;
    for (const TopicTally &t : record.tallies())
        n += t.tasks;
    return n;
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class RecordTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("lernstand.sqlite"));
};

} // namespace

TEST_F(RecordTest, LivesInTheDataFolder)
{
    EXPECT_EQ(Record::DefaultPath(),
              qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Quadrivo/lernstand.sqlite"));
}

TEST_F(RecordTest, CountsSurviveARestart)
{
    {
        Record r(path);
        ASSERT_TRUE(r.open());
        EXPECT_TRUE(r.add(answer("klasse9.normalparabel", Outcome::Right, 12.5), daysAgo(40)));
        EXPECT_TRUE(r.add(answer("klasse9.normalparabel", Outcome::Wrong, 30), daysAgo(3)));
        EXPECT_TRUE(r.add(answer("klasse9.normalparabel", Outcome::Revealed, 7.5), daysAgo(0, 9)));
        EXPECT_TRUE(r.add(answer("klasse8.geraden", Outcome::Right, 4), daysAgo(0, 10)));
        EXPECT_TRUE(r.add(answer("klasse8.geraden", Outcome::Right, 4), daysAgo(27, 1)));
        EXPECT_TRUE(r.add(answer("klasse8.geraden", Outcome::Wrong, 4), daysAgo(28, 23)));
    }
    Record again(path);
    ASSERT_TRUE(again.open());
    const auto tallies = again.tallies();
    ASSERT_EQ(tallies.size(), Topics().size());
    const TopicTally &parabel = tallies[std::size_t(TopicById("klasse9.normalparabel") - Topics().data())];
    EXPECT_EQ(parabel.tasks, 3);
    EXPECT_EQ(parabel.firstTry, 1);
    EXPECT_EQ(parabel.notSolved, 1);
    EXPECT_EQ(parabel.revealed, 1);
    EXPECT_DOUBLE_EQ(parabel.seconds, 50);
    EXPECT_EQ(parabel.last, daysAgo(0, 9).toSecsSinceEpoch());
    EXPECT_EQ(total(again), 6);

    // The chart's days: the oldest is 27 days ago, the last today.
    const QDate today = QDate::currentDate();
    const auto all = again.days(today);
    ASSERT_EQ(all.size(), std::size_t(ChartDays));
    EXPECT_EQ(all[0].firstTry, 1);              // 27 days ago at one o'clock
    EXPECT_EQ(all[ChartDays - 4].notSolved, 1); // 3 days ago
    EXPECT_EQ(all[ChartDays - 1].firstTry, 1);  // today, and the revealed one
    EXPECT_EQ(all[ChartDays - 1].revealed, 1);
    int shown = 0;
    for (const DayTally &d : all)
        shown += d.tasks();
    EXPECT_EQ(shown, 4); // 28 and 40 days ago lie outside
    const auto one = again.days(today, "klasse9.normalparabel");
    EXPECT_EQ(one[ChartDays - 1].firstTry, 0);
    EXPECT_EQ(one[ChartDays - 1].revealed, 1);
    EXPECT_EQ(one[ChartDays - 4].notSolved, 1);
}

TEST_F(RecordTest, NewFileGetsTheSchemaInWalMode)
{
    {
        // An empty database of version 0, as an interrupted first start
        // leaves it.
        Sql(path).exec(QStringLiteral("PRAGMA user_version = 0"));
    }
    Record r(path);
    ASSERT_TRUE(r.open());
    ASSERT_TRUE(r.add(answer("klasse8.ungleichungen")));
    Sql look(path);
    EXPECT_EQ(look.value(QStringLiteral("PRAGMA user_version")).toInt(), Record::SchemaVersion);
    EXPECT_EQ(look.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    EXPECT_EQ(look.value(QStringLiteral("SELECT topic FROM answers")).toString(),
              QStringLiteral("klasse8.ungleichungen"));
}

TEST_F(RecordTest, ExportGivesBackTheCounts)
{
    Record r(path);
    ASSERT_TRUE(r.open());
    const char *ids[] = {"klasse8.koordinatensystem", "klasse9.scheitelpunktform",
                         "klasse10.rechtwinklige-dreiecke"};
    for (int i = 0; i < 30; ++i)
        r.add(answer(ids[i % 3], Outcome(i % 5 % 3), 1.5 * i), daysAgo(i % 9));
    const QString file = dir.filePath(QStringLiteral("export.csv"));
    QString error;
    ASSERT_TRUE(r.exportCsv(file, &error)) << error.toStdString();

    QByteArray text = contents(file);
    ASSERT_TRUE(text.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(text.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 31);
    EXPECT_EQ(lines[0], QStringLiteral("Zeit (UTC);Thema-ID;Thema;Ergebnis;Sekunden;Aufgabe;Versuch;Typischer Fehler"));
    EXPECT_EQ(lines[2].section(QLatin1Char(';'), 1, 4),
              QStringLiteral("klasse9.scheitelpunktform;Klasse 9 > Scheitelpunktform;falsch;1,5"));
    // Each answer here is a task of one attempt.
    std::map<std::string, TopicTally> read;
    std::set<QString> tasks;
    for (const QString &line : lines.mid(1)) {
        const QStringList f = line.split(QLatin1Char(';'));
        ASSERT_EQ(f.size(), 8) << line.toStdString();
        EXPECT_TRUE(tasks.insert(f[5]).second) << line.toStdString();
        EXPECT_EQ(f[6], QStringLiteral("1"));
        TopicTally &t = read[f[1].toStdString()];
        ++t.tasks;
        t.firstTry += f[3] == QStringLiteral("richtig");
        t.notSolved += f[3] == QStringLiteral("falsch");
        t.seconds += QString(f[4]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
    for (const TopicTally &t : r.tallies()) {
        const TopicTally &back = read[std::string(t.topic->id)];
        EXPECT_EQ(back.tasks, t.tasks) << t.topic->id;
        EXPECT_EQ(back.firstTry, t.firstTry) << t.topic->id;
        EXPECT_EQ(back.notSolved, t.notSolved) << t.topic->id;
        EXPECT_DOUBLE_EQ(back.seconds, t.seconds) << t.topic->id;
    }

    // A folder that does not exist: an error, and no file.
    const QString nowhere = dir.filePath(QStringLiteral("fehlt/export.csv"));
    EXPECT_FALSE(r.exportCsv(nowhere, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(nowhere));
}

// Attempts of named tasks: the figures count tasks, each in one of its
// kinds, «Anteil richtig» among the judged ones, and the seconds add up to
// the time spent; the chart counts a task once, on the day it began.
TEST_F(RecordTest, FiguresCountTasksNotAttempts)
{
    using enum Outcome;
    struct Row {
        const char *topic, *task;
        int attempt;
        Outcome outcome;
        double seconds;
        int daysAgo;
    } rows[] = {
        // solved at the third try
        {"klasse9.scheitelpunktform", "s1", 1, Wrong, 30.9, 0},
        {"klasse9.scheitelpunktform", "s1", 2, Wrong, 5.5, 0},
        {"klasse9.scheitelpunktform", "s1", 3, Right, 4.2, 0},
        // solved at once
        {"klasse9.scheitelpunktform", "s2", 1, Right, 20, 0},
        // never solved
        {"klasse9.scheitelpunktform", "s3", 1, Wrong, 12, 1},
        {"klasse9.scheitelpunktform", "s3", 2, Wrong, 8, 1},
        // a topic that only reveals
        {"klasse8.ungleichungen", "u1", 1, Revealed, 15, 0},
        {"klasse8.ungleichungen", "u2", 1, Revealed, 9, 0},
        // wrong, then the solution shown: judged, and revealed
        {"klasse8.schnittpunkt-aus-graphen", "g1", 1, Wrong, 40, 0},
        {"klasse8.schnittpunkt-aus-graphen", "g1", 2, Revealed, 3, 0},
        // a task begun yesterday just before midnight, solved today
        {"klasse8.geraden", "l1", 1, Wrong, 50, 1},
        {"klasse8.geraden", "l1", 2, Right, 20, 0},
    };
    struct Figures {
        const char *topic;
        int tasks, firstTry, later, notSolved, revealed, judged;
        double seconds;
        const char *share;
    } figures[] = {
        {"klasse9.scheitelpunktform", 3, 1, 1, 1, 0, 3, 80.6, "33 %"},
        {"klasse8.ungleichungen", 2, 0, 0, 0, 2, 0, 24, "–"},
        {"klasse8.schnittpunkt-aus-graphen", 1, 0, 0, 0, 1, 1, 43, "0 %"},
        {"klasse8.geraden", 1, 0, 1, 0, 0, 1, 70, "0 %"},
        {"klasse9.normalparabel", 0, 0, 0, 0, 0, 0, 0, "–"},
    };
    {
        Record r(path);
        ASSERT_TRUE(r.open());
        for (const Row &row : rows)
            ASSERT_TRUE(r.add(attempt(row.topic, row.task, row.attempt, row.outcome, row.seconds),
                              daysAgo(row.daysAgo, row.task == std::string("l1") && row.attempt == 1 ? 23 : 12)));
    }
    Record r(path);
    ASSERT_TRUE(r.open());
    const auto tallies = r.tallies();
    for (const Figures &f : figures) {
        SCOPED_TRACE(f.topic);
        const TopicTally &t = tallyOf(tallies, f.topic);
        EXPECT_EQ(t.tasks, f.tasks);
        EXPECT_EQ(t.firstTry, f.firstTry);
        EXPECT_EQ(t.later, f.later);
        EXPECT_EQ(t.notSolved, f.notSolved);
        EXPECT_EQ(t.revealed, f.revealed);
        EXPECT_EQ(t.judged, f.judged);
        EXPECT_NEAR(t.seconds, f.seconds, 1e-9);
        EXPECT_EQ(ShareText(t.firstTry, t.judged), f.share);
    }
    EXPECT_EQ(tallyOf(tallies, "klasse8.geraden").last, daysAgo(0).toSecsSinceEpoch());

    // Each task in its kind on the day it was begun. Today: s2 at the first
    // try, s1 later, u1, u2 and g1 revealed; yesterday: s3 not solved and
    // l1, begun then, solved later.
    const auto days = r.days(QDate::currentDate());
    const auto kinds = [](const DayTally &d) { return std::vector<int>{d.firstTry, d.later, d.notSolved, d.revealed}; };
    EXPECT_EQ(kinds(days[ChartDays - 1]), (std::vector<int>{1, 1, 0, 3}));
    EXPECT_EQ(kinds(days[ChartDays - 2]), (std::vector<int>{0, 1, 1, 0}));
    const auto lines = r.days(QDate::currentDate(), "klasse8.geraden");
    EXPECT_EQ(lines[ChartDays - 1].tasks(), 0);
    EXPECT_EQ(kinds(lines[ChartDays - 2]), (std::vector<int>{0, 1, 0, 0}));

    // The export: one line per attempt, with its task and number.
    const QString file = dir.filePath(QStringLiteral("export.csv"));
    QString error;
    ASSERT_TRUE(r.exportCsv(file, &error)) << error.toStdString();
    const QStringList lines2 = QString::fromUtf8(contents(file).mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines2.size(), int(std::size(rows)) + 1);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const QStringList f = lines2[int(i) + 1].split(QLatin1Char(';'));
        EXPECT_EQ(f[1], QString::fromUtf8(rows[i].topic));
        EXPECT_EQ(f[5], QString::fromUtf8(rows[i].task));
        EXPECT_EQ(f[6], QString::number(rows[i].attempt));
    }
}

namespace {

// A record as this program's previous version wrote it (schema 1: one row
// per press, each with the seconds since its task appeared).
void WriteVersion1(const QString &path, bool withTable)
{
    Sql old(path);
    if (withTable) {
        ASSERT_TRUE(old.exec(QStringLiteral("CREATE TABLE answers (id INTEGER PRIMARY KEY, at_utc INTEGER NOT NULL, "
                                            "topic TEXT NOT NULL, outcome TEXT NOT NULL, seconds REAL NOT NULL)")));
        ASSERT_TRUE(old.exec(QStringLiteral("CREATE INDEX answers_at ON answers (at_utc)")));
        ASSERT_TRUE(old.exec(QStringLiteral(
            "INSERT INTO answers (at_utc, topic, outcome, seconds) VALUES "
            "(1765000000, 'klasse9.scheitelpunktform', 'wrong', 30.9), "
            "(1765000006, 'klasse9.scheitelpunktform', 'wrong', 36.4), "
            "(1765000010, 'klasse9.scheitelpunktform', 'right', 40.6), "
            "(1765000100, 'klasse8.ungleichungen', 'revealed', 12.5), "
            "(1765000200, 'klasse.unbekannt', 'right', 3)")));
    }
    ASSERT_TRUE(old.exec(QStringLiteral("PRAGMA user_version = 1")));
}

} // namespace

// The step from schema 1: each earlier row becomes a task of one attempt
// with its seconds, nothing lost; a record of schema 1 without its table
// (damaged) stops recording as any file that cannot be written, and stays
// at schema 1.
TEST_F(RecordTest, EarlierRowsBecomeTasksOfOneAttempt)
{
    WriteVersion1(path, true);
    {
        Record r(path);
        ASSERT_TRUE(r.open()) << r.fault().toStdString();
        EXPECT_TRUE(r.fault().isEmpty());
        const auto tallies = r.tallies();
        const TopicTally &scheitel = tallyOf(tallies, "klasse9.scheitelpunktform");
        EXPECT_EQ(scheitel.tasks, 3);
        EXPECT_EQ(scheitel.firstTry, 1);
        EXPECT_EQ(scheitel.notSolved, 2);
        EXPECT_NEAR(scheitel.seconds, 107.9, 1e-9);
        EXPECT_EQ(scheitel.last, 1765000010);
        EXPECT_EQ(tallyOf(tallies, "klasse8.ungleichungen").revealed, 1);
        EXPECT_TRUE(r.add(attempt("klasse8.ungleichungen", "neu", 1, Outcome::Revealed, 2)));
    }
    Sql look(path);
    EXPECT_EQ(look.value(QStringLiteral("PRAGMA user_version")).toInt(), Record::SchemaVersion);
    EXPECT_EQ(look.value(QStringLiteral("SELECT COUNT(*) FROM answers")).toInt(), 6);
    // Every row, old or new, has a UUID of its own, waiting for a server.
    EXPECT_EQ(look.value(QStringLiteral("SELECT COUNT(DISTINCT uuid) FROM answers WHERE sent = 0 AND "
                                        "length(uuid) = 36 AND substr(uuid, 15, 1) = '4' AND substr(uuid, 20, 1) IN ('8', '9', 'a', 'b') "
                                        "AND replace(uuid, '-', '') NOT GLOB '*[^0-9a-f]*' AND "
                                        "uuid = lower(uuid)")).toInt(), 6);
    EXPECT_EQ(look.value(QStringLiteral("SELECT COUNT(DISTINCT task) FROM answers")).toInt(), 6);
    EXPECT_EQ(look.value(QStringLiteral("SELECT COUNT(*) FROM answers WHERE attempt = 1")).toInt(), 6);
    EXPECT_EQ(look.value(QStringLiteral("SELECT task FROM answers WHERE id = 5")).toString(), QStringLiteral("alt-5"));
    EXPECT_EQ(look.value(QStringLiteral("SELECT topic || outcome || seconds FROM answers WHERE id = 5")).toString(),
              QStringLiteral("klasse.unbekanntright3.0"));
    EXPECT_EQ(look.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

TEST_F(RecordTest, AStepThatFailsLeavesTheRecordAsItWas)
{
    WriteVersion1(path, false);
    Record r(path);
    EXPECT_FALSE(r.open());
    EXPECT_FALSE(r.add(answer("klasse8.geraden")));
    EXPECT_EQ(r.fault(), QStringLiteral("Die Datei „%1“ lässt sich nicht beschreiben, darum speichert "
                                        "Quadrivo in diesem Lauf keinen Lernstand.")
                             .arg(path));
    EXPECT_EQ(Sql(path).value(QStringLiteral("PRAGMA user_version")).toInt(), 1);
}

// What the school server does not have yet comes oldest first, and once
// marked it stays marked in the file.
TEST_F(RecordTest, WaitingAnswersAreMarkedOnceSent)
{
    std::vector<StoredAnswer> first;
    {
        Record r(path);
        ASSERT_TRUE(r.open());
        for (int n = 1; n <= 3; ++n) {
            JudgedAnswer a = attempt("klasse8.geraden", "t", n, Outcome::Wrong, n);
            a.mistake = n == 2 ? "lines.slope-inverted" : "";
            ASSERT_TRUE(r.add(a, QDateTime::fromSecsSinceEpoch(1765000000 + n)));
        }
        first = r.waiting(2);
        ASSERT_EQ(first.size(), 2u);
        EXPECT_EQ(first[0].attempt, 1);
        EXPECT_EQ(first[1].atUtc, 1765000002);
        EXPECT_EQ(first[1].topic, QStringLiteral("klasse8.geraden"));
        EXPECT_EQ(first[1].outcome, QStringLiteral("wrong"));
        EXPECT_EQ(first[0].mistake, QString());
        EXPECT_EQ(first[1].mistake, QStringLiteral("lines.slope-inverted"));
        EXPECT_NE(first[0].uuid, first[1].uuid);
        EXPECT_TRUE(r.markSent({first[0].row, first[1].row}));
        EXPECT_EQ(r.waitingCount(), 1);
    }
    Record again(path);
    ASSERT_TRUE(again.open());
    const auto rest = again.waiting(10);
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].attempt, 3);
    EXPECT_TRUE(again.markSent({rest[0].row}, Record::Sent::Refused));
    EXPECT_EQ(again.waitingCount(), 0);
    EXPECT_EQ(again.tallies()[3].tasks, 1); // a refused attempt still counts here
}

// «Häufigster Fehler»: the right answer in another notation is no mistake,
// and of two named as often the one named last.
TEST_F(RecordTest, TheMostFrequentMistakeIsAMistakeAndTiesGoToTheLatest)
{
    Record r(path);
    ASSERT_TRUE(r.open());
    const auto named = [&](const char *topic, const char *mistake, int daysBack, int hour) {
        r.add(JudgedAnswer{TopicById(topic), Outcome::Wrong, 10, {}, 1, mistake}, daysAgo(daysBack, hour));
    };
    for (int i = 0; i < 3; ++i)
        named("klasse8.geraden", "notation", 1, 10 + i);
    named("klasse8.geraden", "lines.slope-sign", 2, 10);
    // A tie: the sign named after the forgotten constant.
    named("klasse9.normalparabel", "parabola.constant-forgotten", 3, 10);
    named("klasse9.normalparabel", "parabola.shift-sign", 1, 10);
    named("klasse9.potenzfunktionen", "notation", 1, 10);
    const auto tallies = r.tallies();
    EXPECT_EQ(tallyOf(tallies, "klasse8.geraden").mistake, "lines.slope-sign");
    EXPECT_EQ(tallyOf(tallies, "klasse9.normalparabel").mistake, "parabola.shift-sign");
    EXPECT_EQ(tallyOf(tallies, "klasse9.potenzfunktionen").mistake, "");
}

// The cards of «Was üben?»: a task only revealed is practice too.
TEST_F(RecordTest, CardsCountRevealedTasksAsPractised)
{
    Record r(path);
    ASSERT_TRUE(r.open());
    r.add(attempt("klasse8.ungleichungen", "t1", 1, Outcome::Revealed, 30), daysAgo(2));
    r.add(attempt("klasse8.geraden", "t2", 1, Outcome::Wrong, 30), daysAgo(2));
    r.add(attempt("klasse8.geraden", "t2", 2, Outcome::Revealed, 30), daysAgo(2, 13));
    for (const practice::Card &c : r.cards()) {
        if (c.topic->id == "klasse8.ungleichungen") {
            EXPECT_EQ(c.box, 1);
            ASSERT_EQ(c.recent.size(), 1u);
            EXPECT_FALSE(c.recent.front().judged);
        } else if (c.topic->id == "klasse8.geraden") {
            ASSERT_EQ(c.recent.size(), 1u) << "a judged task, revealed at last: judged";
            EXPECT_TRUE(c.recent.front().judged);
            EXPECT_FALSE(c.recent.front().firstTry);
        } else {
            EXPECT_EQ(c.box, 0) << c.topic->id;
        }
    }
}

TEST_F(RecordTest, ResetDeletesEveryAnswer)
{
    Record r(path);
    ASSERT_TRUE(r.open());
    for (int i = 0; i < 5; ++i)
        r.add(answer("klasse9.potenzfunktionen"));
    ASSERT_TRUE(r.reset());
    EXPECT_EQ(total(r), 0);
    EXPECT_TRUE(r.add(answer("klasse9.potenzfunktionen")));
    EXPECT_EQ(total(Record(path)), 0) << "not opened: nothing read";
    Record again(path);
    again.open();
    EXPECT_EQ(total(again), 1);
}

TEST_F(RecordTest, TwoRecordsOnOneFileBothRecord)
{
    Record a(path), b(path);
    ASSERT_TRUE(a.open());
    ASSERT_TRUE(b.open());
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(a.add(answer("klasse8.geraden")));
        EXPECT_TRUE(b.add(answer("klasse9.normalparabel", Outcome::Wrong)));
    }
    EXPECT_EQ(total(a), 100);
    EXPECT_EQ(total(b), 100);
}

namespace {

// A file system of its own in a folder (tmpfs), which the test can make
// full or read-only; only root may mount.
class Tmpfs {
public:
    Tmpfs(const QString &dir, const char *options) : dir_(dir.toLocal8Bit())
    {
        mounted_ = ::mount("tmpfs", dir_.constData(), "tmpfs", 0, options) == 0;
    }
    ~Tmpfs()
    {
        if (mounted_)
            ::umount2(dir_.constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    bool remount(unsigned long flags, const char *options = nullptr)
    {
        return ::mount("tmpfs", dir_.constData(), "tmpfs", MS_REMOUNT | flags, options) == 0;
    }

private:
    QByteArray dir_;
    bool mounted_ = false;
};

// Takes what is left of the file system of the folder with a file of its
// own, "filler".
void FillUp(const QString &dir)
{
    QFile filler(dir + QStringLiteral("/filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

struct Scene {
    QString dir, path;
    std::unique_ptr<Tmpfs> fs;
    std::unique_ptr<Sql> other; // another program's connection
};

struct FaultCase {
    const char *name;
    bool mount;     // the record lies on a small file system of its own
    bool reopen;    // the fault is met by a program that opens the file anew
    std::function<void(Scene &)> cause, end;
    const char *says;
};

} // namespace

TEST(RecordFaults, StopRecordingWithTheirSentenceAndLoseNothing)
{
    const FaultCase cases[] = {
        {"read-only folder", true, true,
         [](Scene &s) { ASSERT_TRUE(s.fs->remount(MS_RDONLY)); },
         [](Scene &s) { ASSERT_TRUE(s.fs->remount(0)); },
         "lässt sich nicht beschreiben"},
        {"full disk", true, false,
         [](Scene &s) { FillUp(s.dir); },
         [](Scene &s) { ASSERT_TRUE(QFile::remove(s.dir + QStringLiteral("/filler"))); },
         "kein Platz mehr"},
        {"locked by another program", false, false,
         [](Scene &s) {
             s.other = std::make_unique<Sql>(s.path);
             ASSERT_TRUE(s.other->exec(QStringLiteral("BEGIN EXCLUSIVE")));
             ASSERT_TRUE(s.other->exec(QStringLiteral("DELETE FROM answers")));
         },
         [](Scene &s) {
             s.other->exec(QStringLiteral("ROLLBACK"));
             s.other.reset();
         },
         "von einem anderen Programm gesperrt"},
    };
    for (const FaultCase &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        Scene s;
        s.dir = tmp.filePath(QStringLiteral("daten"));
        ASSERT_TRUE(QDir().mkpath(s.dir));
        if (c.mount) {
            s.fs = std::make_unique<Tmpfs>(s.dir, "size=512k");
            if (!s.fs->mounted())
                GTEST_SKIP() << "mounting a file system needs root";
        }
        s.path = s.dir + QStringLiteral("/lernstand.sqlite");

        auto first = std::make_unique<Record>(s.path);
        ASSERT_TRUE(first->open());
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(first->add(answer("klasse8.geraden")));
        if (c.reopen)
            first.reset();
        c.cause(s);
        std::unique_ptr<Record> second;
        Record *r = first.get();
        if (!r) {
            second = std::make_unique<Record>(s.path);
            second->open();
            r = second.get();
        }
        int added = 0;
        while (added < 20000 && r->add(answer("klasse9.normalparabel")))
            ++added;
        EXPECT_FALSE(r->recording());
        EXPECT_FALSE(r->add(answer("klasse9.normalparabel"))) << "stopped for the run";
        const QString fault = r->fault();
        EXPECT_TRUE(fault.contains(QString::fromUtf8(c.says))) << fault.toStdString();
        EXPECT_TRUE(fault.contains(QStringLiteral("„") + s.path + QStringLiteral("“")))
            << fault.toStdString();
        EXPECT_TRUE(fault.endsWith(QLatin1Char('.')) && fault.count(QLatin1Char('.')) == 1 + s.path.count(QLatin1Char('.')))
            << "one sentence: " << fault.toStdString();
        first.reset();
        second.reset();
        c.end(s);

        Record check(s.path);
        ASSERT_TRUE(check.open()) << check.fault().toStdString();
        EXPECT_EQ(total(check), 3 + added);
        EXPECT_EQ(Sql(s.path).value(QStringLiteral("PRAGMA integrity_check")).toString(),
                  QStringLiteral("ok"));
    }
}

// An export into a folder that takes no write: an error to tell, and a
// teacher's earlier export of that name as it was.
TEST(RecordFaults, ExportOntoAReadOnlyOrFullFolderKeepsTheEarlierFile)
{
    QTemporaryDir tmp;
    Record r(tmp.filePath(QStringLiteral("lernstand.sqlite")));
    ASSERT_TRUE(r.open());
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(r.add(answer("klasse8.geraden")));
    const QString out = tmp.filePath(QStringLiteral("export"));
    ASSERT_TRUE(QDir().mkpath(out));
    Tmpfs fs(out, "size=64k");
    if (!fs.mounted())
        GTEST_SKIP() << "mounting a file system needs root";
    const QString file = out + QStringLiteral("/lernstand.csv");
    const auto write = [](const QString &name, const QByteArray &bytes) {
        QFile f(name);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(write(file, "earlier\n"));
    const auto earlierIsKept = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) && f.readAll() == "earlier\n";
    };

    ASSERT_TRUE(fs.remount(MS_RDONLY));
    QString error;
    EXPECT_FALSE(r.exportCsv(file, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(earlierIsKept());

    ASSERT_TRUE(fs.remount(0));
    FillUp(out);
    error.clear();
    EXPECT_FALSE(r.exportCsv(file, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(earlierIsKept());
    EXPECT_EQ(QDir(out).entryList(QDir::Files), (QStringList{QStringLiteral("filler"), QStringLiteral("lernstand.csv")}));

    // Room for part of the export only: the disk takes a short write and
    // says nothing, which must not pass for a whole file.
    ASSERT_TRUE(QFile::remove(out + QStringLiteral("/filler")));
    for (int i = 0; i < 1500; ++i)
        ASSERT_TRUE(r.add(answer("klasse9.scheitelpunktform")));
    error.clear();
    EXPECT_FALSE(r.exportCsv(file, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(earlierIsKept());
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList{QStringLiteral("lernstand.csv")});
}

TEST(RecordFaults, DamagedFileIsKeptAsideAndNewerSchemaLeftAlone)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("lernstand.sqlite"));

    // Not a database: renamed aside with its bytes, and a new record begins.
    const QByteArray junk = QByteArray("Das ist kein Lernstand.\n").repeated(300);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(junk);
    }
    {
        Record r(path);
        ASSERT_TRUE(r.open());
        const QString aside = path + QStringLiteral(".defekt-") + QDate::currentDate().toString(Qt::ISODate);
        EXPECT_EQ(contents(aside), junk);
        EXPECT_EQ(r.fault(), QStringLiteral("Die Datei „%1“ war kein lesbarer Lernstand und heißt "
                                            "jetzt „%2“; ein neuer Lernstand beginnt.")
                                 .arg(path, QFileInfo(aside).fileName()));
        EXPECT_TRUE(r.add(answer("klasse8.ungleichungen")));
        EXPECT_EQ(total(r), 1);
    }

    // A schema newer than this program's: not written, not changed.
    Sql(path).exec(QStringLiteral("PRAGMA user_version = 7"));
    const QByteArray before = contents(path);
    Record newer(path);
    EXPECT_FALSE(newer.open());
    EXPECT_FALSE(newer.add(answer("klasse8.ungleichungen")));
    EXPECT_EQ(newer.fault(), QStringLiteral("Die Datei „%1“ stammt von einer neueren Version von "
                                            "Quadrivo, darum speichert dieses Programm in diesem "
                                            "Lauf keinen Lernstand.")
                                 .arg(path));
    EXPECT_EQ(contents(path), before);
}

// Under the usual umask 022 the record's folder is its user's alone, and
// the record, SQLite's -wal and -shm beside it and an export are 0600, so
// that another user of the machine reads no answer and no waiting id; a
// record an older version left readable is closed when it is opened.
TEST(RecordFiles, ArePrivateWhateverTheUmask)
{
    const mode_t before = ::umask(022);
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("daten"));
    const QString path = dir + QStringLiteral("/lernstand.sqlite");
    const auto mode = [](const QString &file) {
        struct stat info;
        return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    };
    {
        Record r(path);
        ASSERT_TRUE(r.open());
        ASSERT_TRUE(r.add(answer("klasse8.geraden")));
        EXPECT_EQ(mode(dir), 0700);
        for (const char *part : {"", "-wal", "-shm"})
            EXPECT_EQ(mode(path + QLatin1String(part)), 0600) << part;
        QString error;
        const QString exported = tmp.filePath(QStringLiteral("lernstand.csv"));
        ASSERT_TRUE(r.exportCsv(exported, &error)) << error.toStdString();
        EXPECT_EQ(mode(exported), 0600);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), 0755), 0);
    {
        Record r(path);
        ASSERT_TRUE(r.open());
        EXPECT_EQ(mode(path), 0600);
        EXPECT_EQ(mode(dir), 0700);
    }
    ::umask(before);
}
