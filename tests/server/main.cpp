// Runs a program of server tests, each of which starts its own PostgreSQL
// cluster (cluster.h). Where no cluster can run, it says why and ends with
// 77, which CTest counts as skipped. The data and settings folders lie in a
// temporary folder: no test writes into the home of the machine.
#include "cluster.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char **argv)
{
    const QString reason = quadrivo::testing::TestCluster::unavailableReason();
    if (!reason.isEmpty()) {
        std::printf("SKIPPED: %s\n", qPrintable(reason));
        return 77;
    }
    QTemporaryDir home, config;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
