// Runs a program of server tests, each of which starts its own PostgreSQL
// cluster (cluster.h), with a QCoreApplication.
#include "testmain.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    return quadrivo::testing::RunServerTests<QCoreApplication>(argc, argv, [] {});
}
