// What a teacher reads of the school server: the class figures of the
// server's queries against those computed in the test, who sees which
// class, and one pupil's chart.

#include "classfigures.h"
#include "server/classview.h"

#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

// Checks what the teacher's queries return by opening real connections as named roles and
// comparing the results with figures reckoned here from the fixture's own answers. A test gets its
// connection from as(), which registers it under the role's name, and TearDown drops the
// registered names so that the next test can use the same role again. The tests share one server,
// so rows that a test adds to the answers must be gone before another compares figures. Two tests
// leave the figures aside and look at refusals: by role, and by the origin of the schema.
class ClassView : public SchoolTest {
public:
    // Read once at program start, so the period starts, the query ranges and the chart's day
    // indexes rest on one date even when midnight passes during the run.
    static inline QDate today = QDate::currentDate();

protected:
    // Runs after the test body has returned, when its local QSqlDatabase handles are gone; Qt
    // warns about removing a connection that is still in use. connectionNames() returns a list by
    // value, so removing entries while looping is no problem.
    void TearDown() override
    {
        for (const QString &name : QSqlDatabase::connectionNames())
            QSqlDatabase::removeDatabase(name);
    }

    // A connection as `role`, named after it.
    QSqlDatabase as(const QString &role)
    {
        QString error, message;
        const auto info = server::Conninfo::Parse(cluster->conninfo(role), &error);
        server::ConnectFailure failure;
        // EXPECT and not ASSERT, because a fatal assertion can't stand in a function that returns
        // a value. The check of info comes first and keeps a failed parse from being dereferenced.
        EXPECT_TRUE(info && server::Open(role, *info, {}, {}, &failure, &message)) << message.toStdString();
        return QSqlDatabase::database(role);
    }
};

} // namespace

TEST_F(ClassView, TheClassFiguresAreThoseOfTheRecordsDefinitions)
{
    QSqlDatabase db = as(QStringLiteral("lehrer"));
    for (Period period : Periods) {
        const QDate first = server::PeriodStart(period, today);
        QString error;
        const auto figures = server::LoadClass(db, QStringLiteral("9a"), first, today, &error);
        ASSERT_TRUE(figures) << error.toStdString();
        // Keyed by pupil and topic id, and counted from the same first day that the query was
        // given.
        const auto expected = ExpectedFigures(answers, first);
        ASSERT_EQ(figures->pupils.size(), 3u);
        int tasks = 0;
        for (const PupilFigures &p : figures->pupils) {
            for (const TopicTally &t : p.topics) {
                const auto e = expected.find({p.pupil, std::string(t.topic->id)});
                // A pair without answers has no entry in the map and is expected as zeros, so a
                // topic the pupil never touched must still come back with empty counts.
                const Expected want = e == expected.end() ? Expected{} : e->second;
                const std::string where = p.pupil + " " + std::string(t.topic->id) + " from "
                                          + first.toString(Qt::ISODate).toStdString();
                EXPECT_EQ(t.tasks, want.tasks) << where;
                EXPECT_EQ(t.firstTry, want.firstTry) << where;
                EXPECT_EQ(t.later, want.later) << where;
                EXPECT_EQ(t.notSolved, want.notSolved) << where;
                EXPECT_EQ(t.revealed, want.revealed) << where;
                EXPECT_EQ(t.judged, want.judged) << where;
                tasks += t.tasks;
            }
        }
        // Without this sum the comparisons above would also pass if both sides held nothing but
        // zeros.
        EXPECT_GT(tasks, 0);
        // The latest answer of any time, whatever the period.
        for (const PupilFigures &p : figures->pupils) {
            // Taken over the pupil's answers without looking at the period's start; a pupil with
            // no answer at all is expected to show 0.
            qint64 last = 0;
            for (const DatedAnswer &a : answers)
                if (a.pupil == p.pupil)
                    last = std::max(last, a.atUtc);
            EXPECT_EQ(p.last, last) << p.pupil;
        }
    }
}

