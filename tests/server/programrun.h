#pragma once
// The real program run as a client of a test cluster: with the cluster's
// client environment (PGPASSFILE, no PG* variables of the caller's), no
// school server of the caller's, messages in English; killed after a
// minute.

#include "../ui/qstringprint.h"
#include "cluster.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace quadrivo::testing {

struct ProgramRun {
    int exitCode = -1; // -1: it crashed or did not finish
    QString out;
    QString err;
    qint64 ms = 0;
};

// `variables` are set in the environment in addition (NAME=value).
inline ProgramRun RunQuadrivo(const TestCluster &cluster, const QStringList &arguments,
                              const QStringList &variables = {})
{
    ProgramRun run;
    QProcess p;
    QProcessEnvironment env = cluster.clientEnvironment();
    for (const QString &variable : variables)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    env.remove(QStringLiteral("QUADRIVO_SERVER"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(QStringLiteral(QUADRIVO_PROGRAM), arguments);
    const bool finished = p.waitForFinished(60000);
    run.ms = clock.elapsed();
    if (!finished) {
        p.kill();
        p.waitForFinished(5000);
        run.err = QStringLiteral("did not finish within 60 s");
        return run;
    }
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

// A file the program is to read (a class list), written whole.
inline bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace quadrivo::testing
