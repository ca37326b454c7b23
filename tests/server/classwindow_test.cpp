// The window «Klassenübersicht» against the school server of the test: a
// teacher's table, class row, weak topics and inactive pupils as the test
// counts them; a pupil and a program without a server get a sentence; the
// CSV and the PDF report; a worksheet of the weak topics. A class of 30:
// its names stay in view while the table scrolls, the unpractised topics
// only with «Alle Themen zeigen», «Gesamt» sorts, a topic that only reveals
// says so, and the report of `--class-report` holds every name, cell and
// head whole, as the window's own files do.

#include "classfigures.h"
#include "driver.h"
#include "programrun.h"
#include "reporttext.h"
#include "core/classfigures.h"
#include "server/classview.h"
#include "widgets/daychart.h"
#include "widgets/figuremodel.h"
#include "windows/classview.h"
#include "windows/worksheetdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

// Every text of a view's cells in its room, as the view draws it (within
// the cell's grid line and text margins): not cut with an ellipsis.
void ExpectCellsShownWhole(const QTableView *view)
{
    // The style's focus-frame margin plus one pixel is kept free on each side of a cell's text,
    // and one more pixel goes to the grid line. With a style margin of 2 that is 2 * (2 + 1) + 1 =
    // 7, so a column 80 pixels wide has 73 for its text.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 1;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        for (int c = 0; c < view->model()->columnCount(); ++c) {
            // Hidden cells are never drawn, and a view that wraps may break a long text over
            // several lines, so the width of the text on one line proves nothing there.
            if (view->isRowHidden(r) || view->isColumnHidden(c) || view->wordWrap())
                continue;
            const QModelIndex index = view->model()->index(r, c);
            const QVariant font = index.data(Qt::FontRole);
            // A cell that brings its own font is measured with it: bold text is wider than the
            // view's font would suggest, and a cut could go unnoticed.
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view->font());
            EXPECT_LE(metrics.horizontalAdvance(index.data().toString()), view->columnWidth(c) - margins)
                << view->objectName().toStdString() << " " << index.data().toString().toStdString();
        }
}

// The program of `role` (none: without a server) with the window open and
// loaded: its note no longer says that it reads.
std::unique_ptr<Driver> OpenAs(const char *role)
{
    // The connection is made before the window opens, so that its first reading already finds the
    // server. A null role skips this step and leaves the program on its own.
    auto d = std::make_unique<Driver>();
    if (role)
        d->shell().connectServer(SchoolTest::cluster->conninfo(QString::fromUtf8(role)));
    d->open("ExtrasKlassenuebersicht");
    // Reading goes on while the event loop runs, hence a wait instead of a single look. An empty
    // note ends the wait as well, which is the case without a server. After ten seconds the test
    // is marked as failed, but the driver is still returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d->text("Hinweis").contains(QStringLiteral("gelesen")); }, 10000));
    return d;
}

// Saves through the window's file dialog; returns the name it offered.
QString Save(Driver &d, const char *button, const QString &path)
{
    d.click(button);
    QFileDialog *dialog = nullptr;
    // A dialog from an earlier save may still be a child of the window under the same name, so
    // only a visible one counts. Tests that save twice with one driver depend on this.
    for (QFileDialog *open : d.window()->findChildren<QFileDialog *>(QStringLiteral("SaveDialog")))
        if (open->isVisible())
            dialog = open;
    EXPECT_TRUE(dialog);
    // The ASSERT macros return without a value and cannot stand in a function that returns a
    // string. The EXPECT above records the failure, and this branch keeps the null pointer from
    // being used.
    if (!dialog)
        return {};
    // The offered name has to be read before selectFile() replaces the selection with the test's
    // own path.
    const QString offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
    dialog->selectFile(path);
    // The button box is found as a child widget, so this works with Qt's own file dialog and not
    // with a native one of the platform.
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
    return offered;
}

// The cast is unchecked: the table must have the FigureModel itself as its model, and a proxy
// model in between would make this undefined behaviour. The reference is good only while the
// driver's window lives.
const FigureModel &ModelOf(const Driver &d)
{
    return *static_cast<const FigureModel *>(d.control<QTableView>("Tabelle")->model());
}

// Looks a topic up by its key, not by its heading, and gives -1 when the table has no such column.
// The index holds only for the columns shown at the moment; «Alle Themen zeigen» changes them, so
// tests ask again after each switch.
int ColumnOf(const Driver &d, std::string_view topic)
{
    const auto &columns = ModelOf(d).table().columns;
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].key == topic)
            return int(c);
    return -1;
}

// A file that cannot be opened gives an empty array. CsvLines() then fails on the missing
// byte-order mark, so an absent CSV does not pass unnoticed.
QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of a CSV file, without its byte-order mark.
QStringList CsvLines(const QByteArray &bytes)
{
    // The three bytes are the UTF-8 byte-order mark, which mid(3) drops. Lines are split at CR LF
    // only; a file with bare line feeds would come out as one long line and fail the callers'
    // comparisons.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    return QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
}

