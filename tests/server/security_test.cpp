// The school server decides who reads and writes what, whatever the client:
// every role here works through psql, as any program on a pupil's machine
// could. Only the schema and the classes are made by the real program
// (quadrivo --server-setup, --server-class), run by the database's owner.
//
//   9a: teacher lehrer_a, pupils anna and ben
//   9b: teacher lehrer_b, pupil carl
//   dora is in no class; lehrer_b tried a task of their own.

#include "programrun.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace quadrivo::testing;

namespace {

TestCluster *cluster = nullptr;
bool ready = false;

const QString Owner = QLatin1String(TestCluster::DatabaseOwner);

// The answers each role sends at the start: the ids are fixed, so that a
// case can name another pupil's row.
const std::vector<std::pair<const char *, int>> Senders = {
    {"anna", 3}, {"ben", 2}, {"carl", 2}, {"dora", 1}, {"lehrer_b", 1}};

QString IdOf(const char *role, int n)
{
    int index = 0;
    while (qstrcmp(Senders[std::size_t(index)].first, role) != 0)
        ++index;
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(index * 100 + n, 12, 10, QLatin1Char('0'));
}

// An INSERT of one answer as the pupil's program sends it (no pupil
// column), with `column` given `value` instead of its usual value.
QString InsertAnswer(const QString &id, const QString &column = {}, const QString &value = {})
{
    std::vector<std::pair<QString, QString>> values = {
        {QStringLiteral("id"), QLatin1Char('\'') + id + QLatin1Char('\'')},
        {QStringLiteral("at_utc"), QStringLiteral("now()")},
        {QStringLiteral("topic"), QStringLiteral("'klasse8.geraden'")},
        {QStringLiteral("outcome"), QStringLiteral("'right'")},
        {QStringLiteral("seconds"), QStringLiteral("4.5")},
        {QStringLiteral("task"), QStringLiteral("'y = 2x + 1'")},
        {QStringLiteral("attempt"), QStringLiteral("1")},
    };
    bool replaced = column.isEmpty();
    for (auto &[name, v] : values)
        if (name == column) {
            v = value;
            replaced = true;
        }
    if (!replaced)
        values.emplace_back(column, value);
    QStringList names, texts;
    for (const auto &[name, v] : values) {
        names << name;
        texts << v;
    }
    return QStringLiteral("INSERT INTO quadrivo.answers (%1) VALUES (%2)")
        .arg(names.join(QStringLiteral(", ")), texts.join(QStringLiteral(", ")));
}

// psql as role, with errors that carry their SQLSTATE.
TestCluster::PsqlResult As(const QString &role, const QString &sql)
{
    return cluster->psql(role, QStringLiteral("\\set VERBOSITY verbose\n") + sql + QLatin1Char('\n'));
}

QString StateOf(const TestCluster::PsqlResult &r)
{
    const auto match = QRegularExpression(QStringLiteral("ERROR:  ([0-9A-Z]{5}):")).match(r.err);
    return match.hasMatch() ? match.captured(1) : QString();
}

// Everything of the schema that a role might change: the rows of every
// table, the tables, views and functions, their grants and policies.
QString ServerState()
{
    const auto r = As(Owner, QStringLiteral(
        "SELECT relname, query_to_xml(format('SELECT * FROM quadrivo.%I ORDER BY 1', relname), false, true, '')"
        " FROM pg_class WHERE relnamespace = 'quadrivo'::regnamespace AND relkind = 'r' ORDER BY 1;"
        "SELECT relname, relkind, relrowsecurity, relforcerowsecurity, relacl FROM pg_class"
        " WHERE relnamespace = 'quadrivo'::regnamespace ORDER BY 1;"
        "SELECT attrelid::regclass, attname, attacl FROM pg_attribute WHERE attacl IS NOT NULL AND attrelid IN"
        " (SELECT oid FROM pg_class WHERE relnamespace = 'quadrivo'::regnamespace) ORDER BY 1, 2;"
        "SELECT tablename, policyname, permissive, roles, cmd, qual, with_check FROM pg_policies"
        " WHERE schemaname = 'quadrivo' ORDER BY 1, 2;"
        "SELECT proname FROM pg_proc WHERE pronamespace = 'quadrivo'::regnamespace ORDER BY 1;"
        "SELECT nspacl FROM pg_namespace WHERE nspname = 'quadrivo';"));
    if (r.exitCode != 0)
        ADD_FAILURE() << r.err.toStdString();
    return r.out;
}

// A statement of a role, and what the server makes of it: the output, or
// the SQLSTATE of its refusal.
struct Case {
    const char *what;
    const char *role;
    QString sql;
    QString output;      // when it succeeds
    const char *refusal; // when it must fail
};

// Runs each case and checks, after each, that the schema and its rows are
// as they were.
void RunCases(const std::vector<Case> &cases)
{
    const QString before = ServerState();
    ASSERT_FALSE(before.isEmpty());
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.what) + " (" + c.role + ")");
        const auto r = As(QLatin1String(c.role), c.sql);
        if (c.refusal) {
            EXPECT_EQ(r.exitCode, 3) << r.out.toStdString();
            EXPECT_EQ(StateOf(r), QLatin1String(c.refusal)) << r.err.toStdString();
        } else {
            EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
            EXPECT_EQ(r.out.trimmed(), c.output);
        }
        EXPECT_EQ(ServerState(), before);
    }
}

