#pragma once
// A school with two classes on the test cluster, and the figures of its
// answers computed here in the test, straight from the definitions of the
// record, to check what the server's queries and the window say.
//
//   9a  taught by lehrer:   anna, ben, carl (carl's last answer 20 days ago)
//   9b  taught by lehrerin: dora
//   eve teaches nothing and is in no class.

#include "schoolserver.h"
#include "core/classfigures.h"
#include "server/connection.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QStringList>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace quadrivo::testing {

struct DatedAnswer {
    std::string pupil;
    qint64 atUtc;
    std::string topic;
    std::string task;
    int attempt;
    std::string outcome;
    double seconds;
    std::string mistake = {};
};

inline const QStringList SchoolRoles{"lehrer", "lehrerin", "eve", "anna", "ben", "carl", "dora"};

// The answers: for each pupil, tasks of a few topics over the last 60
// days, with one to three attempts each; scripted by a fixed generator, so
// every run has the same ones.
inline std::vector<DatedAnswer> SchoolAnswers(const QDate &today, int tasksPerPupil = 120)
{
    const char *topics[] = {"klasse8.geraden", "klasse9.normalparabel", "klasse9.scheitelpunktform",
                            "klasse10.rechtwinklige-dreiecke", "klasse8.koordinatensystem"};
    std::uint32_t state = 4711;
    const auto next = [&state](std::uint32_t n) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    };
    std::vector<DatedAnswer> answers;
    for (const char *pupil : {"anna", "ben", "carl", "dora"}) {
        const int skill = 40 + int(next(50)); // in per cent
        for (int k = 0; k < tasksPerPupil; ++k) {
            const int daysAgo = std::string(pupil) == "carl" ? 20 + int(next(40)) : int(next(60));
            const QDateTime start = today.addDays(-daysAgo).startOfDay().addSecs(8 * 3600 + qint64(next(36000)));
            const std::string topic = topics[next(std::string(pupil) == "dora" ? 2 : 5)];
            const std::string task = std::string(pupil) + "-" + std::to_string(k);
            qint64 at = start.toSecsSinceEpoch();
            for (int attempt = 1; attempt <= 3; ++attempt) {
                const bool right = int(next(100)) < skill;
                const bool reveal = !right && attempt == 3 && next(2) == 0;
                answers.push_back({pupil, at, topic, task, attempt, right ? "right" : reveal ? "revealed" : "wrong",
                                   double(5 + next(60))});
                at += 30;
                if (right || reveal)
                    break;
            }
        }
    }
    return answers;
}

// Sends them to the server as its owner, who names the pupil's person.
inline bool StoreAnswers(const TestCluster &cluster, const std::vector<DatedAnswer> &answers)
{
    QString sql = QStringLiteral("INSERT INTO quadrivo.answers (id, pupil, at_utc, topic, outcome, seconds, task, "
                                 "attempt, mistake) VALUES ");
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const DatedAnswer &a = answers[i];
        sql += QStringLiteral("%1(gen_random_uuid(), quadrivo.identify('%2', true), to_timestamp(%3), '%4', '%5', %6, "
                              "'%7', %8, '%9')")
                   .arg(i ? QStringLiteral(",") : QString(), QString::fromStdString(a.pupil))
                   .arg(a.atUtc)
                   .arg(QString::fromStdString(a.topic), QString::fromStdString(a.outcome))
                   .arg(a.seconds)
                   .arg(QString::fromStdString(a.task))
                   .arg(a.attempt)
                   .arg(QString::fromStdString(a.mistake));
    }
    const auto r = cluster.psql(QLatin1String(TestCluster::DatabaseOwner), sql);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return r.exitCode == 0;
}

// A class of 30 with a long name, taught by "frau_klein": its pupils by
// role name, the long and the dotted among them. The last two never
// practised; "wilhelm" last did 20 days ago. LargeClassAnswers gives any
// 30 pupils those answers (the 27th is the one of 20 days ago).
inline const QString LargeClass = QStringLiteral("Mathematik-Förderkurs 9c (Schuljahr 2026/27)");
inline const QString LargeClassTeacher = QStringLiteral("frau_klein");
inline const QStringList LargeClassPupils{
    "lena-marie", "jan.weber", "maximilian-alexander", "özge", "anna-lena", "benedikt", "carla", "david",
    "emilia", "finn", "greta", "hannes", "ida", "jonas", "klara", "leon", "mia", "noah", "olivia", "paul",
    "quentin", "rosa", "samuel", "tilda", "ugur", "valentina", "wilhelm", "xaver", "yasmin", "zoe"};

