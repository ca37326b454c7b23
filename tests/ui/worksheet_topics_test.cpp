// Every topic on paper over 200 seeds, as a teacher checks a sheet before
// handing it out: one PDF per topic, written by the program's own writer,
// read back with pdftotext; each key entry is worked out again here from
// what the sheet prints (or, where the givens are only in the picture, from
// the picture's description of the same seeded task), and the pages
// rendered with pdftoppm show no ink of a curve, line, fill or name outside
// its grid.

#include "core/random.h"
#include "core/topics.h"
#include "draw/picture.h"
#include "worksheet/sheet.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string_view>

using namespace quadrivo;

namespace sheetcheck {

constexpr int Seeds = 200;

QString Tool(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    EXPECT_TRUE(p.waitForFinished(120000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << " " << arguments.join(u' ').toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One task of each of the seeds 1 .. 200, each the first task of a sheet
// of the topic with that seed.
std::vector<worksheet::PaperTask> TasksOverSeeds(const char *id)
{
    std::vector<worksheet::PaperTask> tasks;
    for (int seed = 1; seed <= Seeds; ++seed) {
        worksheet::SheetOptions o;
        o.topics = {TopicById(id)};
        o.count = 1;
        o.seed = std::uint64_t(seed);
        tasks.push_back(worksheet::MakeTasks(o).front());
    }
    return tasks;
}

QString WriteSheet(const QTemporaryDir &dir, const QString &name, const std::vector<worksheet::PaperTask> &tasks,
                   bool key)
{
    worksheet::SheetOptions o;
    o.title = QStringLiteral("Probe");
    o.key = key;
    const QString path = dir.filePath(name);
    QString error;
    EXPECT_TRUE(worksheet::WritePdf(o, tasks, path, &error)) << error.toStdString();
    return path;
}

// The text of each task as pdftotext lays it out: on the sheet and in the
// key, found by the task's number before its heading.
struct TaskText {
    QString sheet, key;
};

std::vector<TaskText> TextsOf(const QString &path, const std::vector<worksheet::PaperTask> &tasks)
{
    const QString text = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    const qsizetype keyStart = text.indexOf(QStringLiteral("Lösungen:"));
    EXPECT_GT(keyStart, 0);
    std::vector<TaskText> out(tasks.size());
    for (int part = 0; part < 2; ++part) {
        const QString whole = part == 0 ? text.left(keyStart) : text.mid(keyStart);
        std::vector<qsizetype> starts;
        qsizetype from = 0;
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            // The number and the heading's first word: a picture's label
            // beside the heading (or one clipped above a grid whose x-axis
            // is its top line, still text in the PDF) may fall into the
            // heading's line where pdftotext lays it out.
            const QRegularExpression heading(
                QStringLiteral("%1\\.\\s+\\d*%2")
                    .arg(i + 1)
                    .arg(QRegularExpression::escape(tasks[i].heading.section(u' ', 0, 0))));
            const auto m = heading.match(whole, from);
            EXPECT_TRUE(m.hasMatch()) << "task " << i + 1 << " in " << path.toStdString() << ": "
                                      << whole.mid(whole.indexOf(QStringLiteral("%1.").arg(i + 1), from) - 20, 80).toStdString();
            starts.push_back(m.hasMatch() ? m.capturedStart() : from);
            from = starts.back() + 1;
        }
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            const qsizetype end = i + 1 < tasks.size() ? starts[i + 1] : whole.size();
            (part == 0 ? out[i].sheet : out[i].key) = whole.mid(starts[i], end - starts[i]);
        }
    }
    return out;
}

QString WithoutBlanks(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// A number as a sheet writes it: "-3", "2,59", "1.66", "−2", "3/4", "-1_1/2".
double Number(QString text)
{
    text = text.trimmed().replace(u'\u2212', u'-').replace(u',', u'.');
    const QRegularExpression mixed(QStringLiteral("^([+-]?)(\\d+)_(\\d+)/(\\d+)$"));
    if (const auto m = mixed.match(text); m.hasMatch()) {
        const double size = m.captured(2).toDouble() + m.captured(3).toDouble() / m.captured(4).toDouble();
        return m.captured(1) == QStringLiteral("-") ? -size : size;
    }
    const QRegularExpression quotient(QStringLiteral("^([+-]?\\d+)/([+-]?\\d+)$"));
    if (const auto m = quotient.match(text); m.hasMatch())
        return m.captured(1).toDouble() / m.captured(2).toDouble();
    bool ok = false;
    const double value = text.toDouble(&ok);
    EXPECT_TRUE(ok) << "not a number: " << text.toStdString();
    return value;
}

// ---- Pictures: ink outside the grid ----

// A grid's frame on a rendered page, in its pixels.
struct Frame {
    int page;
    QRect rect;
};

// The grids on a page rendered without the pictures' items: every vertical
// run of ink longer than a quarter of a small plot is a grid line or an
// axis; the runs that lie side by side make one grid, whose outer lines
// are its frame and whose most common ends are its top and bottom.
std::vector<QRect> Grids(const QImage &page, int minimumRun)
{
    struct Run {
        int x, top, bottom;
    };
    std::vector<Run> runs;
    const auto ink = [&](int x, int y) {
        const QRgb p = page.pixel(x, y);
        return std::min({qRed(p), qGreen(p), qBlue(p)}) < 235;
    };
    for (int x = 0; x < page.width(); ++x) {
        int start = -1;
        for (int y = 0; y <= page.height(); ++y) {
            if (y < page.height() && ink(x, y)) {
                if (start < 0)
                    start = y;
                continue;
            }
            if (start >= 0 && y - start >= minimumRun)
                runs.push_back({x, start, y - 1});
            start = -1;
        }
    }
    std::vector<std::vector<Run>> groups;
    for (const Run &run : runs) {
        bool joined = false;
        for (auto &group : groups) {
            const Run &last = group.back();
            const int overlap = std::min(last.bottom, run.bottom) - std::max(last.top, run.top);
            if (run.x - last.x <= 40 && overlap > minimumRun / 2) {
                group.push_back(run);
                joined = true;
                break;
            }
        }
        if (!joined)
            groups.push_back({run});
    }
    std::vector<QRect> grids;
    for (auto &group : groups) {
        if (group.size() < 5)
            continue;
        std::vector<int> tops, bottoms;
        for (const Run &r : group) {
            tops.push_back(r.top);
            bottoms.push_back(r.bottom);
        }
        std::nth_element(tops.begin(), tops.begin() + tops.size() / 2, tops.end());
        std::nth_element(bottoms.begin(), bottoms.begin() + bottoms.size() / 2, bottoms.end());
        grids.push_back(QRect(QPoint(group.front().x, tops[tops.size() / 2]),
                              QPoint(group.back().x, bottoms[bottoms.size() / 2])));
    }
    return grids;
}

constexpr int Dpi = 72;

std::vector<QImage> Render(const QTemporaryDir &dir, const QString &pdf, const QString &prefix)
{
    Tool(QStringLiteral("pdftoppm"),
         {QStringLiteral("-r"), QString::number(Dpi), pdf, dir.filePath(prefix)});
    std::vector<QImage> pages;
    QStringList files = QDir(dir.path()).entryList({prefix + QStringLiteral("*.ppm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        pages.push_back(QImage(dir.filePath(file)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

// The pictures' grids in task order, and the pages: every pixel where the
// items change the page lies within one pixel of a grid, and every grid
// gets some ink of its items.
struct Rendered {
    std::vector<QImage> pages;
    std::vector<Frame> frames;
};

Rendered CheckInkInsideGrids(const QTemporaryDir &dir, const std::vector<worksheet::PaperTask> &tasks,
                             const char *id)
{
    std::vector<worksheet::PaperTask> bare = tasks;
    for (worksheet::PaperTask &task : bare) {
        task.picture->fills.clear();
        task.picture->curves.clear();
        task.picture->lines.clear();
    }
    const QString name = QString::fromLatin1(id);
    Rendered out;
    out.pages = Render(dir, WriteSheet(dir, name + QStringLiteral("-items.pdf"), tasks, false), name + QStringLiteral("-items"));
    const std::vector<QImage> grids =
        Render(dir, WriteSheet(dir, name + QStringLiteral("-bare.pdf"), bare, false), name + QStringLiteral("-bare"));
    EXPECT_EQ(out.pages.size(), grids.size()) << id;
    const int minimumRun = Dpi * 15 / 25; // 15 mm
    int outside = 0;
    for (std::size_t page = 0; page < std::min(out.pages.size(), grids.size()); ++page) {
        const std::vector<QRect> frames = Grids(grids[page], minimumRun);
        std::vector<int> inside(frames.size());
        const QImage &full = out.pages[page], &plain = grids[page];
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x) {
                const QRgb a = full.pixel(x, y), b = plain.pixel(x, y);
                if (std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))}) < 40)
                    continue;
                bool within = false;
                for (std::size_t f = 0; f < frames.size(); ++f)
                    if (frames[f].adjusted(-1, -1, 1, 1).contains(x, y)) {
                        within = true;
                        ++inside[f];
                    }
                if (!within && ++outside <= 5)
                    ADD_FAILURE() << id << ": ink outside every grid on page " << page + 1 << " at " << x << ","
                                  << y;
            }
        for (std::size_t f = 0; f < frames.size(); ++f) {
            EXPECT_GT(inside[f], 0) << id << ": an empty picture on page " << page + 1;
            out.frames.push_back({int(page), frames[f]});
        }
    }
    EXPECT_EQ(outside, 0) << id;
    // Pictures stand one below the other, in task order.
    std::stable_sort(out.frames.begin(), out.frames.end(), [](const Frame &a, const Frame &b) {
        return a.page != b.page ? a.page < b.page : a.rect.top() < b.rect.top();
    });
    EXPECT_EQ(out.frames.size(), tasks.size()) << id;
    return out;
}

} // namespace sheetcheck

using namespace sheetcheck;

// Right triangles: the key follows from the two printed givens, worked out
// here with trigonometry of this test and within half of the key's last
// digit (a hundredth of a cm, a tenth of a degree).
TEST(WorksheetTopics, RightTrianglesKeyFollowsFromThePrintedGivens)
{
    QTemporaryDir dir;
    const auto tasks = TasksOverSeeds("klasse10.rechtwinklige-dreiecke");
    const auto texts = TextsOf(WriteSheet(dir, QStringLiteral("dreiecke.pdf"), tasks, true), tasks);
    const QRegularExpression value(QStringLiteral("(a|b|c|α|β) = (\\d+(?:,\\d+)?) (cm|°)"));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::map<QString, double> given, key;
        for (auto m = value.globalMatch(texts[i].sheet); m.hasNext();) {
            const auto match = m.next();
            given[match.captured(1)] = Number(match.captured(2));
        }
        for (auto m = value.globalMatch(texts[i].key); m.hasNext();) {
            const auto match = m.next();
            key[match.captured(1)] = Number(match.captured(2));
        }
        ASSERT_EQ(given.size(), 2u) << "task " << i + 1 << texts[i].sheet.toStdString();
        ASSERT_EQ(key.size(), 3u) << "task " << i + 1 << texts[i].key.toStdString();
        // The whole triangle from the givens: first a leg and the
        // hypotenuse, or the legs, or a side and an angle.
        const double rad = std::numbers::pi / 180;
        double a = 0, b = 0, c = 0, alpha = 0;
        const auto has = [&](const char *name) { return given.count(QString::fromUtf8(name)) > 0; };
        const auto at = [&](const char *name) { return given.at(QString::fromUtf8(name)); };
        if (has("α") || has("β")) {
            alpha = has("α") ? at("α") * rad : (90 - at("β")) * rad;
            if (has("a"))
                a = at("a"), c = a / std::sin(alpha), b = a / std::tan(alpha);
            else if (has("b"))
                b = at("b"), c = b / std::cos(alpha), a = b * std::tan(alpha);
            else
                c = at("c"), a = c * std::sin(alpha), b = c * std::cos(alpha);
        } else {
            a = has("a") ? at("a") : 0, b = has("b") ? at("b") : 0, c = has("c") ? at("c") : 0;
            if (!has("c"))
                c = std::hypot(a, b);
            else if (!has("a"))
                a = std::sqrt(c * c - b * b);
            else
                b = std::sqrt(c * c - a * a);
            alpha = std::atan2(a, b);
        }
        const std::map<QString, std::pair<double, double>> solved = {
            {QStringLiteral("a"), {a, 0.005}},
            {QStringLiteral("b"), {b, 0.005}},
            {QStringLiteral("c"), {c, 0.005}},
            {QStringLiteral("α"), {alpha / rad, 0.05}},
            {QStringLiteral("β"), {90 - alpha / rad, 0.05}}};
        for (const auto &[name, shown] : key) {
            const auto [exact, half] = solved.at(name);
            EXPECT_LE(std::abs(shown - exact), half + 1e-9)
                << "task " << i + 1 << ": " << name.toStdString() << " = " << shown << ", from the givens "
                << exact;
        }
        EXPECT_GT(c, std::max(a, b)) << "task " << i + 1;
        EXPECT_TRUE(alpha > 0 && alpha < 90 * rad) << "task " << i + 1;
    }
}

