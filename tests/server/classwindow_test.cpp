// The window «Klassenübersicht» against the school server of the test: a
// teacher's table, class row, weak topics and inactive pupils as the test
// counts them; a pupil and a program without a server get a sentence; the
// CSV and the PDF report; a worksheet of the weak topics.

#include "classfigures.h"
#include "driver.h"
#include "core/classfigures.h"
#include "server/classview.h"
#include "windows/worksheetdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

class ClassWindow : public SchoolTest {
protected:
    // The program of `role` (none: without a server) with the window open
    // and loaded: its note no longer says that it reads.
    std::unique_ptr<Driver> teacher(const char *role)
    {
        auto d = std::make_unique<Driver>();
        if (role)
            d->shell().connectServer(cluster->conninfo(QLatin1String(role)));
        d->open("ExtrasKlassenuebersicht");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d->text("Hinweis").contains(QStringLiteral("gelesen")); }, 10000));
        return d;
    }

    // Saves through the window's file dialog.
    static void save(Driver &d, const char *button, const QString &path)
    {
        d.click(button);
        QFileDialog *dialog = nullptr;
        for (QFileDialog *open : d.window()->findChildren<QFileDialog *>(QStringLiteral("SaveDialog")))
            if (open->isVisible())
                dialog = open;
        ASSERT_TRUE(dialog);
        dialog->selectFile(path);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
    }
};

} // namespace

TEST_F(ClassWindow, TheTeacherSeesTheClassAsTheTestCountsIt)
{
    auto d = teacher("lehrer");
    EXPECT_TRUE(d->text("Hinweis").startsWith(QStringLiteral("Stand: "))) << d->text("Hinweis").toStdString();
    EXPECT_EQ(d->control<QComboBox>("Klasse")->count(), 1);
    EXPECT_EQ(d->control<QComboBox>("Klasse")->currentText(), QStringLiteral("9a"));
    EXPECT_EQ(d->control<QComboBox>("Zeitraum")->currentText(), QStringLiteral("letzte 28 Tage"));

    const QDate first = QDate::currentDate().addDays(-27);
    const auto expected = ExpectedFigures(answers, first);
    auto *table = d->control<QTableView>("Tabelle");
    ASSERT_EQ(table->model()->rowCount(), 4);
    std::map<std::string, Expected> total;
    for (int r = 0; r < 3; ++r) {
        const std::string pupil = d->cell("Tabelle", r, 0).toStdString();
        EXPECT_EQ(pupil, (std::vector<std::string>{"anna", "ben", "carl"})[std::size_t(r)]);
        for (std::size_t t = 0; t < ClassTopics().size(); ++t) {
            const std::string id(ClassTopics()[t]->id);
            const auto e = expected.find({pupil, id});
            const Expected want = e == expected.end() ? Expected{} : e->second;
            total[id].tasks += want.tasks;
            total[id].firstTry += want.firstTry;
            total[id].judged += want.judged;
            const QString text = want.tasks == 0 ? QStringLiteral("–")
                                                 : QStringLiteral("%1 (%2)")
                                                       .arg(QString::fromStdString(ShareText(want.firstTry, want.judged)))
                                                       .arg(want.tasks);
            EXPECT_EQ(d->cell("Tabelle", r, int(t) + 1), text) << pupil << " " << id;
        }
    }
    EXPECT_EQ(d->cell("Tabelle", 3, 0), QStringLiteral("ganze Klasse"));
    const std::size_t geraden = 3;
    ASSERT_EQ(ClassTopics()[geraden]->id, "klasse8.geraden");
    const Expected &g = total["klasse8.geraden"];
    EXPECT_EQ(d->cell("Tabelle", 3, int(geraden) + 1),
              QStringLiteral("%1 (%2)").arg(QString::fromStdString(ShareText(g.firstTry, g.judged))).arg(g.tasks));

    // The weak topics: the three lowest shares of the class.
    std::vector<std::pair<double, std::string>> shares;
    for (const auto &[id, e] : total)
        if (e.judged >= WeakTopicTasks)
            shares.push_back({double(e.firstTry) / e.judged, id});
    std::sort(shares.begin(), shares.end());
    const QString weak = d->text("SchwacheThemen");
    for (std::size_t i = 0; i < std::min<std::size_t>(3, shares.size()); ++i)
        EXPECT_TRUE(weak.contains(QString::fromStdString(MenuPath(*TopicById(shares[i].second)))))
            << weak.toStdString() << " lacks " << shares[i].second;
    EXPECT_EQ(d->text("NichtGeuebt"), QStringLiteral("Seit 14 Tagen nicht geübt: carl"));

    // Sorting by a topic keeps the class's row last.
    table->sortByColumn(int(geraden) + 1, Qt::DescendingOrder);
    EXPECT_EQ(d->cell("Tabelle", 3, 0), QStringLiteral("ganze Klasse"));

    // A cell shows its pupil's chart.
    table->setCurrentIndex(table->model()->index(table->model()->rowCount() - 4, int(geraden) + 1));
    const QString pupil = d->cell("Tabelle", 0, 0);
    QImage before = d->picture("Diagramm");
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->picture("Diagramm") != before; }, 5000));
    (void)pupil;
}

