/*
 * Ties the main window's menu to the exercise windows, the learner's record and the server's
 * sender. A table entry leads to choose, which creates what is missing up to its row, applies the
 * entry and shows the window; a judged answer comes back through the sink as the signal answered.
 * With the idle timer, deferred steps and then windows are worked off one per timeout; without it
 * the work is done at once. Idle turns and menu choices both add windows through createOneMore, so
 * windows_ stays a gapless beginning of the window table.
 */
#include "shell/shell.h"

#include "algebra/engine.h"
#include "record/record.h"
#include "shell/appinfo.h"
#include "shell/mainwindow.h"
#include "shell/qttexts.h"
#include "shell/classlink.h"
#include "shell/practicelink.h"
#include "shell/recordlink.h"
#include "shell/serverlink.h"
#include "shell/windowtable.h"
#include "windows/classviewwindow.h"
#include "windows/practicewindow.h"
#include "windows/worksheetdialog.h"
#include "windows/progresswindow.h"
#include "widgets/accessibility.h"
#include "widgets/errorbox.h"
#include "widgets/fonts.h"
#include "widgets/showing.h"
#include "widgets/windowsetup.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

namespace quadrivo {

Shell::Shell(const TaskClock &clock, Creation creation, std::unique_ptr<MainWindow> painted) : clock_(clock)
{
    InstallAccessibleRoles();
    // Read before the next line moves from painted, which leaves it null.
    const bool shown = painted != nullptr;
    main_ = shown ? std::move(painted) : std::make_unique<MainWindow>();
    Main = main_.get();
    record_ = std::make_unique<RecordLink>(Main);
    server_ = std::make_unique<ServerLink>(Main, *record_);
    // Into the local record first; then the sender, if any, learns of it.
    QObject::connect(this, &Shell::answered, record_.get(), &RecordLink::answered);
    QObject::connect(this, &Shell::answered, server_.get(), &ServerLink::wake);
    const auto table = WindowTable();
    for (std::size_t row = 0; row < table.size(); ++row) {
        const auto entries = table[row].entries;
        for (std::size_t entry = 0; entry < entries.size(); ++entry) {
            QAction *action = Main->item(QString::fromLatin1(entries[entry].item));
            // The lambda keeps indices, not a window: with AfterFirstPaint the row's window may
            // not exist yet, and choose creates it.
            QObject::connect(action, &QAction::triggered, Main, [this, row, entry] { choose(row, entry); });
        }
    }
    // The computer algebra of the hints is loaded while the learner looks
    // at a menu, so that the task an entry of it poses finds it there.
    for (QMenu *menu : Main->findChildren<QMenu *>())
        QObject::connect(menu, &QMenu::aboutToShow, Main, [] { algebra::PreloadEngine(); });
    QObject::connect(Main->item(QStringLiteral("ExtrasArbeitsblatt")), &QAction::triggered, Main,
                     [this] { showWorksheet(); });
    classes_ = std::make_unique<ClassLink>(*server_, [this](const std::vector<const Topic *> &topics) {
        showWorksheet()->choose(topics);
    });
    QObject::connect(Main->item(QStringLiteral("ExtrasKlassenuebersicht")), &QAction::triggered, Main,
                     [this] { classes_->showWindow(); });
    practice_ = std::make_unique<PracticeLink>(Main, *record_);
    QObject::connect(Main->item(QStringLiteral("ExtrasWasUeben")), &QAction::triggered, Main,
                     [this] { practice_->showWindow(); });
    // After the record has the answer.
    QObject::connect(this, &Shell::answered, practice_.get(), &PracticeLink::answered);
    // Creation::Now leaves idle_ null, and keepRecord and connectServer take that as the sign to
    // act at once.
    if (creation == Creation::Now) {
        createWindows();
        return;
    }
    // A zero timer runs when the loop has nothing else to do: input that
    // arrives while a step runs is handled before the next step.
    idle_ = new QTimer(Main);
    idle_->setObjectName(QStringLiteral("CreationTimer"));
    idle_->setInterval(0);
    QObject::connect(idle_, &QTimer::timeout, Main, [this] { idleStep(); });
    // A window handed over as painted has had its first paint, so the timer starts without waiting
    // for that event.
    if (shown)
        idle_->start();
    else
        atFirstEvent(Main, QEvent::Paint, Main, [this] { idle_->start(); });
}

Shell::~Shell()
{
    // The exercise windows go before the main window, the last first.
    practice_.reset();
    // Each link goes before what it was built on: the practice link and the server link refer to
    // the record link, the class link to the server link.
    classes_.reset();
    worksheet_.reset();
    server_.reset();
    record_.reset();
    while (!windows_.empty())
        windows_.pop_back();
    algebra::AwaitEngine();
}

// Only looks, creates nothing: a table window not yet made gives nullptr, as does the worksheet
// dialog before its first use.
QWidget *Shell::window(const QString &name) const
{
    if (QWidget *w = record_->window(); w && w->objectName() == name)
        return w;
    if (worksheet_ && worksheet_->objectName() == name)
        return worksheet_.get();
    if (QWidget *w = classes_->window(); w && w->objectName() == name)
        return w;
    if (QWidget *w = practice_->window(); w && w->objectName() == name)
        return w;
    for (const auto &w : windows_)
        if (w->widget()->objectName() == name)
            return w->widget();
    return nullptr;
}

WorksheetDialog *Shell::showWorksheet()
{
    if (!worksheet_)
        worksheet_ = std::make_unique<WorksheetDialog>();
    showModeless(worksheet_.get());
    return worksheet_.get();
}

bool Shell::windowsCreated() const
{
    return windows_.size() == WindowTable().size();
}

void Shell::createWindows()
{
    // An empty table counts as created, so the subtraction cannot wrap around below zero.
    if (!windowsCreated())
        createUpTo(WindowTable().size() - 1);
}

void Shell::createUpTo(std::size_t last)
{
    // With two windows made and last = 4, this makes rows 2, 3 and 4 and ends at size 5; a row
    // that already exists makes nothing.
    while (windows_.size() <= last)
        createOneMore();
}

void Shell::createOneMore()
{
    // The number of windows made is also the index of the next row, so windows_[i] always belongs
    // to row i.
    const WindowRow &row = WindowTable()[windows_.size()];
    const WindowNeeds needs{clock_, [this](const JudgedAnswer &answer) { emit answered(answer); }, draws_, score_};
    windows_.push_back(row.make(needs));
    ReleaseBackingStoreWhenHidden(windows_.back()->widget());
}

void Shell::keepRecord(const QString &path)
{
    record_->keep(path);
    if (idle_) {
        // Loading the driver, opening the file, the schema: one step each.
        for (int step = 0; step < 3; ++step)
            afterFirstPaint([this] { record_->openStep(); });
        // Then the school server's sender, if there is a server.
        afterFirstPaint([this] { server_->start(); });
    } else {
        record_->open();
        server_->start();
    }
}

void Shell::connectServer(const QString &conninfo, const server::SenderTiming &timing)
{
    server_->configure(conninfo, timing);
    // With the timer, the start is left to the step that keepRecord queues.
    if (!idle_)
        server_->start();
}

void Shell::afterFirstPaint(std::function<void()> step)
{
    deferred_.push_back(std::move(step));
}

void Shell::idleStep()
{
    if (!deferred_.empty()) {
        // Taken out of the queue before it runs: a step that queues another may make the vector
        // reallocate, which must not touch the function being executed.
        const auto step = std::move(deferred_.front());
        deferred_.erase(deferred_.begin());
        step();
    } else if (!windowsCreated()) {
        createOneMore();
    }
    // Steps have to be queued before this stop, since only the constructor starts the timer.
    if (deferred_.empty() && windowsCreated())
        idle_->stop();
}

void Shell::choose(std::size_t row, std::size_t entry)
{
    algebra::PreloadEngine();
    // Row 3 chosen before any window exists creates rows 0 to 3; the idle turns then go on with
    // row 4.
    createUpTo(row);
    TableWindow &window = *windows_[row];
    // The menu entries that pose a fresh exercise start from a new seed.
    if (WindowTable()[row].entries[entry].reseed)
        draws_.reseed();
    window.applyEntry(entry);
    tellMissingAlgebra();
    QWidget *w = window.widget();
    if (WindowTable()[row].showing == Showing::Modal)
        showModal(w);
    else
        showModeless(w);
}

void Shell::tellMissingAlgebra()
{
    // While the engine is unsettled nothing is said and the flag stays false, so the next menu
    // choice asks again.
    if (algebraTold_ || !algebra::EngineSettled() || algebra::EngineFault().empty())
        return;
    // Set before the message, so that a menu choice arriving while it is open would not repeat it.
    algebraTold_ = true;
    ReportError(Main, QStringLiteral("Die Tipps zu falschen Antworten fehlen in diesem Lauf, weil sich ein Teil "
                                     "von Quadrivo nicht laden lässt: %1. Die Antworten werden weiter beurteilt.")
                          .arg(QString::fromStdString(algebra::EngineFault())));
}

void SetUpApplication()
{
    InstallFontSubstitutes();
    SetApplicationInfo();
    InstallQtTranslation();
    SetApplicationIcon();
}

ShownProgram::ShownProgram(std::unique_ptr<MainWindow> main, const StartOptions &options)
    : shell_(std::make_unique<Shell>(clock_, Shell::Creation::AfterFirstPaint, std::move(main)))
{
    shell_->draws().reseed();
    // The order of the calls here is the order of the idle turns: icon steps, preloads, three
    // record steps, the sender's start, a refused setting if any, then the windows.
    for (auto &step : ApplicationIconSteps())
        shell_->afterFirstPaint(std::move(step));
    for (auto &step : PreloadSteps())
        shell_->afterFirstPaint(std::move(step));
    shell_->connectServer(options.server);
    shell_->keepRecord(options.record ? Record::DefaultPath() : QString());
    // The step copies the text because it runs after this constructor has returned, when options
    // may be gone. The plain shell pointer holds, as the shell owns the queue.
    if (!options.serverRefused.isEmpty())
        shell_->afterFirstPaint([shell = shell_.get(), refused = options.serverRefused] {
            shell->server().refuseSetting(refused);
        });
}

// Members go in reverse order of declaration, so the shell is gone before clock_, to which it
// keeps a reference.
ShownProgram::~ShownProgram() = default;

} // namespace quadrivo
