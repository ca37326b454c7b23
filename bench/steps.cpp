// The exercise steps a learner feels, measured on the real windows driven
// headless through their handlers: every "Neu" with its drawing, every
// "Prüfen", and the steps that redraw while the learner works. Also our
// Canvas against QPainter on the same grid. After the run a table gives each
// median beside its goal.
//
//   ./scripts/quadrivo.sh bench   (or build-bench/quadrivo_bench)
//
// The table shows the median of the wall-clock time and of the main
// thread's CPU time per step (Google Benchmark's CPU time is that of the
// thread that runs the step) and judges the goal on the CPU time: the steps
// never wait for anything (no socket, no other thread; only the record
// writes a file), so the two are about equal on an idle machine, and on a
// busy one the CPU time leaves out the time in which other programs had the
// processor. The one step with a school server hands the answer to the
// sender's thread and does not wait for it; that thread's time is not
// counted, as the window never waits for it.

#include "draw/canvas.h"
#include "draw/smallplot.h"
#include "shell/mainwindow.h"
#include "shell/serverlink.h"
#include "core/classfigures.h"
#include "core/practice.h"
#include "hints/topics.h"
#include "record/record.h"
#include "shell/shell.h"
#include "windows/classview.h"
#include "shell/windowtable.h"
#include "widgets/errorbox.h"
#include "worksheet/sheet.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace quadrivo;

namespace {

// The program with every window, as the learner leaves it.
struct Program {
    SteadyClock clock;
    Shell shell{clock};

