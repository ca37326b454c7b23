// The school server decides who reads and writes what, whatever the client:
// every role here works through psql, as any program on a pupil's machine
// could, EXPLAIN included. Only the schema and the classes are made by the
// real program (quadrivo --server-setup, --server-class), run by the
// database's owner. Nobody but the owner reads a table; a teacher reads
// through the schema's functions only what is of their own classes.
//
//   9a: teacher lehrer_a, pupils anna and ben
//   9b: teacher lehrer_b, pupil carl
//   dora is in no class; lehrer_b tried a task of their own.

#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <unistd.h>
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
        "SELECT relname, query_to_xml(format('SELECT * FROM quadrivo.%I t ORDER BY t::text', relname), false, true, '')"
        " FROM pg_class WHERE relnamespace = 'quadrivo'::regnamespace AND relkind = 'r' ORDER BY 1;"
        "SELECT relname, relkind, relrowsecurity, relforcerowsecurity, relacl FROM pg_class"
        " WHERE relnamespace = 'quadrivo'::regnamespace ORDER BY 1;"
        "SELECT attrelid::regclass, attname, attacl FROM pg_attribute WHERE attacl IS NOT NULL AND attrelid IN"
        " (SELECT oid FROM pg_class WHERE relnamespace = 'quadrivo'::regnamespace) ORDER BY 1, 2;"
        "SELECT tablename, policyname, permissive, roles, cmd, qual, with_check FROM pg_policies"
        " WHERE schemaname = 'quadrivo' ORDER BY 1, 2;"
        "SELECT proname, proowner::regrole, proacl, proconfig FROM pg_proc"
        " WHERE pronamespace = 'quadrivo'::regnamespace ORDER BY 1;"
        "SELECT nspacl FROM pg_namespace WHERE nspname = 'quadrivo';"));
    if (r.exitCode != 0)
        ADD_FAILURE() << r.err.toStdString();
    return r.out;
}

