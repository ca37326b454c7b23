#pragma once
// Measures a program's start-up from the outside of its event loop.
//
// The launching script exports BENCH_LAUNCH_NS (CLOCK_REALTIME in
// nanoseconds just before the start). The probe watches the main window and
// prints one line of figures, then ends the process at once:
//
//   startup_ms   time to the main window's first paint
//   rss_kb       resident memory at that paint
//   ready_ms     time until every exercise window exists (the bare window
//                has none to create: its first paint)
//   block_ms     the longest time an input event waited for the event loop
//                from the first paint until every window exists, watched for
//                at least WatchMs in any case
//   peak_kb      peak resident memory (VmHWM) after each exercise window has
//                been opened through its first menu entry, painted and closed
//   after_kb     resident memory at that moment
//
// The waits are measured as an input event would feel them: a thread writes
// its clock into a pipe every millisecond, and a socket notifier in the event
// loop reads it, through the same kind of file-descriptor source as the
// display connection. BENCH_UNTIL=paint stops at the first paint (for the
// instruction count under valgrind), BENCH_UNTIL=ready before the windows
// are opened.

#include "shell/windowtable.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

class StartupProbe : public QObject {
public:
    static constexpr std::int64_t WatchMs = 300;

    // createsWindows: the program creates the exercise windows of the window
    // table after its first paint (the bare window creates none).
    StartupProbe(QWidget *window, bool createsWindows)
        : QObject(window), main_(window), createsWindows_(createsWindows)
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
        if (qgetenv("BENCH_UNTIL") == "paint") {
            std::printf("startup_ms=%.2f rss_kb=%ld\n", startupMs_, rssKb_);
            finish();
        }
        startSensor();
    }

    bool windowsExist() const
    {
        if (!createsWindows_)
            return true;
        for (const quadrivo::WindowRow &row : quadrivo::WindowTable())
            if (!topLevel(row.name))
                return false;
        return true;
    }

    static QWidget *topLevel(const char *name)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name))
                return w;
        return nullptr;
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
            readyMs_ = createsWindows_ ? sinceLaunchMs(sinceEpochNs()) : startupMs_;
        if (readyMs_ >= 0 && now - paintSteadyNs_ >= WatchMs * 1000000) {
            stopSensor();
            // Leave the notifier's handler before the windows are opened.
            QMetaObject::invokeMethod(this, [this] { afterReady(); }, Qt::QueuedConnection);
        }
    }

    void afterReady()
    {
        if (qgetenv("BENCH_UNTIL") != "ready")
            openEachWindow();
        std::printf("startup_ms=%.2f rss_kb=%ld ready_ms=%.2f block_ms=%.2f peak_kb=%ld after_kb=%ld\n",
                    startupMs_, rssKb_, readyMs_, maxWaitNs_ / 1e6, statusKb("VmHWM:"), statusKb("VmRSS:"));
        finish();
    }

    // Chooses the first menu entry of every window of the table, lets the
    // window be shown and painted, and closes it again.
    void openEachWindow()
    {
        for (const quadrivo::WindowRow &row : quadrivo::WindowTable()) {
            auto *action = main_->findChild<QAction *>(QLatin1String(row.entries.front().item));
            if (!action) {
                std::fprintf(stderr, "no menu entry %s\n", row.entries.front().item);
                std::_Exit(1);
            }
            action->trigger();
            QWidget *w = topLevel(row.name);
            QElapsedTimer waited;
            waited.start();
            // Until it is on the screen, then a little longer for its paint.
            while (w && !(w->windowHandle() && w->windowHandle()->isExposed()) && waited.elapsed() < 2000)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            QElapsedTimer settle;
            settle.start();
            while (settle.elapsed() < 50)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            if (w)
                w->close();
            QApplication::processEvents();
        }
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

    [[noreturn]] static void finish()
    {
        std::fflush(stdout);
        std::_Exit(0);
    }

    QWidget *main_;
    bool createsWindows_;
    std::int64_t launchNs_ = qEnvironmentVariable("BENCH_LAUNCH_NS").toLongLong();
    std::int64_t paintNs_ = 0, paintSteadyNs_ = 0;
    double startupMs_ = 0, readyMs_ = -1;
    long rssKb_ = 0;
    std::int64_t maxWaitNs_ = 0;

    int fds_[2] = {-1, -1};
    QSocketNotifier *notifier_ = nullptr;
    std::thread writer_;
    std::atomic<bool> stop_{false};
};