// The real program, with the client environment of the cluster.
bool Program(const QStringList &arguments)
{
    const ProgramRun run = RunQuadrivo(*cluster, QStringList{QStringLiteral("--server"), cluster->conninfo(Owner)}
                                                     + arguments);
    EXPECT_EQ(run.exitCode, 0) << arguments.join(QLatin1Char(' ')).toStdString() << ": " << run.err.toStdString();
    return run.exitCode == 0;
}

// Who sees which answers: each sender with the number of their rows.
const QString SeenAnswers = QStringLiteral(
    "SELECT coalesce(string_agg(pupil || ':' || n, ' ' ORDER BY pupil), '-')"
    " FROM (SELECT pupil, count(*) AS n FROM quadrivo.answers GROUP BY pupil) s");
const QString SeenMembers = QStringLiteral(
    "SELECT coalesce(string_agg(class || ':' || pupil, ' ' ORDER BY class, pupil), '-') FROM quadrivo.members");
const QString SeenClasses = QStringLiteral(
    "SELECT coalesce(string_agg(name || ':' || teacher, ' ' ORDER BY name), '-') FROM quadrivo.classes");

class SecurityTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        cluster = new TestCluster;
        QString error;
        ASSERT_TRUE(cluster->start(&error)) << error.toStdString();
        for (const char *role : {"anna", "ben", "carl", "dora", "lehrer_a", "lehrer_b"})
            ASSERT_TRUE(cluster->createRole(QLatin1String(role), &error)) << error.toStdString();
        ASSERT_TRUE(Program({QStringLiteral("--server-setup")}));
        ASSERT_TRUE(Program({QStringLiteral("--server-class"), QStringLiteral("9a"), QStringLiteral("--teacher"),
                             QStringLiteral("lehrer_a"), QStringLiteral("--pupils"), QStringLiteral("anna,ben")}));
        ASSERT_TRUE(Program({QStringLiteral("--server-class"), QStringLiteral("9b"), QStringLiteral("--teacher"),
                             QStringLiteral("lehrer_b"), QStringLiteral("--pupils"), QStringLiteral("carl")}));
        for (const auto &[role, count] : Senders)
            for (int n = 1; n <= count; ++n) {
                const auto r = As(QLatin1String(role), InsertAnswer(IdOf(role, n)));
                ASSERT_EQ(r.exitCode, 0) << role << ": " << r.err.toStdString();
            }
        // Statistics exist, so that a case can ask whether they show others' values.
        ASSERT_EQ(As(Owner, QStringLiteral("ANALYZE quadrivo.answers")).exitCode, 0);
        ready = true;
    }
    static void TearDownTestSuite()
    {
        delete cluster;
        cluster = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(ready); }
};

// The server stores every answer under the role that sent it.
TEST_F(SecurityTest, EachAnswerBelongsToItsSender)
{
    const auto r = As(Owner, SeenAnswers);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("anna:3 ben:2 carl:2 dora:1 lehrer_b:1"));
}

