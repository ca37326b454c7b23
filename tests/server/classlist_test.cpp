// A class of 30 from the list a school's administration software exports,
// as school IT brings it to the server and its teacher sees it: the login
// roles made by the SQL the program prints, run in psql as a superuser;
// the class from the list; every pupil sending once through the program,
// under the exact role of the list («lena-marie», «jan.weber», «Özge»,
// «Anna»); and the teacher's window, its files and --class-report showing
// every pupil by the list's name.

#include "classfigures.h"
#include "driver.h"
#include "programrun.h"
#include "reporttext.h"
#include "widgets/figuremodel.h"

#include <QCollator>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

constexpr server::SenderTiming Quick{200, 1000, 1000, 2000, 60000, 50};

// The class list: surname, first name, login, as a Windows program saves
// it (Windows-1252, ';', CR LF).
struct Listed {
    const char *surname, *firstName, *login;
};
const Listed ClassList[] = {
    {"Müller", "Lena-Marie", "lena-marie"}, {"Weber", "Jan", "jan.weber"}, {"Öztürk", "Özge", "Özge"},
    {"Schmidt", "Anna", "Anna"},            {"Albers", "Ben", "ben.albers"}, {"Bauer", "Carla", "cbauer"},
    {"Çelik", "Deniz", "deniz.celik"},      {"Eckert", "Emil", "emil"},      {"Fischer", "Finn", "f.fischer"},
    {"Groß", "Greta", "greta-gross"},       {"Hahn", "Hannes", "hhahn"},     {"Ivanova", "Ida", "ida"},
    {"Jäger", "Jonas", "jonas.jaeger"},     {"Klein", "Klara", "KleinK"},    {"Lange", "Leon", "leon"},
    {"Meyer", "Mia", "mia-m"},              {"Neumann", "Noah", "noah"},     {"Otto", "Olivia", "o.otto"},
    {"Peters", "Paul", "paul_p"},           {"Quast", "Quentin", "quentin"}, {"Roth", "Rosa", "rosa"},
    {"Schäfer", "Samuel", "s.schaefer"},    {"Thiel", "Tilda", "tilda"},     {"Uysal", "Uğur", "ugur"},
    {"Vogel", "Valentina", "vvogel"},       {"Wolf", "Wilhelm", "wilhelm"},  {"Xhaka", "Xaver", "xaver"},
    {"Yıldız", "Yasmin", "yasmin"},         {"Zimmermann", "Zoe", "zoe.z"},  {"Ährlich", "Ömer", "oemer"},
};
const QString Teacher = QStringLiteral("frau_meier");
const QString ClassName = QStringLiteral("9c");

QString ShownName(const Listed &p)
{
    return QString::fromUtf8(p.firstName) + u' ' + QString::fromUtf8(p.surname);
}

// The list as Windows' "CSV UTF-8" saves it, with a byte-order mark.
QByteArray ListFile()
{
    QString text = QStringLiteral("Name;Vorname;Benutzername;Klasse\r\n");
    for (const Listed &p : ClassList)
        text += QStringLiteral("%1;%2;%3;9c\r\n").arg(QString::fromUtf8(p.surname), QString::fromUtf8(p.firstName),
                                                      QString::fromUtf8(p.login));
    return "\xEF\xBB\xBF" + text.toUtf8();
}

class ClassList30 : public ::testing::Test {
public:
    static inline std::unique_ptr<TestCluster> cluster;

protected:
    static void SetUpTestSuite()
    {
        cluster = StartSchoolServer({});
        ASSERT_TRUE(cluster);
    }
    static void TearDownTestSuite() { cluster.reset(); }

    static ProgramRun ClassRun(const QString &listPath, const QStringList &more = {})
    {
        return RunQuadrivo(*cluster, QStringList{QStringLiteral("--server"),
                                                 cluster->conninfo(QLatin1String(TestCluster::DatabaseOwner)),
                                                 QStringLiteral("--server-class"), ClassName,
                                                 QStringLiteral("--teacher"), Teacher,
                                                 QStringLiteral("--pupils-file"), listPath}
                                         + more);
    }

    static QString OwnerSays(const QString &sql) { return quadrivo::testing::OwnerSays(*cluster, sql); }
};

} // namespace