// The round trip: every cell of the table again in the CSV, the shares
// with a decimal comma, the numbers of tasks and the days as numbers and
// dates, nothing where the table shows that there is none.
void ExpectCsvHoldsTheTable(const QByteArray &bytes, const FigureTable &table)
{
    const QStringList lines = CsvLines(bytes);
    // QStringList::indexOf() wants the expression to match the whole string, hence the «.*» at its
    // end. The result is -1 when no line fits and 0 when nothing precedes the head; the assertion
    // below refuses both, since the class and the period must come first.
    const int head = int(lines.indexOf(QRegularExpression(QStringLiteral("^Name;.*"))));
    ASSERT_GT(head, 0);
    // One column of the table may fill more than one field of the CSV, so the expected length of a
    // line is the sum over the columns. Columns with 1, 2 and 1 fields make lines of 4.
    std::size_t fields = 0;
    for (const FigureColumn &c : table.columns)
        fields += c.csv.size();
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const FigureRow &row = table.rows[r];
        // A missing line comes back as an empty string and splits into a single field, which the
        // count below reports. The split knows nothing of quoting, so the check suits only tables
        // whose cells hold no semicolon.
        const QStringList line = lines.value(head + 1 + int(r)).split(u';');
        ASSERT_EQ(std::size_t(line.size()), fields) << r;
        qsizetype at = 0;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const QString shown = QString::fromStdString(row.cells[c].text);
            // Takes as many fields as this column owns and moves on by the same number. The count
            // asserted above guarantees that the slice is never cut short.
            const QStringList cell = line.mid(at, qsizetype(table.columns[c].csv.size()));
            at += cell.size();
            SCOPED_TRACE(shown.toStdString() + " in row " + std::to_string(r) + ", column " + std::to_string(c));
            if (cell.size() == 1) {
                // A column with one field repeats the shown text, except that «nie» becomes an
                // empty field, so that the column of days holds nothing but dates.
                EXPECT_EQ(cell[0], shown == QStringLiteral("nie") ? QString() : shown);
                continue;
            }
            // Splits a cell such as «75 % (4)» into the rounded share 75 and the number of tasks
            // 4. It is used only in the last branch, after the texts of another form have been
            // dealt with.
            const auto parts = QRegularExpression(QStringLiteral("^(\\d+) % \\((\\d+)\\)$")).match(shown);
            // A row that wraps holds running text instead of figures: it goes whole into the first
            // field and leaves the second empty. An empty cell likewise gives two empty fields.
            if (row.wraps || shown.isEmpty()) {
                EXPECT_EQ(cell, (QStringList{shown, QString()}));
            } else if (shown == QStringLiteral("–")) {
                // The dash stands for no tasks: the share stays empty, since nothing divided by
                // nothing has no value, while the number of tasks is a real 0.
                EXPECT_EQ(cell, (QStringList{QString(), QStringLiteral("0")}));
            } else if (shown.startsWith(QStringLiteral("aufgedeckt ("))) {
                // «aufgedeckt (» is 12 characters long, so mid(12) turns «aufgedeckt (21)» into
                // «21)», and chopped(1) leaves «21». The share is empty because revealed tasks are
                // not judged.
                EXPECT_EQ(cell, (QStringList{QString(), shown.mid(12).chopped(1)}));
            } else {
                ASSERT_TRUE(parts.hasMatch());
                EXPECT_EQ(cell[1], parts.captured(2));
                EXPECT_LE(std::abs(QString(cell[0]).replace(u',', u'.').toDouble() - parts.captured(1).toInt()), 0.5)
                    << cell[0].toStdString();
            }
        }
    }
}

class ClassWindow : public SchoolTest {};

} // namespace

