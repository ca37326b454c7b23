// Programs that record in a loop (record_writer): killed with SIGKILL over
// and over, the file stays whole and keeps every answer whose add() had
// returned; two of them at once both record every answer.

#include "record/record.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

#include <csignal>
#include <set>

using namespace quadrivo;

namespace {

// The numbers a writer printed in whole lines.
void readNumbers(QProcess &writer, QByteArray &pending, std::set<long> &numbers)
{
    pending += writer.readAllStandardOutput();
    qsizetype end;
    while ((end = pending.indexOf('\n')) >= 0) {
        numbers.insert(pending.left(end).toLong());
        pending.remove(0, end + 1);
    }
}

// The seconds of every stored answer (the writers store their number
// there), and the integrity check's verdict.
std::set<long> stored(const QString &path, QString &integrity)
{
    std::set<long> numbers;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
        integrity = q.value(0).toString();
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT seconds FROM answers")));
        while (q.next())
            numbers.insert(long(q.value(0).toDouble()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return numbers;
}

} // namespace

TEST(RecordCrash, KilledWritersLoseNoReturnedAnswer)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lernstand.sqlite"));
    std::set<long> returned;
    for (int round = 0; round < 25; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(RECORD_WRITER),
                     {path, QString::number(round * 1000000L)});
        ASSERT_TRUE(writer.waitForStarted());
        QByteArray pending;
        // Killed at a different moment each round: after 1 to 200 answers.
        const std::size_t want = returned.size() + 1 + std::size_t(round * 37 % 200);
        while (returned.size() < want && writer.state() == QProcess::Running) {
            writer.waitForReadyRead(2000);
            readNumbers(writer, pending, returned);
        }
        ::kill(pid_t(writer.processId()), SIGKILL);
        writer.waitForFinished();
        readNumbers(writer, pending, returned);
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << writer.readAllStandardError().toStdString();
    }
    QString integrity;
    const std::set<long> kept = stored(path, integrity);
    EXPECT_EQ(integrity, QStringLiteral("ok"));
    for (long n : returned)
        ASSERT_TRUE(kept.count(n)) << "answer " << n << " returned, then lost";
    EXPECT_GE(returned.size(), 25u);
}

TEST(RecordCrash, TwoProgramsAtOnceBothRecordEveryAnswer)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lernstand.sqlite"));
    // The file exists before the two start, as once the program has run.
    {
        Record r(path);
        ASSERT_TRUE(r.open());
    }
    QProcess a, b;
    a.start(QStringLiteral(RECORD_WRITER), {path, QStringLiteral("0"), QStringLiteral("400")});
    b.start(QStringLiteral(RECORD_WRITER), {path, QStringLiteral("1000"), QStringLiteral("400")});
    ASSERT_TRUE(a.waitForFinished(60000));
    ASSERT_TRUE(b.waitForFinished(60000));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
    QString integrity;
    const std::set<long> kept = stored(path, integrity);
    EXPECT_EQ(integrity, QStringLiteral("ok"));
    EXPECT_EQ(kept.size(), 800u);
}