// What psql prints as the database's owner, trimmed.
QString OwnerReads(const QString &sql)
{
    const auto r = As(Owner, sql);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return r.out.trimmed();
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

// Each sender of the fixture with the number of their answers, as the
// owner reads them.
const QString SeenAnswers = QStringLiteral(
    "SELECT coalesce(string_agg(role_name || ':' || n, ' ' ORDER BY role_name), '-')"
    " FROM (SELECT p.role_name, count(*) AS n FROM quadrivo.answers a JOIN quadrivo.people p ON p.id = a.pupil"
    " WHERE p.role_name IN ('anna', 'ben', 'carl', 'dora', 'lehrer_a', 'lehrer_b') GROUP BY p.role_name) s");

// The tables of the schema that nobody but the owner reads.
const char *const ClosedTables[] = {"answers", "classes", "members", "people", "tasks", "tallies",
                                    "mistake_tallies", "topics", "settings"};

// A time far after any answer, for the end of a period.
const QString Later = QStringLiteral("99999999999");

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
        // The class lists give 9a's pupils their names; 9b's keeps its role.
        QTemporaryDir lists;
        const QString list = lists.filePath(QStringLiteral("9a.csv"));
        ASSERT_TRUE(WriteFile(list, "Nachname;Vorname;Benutzername\nBerg;Anna;anna\nCohen;Ben;ben\n"));
        ASSERT_TRUE(Program({QStringLiteral("--server-class"), QStringLiteral("9a"), QStringLiteral("--teacher"),
                             QStringLiteral("lehrer_a"), QStringLiteral("--pupils-file"), list}));
        for (const auto &[role, count] : Senders)
            for (int n = 1; n <= count; ++n) {
                const auto r = As(QLatin1String(role), InsertAnswer(IdOf(role, n)));
                ASSERT_EQ(r.exitCode, 0) << role << ": " << r.err.toStdString();
            }
        // Statistics exist, so that a case can ask whether they show others' values.
        ASSERT_EQ(As(Owner, QStringLiteral("ANALYZE quadrivo.answers, quadrivo.members")).exitCode, 0);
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

// Row-level security alone told counts through EXPLAIN («Rows Removed by
// Filter») and the planner's estimates: no pupil and no teacher may read a
// table at all, so neither SELECT nor EXPLAIN of one shows anything.
TEST_F(SecurityTest, NoRoleButTheOwnerReadsATable)
{
    std::vector<Case> cases;
    for (const char *role : {"anna", "dora", "lehrer_a"})
        for (const char *table : ClosedTables)
            for (const char *form : {"SELECT count(*) FROM quadrivo.%1",
                                     "EXPLAIN SELECT 1 FROM quadrivo.%1",
                                     "EXPLAIN (ANALYZE, COSTS OFF, TIMING OFF, SUMMARY OFF) SELECT 1 FROM quadrivo.%1",
                                     "COPY quadrivo.%1 TO STDOUT"})
                cases.push_back({"no read, no plan", role, QString::fromLatin1(form).arg(QLatin1String(table)), {},
                                 "42501"});
    const QString stats = QStringLiteral("SELECT count(*) FROM pg_stats WHERE schemaname = 'quadrivo'");
    cases.push_back({"the statistics show a pupil nothing", "anna", stats, QStringLiteral("0"), nullptr});
    cases.push_back({"nor a teacher", "lehrer_a", stats, QStringLiteral("0"), nullptr});
    cases.push_back({"everybody reads the schema's version", "dora",
                     QStringLiteral("SELECT version FROM quadrivo.schema_version"), QStringLiteral("5"), nullptr});
    // What bounds a pupil's session from the start: the database's
    // defaults, and IT's limit of temporary files, which no pupil can lift.
    cases.push_back({"a pupil's session starts pinned and bounded", "anna",
                     QStringLiteral("SELECT current_setting('search_path') || ' ' || current_setting('statement_timeout')"
                                    " || ' ' || current_setting('idle_in_transaction_session_timeout')"),
                     QStringLiteral("pg_catalog, pg_temp 10s 1min"), nullptr});
    cases.push_back({"a pupil cannot lift the limit of temporary files", "anna",
                     QStringLiteral("SET temp_file_limit = -1"), {}, "42501"});
    cases.push_back({"which stops a sort that would fill the disk", "anna",
                     QStringLiteral("SELECT count(*) FROM (SELECT g FROM generate_series(1, 20000000) g ORDER BY g DESC)"
                                    " s"),
                     {}, "53400"});
    RunCases(cases);
}

// Every other read is a function that returns only aggregates of the
// caller's own classes; EXPLAIN of its call shows nothing of its inside.
TEST_F(SecurityTest, ReadsGoThroughFunctionsThatTellOnlyTheCallersOwn)
{
    const auto figures = [](const char *name) {
        return QStringLiteral("SELECT coalesce(string_agg(pupil || ':' || coalesce(tasks, 0), ' ' ORDER BY pupil), '-')"
                              " FROM quadrivo.class_figures('%1', 0, %2)")
            .arg(QLatin1String(name), Later);
    };
    const auto chart = [](const char *pupil) {
        return QStringLiteral("SELECT coalesce(sum(first_try + later + not_solved + revealed), 0) FROM quadrivo.pupil_days('%1', "
                              "'klasse8.geraden', 0, %2)")
            .arg(QLatin1String(pupil), Later);
    };
    RunCases({
        {"a teacher reads their classes", "lehrer_a", QStringLiteral("SELECT * FROM quadrivo.teacher_classes()"),
         QStringLiteral("9a"), nullptr},
        {"the other teacher theirs", "lehrer_b", QStringLiteral("SELECT * FROM quadrivo.teacher_classes()"),
         QStringLiteral("9b"), nullptr},
        {"a teacher reads their class's figures", "lehrer_a", figures("9a"), QStringLiteral("anna:1 ben:1"), nullptr},
        {"and nothing of another class", "lehrer_a", figures("9b"), QStringLiteral("-"), nullptr},
        {"a teacher reads a chart of their pupil", "lehrer_a", chart("anna"), QStringLiteral("1"), nullptr},
        {"and none of another class's pupil", "lehrer_a", chart("carl"), QStringLiteral("0"), nullptr},
        {"nor of a pupil in no class", "lehrer_b", chart("dora"), QStringLiteral("0"), nullptr},
        {"nor their class's mistakes of another class", "lehrer_b",
         QStringLiteral("SELECT count(*) FROM quadrivo.class_mistakes('9a', 0, %1)").arg(Later), QStringLiteral("0"),
         nullptr},
        {"the plan of a call shows only the call", "lehrer_a",
         QStringLiteral("EXPLAIN (ANALYZE, COSTS OFF, TIMING OFF, SUMMARY OFF) SELECT * FROM quadrivo.class_figures("
                        "'9b', 0, %1)")
             .arg(Later),
         QStringLiteral("Function Scan on class_figures (actual rows=0 loops=1)"), nullptr},
        {"a pupil may not call a teacher's function", "anna", figures("9a"), {}, "42501"},
        {"nor read the classes", "anna", QStringLiteral("SELECT * FROM quadrivo.teacher_classes()"), {}, "42501"},
        {"nor a chart", "dora", chart("anna"), {}, "42501"},
        {"nor learn who is who", "anna", QStringLiteral("SELECT quadrivo.identify('ben', false)"), {}, "42501"},
        {"nor count the figures anew", "anna", QStringLiteral("SELECT quadrivo.count_everything()"), {}, "42501"},
        {"a teacher may not learn who is who either", "lehrer_a",
         QStringLiteral("SELECT quadrivo.identify('carl', false)"), {}, "42501"},
    });
}


// The names of a class list are read by the class's teacher alone: not by
// a pupil, not by another teacher, not from the table, not from a plan.
TEST_F(SecurityTest, APupilsNameIsReadByTheClasssTeacherAlone)
{
    const auto names = [](const char *name) {
        return QStringLiteral("SELECT coalesce(string_agg(pupil || '=' || display_name, ' ' ORDER BY pupil), '-')"
                              " FROM quadrivo.class_names('%1')")
            .arg(QLatin1String(name));
    };
    RunCases({
        {"the teacher reads the class's names", "lehrer_a", names("9a"), QStringLiteral("anna=Anna Berg ben=Ben Cohen"),
         nullptr},
        {"a class without a list has none", "lehrer_b", names("9b"), QStringLiteral("-"), nullptr},
        {"another teacher reads none of them", "lehrer_b", names("9a"), QStringLiteral("-"), nullptr},
        {"nor does the plan of the call show them", "lehrer_b",
         QStringLiteral("EXPLAIN (ANALYZE, COSTS OFF, TIMING OFF, SUMMARY OFF) SELECT * FROM quadrivo.class_names('9a')"),
         QStringLiteral("Function Scan on class_names (actual rows=0 loops=1)"), nullptr},
        {"a pupil may not call it", "anna", names("9a"), {}, "42501"},
        {"nor a pupil in no class", "dora", names("9a"), {}, "42501"},
        {"nor read the names from the table", "anna", QStringLiteral("SELECT display_name FROM quadrivo.members"), {},
         "42501"},
        {"nor a teacher", "lehrer_b", QStringLiteral("SELECT display_name FROM quadrivo.members"), {}, "42501"},
        {"nor plan to", "lehrer_b", QStringLiteral("EXPLAIN SELECT display_name FROM quadrivo.members"), {}, "42501"},
        {"nor name a pupil", "lehrer_a", QStringLiteral("UPDATE quadrivo.members SET display_name = 'x'"), {}, "42501"},
        {"nor does the class's figures' call tell a name", "lehrer_b",
         QStringLiteral("SELECT count(*) FROM quadrivo.class_figures('9a', 0, %1)").arg(Later), QStringLiteral("0"),
         nullptr},
    });
    // The statistics of the names are none of theirs either.
    const QString stats = QStringLiteral("SELECT count(*) FROM pg_stats WHERE tablename = 'members'");
    EXPECT_EQ(OwnerReads(stats), QStringLiteral("3"));
    for (const char *role : {"anna", "lehrer_b"})
        EXPECT_EQ(As(QLatin1String(role), stats).out.trimmed(), QStringLiteral("0")) << role;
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
         InsertAnswer(IdOf("anna", 9), QStringLiteral("pupil"), QStringLiteral("2")), {}, "42501"},
        {"nor name themselves: the column is the server's", "anna",
         InsertAnswer(IdOf("anna", 9), QStringLiteral("pupil"), QStringLiteral("1")), {}, "42501"},
        {"nor set the time of receipt", "anna",
         InsertAnswer(IdOf("anna", 9), QStringLiteral("received_utc"), QStringLiteral("now()")), {}, "42501"},
        {"their own id is kept once", "anna", InsertAnswer(own), {}, "23505"},
        {"nor replaced on conflict", "anna",
         InsertAnswer(bens) + QStringLiteral(" ON CONFLICT (pupil, id) DO UPDATE SET task = 'x'"), {}, "42501"},
        {"the program's way with an id sent before does nothing", "anna",
         InsertAnswer(own) + QStringLiteral(" ON CONFLICT DO NOTHING"), QString(), nullptr},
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
         InsertAnswer(IdOf("anna", 9), QStringLiteral("pupil"), QStringLiteral("1")), {}, "42501"},
        {"nor update their pupils' answers", "lehrer_a",
         withId("UPDATE quadrivo.answers SET outcome = 'right' WHERE id = '%1'", own), {}, "42501"},
        {"nor delete them", "lehrer_a", QStringLiteral("DELETE FROM quadrivo.answers WHERE pupil = 1"), {},
         "42501"},
        {"nor change the figures", "lehrer_a", QStringLiteral("UPDATE quadrivo.tallies SET first_try = tasks"), {},
         "42501"},
        {"nor a pupil their own", "anna", QStringLiteral("DELETE FROM quadrivo.tasks"), {}, "42501"},
        {"nor their quota", "anna", QStringLiteral("UPDATE quadrivo.people SET quota_used = 0"), {}, "42501"},
        {"nor the quota of everybody", "anna", QStringLiteral("UPDATE quadrivo.settings SET answers_per_hour = 1"),
         {}, "42501"},
        {"nor add a topic", "anna", QStringLiteral("INSERT INTO quadrivo.topics VALUES ('klasse8.neu')"), {},
         "42501"},
        {"nor truncate", "lehrer_a", QStringLiteral("TRUNCATE quadrivo.answers"), {}, "42501"},
    });
}

