// Pupils answer tasks in the real windows while the school server is up,
// down and up again: the server ends with exactly their answers, «Lernstand»
// says what waits, each fault is told once, and --no-record sends nothing.

#include "schoolserver.h"
#include "driver.h"
#include "record/record.h"
#include "shell/recordlink.h"
#include "shell/serverlink.h"
#include "widgets/errorbox.h"
#include "windows/serverlogin.h"
#include "windows/worksheetdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

constexpr server::SenderTiming Quick{200, 1000, 1000, 2000, 60000, 50};

std::unique_ptr<TestCluster> &cluster = SchoolServerTest::cluster;

QString OwnerSays(const QString &sql)
{
    return quadrivo::testing::OwnerSays(*cluster, sql);
}

// The ids the server holds of a pupil, and those of a local record file.
std::set<QString> ServerIds(const char *pupil)
{
    std::set<QString> ids;
    const QString out = OwnerSays(
        QStringLiteral("SELECT id FROM quadrivo.answers WHERE pupil = "
                       "(SELECT id FROM quadrivo.people WHERE role_name = '%1' AND left_utc IS NULL)").arg(QLatin1String(pupil)));
    for (const QString &id : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        ids.insert(id.trimmed());
    return ids;
}

std::set<QString> LocalIds(const QString &path)
{
    std::set<QString> ids;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT uuid FROM answers"));
        while (q.next())
            ids.insert(q.value(0).toString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
    return ids;
}

// The errors the program told, in order.
class ToldErrors {
public:
    ToldErrors()
    {
        previous_ = SetErrorReporter([this](QWidget *, const QString &m) { told.push_back(m); });
    }
    ~ToldErrors() { SetErrorReporter(previous_); }
    std::vector<QString> told;

private:
    ErrorReporter previous_;
};

class Classroom : public SchoolServerTest {
protected:
    // A pupil at a machine of their own: the program with its record in a
    // folder of its own, sending as `role`.
    std::unique_ptr<Driver> pupil(const char *role, const QString &folder)
    {
        auto d = std::make_unique<Driver>();
        d->shell().keepRecord(folder + QStringLiteral("/lernstand.sqlite"));
        d->shell().connectServer(cluster->conninfo(QLatin1String(role), false, 2), Quick);
        return d;
    }

    // Tasks answered in the windows: lines judged right and wrong, and a
    // triangle's solution revealed. Three attempts.
    static void work(Driver &d)
    {
        d.open("Geraden1");
        d.clickWithDraws("Button2", {5, 5, 7, 7}); // through (0|0) and (2|2)
        d.type("Edit1", QStringLiteral("1"));
        d.type("Edit2", QStringLiteral("2"));
        d.click("Button5"); // wrong
        d.type("Edit2", QStringLiteral("0"));
        d.click("Button5"); // right
        d.open("MenuItem5");
        d.click("Button2");
        d.click("Button1"); // revealed
    }

    static QString lernstandNote(Driver &d)
    {
        d.open("ExtrasLernstand");
        return d.text("Hinweis");
    }
};

TEST_F(Classroom, TwoPupilsEndWithExactlyTheirAnswersOnTheServer)
{
    QTemporaryDir annaHome, benHome;
    ToldErrors errors;
    auto anna = pupil("anna", annaHome.path());
    auto ben = pupil("ben", benHome.path());
    work(*anna);
    work(*ben);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ServerIds("anna").size() == 3 && ServerIds("ben").size() == 3; },
                                20000));
    EXPECT_TRUE(lernstandNote(*anna).endsWith(QStringLiteral("\nSchulserver: alles übertragen.")))
        << lernstandNote(*anna).toStdString();

    // The server goes away: the windows go on, «Lernstand» says what waits,
    // and the fault is told once however often it recurs.
    ASSERT_TRUE(cluster->stop());
    work(*anna);
    work(*anna);
    work(*ben);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return lernstandNote(*anna).endsWith(QStringLiteral("6 Antworten warten.")); },
        20000))
        << lernstandNote(*anna).toStdString();
    const QString unreachable = QStringLiteral("Der Schulserver ist nicht erreichbar; die Antworten bleiben "
                                               "gespeichert und werden übertragen, sobald er wieder erreichbar ist.");
    EXPECT_TRUE(lernstandNote(*anna).endsWith(QStringLiteral("\nSchulserver nicht erreichbar. 6 Antworten warten.")))
        << lernstandNote(*anna).toStdString();
    QTest::qWait(2500); // several tries fail meanwhile
    EXPECT_EQ(std::count(errors.told.begin(), errors.told.end(), unreachable), 2) << "once per pupil's program";

    ASSERT_TRUE(cluster->startAgain());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ServerIds("anna").size() == 9 && ServerIds("ben").size() == 6; },
                                30000));
    EXPECT_EQ(ServerIds("anna"), LocalIds(annaHome.filePath(QStringLiteral("lernstand.sqlite"))));
    EXPECT_EQ(ServerIds("ben"), LocalIds(benHome.filePath(QStringLiteral("lernstand.sqlite"))));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return lernstandNote(*ben).endsWith(QStringLiteral("\nSchulserver: alles übertragen.")); }, 10000));
    EXPECT_EQ(OwnerSays(QStringLiteral("SELECT string_agg(DISTINCT outcome, ',' ORDER BY outcome) FROM quadrivo.answers")),
              QStringLiteral("revealed,right,wrong"));
}