// The expected values are counted from the raw answers and not taken from the window. The loop
// over the pupils also adds up each topic, and these totals later decide which columns must exist,
// what the class's row says and which topics are weak.
TEST_F(ClassWindow, TheTeacherSeesTheClassAsTheTestCountsIt)
{
    auto d = OpenAs("lehrer");
    EXPECT_TRUE(d->text("Hinweis").startsWith(QStringLiteral("Stand: "))) << d->text("Hinweis").toStdString();
    EXPECT_EQ(d->control<QComboBox>("Klasse")->count(), 1);
    EXPECT_EQ(d->control<QComboBox>("Klasse")->currentText(), QStringLiteral("9a"));
    EXPECT_EQ(d->control<QComboBox>("Zeitraum")->currentText(), QStringLiteral("letzte 28 Tage"));

    // Today is one of the 28 days, so the period begins 27 days back: on the 28th of a month it
    // begins on the 1st.
    const QDate first = QDate::currentDate().addDays(-27);
    const auto expected = ExpectedFigures(answers, first);
    auto *table = d->control<QTableView>("Tabelle");
    // Three pupils and the row of the whole class. The assertion is fatal because the cells of
    // these rows are read below.
    ASSERT_EQ(table->model()->rowCount(), 4);
    std::map<std::string, Expected> total;
    for (int r = 0; r < 3; ++r) {
        const std::string pupil = d->cell("Tabelle", r, 0).toStdString();
        EXPECT_EQ(pupil, (std::vector<std::string>{"anna", "ben", "carl"})[std::size_t(r)]);
        for (const Topic *topic : ClassTopics()) {
            const auto e = expected.find({pupil, std::string(topic->id)});
            const Expected want = e == expected.end() ? Expected{} : e->second;
            // Added before the loop skips pupils without tasks: operator[] thereby creates an
            // entry for every topic, also for one with no tasks at all. The check of the columns
            // below needs those zero entries to notice a column too many.
            total[std::string(topic->id)].tasks += want.tasks;
            total[std::string(topic->id)].firstTry += want.firstTry;
            total[std::string(topic->id)].judged += want.judged;
            // If nobody practised the topic it has no column, and there would be no cell to
            // compare.
            if (want.tasks == 0)
                continue;
            ASSERT_GE(ColumnOf(*d, topic->id), 0) << topic->id;
            EXPECT_EQ(d->cell("Tabelle", r, ColumnOf(*d, topic->id)),
                      QStringLiteral("%1 (%2)")
                          .arg(QString::fromStdString(ShareText(want.firstTry, want.judged)))
                          .arg(want.tasks))
                << pupil << " " << topic->id;
        }
    }
    // A topic nobody practised has no column.
    for (const auto &[id, e] : total)
        EXPECT_EQ(ColumnOf(*d, id) >= 0, e.tasks > 0) << id;
    EXPECT_EQ(d->cell("Tabelle", 3, 0), QStringLiteral("ganze Klasse"));
    const int geraden = ColumnOf(*d, "klasse8.geraden");
    const Expected &g = total["klasse8.geraden"];
    EXPECT_EQ(d->cell("Tabelle", 3, geraden),
              QStringLiteral("%1 (%2)").arg(QString::fromStdString(ShareText(g.firstTry, g.judged))).arg(g.tasks));

    // The weak topics: the three lowest shares of the class.
    std::vector<std::pair<double, std::string>> shares;
    // A topic with fewer judged tasks than WeakTopicTasks is left out, so that one or two unlucky
    // answers do not make it weak. This also keeps the division away from zero as long as that
    // limit is positive.
    for (const auto &[id, e] : total)
        if (e.judged >= WeakTopicTasks)
            shares.push_back({double(e.firstTry) / e.judged, id});
    // Pairs are ordered by share first and by topic id on equal shares. A topic with 2 of 8 (0.25)
    // comes before one with 3 of 6 (0.5).
    std::sort(shares.begin(), shares.end());
    const QString weak = d->text("SchwacheThemen");
    for (std::size_t i = 0; i < std::min<std::size_t>(3, shares.size()); ++i)
        EXPECT_TRUE(weak.contains(QString::fromStdString(MenuPath(*TopicById(shares[i].second)))))
            << weak.toStdString() << " lacks " << shares[i].second;
    EXPECT_EQ(d->text("NichtGeuebt"), QStringLiteral("Seit 14 Tagen nicht geübt: carl"));

    // Sorting by a topic keeps the class's row last.
    table->sortByColumn(geraden, Qt::DescendingOrder);
    // A plain descending sort could carry the class's row in between the pupils, since it has a
    // share of its own.
    EXPECT_EQ(d->cell("Tabelle", 3, 0), QStringLiteral("ganze Klasse"));

    // A cell shows its pupil's chart.
    const QImage before = d->picture("Diagramm");
    // Choosing the cell is what makes the chart change. The picture taken before is the yardstick:
    // the test asks only that another one appears within five seconds, not what it shows.
    table->setCurrentIndex(table->model()->index(0, geraden));
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->picture("Diagramm") != before; }, 5000));
}

TEST_F(ClassWindow, APupilAndAProgramWithoutServerGetASentenceInPlaceOfTheTable)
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
    // Each case gets a program of its own, as the role is fixed when the window opens. The
    // sentence takes the place of table and chart, so these must be hidden and not merely empty,
    // and with no class to choose there is nothing to export.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.role ? c.role : "no server");
        auto d = OpenAs(c.role);
        EXPECT_EQ(d->text("Meldung"), QString::fromUtf8(c.sentence));
        EXPECT_TRUE(d->control("Meldung")->isVisible());
        EXPECT_FALSE(d->control("Tabelle")->isVisible());
        EXPECT_FALSE(d->control("Diagramm")->isVisible());
        EXPECT_TRUE(d->text("Hinweis").isEmpty());
        EXPECT_EQ(d->control<QComboBox>("Klasse")->count(), 0);
        EXPECT_FALSE(d->control<QWidget>("Exportieren")->isEnabled());
    }
}