TEST_F(SecurityTest, OnlyTheOwnerChangesClassesAndTheSchema)
{
    RunCases({
        {"a pupil cannot make a class of their own", "anna",
         QStringLiteral("INSERT INTO quadrivo.classes VALUES ('9c', 1)"), {}, "42501"},
        {"nor join another class", "anna", QStringLiteral("INSERT INTO quadrivo.members VALUES ('9b', 1)"),
         {}, "42501"},
        {"nor become a class's teacher", "anna",
         QStringLiteral("UPDATE quadrivo.classes SET teacher = 1"), {}, "42501"},
        {"nor leave their class", "anna", QStringLiteral("DELETE FROM quadrivo.members WHERE pupil = 1"), {},
         "42501"},
        {"nor take another's name", "anna", QStringLiteral("UPDATE quadrivo.people SET role_name = 'anna'"), {},
         "42501"},
        {"a teacher cannot add a pupil to read their answers", "lehrer_a",
         QStringLiteral("INSERT INTO quadrivo.members VALUES ('9a', 3)"), {}, "42501"},
        {"nor take over another class", "lehrer_a",
         QStringLiteral("UPDATE quadrivo.classes SET teacher = 5 WHERE name = '9b'"), {}, "42501"},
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
        {"nor drop one", "anna", QStringLiteral("DROP POLICY sender_inserts ON quadrivo.answers"), {}, "42501"},
        {"nor replace a function", "anna",
         QStringLiteral("CREATE OR REPLACE FUNCTION quadrivo.teacher_classes() RETURNS TABLE (name text) "
                        "LANGUAGE sql AS 'SELECT NULL::text'"),
         {}, "42501"},
        {"nor a teacher", "lehrer_a", QStringLiteral("ALTER FUNCTION quadrivo.class_figures(text, bigint, bigint) "
                                                     "SECURITY INVOKER"),
         {}, "42501"},
        {"nor drop the trigger that counts", "anna",
         QStringLiteral("DROP TRIGGER answer_arrived ON quadrivo.answers"), {}, "42501"},
        {"nor make temporary tables", "anna", QStringLiteral("CREATE TEMPORARY TABLE notes (t text)"), {}, "42501"},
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
        const char *state = "23514";
    };
    const Bad bad[] = {
        {"an unknown topic", "topic", "'klasse8.unbekannt'", "answers_topic", "23503"},
        {"a demonstration, which records nothing", "topic", "'klasse9.demo.normalparabeln'", "answers_topic",
         "23503"},
        // One such answer broke the class's figures in every period; one
        // dated 2999 kept a pupil from ever counting as inactive.
        {"a time of infinity", "at_utc", "'infinity'", "answers_at"},
        {"a time of minus infinity", "at_utc", "'-infinity'", "answers_at"},
        {"a time in 2999", "at_utc", "'2999-01-01'", "answers_at"},
        {"a time two days ahead", "at_utc", "now() + interval '2 days'", "answers_at"},
        {"a time more than 400 days ago", "at_utc", "now() - interval '401 days'", "answers_at"},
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
        EXPECT_EQ(StateOf(r), QLatin1String(b.state)) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(b.constraint))) << r.err.toStdString();
    }
    EXPECT_EQ(ServerState(), before);
}

