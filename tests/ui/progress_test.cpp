// The window «Lernstand» on a real record file: what was answered shows in
// its table and chart after the program starts again, the chart follows the
// selected topic, "Exportieren…" and "Zurücksetzen" act on the file, and a
// program that keeps no record or cannot record says so.

#include "driver.h"
#include "pixels.h"
#include "record/record.h"
#include "server/sender.h"
#include "shell/recordlink.h"
#include "widgets/errorbox.h"
#include "windows/progress.h"
#include "windows/functiongraph.h"
#include "windows/quadraticequation.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QTableView>
#include <QLabel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSet>
#include <QSqlQuery>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

// pixelsOfDay() looks for exactly these two colours. They must equal the ones the chart paints its
// bars with; with any other shade the count is 0.
constexpr QRgb RightBar = qRgb(0, 150, 0);
constexpr QRgb WrongBar = qRgb(200, 0, 0);

// Sends the shell's signal directly, without an exercise window, so a test can choose topic,
// outcome and time freely.
void answer(Shell &shell, const char *topic, Outcome outcome, double seconds = 20)
{
    emit shell.answered(JudgedAnswer{TopicById(topic), outcome, seconds, {}, 1});
}

// Opens «Lernstand» through its menu entry and makes it the current window.
void openLernstand(Driver &d)
{
    d.shell().Main->show();
    d.shell().Main->item(QStringLiteral("ExtrasLernstand"))->trigger();
    d.use("Lernstand");
    // A failed ASSERT leaves only this function, and the calling test goes on.
    ASSERT_TRUE(d.window() && d.window()->isVisible());
}

// The table row of a topic, by its caption in the first column.
int rowOf(const Driver &d, const char *caption)
{
    // The captions are compared without the spaces around them, so indented topics are found as
    // well as class headings; the first match counts. Row numbers hold only until rows are hidden
    // or shown.
    auto *table = d.control<QTableView>("Table");
    for (int r = 0; r < table->model()->rowCount(); ++r)
        if (d.cell("Table", r, 0).trimmed() == QString::fromUtf8(caption))
            return r;
    // ASSERT cannot be used in a function that returns a value, so the failure is noted here and
    // -1 returned.
    ADD_FAILURE() << "no row " << caption;
    return -1;
}

// The pixels of a colour in the chart's column of one day (0: 27 days ago,
// 27: today), below the title and the legend.
int pixelsOfDay(const QImage &chart, int day, QRgb colour)
{
    // The margins of the plot, which must agree with the chart's own drawing. At a width of 612
    // pixels the plot runs from 44 to 604, a day is 560 / 28 = 20 wide, and today's column is
    // searched from x = 585 to 603.
    const int left = 44, right = chart.width() - 8;
    const double slot = double(right - left) / ChartDays;
    int n = 0;
    // Starts one pixel inside the column to keep off the edge shared with the day before. The
    // alpha byte is set on both sides of the comparison, so only red, green and blue count.
    for (int x = left + int(day * slot) + 1; x < left + int((day + 1) * slot); ++x)
        for (int y = 24; y < chart.height(); ++y)
            n += (chart.pixel(x, y) | 0xff000000u) == (colour | 0xff000000u);
    return n;
}

// Collects what the program tells through its error box.
class Told {
public:
    // Puts its own reporter in the place of the current one for as long as the object lives.
    Told()
    {
        // The reporter keeps a pointer to this object, so the destructor has to put the earlier
        // one back; otherwise the next error would be written to a list that no longer exists.
        previous_ = SetErrorReporter([this](QWidget *, const QString &m) { messages << m; });
    }
    ~Told() { SetErrorReporter(previous_); }
    QStringList messages;

private:
    ErrorReporter previous_;
};

// Gives each test a directory of its own and a path at which no record exists yet. As path is
// built from dir, dir has to be declared first.
class LernstandWindow : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("lernstand.sqlite"));
};

} // namespace

