#pragma once
// The start of a benchmark on a private PostgreSQL cluster
// (tests/server/cluster.h): its options read, a cluster that can run here,
// an interruption (Ctrl+C, SIGTERM) noted for the loops to end early;
// and the lines of the table of figures both print.

#include "cluster.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <optional>
#include <vector>

namespace quadrivo::bench {

inline std::atomic<bool> Interrupted{false};

// Says what could not be set up, and gives the exit code for it.
inline int SetupFailed(const char *program, const QString &what)
{
    std::fprintf(stderr, "%s: %s\n", program, qPrintable(what));
    return 2;
}

// The value at a fraction of the sorted values, by the nearest rank.
inline double at(const std::vector<double> &sorted, double fraction)
{
    if (sorted.empty())
        return 0;
    const std::size_t rank = std::size_t(std::ceil(fraction * double(sorted.size())));
    return sorted[std::min(sorted.size(), std::max<std::size_t>(rank, 1)) - 1];
}

// A line of the table of figures.
inline void row(const char *figure, const QString &value)
{
    std::printf("  %-44s %s\n", figure, qPrintable(value));
}

inline QString ms(double value)
{
    return QStringLiteral("%1 ms").arg(value, 0, 'f', value < 10 ? 2 : 1);
}

// The options parse() reads from the command line, once a cluster can run
// here; nullopt with *exitCode (2) after saying why not.
template <class Options>
std::optional<Options> Start(const char *program, const char *usage,
                             std::optional<Options> (*parse)(const QStringList &), int *exitCode)
{
    *exitCode = 2;
    const std::optional<Options> options = parse(QCoreApplication::arguments());
    if (!options) {
        std::fputs(usage, stderr);
        return std::nullopt;
    }
    if (const QString reason = testing::TestCluster::unavailableReason(); !reason.isEmpty()) {
        SetupFailed(program, QStringLiteral("no PostgreSQL cluster can run here: ") + reason);
        return std::nullopt;
    }
    std::signal(SIGINT, [](int) { Interrupted = true; });
    std::signal(SIGTERM, [](int) { Interrupted = true; });
    return options;
}

} // namespace quadrivo::bench
