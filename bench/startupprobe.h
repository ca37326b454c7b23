#pragma once
// Measures a program's start-up from the outside of its event loop. It
// sees only Qt and the main window it is given, so that the bare window
// links nothing of the program.
//
// The launching script exports BENCH_LAUNCH_NS (CLOCK_REALTIME in
// nanoseconds just before the start). The probe watches the main window and
// prints one line of figures, then ends the process at once:
//
//   startup_ms   time to the main window's first paint
//   rss_kb       resident memory at that paint
//   libs         shared libraries mapped at that paint (plugins included)
//   ready_ms     time until every exercise window exists: until the main
//                window's timer "CreationTimer" has run and stopped (the
//                bare window has none: its first paint)
//   block_ms     the longest time an input event waited for the event loop
//                from the first paint until SettleMs after it, and until
//                every window exists
//   settled_kb   peak resident memory (VmHWM) SettleMs after the first paint
//   settled_libs shared libraries mapped then
//   peak_kb      peak resident memory after each entry of BENCH_ITEMS has
//                been chosen, its window painted and closed
//   after_kb     resident memory at that moment
//
// The waits are measured as an input event would feel them: a thread writes
// its clock into a pipe every millisecond, and a socket notifier in the event
// loop reads it, through the same kind of file-descriptor source as the
// display connection. BENCH_UNTIL=paint stops at the first paint (for the
// instruction count under valgrind), BENCH_UNTIL=settled before the windows
// are opened. BENCH_MAPS=FILE writes the libraries mapped at the first paint
// and at the settled point into FILE, BENCH_SMAPS=FILE the process's memory
// map at the settled point (/proc/self/smaps), to see where memory goes.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

class StartupProbe : public QObject {
public:
    static constexpr std::int64_t SettleMs = 2000;

    // items: the menu entries to choose one after another once the program
    // has settled (none for the bare window).
    StartupProbe(QWidget *window, std::vector<std::string> items)
        : QObject(window), main_(window), items_(std::move(items))
    {
        window->installEventFilter(this);
    }

    ~StartupProbe() override { stopSensor(); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && paintNs_ == 0)
            firstPaint();
        return false;
    }