TEST_F(LernstandWindow, ShowsTheCountsAndTodaysBarsAfterARestart)
{
    {
        // This Driver ends with the block, so the one below can know the answers only from the
        // file.
        Driver d;
        d.shell().keepRecord(path);
        answer(d.shell(), "klasse9.normalparabel", Outcome::Right, 30);
        answer(d.shell(), "klasse9.normalparabel", Outcome::Right, 45);
        answer(d.shell(), "klasse9.normalparabel", Outcome::Wrong, 15);
        answer(d.shell(), "klasse8.geraden", Outcome::Wrong, 20);
        answer(d.shell(), "klasse8.geraden", Outcome::Revealed, 5);
    }
    Driver d;
    d.shell().keepRecord(path);
    openLernstand(d);
    const int parabel = rowOf(d, "Normalparabel");
    // Each answer here is a task of its own.
    const char *want[] = {"3", "2", "0", "1", "0", "67 %", "1:30"};
    // Column 0 is the caption, hence c - 1. Three tasks, two right and one wrong, give 2 / 3,
    // rounded to 67 %, and 30 + 45 + 15 = 90 seconds give 1:30.
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(d.cell("Table", parabel, c), QString::fromUtf8(want[c - 1])) << c;
    EXPECT_EQ(d.cell("Table", parabel, 8), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    const int geraden = rowOf(d, "Geraden");
    EXPECT_EQ(d.cell("Table", geraden, 1), QStringLiteral("2"));
    EXPECT_EQ(d.cell("Table", geraden, 5), QStringLiteral("1"));
    // One wrong and one revealed task: the share is 0 % because there were tasks. A topic without
    // any shows a dash instead, as the next line checks.
    EXPECT_EQ(d.cell("Table", geraden, 6), QStringLiteral("0 %"));
    EXPECT_EQ(d.cell("Table", rowOf(d, "Scheitelpunktform"), 6), QStringLiteral("–"));
    // Grouped by class as in the menu.
    EXPECT_LT(rowOf(d, "Klasse 8"), geraden);
    EXPECT_LT(geraden, rowOf(d, "Klasse 9"));
    EXPECT_LT(rowOf(d, "Klasse 9"), parabel);
    EXPECT_GT(rowOf(d, "Demo > Normalparabeln"), parabel);
    EXPECT_TRUE(d.text("Hinweis").contains(path));

    // All topics: two right and two wrong today, nothing the day before.
    QImage chart = d.picture("Chart");
    const int green = pixelsOfDay(chart, ChartDays - 1, RightBar), red = pixelsOfDay(chart, ChartDays - 1, WrongBar);
    // Without this the comparison of red and green would also hold for an empty chart. Two right
    // and two wrong answers must give bars of equal size.
    EXPECT_GT(green, 0);
    EXPECT_EQ(red, green);
    EXPECT_EQ(pixelsOfDay(chart, ChartDays - 2, RightBar) + pixelsOfDay(chart, ChartDays - 2, WrongBar), 0);

    // One topic: its own bars.
    d.control<QTableView>("Table")->selectRow(geraden);
    chart = d.picture("Chart");
    // «Geraden» has one wrong and one revealed answer, so no green may be left. The picture is
    // taken anew after the selection, as the old image does not change.
    EXPECT_EQ(pixelsOfDay(chart, ChartDays - 1, RightBar), 0);
    EXPECT_GT(pixelsOfDay(chart, ChartDays - 1, WrongBar), 0);
    d.control<QTableView>("Table")->selectRow(rowOf(d, "Klasse 8"));
    // A class heading stands for no single topic, so the chart shows all of them again: the green
    // comes from «Normalparabel», which is not even in the selected class 8.
    EXPECT_EQ(pixelsOfDay(d.picture("Chart"), ChartDays - 1, RightBar), green);

    d.click("Schliessen");
    EXPECT_FALSE(d.window()->isVisible());
}

TEST_F(LernstandWindow, AnswersInTwoWindowsShowAfterARestart)
{
    {
        Driver d;
        d.shell().keepRecord(path);
        // The quadratic-equation drill: one right, one wrong.
        d.open("QuadratischeGleichung2");
        // The first solution is right in both rounds. In the second round the other field gets the
        // smaller solution with a 0 appended, so -3 would become -30.
        for (bool right : {true, false}) {
            d.click("Button2");
            // The solutions are read after Button2 and before Button1, so that they belong to the
            // task being answered. The cast is valid only while this window is the current one.
            const auto &task = static_cast<QuadraticEquationWindow *>(d.window())->task();
            d.type("Edit1", QString::fromStdString(task.smallerSolution()));
            d.type("Edit2", QString::fromStdString(right ? task.largerSolution() : task.smallerSolution() + "0"));
            d.click("Button1");
        }
        // The normal parabola: one right.
        d.open("Normalparabel");
        d.click("Button3");
        // The same window class serves several topics, so the mode has to be named to get the
        // texts its three fields expect.
        const functiongraph::Expected e = static_cast<FunctionGraphWindow *>(d.window())->task().expectedTexts(functiongraph::Mode::NormalParabola);
        d.type("Edit1", QString::fromStdString(e.factor));
        d.type("Edit2", QString::fromStdString(e.middle));
        d.type("Edit3", QString::fromStdString(e.constant));
        d.click("Button1");
    }
    Driver d;
    d.shell().keepRecord(path);
    openLernstand(d);
    const int drill = rowOf(d, "Quadratische Gleichung"), parabel = rowOf(d, "Normalparabel");
    EXPECT_EQ(d.cell("Table", drill, 1), QStringLiteral("2"));
    EXPECT_EQ(d.cell("Table", drill, 2), QStringLiteral("1"));
    EXPECT_EQ(d.cell("Table", drill, 4), QStringLiteral("1"));
    EXPECT_EQ(d.cell("Table", parabel, 2), QStringLiteral("1"));
    EXPECT_EQ(d.cell("Table", parabel, 8), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    // Today: two right and one wrong, the right bar twice as high.
    const QImage chart = d.picture("Chart");
    const int wrong = pixelsOfDay(chart, ChartDays - 1, WrongBar);
    // Guards the next check, which would also hold with no bars at all.
    EXPECT_GT(wrong, 0);
    // The tolerance of a tenth allows for bar heights rounded to whole pixels: with 200 red
    // pixels, 380 to 420 green ones pass.
    EXPECT_NEAR(pixelsOfDay(chart, ChartDays - 1, RightBar), 2 * wrong, wrong / 10);
}

TEST_F(LernstandWindow, TheRecordOpensAfterTheFirstPaint)
{
    const ScriptedClock clock;
    // Built directly instead of through a Driver, to choose that the windows are created after the
    // first paint. The clock is declared first and so outlives the shell.
    Shell shell(clock, Shell::Creation::AfterFirstPaint);
    shell.keepRecord(path);
    // Gives work already queued the chance to run: the record must stay closed even then, because
    // the main window has not been shown.
    QApplication::processEvents();
    EXPECT_FALSE(QFile::exists(path)) << "opened on the start-up path";
    shell.Main->show();
    // Showing the window starts the rest, which runs in the event loop; the test waits up to five
    // seconds for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shell.windowsCreated(); }, 5000));
    ASSERT_NE(shell.record().record(), nullptr);
    EXPECT_TRUE(shell.record().record()->recording());
    answer(shell, "klasse8.geraden", Outcome::Right);
    // A second Record on the same path while the shell still has its own: the answer must be in
    // the file as soon as the signal has been handled.
    Record look(path);
    ASSERT_TRUE(look.open());
    // tallies() is in the order of Topics(), so the topic's distance from the start of that table
    // is its index.
    EXPECT_EQ(look.tallies()[std::size_t(TopicById("klasse8.geraden") - Topics().data())].firstTry, 1);
}

TEST_F(LernstandWindow, ChartShowsTheDaysOfTheAnswers)
{
    {
        Record r(path);
        ASSERT_TRUE(r.open());
        // An answer n days ago belongs to column ChartDays - 1 - n: 2 days ago is ChartDays - 3,
        // 13 days ago is ChartDays - 14, and 27 days ago is column 0, the oldest one shown.
        const struct {
            int daysAgo, right, wrong;
            const char *topic;
        } days[] = {{0, 6, 2, "klasse9.normalparabel"},     {1, 3, 3, "klasse8.geraden"},
                    {2, 9, 1, "klasse9.scheitelpunktform"}, {6, 2, 5, "klasse8.ungleichungen"},
                    {13, 4, 0, "klasse10.rechtwinklige-dreiecke"}, {27, 1, 1, "klasse8.koordinatensystem"}};
        for (const auto &day : days) {
            const QDateTime at = QDateTime(QDate::currentDate().addDays(-day.daysAgo), QTime(15, 0));
            // The first day.right rounds are right and the rest wrong: with 6 and 2, i = 0 to 5
            // are right and 6 and 7 wrong.
            for (int i = 0; i < day.right + day.wrong; ++i)
                r.add(JudgedAnswer{TopicById(day.topic), i < day.right ? Outcome::Right : Outcome::Wrong,
                                   40.0 + i, {}, 1},
                      at.toUTC());
        }
    }
    Driver d;
    d.shell().keepRecord(path);
    openLernstand(d);
    const QImage chart = d.picture("Chart");
    if (const QByteArray shots = qgetenv("QUADRIVO_SHOTS"); !shots.isEmpty())
        d.window()->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/lernstand.png"));
    // The bars are as high as their counts: nine right two days ago is the
    // highest, three right yesterday a third of it.
    const int nine = pixelsOfDay(chart, ChartDays - 3, RightBar);
    EXPECT_NEAR(pixelsOfDay(chart, ChartDays - 2, RightBar) * 3, nine, nine / 10);
    EXPECT_GT(pixelsOfDay(chart, 0, WrongBar), 0);
    EXPECT_GT(pixelsOfDay(chart, ChartDays - 14, RightBar), 0);
    EXPECT_EQ(pixelsOfDay(chart, ChartDays - 14, WrongBar), 0);
    // These columns are 26, 22, 7 and 3 days ago, none of which is in the list above. Columns 1,
    // 20 and 24 lie beside days with answers, so a bar drawn too wide would show here.
    for (int day : {1, 5, 20, 24})
        EXPECT_EQ(pixelsOfDay(chart, day, RightBar) + pixelsOfDay(chart, day, WrongBar), 0) << day;
}

TEST_F(LernstandWindow, ExportsAndResetsAfterTheQuestion)
{
    Driver d;
    d.shell().keepRecord(path);
    // Right and wrong take turns, beginning with right.
    for (int i = 0; i < 4; ++i)
        answer(d.shell(), "klasse8.ungleichungen", i % 2 ? Outcome::Wrong : Outcome::Right, 12.5);
    openLernstand(d);

    d.click("Exportieren");
    auto *dialog = d.window()->findChild<QFileDialog *>(QStringLiteral("ExportDialog"));
    ASSERT_NE(dialog, nullptr);
    // The name offered carries the day and the minute.
    ASSERT_EQ(dialog->selectedFiles().size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^lernstand-\\d{4}-\\d\\d-\\d\\d-\\d{4}\\.csv$"))
                    .match(QFileInfo(dialog->selectedFiles().constFirst()).fileName())
                    .hasMatch())
        << dialog->selectedFiles().constFirst().toStdString();
    const QString file = dir.filePath(QStringLiteral("klasse.csv"));
    // An earlier export of that name is replaced only when the teacher says so.
    QFile earlier(file);
    // The content is a mark by which the test can tell afterwards whether the file was replaced.
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier\n");
    earlier.close();
    dialog->selectFile(file);
    // Clicks Save and answers the question about replacing the file with the given button. Returns
    // the question's text, which stays empty if none was asked.
    const auto saveAnswering = [&](QMessageBox::StandardButton button) {
        // The dialog asks in an event loop of its own.
        QString asked;
        // The click on Save does not return until the question is answered, so the timer has to be
        // running before it. It fires inside the question's own event loop and looks for a visible
        // message box every 10 ms.
        QTimer answerer;
        answerer.setInterval(10);
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                    // The text is read and the timer stopped before the click, because the click
                    // closes the box.
                    asked = box->text();
                    answerer.stop();
                    box->button(button)->click();
                }
        });
        answerer.start();
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
        return asked;
    };
    // After No the export dialog must still be usable, since the second call clicks Save in the
    // same one.
    EXPECT_TRUE(saveAnswering(QMessageBox::No).contains(QStringLiteral("klasse.csv")));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier\n");
    earlier.close();
    EXPECT_FALSE(saveAnswering(QMessageBox::Yes).isEmpty());
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    ASSERT_EQ(lines.size(), 6); // BOM and header, four answers, the empty end
    // The first answer comes first, i = 0 and therefore right; 12.5 seconds are written with a
    // decimal comma.
    EXPECT_TRUE(lines[1].contains(";klasse8.ungleichungen;Klasse 8 > Ungleichungen;richtig;12,5;"));
    // The lines end in CR LF and were split at LF, so the CR is still there.
    EXPECT_TRUE(lines[1].endsWith(";1;\r")) << lines[1].toStdString();
    EXPECT_TRUE(d.text("Hinweis").contains(QStringLiteral("exportiert")));

    const int row = rowOf(d, "Ungleichungen");
    d.click("Zuruecksetzen");
    // Unlike the question about replacing the file, this one does not block the click, so it can
    // be answered afterwards without a timer.
    d.answer(QMessageBox::No);
    EXPECT_EQ(d.cell("Table", row, 1), QStringLiteral("4"));
    d.click("Zuruecksetzen");
    d.answer(QMessageBox::Yes);
    EXPECT_EQ(d.cell("Table", row, 1), QStringLiteral("0"));
    EXPECT_EQ(pixelsOfDay(d.picture("Chart"), ChartDays - 1, RightBar), 0);
    // Opens the file anew, to see that the answers are gone from it and not only from the table.
    Record again(path);
    ASSERT_TRUE(again.open());
    EXPECT_EQ(again.tallies()[std::size_t(TopicById("klasse8.ungleichungen") - Topics().data())].tasks, 0);
}