// A flood of one statement is cut at the pupil's quota of the hour, and
// none of it stays.
TEST_F(SecurityTest, AFloodIsRefusedWholeAtTheQuota)
{
    RunCases({{"100,000 answers in one statement", "dora",
               QStringLiteral("INSERT INTO quadrivo.answers (id, at_utc, topic, outcome, seconds, task, attempt) "
                              "SELECT gen_random_uuid(), now(), 'klasse8.geraden', 'right', 1, 'flut-' || n, 1 "
                              "FROM generate_series(1, 100000) n"),
               {}, "53400"}});
}

// What the catalog itself says: every function that runs with its owner's
// rights belongs to a role that cannot log in, pins its search path and
// is not executable by PUBLIC; every relation is under row-level security
// (a view would show here as not under it).
TEST_F(SecurityTest, TheCatalogLeavesNoWayAround)
{
    const auto definers = As(QStringLiteral("anna"), QStringLiteral(
        "SELECT count(*), count(*) FILTER (WHERE NOT r.rolcanlogin AND NOT r.rolsuper"
        " AND p.proconfig @> ARRAY['search_path=pg_catalog, pg_temp']"
        " AND p.proacl IS NOT NULL AND NOT EXISTS (SELECT 1 FROM aclexplode(p.proacl) a WHERE a.grantee = 0))"
        " FROM pg_proc p JOIN pg_roles r ON r.oid = p.proowner"
        " WHERE p.pronamespace = 'quadrivo'::regnamespace AND p.prosecdef"));
    ASSERT_EQ(definers.exitCode, 0) << definers.err.toStdString();
    const QStringList counts = definers.out.trimmed().split(QLatin1Char('|'));
    ASSERT_EQ(counts.size(), 2);
    EXPECT_GT(counts[0].toInt(), 0);
    EXPECT_EQ(counts[1], counts[0]);
    const auto open = As(QStringLiteral("anna"), QStringLiteral(
        "SELECT count(*) FROM pg_proc p WHERE p.pronamespace = 'quadrivo'::regnamespace"
        " AND (p.proacl IS NULL OR EXISTS (SELECT 1 FROM aclexplode(p.proacl) a WHERE a.grantee = 0))"));
    ASSERT_EQ(open.exitCode, 0) << open.err.toStdString();
    EXPECT_EQ(open.out.trimmed(), QStringLiteral("0"));
    const auto tables = As(QStringLiteral("anna"),
                           QStringLiteral("SELECT string_agg(relname || ':' || relrowsecurity, ' ' ORDER BY relname) "
                                          "FROM pg_class WHERE relnamespace = 'quadrivo'::regnamespace "
                                          "AND relkind IN ('r', 'p', 'v', 'm', 'f')"));
    ASSERT_EQ(tables.exitCode, 0) << tables.err.toStdString();
    EXPECT_EQ(tables.out.trimmed(),
              QStringLiteral("answers:true classes:true members:true mistake_tallies:true people:true "
                             "schema_version:true settings:true tallies:true tasks:true topics:true"));
    // The database's CONNECT goes to the groups, and nobody makes temporary tables.
    const auto database = As(QStringLiteral("anna"),
                             QStringLiteral("SELECT has_database_privilege('public', 'quadrivo', 'CONNECT'),"
                                            " has_database_privilege('anna', 'quadrivo', 'TEMPORARY')"));
    EXPECT_EQ(database.out.trimmed(), QStringLiteral("f|f"));
}