TEST_F(ClassList30, FromTheListToTheTeachersWindowByName)
{
    QTemporaryDir folder;
    // Uğur's «ğ» and Yıldız's «ı» are not in Windows-1252: this list is UTF-8.
    const QString listPath = folder.filePath(QStringLiteral("9c.csv"));
    ASSERT_TRUE(WriteFile(listPath, ListFile()));
    QStringList logins;
    for (const Listed &p : ClassList)
        logins << QString::fromUtf8(p.login);

    // Without the roles the class run names what is missing and changes nothing.
    const ProgramRun early = ClassRun(listPath);
    EXPECT_EQ(early.exitCode, 1);
    EXPECT_TRUE(early.err.contains(QStringLiteral("31 roles of the class are not on the server")))
        << early.err.toStdString();
    EXPECT_TRUE(early.err.contains(QStringLiteral("--roles-sql"))) << early.err.toStdString();
    EXPECT_EQ(OwnerSays(QStringLiteral("SELECT count(*) FROM quadrivo.classes")), QStringLiteral("0"));

    // The one step of IT: the program's SQL in psql as a superuser; run
    // twice, the second changes nothing.
    const ProgramRun sql = ClassRun(listPath, {QStringLiteral("--roles-sql")});
    ASSERT_EQ(sql.exitCode, 0) << sql.err.toStdString();
    const QString roles = QStringLiteral(
        "SELECT string_agg(r.rolname || ':' || r.rolcanlogin || ':' || r.rolconnlimit || ':' ||"
        " pg_has_role(r.rolname, 'quadrivo_pupils', 'MEMBER') || ':' || pg_has_role(r.rolname, 'quadrivo_teachers',"
        " 'MEMBER'), ' ' ORDER BY r.rolname) FROM pg_roles r WHERE r.rolname NOT LIKE 'pg\\_%' AND r.rolname NOT IN"
        " ('admin', 'quadrivo_owner', 'quadrivo_definer', 'quadrivo_pupils', 'quadrivo_teachers')");
    for (int run = 0; run < 2; ++run) {
        const auto made = cluster->superuserPsql(sql.out);
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    }
    const QStringList made = cluster->superuserPsql(roles).out.trimmed().split(u' ');
    ASSERT_EQ(made.size(), 31) << made.join(u' ').toStdString();
    for (const QString &login : logins)
        EXPECT_TRUE(made.contains(login + QStringLiteral(":true:5:true:false"))) << login.toStdString();
    EXPECT_TRUE(made.contains(Teacher + QStringLiteral(":true:5:false:true")));
    for (const QString &role : logins + QStringList{Teacher}) {
        QString error;
        ASSERT_TRUE(cluster->givePassword(role, &error)) << error.toStdString();
    }

    const ProgramRun classRun = ClassRun(listPath);
    ASSERT_EQ(classRun.exitCode, 0) << classRun.err.toStdString();
    EXPECT_EQ(classRun.out, QStringLiteral("Class '9c': teacher frau_meier, 30 pupils, 30 of them with a name.\n"));

    // Each pupil at a machine of their own answers one task.
    for (const QString &login : logins) {
        SCOPED_TRACE(login.toStdString());
        QTemporaryDir home;
        Driver d;
        d.shell().keepRecord(home.filePath(QStringLiteral("lernstand.sqlite")));
        d.shell().connectServer(cluster->conninfo(login, false, 2), Quick);
        d.open("MenuItem5");
        d.click("Button2");
        d.click("Button1"); // the solution revealed
        const QString sent = QStringLiteral("SELECT count(*) FROM quadrivo.answers a JOIN quadrivo.people p ON p.id = "
                                            "a.pupil WHERE p.role_name = '%1'")
                                 .arg(QString(login).replace(u'\'', QStringLiteral("''")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return OwnerSays(sent) == QStringLiteral("1"); }, 30000));
    }
    EXPECT_EQ(OwnerSays(QStringLiteral("SELECT count(*) FROM quadrivo.answers")), QStringLiteral("30"));
    // And six weeks of a class's work besides.
    ASSERT_TRUE(StoreAnswers(*cluster, LargeClassAnswers(QDate::currentDate(), logins)));

    // The teacher sees 30 rows by name, in the order of a German class list.
    Driver teacher;
    teacher.shell().connectServer(cluster->conninfo(Teacher));
    teacher.open("ExtrasKlassenuebersicht");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !teacher.text("Hinweis").contains(QStringLiteral("gelesen")); }, 10000));
    auto *names = teacher.control<QTableView>("Namen");
    ASSERT_EQ(names->model()->rowCount(), 32); // and the class's rows
    QStringList expected;
    for (const Listed &p : ClassList)
        expected << ShownName(p);
    QCollator german{QLocale(QLocale::German, QLocale::Germany)};
    std::sort(expected.begin(), expected.end(), [&](const QString &a, const QString &b) { return german.compare(a, b) < 0; });
    QStringList seen;
    for (int r = 0; r < 30; ++r)
        seen << teacher.cell("Namen", r, 0);
    EXPECT_EQ(seen, expected);
    // A click on «Name» sorts them so too, and the other way round.
    for (const Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder}) {
        names->model()->sort(0, order);
        seen.clear();
        for (int r = 0; r < 30; ++r)
            seen << teacher.cell("Namen", r, 0);
        QStringList sorted = expected;
        if (order == Qt::DescendingOrder)
            std::reverse(sorted.begin(), sorted.end());
        EXPECT_EQ(seen, sorted);
    }
    EXPECT_EQ(teacher.cell("Namen", 30, 0), QStringLiteral("ganze Klasse"));
    if (const QByteArray shots = qgetenv("QUADRIVO_SHOTS"); !shots.isEmpty())
        teacher.window()->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/klassenliste-30.png"));

    // --class-report as the teacher: the same names, whole, in the PDF
    // and the CSV.
    const QString pdf = folder.filePath(QStringLiteral("9c.pdf")), csv = folder.filePath(QStringLiteral("9c.csv.out.csv"));
    for (const QString &file : {pdf, csv}) {
        const ProgramRun report = RunQuadrivo(*cluster, {QStringLiteral("--server"), cluster->conninfo(Teacher),
                                                         QStringLiteral("--class-report"), ClassName,
                                                         QStringLiteral("--output"), file});
        ASSERT_EQ(report.exitCode, 0) << report.err.toStdString();
        EXPECT_TRUE(report.out.contains(QStringLiteral("30 pupils"))) << report.out.toStdString();
    }
    const QString text = PdfText(pdf).join(QString());
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString table = QString::fromUtf8(file.readAll());
    for (const QString &name : expected) {
        EXPECT_TRUE(text.contains(name)) << name.toStdString();
        EXPECT_TRUE(table.contains(QStringLiteral("\r\n") + name + u';')) << name.toStdString();
    }
    EXPECT_FALSE(table.contains(QStringLiteral("lena-marie"))) << "the role names stay on the server";

    // The list again without names, or as bare roles, keeps the names.
    const QString bare = folder.filePath(QStringLiteral("logins.csv"));
    ASSERT_TRUE(WriteFile(bare, ("Login\n" + logins.join(u'\n') + u'\n').toUtf8()));
    const QString namesKept = QStringLiteral("SELECT count(display_name) FROM quadrivo.members WHERE class = '9c'");
    ASSERT_EQ(ClassRun(bare).exitCode, 0);
    EXPECT_EQ(OwnerSays(namesKept), QStringLiteral("30"));
    // A Windows-1252 list of those whose letters it has changes the class to them.
    QStringList latin;
    QString text1252 = QStringLiteral("Nachname;Vorname;Anmeldename\r\n");
    for (const Listed &p : ClassList)
        if (const QString both = QString::fromUtf8(p.login) + ShownName(p); both == QString::fromLatin1(both.toLatin1())) {
            text1252 += QStringLiteral("%1;%2;%3\r\n").arg(QString::fromUtf8(p.surname), QString::fromUtf8(p.firstName),
                                                           QString::fromUtf8(p.login));
            latin << ShownName(p);
        }
    ASSERT_TRUE(WriteFile(listPath, text1252.toLatin1()));
    const ProgramRun fewer = ClassRun(listPath);
    ASSERT_EQ(fewer.exitCode, 0) << fewer.err.toStdString();
    latin.sort();
    EXPECT_EQ(OwnerSays(QStringLiteral("SELECT string_agg(display_name, ',' ORDER BY display_name COLLATE \"C\") FROM "
                                       "quadrivo.members WHERE class = '9c'"))
                  .split(u','),
              latin);
}