TEST_F(ClassWindow, TheCsvAndThePdfHoldTheClassThePeriodAndEveryPupil)
{
    auto d = OpenAs("lehrer");
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("9a.csv")), pdf = folder.filePath(QStringLiteral("9a.pdf"));
    // The names offered carry the class, the period and the day.
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(Save(*d, "Exportieren", csv), QStringLiteral("klasse-9a-28-tage-%1.csv").arg(day));
    const QStringList lines = CsvLines(Bytes(csv));
    EXPECT_EQ(lines[0], QStringLiteral("Klasse;9a"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Zeitraum;letzte 28 Tage ("))) << lines[1].toStdString();
    // Compared with the model after saving; nothing between the two steps sorts or reloads the
    // table, so both hold the same rows in the same order.
    ExpectCsvHoldsTheTable(Bytes(csv), ModelOf(*d).table());

    EXPECT_EQ(Save(*d, "AlsPdf", pdf), QStringLiteral("klasse-9a-28-tage-%1.pdf").arg(day));
    const QString words = PdfText(pdf, {QStringLiteral("-layout")}).join(QString());
    for (const char *want : {"Klassenübersicht 9a", "Klasse: 9a", "Zeitraum: letzte 28 Tage", "anna", "ben", "carl",
                             "ganze Klasse", "Schwache Themen", "Seit 14 Tagen nicht geübt: carl"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(want))) << want << "\n" << words.toStdString();
}

TEST_F(ClassWindow, AWorksheetOfTheWeakTopics)
{
    auto d = OpenAs("lehrer");
    d->click("ArbeitsblattDazu");
    // The cast gives null if there is no such window or if it is of another type, and the
    // assertion tests the pointer before using it.
    auto *sheet = qobject_cast<WorksheetDialog *>(d->shell().window(QStringLiteral("Arbeitsblatt")));
    ASSERT_TRUE(sheet && sheet->isVisible());
    QStringList chosen;
    // Only leaves are counted: an item with children can be checked too, and counting it would
    // name a group beside its topics.
    for (QTreeWidgetItemIterator it(sheet->findChild<QTreeWidget *>(QStringLiteral("TopicList"))); *it; ++it)
        if ((*it)->checkState(0) == Qt::Checked && (*it)->childCount() == 0)
            chosen << (*it)->text(0);
    const QString weak = d->text("SchwacheThemen");
    EXPECT_EQ(chosen.size(), 3) << weak.toStdString();
    for (const QString &topic : chosen)
        EXPECT_TRUE(weak.contains(topic)) << topic.toStdString() << " not in " << weak.toStdString();
}

// A paused server keeps the request waiting, unlike a stopped one, which the next test covers. If
// the window read on its own thread, the click would not return and the test would hang here.
TEST_F(ClassWindow, AServerThatStopsAnsweringNeitherBlocksTheWindowNorItsClosing)
{
    auto d = OpenAs("lehrer");
    cluster->pause();
    d->click("Aktualisieren");
    // The window's thread goes on: it says it reads, and takes input.
    EXPECT_TRUE(d->text("Hinweis").contains(QStringLiteral("gelesen"))) << d->text("Hinweis").toStdString();
    // A second request while the first still waits; the 200 ms run the event loop so that whatever
    // the choice sets off is handled before the program closes.
    d->control<QComboBox>("Zeitraum")->setCurrentIndex(0);
    QTest::qWait(200);
    // Closing the program cuts the call that waits.
    d.reset();
    // Only after the closing, which has to succeed while the server is still silent. The cluster
    // is shared by the tests of the suite, so leaving it paused would stall those that follow.
    cluster->resume();
}

TEST_F(ClassWindow, AStoppedServerIsToldAndTheTableKeepsTheTimeItWasRead)
{
    auto d = OpenAs("lehrer");
    // The figures as read at a time of their own, which the files say.
    auto *window = static_cast<ClassViewWindow *>(d->window());
    // A fixed time that differs from the moment of the test makes the note, the offered file name
    // and the «Stand» line predictable, and shows that they come from the reading and not from the
    // clock.
    const QDateTime read(QDate(2027, 1, 4), QTime(10, 15));
    const ClassFigures figures = [&] {
        // Two pupils, one with three tasks in one topic, all solved at the first try. With the row
        // of the class that makes the three rows expected further down.
        ClassFigures c{"9a", {NoFigures("anna"), NoFigures("ben")}};
        c.pupils[0].topics[0].tasks = c.pupils[0].topics[0].judged = c.pupils[0].topics[0].firstTry = 3;
        return c;
    }();
    // Puts the figures straight into the window without asking the server, so the failed reading
    // that follows has something known to preserve.
    window->showClass(figures, Period::Week, QStringLiteral("letzte 7 Tage (29.12.2026 bis 04.01.2027)"), read);
    ASSERT_TRUE(cluster->stop());
    d->click("Aktualisieren");
    EXPECT_TRUE(QTest::qWaitFor([&] { return d->text("Hinweis").contains(QStringLiteral("nicht erreichbar")); }, 15000))
        << d->text("Hinweis").toStdString();
    EXPECT_TRUE(d->text("Hinweis").endsWith(QStringLiteral("Die Tabelle zeigt den Stand von 04.01.2027 10:15 Uhr.")))
        << d->text("Hinweis").toStdString();
    // What was shown stays, and so does its time.
    EXPECT_EQ(d->control<QTableView>("Tabelle")->model()->rowCount(), 3);
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("9a.csv"));
    // The name carries the day of the reading, 2027-01-04, and the period of the figures shown,
    // not today's date or the period chosen in the box.
    EXPECT_EQ(Save(*d, "Exportieren", csv), QStringLiteral("klasse-9a-7-tage-2027-01-04.csv"));
    EXPECT_EQ(CsvLines(Bytes(csv)).mid(0, 3),
              (QStringList{QStringLiteral("Klasse;9a"), QStringLiteral("Zeitraum;letzte 7 Tage (29.12.2026 bis 04.01.2027)"),
                           QStringLiteral("Stand;04.01.2027 10:15")}));
    // The same window has to recover without being opened again; its next reading then replaces
    // the fixed time, which the last line checks.
    ASSERT_TRUE(cluster->startAgain());
    d->click("Aktualisieren");
    EXPECT_TRUE(QTest::qWaitFor([&] { return d->text("Hinweis").startsWith(QStringLiteral("Stand: ")); }, 15000))
        << d->text("Hinweis").toStdString();
    EXPECT_NE(window->readAt(), read);
}

TEST_F(ClassWindow, AFileThatCannotBeWrittenIsToldAndNothingIsLeft)
{
    auto d = OpenAs("lehrer");
    QTemporaryDir folder;
    // The folder «fehlt» does not exist, so the file cannot be created. The last check makes sure
    // that saving did not create the folder either.
    const QString missing = folder.filePath(QStringLiteral("fehlt/9a.csv"));
    Save(*d, "Exportieren", missing);
    // Only the beginning is compared, because the rest of the message may vary with the system.
    EXPECT_TRUE(d->text("Hinweis").startsWith(QStringLiteral("Die Datei konnte nicht gespeichert werden: ")))
        << d->text("Hinweis").toStdString();
    Save(*d, "AlsPdf", folder.filePath(QStringLiteral("fehlt/9a.pdf")));
    EXPECT_TRUE(d->text("Hinweis").startsWith(QStringLiteral("Der Bericht konnte nicht gespeichert werden: ")))
        << d->text("Hinweis").toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("fehlt"))));
}

