#include "record/record.h"

#include "files/savefile.h"
#include "record/figures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <QTimeZone>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace quadrivo {

namespace {

// SQLite's primary result codes, as Qt SQL reports them.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteNotADatabase = 26;

// The steps from one schema version to the next: step n brings version n
// to n + 1. Each runs in one transaction with the new version number.
const char *const Migrations[][6] = {
    // 0 -> 1: the answers, with the time in seconds since 1970 (UTC).
    {"CREATE TABLE answers (id INTEGER PRIMARY KEY, at_utc INTEGER NOT NULL, "
     "topic TEXT NOT NULL, outcome TEXT NOT NULL, seconds REAL NOT NULL)",
     "CREATE INDEX answers_at ON answers (at_utc)", nullptr},
    // 1 -> 2: each row is an attempt of a task: the task's id and the
    // attempt's number; seconds run from the previous attempt (the first:
    // from the task's appearance). Every earlier row becomes a task of one
    // attempt, its seconds unchanged, its id "alt-" and the row's id.
    {"ALTER TABLE answers ADD COLUMN task TEXT NOT NULL DEFAULT ''",
     "ALTER TABLE answers ADD COLUMN attempt INTEGER NOT NULL DEFAULT 1",
     "UPDATE answers SET task = 'alt-' || id, attempt = 1",
     "CREATE INDEX answers_task ON answers (task)", nullptr},
    // 2 -> 3: each attempt gets a random UUID, its name on the school
    // server, and whether the server has it: 0 not yet, 1 confirmed after
    // the server's commit, 2 refused by the server (kept here, never sent
    // again). Every earlier row gets a version-4 UUID of its own.
    {"ALTER TABLE answers ADD COLUMN uuid TEXT",
     "ALTER TABLE answers ADD COLUMN sent INTEGER NOT NULL DEFAULT 0",
     "UPDATE answers SET uuid = lower(hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' || "
     "substr(hex(randomblob(2)), 2) || '-' || substr('89ab', 1 + (abs(random()) % 4), 1) || "
     "substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6)))",
     "CREATE UNIQUE INDEX answers_uuid ON answers (uuid)",
     "CREATE INDEX answers_waiting ON answers (id) WHERE sent = 0", nullptr},
    // 3 -> 4: the typical mistake recognised behind a wrong answer (its id
    // in hints/), empty when none was.
    {"ALTER TABLE answers ADD COLUMN mistake TEXT NOT NULL DEFAULT ''", nullptr},
};
static_assert(std::size(Migrations) == Record::SchemaVersion);

int codeOf(const QSqlError &error)
{
    return error.nativeErrorCode().toInt();
}

QString quoted(const QString &path)
{
    return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
}

} // namespace

QString Record::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/lernstand.sqlite");
}

Record::Record(const QString &path) : path_(path)
{
    static std::atomic<int> serial{0};
    connection_ = QStringLiteral("lernstand-%1").arg(++serial);
}

Record::~Record()
{
    close();
}

void Record::close()
{
    if (!QSqlDatabase::contains(connection_))
        return;
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
    open_ = recording_ = false;
}

void Record::makePrivate() const
{
    // The folder is the owner's alone, and so are the record and SQLite's
    // files beside it, whatever the umask: the record is made empty with
    // mode 0600 before SQLite opens it, and SQLite gives its -wal and -shm
    // files the record's mode. Files of an older version are closed too.
    const QByteArray folder = QFile::encodeName(QFileInfo(path_).absolutePath());
    ::chmod(folder.constData(), 0700);
    // A file that cannot be made or changed here is told by SQLite's own
    // fault when it is opened.
    const QByteArray file = QFile::encodeName(path_);
    if (const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); fd >= 0)
        ::close(fd);
    for (const char *part : {"", "-wal", "-shm", "-journal"})
        ::chmod((file + part).constData(), 0600);
}

void Record::addConnection()
{
    // The first connection loads the driver plug-in and SQLite itself.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
}

bool Record::open()
{
    while (openStep()) {
    }
    return recording_;
}