// Nobody claims another's waiting answers: an id the other pupil has not
// sent yet is, sent first by someone else, that one's row, and the pupil's
// own answer of that id still arrives as theirs.
TEST_F(SecurityTest, NobodyClaimsAnothersWaitingAnswers)
{
    const QString waiting = IdOf("ben", 50);
    ASSERT_EQ(As(QStringLiteral("anna"), InsertAnswer(waiting)).exitCode, 0);
    ASSERT_EQ(As(QStringLiteral("ben"), InsertAnswer(waiting) + QStringLiteral(" ON CONFLICT DO NOTHING")).exitCode, 0);
    EXPECT_EQ(OwnerReads(QStringLiteral("SELECT string_agg(p.role_name, ' ' ORDER BY p.role_name) FROM "
                                                 "quadrivo.answers a JOIN quadrivo.people p ON p.id = a.pupil "
                                                 "WHERE a.id = '%1'")
                                      .arg(waiting)),
              QStringLiteral("anna ben"));
    OwnerReads(QStringLiteral("DELETE FROM quadrivo.answers WHERE id = '%1'").arg(waiting));
}

// 20 connections of one pupil: the role's limit lets a few in, and the
// teacher and the owner still get theirs.
TEST_F(SecurityTest, OnePupilCannotTakeEveryConnection)
{
    std::vector<std::unique_ptr<QProcess>> sessions;
    for (int i = 0; i < 20; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = cluster->clientEnvironment();
        p->setProcessEnvironment(env);
        p->start(QStringLiteral("/usr/lib/postgresql/15/bin/psql"),
                 {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-w"), QStringLiteral("-d"),
                  cluster->conninfo(QStringLiteral("carl")), QStringLiteral("-c"), QStringLiteral("SELECT pg_sleep(120)")});
        sessions.push_back(std::move(p));
    }
    const auto carls = [] {
        return cluster->superuserPsql(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = 'carl'"))
            .out.trimmed()
            .toInt();
    };
    // Each session either stands or was refused: those refused end.
    const auto settled = [&] {
        int ended = 0;
        for (auto &p : sessions)
            ended += p->state() == QProcess::NotRunning || p->waitForFinished(0);
        return ended + carls() == 20;
    };
    ASSERT_TRUE(QTest::qWaitFor(settled, 60000));
    EXPECT_EQ(carls(), TestCluster::PupilConnections);
    for (const char *role : {"lehrer_b", TestCluster::DatabaseOwner}) {
        const auto r = As(QLatin1String(role), QStringLiteral("SELECT 1"));
        EXPECT_EQ(r.exitCode, 0) << role << ": " << r.err.toStdString();
    }
    cluster->superuserPsql(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = 'carl'"));
    for (auto &p : sessions)
        p->waitForFinished(30000);
}

// A role dropped and made anew under the same name (next year's emil) is
// a new person: it reads nothing of the former one's and is in none of
// their classes, and the former one's answers stay theirs.
TEST_F(SecurityTest, ARoleMadeAnewIsANewPerson)
{
    QString error;
    ASSERT_TRUE(cluster->createRole(QStringLiteral("emil"), &error)) << error.toStdString();
    ASSERT_TRUE(Program({QStringLiteral("--server-class"), QStringLiteral("9e"), QStringLiteral("--teacher"),
                         QStringLiteral("lehrer_b"), QStringLiteral("--pupils"), QStringLiteral("emil")}));
    ASSERT_EQ(As(QStringLiteral("emil"), InsertAnswer(QStringLiteral("00000000-0000-4000-8000-000000007001"))).exitCode, 0);
    ASSERT_EQ(cluster->superuserPsql(QStringLiteral("DROP ROLE emil")).exitCode, 0);
    ASSERT_TRUE(cluster->createRole(QStringLiteral("emil"), &error)) << error.toStdString();
    ASSERT_EQ(As(QStringLiteral("emil"), InsertAnswer(QStringLiteral("00000000-0000-4000-8000-000000007002"))).exitCode, 0);
    EXPECT_EQ(OwnerReads(QStringLiteral("SELECT string_agg(a.id::text || ':' || (p.left_utc IS NULL), ' ' "
                                                 "ORDER BY a.id) FROM quadrivo.answers a JOIN quadrivo.people p "
                                                 "ON p.id = a.pupil WHERE p.role_name = 'emil'")),
              QStringLiteral("00000000-0000-4000-8000-000000007001:false 00000000-0000-4000-8000-000000007002:true"));
    // The class's teacher no longer sees the former emil, nor the new one.
    const auto seen = As(QStringLiteral("lehrer_b"),
                         QStringLiteral("SELECT count(*) FROM quadrivo.class_figures('9e', 0, %1)").arg(Later));
    EXPECT_EQ(seen.out.trimmed(), QStringLiteral("0")) << seen.err.toStdString();
    // A role renamed stays the person it was, with its answers.
    const QString bens = OwnerReads(QStringLiteral("SELECT quadrivo.identify('ben', false)"));
    ASSERT_EQ(cluster->superuserPsql(QStringLiteral("ALTER ROLE ben RENAME TO benedikt")).exitCode, 0);
    const QString renamed = OwnerReads(QStringLiteral("SELECT quadrivo.identify('benedikt', false)"));
    ASSERT_EQ(cluster->superuserPsql(QStringLiteral("ALTER ROLE benedikt RENAME TO ben")).exitCode, 0);
    EXPECT_EQ(renamed, bens);
    EXPECT_EQ(OwnerReads(QStringLiteral("SELECT quadrivo.identify('ben', false)")), bens);
    EXPECT_EQ(OwnerReads(QStringLiteral("SELECT count(*) FROM quadrivo.answers WHERE pupil = %1").arg(bens)),
              QStringLiteral("2"));
}

// A backup restored into a new cluster gives every role a new oid: the
// name then carries each person over, so that pupils send and teachers
// read on as before.
TEST_F(SecurityTest, AnIdentitySurvivesADumpAndARestore)
{
    const QString dump = QDir::temp().filePath(QStringLiteral("quadrivo-dump-%1").arg(::getpid()));
    QProcess pgDump;
    pgDump.setProcessEnvironment(cluster->clientEnvironment());
    pgDump.start(QStringLiteral("/usr/lib/postgresql/15/bin/pg_dump"),
                 {QStringLiteral("-Fc"), QStringLiteral("-f"), dump, QStringLiteral("-d"),
                  cluster->conninfo(QLatin1String(TestCluster::Superuser))});
    ASSERT_TRUE(pgDump.waitForFinished(120000) && pgDump.exitCode() == 0) << pgDump.readAllStandardError().toStdString();

    TestCluster restored;
    QString error;
    ASSERT_TRUE(restored.start(&error)) << error.toStdString();
    // The roles made anew, in another order: other oids.
    for (const char *role : {"lehrer_b", "lehrer_a", "dora", "carl", "ben", "anna"})
        ASSERT_TRUE(restored.createRole(QLatin1String(role), &error)) << error.toStdString();
    ASSERT_EQ(restored.superuserPsql(QStringLiteral("GRANT quadrivo_teachers TO lehrer_a, lehrer_b")).exitCode, 0);
    QProcess pgRestore;
    pgRestore.setProcessEnvironment(restored.clientEnvironment());
    pgRestore.start(QStringLiteral("/usr/lib/postgresql/15/bin/pg_restore"),
                    {QStringLiteral("--exit-on-error"), QStringLiteral("-d"),
                     restored.conninfo(QLatin1String(TestCluster::Superuser)), dump});
    const bool restoredOk = pgRestore.waitForFinished(120000) && pgRestore.exitCode() == 0;
    QFile::remove(dump);
    ASSERT_TRUE(restoredOk) << pgRestore.readAllStandardError().toStdString();

    const auto r = restored.psql(QStringLiteral("ben"),
                                 InsertAnswer(IdOf("ben", 60), QStringLiteral("task"), QStringLiteral("'danach'")));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const auto people = restored.psql(QLatin1String(TestCluster::DatabaseOwner),
                                      QStringLiteral("SELECT count(*) FROM quadrivo.people WHERE role_name = 'ben'"));
    EXPECT_EQ(people.out.trimmed(), QStringLiteral("1")) << people.err.toStdString();
    const auto figures = restored.psql(QStringLiteral("lehrer_a"),
                                       QStringLiteral("SELECT string_agg(pupil || ':' || tasks, ' ' ORDER BY pupil) "
                                                      "FROM quadrivo.class_figures('9a', 0, %1)")
                                           .arg(Later));
    EXPECT_EQ(figures.out.trimmed(), QStringLiteral("anna:1 ben:2")) << figures.err.toStdString();
}

} // namespace