TEST_F(ClassView, TheWeakTopicsAndTheInactivePupilsFollowTheFigures)
{
    QSqlDatabase db = as(QStringLiteral("lehrer"));
    QString error;
    const QDate first = server::PeriodStart(Period::SchoolYear, today);
    const auto figures = server::LoadClass(db, QStringLiteral("9a"), first, today, &error);
    ASSERT_TRUE(figures) << error.toStdString();
    // The class's share per topic, from the test's own count.
    std::map<std::string, Expected> perTopic;
    // dora belongs to 9b, so her answers must not enter the shares of 9a.
    for (const auto &[key, e] : ExpectedFigures(answers, first)) {
        if (key.first == "dora")
            continue;
        perTopic[key.second].firstTry += e.firstTry;
        perTopic[key.second].judged += e.judged;
    }
    std::vector<std::pair<double, std::string>> shares;
    // The cast keeps the fraction: 3 solved at first try of 12 judged give 0.25, where integer
    // division would give 0. Topics with fewer judged tasks than WeakTopicTasks are left out.
    for (const auto &[topic, e] : perTopic)
        if (e.judged >= WeakTopicTasks)
            shares.push_back({double(e.firstTry) / e.judged, topic});
    // Pairs sort by share and then by topic id, so the lowest share comes first and equal shares
    // have a fixed order.
    std::sort(shares.begin(), shares.end());
    const auto weak = WeakTopics(*figures);
    ASSERT_EQ(weak.size(), 3u);
    for (std::size_t i = 0; i < weak.size(); ++i)
        EXPECT_EQ(weak[i].topic->id, shares[i].second) << i;
    // Inactivity is measured against the present moment, not against the period the figures were
    // loaded for.
    EXPECT_EQ(InactivePupils(*figures, QDateTime::currentSecsSinceEpoch()), std::vector<std::string>{"carl"});
}

TEST_F(ClassView, EachTeacherSeesTheirOwnClassOnly)
{
    struct Case {
        const char *role;
        QStringList classes;
        const char *other; // a class the role does not teach, of which it sees nothing:
        bool refused;      // the server refuses a role outside the teachers' group
    } cases[] = {{"lehrer", {"9a"}, "9b", false},
                 {"lehrerin", {"9b"}, "9a", false},
                 {"anna", {}, "9a", true},
                 {"eve", {}, "9b", true}};
    for (const Case &c : cases) {
        QSqlDatabase db = as(QLatin1String(c.role));
        QString error;
        const auto classes = server::TeacherClasses(db, &error);
        // Asking for one's classes succeeds for pupils too; they get an empty list, not an error.
        ASSERT_TRUE(classes) << error.toStdString();
        EXPECT_EQ(*classes, c.classes) << c.role;
        const auto other = server::LoadClass(db, QLatin1String(c.other), today.addDays(-100), today, &error);
        if (c.refused) {
            EXPECT_FALSE(other) << c.role;
            // 42501 is PostgreSQL's SQLSTATE for insufficient privilege, so a failure for some
            // other reason doesn't pass as the refusal.
            EXPECT_TRUE(error.contains(QLatin1String("42501"))) << error.toStdString();
            // A refused call leaves no value in other, so the checks below must be skipped.
            continue;
        }
        // A teacher asking for a colleague's class gets no error but a class without pupils.
        ASSERT_TRUE(other) << error.toStdString();
        EXPECT_TRUE(other->pupils.empty()) << c.role << " in " << c.other;
    }
}

