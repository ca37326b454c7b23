#pragma once
// The school server of a test program that drives the program's own code:
// a private cluster with the given pupil roles, their passwords found by
// the program's libpq through PGPASSFILE (a path, never a password), and the
// schema set up by the program's own SetUpSchema.

#include "cluster.h"
#include "server/connection.h"
#include "server/schema.h"

#include <QSqlDatabase>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace quadrivo::testing {

// Sets up the schema in `database` as its owner, through the program's code.
inline bool SetUpSchemaIn(const TestCluster &cluster, const QString &database)
{
    QString error, report, message;
    const auto info = server::Conninfo::Parse(
        cluster.conninfoTo(QLatin1String(TestCluster::DatabaseOwner), database), &error);
    server::ConnectFailure failure;
    if (!info || !server::Open(QStringLiteral("schema-setup"), *info, {}, {}, &failure, &message)) {
        ADD_FAILURE() << "cannot connect as the owner: " << message.toStdString() << error.toStdString();
        return false;
    }
    bool ok;
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("schema-setup"));
        ok = server::SetUpSchema(db, &report, &error);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("schema-setup"));
    EXPECT_TRUE(ok) << error.toStdString();
    return ok;
}

// What psql prints as the database's owner, trimmed.
inline QString OwnerSays(const TestCluster &cluster, const QString &sql)
{
    const auto r = cluster.psql(QLatin1String(TestCluster::DatabaseOwner), sql);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return r.exitCode == 0 ? r.out.trimmed() : QString();
}

// A started cluster with the roles and the schema in the database
// "quadrivo"; nullptr after a failure, which it reports.
inline std::unique_ptr<TestCluster> StartSchoolServer(std::initializer_list<const char *> roles)
{
    auto cluster = std::make_unique<TestCluster>();
    QString error;
    bool ok = cluster->start(&error);
    for (const char *role : roles)
        ok = ok && cluster->createRole(QLatin1String(role), &error);
    if (!ok) {
        ADD_FAILURE() << error.toStdString();
        return nullptr;
    }
    qputenv("PGPASSFILE", cluster->pgpassFile().toLocal8Bit());
    if (!SetUpSchemaIn(*cluster, QLatin1String(TestCluster::Database)))
        return nullptr;
    // The tests send thousands of answers of one pupil at once: a quota the
    // owner may raise above the 2,000 of the set-up.
    OwnerSays(*cluster, QStringLiteral("UPDATE quadrivo.settings SET answers_per_hour = 1000000"));
    return cluster;
}

// A fixture whose tests share one school server with the pupils anna and
// ben: each test starts with the server running and no answers on it.
class SchoolServerTest : public ::testing::Test {
public:
    static inline std::unique_ptr<TestCluster> cluster;

protected:
    static void SetUpTestSuite()
    {
        cluster = StartSchoolServer({"anna", "ben"});
        ASSERT_TRUE(cluster);
    }
    static void TearDownTestSuite() { cluster.reset(); }
    void SetUp() override
    {
        ASSERT_TRUE(cluster);
        if (!cluster->isRunning()) {
            ASSERT_TRUE(cluster->startAgain());
        }
        OwnerSays(*cluster, QStringLiteral("TRUNCATE quadrivo.answers"));
    }
};

} // namespace quadrivo::testing
