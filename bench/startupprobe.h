#pragma once
// Measures how long a program takes to put its main window on the screen.
//
// The launching script exports BENCH_LAUNCH_NS (CLOCK_REALTIME in
// nanoseconds just before the start); at the window's first paint the probe
// prints "startup_ms=<ms> rss_kb=<resident memory>" and ends the process at
// once, so that nothing after the first paint is counted.

#include <QEvent>
#include <QFile>
#include <QObject>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

class StartupProbe : public QObject {
public:
    explicit StartupProbe(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
            const double ms = (now - qEnvironmentVariable("BENCH_LAUNCH_NS").toLongLong()) / 1e6;
            std::printf("startup_ms=%.2f rss_kb=%ld\n", ms, residentKb());
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    static long residentKb()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toLong();
        return -1;
    }

    bool done_ = false;
};