// Inequalities: three different lines, no two parallel, that bound a
// triangle inside the grid; the cyan shading is that triangle, and every
// line carries its name on paper.
TEST(WorksheetTopics, InequalitiesBoundAShadedTriangleInsideTheGrid)
{
    QTemporaryDir dir;
    const char *id = "klasse8.ungleichungen";
    const auto tasks = TasksOverSeeds(id);
    const auto texts = TextsOf(WriteSheet(dir, QStringLiteral("ungleichungen.pdf"), tasks, true), tasks);
    const Rendered rendered = CheckInkInsideGrids(dir, tasks, id);
    // "y(x)=" slope "*x" sign intercept, the slope a whole number or a
    // quotient, the intercept a whole number or a quotient with its own sign.
    const QRegularExpression equation(
        QStringLiteral("(Purpur|Blau|Grün)\\s+y\\(x\\)=(-?\\d+(?:/-?\\d+)?)\\*x([+-])(-?\\d+(?:/\\d+)?)"));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        struct Line {
            double m, c;
        };
        std::vector<Line> lines;
        for (auto m = equation.globalMatch(texts[i].key); m.hasNext();) {
            const auto match = m.next();
            const double sign = match.captured(3) == QStringLiteral("-") ? -1 : 1;
            lines.push_back({Number(match.captured(2)), sign * Number(match.captured(4))});
        }
        ASSERT_EQ(lines.size(), 3u) << "task " << i + 1 << texts[i].key.toStdString();
        // The corners, where each two lines cross.
        std::vector<std::pair<double, double>> corners;
        for (std::size_t j = 0; j < 3; ++j)
            for (std::size_t k = j + 1; k < 3; ++k) {
                ASSERT_GT(std::abs(lines[j].m - lines[k].m), 1e-9) << "task " << i + 1 << ": parallel lines";
                const double x = (lines[k].c - lines[j].c) / (lines[j].m - lines[k].m);
                corners.push_back({x, lines[j].m * x + lines[j].c});
                EXPECT_LE(std::abs(corners.back().first), 5 + 1e-9) << "task " << i + 1;
                EXPECT_LE(std::abs(corners.back().second), 5 + 1e-9) << "task " << i + 1;
            }
        const auto side = [](std::pair<double, double> o, std::pair<double, double> a, double x, double y) {
            return (a.first - o.first) * (y - o.second) - (a.second - o.second) * (x - o.first);
        };
        const double area = side(corners[0], corners[1], corners[2].first, corners[2].second) / 2;
        ASSERT_GT(std::abs(area), 0.5) << "task " << i + 1;
        // Distance of a point into the triangle (negative outside).
        const auto depth = [&](double x, double y) {
            double d = 1e9;
            for (int j = 0; j < 3; ++j) {
                const auto a = corners[std::size_t(j)], b = corners[std::size_t((j + 1) % 3)];
                const double s = side(a, b, x, y) * (area > 0 ? 1 : -1)
                                 / std::hypot(b.first - a.first, b.second - a.second);
                d = std::min(d, s);
            }
            return d;
        };
        if (i >= rendered.frames.size())
            continue;
        const Frame &frame = rendered.frames[i];
        const QImage &page = rendered.pages[std::size_t(frame.page)];
        const QRect r = frame.rect;
        int cyanInside = 0, cyanOutside = 0, pixelsInside = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const double ux = -5 + 10.0 * (x + 0.5 - r.left()) / r.width();
                const double uy = 5 - 10.0 * (y + 0.5 - r.top()) / r.height();
                const QRgb p = page.pixel(x, y);
                const bool cyan = qRed(p) < 120 && qGreen(p) > 200 && qBlue(p) > 200;
                const double d = depth(ux, uy);
                if (d > 0.15) {
                    ++pixelsInside;
                    cyanInside += cyan;
                } else if (d < -0.15) {
                    cyanOutside += cyan;
                }
            }
        EXPECT_EQ(cyanOutside, 0) << "task " << i + 1 << ": shading outside the triangle";
        EXPECT_GT(cyanInside, pixelsInside / 2) << "task " << i + 1 << ": the triangle is not shaded";
        // Each line's name on paper.
        for (const picture::Line &line : tasks[i].picture->lines)
            EXPECT_FALSE(line.name.text.isEmpty()) << "task " << i + 1;
    }
}

