// Long texts pasted into a box and emptied again by the window must not
// pile up: an emptied box keeps no undo history of what it held.
#include "driver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

// Resident memory of the process in KiB.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

TEST(Memory, PastingLongTextsAndStartingOverStaysFlat)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory in quarantine";
#endif
    Driver d;
    d.open("ProportiohnaleFunktionen1");
    const QString megabyte(1 << 20, QLatin1Char('7'));
    auto round = [&] {
        d.paste("Edit11", megabyte);
        d.focus("Edit1"); // leaving the factor box judges it
        d.click("Button2"); // "Neu" empties the factor box
    };
    for (int i = 0; i < 5; ++i)
        round();
    const long before = residentKiB();
    // Each round would keep about a megabyte of undo steps.
    for (int i = 0; i < 30; ++i)
        round();
    const long grown = residentKiB() - before;
    EXPECT_LT(grown, 8 * 1024) << "KiB grown over 30 rounds";
    EXPECT_EQ(d.text("Edit11"), "");
}

} // namespace
