// The school server's set-up from the real program's command line
// (quadrivo --server CONNINFO --server-setup | --server-class NAME ...)
// against a real cluster: each run says one line and exits 0, or says one
// line on standard error and exits 1, and then has changed nothing.

#include "fakeserver.h"
#include "programrun.h"

#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <vector>

using namespace quadrivo::testing;

namespace {

TestCluster *cluster = nullptr;
bool ready = false;

const QString Owner = QLatin1String(TestCluster::DatabaseOwner);

QString Conninfo(const QString &role, const QString &database = QLatin1String(TestCluster::Database))
{
    return cluster->conninfoTo(role, database);
}

ProgramRun Quadrivo(const QStringList &arguments, const QStringList &variables = {})
{
    return RunQuadrivo(*cluster, arguments, variables);
}

ProgramRun RunSetUp(const QString &conninfo)
{
    return Quadrivo({QStringLiteral("--server"), conninfo, QStringLiteral("--server-setup")});
}

bool OneLine(const QString &text)
{
    return text.size() > 1 && text.endsWith(QLatin1Char('\n')) && text.count(QLatin1Char('\n')) == 1;
}

std::string Describe(const ProgramRun &run)
{
    return QStringLiteral("exit %1, stdout [%2], stderr [%3]").arg(run.exitCode).arg(run.out, run.err).toStdString();
}

// A run that did its work: one line on standard output that says `says`.
void ExpectDone(const ProgramRun &run, const char *says)
{
    EXPECT_EQ(run.exitCode, 0) << Describe(run);
    EXPECT_TRUE(OneLine(run.out) && run.out.contains(QLatin1String(says))) << Describe(run);
    EXPECT_TRUE(run.err.isEmpty()) << Describe(run);
}

// A run that failed: one line on standard error that mentions `mention`.
void ExpectRefused(const ProgramRun &run, const char *mention)
{
    EXPECT_EQ(run.exitCode, 1) << Describe(run);
    EXPECT_TRUE(OneLine(run.err) && run.err.contains(QLatin1String(mention), Qt::CaseInsensitive))
        << Describe(run);
    EXPECT_TRUE(run.out.isEmpty()) << Describe(run);
}

QString OwnerSays(const QString &sql, const QString &database = QLatin1String(TestCluster::Database))
{
    const auto r = cluster->psqlAt(Conninfo(Owner, database), sql);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return r.out.trimmed();
}

// What a set-up may make or change in a database: the schemas and their
// grants, and for the schema quadrivo its columns, constraints, indexes,
// policies, grants and the rows of each table.
QString Dump(const QString &database)
{
    return OwnerSays(QStringLiteral(
        "SELECT nspname, nspacl FROM pg_namespace WHERE nspname !~ '^pg_' AND nspname <> 'information_schema'"
        " ORDER BY 1;"
        "SELECT table_name, column_name, ordinal_position, data_type, is_nullable, column_default"
        " FROM information_schema.columns WHERE table_schema = 'quadrivo' ORDER BY 1, 3;"
        "SELECT table_name, constraint_name, constraint_type FROM information_schema.table_constraints"
        " WHERE table_schema = 'quadrivo' ORDER BY 1, 2;"
        "SELECT constraint_name, check_clause FROM information_schema.check_constraints"
        " WHERE constraint_schema = 'quadrivo' ORDER BY 1;"
        "SELECT tablename, indexdef FROM pg_indexes WHERE schemaname = 'quadrivo' ORDER BY 1, 2;"
        "SELECT tablename, policyname, permissive, roles, cmd, qual, with_check FROM pg_policies"
        " WHERE schemaname = 'quadrivo' ORDER BY 1, 2;"
        "SELECT relname, relkind, relrowsecurity, relacl FROM pg_class"
        " WHERE relnamespace = to_regnamespace('quadrivo') ORDER BY 1;"
        "SELECT attrelid::regclass, attname, attacl FROM pg_attribute WHERE attacl IS NOT NULL AND attrelid IN"
        " (SELECT oid FROM pg_class WHERE relnamespace = to_regnamespace('quadrivo')) ORDER BY 1, 2;"
        "SELECT relname, query_to_xml(format('SELECT * FROM quadrivo.%I t ORDER BY t::text', relname), false, true, '')"
        " FROM pg_class WHERE relnamespace = to_regnamespace('quadrivo') AND relkind = 'r' ORDER BY 1;"),
                     database);
}

bool CreateDatabase(const QString &name, bool withRoles = true)
{
    QString error;
    const bool made = cluster->createDatabase(name, &error, withRoles);
    EXPECT_TRUE(made) << error.toStdString();
    return made;
}

// The members of a class and its teacher by their roles: "teacher: pupil pupil".
QString ClassOf(const QString &name)
{
    return OwnerSays(QStringLiteral("SELECT t.role_name || ':' || coalesce((SELECT string_agg(' ' || p.role_name, '' "
                                    "ORDER BY p.role_name) FROM quadrivo.members m JOIN quadrivo.people p "
                                    "ON p.id = m.pupil WHERE m.class = c.name), '') "
                                    "FROM quadrivo.classes c JOIN quadrivo.people t ON t.id = c.teacher "
                                    "WHERE c.name = '%1'")
                         .arg(name));
}

// A TCP socket on 127.0.0.1 at a port of its own. One that listens but is
// never served takes a connection and never answers; one that does not
// listen refuses every connection, as a port where no server runs.
class Socket {
public:
    explicit Socket(bool listening)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr *>(&address), size) != 0
            || ::getsockname(fd_, reinterpret_cast<sockaddr *>(&address), &size) != 0
            || (listening && ::listen(fd_, 16) != 0))
            ADD_FAILURE() << "no socket on 127.0.0.1";
        port_ = ntohs(address.sin_port);
    }
    ~Socket()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;

    int port() const { return port_; }
    // Whether a client has connected since the last call.
    bool connected() const
    {
        const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return false;
        ::close(client);
        return true;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

class SetupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        cluster = new TestCluster;
        QString error;
        ASSERT_TRUE(cluster->start(&error)) << error.toStdString();
        for (const char *role : {"anna", "ben", "carl", "lehrer", "lehrer2"})
            ASSERT_TRUE(cluster->createRole(QLatin1String(role), &error)) << error.toStdString();
        const ProgramRun run = RunSetUp(Conninfo(Owner));
        ASSERT_EQ(run.exitCode, 0) << Describe(run);
        ready = true;
    }
    static void TearDownTestSuite()
    {
        delete cluster;
        cluster = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(ready); }
};