TEST_F(SecurityTest, EachRoleReadsWhatIsTheirs)
{
    const QString annaCopy = QStringLiteral("COPY quadrivo.answers (pupil) TO STDOUT");
    const QString stats = QStringLiteral(
        "SELECT count(*) FROM pg_stats WHERE schemaname = 'quadrivo' AND tablename = 'answers'");
    RunCases({
        {"a pupil reads only their own answers", "anna", SeenAnswers, QStringLiteral("anna:3"), nullptr},
        {"a classmate too", "ben", SeenAnswers, QStringLiteral("ben:2"), nullptr},
        {"a pupil of another class too", "carl", SeenAnswers, QStringLiteral("carl:2"), nullptr},
        {"a pupil in no class too", "dora", SeenAnswers, QStringLiteral("dora:1"), nullptr},
        {"COPY gives only the pupil's own rows", "anna", annaCopy, QStringLiteral("anna\nanna\nanna"), nullptr},
        {"the statistics show a pupil no values of others", "anna", stats, QStringLiteral("0"), nullptr},
        {"a pupil sees no class", "anna", SeenClasses, QStringLiteral("-"), nullptr},
        {"a pupil sees only their own membership", "anna", SeenMembers, QStringLiteral("9a:anna"), nullptr},
        {"a pupil of another class too", "carl", SeenMembers, QStringLiteral("9b:carl"), nullptr},
        {"a pupil in no class sees no membership", "dora", SeenMembers, QStringLiteral("-"), nullptr},
        {"everybody reads the schema's version", "dora",
         QStringLiteral("SELECT count(*) FROM quadrivo.schema_version"), QStringLiteral("1"), nullptr},
        {"a teacher reads the answers of their class's pupils only", "lehrer_a", SeenAnswers,
         QStringLiteral("anna:3 ben:2"), nullptr},
        {"a teacher reads their class's answers and their own", "lehrer_b", SeenAnswers,
         QStringLiteral("carl:2 lehrer_b:1"), nullptr},
        {"a teacher reads only their own classes", "lehrer_a", SeenClasses, QStringLiteral("9a:lehrer_a"), nullptr},
        {"the other teacher too", "lehrer_b", SeenClasses, QStringLiteral("9b:lehrer_b"), nullptr},
        {"a teacher reads the members of their classes only", "lehrer_a", SeenMembers,
         QStringLiteral("9a:anna 9a:ben"), nullptr},
        {"the other teacher too", "lehrer_b", SeenMembers, QStringLiteral("9b:carl"), nullptr},
        {"the statistics show a teacher no values either", "lehrer_a", stats, QStringLiteral("0"), nullptr},
    });
}

