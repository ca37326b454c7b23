// Worksheets: the real PDF read back with pdfinfo and pdftotext (page size,
// pages, header, numbering, the key against the task models), and the
// dialog of the menu "E&xtras" driven up to a written file.

#include "core/fraction.h"
#include "core/lineintersectiontask.h"
#include "core/functiongraphtask.h"
#include "core/pointcoordinatestask.h"
#include "core/quadraticequationtask.h"
#include "core/random.h"
#include "core/topics.h"
#include "core/geometry.h"
#include "core/inequalitiestask.h"
#include "core/valuetabletask.h"
#include "draw/picture.h"
#include "draw/screen.h"
#include "draw/smallplot.h"
#include "driver.h"
#include "worksheet/paperpicture.h"
#include "worksheet/sheet.h"

#include <QAccessible>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

// Runs a command-line tool to its end and returns its standard output. The checks are EXPECT and
// not ASSERT because the function returns a value, which ASSERT does not allow; after a failure
// the caller goes on with whatever was printed. waitForFinished is also false when the program
// could not be started.
QString Run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << " " << arguments.join(u' ').toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of the PDF (or of its pages first .. last) as pdftotext lays it
// out, without any blank: boxes and their labels then read as one text.
QString Squeezed(const QString &path, int first = 0, int last = 0)
{
    // A first page of 0 means the whole document, and last is then ignored. The final "-" sends
    // the text to standard output. Removing \s also drops the line ends and the form feeds between
    // pages, so expected texts have to be written without any blank.
    QStringList args{QStringLiteral("-layout")};
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last);
    args << path << QStringLiteral("-");
    return Run(QStringLiteral("pdftotext"), args).remove(QRegularExpression(QStringLiteral("\\s")));
}

// Returns the value behind "field:" in the output of pdfinfo. The multiline option lets ^ and $
// match at each line; without it only the first line could be found. A missing field gives an
// empty string, which toInt turns into 0. The field goes into the pattern unescaped, so it must
// not contain regular expression characters.
QString Info(const QString &path, const QString &field)
{
    const QString info = Run(QStringLiteral("pdfinfo"), {path});
    const auto m = QRegularExpression(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                      QRegularExpression::MultilineOption)
                       .match(info);
    return m.captured(1).trimmed();
}

// Brings a text of the task models into the blank-free form that Squeezed gives the PDF, so that
// both can be compared directly.
QString S(const std::string &text)
{
    return QString::fromStdString(text).remove(QRegularExpression(QStringLiteral("\\s")));
}

// Title and key keep their defaults here; tests that need others set them on the result. The order
// of the ids is kept, and the tasks take their topics from it in turn.
worksheet::SheetOptions Sheet(std::initializer_list<const char *> ids, int count, std::uint64_t seed)
{
    worksheet::SheetOptions o;
    for (const char *id : ids)
        o.topics.push_back(TopicById(id));
    o.count = count;
    o.seed = seed;
    return o;
}

// Reports a failed write but returns the path all the same, so the reading that follows fails as
// well. The same name in the same folder means the same path, hence the different names where two
// sheets are compared.
QString Write(const QTemporaryDir &dir, const char *name, const worksheet::SheetOptions &o)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QString error;
    EXPECT_TRUE(worksheet::WritePdf(o, path, &error)) << error.toStdString();
    return path;
}

// Every text of expected appears in text, in this order.
void ExpectInOrder(const QString &text, const QStringList &expected)
{
    // The search goes on behind the last match, so two equal expected texts need two places in the
    // text. After a miss the position stays, and the remaining texts are still checked from there.
    qsizetype from = 0;
    for (const QString &e : expected) {
        const qsizetype at = text.indexOf(e, from);
        EXPECT_GE(at, 0) << "missing or out of order: " << e.toStdString() << "\n in: " << text.toStdString();
        if (at >= 0)
            from = at + e.size();
    }
}

// Gives the squeezed form of a task's heading, such as "1.Koordinatensystem".
QString Heading(int number, const char *id)
{
    return QString::number(number) + u'.' + S(MenuCaption(*TopicById(id)));
}

} // namespace

