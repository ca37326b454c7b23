// The printed class report: the real PDF read back with pdftotext and
// pdfinfo (the header, every pupil and the class, the heads on every page,
// the page numbers), a class too wide for a page, and a file that cannot be
// written.

#include "core/classfigures.h"
#include "reporttext.h"
#include "worksheet/report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quadrivo;

namespace {

// The tests compare with these members and not with copies of the strings: the title is expected
// both as the PDF's Title field and as printed text.
const worksheet::ReportOptions ReportHeader{
    QStringLiteral("Klassenübersicht 9a"),
    {QStringLiteral("Klasse: 9a"), QStringLiteral("Zeitraum: letzte 28 Tage (08.12.2026 bis 04.01.2027)"),
     QStringLiteral("Stand: 04.01.2027")},
    {},
    {},
    {}};

// A class of the pupils with a share of each band in the first topics.
FigureTable ReportTable(const std::vector<std::string> &pupils)
{
    ClassFigures figures{"9a", {}};
    for (const std::string &name : pupils)
        figures.pupils.push_back(NoFigures(name));
    // The pupil index is taken modulo the class size, so the calls below suit a class of any size
    // but zero: with anna alone, pupils 0, 1 and 2 all become anna, who then has figures in topics
    // 0, 1 and 13. Tasks and judged are set alike, so the share is firstTry of tasks, as in 9 of
    // 12 = 75 %.
    const auto set = [&](std::size_t pupil, std::size_t topic, int tasks, int firstTry) {
        TopicTally &t = figures.pupils[pupil % pupils.size()].topics[topic];
        t.tasks = t.judged = tasks;
        t.firstTry = firstTry;
        t.last = 1'800'000'000;
        figures.pupils[pupil % pupils.size()].last = t.last;
    };
    set(0, 0, 12, 9);  // 75 %
    set(1, 1, 5, 5);   // 100 %
    set(2, 13, 4, 1);  // 25 %, in the last topic
    // A fixed text in place of a real formatter keeps the printed date independent of time zone
    // and locale.
    return ClassTable(figures, [](std::int64_t) { return std::string("04.01.2027"); });
}

// The PDF's pages as pdftotext lays them out.
QStringList ReportPages(const QString &path)
{
    return quadrivo::testing::PdfText(path, {QStringLiteral("-layout")});
}

// Takes the line of pdfinfo's output that starts with the field and a colon, and returns the rest
// without its padding, such as "842 x 595 pts (A4)" for "Page size". MultilineOption is needed
// because ^ would otherwise match only at the start of the whole output. A field that is not found
// gives an empty string.
QString ReportInfo(const QString &path, const QString &field)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QRegularExpression(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption)
        .match(QString::fromUtf8(p.readAllStandardOutput()))
        .captured(1)
        .trimmed();
}

// The file lies in the caller's QTemporaryDir, which deletes its contents when destroyed, so the
// directory must live as long as the path is used. The path is returned even if the write failed.
QString WrittenReport(const QTemporaryDir &dir, const FigureTable &table)
{
    const QString path = dir.filePath(QStringLiteral("bericht.pdf"));
    QString error;
    EXPECT_TRUE(worksheet::WriteReportPdf(ReportHeader, table, path, &error)) << error.toStdString();
    return path;
}

} // namespace

TEST(ClassReport, OnePageWithTheHeaderEveryPupilTheClassTheSharesAndTheLegend)
{
    QTemporaryDir dir;
    const QString path = WrittenReport(dir, ReportTable({"anna", "ben", "carl"}));
    EXPECT_EQ(ReportInfo(path, QStringLiteral("Title")), ReportHeader.title);
    // «842 x 595 pts (A4)»: landscape.
    const QStringList size = ReportInfo(path, QStringLiteral("Page size")).split(u' ');
    // Split at the blanks, the size has five parts: 842, x, 595, pts and (A4). The assertion
    // guards the indexes 0, 2 and 4.
    ASSERT_EQ(size.size(), 5);
    EXPECT_GT(size[0].toDouble(), size[2].toDouble());
    EXPECT_EQ(size[4], QStringLiteral("(A4)"));

    const QStringList pages = ReportPages(path);
    ASSERT_EQ(pages.size(), 1);
    QStringList wanted = ReportHeader.lines;
    wanted << ReportHeader.title << QStringLiteral("anna") << QStringLiteral("ben") << QStringLiteral("carl")
           << QStringLiteral("ganze Klasse") << QStringLiteral("75 % (12)") << QStringLiteral("100 % (5)")
           << QStringLiteral("25 % (4)") << QStringLiteral("Seite 1 von 1");
    for (ShareBand band : {ShareBand::Low, ShareBand::Middle, ShareBand::High, ShareBand::None})
        wanted << QString::fromStdString(BandText(band));
    for (const QString &want : wanted)
        EXPECT_TRUE(pages[0].contains(want)) << want.toStdString() << "\n" << pages[0].toStdString();
}