namespace {

// The school with a class of 30 besides.
class ClassOf30 : public SchoolTest {
public:
    // Filled once for the suite and then only read: the tests work out their expected figures from
    // the same answers that were stored on the server.
    static inline std::vector<DatedAnswer> classAnswers;

protected:
    // This hides the function of the same name in SchoolTest, and GoogleTest calls only this one,
    // so the base has to be called by hand and first: it provides the cluster. The roles come
    // next, then the class that names them, then the answers.
    static void SetUpTestSuite()
    {
        SchoolTest::SetUpTestSuite();
        QString error;
        for (const QString &role : LargeClassPupils + QStringList{LargeClassTeacher})
            ASSERT_TRUE(cluster->createRole(role, &error)) << error.toStdString();
        QString quoted;
        // Despite its name the string holds no quotes: the pupils are joined with commas only, as
        // one argument for --pupils.
        for (const QString &pupil : LargeClassPupils)
            quoted += (quoted.isEmpty() ? QString() : QStringLiteral(",")) + pupil;
        const auto run = RunQuadrivo(*cluster, {QStringLiteral("--server"),
                                                cluster->conninfo(QLatin1String(TestCluster::DatabaseOwner)),
                                                QStringLiteral("--server-class"), LargeClass, QStringLiteral("--teacher"),
                                                LargeClassTeacher, QStringLiteral("--pupils"), quoted});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The answers are dated relative to today, so they keep their place in the periods of 7,
        // 14 and 28 days whenever the test runs.
        classAnswers = LargeClassAnswers(QDate::currentDate());
        ASSERT_TRUE(StoreAnswers(*cluster, classAnswers));
    }

    // The figures of each pupil over all topics in the last 28 days, as
    // the test counts them.
    static std::map<std::string, Expected> Overall()
    {
        // Adds up counts instead of averaging shares: 1 of 1 in one topic and 1 of 3 in another
        // make 2 of 4, 50 %, not the mean of 100 % and 33 %. A pupil without answers in the period
        // gets no entry, which the test of «Gesamt» relies on.
        std::map<std::string, Expected> overall;
        for (const auto &[key, e] : ExpectedFigures(classAnswers, QDate::currentDate().addDays(-27))) {
            Expected &o = overall[key.first];
            o.tasks += e.tasks;
            o.firstTry += e.firstTry;
            o.judged += e.judged;
        }
        return overall;
    }

    // Signs in as the class's teacher. The arguments follow --class-report directly, so their
    // first one has to be the name of the class.
    static ProgramRun Report(const QStringList &arguments)
    {
        return RunQuadrivo(*cluster, QStringList{QStringLiteral("--server"), cluster->conninfo(LargeClassTeacher),
                                                 QStringLiteral("--class-report")}
                                         + arguments);
    }
};

} // namespace