TEST_F(SetupTest, TheFirstRunCreatesTheSchemaAndTheNextChangesNothing)
{
    ASSERT_TRUE(CreateDatabase(QStringLiteral("fresh")));
    ExpectDone(RunSetUp(Conninfo(Owner, QStringLiteral("fresh"))), "set up");
    EXPECT_EQ(OwnerSays(QStringLiteral("SELECT string_agg(relname, ' ' ORDER BY relname) FROM pg_class "
                                       "WHERE relnamespace = 'quadrivo'::regnamespace AND relkind = 'r'"),
                        QStringLiteral("fresh")),
              QStringLiteral("answers classes members mistake_tallies people schema_version settings tallies tasks "
                             "topics"));
    const QString version = OwnerSays(QStringLiteral("SELECT version FROM quadrivo.schema_version"),
                                      QStringLiteral("fresh"));
    EXPECT_GT(version.toInt(), 0) << version.toStdString();

    // A pupil's answer arrives, and stays through the next run.
    ASSERT_EQ(cluster->superuserPsql(QStringLiteral("GRANT fresh_pupils TO anna")).exitCode, 0);
    const auto sent = cluster->psqlAt(
        Conninfo(QStringLiteral("anna"), QStringLiteral("fresh")),
        QStringLiteral("INSERT INTO quadrivo.answers (id, at_utc, topic, outcome, seconds, task, attempt) VALUES "
                       "('00000000-0000-4000-8000-000000000001', now(), 'klasse8.geraden', 'right', 2, 't', 1)"));
    ASSERT_EQ(sent.exitCode, 0) << sent.err.toStdString();
    const QString before = Dump(QStringLiteral("fresh"));
    ASSERT_TRUE(before.contains(QLatin1String("00000000-0000-4000-8000-000000000001")));
    const ProgramRun again = RunSetUp(Conninfo(Owner, QStringLiteral("fresh")));
    ExpectDone(again, "up to date");
    EXPECT_TRUE(again.out.contains(QStringLiteral("version ") + version)) << again.out.toStdString();
    EXPECT_EQ(Dump(QStringLiteral("fresh")), before);
}