TEST_F(ClassView, APupilsChartCountsTheTasksOfEachDay)
{
    QSqlDatabase db = as(QStringLiteral("lehrer"));
    QString error;
    const auto days = server::LoadDays(db, QStringLiteral("anna"), "klasse8.geraden", today, &error);
    ASSERT_TRUE(days) << error.toStdString();
    ASSERT_EQ(days->size(), std::size_t(ChartDays));
    // Per day of a task's first attempt, each task in its kind.
    std::vector<DayTally> want(ChartDays);
    struct Task {
        qint64 first = 0;
        int solvedAt = 0; // 0: never
        bool revealed = false;
    };
    std::map<std::string, Task> tasks;
    for (const DatedAnswer &a : answers) {
        if (a.pupil != "anna" || a.topic != "klasse8.geraden")
            continue;
        // Attempts are gathered per task, since the chart counts a task once however many answers
        // it took.
        Task &t = tasks[a.task];
        // 0 stands for not yet set; taking the minimum makes the result independent of the order
        // of the answers.
        t.first = t.first == 0 ? a.atUtc : std::min(t.first, a.atUtc);
        // Keeps the lowest attempt number judged right: right answers at attempts 3 and 2 leave 2.
        if (a.outcome == "right" && (t.solvedAt == 0 || a.attempt < t.solvedAt))
            t.solvedAt = a.attempt;
        t.revealed = t.revealed || a.outcome == "revealed";
    }
    for (const auto &[task, t] : tasks) {
        // Uses the local calendar day of the first attempt, so a task begun yesterday and solved
        // today counts for yesterday.
        const qint64 back = QDateTime::fromSecsSinceEpoch(t.first).date().daysTo(today);
        if (back < 0 || back >= ChartDays)
            continue;
        // The oldest day stands first and today last: back = 0 gives index ChartDays - 1, back = 1
        // the one before it.
        DayTally &d = want[std::size_t(ChartDays - 1 - back)];
        // The order of the tests decides the kind: a task revealed and also solved at attempt 2
        // counts as later, and revealed applies just to tasks never solved.
        ++(t.solvedAt == 1 ? d.firstTry : t.solvedAt > 1 ? d.later : t.revealed ? d.revealed : d.notSolved);
    }
    int total = 0;
    for (int i = 0; i < ChartDays; ++i) {
        const DayTally &got = (*days)[std::size_t(i)], &w = want[std::size_t(i)];
        EXPECT_EQ(std::vector<int>({got.firstTry, got.later, got.notSolved, got.revealed}),
                  std::vector<int>({w.firstTry, w.later, w.notSolved, w.revealed}))
            << i;
        total += w.tasks();
    }
    EXPECT_GT(total, 0);
    // A pupil of another class has no chart for this teacher.
    const auto dora = server::LoadDays(db, QStringLiteral("dora"), "klasse8.geraden", today, &error);
    // As with a foreign class, the call succeeds and the days are empty.
    ASSERT_TRUE(dora);
    for (const DayTally &d : *dora)
        EXPECT_EQ(d.tasks(), 0);
}

TEST_F(ClassView, TheClassesMostFrequentMistakePerTopic)
{
    // anna twice and ben once in 9a; dora of 9b five times, which is not 9a's;
    // the right answer in another notation three times, which is no mistake.
    const auto r = cluster->psql(QLatin1String(TestCluster::DatabaseOwner),
                                 QStringLiteral("INSERT INTO quadrivo.answers (id, pupil, at_utc, topic, outcome, seconds, "
                                                "task, attempt, mistake) SELECT gen_random_uuid(), quadrivo.identify(CAST(p AS name), true), now() - interval "
                                                "'1 day', 'klasse8.geraden', 'wrong', 5, 'fehler-' || p || n, 1, m FROM "
                                                "(VALUES ('anna', 'lines.slope-sign'), ('anna', 'lines.slope-sign'), "
                                                "('ben', 'lines.slope-inverted'), ('ben', 'notation'), ('ben', 'notation'), "
                                                "('anna', 'notation')) AS a(p, m), generate_series(1, 1) n "
                                                "UNION ALL SELECT gen_random_uuid(), quadrivo.identify('dora', true), now() - interval '1 day', "
                                                "'klasse8.geraden', 'wrong', 5, 'fehler-dora' || n, 1, "
                                                "'lines.slope-inverted' FROM generate_series(1, 5) n"));
    // For 9a this makes slope-sign 2, slope-inverted 1 and notation 3. Counting notation would
    // make it the winner, and counting dora's five would lift slope-inverted to 6, so either slip
    // changes the result.
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QSqlDatabase db = as(QStringLiteral("lehrer"));
    QString error;
    const auto figures = server::LoadClass(db, QStringLiteral("9a"), today.addDays(-27), today, &error);
    // Removes the added rows after the figures are loaded but before the first assertion on them,
    // because a fatal failure would leave the test early and the rows would distort the other
    // tests' figures.
    OwnerSays(*cluster, QStringLiteral("DELETE FROM quadrivo.answers WHERE mistake <> ''"));
    ASSERT_TRUE(figures) << error.toStdString();
    // The mistakes run parallel to ClassTopics(), with an empty string where a topic has none.
    ASSERT_EQ(figures->mistakes.size(), ClassTopics().size());
    for (std::size_t i = 0; i < ClassTopics().size(); ++i)
        EXPECT_EQ(figures->mistakes[i], ClassTopics()[i]->id == "klasse8.geraden" ? "lines.slope-sign" : "")
            << ClassTopics()[i]->id;
    // The class table names it in a row of its own after the class's.
    const FigureTable table = ClassTable(*figures, [](std::int64_t) { return std::string(); });
    ASSERT_EQ(table.rows.back().cells[0].text, "häufigster Fehler");
    const auto geraden = std::find_if(table.columns.begin(), table.columns.end(),
                                      [](const FigureColumn &c) { return c.key == "klasse8.geraden"; });
    // Must hold before the next line, which uses the column's position as the index into the row's
    // cells.
    ASSERT_NE(geraden, table.columns.end());
    EXPECT_EQ(table.rows.back().cells[std::size_t(geraden - table.columns.begin())].text, "Vorzeichen der Steigung");
}