namespace {

// The pictures of the topics on paper whose items (fills, curves, lines)
// depend on the draws, for one seed.
std::vector<picture::Picture> DrawnPictures(std::uint64_t seed)
{
    // All the topics take their numbers from this one sequence, so each picture depends on the
    // draws used up before it. Changing the order of the ids changes the pictures of a seed.
    SeededDraws draws(seed);
    std::vector<picture::Picture> pictures;
    for (const char *id : {"klasse9.normalparabel", "klasse9.allgemeine-parabel", "klasse9.potenzfunktionen",
                           "klasse8.geraden", "klasse8.schnittpunkt-aus-graphen", "klasse8.ungleichungen",
                           "klasse9.schnittpunkte-parabel-gerade", "klasse10.rechtwinklige-dreiecke"}) {
        const worksheet::PaperTask task = worksheet::MakePaperTask(draws, *TopicById(id));
        // A missing picture is reported and then skipped, since reading an empty optional is
        // undefined.
        EXPECT_TRUE(task.picture.has_value()) << id;
        if (task.picture)
            pictures.push_back(*task.picture);
    }
    return pictures;
}

// The paper area of the picture painted one picture pixel to one image pixel.
QImage OnPaper(const picture::Picture &picture)
{
    const QRect area = worksheet::PaperArea(picture);
    QImage image(area.size(), QImage::Format_RGB32);
    // A new QImage has undefined contents. Without the fill, two paintings of the same picture
    // could differ in pixels that nothing was painted on.
    image.fill(Qt::white);
    QPainter painter(&image);
    worksheet::PaintPicture(painter, picture, QRectF(0, 0, image.width(), image.height()));
    return image;
}

} // namespace

// On paper a picture's fills, curves and lines, with their names, stay
// inside the grid's frame: without them the picture is the same outside it.
TEST(Worksheet, OnPaperFillsCurvesLinesAndNamesStayInsideTheGridFrame)
{
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        for (const picture::Picture &picture : DrawnPictures(seed)) {
            // The measurement needs a grid frame to tell inside from outside, so triangle pictures
            // are passed over.
            if (picture.kind == picture::Kind::Triangle)
                continue;
            // A copy that keeps grid and axes but loses everything drawn from the task. The names
            // of lines belong to the lines and go with them, so each pixel that differs between
            // the two images comes from a fill, a curve, a line or a name.
            picture::Picture bare = picture;
            bare.fills.clear();
            bare.curves.clear();
            bare.lines.clear();
            const QImage full = OnPaper(picture), grid = OnPaper(bare);
            const QRect frame = picture::GridFrame(picture);
            int outside = 0, inside = 0;
            for (int y = 0; y < full.height(); ++y)
                for (int x = 0; x < full.width(); ++x) {
                    if (full.pixel(x, y) == grid.pixel(x, y))
                        continue;
                    // The conditional yields one of the two counters itself, not a copy, so the
                    // increment reaches the chosen one.
                    ++(frame.contains(x, y) ? inside : outside);
                }
            EXPECT_EQ(outside, 0) << "seed " << seed << " kind " << int(picture.kind);
            // Guards against an empty success: if nothing were painted, nothing would lie outside
            // either.
            EXPECT_GT(inside, 0) << "seed " << seed << " kind " << int(picture.kind);
        }
    }
    EXPECT_NE(worksheet::PaperColour(0xff0000), 0xff0000u) << "the grid is lighter on paper";
}

// A named line carries its name on paper, in its colour, beside the point
// the description gives.
TEST(Worksheet, OnPaperALineCarriesItsNameBesideIt)
{
    // f: y = x + 1, g: y = -2x - 3, each drawn as its intercept, then its
    // slope, both plus 5.
    lineintersection::Task task;
    ScriptedDraws script{6, 6, 2, 3};
    task = lineintersection::Draw(script, lineintersection::Mode::FromGraphs);
    const picture::Picture named = picture::LineIntersection(task);
    // The loop is meant to see both lines, so a different number ends the test here.
    ASSERT_EQ(named.lines.size(), 2u);
    for (std::size_t i = 0; i < named.lines.size(); ++i) {
        const picture::Line &line = named.lines[i];
        ASSERT_FALSE(line.name.text.isEmpty());
        // Only the name of this one line is removed; the other line keeps its own. The images can
        // then differ only where this name stands.
        picture::Picture unnamed = named;
        unnamed.lines[i].name = {};
        const QImage with = OnPaper(named), without = OnPaper(unnamed);
        const QPointF at = picture::PixelCentre(named, line.name.at);
        int inColour = 0, far = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) == without.pixel(x, y))
                    continue;
                // A differing pixel more than 30 pixels from the described point, across or down,
                // belongs to a name put in the wrong place. The comparison yields 0 or 1, which is
                // added.
                far += std::abs(x - at.x()) > 30 || std::abs(y - at.y()) > 30;
                // The mask removes the alpha byte that a 32-bit image stores above the colour.
                // Smoothed edges of the letters have mixed colours and do not count, so more than
                // 10 exact pixels are enough.
                inColour += (with.pixel(x, y) & 0xffffff) == line.colour;
            }
        EXPECT_GT(inColour, 10) << line.name.text.toStdString();
        EXPECT_EQ(far, 0) << line.name.text.toStdString();
    }
}