TEST_F(LernstandWindow, WithoutRecordItSaysSo)
{
    Driver d;
    d.shell().keepRecord(QString());
    answer(d.shell(), "klasse8.geraden", Outcome::Right);
    openLernstand(d);
    EXPECT_TRUE(d.text("Hinweis").contains(QStringLiteral("--no-record")));
    EXPECT_EQ(d.cell("Table", rowOf(d, "Geraden"), 1), QStringLiteral("0"));
    EXPECT_FALSE(d.control("Zuruecksetzen")->isEnabled());
    // Nothing may have been written to the default data directory either. This needs XDG_DATA_HOME
    // to point to a directory that nothing else fills.
    EXPECT_TRUE(QDir(qEnvironmentVariable("XDG_DATA_HOME")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(LernstandWindow, AFaultIsToldOnceAndShownInTheWindow)
{
    {
        // Creates a valid record first, so that its version is the only thing changed below.
        Record r(path);
        ASSERT_TRUE(r.open());
        r.add(JudgedAnswer{TopicById("klasse8.geraden"), Outcome::Right, 3, {}, 1});
    }
    {
        // A newer program's file.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        // The query is a temporary and is gone at the end of the statement, before the connection
        // is closed.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 9"));
        db.close();
    }
    // Stands after the block because Qt wants no QSqlDatabase object of a connection left when it
    // is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    // In place before keepRecord(), so a fault met on opening is caught too. Declared before the
    // Driver, it also outlives it.
    Told told;
    Driver d;
    d.shell().keepRecord(path);
    // Three answers meet the same fault, yet the error box may speak only once.
    for (int i = 0; i < 3; ++i)
        answer(d.shell(), "klasse8.geraden", Outcome::Right);
    openLernstand(d);
    ASSERT_EQ(told.messages.size(), 1);
    EXPECT_TRUE(told.messages[0].contains(path));
    EXPECT_EQ(d.text("Hinweis"), told.messages[0]);
    EXPECT_FALSE(d.control("Zuruecksetzen")->isEnabled());
}

// The window as a learner uses it from the keyboard: its buttons have
// access keys of their own, Escape closes it; topics never practised are
// grey and can be hidden, and no topic name is cut off.
TEST_F(LernstandWindow, KeyboardGreyTopicsAndWholeNames)
{
    Driver d;
    d.shell().keepRecord(path);
    answer(d.shell(), "klasse8.geraden", Outcome::Right);
    openLernstand(d);
    auto *table = d.control<QTableView>("Table");

    // Holds each access key as a number. If two buttons shared a letter, the set would have 3
    // entries instead of 4.
    QSet<int> keys;
    for (const char *name : {"Exportieren", "Zuruecksetzen", "Schliessen", "HideUnpractised"}) {
        const QKeySequence key = QKeySequence::mnemonic(d.control<QAbstractButton>(name)->text());
        EXPECT_FALSE(key.isEmpty()) << name;
        // key[0] may be read only when there is a key; a button without one is entered as 0.
        keys.insert(key.isEmpty() ? 0 : key[0].toCombined());
    }
    EXPECT_EQ(keys.size(), 4) << "each access key once";

    const QColor grey = table->palette().color(QPalette::Disabled, QPalette::Text);
    const int geraden = rowOf(d, "Geraden"), points = rowOf(d, "Koordinatensystem");
    // Takes the colour the model gives the cell. A cell without a brush of its own yields a
    // default QBrush, which is black.
    const auto colour = [table](int row, int column) {
        return table->model()->index(row, column).data(Qt::ForegroundRole).value<QBrush>().color();
    };
    EXPECT_NE(colour(geraden, 1), grey);
    for (int c = 0; c < table->model()->columnCount(); ++c)
        EXPECT_EQ(colour(points, c), grey) << c;

    const int triangles = rowOf(d, "Trigonometrie > Berechnungen in rechtwinkligen Dreiecken");
    // rowOf() returns -1 when it finds nothing, and the width below would then be checked against
    // no real cell.
    ASSERT_GE(triangles, 0);
    EXPECT_GE(table->columnWidth(0), table->fontMetrics().horizontalAdvance(d.cell("Table", triangles, 0)));

    // From here the row numbers found above no longer hold. «Klasse 8» stays because one of its
    // topics was practised; headings without such a topic go too.
    d.control<QAbstractButton>("HideUnpractised")->click();
    QStringList shown;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        shown << d.cell("Table", r, 0).trimmed();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Klasse 8"), QStringLiteral("Geraden")}));

    QWidget *window = d.window();
    // Qt sends shortcuts to the active window only, so the window is made active before the key is
    // pressed.
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

// Whatever the school server's sender says, its line stands whole under the
// record's note: one line of the note's width, at large counts and with a
// long role name.
TEST_F(LernstandWindow, EveryServerLineFitsTheNote)
{
    Driver d;
    d.shell().keepRecord(path);
    d.open("ExtrasLernstand");
    const QLabel *note = d.control<QLabel>("Hinweis");
    ASSERT_NE(note, nullptr);
    using Kind = server::SenderState::Kind;
    // Walks the kinds by their numbers, so Starting and NoDriver must stay the first and the last.
    // A kind added outside that range would not be checked.
    for (int k = int(Kind::Starting); k <= int(Kind::NoDriver); ++k) {
        server::SenderState state;
        state.kind = Kind(k);
        // The fields are filled for every kind, so whichever of them a line uses, it is measured
        // with a long value.
        state.user = QStringLiteral("annabelle-mustermann-9b");
        state.waiting = 123456;
        state.refused = 1234;
        const QString line = state.line();
        EXPECT_LE(QFontMetrics(note->font()).horizontalAdvance(line), note->width()) << line.toStdString();
        d.shell().record().setServerLine(line);
        // section() from index 1 takes everything after the first line break, so a server line
        // that itself broke would be seen whole.
        EXPECT_EQ(d.text("Hinweis").section(QLatin1Char('\n'), 1), line);
    }
    // Clearing the line must take its line break away as well.
    d.shell().record().setServerLine(QString());
    EXPECT_FALSE(d.text("Hinweis").contains(QLatin1Char('\n')));
}

// The last column names the mistake named most often in the last 28 days;
// older ones and other topics' do not count.
TEST_F(LernstandWindow, TheMostFrequentMistakeOfFourWeeks)
{
    {
        Record r(path);
        ASSERT_TRUE(r.open());
        // Adds one wrong answer with the name of its mistake, at 10:00 on the given day.
        const auto add = [&r](const char *topic, const char *mistake, int daysAgo) {
            JudgedAnswer a(TopicById(topic), Outcome::Wrong, 10, {}, 1, mistake);
            ASSERT_TRUE(r.add(a, QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(10, 0)).toUTC()));
        };
        // Within the four weeks the swapped coordinates were named twice and the shift's sign
        // once. If the five from 40 days ago counted, they would win.
        add("klasse9.scheitelpunktform", "vertexform.shift-sign", 1);
        add("klasse9.scheitelpunktform", "vertex.swapped", 2);
        add("klasse9.scheitelpunktform", "vertex.swapped", 3);
        for (int i = 0; i < 5; ++i)
            add("klasse9.scheitelpunktform", "vertexform.constant-sign", 40); // too long ago
        // A wrong answer for which no mistake is named: its cell stays empty.
        add("klasse8.geraden", "", 1);
        add("klasse9.normalparabel", "parabola.square-not-multiplied", 1);
    }
    Driver d;
    d.shell().keepRecord(path);
    openLernstand(d);
    auto *table = d.control<QTableView>("Table");
    const int last = table->model()->columnCount() - 1;
    EXPECT_EQ(d.cell("Table", rowOf(d, "Scheitelpunktform"), last), QStringLiteral("Koordinaten vertauscht"));
    EXPECT_EQ(d.cell("Table", rowOf(d, "Geraden"), last), QString());
    // The longest name is not cut off.
    const QString longest = d.cell("Table", rowOf(d, "Normalparabel"), last);
    EXPECT_EQ(longest, QStringLiteral("Quadrat nicht mit dem Faktor malgenommen"));
    // Measured in the table's own font, so the column must be at least as wide as the text drawn
    // in it.
    EXPECT_GE(table->columnWidth(last), table->fontMetrics().horizontalAdvance(longest));
}
