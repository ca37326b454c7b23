#pragma once
// The start of a program of server tests: where no cluster can run it says
// why and ends with 77, which CTest counts as skipped; the data and
// settings folders lie in a temporary folder, so that no test writes into
// the home of the machine; then the application object and the tests.

#include "cluster.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

namespace quadrivo::testing {

// setUp runs once the application object exists.
template <class Application, class SetUp> int RunServerTests(int argc, char **argv, SetUp setUp)
{
    const QString reason = TestCluster::unavailableReason();
    if (!reason.isEmpty()) {
        std::printf("SKIPPED: %s\n", qPrintable(reason));
        return 77;
    }
    QTemporaryDir home, config;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Application app(argc, argv);
    setUp();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace quadrivo::testing