// Nobody but the owner changes a row: the grants give no UPDATE, DELETE or
// TRUNCATE, so PostgreSQL refuses each statement as a whole (42501) rather
// than letting it touch zero rows; the pupil's column is not granted.
TEST_F(SecurityTest, OnlyTheOwnerChangesRows)
{
    const QString own = IdOf("anna", 1), bens = IdOf("ben", 1);
    const auto withId = [](const char *sql, const QString &id) { return QString::fromLatin1(sql).arg(id); };
    RunCases({
        {"a pupil cannot send an answer in another's name", "anna",
         InsertAnswer(IdOf("anna", 9), QStringLiteral("pupil"), QStringLiteral("'ben'")), {}, "42501"},
        {"nor name themselves: the column is the server's", "anna",
         InsertAnswer(IdOf("anna", 9), QStringLiteral("pupil"), QStringLiteral("'anna'")), {}, "42501"},
        {"nor set the time of receipt", "anna",
         InsertAnswer(IdOf("anna", 9), QStringLiteral("received_utc"), QStringLiteral("now()")), {}, "42501"},
        {"another's id is not overwritten", "anna", InsertAnswer(bens), {}, "23505"},
        {"nor replaced on conflict", "anna",
         InsertAnswer(bens) + QStringLiteral(" ON CONFLICT (id) DO UPDATE SET task = 'x'"), {}, "42501"},
        {"the program's way with another's id does nothing", "anna",
         InsertAnswer(bens) + QStringLiteral(" ON CONFLICT (id) DO NOTHING"), QString(), nullptr},
        {"a pupil cannot update their own answer", "anna",
         withId("UPDATE quadrivo.answers SET outcome = 'right' WHERE id = '%1'", own), {}, "42501"},
        {"nor another's", "anna", withId("UPDATE quadrivo.answers SET outcome = 'wrong' WHERE id = '%1'", bens),
         {}, "42501"},
        {"nor delete their own", "anna", withId("DELETE FROM quadrivo.answers WHERE id = '%1'", own), {},
         "42501"},
        {"nor all", "anna", QStringLiteral("DELETE FROM quadrivo.answers"), {}, "42501"},
        {"nor truncate", "anna", QStringLiteral("TRUNCATE quadrivo.answers"), {}, "42501"},
        {"nor lock rows", "anna", QStringLiteral("SELECT id FROM quadrivo.answers FOR UPDATE"), {}, "42501"},
        {"nor lock the table against the others", "anna",
         QStringLiteral("BEGIN; LOCK TABLE quadrivo.answers IN EXCLUSIVE MODE; COMMIT"), {}, "42501"},
        {"nor copy rows in", "anna",
         QStringLiteral("COPY quadrivo.answers (id, at_utc, topic, outcome, seconds, task, attempt) FROM STDIN;\n"
                        "00000000-0000-4000-8000-000000000999\t2026-01-01\tklasse8.geraden\tright\t1\tt\t1\n\\."),
         {}, "0A000"},
        {"a pupil cannot become another", "anna", QStringLiteral("SET ROLE ben"), {}, "42501"},
        {"nor take another's session", "anna", QStringLiteral("SET SESSION AUTHORIZATION ben"), {}, "42501"},
        {"a teacher cannot send an answer for a pupil", "lehrer_a",
         InsertAnswer(IdOf("anna", 9), QStringLiteral("pupil"), QStringLiteral("'anna'")), {}, "42501"},
        {"nor update their pupils' answers", "lehrer_a",
         withId("UPDATE quadrivo.answers SET outcome = 'right' WHERE id = '%1'", own), {}, "42501"},
        {"nor delete them", "lehrer_a", QStringLiteral("DELETE FROM quadrivo.answers WHERE pupil = 'anna'"), {},
         "42501"},
        {"nor truncate", "lehrer_a", QStringLiteral("TRUNCATE quadrivo.answers"), {}, "42501"},
    });
}

TEST_F(SecurityTest, OnlyTheOwnerChangesClassesAndTheSchema)
{
    RunCases({
        {"a pupil cannot make a class of their own", "anna",
         QStringLiteral("INSERT INTO quadrivo.classes VALUES ('9c', 'anna')"), {}, "42501"},
        {"nor join another class", "anna", QStringLiteral("INSERT INTO quadrivo.members VALUES ('9b', 'anna')"),
         {}, "42501"},
        {"nor become a class's teacher", "anna",
         QStringLiteral("UPDATE quadrivo.classes SET teacher = 'anna'"), {}, "42501"},
        {"nor leave their class", "anna", QStringLiteral("DELETE FROM quadrivo.members WHERE pupil = 'anna'"), {},
         "42501"},
        {"a teacher cannot add a pupil to read their answers", "lehrer_a",
         QStringLiteral("INSERT INTO quadrivo.members VALUES ('9a', 'carl')"), {}, "42501"},
        {"nor take over another class", "lehrer_a",
         QStringLiteral("UPDATE quadrivo.classes SET teacher = 'lehrer_a' WHERE name = '9b'"), {}, "42501"},
        {"nor remove pupils", "lehrer_a", QStringLiteral("DELETE FROM quadrivo.members"), {}, "42501"},
        {"a pupil cannot create a table in the schema", "anna",
         QStringLiteral("CREATE TABLE quadrivo.notes (text text)"), {}, "42501"},
        {"nor a view", "anna", QStringLiteral("CREATE VIEW quadrivo.everything AS SELECT 1"), {}, "42501"},
        {"nor a function", "anna",
         QStringLiteral("CREATE FUNCTION quadrivo.f() RETURNS int LANGUAGE sql AS 'SELECT 1'"), {}, "42501"},
        {"nor switch row-level security off", "anna",
         QStringLiteral("ALTER TABLE quadrivo.answers DISABLE ROW LEVEL SECURITY"), {}, "42501"},
        {"nor add a policy", "anna",
         QStringLiteral("CREATE POLICY everything ON quadrivo.answers FOR SELECT USING (true)"), {}, "42501"},
        {"nor drop one", "anna", QStringLiteral("DROP POLICY pupil_reads_own ON quadrivo.answers"), {}, "42501"},
        {"nor the table", "anna", QStringLiteral("DROP TABLE quadrivo.answers"), {}, "42501"},
        {"a pupil cannot change the schema's version", "anna",
         QStringLiteral("UPDATE quadrivo.schema_version SET version = 99"), {}, "42501"},
        {"nor a teacher", "lehrer_a", QStringLiteral("UPDATE quadrivo.schema_version SET version = 99"), {},
         "42501"},
        {"nor add a version", "anna", QStringLiteral("INSERT INTO quadrivo.schema_version VALUES (99)"), {},
         "42501"},
        {"nor remove it", "dora", QStringLiteral("DELETE FROM quadrivo.schema_version"), {}, "42501"},
        {"nor truncate it", "lehrer_b", QStringLiteral("TRUNCATE quadrivo.schema_version"), {}, "42501"},
        {"the owner can", TestCluster::DatabaseOwner,
         QStringLiteral("UPDATE quadrivo.schema_version SET version = version RETURNING version > 0"),
         QStringLiteral("t"), nullptr},
    });
}