namespace sheetcheck {

// A function as the key writes it, evaluated at x: terms joined by " + " and
// " − ", each a number, a number before x, x², xⁿ or (x ± d)ⁿ, or such a
// power alone: "x² − 10x + 28", "−(x + 2)³ − 1", "1/2 x² − 3x + 9/2".
double Evaluate(QString text, double x)
{
    text = text.trimmed().replace(u'\u2212', u'-');
    const QRegularExpression term(QStringLiteral(
        "^\\s*([+-])?\\s*(\\d+(?:/\\d+)?)?\\s*(?:(x)|\\(x\\s*([+-])\\s*(\\d+)\\))?([⁰¹²³⁴⁵⁶⁷⁸⁹]*)"));
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    double sum = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        const auto m = term.match(text.mid(at));
        EXPECT_TRUE(m.hasMatch() && m.capturedLength() > 0) << "cannot read " << text.toStdString();
        if (!m.hasMatch() || m.capturedLength() == 0)
            return NAN;
        double value = m.captured(2).isEmpty() ? 1 : Number(m.captured(2));
        if (m.captured(1) == QStringLiteral("-"))
            value = -value;
        const bool variable = !m.captured(3).isEmpty() || !m.captured(5).isEmpty();
        if (variable) {
            const double base = m.captured(3).isEmpty()
                                    ? x + (m.captured(4) == QStringLiteral("-") ? -1 : 1) * m.captured(5).toDouble()
                                    : x;
            int exponent = 0;
            for (const QChar c : m.captured(6))
                exponent = exponent * 10 + int(superscripts.indexOf(c));
            value *= std::pow(base, m.captured(6).isEmpty() ? 1 : exponent);
        }
        sum += value;
        at += m.capturedLength();
    }
    return sum;
}

