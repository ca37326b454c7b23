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

// The connection string of `role` to another database of the cluster.
inline QString ConninfoTo(const TestCluster &cluster, const QString &role, const QString &database)
{
    return cluster.conninfo(role).replace(QStringLiteral("dbname=quadrivo"), QStringLiteral("dbname=") + database);
}

// Sets up the schema in `database` as its owner, through the program's code.
inline bool SetUpSchemaIn(const TestCluster &cluster, const QString &database)
{
    QString error, report, message;
    const auto info = server::Conninfo::Parse(
        ConninfoTo(cluster, QLatin1String(TestCluster::DatabaseOwner), database), &error);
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
    return cluster;
}

// What psql prints as the database's owner, trimmed.
inline QString OwnerSays(const TestCluster &cluster, const QString &sql)
{
    const auto r = cluster.psql(QLatin1String(TestCluster::DatabaseOwner), sql);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return r.exitCode == 0 ? r.out.trimmed() : QString();
}

} // namespace quadrivo::testing
