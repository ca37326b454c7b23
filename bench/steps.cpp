// The exercise steps a learner feels, measured on the real windows driven
// headless through their handlers: every "Neu" with its drawing, every
// "Prüfen", and the steps that redraw while the learner works. Also our
// Canvas against QPainter on the same grid. After the run a table gives each
// median beside its goal.
//
//   ./scripts/quadrivo.sh bench   (or build-bench/quadrivo_bench)

#include "core/random.h"
#include "draw/canvas.h"
#include "draw/smallplot.h"
#include "shell/mainwindow.h"
#include "shell/shell.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace quadrivo;

namespace {

// The program with every window, as the learner leaves it.
struct Program {
    Shell shell;

    QWidget *open(const char *item)
    {
        shell.Main->item(QString::fromLatin1(item))->trigger();
        QApplication::processEvents();
        return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : nullptr;
    }
    QWidget *window(const char *name) { return shell.window(QString::fromLatin1(name)); }
    template <class T = QWidget> T *control(const char *window, const char *name)
    {
        T *c = shell.window(QString::fromLatin1(window))->findChild<T *>(QString::fromLatin1(name));
        if (!c) {
            std::fprintf(stderr, "no control %s.%s\n", window, name);
            std::abort();
        }
        return c;
    }
    void click(const char *window, const char *button) { control<QAbstractButton>(window, button)->click(); }
    void close(const char *window) { shell.window(QString::fromLatin1(window))->close(); }
};

Program *program = nullptr;

// Goals in milliseconds, by benchmark name.
struct Goal {
    std::string name;
    double ms;
};
std::vector<Goal> goals;

void step(const std::string &name, double goalMs, std::function<void()> setUp, std::function<void()> work)
{
    goals.push_back({name, goalMs});
    benchmark::RegisterBenchmark(name.c_str(), [setUp, work](benchmark::State &state) {
        setUp();
        for (auto _ : state)
            work();
    })->Unit(benchmark::kMicrosecond);
}

constexpr double HandlerGoal = 1.0;  // a sixteenth of a 60 Hz frame
constexpr double TrackBarGoal = 2.0; // dragging stays smooth at 120 Hz

void registerParabel()
{
    auto open = [](const char *entry) {
        return [entry] {
            program->open(entry);
        };
    };
    step("Parabel/Neu Normalparabel", HandlerGoal, open("Normalparabel"),
         [] { program->click("Parabel", "Button3"); });
    step("Parabel/Neu Allgemeine Parabel", HandlerGoal, open("AllgemeineParabeln"),
         [] { program->click("Parabel", "Button3"); });
    step("Parabel/Neu Potenzfunktion", HandlerGoal, open("Potenzfunktionen1"),
         [] { program->click("Parabel", "Button3"); });
    step("Parabel/Prüfen Allgemeine Parabel", HandlerGoal,
         [] {
             program->open("AllgemeineParabeln");
             program->click("Parabel", "Button3");
         },
         [] { program->click("Parabel", "Button1"); });
    step("Parabel/Neu Gerade", HandlerGoal, open("Geraden1"), [] { program->click("Parabel", "Button2"); });
    step("Parabel/Prüfen Gerade", HandlerGoal,
         [] {
             program->open("Geraden1");
             program->click("Parabel", "Button2");
         },
         [] { program->click("Parabel", "Button5"); });
}

void registerValueTables()
{
    for (auto [entry, window] : {std::pair{"ProportiohnaleFunktionen1", "BtnBottomDlg2"},
                                 std::pair{"Funktionen1", "BtnBottomDlg3"}}) {
        const std::string name = window;
        step(name + "/Neu", HandlerGoal, [entry = entry] { program->open(entry); },
             [window = window] { program->click(window, "Button2"); });
        step(name + "/Prüfen", HandlerGoal,
             [entry = entry, window = window] {
                 program->open(entry);
                 program->click(window, "Button2");
             },
             [window = window] { program->click(window, "Button1"); });
    }
}

void registerScheitel()
{
    auto opened = [] {
        program->open("MenuItem7");
        program->click("Unitscheitel", "Button1");
    };
    step("Unitscheitel/Neu", HandlerGoal, [] { program->open("MenuItem7"); },
         [] { program->click("Unitscheitel", "Button1"); });
    step("Unitscheitel/Prüfen", HandlerGoal, opened, [] { program->click("Unitscheitel", "Button2"); });
    step("Unitscheitel/Track bar move", TrackBarGoal, opened, [] {
        auto *bar = program->control<QSlider>("Unitscheitel", "TrackBar2");
        bar->setValue(bar->value() == 3 ? -3 : 3);
    });
    step("Unitscheitel/Worksheet line on typing", HandlerGoal,
         [opened] {
             opened();
             program->click("Unitscheitel", "Button3");
         },
         [] {
             auto *edit = program->control<QLineEdit>("Unitscheitel", "Edit9");
             edit->setText(edit->text() == QLatin1String("2") ? QStringLiteral("3") : QStringLiteral("2"));
         });
}

void registerUngleichung()
{
    auto opened = [] {
        program->open("Ungleichungen1");
        program->click("BtnBottomDlg1", "Button1");
    };
    // "Neu" draws the lines, floods the region (at most the whole picture)
    // and draws the grid over it.
    step("BtnBottomDlg1/Neu", HandlerGoal, [] { program->open("Ungleichungen1"); },
         [] { program->click("BtnBottomDlg1", "Button1"); });
    step("BtnBottomDlg1/Prüfen", HandlerGoal, opened, [] { program->click("BtnBottomDlg1", "Button2"); });
    step("BtnBottomDlg1/Kopieren", HandlerGoal, opened, [] { program->click("BtnBottomDlg1", "Button3"); });
}

// The small plot's grid and axes: our canvas against QPainter without
// antialiasing, on a picture of the same size.
void registerCanvasPair()
{
    goals.push_back({"Grid/Canvas", -1});
    benchmark::RegisterBenchmark("Grid/Canvas", [](benchmark::State &state) {
        Canvas canvas(353, 321);
        for (auto _ : state) {
            smallplot::Bildaufbau(canvas);
            smallplot::Raster(canvas);
            canvas.setPenColor(qRgb(0, 0, 0));
            canvas.line(170, 10, 170, 327);
            canvas.line(20, 170, 330, 170);
            for (int i = 0; i <= 10; ++i) {
                canvas.line(165, 20 + 30 * i, 175, 20 + 30 * i);
                canvas.line(20 + 30 * i, 165, 20 + 30 * i, 175);
            }
            benchmark::DoNotOptimize(canvas.image().constBits());
        }
    })->Unit(benchmark::kMicrosecond);
    goals.push_back({"Grid/QPainter", -1});
    benchmark::RegisterBenchmark("Grid/QPainter", [](benchmark::State &state) {
        QImage image(353, 321, QImage::Format_RGB32);
        for (auto _ : state) {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillRect(image.rect(), Qt::white);
            p.setPen(QColor(0xff0000));
            for (int i = 0; i <= 10; ++i) {
                p.drawLine(20, 20 + 30 * i, 319, 20 + 30 * i);
                p.drawLine(20 + 30 * i, 20, 20 + 30 * i, 319);
            }
            p.setPen(Qt::black);
            p.drawLine(170, 10, 170, 326);
            p.drawLine(20, 170, 329, 170);
            for (int i = 0; i <= 10; ++i) {
                p.drawLine(165, 20 + 30 * i, 174, 20 + 30 * i);
                p.drawLine(20 + 30 * i, 165, 20 + 30 * i, 174);
            }
            p.end();
            benchmark::DoNotOptimize(image.constBits());
        }
    })->Unit(benchmark::kMicrosecond);
}

// Keeps the median of each benchmark for the table of goals.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medianMs[run.run_name.function_name] = run.GetAdjustedRealTime() / 1000.0;
            else if (run.run_type == Run::RT_Iteration && !medianMs.count(run.run_name.function_name))
                medianMs[run.run_name.function_name] = run.GetAdjustedRealTime() / 1000.0;
        }
    }
    std::map<std::string, double> medianMs;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpApplication();
    Randomize();
    Program p;
    program = &p;
    p.shell.Main->show();

    registerParabel();
    registerValueTables();
    registerScheitel();
    registerUngleichung();
    registerCanvasPair();

    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-45s %10s %10s\n", "step", "median ms", "goal ms");
    for (const Goal &g : goals) {
        const auto it = reporter.medianMs.find(g.name);
        if (it == reporter.medianMs.end() || g.ms < 0)
            continue;
        std::printf("%-45s %10.3f %10.3f  %s\n", g.name.c_str(), it->second, g.ms,
                    it->second <= g.ms ? "ok" : "MISSED");
    }
    const auto canvas = reporter.medianMs.find("Grid/Canvas");
    const auto painter = reporter.medianMs.find("Grid/QPainter");
    if (canvas != reporter.medianMs.end() && painter != reporter.medianMs.end())
        std::printf("%-45s %10.3f %10.3f  %s\n", "Grid: Canvas / QPainter (ratio)",
                    canvas->second / painter->second, 1.0,
                    canvas->second <= painter->second ? "ok" : "MISSED");
    return 0;
}