// The paper fills the region the screen fills, also where the screen's fill
// slips round the end of a line: away from lines, grid and axes a pixel is
// filled on paper where it is on the screen.
TEST(Worksheet, OnPaperTheFillCoversWhatTheScreenFills)
{
    // Counts the pixels really compared over all seeds, for the check at the end that the
    // exclusions have left enough.
    int compared = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SeededDraws draws(seed);
        const inequalities::Task task = inequalities::Draw(draws, inequalities::Mode::Inequalities);
        picture::Picture p = picture::Inequalities(task);
        Canvas screen(p.size.width(), p.size.height());
        // The screen is drawn from the complete picture. The names are removed afterwards, for the
        // paper alone, where a white box inside the region would look like a gap in the fill.
        picture::Draw(screen, p);
        // Names stand on white boxes.
        for (picture::Line &line : p.lines)
            line.name = {};
        const QImage paper = OnPaper(p);
        const QRgb fill = p.fills.front().colour;
        // Grid lines lie at 20 plus multiples of the unit. Adding 1 before the remainder gives 0,
        // 1 or 2 for the pixel before a line, the line itself and the pixel after it, so all three
        // are left out. At 21, the first pixel of the loops, the remainder is 2.
        const auto nearGrid = [](int at) { return (at - 20 + 1) % smallplot::Unit <= 2; };
        int wrong = 0;
        for (int y = 21; y < 320; ++y)
            for (int x = 21; x < 320; ++x) {
                const QRgb shown = screen.pixel(x, y) & 0xffffff;
                // A screen pixel that is neither fill nor white belongs to a line, an axis or a
                // label and says nothing about the region. The strips of 20 pixels on both sides
                // of row and column 170 keep the axes out.
                if ((shown != fill && shown != 0xffffff) || std::abs(x - 170) < 20 || std::abs(y - 170) < 20
                    || nearGrid(x) || nearGrid(y))
                    continue;
                const MathPoint at = smallplot::Frame.toMath({x, y});
                const bool nearLine = std::any_of(p.lines.begin(), p.lines.end(), [&](const picture::Line &l) {
                    // The vertical distance from the pixel to the line y = m·x + c, turned from
                    // units into pixels.
                    const double off = std::abs(at.y - l.m * at.x - l.c) * smallplot::Unit;
                    // The vertical distance grows with the slope, so the margin grows too. For m =
                    // 3 it is 6 pixels, about 6/√10 = 1.9 across the line; for a level line it is
                    // 2.
                    return off < 2 * std::max(1.0, std::abs(l.m));
                });
                if (nearLine)
                    continue;
                // Adds 1 when one side is filled and the other is not, so a gap on paper and a
                // spill both count.
                wrong += ((paper.pixel(x, y) & 0xffffff) == fill) != (shown == fill);
                ++compared;
            }
        EXPECT_EQ(wrong, 0) << "seed " << seed;
    }
    // The loops visit 299·299 = 89401 pixels per seed, and on average more than 20000 of them must
    // remain. Exclusions that left almost nothing would otherwise make the comparison pass.
    EXPECT_GT(compared, 200 * 20000);
}