    // Closes what the last benchmark left open, then chooses a menu entry.
    void open(const char *item)
    {
        for (const WindowRow &row : WindowTable())
            if (QWidget *w = window(row.name); w->isVisible())
                w->close();
        shell.Main->item(QString::fromLatin1(item))->trigger();
        QApplication::processEvents();
    }
    QWidget *window(const char *name) { return shell.window(QString::fromLatin1(name)); }
    template <class T = QWidget> T *control(const char *window, const char *name)
    {
        T *c = this->window(window)->findChild<T *>(QString::fromLatin1(name));
        if (!c) {
            std::fprintf(stderr, "no control %s.%s\n", window, name);
            std::abort();
        }
        return c;
    }
    void click(const char *window, const char *button) { control<QAbstractButton>(window, button)->click(); }
    void type(const char *window, const char *edit, const char *text)
    {
        control<QLineEdit>(window, edit)->setText(QString::fromUtf8(text));
    }
    // Empties the verdict lines, so that "Prüfen" writes them anew.
    void clear(const char *window, std::initializer_list<const char *> labels)
    {
        for (const char *l : labels)
            control<QLabel>(window, l)->clear();
    }
    void hide(const char *window, std::initializer_list<const char *> controls)
    {
        for (const char *c : controls)
            control(window, c)->hide();
    }
};

Program *program = nullptr;

// Goals in milliseconds, by benchmark name; a negative goal is not judged.
struct Goal {
    std::string name;
    double ms;
};
std::vector<Goal> goals;

using Action = std::function<void()>;

// A step measured on a window: setUp runs once, reset before each round
// with the clock stopped (it undoes what the step changed, so that every
// round does the step's full work), work is what is timed.
void step(const std::string &name, double goalMs, Action setUp, Action work, Action reset = {})
{
    goals.push_back({name, goalMs});
    benchmark::RegisterBenchmark(name.c_str(), [setUp, work, reset](benchmark::State &state) {
        setUp();
        for (auto _ : state) {
            if (reset) {
                state.PauseTiming();
                reset();
                state.ResumeTiming();
            }
            work();
        }
    })->Unit(benchmark::kMicrosecond)->MinTime(0.2);
}

Action open(const char *entry)
{
    return [entry] { program->open(entry); };
}

Action click(const char *window, const char *button)
{
    return [window, button] { program->click(window, button); };
}

// Opens the window and poses a first task.
Action openAndNew(const char *entry, const char *window, const char *neu)
{
    return [=] {
        program->open(entry);
        program->click(window, neu);
    };
}

constexpr double HandlerGoal = 1.0;  // a sixteenth of a 60 Hz frame
constexpr double TrackBarGoal = 2.0; // dragging stays smooth at 120 Hz

void registerParabel()
{
    step("Parabel/Neu Normalparabel", HandlerGoal, open("Normalparabel"), click("Parabel", "Button3"));
    step("Parabel/Neu Allgemeine Parabel", HandlerGoal, open("AllgemeineParabeln"), click("Parabel", "Button3"));
    step("Parabel/Neu Potenzfunktion", HandlerGoal, open("Potenzfunktionen1"), click("Parabel", "Button3"));
    step("Parabel/Neu Exponentialfunktion (Demo)", HandlerGoal, open("Exponentialfunktionen1"),
         click("Parabel", "Button3"));
    step("Parabel/Prüfen Allgemeine Parabel", HandlerGoal,
         [] {
             program->open("AllgemeineParabeln");
             program->click("Parabel", "Button3");
             program->type("Parabel", "Edit2", "3");
         },
         click("Parabel", "Button1"), [] { program->clear("Parabel", {"Label2"}); });
    step("Parabel/Neu Gerade", HandlerGoal, open("Geraden1"), click("Parabel", "Button2"));
    step("Parabel/Prüfen Gerade", HandlerGoal,
         [] {
             program->open("Geraden1");
             program->click("Parabel", "Button2");
             program->type("Parabel", "Edit1", "2");
             program->type("Parabel", "Edit2", "1");
         },
         click("Parabel", "Button5"), [] { program->clear("Parabel", {"Label2"}); });
}

void registerQGleichung()
{
    step("qgleichung/Neu", HandlerGoal, open("QuadratischeGleichung2"), click("qgleichung", "Button2"));
    step("qgleichung/Neu (Demo)", HandlerGoal, open("QuadratischeGleichung3"), click("qgleichung", "Button2"));
    step("qgleichung/Prüfen", HandlerGoal,
         [] {
             openAndNew("QuadratischeGleichung2", "qgleichung", "Button2")();
             program->type("qgleichung", "Edit1", "2");
             program->type("qgleichung", "Edit2", "-3");
         },
         click("qgleichung", "Button1"), [] { program->clear("qgleichung", {"Label9"}); });
}

void registerValueTables()
{
    for (auto [entry, window] : {std::pair{"ProportiohnaleFunktionen1", "BtnBottomDlg2"},
                                 std::pair{"Funktionen1", "BtnBottomDlg3"}}) {
        const std::string name = window;
        step(name + "/Neu", HandlerGoal, open(entry), click(window, "Button2"));
        step(name + "/Prüfen", HandlerGoal, openAndNew(entry, window, "Button2"), click(window, "Button1"),
             [window = window] { program->clear(window, {"Label1"}); });
    }
}

void registerGleichung()
{
    step("gleichung/Neu aus Graphen", HandlerGoal, open("MenuSPausGr"), click("gleichung", "Button2"));
    step("gleichung/Prüfen aus Graphen", HandlerGoal,
         [] {
             openAndNew("MenuSPausGr", "gleichung", "Button2")();
             for (const char *edit : {"Edit1", "Edit2", "Edit3", "Edit4"})
                 program->type("gleichung", edit, "1");
         },
         click("gleichung", "Button5"),
         [] {
             program->clear("gleichung", {"Label2", "Label6", "Label9"});
             program->hide("gleichung", {"Label2", "Label6", "Button7"});
         });
    step("gleichung/S anzeigen", HandlerGoal, openAndNew("MenuSPausGr", "gleichung", "Button2"),
         click("gleichung", "Button7"), [] { program->hide("gleichung", {"Label9"}); });
    step("gleichung/Neu aus Funktionsgleichung", HandlerGoal, open("MenuSPausFgl"), click("gleichung", "Button8"));
    step("gleichung/Prüfen aus Funktionsgleichung", HandlerGoal,
         [] {
             openAndNew("MenuSPausFgl", "gleichung", "Button8")();
             program->type("gleichung", "Edit5", "1");
             program->type("gleichung", "Edit6", "2");
         },
         click("gleichung", "Button9"), [] { program->hide("gleichung", {"Image1", "Label9"}); });
}

void registerUngleichung()
{
    // "Neu" draws the lines, floods the region (at most the whole picture)
    // and draws the grid over it.
    step("BtnBottomDlg1/Neu", HandlerGoal, open("Ungleichungen1"), click("BtnBottomDlg1", "Button1"));
    step("BtnBottomDlg1/Prüfen", HandlerGoal, openAndNew("Ungleichungen1", "BtnBottomDlg1", "Button1"),
         click("BtnBottomDlg1", "Button2"), [] { program->hide("BtnBottomDlg1", {"StringGrid1"}); });
    step("BtnBottomDlg1/Kopieren", HandlerGoal, openAndNew("Ungleichungen1", "BtnBottomDlg1", "Button1"),
         click("BtnBottomDlg1", "Button3"));
}

void registerTrig()
{
    step("TrigForm/Neu", HandlerGoal, open("MenuItem5"), click("TrigForm", "Button2"));
    step("TrigForm/Prüfen", HandlerGoal, openAndNew("MenuItem5", "TrigForm", "Button2"),
         click("TrigForm", "Button1"),
         [] { program->clear("TrigForm", {"Label6", "Label7", "Label8", "Label9", "Label10"}); });
}

void registerScheitel()
{
    const Action opened = openAndNew("MenuItem7", "Unitscheitel", "Button1");
    auto moveTrackBar = [] {
        auto *bar = program->control<QSlider>("Unitscheitel", "TrackBar2");
        bar->setValue(bar->value() == 3 ? -3 : 3);
    };
    step("Unitscheitel/Neu", HandlerGoal, open("MenuItem7"), click("Unitscheitel", "Button1"));
    step("Unitscheitel/Prüfen", HandlerGoal, opened, click("Unitscheitel", "Button2"),
         [] { program->clear("Unitscheitel", {"StaticText4", "StaticText9", "StaticText10"}); });
    step("Unitscheitel/Track bar move", TrackBarGoal, opened, moveTrackBar);
    // The same move with the repaint that follows it in the event loop.
    step("Unitscheitel/Track bar move + repaint", TrackBarGoal, opened, [moveTrackBar] {
        moveTrackBar();
        QApplication::processEvents();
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

void registerFunktion()
{
    // The question after five points and its verdict are message boxes;
    // answering them gives the next point.
    auto answerBoxes = [] {
        for (bool open = true; open;) {
            open = false;
            for (QMessageBox *box : program->window("Funktion")->findChildren<QMessageBox *>())
                if (box->isVisible()) {
                    box->done(QMessageBox::Yes);
                    open = true;
                }
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const Action opened = [] {
        openAndNew("Koordinatensystem1", "Funktion", "Button1")();
        program->click("Funktion", "button2");
    };
    step("Funktion/Neues Koordinatensystem", HandlerGoal, open("Koordinatensystem1"), click("Funktion", "Button1"));
    // Every sixth one opens the question instead.
    step("Funktion/Neuer Punkt", HandlerGoal, opened, click("Funktion", "button2"), answerBoxes);
    // The click is the check: a mark on the grid and the verdict.
    step("Funktion/Klick auf das Gitter (Prüfen)", HandlerGoal, opened, [] {
        QWidget *grid = program->control("Funktion", "Zeichenflaeche");
        const QPointF at(405, 305);
        QMouseEvent press(QEvent::MouseButtonPress, at, grid->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(grid, &press);
    });
}

void registerSchnParGer()
{
    step("KoSchnParGer/Neu", HandlerGoal, open("SchnParGer"), click("KoSchnParGer", "Button1"));
    step("KoSchnParGer/Prüfen", HandlerGoal, openAndNew("SchnParGer", "KoSchnParGer", "Button1"),
         click("KoSchnParGer", "Button2"),
         [] { program->clear("KoSchnParGer", {"StaticText5", "StaticText6", "StaticText7", "StaticText8"}); });
}

// The small plot's grid and axes: our canvas against QPainter without
// antialiasing, on a picture of the same size.
void registerCanvasPair()
{
    goals.push_back({"Grid/Canvas", -1});
    benchmark::RegisterBenchmark("Grid/Canvas", [](benchmark::State &state) {
        Canvas canvas(353, 321);
        for (auto _ : state) {
            smallplot::ClearToWhite(canvas);
            smallplot::DrawGrid(canvas);
            canvas.setPenColor(qRgb(0, 0, 0));
            canvas.line(170, 10, 170, 327);
            canvas.line(20, 170, 330, 170);
            for (int i = 0; i <= 10; ++i) {
                canvas.line(165, 20 + 30 * i, 175, 20 + 30 * i);
                canvas.line(20 + 30 * i, 165, 20 + 30 * i, 175);
            }
            benchmark::DoNotOptimize(canvas.image().constBits());
        }
    })->Unit(benchmark::kMicrosecond)->MinTime(0.2);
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
    })->Unit(benchmark::kMicrosecond)->MinTime(0.2);
}

// The worst flood fill of the inequalities picture: all of it.
void registerFloodFill()
{
    goals.push_back({"Canvas/Flood fill of a whole 337 × 337 picture", HandlerGoal});
    benchmark::RegisterBenchmark("Canvas/Flood fill of a whole 337 × 337 picture", [](benchmark::State &state) {
        Canvas canvas(337, 337);
        QRgb colours[] = {qRgb(0, 255, 255), qRgb(255, 255, 255)};
        int i = 0;
        for (auto _ : state) {
            canvas.setBrushColor(colours[i]);
            canvas.floodFill(168, 168, colours[1 - i]);
            i = 1 - i;
            benchmark::DoNotOptimize(canvas.image().constBits());
        }
    })->Unit(benchmark::kMicrosecond)->MinTime(0.2);
}

// One judged answer into the learner's record, as an exercise window reports
// it: through the shell into a real SQLite file in a temporary folder.
void registerRecord(const QString &folder)
{
    program->shell.keepRecord(folder + QStringLiteral("/lernstand.sqlite"));
    const char *name = "Lernstand/Eine Antwort speichern";
    goals.push_back({name, 0.3});
    benchmark::RegisterBenchmark(name, [](benchmark::State &state) {
        const JudgedAnswer answer{TopicById("klasse9.normalparabel"), Outcome::Right, 12.5,
                                  "5f0c2d1e-8a34-4b7e-9c61-0d2f3a4b5c6d", 1};
        for (auto _ : state)
            emit program->shell.answered(answer);
    })->Unit(benchmark::kMicrosecond)->MinTime(0.2);
}

// A second program whose record is sent to a school server, made when its
// step first runs and ended before the application.
std::unique_ptr<Shell> servedShell;

// The same answer with a school server configured: the record's add(),
// then the sender's wake(), and the sender's state reports that have come
// back to the main thread meanwhile, as the event loop would deliver them.
// Nothing listens at the server's port: the sender fails its first try at
// once and then stays in its pause, so that the step measures what the
// main thread does, never the network.
void registerRecordWithServer(const QString &folder)
{
    const char *name = "Lernstand/Eine Antwort mit Schulserver";
    goals.push_back({name, 0.3});
    benchmark::RegisterBenchmark(name, [folder](benchmark::State &state) {
        if (!servedShell) {
            servedShell = std::make_unique<Shell>(program->clock);
            servedShell->connectServer(QStringLiteral("host=127.0.0.1 port=1 dbname=quadrivo user=schueler"));
            servedShell->keepRecord(folder + QStringLiteral("/lernstand-schulserver.sqlite"));
            // The first answer lets the sender try and fail. Its sentence
            // is told once a run, here to nobody, before the clock runs:
            // the later answers only find it told already.
            const ErrorReporter standard = SetErrorReporter([](QWidget *, const QString &) {});
            emit servedShell->answered({TopicById("klasse9.normalparabel"), Outcome::Right, 3.0, "erste", 1});
            const server::Sender *sender = servedShell->server().sender();
            QElapsedTimer waited;
            waited.start();
            while (!sender || sender->state().kind != server::SenderState::Kind::Unreachable) {
                if (!sender || waited.elapsed() > 20000) {
                    SetErrorReporter(standard);
                    state.SkipWithError("the sender did not reach its pause after a failed try");
                    return;
                }
                QApplication::processEvents();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            QApplication::processEvents();
            SetErrorReporter(standard);
        }
        const JudgedAnswer answer{TopicById("klasse9.normalparabel"), Outcome::Right, 12.5,
                                  "7a1d3e2f-9b45-4c8f-8d72-1e3f4a5b6c7d", 1};
        for (auto _ : state) {
            emit servedShell->answered(answer);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        }
    })->Unit(benchmark::kMicrosecond)->MinTime(0.2);
}

// A worksheet of 20 tasks, every topic on paper in turn, with its key:
// drawing the tasks, laying out the pages and writing the PDF.
void registerWorksheet()
{
    const std::string name = "Worksheet/20 tasks with key to PDF";
    goals.push_back({name, 300});
    benchmark::RegisterBenchmark(name.c_str(), [](benchmark::State &state) {
        worksheet::SheetOptions options;
        for (const Topic &topic : Topics())
            if (worksheet::OnPaper(topic))
                options.topics.push_back(&topic);
        options.count = 20;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        QString error;
        for (auto _ : state) {
            ++options.seed;
            if (!worksheet::WritePdf(options, path, &error))
                state.SkipWithError(error.toStdString().c_str());
        }
    })->Unit(benchmark::kMicrosecond)->MinTime(0.2);
}

// The class table of «Klassenübersicht» from the server's answer: 30
// pupils with figures in every topic, shown in the window (table, weak
// topics, inactive pupils) as when the query's result arrives.
void registerClassView()
{
    step(
        "Klassenübersicht/Tabelle aus dem Ergebnis", 5.0,
        [] {
            program->shell.Main->item(QStringLiteral("ExtrasKlassenuebersicht"))->trigger();
            QApplication::processEvents();
        },
        [] {
            static const ClassFigures figures = [] {
                ClassFigures c{"9a", {}};
                for (int p = 0; p < 30; ++p) {
                    PupilFigures pupil = NoFigures("schueler" + std::to_string(p));
                    pupil.last = 1'790'000'000 + p * 86'400;
                    for (TopicTally &t : pupil.topics) {
                        t.tasks = 20 + p;
                        t.judged = t.tasks;
                        t.firstTry = (p * 7 + int(t.topic - Topics().data())) % t.tasks;
                        t.notSolved = t.tasks - t.firstTry;
                        t.last = pupil.last;
                    }
                    c.pupils.push_back(std::move(pupil));
                }
                return c;
            }();
            auto *window = static_cast<ClassViewWindow *>(program->window("Klassenuebersicht"));
            window->showClass(figures, Period::SchoolYear, QStringLiteral("Schuljahr (01.08.2026 bis 04.01.2027)"),
                              QDateTime(QDate(2027, 1, 4), QTime(14, 5)));
        });
}

// Recognising the mistake behind a wrong answer: the notation compared, and
// each of the task's mistakes, as after "Prüfen" with the worst case, an
// answer that matches none.
void registerHints()
{
    const std::string name = "Tipp/Fehler erkennen (Scheitelpunktform)";
    goals.push_back({name, 0.05});
    benchmark::RegisterBenchmark(name.c_str(), [](benchmark::State &state) {
        const vertexform::Task task = vertexform::MakeTask(Fraction(-1, 2), 7, -4);
        const hints::VertexFormHints hints = hints::VertexFormHintsOf(task);
        for (auto _ : state)
            benchmark::DoNotOptimize(hints.form->recognise("-0,5(x+6)²-4"));
    })->Unit(benchmark::kMicrosecond)->MinTime(0.2);
}

// The whole row of a parabola looked at after "Prüfen" (the factor, then
// the boxes that follow from it), and the hints of a vertex-form task read
// when "Neu" poses it: the right answer and what each mistake makes of it.
void registerMoreHints()
{
    const std::string row = "Tipp/Fehler erkennen (Allgemeine Parabel, ganze Zeile)";
    goals.push_back({row, 0.05});
    benchmark::RegisterBenchmark(row.c_str(), [](benchmark::State &state) {
        const functiongraph::FunctionGraphTask task({.yAxisColumn = 3, .xAxisRow = 7, .mirrored = true,
                                                     .stretch = Fraction(1, 3)});
        const hints::CurveHints h = hints::CurveHintsOf(task, functiongraph::Mode::GeneralParabola);
        for (auto _ : state)
            benchmark::DoNotOptimize(hints::CurveCheck(h, "-1/3", "-1_1/3", "1_2/3"));
    })->Unit(benchmark::kMicrosecond)->MinTime(0.2);
    const std::string posed = "Tipp/Aufgabe lesen (Scheitelpunktform, bei «Neu»)";
    goals.push_back({posed, 1});
    benchmark::RegisterBenchmark(posed.c_str(), [](benchmark::State &state) {
        const vertexform::Task task = vertexform::MakeTask(Fraction(-5, 2), 7, -4);
        for (auto _ : state)
            benchmark::DoNotOptimize(hints::VertexFormHintsOf(task));
    })->Unit(benchmark::kMicrosecond)->MinTime(0.2);
}

// «Was üben?» over a year of record: 20 tasks a day in the topics of
// classes 8 and 9, one in three wrong at the first try; the record's cards
// read and the suggestions made, as when the window is shown.
void registerSuggestions(const QString &folder)
{
    const std::string name = "Was üben?/Vorschläge aus einem Jahr Lernstand";
    goals.push_back({name, 50});
    static Record record(folder + QStringLiteral("/jahr.sqlite"));
    benchmark::RegisterBenchmark(name.c_str(), [](benchmark::State &state) {
        if (!record.recording()) {
            record.open();
            const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-365);
            std::vector<const Topic *> topics;
            for (const Topic &t : Topics())
                if (!t.demo && practice::ClassLevel(t) <= 9)
                    topics.push_back(&t);
            for (int day = 0; day < 365; ++day)
                for (int k = 0; k < 20; ++k)
                    record.add(JudgedAnswer{topics[std::size_t(day + k) % topics.size()],
                                            (day * 7 + k) % 3 == 0 ? Outcome::Wrong : Outcome::Right, 30, {}, 1},
                               start.addDays(day).addSecs(60 * k));
        }
        const std::int64_t today = QDate(1970, 1, 1).daysTo(QDate::currentDate());
        for (auto _ : state)
            benchmark::DoNotOptimize(practice::Suggest(record.cards(), 9, today));
    })->Unit(benchmark::kMicrosecond)->MinTime(0.2);
}

// Keeps the medians of each benchmark for the table of goals: the median
// aggregate of the repetitions, or the one run without repetitions.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    struct Median {
        double realMs = 0, cpuMs = 0;
    };

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const std::string &name = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !medians.count(name)))
                medians[name] = {run.GetAdjustedRealTime() / 1000.0, run.GetAdjustedCPUTime() / 1000.0};
        }
    }
    std::map<std::string, Median> medians;
};