// A schema of version 3, as the program before kept pupils by role name
// and let each role read rows of its own, is brought up to date: its
// answers, classes and members stay, each under the person of its role, an
// answer with an impossible time is left out, and the figures are counted.
TEST_F(SetupTest, AVersionThreeSchemaIsBroughtUpToDate)
{
    ASSERT_TRUE(CreateDatabase(QStringLiteral("older")));
    OwnerSays(QStringLiteral(
                  "CREATE SCHEMA quadrivo; CREATE TABLE quadrivo.schema_version (version integer NOT NULL);"
                  "INSERT INTO quadrivo.schema_version VALUES (3);"
                  "CREATE TABLE quadrivo.answers (id uuid PRIMARY KEY, pupil name NOT NULL DEFAULT session_user,"
                  " at_utc timestamptz NOT NULL, topic text NOT NULL, outcome text NOT NULL, seconds real NOT NULL,"
                  " task text NOT NULL, attempt integer NOT NULL, received_utc timestamptz NOT NULL DEFAULT"
                  " clock_timestamp(), mistake text NOT NULL DEFAULT '');"
                  "CREATE INDEX answers_pupil_at ON quadrivo.answers (pupil, at_utc);"
                  "CREATE TABLE quadrivo.classes (name text PRIMARY KEY, teacher name NOT NULL);"
                  "CREATE TABLE quadrivo.members (class text NOT NULL REFERENCES quadrivo.classes, pupil name"
                  " NOT NULL, PRIMARY KEY (class, pupil)); CREATE INDEX members_pupil ON quadrivo.members (pupil);"
                  "ALTER TABLE quadrivo.schema_version ENABLE ROW LEVEL SECURITY;"
                  "ALTER TABLE quadrivo.answers ENABLE ROW LEVEL SECURITY;"
                  "ALTER TABLE quadrivo.classes ENABLE ROW LEVEL SECURITY;"
                  "ALTER TABLE quadrivo.members ENABLE ROW LEVEL SECURITY;"
                  "INSERT INTO quadrivo.classes VALUES ('8c', 'lehrer'); INSERT INTO quadrivo.members VALUES"
                  " ('8c', 'anna');"
                  "INSERT INTO quadrivo.answers (id, pupil, at_utc, topic, outcome, seconds, task, attempt) VALUES"
                  " ('00000000-0000-4000-8000-000000000002', 'anna', now(), 'klasse8.geraden', 'right', 2, 't', 1),"
                  " ('00000000-0000-4000-8000-000000000003', 'anna', 'infinity', 'klasse8.geraden', 'right', 2, 'u', 1)"),
              QStringLiteral("older"));
    const ProgramRun run = RunSetUp(Conninfo(Owner, QStringLiteral("older")));
    ExpectDone(run, "set up");
    EXPECT_TRUE(run.out.contains(QStringLiteral("(it was at 3)"))) << run.out.toStdString();
    EXPECT_EQ(OwnerSays(QStringLiteral("SELECT p.role_name || ' ' || a.id FROM quadrivo.answers a JOIN quadrivo.people p"
                                       " ON p.id = a.pupil"),
                        QStringLiteral("older")),
              QStringLiteral("anna 00000000-0000-4000-8000-000000000002"));
    EXPECT_EQ(OwnerSays(QStringLiteral("SELECT t.role_name || ' ' || p.role_name FROM quadrivo.classes c JOIN quadrivo.members m"
                                       " ON m.class = c.name JOIN quadrivo.people t ON t.id = c.teacher"
                                       " JOIN quadrivo.people p ON p.id = m.pupil"),
                        QStringLiteral("older")),
              QStringLiteral("lehrer anna"));
    EXPECT_EQ(OwnerSays(QStringLiteral("SELECT tasks || ' ' || first_try FROM quadrivo.tallies WHERE span = 1"), QStringLiteral("older")),
              QStringLiteral("1 1"));
}