// The class's answers over the last 60 days, in the topics of class 9 and
// the right triangle, none in class 8; the topics that only reveal
// («Schnittpunkte Parabel-Gerade», the right triangle) with revealed tasks
// only; the typical mistakes of some wrong answers.
inline std::vector<DatedAnswer> LargeClassAnswers(const QDate &today, const QStringList &pupils = LargeClassPupils)
{
    struct Practised {
        const char *topic;
        bool reveals;
        const char *mistake;
    } topics[] = {{"klasse9.quadratische-gleichung", false, "quadratic.right-side"},
                  {"klasse9.normalparabel", false, "parabola.shift-sign"},
                  {"klasse9.allgemeine-parabel", false, "parabola.constant-forgotten"},
                  {"klasse9.scheitelpunktform", false, "vertexform.constant-forgotten"},
                  {"klasse9.schnittpunkte-parabel-gerade", true, ""},
                  {"klasse9.potenzfunktionen", false, "power.constant-sign"},
                  {"klasse10.rechtwinklige-dreiecke", true, ""}};
    std::uint32_t state = 815;
    const auto next = [&state](std::uint32_t n) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    };
    std::vector<DatedAnswer> answers;
    for (qsizetype p = 0; p + 2 < pupils.size(); ++p) {
        const std::string pupil = pupils[p].toStdString();
        const int skill = 30 + int(next(65));
        for (int k = 0; k < 40; ++k) {
            const int daysAgo = p == 26 ? 20 + int(next(40)) : int(next(60));
            const QDateTime start = today.addDays(-daysAgo).startOfDay().addSecs(8 * 3600 + qint64(next(36000)));
            const Practised &t = topics[next(std::size(topics))];
            const std::string task = pupil + "-" + std::to_string(k);
            qint64 at = start.toSecsSinceEpoch();
            if (t.reveals) {
                answers.push_back({pupil, at, t.topic, task, 1, "revealed", double(5 + next(60))});
                continue;
            }
            for (int attempt = 1; attempt <= 3; ++attempt) {
                const bool right = int(next(100)) < skill;
                const bool reveal = !right && attempt == 3 && next(2) == 0;
                const bool named = !right && !reveal && next(3) == 0;
                answers.push_back({pupil, at, t.topic, task, attempt, right ? "right" : reveal ? "revealed" : "wrong",
                                   double(5 + next(60)), named ? t.mistake : ""});
                at += 30;
                if (right || reveal)
                    break;
            }
        }
    }
    return answers;
}

// The classes as the program's own set-up makes them.
inline bool SetUpClasses(const TestCluster &cluster)
{
    QString error, report, message;
    const auto info =
        server::Conninfo::Parse(cluster.conninfo(QLatin1String(TestCluster::DatabaseOwner)), &error);
    server::ConnectFailure failure;
    if (!info || !server::Open(QStringLiteral("classes"), *info, {}, {}, &failure, &message))
        return false;
    bool ok;
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("classes"));
        ok = server::SetClass(db, QStringLiteral("9a"), QStringLiteral("lehrer"), true, {"anna", "ben", "carl"},
                              &report, &error)
             && server::SetClass(db, QStringLiteral("9b"), QStringLiteral("lehrerin"), true, {"dora"}, &report,
                                 &error);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("classes"));
    EXPECT_TRUE(ok) << error.toStdString();
    return ok;
}

// A fixture's school on a cluster of its own: the roles, the classes and
// the answers of SchoolAnswers up to today, shared by a program's tests.
class SchoolTest : public ::testing::Test {
public:
    static inline std::unique_ptr<TestCluster> cluster;
    static inline std::vector<DatedAnswer> answers;

protected:
    static void SetUpTestSuite()
    {
        cluster = StartSchoolServer({});
        ASSERT_TRUE(cluster);
        QString error;
        for (const QString &role : SchoolRoles)
            ASSERT_TRUE(cluster->createRole(role, &error)) << error.toStdString();
        ASSERT_TRUE(SetUpClasses(*cluster));
        answers = SchoolAnswers(QDate::currentDate());
        ASSERT_TRUE(StoreAnswers(*cluster, answers));
    }
    static void TearDownTestSuite() { cluster.reset(); }
};

// The figures of one pupil per topic of the tasks begun on `first` or
// later, counted here: a task is its attempts; it is solved at its first
// attempt judged right, judged if any attempt was judged.
struct Expected {
    int tasks = 0, firstTry = 0, later = 0, notSolved = 0, revealed = 0, judged = 0;
};
inline std::map<std::pair<std::string, std::string>, Expected> ExpectedFigures(
    const std::vector<DatedAnswer> &answers, const QDate &first)
{
    struct Task {
        qint64 begun = 0;
        int solvedAt = 0;
        bool judged = false, shown = false;
    };
    std::map<std::tuple<std::string, std::string, std::string>, Task> tasks;
    for (const DatedAnswer &a : answers) {
        Task &t = tasks[{a.pupil, a.topic, a.task}];
        if (t.begun == 0 || a.atUtc < t.begun)
            t.begun = a.atUtc;
        if (a.outcome == "right" && (t.solvedAt == 0 || a.attempt < t.solvedAt))
            t.solvedAt = a.attempt;
        t.judged = t.judged || a.outcome != "revealed";
        t.shown = t.shown || a.outcome == "revealed";
    }
    std::map<std::pair<std::string, std::string>, Expected> figures;
    for (const auto &[key, t] : tasks) {
        if (t.begun < first.startOfDay().toSecsSinceEpoch())
            continue;
        Expected &e = figures[{std::get<0>(key), std::get<1>(key)}];
        ++e.tasks;
        e.firstTry += t.solvedAt == 1;
        e.later += t.solvedAt > 1;
        e.notSolved += t.solvedAt == 0 && !t.shown;
        e.revealed += t.solvedAt == 0 && t.shown;
        e.judged += t.judged;
    }
    return figures;
}

} // namespace quadrivo::testing