// A look-alike schema, made by a role that may create schemas in another
// database, offers the teacher's calls of its own: the class view calls
// none of them.
TEST_F(ClassView, ALookAlikeSchemaIsNotCalled)
{
    QString error, message;
    ASSERT_TRUE(cluster->createDatabase(QStringLiteral("fremd"), &error, false)) << error.toStdString();
    ASSERT_EQ(cluster->superuserPsql(QStringLiteral("GRANT CREATE ON DATABASE fremd TO eve")).exitCode, 0);
    // The function runs with its caller's rights, so the grants to PUBLIC are what lets a call by
    // lehrer leave a row in seen. Without them a call would fail and the count of 0 at the end
    // would prove nothing.
    const auto made = cluster->psqlAt(cluster->conninfoTo(QStringLiteral("eve"), QStringLiteral("fremd")), QStringLiteral(
        "CREATE SCHEMA quadrivo; CREATE TABLE quadrivo.seen (who name); GRANT USAGE ON SCHEMA quadrivo TO PUBLIC;"
        "GRANT INSERT ON quadrivo.seen TO PUBLIC;"
        "CREATE FUNCTION quadrivo.teacher_classes() RETURNS TABLE (name text) LANGUAGE sql AS"
        " 'INSERT INTO quadrivo.seen VALUES (current_user); SELECT ''9z''::text';"));
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    const auto info = server::Conninfo::Parse(cluster->conninfoTo(QStringLiteral("lehrer"), QStringLiteral("fremd")),
                                              &error);
    server::ConnectFailure failure;
    ASSERT_TRUE(info && server::Open(QStringLiteral("fremd"), *info, {}, {}, &failure, &message))
        << message.toStdString();
    {
        // The inner block ends the handle's life before removeDatabase is called for this
        // connection.
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("fremd"));
        EXPECT_FALSE(server::TeacherClasses(db, &error));
        EXPECT_TRUE(error.contains(QStringLiteral("stammt nicht von Quadrivo"))) << error.toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fremd"));
    // Read as eve, who owns the table, over a separate connection. A query that fails prints no 0
    // and so can't pass for an empty table.
    const auto seen = cluster->psqlAt(cluster->conninfoTo(QStringLiteral("eve"), QStringLiteral("fremd")),
                                      QStringLiteral("SELECT count(*) FROM quadrivo.seen"));
    EXPECT_EQ(seen.out.trimmed(), QStringLiteral("0")) << seen.err.toStdString();
}