// At home, run after run without the school's server: told in a box once,
// in «Lernstand»'s line every run, and in a box again once the server was
// reached in between.
TEST_F(Classroom, AtHomeTheUnreachableServerIsToldOnceNotAtEveryRun)
{
    WorksheetDialog::Settings()->remove(QStringLiteral("Schulserver"));
    QTemporaryDir home;
    ToldErrors errors;
    const QString unreachable = QStringLiteral("Der Schulserver ist nicht erreichbar; die Antworten bleiben "
                                               "gespeichert und werden übertragen, sobald er wieder erreichbar ist.");
    const auto run = [&](bool reachable) {
        auto d = pupil("ben", home.path());
        work(*d);
        const QString line = reachable ? QStringLiteral("\nSchulserver: alles übertragen.")
                                       : QStringLiteral("Antworten warten.");
        EXPECT_TRUE(QTest::qWaitFor([&] { return lernstandNote(*d).endsWith(line); }, 20000))
            << lernstandNote(*d).toStdString();
        if (!reachable) {
            EXPECT_TRUE(lernstandNote(*d).contains(QStringLiteral("Schulserver nicht erreichbar.")));
        }
        return std::count(errors.told.begin(), errors.told.end(), unreachable);
    };
    ASSERT_TRUE(cluster->stop());
    EXPECT_EQ(run(false), 1);
    EXPECT_EQ(run(false), 1) << "not again in the next run";
    EXPECT_EQ(run(false), 1);
    ASSERT_TRUE(cluster->startAgain());
    EXPECT_EQ(run(true), 1);
    EXPECT_EQ(ServerIds("ben").size(), 12u) << "four runs of three attempts";
    ASSERT_TRUE(cluster->stop());
    EXPECT_EQ(run(false), 2) << "again, once the server was reached in between";
    EXPECT_EQ(run(false), 2);
    ASSERT_TRUE(cluster->startAgain());
}

TEST_F(Classroom, WithoutARecordNothingIsSent)
{
    auto d = std::make_unique<Driver>();
    d->shell().keepRecord(QString());
    d->shell().connectServer(cluster->conninfo(QStringLiteral("anna")), Quick);
    EXPECT_EQ(d->shell().server().sender(), nullptr);
    work(*d);
    QTest::qWait(500);
    EXPECT_TRUE(ServerIds("anna").empty());
    EXPECT_FALSE(lernstandNote(*d).contains(QStringLiteral("Schulserver")));
}

// A role whose password no pgpass file holds: the dialog asks once, with
// the role's name filled in, and its password lets the answers through.
TEST_F(Classroom, TheLoginDialogAsksOnceAndItsPasswordSends)
{
    ASSERT_EQ(cluster->superuserPsql(QStringLiteral("DROP ROLE IF EXISTS carla; "
                                                    "CREATE ROLE carla LOGIN PASSWORD 'Son;ne 2027' "
                                                    "IN ROLE quadrivo_pupils"))
                  .exitCode,
              0);
    QTemporaryDir home;
    auto d = pupil("carla", home.path());
    work(*d);
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->shell().server().loginDialog() != nullptr; }, 10000));
    ServerLoginDialog *dialog = d->shell().server().loginDialog();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Anmeldung am Schulserver"));
    auto *user = dialog->findChild<QLineEdit *>(QStringLiteral("Benutzername"));
    auto *password = dialog->findChild<QLineEdit *>(QStringLiteral("Kennwort"));
    ASSERT_TRUE(user && password);
    EXPECT_EQ(user->text(), QStringLiteral("carla"));
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    // A ';' and a blank, which the driver's options would have turned into
    // something else, reach the server whole.
    QTest::keyClicks(password, QStringLiteral("Son;ne 2027"));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Anmelden")), Qt::LeftButton);
    EXPECT_TRUE(password->text().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ServerIds("carla").size() == 3; }, 10000));
    work(*d);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ServerIds("carla").size() == 6; }, 10000));
    EXPECT_EQ(d->shell().server().loginDialog(), dialog);
}

} // namespace