TEST_F(ClassOf30, TheWholeClassFitsAFullHdScreenAndItsNamesStayInViewWhileItScrolls)
{
    auto d = OpenAs("frau_klein");
    QWidget *w = d->window();
    auto *body = d->control<QTableView>("Tabelle");
    auto *names = d->control<QTableView>("Namen");
    auto *totals = d->control<QTableView>("Summen");
    ASSERT_EQ(names->model()->rowCount(), 32); // 30 pupils, the class, its mistakes
    // On 1920 × 1080 the window opens with every row and column in view.
    EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()));
    // A scroll bar whose maximum is 0 has nothing to scroll, so every row and column is in view.
    // The layout settles only in the event loop, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return body->horizontalScrollBar()->maximum() == 0 && body->verticalScrollBar()->maximum() == 0; }, 5000))
        << body->horizontalScrollBar()->maximum() << " " << body->verticalScrollBar()->maximum();
    // Pictures for looking at are written only when the variable names a folder; the checks do not
    // depend on it.
    if (const QByteArray shots = qgetenv("QUADRIVO_SHOTS"); !shots.isEmpty())
        w->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/klassenuebersicht-30.png"));
    for (const QTableView *view : {names, body})
        ExpectCellsShownWhole(view);
    // The class's rows right under the last pupil's.
    EXPECT_EQ(body->mapTo(w, QPoint(0, body->height())).y(), totals->mapTo(w, QPoint(0, 0)).y());
    // The last pupil's row ends exactly at the lower edge of the viewport, with neither a gap nor
    // a cut. With rows of 24 pixels, row 29 begins at 696 and ends at 720, which must be the
    // viewport's height.
    EXPECT_EQ(body->rowViewportPosition(29) + body->rowHeight(29), body->viewport()->height());

    // Smaller, the table scrolls both ways with its names, heads and class
    // rows in view.
    w->resize(900, 620);
    // Waiting for the scroll bars alone is not enough: the row of the class must also have found
    // its place inside its parent again, or the positions below would be taken from a
    // half-finished layout.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return body->horizontalScrollBar()->maximum() > 0 && body->verticalScrollBar()->maximum() > 0
                   && totals->horizontalScrollBar()->isVisible()
                   && totals->parentWidget()->contentsRect().contains(totals->geometry());
        },
        5000));
    if (const QByteArray shots = qgetenv("QUADRIVO_SHOTS"); !shots.isEmpty())
        w->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/klassenuebersicht-30-klein.png"));
    const int last = body->model()->columnCount() - 1;
    const QRect shown = names->viewport()->rect();
    QStringList seen;
    for (int r = 0; r < 30; ++r) {
        // Asking for the last column of each row drives the table to its right end and down
        // through the class; the names must follow by themselves, since only the table is told to
        // scroll.
        body->scrollTo(body->model()->index(r, last));
        SCOPED_TRACE(d->cell("Namen", r, 0).toStdString());
        EXPECT_EQ(body->horizontalScrollBar()->value(), body->horizontalScrollBar()->maximum());
        const QRect name = names->visualRect(names->model()->index(r, 0));
        const QRect cell = body->visualRect(body->model()->index(r, last));
        EXPECT_TRUE(body->viewport()->rect().contains(cell));
        EXPECT_TRUE(shown.contains(name));
        // Each rectangle is relative to its own viewport. Equal tops mean the same row stands at
        // the same height in both, which holds in the window because the heads are equally high,
        // as checked after the loop.
        EXPECT_EQ(name.top(), cell.top());
        seen << d->cell("Namen", r, 0);
        // The column of the names lies left of the figures, in the window.
        EXPECT_LE(names->mapTo(w, QPoint(names->width(), 0)).x(), body->mapTo(w, QPoint(0, 0)).x());
        EXPECT_TRUE(QRect(QPoint(0, 0), w->size()).contains(QRect(names->mapTo(w, QPoint(0, 0)), names->size())));
    }
    QStringList all = LargeClassPupils;
    all.sort();
    seen.sort();
    // Both lists are sorted, so the order of the rows does not matter, but a missing or doubled
    // name does.
    EXPECT_EQ(seen, all);
    EXPECT_TRUE(body->horizontalHeader()->isVisible());
    EXPECT_TRUE(names->horizontalHeader()->isVisible());
    EXPECT_EQ(body->horizontalHeader()->height(), names->horizontalHeader()->height());
    // The class's row under the last column, at the same place.
    EXPECT_EQ(totals->horizontalScrollBar()->value(), body->horizontalScrollBar()->value());
    // The views count rows alike: 0 to 29 are the pupils and 30 is the class.
    const QRect classCell = totals->visualRect(totals->model()->index(30, last));
    EXPECT_TRUE(totals->viewport()->rect().contains(classCell));
    // Compared in the window's coordinates, as the two viewports have different origins. Row 0 may
    // be scrolled out of view here, but only its horizontal position is used.
    EXPECT_EQ(totals->viewport()->mapTo(w, classCell.topLeft()).x(),
              body->viewport()->mapTo(w, body->visualRect(body->model()->index(0, last)).topLeft()).x());
}

TEST_F(ClassOf30, TopicsNobodyPractisedShowOnlyWithTheCheckBox)
{
    auto d = OpenAs("frau_klein");
    const std::size_t columns = ModelOf(*d).table().columns.size();
    EXPECT_EQ(columns, 2u + 7u + 1u); // name, Gesamt, the seven topics practised, the day
    EXPECT_EQ(ColumnOf(*d, "klasse8.geraden"), -1);
    d->click("AlleThemen");
    ASSERT_TRUE(d->control<QCheckBox>("AlleThemen")->isChecked());
    const int geraden = ColumnOf(*d, "klasse8.geraden");
    ASSERT_GE(geraden, 0);
    // The three columns besides the topics are the name, «Gesamt» and the day. With the box
    // checked every class topic has a column, practised or not.
    EXPECT_EQ(ModelOf(*d).table().columns.size(), 3 + ClassTopics().size());
    EXPECT_EQ(d->cell("Tabelle", 0, geraden), QStringLiteral("–"));
    d->click("AlleThemen");
    EXPECT_EQ(ColumnOf(*d, "klasse8.geraden"), -1);
    EXPECT_EQ(ModelOf(*d).table().columns.size(), columns);
}

