#pragma once
// The learner's record: every attempt of a task (its time in UTC, topic
// id, outcome, seconds since the previous attempt, task id and attempt
// number) in an SQLite file, through Qt SQL.
//
// The file carries its schema version (PRAGMA user_version) and is brought
// up to the current one step by step; it runs in WAL mode, each answer in a
// transaction of its own, so that a crash loses no answer whose add() has
// returned and two programs on the same file both record.
//
// Nothing here stops the program: when the file cannot be opened or written
// (a read-only folder, a full disk, a lock held by another program beyond
// the busy timeout, a schema newer than this program's), the record stops
// recording for the rest of the run and fault() says why in one German
// sentence that names the file. A file that is no database is renamed aside
// (lernstand.sqlite.defekt-<date>) and a new record begins.

#include "core/practice.h"
#include "core/progress.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <string_view>
#include <vector>

namespace quadrivo {

// One stored attempt as the school server takes it.
struct StoredAnswer {
    qint64 row = 0;  // the local row's id
    QString uuid;    // its name on the server
    qint64 atUtc = 0; // seconds since 1970, UTC
    QString topic;
    QString outcome;
    double seconds = 0;
    QString task;
    int attempt = 1;
    QString mistake; // the typical mistake's id; empty: none
};

class Record {
public:
    // The schema this program writes.
    static constexpr int SchemaVersion = 4;
    // How long a write waits for another program's lock.
    static constexpr int BusyTimeoutMs = 200;

    // The record's place: the application's data folder + "/lernstand.sqlite".
    static QString DefaultPath();

    // Opens nothing yet.
    explicit Record(const QString &path);
    ~Record();
    Record(const Record &) = delete;
    Record &operator=(const Record &) = delete;

    const QString &path() const { return path_; }

    // Opens the file, creating it and its folder if needed, and brings its
    // schema up to date. False, with fault() set, when it cannot record.
    bool open();
    // The same in steps of a few milliseconds each, for the idle turns after
    // the first paint: loading the SQLite driver, opening the file in WAL
    // mode, bringing the schema up to date. True while steps remain.
    bool openStep();
    // Open and recording: no fault has stopped it.
    bool recording() const { return recording_; }

    // Records one attempt in a transaction of its own (an answer without a
    // task id as a task of its own). False when nothing was recorded (not
    // open, or a fault now or before).
    bool add(const JudgedAnswer &answer, const QDateTime &utc = QDateTime::currentDateTimeUtc());

    // The figures of every topic of Topics() in their order (topics without
    // tasks included), as defined in record.cpp.
    std::vector<TopicTally> tallies() const;
    // The solved and unsolved tasks of the ChartDays local days that end
    // with `today`, oldest first; of one topic, or of all when topicId is
    // empty.
    std::vector<DayTally> days(const QDate &today, std::string_view topicId = {}) const;

    // One Leitner card per topic (core/practice.h), built from every judged
    // task in the order of its first attempt; a task's day is the local
    // day of that attempt, counted from 1970-01-01.
    std::vector<practice::Card> cards() const;

    // Writes every attempt as CSV (core/progress.h) to `file`, replacing it
    // only once the whole text is written. False with *error set on failure.
    bool exportCsv(const QString &file, QString *error) const;
    // Whether the school server has an attempt (see server/sender.h).
    enum class Sent { Waiting = 0, Confirmed = 1, Refused = 2 };
    // The oldest `limit` attempts the school server does not have yet, and
    // how many there are.
    std::vector<StoredAnswer> waiting(int limit) const;
    int waitingCount() const;
    // Marks the attempts of these rows, in one transaction. False when it
    // could not (they stay as they were).
    bool markSent(const std::vector<qint64> &rows, Sent state = Sent::Confirmed);

    // Deletes every answer. False when the record is not recording.
    bool reset();

    // The sentence about the last fault, or about the damaged file that was
    // renamed aside; empty when there was none.
    const QString &fault() const { return fault_; }

private:
    enum class Phase { Driver, File, Schema, Done };

    void makePrivate() const;
    void addConnection();
    bool openFile();
    bool migrate();
    void fail(const QString &sqliteCode);
    void close();

    QString path_;
    QString connection_; // the name of the Qt SQL connection
    Phase phase_ = Phase::Driver;
    bool fresh_ = false; // the file is new: created without waiting for the disk
    QString renamed_;    // where a damaged file was put
    bool open_ = false;
    bool recording_ = false;
    QString fault_;
};

} // namespace quadrivo