// The function of a function-graph picture in the pupil's axes: the curve
// is traced about the grid's centre, the axes stand where the picture puts
// them.
double FromPicture(const picture::Picture &p, double x)
{
    const double right = 5 - p.yAxisColumn, up = p.xAxisRow - 5;
    return p.curves.front().f(x - right) + up;
}

} // namespace sheetcheck

// The function-graph topics: the whole function in the key and the boxes as
// the window expects them both give the curve of the picture, and no answer
// box of the key is empty.
TEST(WorksheetTopics, FunctionGraphKeysGiveTheCurveOfThePicture)
{
    struct Case {
        const char *id;
        bool power;
    } cases[] = {{"klasse9.normalparabel", false},
                 {"klasse9.allgemeine-parabel", false},
                 {"klasse9.potenzfunktionen", true}};
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const auto tasks = TasksOverSeeds(c.id);
        const auto texts = TextsOf(WriteSheet(dir, QString::fromLatin1(c.id) + QStringLiteral(".pdf"), tasks, true), tasks);
        CheckInkInsideGrids(dir, tasks, c.id);
        // The boxes' row: factor, x coefficient or summand, (exponent),
        // constant; then the whole function.
        const QRegularExpression boxes(
            c.power ? QStringLiteral("(\\d)f\\(x\\)=(\\S*?)\\(x\\+(\\S+?)\\)\\+(\\S+?)f\\(x\\)=(.*)$")
                    : QStringLiteral("f\\(x\\)=(\\S*?)x²\\+(\\S+?)x\\+(\\S+?)f\\(x\\)=(.*)$"));
        const QRegularExpression whole(QStringLiteral("f\\(x\\) = ([^\\n]*)"));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const picture::Picture &p = *tasks[i].picture;
            const auto b = boxes.match(WithoutBlanks(texts[i].key));
            ASSERT_TRUE(b.hasMatch()) << c.id << " task " << i + 1 << ": " << texts[i].key.toStdString();
            // The whole function follows the boxes' row.
            QRegularExpressionMatch w;
            for (auto all = whole.globalMatch(texts[i].key); all.hasNext();)
                w = all.next();
            ASSERT_TRUE(w.hasMatch()) << c.id << " task " << i + 1;
            const QString box = b.captured(c.power ? 2 : 1);
            EXPECT_FALSE(box.isEmpty()) << c.id << " task " << i + 1 << ": an empty factor box";
            const QString factor = box == QStringLiteral("-") ? QStringLiteral("-1") : box;
            for (double x : {-3.0, -1.0, 0.0, 0.5, 2.0, 4.0}) {
                const double expected = FromPicture(p, x);
                double fromBoxes;
                // The raised exponent stands on a line of its own, before.
                if (c.power)
                    fromBoxes = Number(factor) * std::pow(x + Number(b.captured(3)), b.captured(1).toInt())
                                + Number(b.captured(4));
                else
                    fromBoxes = Number(factor) * x * x + Number(b.captured(2)) * x + Number(b.captured(3));
                EXPECT_NEAR(fromBoxes, expected, 1e-9) << c.id << " task " << i + 1 << " x = " << x;
                EXPECT_NEAR(Evaluate(w.captured(1), x), expected, 1e-9)
                    << c.id << " task " << i + 1 << ": " << w.captured(1).toStdString() << " at x = " << x;
            }
        }
    }
}