TEST_F(SetupTest, ASchemaItCannotTakeOverIsLeftAsItIs)
{
    struct Case {
        const char *what;
        const char *database;
        bool setUpFirst;
        const char *prepare; // SQL of the owner's, before the run
        const char *role;
        const char *mention;
    };
    const Case cases[] = {
        {"a newer schema", "newer", true, "UPDATE quadrivo.schema_version SET version = 99",
         TestCluster::DatabaseOwner, "99"},
        {"a foreign schema of the same name", "foreign_tables", false,
         "CREATE SCHEMA quadrivo; CREATE TABLE quadrivo.answers (note text); "
         "INSERT INTO quadrivo.answers VALUES ('theirs')",
         TestCluster::DatabaseOwner, "quadrivo"},
        {"an empty foreign schema", "foreign_empty", false, "CREATE SCHEMA quadrivo", TestCluster::DatabaseOwner,
         "quadrivo"},
        {"a run by a pupil, not the owner", "by_pupil", false, nullptr, "anna", "needs the database's owner"},
        {"a run by a superuser", "by_superuser", false, nullptr, TestCluster::Superuser, "superuser"},
        {"a database where everybody may create in public", "public_open", false,
         "GRANT CREATE ON SCHEMA public TO PUBLIC", TestCluster::DatabaseOwner,
         "REVOKE CREATE ON SCHEMA public FROM PUBLIC"},
        {"a database where a pupil may make schemas", "creators", false, "GRANT CREATE ON DATABASE creators TO carl",
         TestCluster::DatabaseOwner, "REVOKE CREATE ON DATABASE creators FROM carl"},
        {"a look-alike of this version without row-level security", "look_alike", false,
         "CREATE SCHEMA quadrivo; CREATE TABLE quadrivo.schema_version (version integer);"
         "INSERT INTO quadrivo.schema_version VALUES (5); CREATE TABLE quadrivo.answers (note text)",
         TestCluster::DatabaseOwner, "not made by this program"},
        {"a database whose roles IT has not made", "no_roles", false, nullptr, TestCluster::DatabaseOwner,
         "CREATE ROLE \"no_roles_definer\" NOLOGIN"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString database = QLatin1String(c.database);
        ASSERT_TRUE(CreateDatabase(database, database != QLatin1String("no_roles")));
        if (c.setUpFirst) {
            ASSERT_EQ(RunSetUp(Conninfo(Owner, database)).exitCode, 0);
        }
        if (c.prepare)
            OwnerSays(QLatin1String(c.prepare), database);
        const QString before = Dump(database);
        ExpectRefused(RunSetUp(Conninfo(QLatin1String(c.role), database)), c.mention);
        EXPECT_EQ(Dump(database), before);
    }
}

TEST_F(SetupTest, AClassRunThatFailsChangesNothing)
{
    ASSERT_EQ(Quadrivo({QStringLiteral("--server"), Conninfo(Owner), QStringLiteral("--server-class"),
                        QStringLiteral("9a"), QStringLiteral("--teacher"), QStringLiteral("lehrer"),
                        QStringLiteral("--pupils"), QStringLiteral("anna,ben")})
                  .exitCode,
              0);
    ASSERT_TRUE(CreateDatabase(QStringLiteral("no_schema")));
    struct Case {
        const char *what;
        const char *role;
        const char *database;
        QString name;
        const char *teacher;
        const char *pupils;
        const char *mention;
    };
    const Case cases[] = {
        {"an unknown teacher", TestCluster::DatabaseOwner, TestCluster::Database, QStringLiteral("9z"), "niemand",
         "anna", "niemand"},
        {"an unknown pupil among known ones", TestCluster::DatabaseOwner, TestCluster::Database,
         QStringLiteral("9a"), "lehrer2", "carl,niemand", "niemand"},
        {"a name too long", TestCluster::DatabaseOwner, TestCluster::Database, QString(101, QLatin1Char('x')),
         "lehrer", "anna", "classes_name"},
        {"a run by a pupil", "anna", TestCluster::Database, QStringLiteral("9a"), "anna", "anna",
         "needs the database's owner"},
        {"a database without the schema", TestCluster::DatabaseOwner, "no_schema", QStringLiteral("9a"), "lehrer",
         "anna", "--server-setup"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString database = QLatin1String(c.database);
        const QString before = Dump(database);
        ExpectRefused(Quadrivo({QStringLiteral("--server"), Conninfo(QLatin1String(c.role), database),
                                QStringLiteral("--server-class"), c.name, QStringLiteral("--teacher"),
                                QLatin1String(c.teacher), QStringLiteral("--pupils"), QLatin1String(c.pupils)}),
                      c.mention);
        EXPECT_EQ(Dump(database), before);
    }
    EXPECT_EQ(ClassOf(QStringLiteral("9a")), QStringLiteral("lehrer: anna ben"));
}

// --pupils gives the class exactly these members; without it they stay,
// and only the teacher changes.
TEST_F(SetupTest, PupilsAreReplacedOrKept)
{
    const auto setClass = [](const char *teacher, const char *pupils) {
        QStringList arguments = {QStringLiteral("--server"), Conninfo(Owner), QStringLiteral("--server-class"),
                                 QStringLiteral("7b"), QStringLiteral("--teacher"), QLatin1String(teacher)};
        if (pupils)
            arguments << QStringLiteral("--pupils") << QLatin1String(pupils);
        ExpectDone(Quadrivo(arguments), "7b");
    };
    setClass("lehrer", "anna,ben");
    EXPECT_EQ(ClassOf(QStringLiteral("7b")), QStringLiteral("lehrer: anna ben"));
    setClass("lehrer", "ben,carl");
    EXPECT_EQ(ClassOf(QStringLiteral("7b")), QStringLiteral("lehrer: ben carl"));
    setClass("lehrer2", nullptr);
    EXPECT_EQ(ClassOf(QStringLiteral("7b")), QStringLiteral("lehrer2: ben carl"));
}

// A school year as the owner runs it: the classes listed, the answers of
// a retention period forgotten, a class and a pupil removed. Each run says
// one line, and again changes nothing; the rest is read through psql.
TEST_F(SetupTest, TheSchoolYearIsRunByTheOwner)
{
    const QString year = QStringLiteral("school_year");
    ASSERT_TRUE(CreateDatabase(year));
    ASSERT_EQ(RunSetUp(Conninfo(Owner, year)).exitCode, 0);
    const auto as = [&](const QString &role, const QStringList &arguments) {
        return Quadrivo(QStringList{QStringLiteral("--server"), Conninfo(role, year)} + arguments);
    };
    const auto owner = [&](const QStringList &arguments) { return as(Owner, arguments); };
    const auto says = [&](const QString &sql) { return OwnerSays(sql, year); };
    ASSERT_EQ(owner({QStringLiteral("--server-class"), QStringLiteral("8y"), QStringLiteral("--teacher"),
                     QStringLiteral("lehrer"), QStringLiteral("--pupils"), QStringLiteral("anna,ben")})
                  .exitCode,
              0);
    ASSERT_EQ(owner({QStringLiteral("--server-class"), QStringLiteral("8z"), QStringLiteral("--teacher"),
                     QStringLiteral("lehrer2"), QStringLiteral("--pupils"), QStringLiteral("ben,carl")})
                  .exitCode,
              0);
    // Each pupil's answers, anna's first two of the last school year.
    says(QStringLiteral(
        "INSERT INTO quadrivo.answers (id, pupil, at_utc, topic, outcome, seconds, task, attempt) VALUES"
        " (gen_random_uuid(), quadrivo.identify('anna', true), now() - interval '300 days', 'klasse8.geraden', 'wrong', 4, 'a1', 1),"
        " (gen_random_uuid(), quadrivo.identify('anna', true), now() - interval '300 days' + interval '1 minute', 'klasse8.geraden', 'right', 4, 'a1', 2),"
        " (gen_random_uuid(), quadrivo.identify('anna', true), now(), 'klasse8.geraden', 'right', 3, 'a2', 1),"
        " (gen_random_uuid(), quadrivo.identify('ben', true), now(), 'klasse8.geraden', 'right', 3, 'b1', 1),"
        " (gen_random_uuid(), quadrivo.identify('carl', true), now(), 'klasse8.geraden', 'right', 3, 'c1', 1)"));
    const QString perPupil = QStringLiteral(
        "SELECT string_agg(p.role_name || ':' || (SELECT count(*) FROM quadrivo.answers a WHERE a.pupil = p.id) || ':'"
        " || coalesce((SELECT sum(y.tasks) FROM quadrivo.tallies y WHERE y.pupil = p.id AND y.span = 1), 0) || ':'"
        " || (SELECT count(*) FROM quadrivo.members m WHERE m.pupil = p.id), ' ' ORDER BY p.role_name)"
        " FROM quadrivo.people p WHERE p.role_name IN ('anna', 'ben', 'carl')");
    EXPECT_EQ(says(perPupil), QStringLiteral("anna:3:2:1 ben:1:1:2 carl:1:1:1"));

    const ProgramRun listed = owner({QStringLiteral("--server-list-classes")});
    EXPECT_EQ(listed.exitCode, 0) << Describe(listed);
    EXPECT_EQ(listed.out, QStringLiteral("8y\tlehrer\t2\n8z\tlehrer2\t2\n"));

    // The end of a retention period: anna's old task goes, with its figures.
    const QString day = QDate::currentDate().addDays(-100).toString(Qt::ISODate);
    ExpectDone(owner({QStringLiteral("--server-forget-before"), day}), "Removed 2 answers of 1 pupil from before");
    EXPECT_EQ(says(perPupil), QStringLiteral("anna:1:1:1 ben:1:1:2 carl:1:1:1"));
    QString before = Dump(year);
    ExpectDone(owner({QStringLiteral("--server-forget-before"), day}), "nothing was removed");
    EXPECT_EQ(Dump(year), before);

    // A class goes; its pupils and their answers stay.
    ExpectDone(owner({QStringLiteral("--server-remove-class"), QStringLiteral("8z")}),
               "Class '8z' removed, with its 2 memberships");
    EXPECT_EQ(says(perPupil), QStringLiteral("anna:1:1:1 ben:1:1:1 carl:1:1:0"));
    before = Dump(year);
    ExpectDone(owner({QStringLiteral("--server-remove-class"), QStringLiteral("8z")}), "no class '8z'");
    EXPECT_EQ(Dump(year), before);

    // A pupil leaves the school: answers, figures and memberships go; the
    // role stays for a superuser to drop.
    const ProgramRun removed = owner({QStringLiteral("--server-remove-pupil"), QStringLiteral("ben")});
    ExpectDone(removed, "Pupil 'ben' removed from the server with 1 answer and 1 membership");
    EXPECT_TRUE(removed.out.contains(QStringLiteral("DROP ROLE \"ben\";"))) << Describe(removed);
    EXPECT_EQ(says(perPupil), QStringLiteral("anna:1:1:1 carl:1:1:0"));
    EXPECT_EQ(says(QStringLiteral("SELECT count(*) FROM quadrivo.tasks t WHERE NOT EXISTS (SELECT 1 FROM quadrivo.people p"
                                  " WHERE p.id = t.pupil)")),
              QStringLiteral("0"));
    before = Dump(year);
    ExpectDone(owner({QStringLiteral("--server-remove-pupil"), QStringLiteral("ben")}), "no pupil 'ben'");
    EXPECT_EQ(Dump(year), before);
    // A teacher is no pupil to remove while teaching; nor may anyone but
    // the owner run any of it.
    ExpectRefused(owner({QStringLiteral("--server-remove-pupil"), QStringLiteral("lehrer")}), "teaches 8y");
    for (const QStringList &job : {QStringList{QStringLiteral("--server-list-classes")},
                                   QStringList{QStringLiteral("--server-remove-class"), QStringLiteral("8y")},
                                   QStringList{QStringLiteral("--server-remove-pupil"), QStringLiteral("anna")},
                                   QStringList{QStringLiteral("--server-forget-before"), day}}) {
        SCOPED_TRACE(job.join(u' ').toStdString());
        ExpectRefused(as(QStringLiteral("lehrer"), job), "needs the database's owner");
    }
    EXPECT_EQ(Dump(year), before);
    EXPECT_EQ(owner({QStringLiteral("--server-list-classes")}).out, QStringLiteral("8y\tlehrer\t1\n"));
}

// A pupil who runs the set-up is told that it needs the owner, on a schema
// that is up to date too; a role the server does not know is told as
// such, with a password file or without.
TEST_F(SetupTest, APupilOrAnUnknownRoleIsToldWhatIsWrong)
{
    ExpectRefused(RunSetUp(Conninfo(QStringLiteral("anna"))), "needs the database's owner 'quadrivo_owner'");
    QTemporaryDir home;
    for (const QString &pgpass : {cluster->pgpassFile(), home.filePath(QStringLiteral("none"))}) {
        SCOPED_TRACE(pgpass.toStdString());
        const ProgramRun run = Quadrivo({QStringLiteral("--server"), Conninfo(QStringLiteral("niemand")),
                                         QStringLiteral("--server-setup")},
                                        {QStringLiteral("PGPASSFILE=") + pgpass});
        ExpectRefused(run, "refused the login as 'niemand' (wrong password or unknown name): there is no role "
                           "'niemand' on the server");
        EXPECT_TRUE(run.err.contains(pgpass)) << Describe(run);
    }
}

// Refused from the command line alone: a server that listens sees no
// connection.
TEST_F(SetupTest, ABadCommandLineIsRefusedBeforeAnyConnection)
{
    const Socket server(true);
    const QString plain = QStringLiteral("host=127.0.0.1 port=%1 dbname=quadrivo user=quadrivo_owner").arg(server.port());
    const QString at = plain + QStringLiteral(" sslmode=verify-full");
    struct Case {
        const char *what;
        QStringList arguments;
        const char *mention;
    };
    const Case cases[] = {
        {"a password in the string", {QStringLiteral("--server"), at + QStringLiteral(" password=x"),
                                      QStringLiteral("--server-setup")}, "password"},
        {"a password in a URI",
         {QStringLiteral("--server"), QStringLiteral("postgresql://quadrivo_owner:x@127.0.0.1:%1/quadrivo")
                                          .arg(server.port()), QStringLiteral("--server-setup")},
         "password"},
        {"a password for a class run",
         {QStringLiteral("--server"), at + QStringLiteral(" password=x"), QStringLiteral("--server-class"),
          QStringLiteral("9a"), QStringLiteral("--teacher"), QStringLiteral("lehrer")},
         "password"},
        {"a string libpq cannot read", {QStringLiteral("--server"), at + QStringLiteral(" sslmode"),
                                        QStringLiteral("--server-setup")}, "connection string"},
        {"TCP without TLS", {QStringLiteral("--server"), plain, QStringLiteral("--server-setup")}, "verify-full"},
        {"TLS that does not check the server", {QStringLiteral("--server"), plain + QStringLiteral(" sslmode=require"),
                                                QStringLiteral("--server-setup")}, "verify-full"},
        {"a service whose file is not checked", {QStringLiteral("--server"), at + QStringLiteral(" service=schule"),
                                                 QStringLiteral("--server-setup")}, "service"},
        {"no --server", {QStringLiteral("--server-setup")}, "--server"},
        {"an empty --server", {QStringLiteral("--server"), QString(), QStringLiteral("--server-setup")}, "--server"},
        {"a class without a teacher", {QStringLiteral("--server"), at, QStringLiteral("--server-class"),
                                       QStringLiteral("9a")}, "--teacher"},
        {"set-up and class in one run", {QStringLiteral("--server"), at, QStringLiteral("--server-setup"),
                                         QStringLiteral("--server-class"), QStringLiteral("9a"),
                                         QStringLiteral("--teacher"), QStringLiteral("lehrer")}, "two runs"},
        {"a list and a file", {QStringLiteral("--server"), at, QStringLiteral("--server-class"), QStringLiteral("9a"),
                               QStringLiteral("--teacher"), QStringLiteral("lehrer"), QStringLiteral("--pupils"),
                               QStringLiteral("anna"), QStringLiteral("--pupils-file"), QStringLiteral("/dev/null")},
         "two lists"},
        {"a list that cannot be read", {QStringLiteral("--server"), at, QStringLiteral("--server-class"),
                                        QStringLiteral("9a"), QStringLiteral("--teacher"), QStringLiteral("lehrer"),
                                        QStringLiteral("--pupils-file"), QStringLiteral("/nicht/da.csv")},
         "cannot read '/nicht/da.csv'"},
        {"an empty list", {QStringLiteral("--server"), at, QStringLiteral("--server-class"), QStringLiteral("9a"),
                           QStringLiteral("--teacher"), QStringLiteral("lehrer"), QStringLiteral("--pupils-file"),
                           QStringLiteral("/dev/null")},
         "the list is empty"},
        {"a role PostgreSQL would cut", {QStringLiteral("--server"), at, QStringLiteral("--server-class"),
                                         QStringLiteral("9a"), QStringLiteral("--teacher"), QString(64, u'x')},
         "63 bytes"},
        {"the roles' SQL without a class", {QStringLiteral("--server"), at, QStringLiteral("--server-setup"),
                                            QStringLiteral("--roles-sql")}, "--roles-sql belongs to --server-class"},
        {"a day in the future", {QStringLiteral("--server"), at, QStringLiteral("--server-forget-before"),
                                 QDate::currentDate().addDays(1).toString(Qt::ISODate)}, "lies in the future"},
        {"no day", {QStringLiteral("--server"), at, QStringLiteral("--server-forget-before"), QStringLiteral("Ostern")},
         "takes a day as 2025-08-01"},
        {"two of the year's runs", {QStringLiteral("--server"), at, QStringLiteral("--server-list-classes"),
                                    QStringLiteral("--server-remove-class"), QStringLiteral("9a")}, "two runs"},
        {"a class's removal without a name", {QStringLiteral("--server"), at, QStringLiteral("--server-remove-class"),
                                              QStringLiteral(" ")}, "needs a name"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRefused(Quadrivo(c.arguments), c.mention);
        EXPECT_FALSE(server.connected());
    }
    // A string libpq cannot read is told without what it quotes of it.
    for (const QString &secret : {QStringLiteral("postgresql://quadrivo_owner:Geheim7@[::1"),
                                  QStringLiteral("host=127.0.0.1 password=Geheim7 x")}) {
        SCOPED_TRACE(secret.toStdString());
        const ProgramRun run = Quadrivo({QStringLiteral("--server"), secret, QStringLiteral("--server-setup")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_FALSE(run.err.contains(QLatin1String("Geheim7"))) << run.err.toStdString();
    }
}

// A port where nothing listens, and one that takes the connection but
// never answers: each run ends with one line, and waits no longer than the
// program's connect timeout (5 s where the string gives none) and a margin.
TEST_F(SetupTest, AServerThatDoesNotAnswerFailsWithinSeconds)
{
    constexpr qint64 ConnectTimeoutMs = 5000, MarginMs = 3000;
    for (const bool listening : {false, true}) {
        SCOPED_TRACE(listening ? "a port that never answers" : "a port where nothing listens");
        const Socket server(listening);
        const ProgramRun run = RunSetUp(QStringLiteral("host=127.0.0.1 port=%1 dbname=quadrivo user=quadrivo_owner "
                                                       "sslmode=verify-full sslrootcert=%2")
                                            .arg(server.port())
                                            .arg(cluster->caFile()));
        ExpectRefused(run, "does not answer");
        EXPECT_LT(run.ms, ConnectTimeoutMs + MarginMs);
    }
}

// Any role may take an advisory lock, and a pupil's open transaction holds
// locks on the tables it wrote: a pupil who holds such locks while the
// owner runs the set-up does not make it hang without a word.
TEST_F(SetupTest, APupilHoldingLocksCannotMakeTheSetUpHang)
{
    auto holder = std::async(std::launch::async, [] {
        return cluster->psql(QStringLiteral("anna"),
                             QStringLiteral("SELECT pg_advisory_lock(hashtext('quadrivo schema'));"
                                            "BEGIN; SELECT count(*) FROM quadrivo.schema_version;"
                                            "INSERT INTO quadrivo.answers (id, at_utc, topic, outcome, seconds, task,"
                                            " attempt) VALUES (gen_random_uuid(), now(), 'klasse8.geraden', 'right',"
                                            " 1, 'held', 1); SELECT pg_sleep(120);"));
    });
    const auto holding = [] {
        return cluster->superuserPsql(QStringLiteral("SELECT count(*) FROM pg_locks l JOIN pg_stat_activity a "
                                                     "USING (pid) WHERE a.usename = 'anna' AND l.granted "
                                                     "AND l.locktype IN ('advisory', 'relation')"))
                   .out.trimmed()
                   .toInt();
    };
    for (int i = 0; i < 100 && holding() < 4; ++i)
        QThread::msleep(100);
    ASSERT_GE(holding(), 4);
    const ProgramRun run = RunSetUp(Conninfo(Owner));
    cluster->superuserPsql(
        QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = 'anna'"));
    holder.wait();
    EXPECT_LT(run.ms, 30000) << Describe(run);
    EXPECT_TRUE((run.exitCode == 0 && OneLine(run.out)) || (run.exitCode == 1 && OneLine(run.err)))
        << Describe(run);
}

// An impostor on the school's network, asking for the password in clear
// text or showing a certificate of its own, gets none from the program,
// though a password file holds one for any port of that address; a client
// that does not insist on the school's certificate would have given it.
TEST_F(SetupTest, AnImpostorGetsNoPassword)
{
    QTemporaryDir home;
    const QString pgpass = home.filePath(QStringLiteral("pgpass"));
    QFile file(pgpass);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("127.0.0.1:*:*:quadrivo_owner:Geheim-Owner-1\n");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (const auto kind : {FakeServer::Kind::NoTls, FakeServer::Kind::SelfSigned}) {
        SCOPED_TRACE(kind == FakeServer::Kind::NoTls ? "no TLS, a password in clear text" : "a self-signed certificate");
        FakeServer fake(kind);
        const QString at = QStringLiteral("host=127.0.0.1 port=%1 dbname=quadrivo user=quadrivo_owner").arg(fake.port());
        for (const QStringList &job : {QStringList{QStringLiteral("--server-setup")},
                                       QStringList{QStringLiteral("--server-class"), QStringLiteral("9a"),
                                                   QStringLiteral("--teacher"), QStringLiteral("lehrer")}}) {
            const ProgramRun run = Quadrivo(QStringList{QStringLiteral("--server"),
                                                        at + QStringLiteral(" sslmode=verify-full sslrootcert=")
                                                            + cluster->caFile()}
                                                + job,
                                            {QStringLiteral("PGPASSFILE=") + pgpass});
            ExpectRefused(run, "no password was sent");
        }
        EXPECT_GT(fake.tried(), 0);
        EXPECT_FALSE(fake.passwordSeen()) << fake.received().toStdString();
        if (kind == FakeServer::Kind::NoTls) {
            // libpq's default, TLS if offered, hands the same password over.
            QProcess psql;
            QProcessEnvironment env = cluster->clientEnvironment();
            env.insert(QStringLiteral("PGPASSFILE"), pgpass);
            psql.setProcessEnvironment(env);
            psql.start(QStringLiteral("/usr/lib/postgresql/15/bin/psql"),
                       {QStringLiteral("-X"), QStringLiteral("-w"), QStringLiteral("-d"), at, QStringLiteral("-c"),
                        QStringLiteral("SELECT 1")});
            ASSERT_TRUE(psql.waitForFinished(30000));
            EXPECT_TRUE(fake.passwordSeen()) << "the impostor would have caught a client without verify-full";
        }
    }
}

} // namespace