private:
    static std::int64_t sinceEpochNs()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    static std::int64_t steadyNs()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    double sinceLaunchMs(std::int64_t epochNs) const { return (epochNs - launchNs_) / 1e6; }

    void firstPaint()
    {
        paintNs_ = sinceEpochNs();
        paintSteadyNs_ = steadyNs();
        startupMs_ = sinceLaunchMs(paintNs_);
        rssKb_ = statusKb("VmRSS:");
        paintLibs_ = mappedLibraries();
        if (qgetenv("BENCH_UNTIL") == "paint") {
            std::printf("startup_ms=%.2f rss_kb=%ld libs=%zu\n", startupMs_, rssKb_, paintLibs_.size());
            writeMaps({});
            finish();
        }
        startSensor();
    }

    // The program's timer that creates the exercise windows after the
    // first paint: it has run and stopped once they all exist.
    bool windowsExist()
    {
        if (items_.empty())
            return true;
        auto *timer = main_->findChild<QTimer *>(QStringLiteral("CreationTimer"));
        creationSeen_ = creationSeen_ || (timer && timer->isActive());
        return timer && creationSeen_ && !timer->isActive();
    }

    // The shared objects the process has mapped, by file.
    static std::set<std::string> mappedLibraries()
    {
        std::set<std::string> libraries;
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            return libraries;
        for (const QByteArray &line : maps.readAll().split('\n')) {
            const qsizetype slash = line.indexOf('/');
            if (slash < 0)
                continue;
            const std::string file = line.mid(slash).toStdString();
            const std::string name = file.substr(file.rfind('/') + 1);
            if (name.size() > 3 && (name.ends_with(".so") || name.find(".so.") != std::string::npos))
                libraries.insert(file);
        }
        return libraries;
    }

    void writeMaps(const std::set<std::string> &settled) const
    {
        const QByteArray file = qgetenv("BENCH_MAPS");
        if (file.isEmpty())
            return;
        if (FILE *out = std::fopen(file.constData(), "w")) {
            for (const std::string &library : paintLibs_)
                std::fprintf(out, "paint %s\n", library.c_str());
            for (const std::string &library : settled)
                std::fprintf(out, "settled %s\n", library.c_str());
            std::fclose(out);
        }
    }

    // The sensor: a thread that writes its clock into a pipe every
    // millisecond; the event loop reads the pipe when it gets to it.
    void startSensor()
    {
        if (pipe(fds_) != 0) {
            std::perror("pipe");
            std::_Exit(1);
        }
        notifier_ = new QSocketNotifier(fds_[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { readSensor(); });
        writer_ = std::thread([this] {
            while (!stop_.load()) {
                const std::int64_t now = steadyNs();
                if (write(fds_[1], &now, sizeof now) != sizeof now)
                    return;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }

    void stopSensor()
    {
        if (!writer_.joinable())
            return;
        stop_.store(true);
        writer_.join();
        delete notifier_;
        notifier_ = nullptr;
        close(fds_[0]);
        close(fds_[1]);
    }

    void readSensor()
    {
        std::int64_t sent[64];
        const ssize_t n = read(fds_[0], sent, sizeof sent);
        const std::int64_t now = steadyNs();
        for (ssize_t i = 0; i < n / ssize_t(sizeof(std::int64_t)); ++i)
            if (sent[i] >= paintSteadyNs_)
                maxWaitNs_ = std::max(maxWaitNs_, now - sent[i]);
        if (readyMs_ < 0 && windowsExist())
            readyMs_ = items_.empty() ? startupMs_ : sinceLaunchMs(sinceEpochNs());
        if (readyMs_ >= 0 && now - paintSteadyNs_ >= SettleMs * 1000000) {
            stopSensor();
            settledKb_ = statusKb("VmHWM:");
            const std::set<std::string> settled = mappedLibraries();
            settledLibs_ = settled.size();
            writeMaps(settled);
            if (!qEnvironmentVariableIsEmpty("BENCH_SMAPS")) {
                QFile in(QStringLiteral("/proc/self/smaps")), out(qEnvironmentVariable("BENCH_SMAPS"));
                if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
                    out.write(in.readAll());
            }
            // Leave the notifier's handler before the windows are opened.
            QMetaObject::invokeMethod(this, [this] { afterSettled(); }, Qt::QueuedConnection);
        }
    }

    void afterSettled()
    {
        if (qgetenv("BENCH_UNTIL") != "settled")
            openEachWindow();
        std::printf("startup_ms=%.2f rss_kb=%ld libs=%zu ready_ms=%.2f block_ms=%.2f settled_kb=%ld "
                    "settled_libs=%zu peak_kb=%ld after_kb=%ld\n",
                    startupMs_, rssKb_, paintLibs_.size(), readyMs_, maxWaitNs_ / 1e6, settledKb_, settledLibs_,
                    statusKb("VmHWM:"), statusKb("VmRSS:"));
        finish();
    }

    // Chooses each menu entry, lets its window be shown and painted, and
    // closes every window but the main one again.
    void openEachWindow()
    {
        for (const std::string &item : items_) {
            auto *action = main_->findChild<QAction *>(QString::fromStdString(item));
            if (!action) {
                std::fprintf(stderr, "no menu entry %s\n", item.c_str());
                std::_Exit(1);
            }
            action->trigger();
            QElapsedTimer waited;
            waited.start();
            // Until it is on the screen, then a little longer for its paint.
            while (!shownWindow() && waited.elapsed() < 2000)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            QElapsedTimer settle;
            settle.start();
            while (settle.elapsed() < 50)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w != main_ && w->isVisible())
                    w->close();
            QApplication::processEvents();
        }
    }

    QWidget *shownWindow() const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != main_ && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed())
                return w;
        return nullptr;
    }

    static long statusKb(const char *field)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith(field))
                return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
        return -1;
    }

    [[noreturn]] void finish()
    {
        std::fflush(stdout);
        std::_Exit(0);
    }

    QWidget *main_;
    std::vector<std::string> items_;
    bool creationSeen_ = false;
    std::int64_t launchNs_ = qEnvironmentVariable("BENCH_LAUNCH_NS").toLongLong();
    std::int64_t paintNs_ = 0, paintSteadyNs_ = 0;
    double startupMs_ = 0, readyMs_ = -1;
    long rssKb_ = 0, settledKb_ = 0;
    std::set<std::string> paintLibs_;
    std::size_t settledLibs_ = 0;
    std::int64_t maxWaitNs_ = 0;

    int fds_[2] = {-1, -1};
    QSocketNotifier *notifier_ = nullptr;
    std::thread writer_;
    std::atomic<bool> stop_{false};
};
