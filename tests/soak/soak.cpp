/*
 * Keeps a run's latest actions in a fixed ring and gathers Qt's warnings in a string. Begin
 * installs the handlers and comes first; Record then fills the ring, which Trail formats for test
 * failures and writeTrail sends to stderr when the process dies.
 */
#include "soak.h"

#include <QString>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace quadrivo::soak {

namespace {

// Notices of the headless platform that say nothing about the program:
// it cannot pass size hints or window positions to a window system.
const char *const PlatformNotices[] = {
    "This plugin does not support propagateSizeHints()",
    "This plugin does not support raise()",
    "This plugin does not support setParent!",
    "QWidget::setMinimumSize: (/QMessageBox)",
};

constexpr int Kept = 30;
char trail[Kept][240];
// Counts every action ever noted, not the ring's fill; modulo Kept it gives the next slot.
unsigned recorded = 0;
unsigned runSeed = 0;
std::string warnings;

void writeTrail()
{
    char line[300];
    int n = std::snprintf(line, sizeof line, "\nsoak: seed %u, last actions:\n", runSeed);
    (void)!write(2, line, n);
    // After 32 actions this is 2, so slots 2 to 29 and then 0 and 1 print oldest first.
    const unsigned first = recorded > Kept ? recorded - Kept : 0;
    for (unsigned i = first; i < recorded; ++i) {
        n = std::snprintf(line, sizeof line, "  %s\n", trail[i % Kept]);
        (void)!write(2, line, n);
    }
}

void onSignal(int signal)
{
    writeTrail();
    // With the default action restored, the raised signal ends the process with its original cause
    // instead of entering this handler again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void onMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    for (const char *notice : PlatformNotices)
        if (message.startsWith(QLatin1String(notice)))
            return;
    // Nothing empties this string, so one warning keeps failing every later check.
    warnings += message.toStdString() + "\n";
}

} // namespace

void Begin(unsigned seed)
{
    runSeed = seed;
    qInstallMessageHandler(onMessage);
    for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(s, onSignal);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(writeTrail);
#endif
}

void Record(unsigned n, const std::string &what)
{
    // Longer descriptions are cut to 239 characters, which keeps each entry inside its slot.
    std::snprintf(trail[recorded % Kept], sizeof trail[0], "%u: %s", n, what.c_str());
    ++recorded;
}

std::string Trail()
{
    std::string text = "\nseed " + std::to_string(runSeed) + "; last actions:\n";
    const unsigned first = recorded > Kept ? recorded - Kept : 0;
    for (unsigned i = first; i < recorded; ++i)
        text += std::string("  ") + trail[i % Kept] + "\n";
    return text;
}

std::string Warnings()
{
    return warnings;
}

} // namespace quadrivo::soak