namespace sheetcheck {

// "m x + c" of a line row of the key, squeezed: "f(x)=<m>x+<c>".
std::pair<double, double> LineRow(const QString &squeezed, const QString &name)
{
    const QRegularExpression row(QRegularExpression::escape(name) + QStringLiteral("\\(x\\)=(\\S+?)x\\+(\\S+?)(?=[A-Za-z]|$)"));
    const auto m = row.match(squeezed);
    EXPECT_TRUE(m.hasMatch()) << name.toStdString() << " in " << squeezed.toStdString();
    return m.hasMatch() ? std::pair{Number(m.captured(1)), Number(m.captured(2))} : std::pair{double(NAN), double(NAN)};
}

} // namespace sheetcheck

// Lines read off a graph: the key gives the lines of the picture, and S is
// where f and g of the picture cross, each coordinate within half a
// hundredth.
TEST(WorksheetTopics, LineKeysGiveTheLinesOfThePicture)
{
    for (const char *id : {"klasse8.geraden", "klasse8.schnittpunkt-aus-graphen"}) {
        QTemporaryDir dir;
        const bool two = std::string_view(id) != "klasse8.geraden";
        const auto tasks = TasksOverSeeds(id);
        const auto texts = TextsOf(WriteSheet(dir, QString::fromLatin1(id) + QStringLiteral(".pdf"), tasks, true), tasks);
        CheckInkInsideGrids(dir, tasks, id);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const QString key = WithoutBlanks(texts[i].key);
            const auto &lines = tasks[i].picture->lines;
            ASSERT_EQ(lines.size(), two ? 2u : 1u);
            const auto f = LineRow(key, QStringLiteral("f"));
            EXPECT_NEAR(f.first, lines[0].m, 1e-9) << id << " task " << i + 1;
            EXPECT_NEAR(f.second, lines[0].c, 1e-9) << id << " task " << i + 1;
            if (!two)
                continue;
            const auto g = LineRow(key, QStringLiteral("g"));
            EXPECT_NEAR(g.first, lines[1].m, 1e-9) << id << " task " << i + 1;
            EXPECT_NEAR(g.second, lines[1].c, 1e-9) << id << " task " << i + 1;
            ASSERT_NE(lines[0].m, lines[1].m) << id << " task " << i + 1 << ": the lines do not cross";
            const double x = (lines[1].c - lines[0].c) / (lines[0].m - lines[1].m), y = lines[0].m * x + lines[0].c;
            const auto s = QRegularExpression(QStringLiteral("S\\((\\S+?)\\|(\\S+?)\\)")).match(key);
            ASSERT_TRUE(s.hasMatch()) << id << " task " << i + 1 << ": " << key.toStdString();
            EXPECT_LE(std::abs(Number(s.captured(1)) - x), 0.005 + 1e-9) << id << " task " << i + 1;
            EXPECT_LE(std::abs(Number(s.captured(2)) - y), 0.005 + 1e-9) << id << " task " << i + 1;
            for (const picture::Line &line : lines)
                EXPECT_FALSE(line.name.text.isEmpty()) << id << " task " << i + 1;
        }
    }
}