TEST(Worksheet, A4PagesWithHeaderNumberedTasksWholeOnTheirPageAndPageNumbers)
{
    QTemporaryDir dir;
    // Nine tasks from two topics alternate, so the odd numbers belong to the coordinate system and
    // the even ones to the quadratic equation. That is enough to need more than one page of tasks.
    auto o = Sheet({"klasse8.koordinatensystem", "klasse9.quadratische-gleichung"}, 9, 3);
    o.title = QStringLiteral("Klasse 8b – Üben");
    const QString path = Write(dir, "sheet.pdf", o);
    EXPECT_TRUE(Info(path, QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")));
    const int pages = Info(path, QStringLiteral("Pages")).toInt();
    // At least two pages of tasks and one of the key; with fewer, the page breaks would not be
    // tested.
    ASSERT_GE(pages, 3);

    const QString first = Squeezed(path, 1, 1);
    ExpectInOrder(first, {QStringLiteral("Klasse8b–Üben"), QStringLiteral("Name:"), QStringLiteral("Datum:"),
                          Heading(1, "klasse8.koordinatensystem")});
    QString sheet;
    int keyPage = 0;
    for (int page = 1; page <= pages; ++page) {
        const QString text = Squeezed(path, page, page);
        EXPECT_TRUE(text.endsWith(QStringLiteral("Seite%1von%2").arg(page).arg(pages))) << page;
        if (text.contains(QStringLiteral("Lösungen:"))) {
            // Keeps the first page that carries the key's title. The continue keeps the key out of
            // the collected sheet text, where its repeated headings would disturb the counts and
            // the order.
            keyPage = keyPage ? keyPage : page;
            continue;
        }
        sheet += text;
        // A task and its answer rows share their page.
        EXPECT_EQ(text.count(QStringLiteral(".Koordinatensystem")), text.count(QStringLiteral("IstdieZuordnung")))
            << page;
        EXPECT_EQ(text.count(QStringLiteral(".QuadratischeGleichung")), text.count(QStringLiteral("x₁=")))
            << page;
    }
    // A sheet without a key leaves 0 here and fails as well.
    EXPECT_GT(keyPage, 1) << "the key starts on a page of its own";
    QStringList headings;
    for (int n = 1; n <= 9; ++n)
        headings << Heading(n, n % 2 ? "klasse8.koordinatensystem" : "klasse9.quadratische-gleichung");
    ExpectInOrder(sheet, headings);
    // The key repeats the same headings in the same order, so a solution can be found by its
    // number.
    ExpectInOrder(Squeezed(path, keyPage, pages), headings);

    o.key = false;
    const QString bare = Write(dir, "bare.pdf", o);
    // Leaving out the key removes just its pages; the tasks take up as many as before.
    EXPECT_EQ(Info(bare, QStringLiteral("Pages")).toInt(), keyPage - 1);
    EXPECT_FALSE(Squeezed(bare).contains(QStringLiteral("Lösungen")));
}

TEST(Worksheet, KeyGivesWhatTheTaskModelsExpectForTheSameSeed)
{
    // The inequalities come last: on paper a draw whose lines bound no
    // shaded triangle is replaced by the next one of the same draws.
    const std::initializer_list<const char *> ids = {
        "klasse9.quadratische-gleichung", "klasse9.normalparabel",
        "klasse8.schnittpunkt-aus-funktionsgleichung", "klasse8.proportionale-funktionen",
        "klasse8.koordinatensystem", "klasse8.ungleichungen"};
    // Six tasks for six topics give one of each, in the order of the ids. A fresh folder for each
    // seed keeps the files apart.
    for (std::uint64_t seed : {1u, 77u, 4242u}) {
        QTemporaryDir dir;
        const QString path = Write(dir, "key.pdf", Sheet(ids, 6, seed));
        const QString text = Squeezed(path);
        // Only the key is compared. The headings stand in the task part too, and a search from the
        // start would find them there first.
        const QString key = text.mid(text.indexOf(QStringLiteral("Lösungen:")));

        // The same draws through the task models, one task after the other.
        SeededDraws draws(seed);
        QStringList expected;
        const quadraticequation::Task quadratic = quadraticequation::Draw(draws, quadraticequation::Mode::Exercise);
        expected << Heading(1, "klasse9.quadratische-gleichung")
                 << QStringLiteral("x₁=") + S(quadratic.smallerSolution()) + QStringLiteral("x₂=")
                        + S(quadratic.largerSolution());
        const functiongraph::Task parabola = functiongraph::Draw(draws, functiongraph::Mode::NormalParabola);
        // These are the texts the window expects in its boxes, not the polynomial as one string,
        // so the line of the key is put together from them.
        const functiongraph::Expected e = parabola.expectedTexts(functiongraph::Mode::NormalParabola);
        // On paper the factor box the window leaves empty for 1 shows "1".
        expected << Heading(2, "klasse9.normalparabel")
                 << QStringLiteral("f(x)=") + (e.factor.empty() ? QStringLiteral("1") : S(e.factor))
                        + QStringLiteral("x²+") + S(e.middle) + QStringLiteral("x+") + S(e.constant);
        const lineintersection::Task lines = lineintersection::Draw(draws, lineintersection::Mode::FromEquations);
        const lineintersection::ExactPoint crossing = *lines.exactPoint();
        expected << QStringLiteral("3.Schnittpunktberechnung")
                 << QStringLiteral("S(") + S(FractionText(crossing.x)) + u'|' + S(FractionText(crossing.y)) + u')';
        const valuetable::Task table = valuetable::Draw(draws, valuetable::Mode::ProportionalFunctions);
        // Each row begins with its letter and is followed by the values of all columns without
        // separators, as the squeezed table reads. Columns count from 1 up to and including
        // Columns.
        QString xs = QStringLiteral("x"), ys = QStringLiteral("y");
        for (int column = 1; column <= valuetable::Task::Columns; ++column) {
            xs += S(table.xText(column));
            ys += S(table.yText(column));
        }
        expected << Heading(4, "klasse8.proportionale-funktionen") << xs << ys
                 << QStringLiteral("f(x)=") + S(table.slopeText()) + u'x';
        pointcoordinates::Series series;
        // The points are drawn one by one into the series, and the answer to the question depends
        // on all of them. The loop must run its full length, also to leave the draws where the
        // inequalities begin.
        for (int k = 0; k < pointcoordinates::SeriesLength; ++k)
            series.newPoint(draws);
        expected << Heading(5, "klasse8.koordinatensystem")
                 << QStringLiteral("IstdieZuordnungeineFunktion?") + (series.isFunction() ? "Ja" : "Nein")
                 << Heading(6, "klasse8.ungleichungen");
        // For the last topic only the heading is expected here, because the number of replaced
        // draws is not known beforehand.
        ExpectInOrder(key, expected);
        // The inequality task is one of the next draws of the same draws.
        const QString region = key.mid(key.indexOf(Heading(6, "klasse8.ungleichungen")));
        bool found = false;
        // Goes on with the same draws and compares each task with the key until one fits. The
        // limit of 100 ends the search when the key shows something the model does not give.
        for (int draw = 0; draw < 100 && !found; ++draw) {
            const inequalities::Task task = inequalities::Draw(draws, inequalities::Mode::Inequalities);
            QString lines3 = Heading(6, "klasse8.ungleichungen");
            for (int line = 0; line < inequalities::Lines; ++line)
                lines3 += S(inequalities::ColourNames[line]) + S(inequalities::EquationText(task.first(line), task.second(line)));
            // The key must begin with the heading and then every line's colour name and equation,
            // in the model's order; a match further down would not count.
            found = region.startsWith(lines3);
        }
        EXPECT_TRUE(found) << region.toStdString();
    }
}

TEST(Worksheet, SameSeedGivesTheSameSheetAnotherSeedAnotherOne)
{
    QTemporaryDir dir;
    // Starts without topics and takes in every topic the program can put on paper.
    auto o = Sheet({}, 14, 123);
    // The address of each topic is stored in the options, so the loop has to run by reference; the
    // address of a copy would be useless after its turn.
    for (const Topic &topic : Topics())
        if (worksheet::OnPaper(topic))
            o.topics.push_back(&topic);
    // As many topics as tasks, so every topic appears once and a random choice outside the seeded
    // draws would show in any of them.
    ASSERT_EQ(o.topics.size(), 14u);
    const QString a = Squeezed(Write(dir, "a.pdf", o));
    const QString b = Squeezed(Write(dir, "b.pdf", o));
    // The texts are compared and not the files, whose metadata, such as the creation time, may
    // differ from one run to the next.
    EXPECT_EQ(a, b);
    o.seed = 124;
    EXPECT_NE(Squeezed(Write(dir, "c.pdf", o)), a);
}

TEST(Worksheet, TopicListsNameTheirFault)
{
    // Blanks around an id are dropped, and a list of nothing but commas counts as empty. An id is
    // repeated in the message with a line break replaced by "?", so the message stays on one line.
    struct Case {
        const char *ids;
        const char *message; // nullptr: accepted
    } cases[] = {
        {"klasse9.normalparabel", nullptr},
        {" klasse8.geraden , klasse10.rechtwinklige-dreiecke ", nullptr},
        {"klasse9.normalparabel,klasse7.brueche", "Unknown topic 'klasse7.brueche'"},
        {"klasse9.demo.normalparabeln", "demonstration"},
        {"", "No topic given"},
        {",,", "No topic given"},
        {"klasse9.normal\nparabel", "Unknown topic 'klasse9.normal?parabel';"},
    };
    for (const Case &c : cases) {
        QString error;
        const auto topics = worksheet::TopicsFromIds(QString::fromUtf8(c.ids), &error);
        // A result and a message exclude each other here: a case without an expected message must
        // yield topics, the others none.
        EXPECT_EQ(topics.has_value(), c.message == nullptr) << c.ids;
        if (c.message) {
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << error.toStdString();
        }
    }
}

TEST(Worksheet, ATitleIsCutTo200CharactersWithoutControlCharacters)
{
    QTemporaryDir dir;
    auto o = Sheet({"klasse9.quadratische-gleichung"}, 1, 1);
    // Four characters, three of them control characters, and then 1048576 letters. A title of this
    // size would fill many pages if it were not cut.
    o.title = QStringLiteral("Ü\t\r\n") + QString(1 << 20, u'W');
    const QString path = Write(dir, "title.pdf", o);
    const QString first = Squeezed(path, 1, 1);
    // The first four characters use up room before the cut although only the "Ü" is visible, so
    // 200-4 = 196 letters remain. "Name:" has to follow at once, which shows that no further
    // letter was printed.
    EXPECT_TRUE(first.startsWith(QStringLiteral("Ü") + QString(worksheet::MaxTitleLength - 4, u'W') + QStringLiteral("Name:")))
        << first.left(300).toStdString();
    // One page for the task and one for its key: the long title must not push anything onto a
    // further page.
    EXPECT_EQ(Info(path, QStringLiteral("Pages")).toInt(), 2);
}

TEST(Worksheet, AnUnwritablePathLeavesNoFileAndNamesThePath)
{
    QTemporaryDir dir;
    // An ordinary file, so that a path below it cannot be created.
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const auto o = Sheet({"klasse9.quadratische-gleichung"}, 2, 1);
    // Three ways for writing to fail: a folder that does not exist, a file used as a folder, and a
    // folder given as the target itself.
    for (const QString &path : {dir.filePath(QStringLiteral("missing/sheet.pdf")),
                                dir.filePath(QStringLiteral("plain/sheet.pdf")), dir.path()}) {
        QString error;
        EXPECT_FALSE(worksheet::WritePdf(o, path, &error)) << path.toStdString();
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_FALSE(error.contains(u'\n'));
    }
    // The file made by the test is still the only entry: no partly written sheet is left behind,
    // and the missing folder has not been created.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("plain")});
}

TEST(Worksheet, TheDialogSavesAndPrintsTheSheetItsControlsDescribe)
{
    Driver driver;
    driver.shell().Main->show();
    // The call returns while the dialog is open, so the test can operate it from here on. The
    // dialog is then looked up among the top-level windows by its object name, and only a visible
    // one counts.
    driver.shell().Main->item(QStringLiteral("ExtrasArbeitsblatt"))->trigger();
    QWidget *dialog = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Arbeitsblatt") && w->isVisible())
            dialog = w;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Arbeitsblatt"));
    auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("TopicList"));
    auto *count = dialog->findChild<QSpinBox *>(QStringLiteral("CountBox"));
    auto *seed = dialog->findChild<QLineEdit *>(QStringLiteral("SeedEdit"));
    auto *title = dialog->findChild<QLineEdit *>(QStringLiteral("TitleEdit"));
    auto *save = dialog->findChild<QAbstractButton *>(QStringLiteral("SaveButton"));
    auto *message = dialog->findChild<QLabel *>(QStringLiteral("MessageLabel"));
    // The controls are used without further checks below, so a missing or renamed one has to end
    // the test here.
    ASSERT_TRUE(list && count && seed && title && save && message);
    EXPECT_FALSE(seed->text().isEmpty()) << "the seed is shown";
    // A screen reader names every control.
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        // Only controls the user can operate need a name of their own; labels, frames and the
        // inner parts of the tree are passed over.
        if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QAbstractButton *>(w)
            && !qobject_cast<QAbstractSpinBox *>(w) && !qobject_cast<QTreeWidget *>(w))
            continue;
        if (qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            continue; // the spin box's own edit
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        EXPECT_TRUE(face && !face->text(QAccessible::Name).trimmed().isEmpty()) << w->objectName().toStdString();
    }
    // The demonstrations are not offered: 14 topics in their classes.
    int topics = 0;
    // The top level holds the classes and the topics are their children, so only the children are
    // counted.
    for (int group = 0; group < list->topLevelItemCount(); ++group)
        topics += list->topLevelItem(group)->childCount();
    EXPECT_EQ(topics, 14);
    EXPECT_TRUE(list->findItems(QStringLiteral("Demo"), Qt::MatchContains | Qt::MatchRecursive).isEmpty());

    // Without a topic nothing is asked.
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(message->text(), QStringLiteral("Bitte mindestens ein Thema wählen."));
    // No file dialog may have been opened: the missing topic is reported before a file name is
    // asked for.
    EXPECT_EQ(dialog->findChild<QFileDialog *>(), nullptr);

    // Ticked in the opposite order to the list, so that the comparison below can tell the order of
    // the list from the order of ticking.
    list->findItems(QStringLiteral("Quadratische Gleichung"), Qt::MatchExactly | Qt::MatchRecursive)
        .value(0)
        ->setCheckState(0, Qt::Checked);
    list->findItems(QStringLiteral("Geraden"), Qt::MatchExactly | Qt::MatchRecursive).value(0)->setCheckState(0, Qt::Checked);
    count->setFocus();
    // Ctrl+A selects the old content, so the typed keys replace it; otherwise the 5 would be added
    // to the number already there.
    QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(count, QStringLiteral("5"));
    seed->setFocus();
    QTest::keyClick(seed, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(seed, QStringLiteral("31415"));
    title->setFocus();
    QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(title, QStringLiteral("Wiederholung"));

    QTemporaryDir dir;
    // Presses the save button, chooses the path in the dialog and accepts it. An ASSERT inside
    // leaves only this lambda and not the test, so the caller has to check the result itself.
    const auto saveAs = [&](const QString &path) {
        QTest::mouseClick(save, Qt::LeftButton);
        auto *files = dialog->findChild<QFileDialog *>(QStringLiteral("SaveDialog"));
        ASSERT_NE(files, nullptr);
        files->selectFile(path);
        // accept is protected in QFileDialog but public in QDialog, hence the cast. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog *>(files)->accept();
        // Lets events left over from closing the dialog run before the message and the file are
        // looked at.
        QApplication::processEvents();
    };
    const QString path = dir.filePath(QStringLiteral("wiederholung.pdf"));
    saveAs(path);
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(message->text().startsWith(QStringLiteral("Gespeichert:")));

    // The topics come in the order of the list.
    auto o = Sheet({"klasse8.geraden", "klasse9.quadratische-gleichung"}, 5, 31415);
    o.title = QStringLiteral("Wiederholung");
    // The same options written directly, without the dialog, must give the same text. This shows
    // that topics, number, seed and title all arrived from the controls.
    EXPECT_EQ(Squeezed(path), Squeezed(Write(dir, "same.pdf", o)));

    // Printing paints the same pages; here the printer writes them to a file.
    QTest::mouseClick(dialog->findChild<QAbstractButton *>(QStringLiteral("PrintButton")), Qt::LeftButton);
    auto *print = dialog->findChild<QPrintDialog *>(QStringLiteral("PrintDialog"));
    ASSERT_NE(print, nullptr);
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    // The printer has to be redirected before the dialog is ended, because the sheet is printed as
    // soon as it is accepted.
    print->printer()->setOutputFormat(QPrinter::PdfFormat);
    print->printer()->setOutputFileName(printed);
    // done ends the dialog with the accepted result directly, without going through the dialog's
    // own accept step.
    print->done(QDialog::Accepted);
    QApplication::processEvents();
    EXPECT_EQ(message->text(), QStringLiteral("Gedruckt."));
    EXPECT_TRUE(Info(printed, QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")));
    // Printing and saving must agree in the whole text, page numbers and key included.
    EXPECT_EQ(Squeezed(printed), Squeezed(path));

    // The dialog is still usable after a save and a print. A folder that does not exist must lead
    // to the failure message and must not be created on the way.
    saveAs(dir.filePath(QStringLiteral("missing/sheet.pdf")));
    EXPECT_TRUE(message->text().startsWith(QStringLiteral("Nicht gespeichert:")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
    dialog->close();
}