TEST_F(ClassWindow, APupilAndAProgramWithoutServerGetASentence)
{
    struct Case {
        const char *role;
        const char *sentence;
    } cases[] = {
        {"anna", "Die Rolle „anna“ unterrichtet auf dem Schulserver keine Klasse."},
        {"eve", "Die Rolle „eve“ unterrichtet auf dem Schulserver keine Klasse."},
        {nullptr, "Die Klassenübersicht zeigt die Klassen des Schulservers, und dieses Programm ist mit keinem "
                  "verbunden."},
    };
    for (const Case &c : cases) {
        auto d = teacher(c.role);
        EXPECT_EQ(d->text("Hinweis"), QString::fromUtf8(c.sentence)) << (c.role ? c.role : "no server");
        EXPECT_EQ(d->control<QTableView>("Tabelle")->model()->rowCount(), 1) << "only the empty class row";
        EXPECT_EQ(d->control<QComboBox>("Klasse")->count(), 0);
        EXPECT_FALSE(d->control<QWidget>("Exportieren")->isEnabled());
    }
}

TEST_F(ClassWindow, TheCsvAndThePdfHoldTheClassThePeriodAndEveryPupil)
{
    auto d = teacher("lehrer");
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("9a.csv")), pdf = folder.filePath(QStringLiteral("9a.pdf"));
    save(*d, "Exportieren", csv);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QStringLiteral("Klasse;9a"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Zeitraum;letzte 28 Tage ("))) << lines[1].toStdString();
    // The round trip: every figure of the table again, shares with a comma.
    const int head = int(lines.indexOf(QRegularExpression(QStringLiteral("^Name;.*"))));
    ASSERT_GT(head, 0);
    auto *model = d->control<QTableView>("Tabelle")->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        const QStringList fields = lines[head + 1 + r].split(QLatin1Char(';'));
        ASSERT_EQ(fields.size(), 2 * qsizetype(ClassTopics().size()) + 2) << r;
        EXPECT_EQ(fields[0], d->cell("Tabelle", r, 0));
        for (int t = 0; t < int(ClassTopics().size()); ++t) {
            const QString shown = d->cell("Tabelle", r, t + 1);
            const QString share = fields[1 + 2 * t], tasks = fields[2 + 2 * t];
            if (shown == QStringLiteral("–")) {
                EXPECT_EQ(tasks, QStringLiteral("0"));
                continue;
            }
            EXPECT_TRUE(shown.endsWith(QStringLiteral("(%1)").arg(tasks))) << shown.toStdString();
            if (!share.isEmpty()) {
                const double percent = QString(share).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
                EXPECT_TRUE(shown.startsWith(QStringLiteral("%1 %").arg(qRound(percent))))
                    << shown.toStdString() << " " << share.toStdString();
            }
        }
    }

    save(*d, "AlsPdf", pdf);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *want : {"Klassenübersicht 9a", "Klasse: 9a", "Zeitraum: letzte 28 Tage", "anna", "ben", "carl",
                             "ganze Klasse"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(want))) << want << "\n" << words.toStdString();
}

TEST_F(ClassWindow, AWorksheetOfTheWeakTopics)
{
    auto d = teacher("lehrer");
    d->click("ArbeitsblattDazu");
    auto *sheet = qobject_cast<WorksheetDialog *>(d->shell().window(QStringLiteral("Arbeitsblatt")));
    ASSERT_TRUE(sheet && sheet->isVisible());
    QStringList chosen;
    for (QTreeWidgetItemIterator it(sheet->findChild<QTreeWidget *>(QStringLiteral("TopicList"))); *it; ++it)
        if ((*it)->checkState(0) == Qt::Checked && (*it)->childCount() == 0)
            chosen << (*it)->text(0);
    const QString weak = d->text("SchwacheThemen");
    EXPECT_EQ(chosen.size(), 3) << weak.toStdString();
    for (const QString &topic : chosen)
        EXPECT_TRUE(weak.contains(topic)) << topic.toStdString() << " not in " << weak.toStdString();
}

TEST_F(ClassWindow, AServerThatStopsAnsweringNeitherBlocksTheWindowNorItsClosing)
{
    auto d = teacher("lehrer");
    cluster->pause();
    d->click("Aktualisieren");
    // The window's thread goes on: it says it reads, and takes input.
    EXPECT_TRUE(d->text("Hinweis").contains(QStringLiteral("gelesen"))) << d->text("Hinweis").toStdString();
    d->control<QComboBox>("Zeitraum")->setCurrentIndex(0);
    QTest::qWait(200);
    // Closing the program cuts the call that waits.
    d.reset();
    cluster->resume();
}

TEST_F(ClassWindow, AStoppedServerIsToldAndTheNextRefreshReadsAgain)
{
    auto d = teacher("lehrer");
    ASSERT_TRUE(cluster->stop());
    d->click("Aktualisieren");
    EXPECT_TRUE(QTest::qWaitFor([&] { return d->text("Hinweis").contains(QStringLiteral("nicht erreichbar")); }, 15000))
        << d->text("Hinweis").toStdString();
    // What was shown stays until new figures come.
    EXPECT_EQ(d->control<QTableView>("Tabelle")->model()->rowCount(), 4);
    ASSERT_TRUE(cluster->startAgain());
    d->click("Aktualisieren");
    EXPECT_TRUE(QTest::qWaitFor([&] { return d->text("Hinweis").startsWith(QStringLiteral("Stand: ")); }, 15000))
        << d->text("Hinweis").toStdString();
}

TEST_F(ClassWindow, AFileThatCannotBeWrittenIsToldAndNothingIsLeft)
{
    auto d = teacher("lehrer");
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("fehlt/9a.csv"));
    save(*d, "Exportieren", missing);
    EXPECT_TRUE(d->text("Hinweis").startsWith(QStringLiteral("Die Datei konnte nicht gespeichert werden: ")))
        << d->text("Hinweis").toStdString();
    save(*d, "AlsPdf", folder.filePath(QStringLiteral("fehlt/9a.pdf")));
    EXPECT_TRUE(d->text("Hinweis").startsWith(QStringLiteral("Der Bericht konnte nicht gespeichert werden: ")))
        << d->text("Hinweis").toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("fehlt"))));
}