TEST_F(ClassOf30, GesamtSortsThePupilsByTheirShareOverAllTopics)
{
    auto d = OpenAs("frau_klein");
    const auto overall = Overall();
    auto *names = d->control<QTableView>("Namen");
    ASSERT_EQ(ModelOf(*d).table().columns[1].head, "Gesamt");
    // Clicks the middle of the real heading, so the way from the mouse to the sorting is tested
    // too. The position is worked out at each click, in case sorting has changed the widths.
    const auto clickHead = [&] {
        QHeaderView *head = names->horizontalHeader();
        QTest::mouseClick(head->viewport(), Qt::LeftButton, {},
                          QPoint(head->sectionViewportPosition(1) + head->sectionSize(1) / 2, head->height() / 2));
    };
    // The first click sorts upwards, and a second one on the same heading turns the order round,
    // so the two passes must run in this sequence.
    for (bool descending : {false, true}) {
        clickHead();
        std::vector<double> shares;
        for (int r = 0; r < 30; ++r) {
            // The row's key tells which pupil stands here now; the order has just changed and
            // cannot be taken from LargeClassPupils.
            const std::string pupil = ModelOf(*d).table().rows[std::size_t(r)].key;
            const auto e = overall.find(pupil);
            SCOPED_TRACE(pupil);
            // Pupils without judged tasks have no share and stand last in both directions. If 27
            // pupils had entries, such a pupil could appear only from row 27 on.
            if (e == overall.end() || e->second.judged == 0) {
                EXPECT_GE(r, int(overall.size())) << "without tasks: last";
                EXPECT_EQ(d->cell("Namen", r, 1), QStringLiteral("–"));
                continue;
            }
            EXPECT_EQ(d->cell("Namen", r, 1), QStringLiteral("%1 (%2)")
                                                   .arg(QString::fromStdString(ShareText(e->second.firstTry, e->second.judged)))
                                                   .arg(e->second.tasks));
            shares.push_back(double(e->second.firstTry) / e->second.judged);
        }
        // Every pupil with an entry must have given a share. Without this count, rows wrongly
        // shown without tasks would drop out and the rest could still look sorted.
        EXPECT_EQ(shares.size(), overall.size());
        // Reading the list backwards turns «descending» into the ascending order that is_sorted()
        // tests; equal shares are allowed in both directions.
        if (descending)
            EXPECT_TRUE(std::is_sorted(shares.rbegin(), shares.rend()));
        else
            EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
        EXPECT_EQ(d->cell("Namen", 30, 0), QStringLiteral("ganze Klasse"));
        EXPECT_EQ(names->horizontalHeader()->sortIndicatorSection(), 1);
    }
}

TEST_F(ClassOf30, ATopicThatOnlyRevealsSaysSoAndItsChartShowsTheRevealedTasks)
{
    auto d = OpenAs("frau_klein");
    const auto expected = ExpectedFigures(classAnswers, QDate::currentDate().addDays(-27));
    const int column = ColumnOf(*d, "klasse9.schnittpunkte-parabel-gerade");
    ASSERT_GE(column, 0);
    int row = -1;
    for (const QString &pupil : LargeClassPupils) {
        const auto e = expected.find({pupil.toStdString(), "klasse9.schnittpunkte-parabel-gerade"});
        // Asked by name, because the row of a pupil depends on the sorting and not on the list of
        // the test.
        const int r = ModelOf(*d).rowOf(pupil);
        EXPECT_EQ(d->cell("Tabelle", r, column), e == expected.end() ? QStringLiteral("–")
                                                                     : QStringLiteral("aufgedeckt (%1)").arg(e->second.tasks))
            << pupil.toStdString();
        // Remembers the first pupil who has such tasks, whose chart is examined below. The
        // assertion after the loop makes sure there was one.
        if (e != expected.end() && row < 0)
            row = r;
    }
    ASSERT_GE(row, 0);
    // The legend says what such a cell means.
    EXPECT_TRUE(d->text("Legende").contains(QStringLiteral("aufgedeckt (21)»: 21 Aufgaben, deren Lösung nur gezeigt")));
    auto *body = d->control<QTableView>("Tabelle");
    // Counts the pixels of exactly this colour in a fresh picture of the chart, leaving out strips
    // at the top, bottom and left. The alpha byte is set on both sides, so only red, green and
    // blue are compared.
    const auto pixels = [&](QRgb colour) {
        const QImage chart = d->picture("Diagramm");
        int n = 0;
        for (int y = 40; y < chart.height() - 22; ++y)
            for (int x = 44; x < chart.width(); ++x)
                n += (chart.pixel(x, y) | 0xff000000u) == (colour | 0xff000000u);
        return n;
    };
    body->setCurrentIndex(body->model()->index(row, column));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pixels(RevealedColour) > 0; }, 5000));
    // Looked at only after the revealed colour has appeared; on a chart not yet drawn, zero pixels
    // of the other colours would prove nothing.
    EXPECT_EQ(pixels(FirstTryColour) + pixels(LaterColour) + pixels(NotSolvedColour), 0);
}