// The name left-aligned in a column of the given width, counted in
// characters rather than UTF-8 bytes.
std::string padded(const std::string &name, std::size_t width)
{
    std::size_t chars = 0;
    for (unsigned char c : name)
        chars += (c & 0xc0) != 0x80;
    return name + std::string(chars < width ? width - chars : 0, ' ');
}

void printGoals(const GoalReporter &reporter)
{
    std::printf("\nMedians in ms; the goal is judged on the CPU time.\n");
    std::printf("%s %9s %9s %9s\n", padded("step", 45).c_str(), "real", "CPU", "goal");
    for (const Goal &g : goals) {
        const auto it = reporter.medians.find(g.name);
        if (it == reporter.medians.end() || g.ms < 0)
            continue;
        const auto &m = it->second;
        std::printf("%s %9.3f %9.3f %9.3f  %s\n", padded(g.name, 45).c_str(), m.realMs, m.cpuMs, g.ms,
                    m.cpuMs <= g.ms ? "ok" : "MISSED");
    }
    const auto canvas = reporter.medians.find("Grid/Canvas");
    const auto painter = reporter.medians.find("Grid/QPainter");
    if (canvas != reporter.medians.end() && painter != reporter.medians.end()) {
        const double real = canvas->second.realMs / painter->second.realMs;
        const double cpu = canvas->second.cpuMs / painter->second.cpuMs;
        std::printf("%s %8.3fx %8.3fx %8.3fx  %s\n", padded("Grid: Canvas / QPainter", 45).c_str(), real, cpu, 1.0,
                    cpu <= 1.0 ? "ok" : "MISSED");
    }
}

// The offscreen platform cannot raise windows; it says so at every raise.
QtMessageHandler standardHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support raise()")))
        return;
    if (standardHandler)
        standardHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    SetUpApplication();
    Program p;
    p.shell.draws().reseed();
    program = &p;
    p.shell.Main->show();

    // In the order of the window table.
    registerParabel();
    registerQGleichung();
    registerFunktion();
    registerValueTables();
    registerGleichung();
    registerUngleichung();
    registerFloodFill();
    registerTrig();
    registerScheitel();
    registerSchnParGer();
    registerCanvasPair();
    const QTemporaryDir recordFolder;
    registerRecord(recordFolder.path());
    registerRecordWithServer(recordFolder.path());
    registerWorksheet();
    registerClassView();
    registerHints();
    registerMoreHints();
    registerSuggestions(recordFolder.path());

    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printGoals(reporter);
    servedShell.reset();
    return 0;
}