TEST_F(SecurityTest, ValuesOutsideTheChecksAreRefused)
{
    struct Bad {
        const char *what;
        const char *column;
        const char *value;
        const char *constraint;
    };
    const Bad bad[] = {
        {"an unknown topic", "topic", "'klasse8.unbekannt'", "answers_topic"},
        {"a demonstration, which records nothing", "topic", "'klasse9.demo.normalparabeln'", "answers_topic"},
        {"an unknown outcome", "outcome", "'maybe'", "answers_outcome"},
        {"negative seconds", "seconds", "-1", "answers_seconds"},
        {"seconds that are not a number", "seconds", "'NaN'", "answers_seconds"},
        {"endless seconds", "seconds", "'Infinity'", "answers_seconds"},
        {"more than a year and a day", "seconds", "31622500", "answers_seconds"},
        {"attempt 0", "attempt", "0", "answers_attempt"},
        {"an empty task", "task", "''", "answers_task"},
        {"an overlong task", "task", "repeat('x', 101)", "answers_task"},
        {"a mistake that is no id", "mistake", "'Tipp: <b>x</b>'", "answers_mistake"},
        {"an overlong mistake", "mistake", "repeat('x', 61)", "answers_mistake"},
    };
    const QString before = ServerState();
    for (const Bad &b : bad) {
        SCOPED_TRACE(b.what);
        const auto r = As(QStringLiteral("anna"),
                          InsertAnswer(IdOf("anna", 9), QLatin1String(b.column), QLatin1String(b.value)));
        EXPECT_EQ(r.exitCode, 3);
        EXPECT_EQ(StateOf(r), QStringLiteral("23514")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(b.constraint))) << r.err.toStdString();
    }
    EXPECT_EQ(ServerState(), before);
}

// What the catalog itself says: no function runs with its owner's rights,
// and every relation whose rows can be read is under row-level security
// (a view would show here as not under it).
TEST_F(SecurityTest, TheCatalogLeavesNoWayAround)
{
    const auto definers = As(QStringLiteral("anna"),
                             QStringLiteral("SELECT count(*) FROM pg_proc WHERE pronamespace = "
                                            "'quadrivo'::regnamespace AND prosecdef"));
    ASSERT_EQ(definers.exitCode, 0) << definers.err.toStdString();
    EXPECT_EQ(definers.out.trimmed(), QStringLiteral("0"));
    const auto tables = As(QStringLiteral("anna"),
                           QStringLiteral("SELECT string_agg(relname || ':' || relrowsecurity, ' ' ORDER BY relname) "
                                          "FROM pg_class WHERE relnamespace = 'quadrivo'::regnamespace "
                                          "AND relkind IN ('r', 'p', 'v', 'm', 'f')"));
    ASSERT_EQ(tables.exitCode, 0) << tables.err.toStdString();
    EXPECT_EQ(tables.out.trimmed(), QStringLiteral("answers:true classes:true members:true schema_version:true"));
}

} // namespace