TEST_F(ClassOf30, WhoNeverPractisedIsToldSoAndTheClassBoxShowsTheWholeName)
{
    auto d = OpenAs("frau_klein");
    const QString lines = d->text("NichtGeuebt");
    // Two different cases on two lines: wilhelm has practised, but longer than 14 days ago, while
    // yasmin and zoe have no answer at all and therefore show «nie» as their day.
    EXPECT_EQ(lines, QStringLiteral("Seit 14 Tagen nicht geübt: wilhelm\nNoch nie geübt: yasmin, zoe"));
    const int last = int(ModelOf(*d).table().columns.size()) - 1;
    for (const char *pupil : {"yasmin", "zoe"})
        EXPECT_EQ(d->cell("Tabelle", ModelOf(*d).rowOf(QLatin1String(pupil)), last), QStringLiteral("nie"));
    auto *box = d->control<QComboBox>("Klasse");
    EXPECT_EQ(box->currentText(), LargeClass);
    EXPECT_GT(box->width(), box->fontMetrics().horizontalAdvance(LargeClass) + 16);
}

TEST_F(ClassOf30, TheReportFromTheCommandLineIsTheWindowsAndPrintsWhole)
{
    auto d = OpenAs("frau_klein");
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("bericht.pdf")), csv = folder.filePath(QStringLiteral("bericht.csv"));
    const auto made = Report({LargeClass, QStringLiteral("--output"), pdf});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    // A successful run writes nothing to the error output and exactly one line to the standard
    // output, which names the file.
    EXPECT_TRUE(made.err.isEmpty()) << made.err.toStdString();
    EXPECT_EQ(made.out.count(u'\n'), 1) << made.out.toStdString();
    EXPECT_TRUE(made.out.contains(pdf)) << made.out.toStdString();
    ExpectTheReportHoldsTheTableWhole(pdf, ModelOf(*d).table());
    if (const QByteArray shots = qgetenv("QUADRIVO_SHOTS"); !shots.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/klassenbericht-30.pdf"));

    // The same content as the window's files, up to the time of reading.
    const auto withoutTime = [](QStringList lines) {
        // The window and the command line read the server at different moments, so every line
        // containing «Stand» is dropped from both sides before comparing.
        lines.removeIf([](const QString &l) { return l.contains(QStringLiteral("Stand")); });
        return lines;
    };
    const QString windowPdf = folder.filePath(QStringLiteral("fenster.pdf"));
    Save(*d, "AlsPdf", windowPdf);
    EXPECT_EQ(withoutTime(PdfText(windowPdf).join(QString()).split(u'\n')),
              withoutTime(PdfText(pdf).join(QString()).split(u'\n')));
    // The PDF was made without --period and this CSV with 28; both must equal the window's files,
    // so 28 days is also what the command line takes by default.
    ASSERT_EQ(Report({LargeClass, QStringLiteral("--period"), QStringLiteral("28"), QStringLiteral("--output"), csv})
                  .exitCode,
              0);
    const QString windowCsv = folder.filePath(QStringLiteral("fenster.csv"));
    Save(*d, "Exportieren", windowCsv);
    EXPECT_EQ(withoutTime(CsvLines(Bytes(csv))), withoutTime(CsvLines(Bytes(windowCsv))));
    ExpectCsvHoldsTheTable(Bytes(csv), ModelOf(*d).table());

    // The other periods.
    for (const char *period : {"7", "year"}) {
        const QString file = folder.filePath(QStringLiteral("bericht-%1.csv").arg(QLatin1String(period)));
        const auto run = Report({LargeClass, QStringLiteral("--period"), QLatin1String(period), QStringLiteral("--output"), file});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The second line of the CSV names the period. value(1) gives an empty string for a file
        // that is too short, which fails the check instead of reading past the end.
        EXPECT_TRUE(CsvLines(Bytes(file)).value(1).startsWith(
            QStringLiteral("Zeitraum;%1").arg(QLatin1String(period[0] == '7' ? "letzte 7 Tage" : "Schuljahr"))));
    }
}

TEST_F(ClassOf30, AReportThatCannotBeMadeIsOneLineAndLeavesNoFile)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("bericht.pdf"));
    struct Case {
        QStringList arguments;
        const char *says;
    } cases[] = {
        {{QStringLiteral("9a"), QStringLiteral("--output"), file}, "teaches no class '9a'"},
        {{LargeClass, QStringLiteral("--output"), folder.filePath(QStringLiteral("fehlt/bericht.pdf"))}, "Cannot write"},
        {{LargeClass, QStringLiteral("--output"), folder.filePath(QStringLiteral("fehlt/bericht.csv"))}, "Cannot write"},
        {{LargeClass, QStringLiteral("--period"), QStringLiteral("14"), QStringLiteral("--output"), file}, "--period"},
        {{LargeClass, QStringLiteral("--output"), folder.filePath(QStringLiteral("bericht.txt"))}, "FILE.pdf or FILE.csv"},
        {{LargeClass}, "--output"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const auto run = Report(c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
        // Listing the whole folder also catches a temporary file or a newly made «fehlt», not just
        // the file asked for. The cases share the folder, so something left by one would show in
        // those after it too.
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
    // As a pupil, who teaches no class.
    const auto pupil = RunQuadrivo(*cluster, {QStringLiteral("--server"), cluster->conninfo(QStringLiteral("anna")),
                                              QStringLiteral("--class-report"), LargeClass, QStringLiteral("--output"), file});
    // Started directly because Report() signs in as the teacher. The class exists, so the refusal
    // depends on the role alone.
    EXPECT_EQ(pupil.exitCode, 1);
    EXPECT_TRUE(pupil.err.contains(QStringLiteral("'anna' teaches no class"))) << pupil.err.toStdString();
    EXPECT_FALSE(QFile::exists(file));
}