bool Record::openStep()
{
    switch (phase_) {
    case Phase::Driver:
        phase_ = Phase::Done;
        if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
            fault_ = QStringLiteral("Die Datei %1 lässt sich nicht anlegen, darum speichert "
                                    "Quadrivo in diesem Lauf keinen Lernstand.")
                         .arg(quoted(path_));
            return false;
        }
        makePrivate();
        addConnection();
        phase_ = Phase::File;
        return true;
    case Phase::File:
        phase_ = openFile() ? Phase::Schema : Phase::Done;
        return phase_ != Phase::Done;
    case Phase::Schema:
        phase_ = Phase::Done;
        if (!migrate()) {
            close();
            return false;
        }
        if (fresh_)
            QSqlQuery(QSqlDatabase::database(connection_)).exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        open_ = recording_ = true;
        if (!renamed_.isEmpty())
            fault_ = QStringLiteral("Die Datei %1 war kein lesbarer Lernstand und heißt jetzt %2; "
                                    "ein neuer Lernstand beginnt.")
                         .arg(quoted(path_), quoted(QFileInfo(renamed_).fileName()));
        return false;
    case Phase::Done:
        return false;
    }
    return false;
}

bool Record::openFile()
{
    const QFileInfo file(path_);
    fresh_ = !file.exists() || file.size() == 0;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.open()) {
        fail(db.lastError().nativeErrorCode());
        return false;
    }
    QSqlError error;
    {
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("PRAGMA user_version")))
            error = probe.lastError();
    }
    if (error.isValid()) {
        if (codeOf(error) != SqliteNotADatabase && codeOf(error) != SqliteCorrupt) {
            fail(error.nativeErrorCode());
            return false;
        }
        // Not a database: kept aside under a new name, never deleted.
        const QString stem = path_ + QStringLiteral(".defekt-")
                             + QDate::currentDate().toString(Qt::ISODate);
        QString aside = stem;
        for (int n = 2; QFileInfo::exists(aside); ++n)
            aside = stem + QStringLiteral("-%1").arg(n);
        db = QSqlDatabase();
        close();
        if (!QFile::rename(path_, aside)) {
            fault_ = QStringLiteral("Die Datei %1 ist kein lesbarer Lernstand und lässt sich "
                                    "nicht umbenennen, darum speichert Quadrivo in diesem Lauf "
                                    "keinen Lernstand.")
                         .arg(quoted(path_));
            return false;
        }
        for (const char *part : {"-wal", "-shm"})
            QFile::rename(path_ + QLatin1String(part), aside + QLatin1String(part));
        renamed_ = aside;
        fresh_ = true;
        makePrivate();
        addConnection();
        db = QSqlDatabase::database(connection_, false);
        if (!db.open()) {
            fail(db.lastError().nativeErrorCode());
            return false;
        }
    }
    QSqlQuery q(db);
    // A new file is created without waiting for the disk; from then on
    // each answer is safe from a crash of the program once it is written.
    if (!q.exec(fresh_ ? QStringLiteral("PRAGMA synchronous=OFF") : QStringLiteral("PRAGMA synchronous=NORMAL"))
        || !q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.next()
        || q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        // A file that cannot switch to WAL cannot be written either.
        fail(q.lastError().isValid() ? q.lastError().nativeErrorCode() : QString());
        return false;
    }
    return true;
}

bool Record::migrate()
{
    QSqlDatabase db = QSqlDatabase::database(connection_);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        fail(q.lastError().nativeErrorCode());
        return false;
    }
    const int version = q.value(0).toInt();
    q.finish();
    if (version > SchemaVersion) {
        fault_ = QStringLiteral("Die Datei %1 stammt von einer neueren Version von Quadrivo, "
                                "darum speichert dieses Programm in diesem Lauf keinen Lernstand.")
                     .arg(quoted(path_));
        return false;
    }
    for (int from = version; from < SchemaVersion; ++from) {
        bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        for (const char *sql : Migrations[from])
            if (ok && sql)
                ok = q.exec(QString::fromUtf8(sql));
        if (ok)
            ok = q.exec(QStringLiteral("PRAGMA user_version = %1").arg(from + 1));
        if (ok)
            ok = q.exec(QStringLiteral("COMMIT"));
        if (!ok) {
            const QString code = q.lastError().nativeErrorCode();
            q.exec(QStringLiteral("ROLLBACK"));
            fail(code);
            return false;
        }
    }
    return true;
}

void Record::fail(const QString &sqliteCode)
{
    const int code = sqliteCode.toInt();
    QString reason;
    if (code == SqliteBusy || code == SqliteLocked)
        reason = QStringLiteral("Die Datei %1 ist von einem anderen Programm gesperrt");
    else if (code == SqliteFull)
        reason = QStringLiteral("Auf dem Datenträger der Datei %1 ist kein Platz mehr");
    else if (code == SqliteCorrupt || code == SqliteNotADatabase)
        reason = QStringLiteral("Die Datei %1 ist beschädigt");
    else
        reason = QStringLiteral("Die Datei %1 lässt sich nicht beschreiben");
    fault_ = reason.arg(quoted(path_))
             + QStringLiteral(", darum speichert Quadrivo in diesem Lauf keinen Lernstand.");
    recording_ = false;
}