// Parabola and line: the revealed equations give the curve and the line of
// the picture, and S1 and S2 lie on both.
TEST(WorksheetTopics, ParabolaLineKeyGivesThePictureAndItsCrossings)
{
    QTemporaryDir dir;
    const char *id = "klasse9.schnittpunkte-parabel-gerade";
    const auto tasks = TasksOverSeeds(id);
    const auto texts = TextsOf(WriteSheet(dir, QStringLiteral("parabel-gerade.pdf"), tasks, true), tasks);
    CheckInkInsideGrids(dir, tasks, id);
    // "f(x)=-(x+6)²+6", "f(x)=0,5(x+2)²+4"; "g(x)=1,5x-5,5", "g(x)=-x+3,5", "g(x)=-8,5".
    const QRegularExpression parabola(QStringLiteral("f\\(x\\)=(-?)(\\d+(?:,\\d+)?)?\\(x([+-]\\d+)\\)²([+-]\\d+(?:,\\d+)?)?"));
    const QRegularExpression line(QStringLiteral("g\\(x\\)=(?:(-?\\d*(?:,\\d+)?)x)?([+-]?\\d+(?:,\\d+)?)?(?=S|$)"));
    const QRegularExpression point(QStringLiteral("S[12]\\((-?\\d+(?:,\\d+)?)\\|(-?\\d+(?:,\\d+)?)\\)"));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QString key = WithoutBlanks(texts[i].key);
        const picture::Picture &p = *tasks[i].picture;
        const auto f = parabola.match(key), g = line.match(key);
        ASSERT_TRUE(f.hasMatch() && g.hasMatch()) << "task " << i + 1 << ": " << key.toStdString();
        const double a = (f.captured(1).isEmpty() ? 1 : -1) * (f.captured(2).isEmpty() ? 1 : Number(f.captured(2)));
        const double d = Number(f.captured(3)), k = f.captured(4).isEmpty() ? 0 : Number(f.captured(4));
        const QString slope = g.captured(1);
        const double m = slope.isNull() ? 0 : slope == QStringLiteral("-") ? -1 : slope.isEmpty() ? 1 : Number(slope);
        const double c = g.captured(2).isEmpty() ? 0 : Number(g.captured(2));
        for (double x : {-7.0, -2.5, 0.0, 3.0}) {
            EXPECT_NEAR(a * (x + d) * (x + d) + k, p.curves.front().f(x), 1e-9) << "task " << i + 1;
            EXPECT_NEAR(m * x + c, p.lines.front().m * x + p.lines.front().c, 1e-9) << "task " << i + 1;
        }
        int crossings = 0;
        for (auto s = point.globalMatch(key); s.hasNext(); ++crossings) {
            const auto at = s.next();
            const double x = Number(at.captured(1)), y = Number(at.captured(2));
            EXPECT_NEAR(a * (x + d) * (x + d) + k, y, 1e-9) << "task " << i + 1;
            EXPECT_NEAR(m * x + c, y, 1e-9) << "task " << i + 1;
        }
        EXPECT_EQ(crossings, 2) << "task " << i + 1;
        EXPECT_FALSE(p.curves.front().name.text.isEmpty() || p.lines.front().name.text.isEmpty()) << "task " << i + 1;
    }
}

