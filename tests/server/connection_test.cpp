// Where the school server is and how its connection string is read: no
// server needed.

#include "server/connection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quadrivo::server;

namespace {

struct Reading {
    const char *text;
    const char *refusal; // the start of the error, or nullptr: read
    const char *host;    // what it names, when read
};

const Reading Readings[] = {
    {"host=schule.example dbname=quadrivo sslmode=verify-full", nullptr, "schule.example"},
    {"postgresql://schule.example:5433/quadrivo?sslmode=verify-ca", nullptr, "schule.example"},
    {"host=schule.example gssencmode=require", nullptr, "schule.example"},
    // A Unix socket reaches only this machine's server.
    {"host=/run/postgresql dbname=quadrivo", nullptr, "/run/postgresql"},
    {"dbname=quadrivo", nullptr, ""},
    {"", nullptr, ""},
    // Over TCP only a server that proves who it is gets a password.
    {"host=schule.example dbname=quadrivo", "over TCP the connection string needs sslmode=verify-full", nullptr},
    {"host=schule.example sslmode=require", "over TCP the connection string needs sslmode=verify-full", nullptr},
    {"hostaddr=10.0.0.5 sslmode=prefer", "over TCP the connection string needs sslmode=verify-full", nullptr},
    {"host=/run/postgresql,schule.example sslmode=disable", "over TCP the connection string needs", nullptr},
    {"postgresql://schule.example/quadrivo", "over TCP the connection string needs", nullptr},
    {"host=schule.example password=geheim", "the connection string contains a password", nullptr},
    {"host=schule.example sslmode=verify-full sslpassword=geheim", "the connection string contains a password",
     nullptr},
    {"postgresql://anna:geheim@schule.example/quadrivo", "the connection string contains a password", nullptr},
    {"service=schule", "the connection string names a service", nullptr},
    {"host='a;b'", "the value of 'host' in the connection string contains ';'", nullptr},
    {"host", "the connection string cannot be read", nullptr},
    {"nonsense=1", "the connection string cannot be read", nullptr},
};

TEST(Conninfo, IsReadByLibpqAndRefusesPasswords)
{
    for (const Reading &r : Readings) {
        SCOPED_TRACE(r.text);
        QString error;
        const auto info = Conninfo::Parse(QString::fromUtf8(r.text), &error);
        if (r.refusal) {
            EXPECT_FALSE(info);
            EXPECT_TRUE(error.startsWith(QLatin1String(r.refusal))) << error.toStdString();
            continue;
        }
        ASSERT_TRUE(info) << error.toStdString();
        EXPECT_EQ(info->value("host"), QLatin1String(r.host));
    }
}

// A string libpq cannot read is told without the pieces of it that libpq
// quotes, a password among them.
TEST(Conninfo, AStringThatCannotBeReadIsNotEchoed)
{
    for (const char *text : {"postgresql://anna:Geheim7@[::1", "postgresql://anna:Geheim7@schule.example/q?x=%zz",
                             "host=a password='Geheim7"}) {
        SCOPED_TRACE(text);
        QString error;
        EXPECT_FALSE(Conninfo::Parse(QString::fromUtf8(text), &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(error.contains(QLatin1String("Geheim7"))) << error.toStdString();
    }
    // Nor a service the environment names, whose file is not checked.
    qputenv("PGSERVICE", "schule");
    QString error;
    EXPECT_FALSE(Conninfo::Parse(QStringLiteral("host=/run/postgresql"), &error));
    EXPECT_TRUE(error.contains(QLatin1String("PGSERVICE"))) << error.toStdString();
    qunsetenv("PGSERVICE");
}

// The string handed to libpq again: quoted, with a connect timeout and the
// program's name unless given, and the login dialog's user and password in
// place of the string's own.
TEST(Conninfo, GivesLibpqItsValuesQuotedWithDefaults)
{
    QString error;
    const auto info = Conninfo::Parse(
        QStringLiteral("host=schule.example user='o\\'neil' connect_timeout=9 sslmode=verify-full"), &error);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->user(), QStringLiteral("o'neil"));
    // libpq gives the keywords in an order of its own.
    const auto parts = [](const QString &text) {
        QStringList list = text.split(QStringLiteral("' "));
        list.sort();
        return list.join(QStringLiteral(" | ")).toStdString();
    };
    EXPECT_EQ(parts(info->text()), parts(QStringLiteral("host='schule.example' user='o\\'neil' connect_timeout='9' "
                                                        "sslmode='verify-full' application_name=quadrivo")));
    const QString given = info->text(QStringLiteral("carla"), QStringLiteral("a b'c"));
    EXPECT_EQ(parts(given), parts(QStringLiteral("host='schule.example' connect_timeout='9' sslmode='verify-full' "
                                                 "application_name=quadrivo user='carla' password='a b\\'c'")));
    EXPECT_TRUE(given.endsWith(QStringLiteral("user='carla' password='a b\\'c'"))) << given.toStdString();
    const auto plain = Conninfo::Parse(QStringLiteral("dbname=quadrivo"), &error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->text().toStdString(), "dbname='quadrivo' connect_timeout=5 application_name=quadrivo");
    EXPECT_FALSE(plain->user().isEmpty()); // the login name
}

// The command line over the environment over the school's settings file,
// found in the first folder of XDG_CONFIG_DIRS that has one.
TEST(ServerSetting, ComesFromTheCommandLineTheEnvironmentOrTheSettingsFile)
{
    QTemporaryDir first, second;
    QDir(second.path()).mkpath(QStringLiteral("Quadrivo"));
    QFile file(second.filePath(QStringLiteral("Quadrivo/Quadrivo.conf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Schulserver]\nVerbindung=host=schule.example dbname=quadrivo\n");
    file.close();
    qputenv("XDG_CONFIG_DIRS", (first.path() + QLatin1Char(':') + second.path()).toLocal8Bit());
    qunsetenv("QUADRIVO_SERVER");

    ServerSetting s = FindServerSetting(std::nullopt);
    EXPECT_EQ(s.conninfo, QStringLiteral("host=schule.example dbname=quadrivo"));
    EXPECT_EQ(s.origin, file.fileName());

    qputenv("QUADRIVO_SERVER", "host=zuhause");
    s = FindServerSetting(std::nullopt);
    EXPECT_EQ(s.conninfo, QStringLiteral("host=zuhause"));
    EXPECT_EQ(s.origin, QStringLiteral("QUADRIVO_SERVER"));

    s = FindServerSetting(QStringLiteral("host=lehrerzimmer"));
    EXPECT_EQ(s.conninfo, QStringLiteral("host=lehrerzimmer"));
    EXPECT_EQ(s.origin, QStringLiteral("--server"));
    // An empty --server turns the school's server off for the run.
    EXPECT_TRUE(FindServerSetting(QString()).conninfo.isEmpty());

    qunsetenv("QUADRIVO_SERVER");
    qputenv("XDG_CONFIG_DIRS", first.path().toLocal8Bit());
    EXPECT_TRUE(FindServerSetting(std::nullopt).conninfo.isEmpty());
    qunsetenv("XDG_CONFIG_DIRS");
}

// A value with commas, libpq's list of hosts and ports, comes whole as
// libpq reads it; a settings file that cannot be read says so instead of
// looking like a school without a server.
TEST(ServerSetting, AValueWithCommasIsReadWholeAndAFileThatCannotBeReadIsTold)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("Quadrivo"));
    const QString path = folder.filePath(QStringLiteral("Quadrivo/Quadrivo.conf"));
    qputenv("XDG_CONFIG_DIRS", folder.path().toLocal8Bit());
    qunsetenv("QUADRIVO_SERVER");
    const auto write = [&](const QByteArray &text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    struct Case {
        const char *what;
        QByteArray file;
        const char *conninfo;
    };
    const Case cases[] = {
        {"two hosts and ports",
         "[Schulserver]\nVerbindung=host=a.schule,b.schule port=5432,5433 dbname=quadrivo sslmode=verify-full\n",
         "host=a.schule,b.schule port=5432,5433 dbname=quadrivo sslmode=verify-full"},
        {"a comma in a quoted value, with blanks",
         "[Other]\nVerbindung=x\n[Schulserver]\nVerbindung = host=a,b application_name='Raum 1, PC 3' \n",
         "host=a,b application_name='Raum 1, PC 3'"},
        {"the whole value in double quotes", "[Schulserver]\nVerbindung=\"host=a,b dbname=q\"\n", "host=a,b dbname=q"},
        {"no comma", "[Schulserver]\nVerbindung=host=a dbname=q\n", "host=a dbname=q"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        write(c.file);
        const ServerSetting s = FindServerSetting(std::nullopt);
        EXPECT_EQ(s.conninfo, QLatin1String(c.conninfo));
        EXPECT_TRUE(s.problem.isEmpty());
    }
    QString error;
    write(cases[0].file);
    const auto info = Conninfo::Parse(FindServerSetting(std::nullopt).conninfo, &error);
    ASSERT_TRUE(info) << error.toStdString();
    EXPECT_EQ(info->value("host"), QStringLiteral("a.schule,b.schule"));
    EXPECT_EQ(info->value("port"), QStringLiteral("5432,5433"));

    write("[Schulserver\nVerbindung=host=a\n");
    ServerSetting s = FindServerSetting(std::nullopt);
    EXPECT_TRUE(s.conninfo.isEmpty());
    EXPECT_EQ(s.origin, path);
    EXPECT_TRUE(s.problem.contains(QStringLiteral("INI"))) << s.problem.toStdString();
    // A folder where the file should be cannot be read, even by root.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    s = FindServerSetting(std::nullopt);
    EXPECT_TRUE(s.conninfo.isEmpty());
    EXPECT_TRUE(s.problem.contains(QStringLiteral("cannot be read"))) << s.problem.toStdString();
    qunsetenv("XDG_CONFIG_DIRS");
}

} // namespace