TEST(ClassReport, RowsThatDoNotFitGoOnPagesThatRepeatTheHead)
{
    std::vector<std::string> pupils;
    // The number is padded to two digits, kind01 to kind60, so that no name is part of another.
    // Unpadded, kind1 would also be found in kind10 and the count of one below would fail.
    for (int i = 1; i <= 60; ++i)
        pupils.push_back(QStringLiteral("kind%1").arg(i, 2, 10, QChar(u'0')).toStdString());
    QTemporaryDir dir;
    const QStringList pages = ReportPages(WrittenReport(dir, ReportTable(pupils)));
    ASSERT_GT(pages.size(), 1);

    const QString all = pages.join(QString());
    // A row lost at a page break gives 0 hits, a row printed on both sides of it gives 2.
    for (const std::string &pupil : pupils)
        EXPECT_EQ(all.count(QString::fromStdString(pupil)), 1) << pupil;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].contains(ReportHeader.title), i == 0) << i;
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Zuletzt"))) << i << "\n" << pages[i].toStdString();
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Seite %1 von %2").arg(i + 1).arg(pages.size()))) << i;
        // The class row closes the table, so it belongs on the last page alone; i counts from 0.
        EXPECT_EQ(pages[i].contains(QStringLiteral("ganze Klasse")), i + 1 == pages.size()) << i;
    }
}

TEST(ClassReport, AHeadingIsALineOfItsOwnAndATableWithoutColoursHasNoLegend)
{
    QTemporaryDir dir;
    const FigureTable table =
        ProgressTable(NoFigures("anna").topics, false, [](std::int64_t) { return std::string("04.01.2027"); });
    const QString path = WrittenReport(dir, table);
    // QStringList::contains compares whole entries, so a heading is found just when it stands
    // alone on its trimmed line. The legend check joins the lines and searches for a part of the
    // text instead.
    QStringList lines;
    for (const QString &page : ReportPages(path))
        for (const QString &line : page.split(u'\n'))
            lines << line.trimmed();
    for (const char *heading : {"Klasse 8", "Klasse 9", "Klasse 10"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(heading))) << heading;
    EXPECT_FALSE(lines.join(u'\n').contains(QString::fromStdString(BandText(ShareBand::Low))));
}

TEST(ClassReport, APathInAMissingFolderFailsWithAMessageAndLeavesNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fehlt/bericht.pdf"));
    QString error;
    EXPECT_FALSE(worksheet::WriteReportPdf(ReportHeader, ReportTable({"anna"}), path, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot write '%1'").arg(path))) << error.toStdString();
    EXPECT_FALSE(error.contains(u'\n'));
    EXPECT_FALSE(QFileInfo::exists(path));
    // The folder "fehlt" must not have been created on the way either.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(ClassReport, AClassTooWideForAPageGoesOnWithItsNamesAndPrintsEveryTextWhole)
{
    // 30 pupils, some with long names, a share in every topic, and the
    // class's longest mistake in each.
    ClassFigures figures{"10c", {}, std::vector<std::string>(ClassTopics().size(), "lines.intercept-x-axis")};
    for (int i = 0; i < 30; ++i) {
        PupilFigures p = NoFigures(i % 5 == 0 ? "maximilian-alexander-" + std::to_string(i) : "kind-" + std::to_string(i));
        p.last = 1'800'000'000;
        for (std::size_t t = 0; t < p.topics.size(); ++t) {
            TopicTally &x = p.topics[t];
            x.tasks = x.judged = 100 + i;
            // The remainder keeps firstTry below the number of tasks: pupil 3 in topic 10 has 21 +
            // 130 = 151, and 151 % 103 leaves 48 of 103.
            x.firstTry = (i * 7 + int(t) * 13) % x.tasks;
        }
        figures.pupils.push_back(std::move(p));
    }
    const ClassReport report = MakeClassReport(figures, "Schuljahr (01.08.2026 bis 04.01.2027)", 1'800'000'000,
                                               "04.01.2027 10:15", [](std::int64_t) { return std::string("04.01.2027"); },
                                               true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("breit.pdf"));
    QString error;
    ASSERT_TRUE(worksheet::WriteClassReportPdf(report, path, &error)) << error.toStdString();
    // With QUADRIVO_SHOTS set to a folder, the PDF is copied there before the checks, so it is
    // kept even if they fail. QFile::copy does not overwrite an existing file.
    if (const QByteArray shots = qgetenv("QUADRIVO_SHOTS"); !shots.isEmpty())
        QFile::copy(path, QString::fromLocal8Bit(shots) + QStringLiteral("/klassenbericht-breit.pdf"));
    quadrivo::testing::ExpectTheReportHoldsTheTableWhole(path, report.table);

    // The last topic's pages are not the first topic's, and hold every name.
    const QStringList pages = ReportPages(path);
    ASSERT_GT(pages.size(), 2);
    QStringList namesBeside;
    for (const QString &page : pages) {
        // Inequality of two truth values demands exactly one of the two words on each page, so the
        // first and the last topic may not share one.
        EXPECT_NE(page.contains(QStringLiteral("Koordinatensystem")), page.contains(QStringLiteral("Dreiecken")))
            << page.toStdString();
        // The blank after the name stops kind-1 from matching in kind-11.
        if (page.contains(QStringLiteral("Dreiecken")))
            for (const PupilFigures &p : figures.pupils)
                if (page.contains(QString::fromStdString(p.pupil) + u' '))
                    namesBeside << QString::fromStdString(p.pupil);
    }
    // A missing name lowers this sum, and a name on two of the last topic's pages raises it.
    EXPECT_EQ(namesBeside.size(), 30) << namesBeside.join(u',').toStdString();
    for (qsizetype i = 0; i < pages.size(); ++i)
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Seite %1 von %2").arg(i + 1).arg(pages.size()))) << i;
}
