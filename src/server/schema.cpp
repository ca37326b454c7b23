#include "server/schema.h"

#include "core/topics.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <iterator>

namespace quadrivo::server {

const char *const InsertAnswer =
    "INSERT INTO quadrivo.answers (id, at_utc, topic, outcome, seconds, task, attempt, mistake) "
    "VALUES (CAST(? AS uuid), to_timestamp(?), ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO NOTHING";

const char *const ReadVersion = "SELECT version FROM quadrivo.schema_version";

namespace {

// The topics an answer may name: every topic of this program that is not
// a demonstration (demonstrations record nothing).
QString topicList()
{
    QStringList ids;
    for (const Topic &t : Topics())
        if (!t.demo)
            ids << QLatin1Char('\'') + QString::fromLatin1(t.id.data(), qsizetype(t.id.size())) + QLatin1Char('\'');
    return ids.join(QStringLiteral(", "));
}

// Step n brings the schema from version n to n + 1; "%TOPICS%" stands for
// the program's topic ids.
const char *const Steps[][32] = {
    // 0 -> 1
    {
        "CREATE SCHEMA quadrivo",
        "REVOKE ALL ON SCHEMA quadrivo FROM PUBLIC",
        "GRANT USAGE ON SCHEMA quadrivo TO PUBLIC",
        "CREATE TABLE quadrivo.schema_version (version integer NOT NULL)",
        "INSERT INTO quadrivo.schema_version VALUES (0)",
        "CREATE TABLE quadrivo.answers ("
        " id uuid PRIMARY KEY,"
        " pupil name NOT NULL DEFAULT session_user,"
        " at_utc timestamptz NOT NULL,"
        " topic text NOT NULL CONSTRAINT answers_topic CHECK (topic IN (%TOPICS%)),"
        " outcome text NOT NULL CONSTRAINT answers_outcome CHECK (outcome IN ('right', 'wrong', 'revealed')),"
        // A task left open over a holiday still fits; NaN does not.
        " seconds real NOT NULL CONSTRAINT answers_seconds CHECK (seconds >= 0 AND seconds <= 31622400),"
        " task text NOT NULL CONSTRAINT answers_task CHECK (length(task) BETWEEN 1 AND 100),"
        " attempt integer NOT NULL CONSTRAINT answers_attempt CHECK (attempt BETWEEN 1 AND 1000000),"
        " received_utc timestamptz NOT NULL DEFAULT clock_timestamp())",
        "CREATE INDEX answers_pupil_at ON quadrivo.answers (pupil, at_utc)",
        "CREATE TABLE quadrivo.classes ("
        " name text PRIMARY KEY CONSTRAINT classes_name CHECK (length(name) BETWEEN 1 AND 100),"
        " teacher name NOT NULL)",
        "CREATE TABLE quadrivo.members ("
        " class text NOT NULL REFERENCES quadrivo.classes ON UPDATE CASCADE ON DELETE CASCADE,"
        " pupil name NOT NULL,"
        " PRIMARY KEY (class, pupil))",
        "CREATE INDEX members_pupil ON quadrivo.members (pupil)",
        // Every table under row-level security; the grants are only those a
        // pupil's program and a teacher's view need.
        "ALTER TABLE quadrivo.schema_version ENABLE ROW LEVEL SECURITY",
        "ALTER TABLE quadrivo.answers ENABLE ROW LEVEL SECURITY",
        "ALTER TABLE quadrivo.classes ENABLE ROW LEVEL SECURITY",
        "ALTER TABLE quadrivo.members ENABLE ROW LEVEL SECURITY",
        "REVOKE ALL ON ALL TABLES IN SCHEMA quadrivo FROM PUBLIC",
        "GRANT SELECT ON quadrivo.schema_version, quadrivo.answers, quadrivo.classes, quadrivo.members "
        "TO PUBLIC",
        // The pupil's column is not granted: it is always the sender.
        "GRANT INSERT (id, at_utc, topic, outcome, seconds, task, attempt) ON quadrivo.answers TO PUBLIC",
        "CREATE POLICY everybody_reads ON quadrivo.schema_version FOR SELECT USING (true)",
        "CREATE POLICY pupil_inserts_own ON quadrivo.answers FOR INSERT WITH CHECK (pupil = session_user)",
        "CREATE POLICY pupil_reads_own ON quadrivo.answers FOR SELECT USING (pupil = session_user)",
        "CREATE POLICY teacher_reads_class ON quadrivo.answers FOR SELECT USING (EXISTS ("
        " SELECT 1 FROM quadrivo.members m JOIN quadrivo.classes c ON c.name = m.class"
        " WHERE m.pupil = answers.pupil AND c.teacher = session_user))",
        "CREATE POLICY teacher_reads_own ON quadrivo.classes FOR SELECT USING (teacher = session_user)",
        "CREATE POLICY member_reads ON quadrivo.members FOR SELECT USING (pupil = session_user OR class IN ("
        " SELECT name FROM quadrivo.classes WHERE teacher = session_user))",
        nullptr,
    },
    // 1 -> 2
    {
        // A pupil's attempts task by task, with every column the figures
        // read: a teacher's figures of a pupil come from the index alone,
        // already in the order they are grouped in, without visiting the
        // table (where a page holds the answers of many pupils).
        "CREATE INDEX answers_pupil_task ON quadrivo.answers (pupil, topic, task, at_utc)"
        " INCLUDE (outcome, attempt, seconds)",
        nullptr,
    },
    // 2 -> 3
    {
        // The typical mistake the program recognised behind a wrong answer
        // (an id of its hints), empty when none was; a pupil's program
        // sends it with the attempt.
        "ALTER TABLE quadrivo.answers ADD COLUMN mistake text NOT NULL DEFAULT ''"
        " CONSTRAINT answers_mistake CHECK (mistake ~ '^[a-z0-9.-]{0,60}$')",
        "GRANT INSERT (mistake) ON quadrivo.answers TO PUBLIC",
        // The few answers with a mistake, for a class's most frequent one.
        "CREATE INDEX answers_pupil_mistake ON quadrivo.answers (pupil, at_utc) INCLUDE (topic, mistake)"
        " WHERE mistake <> ''",
        nullptr,
    },
};
static_assert(std::size(Steps) == ServerSchemaVersion);

QString textOf(const QSqlError &error)
{
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text() : text;
}

// Runs sql with the values bound to its placeholders; false with *error.
bool run(QSqlQuery &q, const QString &sql, QString *error, const QVariantList &values = {})
{
    bool ok;
    if (values.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        for (const QVariant &value : values)
            q.addBindValue(value);
        ok = ok && q.exec();
    }
    if (!ok)
        *error = textOf(q.lastError());
    return ok;
}

// The SQLSTATE of a query's error.
QString stateOf(const QSqlQuery &q)
{
    return q.lastError().nativeErrorCode();
}

// Runs body(query) in one transaction: committed when it returns true,
// rolled back when it or the commit fails.
template <class Body> bool inTransaction(QSqlDatabase &db, QString *error, Body body)
{
    if (!db.transaction()) {
        *error = textOf(db.lastError());
        return false;
    }
    bool ok;
    {
        QSqlQuery q(db);
        ok = body(q);
    }
    if (ok && !db.commit()) {
        *error = textOf(db.lastError());
        ok = false;
    }
    if (!ok)
        db.rollback();
    return ok;
}

bool roleExists(QSqlQuery &q, const QString &role, QString *error)
{
    if (!run(q, QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = ?"), error, {role}))
        return false;
    if (!q.next()) {
        *error = QStringLiteral("there is no role '%1' on the server.").arg(role);
        return false;
    }
    return true;
}

// The version of the schema; 0 when there is none. False with *error when
// a schema "quadrivo" was not made by this program.
bool readVersion(QSqlQuery &q, int *version, QString *error)
{
    *version = 0;
    if (!run(q, QStringLiteral("SELECT to_regclass('quadrivo.schema_version') IS NOT NULL"), error))
        return false;
    q.next();
    if (q.value(0).toBool()) {
        if (!run(q, QString::fromLatin1(ReadVersion), error))
            return false;
        if (q.next())
            *version = q.value(0).toInt();
        return true;
    }
    if (!run(q, QStringLiteral("SELECT to_regnamespace('quadrivo') IS NOT NULL"), error))
        return false;
    q.next();
    if (q.value(0).toBool()) {
        *error = QStringLiteral("a schema 'quadrivo' exists but was not made by this program; nothing was changed.");
        return false;
    }
    return true;
}

} // namespace

bool SetUpSchema(QSqlDatabase &db, QString *report, QString *error)
{
    int version = 0;
    const bool ok = inTransaction(db, error, [&](QSqlQuery &q) {
        // Two set-ups at once wait for each other, but not for ever: any
        // role can take this lock, and any reader holds locks on the tables.
        if (!run(q, QStringLiteral("SET LOCAL lock_timeout = '10s'"), error))
            return false;
        if (!run(q, QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('quadrivo schema'))"), error)) {
            if (stateOf(q) == QLatin1String("55P03"))
                *error = QStringLiteral("another session holds a lock on the schema 'quadrivo' (a set-up, or an "
                                        "open transaction); nothing was changed, try again later.");
            return false;
        }
        if (!readVersion(q, &version, error))
            return false;
        if (version > ServerSchemaVersion) {
            *error = QStringLiteral("the schema 'quadrivo' is of version %1, newer than this program's %2; "
                                    "nothing was changed.")
                         .arg(version)
                         .arg(ServerSchemaVersion);
            return false;
        }
        const QString topics = topicList();
        for (int from = version; from < ServerSchemaVersion; ++from) {
            for (const char *sql : Steps[from])
                if (sql && !run(q, QString::fromLatin1(sql).replace(QStringLiteral("%TOPICS%"), topics), error))
                    return false;
            if (!run(q, QStringLiteral("UPDATE quadrivo.schema_version SET version = %1").arg(from + 1), error))
                return false;
        }
        return true;
    });
    if (!ok)
        return false;
    *report = version == ServerSchemaVersion
                  ? QStringLiteral("The schema 'quadrivo' is up to date (version %1).").arg(version)
                  : QStringLiteral("The schema 'quadrivo' is set up at version %1 (it was at %2).")
                        .arg(ServerSchemaVersion)
                        .arg(version);
    return true;
}

bool SetClass(QSqlDatabase &db, const QString &name, const QString &teacher, bool setPupils,
              const QStringList &pupils, QString *report, QString *error)
{
    const bool ok = inTransaction(db, error, [&](QSqlQuery &q) {
        if (!run(q, QString::fromLatin1(ReadVersion), error)) {
            if (stateOf(q) == QLatin1String("42P01") || stateOf(q) == QLatin1String("3F000"))
                *error = QStringLiteral("the server has no schema 'quadrivo' yet: run --server-setup first.");
            return false;
        }
        if (!q.next() || q.value(0).toInt() != ServerSchemaVersion) {
            *error = QStringLiteral("the schema 'quadrivo' is not of this program's version %1: run "
                                    "--server-setup with the program of that version.")
                         .arg(ServerSchemaVersion);
            return false;
        }
        if (!roleExists(q, teacher, error))
            return false;
        for (const QString &pupil : pupils)
            if (!roleExists(q, pupil, error))
                return false;
        if (!run(q, QStringLiteral("INSERT INTO quadrivo.classes (name, teacher) VALUES (?, ?) "
                                   "ON CONFLICT (name) DO UPDATE SET teacher = EXCLUDED.teacher"),
                 error, {name, teacher}))
            return false;
        if (!setPupils)
            return true;
        if (!run(q, QStringLiteral("DELETE FROM quadrivo.members WHERE class = ?"), error, {name}))
            return false;
        for (const QString &pupil : pupils)
            if (!run(q, QStringLiteral("INSERT INTO quadrivo.members (class, pupil) VALUES (?, ?) ON CONFLICT DO NOTHING"),
                     error, {name, pupil}))
                return false;
        return true;
    });
    if (!ok)
        return false;
    *report = setPupils ? QStringLiteral("Class '%1': teacher %2, %3 pupils.").arg(name, teacher).arg(pupils.size())
                        : QStringLiteral("Class '%1': teacher %2.").arg(name, teacher);
    return true;
}

} // namespace quadrivo::server