// The topics without a picture, and the point grid: the key solved again
// from the printed task.
TEST(WorksheetTopics, TextTopicsKeysSolveThePrintedTask)
{
    const QString num = QStringLiteral("-?\\d+(?:,\\d+)?");
    struct Case {
        const char *id;
        std::function<void(const TaskText &text, const std::string &where)> check;
    } cases[] = {
        {"klasse9.quadratische-gleichung",
         [&](const TaskText &text, const std::string &where) {
             // "x² - 6x + 9 = 25"
             const auto e = QRegularExpression(QStringLiteral("x² ([+-]) (\\d+)x \\+ (\\d+) = (\\d+)")).match(text.sheet);
             ASSERT_TRUE(e.hasMatch()) << where << text.sheet.toStdString();
             const double b = (e.captured(1) == QStringLiteral("-") ? -1 : 1) * e.captured(2).toDouble();
             const double c = e.captured(3).toDouble() - e.captured(4).toDouble();
             const auto k = QRegularExpression(QStringLiteral("x₁=(%1)x₂=(%1)").arg(num)).match(WithoutBlanks(text.key));
             ASSERT_TRUE(k.hasMatch()) << where << text.key.toStdString();
             const double disc = std::sqrt(b * b - 4 * c);
             EXPECT_NEAR(Number(k.captured(1)), (-b - disc) / 2, 1e-9) << where;
             EXPECT_NEAR(Number(k.captured(2)), (-b + disc) / 2, 1e-9) << where;
         }},
        {"klasse8.schnittpunkt-aus-funktionsgleichung",
         [&](const TaskText &text, const std::string &where) {
             const QString sheet = WithoutBlanks(text.sheet);
             const auto f = LineRow(sheet, QStringLiteral("f")), g = LineRow(sheet, QStringLiteral("g"));
             ASSERT_NE(f.first, g.first) << where;
             const double x = (g.second - f.second) / (f.first - g.first);
             // S exactly, as reduced fractions.
             const QString fraction = QStringLiteral("-?\\d+(?:/\\d+)?");
             const auto s = QRegularExpression(QStringLiteral("S\\((%1)\\|(%1)\\)").arg(fraction)).match(WithoutBlanks(text.key));
             ASSERT_TRUE(s.hasMatch()) << where << text.key.toStdString();
             EXPECT_NEAR(Number(s.captured(1)), x, 1e-9) << where;
             EXPECT_NEAR(Number(s.captured(2)), f.first * x + f.second, 1e-9) << where;
         }},
        {"klasse8.koordinatensystem",
         [&](const TaskText &text, const std::string &where) {
             std::vector<std::pair<int, int>> points;
             for (auto m = QRegularExpression(QStringLiteral("P\\d\\((-?\\d+)\\s*¦\\s*(-?\\d+)\\)")).globalMatch(text.sheet);
                  m.hasNext();) {
                 const auto p = m.next();
                 points.push_back({p.captured(1).toInt(), p.captured(2).toInt()});
             }
             ASSERT_EQ(points.size(), 5u) << where;
             bool function = true;
             for (std::size_t i = 0; i < points.size(); ++i)
                 for (std::size_t j = i + 1; j < points.size(); ++j) {
                     EXPECT_NE(points[i], points[j]) << where << ": a point listed twice";
                     function = function && points[i].first != points[j].first;
                 }
             EXPECT_TRUE(WithoutBlanks(text.key).contains(function ? QStringLiteral("Funktion?Ja")
                                                               : QStringLiteral("Funktion?Nein")))
                 << where;
         }},
        {"klasse9.scheitelpunktform",
         [&](const TaskText &text, const std::string &where) {
             const QString sheet = WithoutBlanks(text.sheet), key = WithoutBlanks(text.key);
             const auto t = QRegularExpression(QStringLiteral("f\\(x\\)=(%1)?x²([+-]%2)x([+-]%2)")
                                                   .arg(QStringLiteral("-?\\d+(?:,\\d+)?"), QStringLiteral("\\d+(?:,\\d+)?")))
                                .match(sheet);
             ASSERT_TRUE(t.hasMatch()) << where << sheet.toStdString();
             const double a = t.captured(1).isEmpty() ? 1 : Number(t.captured(1));
             const double b = Number(t.captured(2)), c = Number(t.captured(3));
             const auto v = QRegularExpression(QStringLiteral("f\\(x\\)=(%1)?\\(x([+-]\\d+)\\)²([+-]\\d+)").arg(num)).match(key);
             ASSERT_TRUE(v.hasMatch()) << where << key.toStdString();
             const double va = v.captured(1).isEmpty() ? 1 : Number(v.captured(1));
             for (double x : {-2.0, 0.0, 1.5, 3.0})
                 EXPECT_NEAR(va * std::pow(x + Number(v.captured(2)), 2) + Number(v.captured(3)), a * x * x + b * x + c,
                             1e-9)
                     << where;
             const auto s = QRegularExpression(QStringLiteral("Scheitelpunkt:S\\((%1)\\|(%1)\\)").arg(num)).match(key);
             ASSERT_TRUE(s.hasMatch()) << where << key.toStdString();
             const double sx = -b / (2 * a);
             EXPECT_NEAR(Number(s.captured(1)), sx, 1e-9) << where;
             EXPECT_NEAR(Number(s.captured(2)), a * sx * sx + b * sx + c, 1e-9) << where;
         }},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const auto tasks = TasksOverSeeds(c.id);
        const auto texts = TextsOf(WriteSheet(dir, QString::fromLatin1(c.id) + QStringLiteral(".pdf"), tasks, true), tasks);
        for (std::size_t i = 0; i < texts.size(); ++i)
            c.check(texts[i], std::string(c.id) + " task " + std::to_string(i + 1) + ": ");
    }
}