bool Record::add(const JudgedAnswer &answer, const QDateTime &utc)
{
    if (!recording_ || !answer.topic)
        return false;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    // One statement in autocommit mode: one transaction per answer.
    q.prepare(QStringLiteral("INSERT INTO answers (at_utc, topic, outcome, seconds, task, attempt, uuid, mistake) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(utc.toSecsSinceEpoch());
    q.addBindValue(QString::fromUtf8(answer.topic->id.data(), qsizetype(answer.topic->id.size())));
    const std::string_view outcome = OutcomeName(answer.outcome);
    q.addBindValue(QString::fromLatin1(outcome.data(), qsizetype(outcome.size())));
    q.addBindValue(std::isfinite(answer.seconds) ? answer.seconds : 0.0);
    // An answer without a task id is a task of its own.
    q.addBindValue(answer.task.empty() ? QUuid::createUuid().toString(QUuid::WithoutBraces)
                                       : QString::fromUtf8(answer.task.data(), qsizetype(answer.task.size())));
    q.addBindValue(std::max(answer.attempt, 1));
    q.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
    // An id of hints/, never anything typed; cut all the same.
    q.addBindValue(QString::fromUtf8(answer.mistake.data(), qsizetype(std::min<std::size_t>(answer.mistake.size(), 60))));
    if (!q.exec()) {
        fail(q.lastError().nativeErrorCode());
        return false;
    }
    return true;
}

std::vector<TopicTally> Record::tallies() const
{
    std::vector<TopicTally> rows;
    for (const Topic &t : Topics())
        rows.push_back(TopicTally{&t});
    if (!open_)
        return rows;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    if (!q.exec(TallySql({})))
        return rows;
    while (q.next()) {
        const QByteArray id = q.value(0).toString().toUtf8();
        const Topic *topic = TopicById(std::string_view(id.constData(), std::size_t(id.size())));
        if (!topic)
            continue; // a topic this program does not know
        ReadTally(q, 1, rows[std::size_t(topic - Topics().data())]);
    }
    // The mistake named most often in the days of the chart, per topic;
    // the right answer in another notation is no mistake; on a tie the one
    // named last.
    q.prepare(QStringLiteral("SELECT topic, mistake, COUNT(*) AS n, MAX(at_utc) AS latest FROM answers "
                             "WHERE mistake <> '' AND mistake <> 'notation' AND at_utc >= ? "
                             "GROUP BY topic, mistake ORDER BY topic, n DESC, latest DESC, mistake"));
    q.addBindValue(QDate::currentDate().addDays(1 - ChartDays).startOfDay().toSecsSinceEpoch());
    if (q.exec())
        while (q.next()) {
            const QByteArray id = q.value(0).toString().toUtf8();
            const Topic *topic = TopicById(std::string_view(id.constData(), std::size_t(id.size())));
            if (topic && rows[std::size_t(topic - Topics().data())].mistake.empty())
                rows[std::size_t(topic - Topics().data())].mistake = q.value(1).toString().toStdString();
        }
    return rows;
}

std::vector<DayTally> Record::days(const QDate &today, std::string_view topicId) const
{
    std::vector<DayTally> days(ChartDays);
    if (!open_)
        return days;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    FigureSql sql;
    sql.where = topicId.empty() ? QString() : QStringLiteral("topic = ?");
    sql.having = QStringLiteral("first_utc >= ? AND first_utc < ?");
    q.prepare(TaskRowsSql(sql));
    if (!topicId.empty())
        q.addBindValue(QString::fromUtf8(topicId.data(), qsizetype(topicId.size())));
    const ChartSpan span(today);
    q.addBindValue(span.fromUtc);
    q.addBindValue(span.toUtc);
    if (!q.exec())
        return days;
    while (q.next())
        span.count(days, q);
    return days;
}

std::vector<practice::Card> Record::cards() const
{
    std::vector<practice::Card> cards = practice::NewCards();
    if (!open_)
        return cards;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    // Judged tasks, and the tasks of windows that only reveal: practised
    // too, though not solved alone.
    FigureSql sql;
    sql.having = QStringLiteral("judged = 1 OR revealed = 1");
    if (!q.exec(TaskRowsSql(sql) + QStringLiteral(" ORDER BY first_utc")))
        return cards;
    const QDate epoch(1970, 1, 1);
    // The local day of the tasks, looked up again only when a task falls
    // outside the day of the one before (they come in time order).
    qint64 dayFrom = 1, dayTo = 0, day = 0;
    while (q.next()) {
        const QByteArray id = q.value(TaskTopic).toString().toUtf8();
        const std::string_view topic(id.constData(), std::size_t(id.size()));
        const auto card = std::find_if(cards.begin(), cards.end(), [&](const practice::Card &c) {
            return c.topic->id == topic;
        });
        if (card == cards.end())
            continue; // a demonstration, or a topic this program does not know
        const qint64 at = q.value(TaskFirstUtc).toLongLong();
        if (at < dayFrom || at >= dayTo) {
            const QDate date = QDateTime::fromSecsSinceEpoch(at).date();
            day = epoch.daysTo(date);
            dayFrom = date.startOfDay().toSecsSinceEpoch();
            dayTo = date.addDays(1).startOfDay().toSecsSinceEpoch();
        }
        if (q.value(TaskJudged).toInt() == 1)
            card->judge(day, q.value(TaskSolvedAt).toInt() == 1, at);
        else
            card->reveal(day, at);
    }
    return cards;
}

bool Record::exportCsv(const QString &file, QString *error) const
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    // The byte-order mark tells spreadsheet programs that the text is UTF-8.
    std::string text = std::string(Utf8Bom) + CsvHeader();
    if (open_) {
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        q.setForwardOnly(true);
        if (q.exec(QStringLiteral("SELECT at_utc, topic, outcome, seconds, task, attempt, mistake FROM answers ORDER BY id"))) {
            while (q.next()) {
                const QByteArray utc = QDateTime::fromSecsSinceEpoch(q.value(0).toLongLong(), Qt::UTC)
                                           .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                           .toUtf8();
                const QByteArray id = q.value(1).toString().toUtf8();
                const QByteArray name = q.value(2).toString().toUtf8();
                Outcome outcome;
                if (!OutcomeFromName(std::string_view(name.constData(), std::size_t(name.size())), outcome))
                    continue;
                const std::string_view idView(id.constData(), std::size_t(id.size()));
                const Topic *known = TopicById(idView);
                const Topic unknown{idView, "", false};
                const QByteArray task = q.value(4).toString().toUtf8();
                const QByteArray mistake = q.value(6).toString().toUtf8();
                text += CsvLine(std::string_view(utc.constData(), std::size_t(utc.size())),
                                known ? *known : unknown, outcome, q.value(3).toDouble(),
                                std::string_view(task.constData(), std::size_t(task.size())),
                                q.value(5).toInt(), std::string_view(mistake.constData(), std::size_t(mistake.size())));
                if (text.size() > (1u << 20)) {
                    if (!WriteAll(out, text, error))
                        return false;
                    text.clear();
                }
            }
        } else {
            *error = q.lastError().text();
            out.cancelWriting();
            return false;
        }
    }
    return WriteAll(out, text, error) && CommitWhole(out, error);
}

std::vector<StoredAnswer> Record::waiting(int limit) const
{
    std::vector<StoredAnswer> rows;
    if (!open_)
        return rows;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, uuid, at_utc, topic, outcome, seconds, task, attempt, mistake "
                             "FROM answers WHERE sent = 0 ORDER BY id LIMIT ?"));
    q.addBindValue(std::max(limit, 0));
    if (!q.exec())
        return rows;
    while (q.next())
        rows.push_back(StoredAnswer{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toLongLong(),
                                    q.value(3).toString(), q.value(4).toString(), q.value(5).toDouble(),
                                    q.value(6).toString(), q.value(7).toInt(), q.value(8).toString()});
    return rows;
}

int Record::waitingCount() const
{
    if (!open_)
        return 0;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM answers WHERE sent = 0")) || !q.next())
        return 0;
    return q.value(0).toInt();
}

bool Record::markSent(const std::vector<qint64> &rows, Sent state)
{
    if (!open_ || rows.empty())
        return open_;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    // One transaction: all of a batch or none, so that a crash between two
    // rows leaves no batch half marked (a row left unmarked is sent again,
    // and the server keeps its first copy).
    bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (ok)
        ok = q.prepare(QStringLiteral("UPDATE answers SET sent = ? WHERE id = ?"));
    for (std::size_t i = 0; ok && i < rows.size(); ++i) {
        q.bindValue(0, int(state));
        q.bindValue(1, rows[i]);
        ok = q.exec();
    }
    if (ok)
        ok = q.exec(QStringLiteral("COMMIT"));
    if (!ok)
        q.exec(QStringLiteral("ROLLBACK"));
    return ok;
}

bool Record::reset()
{
    if (!recording_)
        return false;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (!q.exec(QStringLiteral("DELETE FROM answers"))) {
        fail(q.lastError().nativeErrorCode());
        return false;
    }
    return true;
}

} // namespace quadrivo