// Value tables: the rule of the key gives every cell, the given cells of
// the sheet among them, and enough cells are given to fix the rule.
TEST(WorksheetTopics, ValueTableKeysFollowFromTheGivenCells)
{
    for (const char *id : {"klasse8.proportionale-funktionen", "klasse8.lineare-funktionen"}) {
        QTemporaryDir dir;
        const bool linear = std::string_view(id) == "klasse8.lineare-funktionen";
        const auto tasks = TasksOverSeeds(id);
        const auto texts = TextsOf(WriteSheet(dir, QString::fromLatin1(id) + QStringLiteral(".pdf"), tasks, true), tasks);
        const auto cells = [](const QString &text, const QString &row) {
            const auto m = QRegularExpression(QStringLiteral("(?:^|\\n)\\s*%1((?:\\s+-?\\d+)+)\\s*(?:\\n|$)").arg(row)).match(text);
            QList<double> values;
            for (const QString &cell : m.captured(1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                values << cell.toDouble();
            return values;
        };
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::string where = std::string(id) + " task " + std::to_string(i + 1);
            const QList<double> xs = cells(texts[i].key, QStringLiteral("x")), ys = cells(texts[i].key, QStringLiteral("y"));
            ASSERT_EQ(xs.size(), ys.size()) << where << texts[i].key.toStdString();
            ASSERT_GE(xs.size(), 3) << where;
            const auto rule = QRegularExpression(linear ? QStringLiteral("f\\(x\\)=(-?\\d+)x\\+(-?\\d+)")
                                                        : QStringLiteral("f\\(x\\)=(-?\\d+)x"))
                                  .match(WithoutBlanks(texts[i].key));
            ASSERT_TRUE(rule.hasMatch()) << where << texts[i].key.toStdString();
            const double m = rule.captured(1).toDouble(), c = linear ? rule.captured(2).toDouble() : 0;
            for (qsizetype k = 0; k < xs.size(); ++k)
                EXPECT_EQ(ys[k], m * xs[k] + c) << where;
            const QList<double> given = cells(texts[i].sheet, QStringLiteral("y"));
            EXPECT_GE(given.size(), linear ? 2 : 1) << where;
            for (double y : given)
                EXPECT_TRUE(ys.contains(y)) << where;
        }
    }
}
