// The program as its start-up hands it the painted main window
// (ShownProgram, what the program module does after the first paint), and
// the computer algebra of the hints, which is loaded only when it is first
// needed. Each test needs a process in which that algebra has not been
// loaded yet, as CTest runs every test; in a run of the whole program of
// tests they skip once an earlier test has loaded it.

#include "driver.h"

#include "algebra/engine.h"
#include "core/random.h"
#include "shell/commandline.h"
#include "shell/mainwindow.h"
#include "shell/shell.h"
#include "widgets/errorbox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

constexpr char AlgebraLoadedBefore[] =
    "an earlier test of this process loaded the computer algebra; CTest runs this test alone";

// The vertex-form window's Neu with a = 1, d = 3, e = 5: (x+3)²+5, S(-3|5);
// then the sign in the bracket turned, a typical mistake, and «Prüfen».
void CheckTurnedSign(QWidget *window, ProgramDraws &draws)
{
    {
        ScriptedDraws script(draws, {7, 12, 15});
        window->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    }
    window->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("(x-3)²+5"));
    window->findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("S(-3|5)"));
    window->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
}

QString LabelText(QWidget *window, const char *name)
{
    return window->findChild<QLabel *>(QString::fromLatin1(name))->text();
}

// Right after the start, before any idle turn and before the computer
// algebra was ever loaded, the learner opens «Scheitelpunktform», poses a
// task and presses «Prüfen» at once: the answer is judged, and its typical
// mistake named.
TEST(StartUp, AFirstPrufenRightAfterTheStartIsJudgedAndNamesTheMistake)
{
    if (algebra::EngineSettled())
        GTEST_SKIP() << AlgebraLoadedBefore;
    auto main = std::make_unique<MainWindow>();
    MainWindow *window = main.get();
    window->show();
    StartOptions options;
    options.record = false;
    ShownProgram program(std::move(main), options);
    EXPECT_FALSE(algebra::EngineSettled()) << "the start loads no computer algebra";
    window->item(QStringLiteral("MenuItem7"))->trigger();
    QWidget *vertexForm = program.shell().window(QStringLiteral("Unitscheitel"));
    ASSERT_TRUE(vertexForm && vertexForm->isVisible());

    std::vector<JudgedAnswer> answers;
    QObject::connect(&program.shell(), &Shell::answered, [&](const JudgedAnswer &a) { answers.push_back(a); });
    CheckTurnedSign(vertexForm, program.shell().draws());
    EXPECT_EQ(LabelText(vertexForm, "StaticText4"), QStringLiteral("Die Scheitelpunktform ist falsch."));
    EXPECT_TRUE(LabelText(vertexForm, "Tipp").startsWith(QStringLiteral("Tipp: ")))
        << LabelText(vertexForm, "Tipp").toStdString();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.front().mistake, "vertexform.shift-sign");
    EXPECT_TRUE(algebra::EngineSettled());
    vertexForm->close();
}

// Without its computer algebra (a module that cannot be loaded) the program
// says so once and goes on: every answer is judged as before, only no
// mistake is named.
TEST(StartUp, WithoutItsComputerAlgebraTheProgramSaysSoOnceAndJudgesWithoutHints)
{
    if (!algebra::UseEngineModule("/nonexistent/quadrivo-algebra.so"))
        GTEST_SKIP() << AlgebraLoadedBefore;
    QStringList told;
    const ErrorReporter previous =
        SetErrorReporter([&](QWidget *, const QString &message) { told << message; });
    {
        Driver d;
        d.open("MenuItem7");
        CheckTurnedSign(d.window(), d.shell().draws());
        EXPECT_EQ(d.text("StaticText4"), QStringLiteral("Die Scheitelpunktform ist falsch."));
        EXPECT_EQ(d.text("Tipp"), QString());
        CheckTurnedSign(d.window(), d.shell().draws());
        d.window()->close();
        d.open("Geraden1");
        d.click("Button2");
        d.type("Edit1", "99");
        d.click("Button5");
        EXPECT_FALSE(d.text("Label2").isEmpty());
    }
    SetErrorReporter(previous);
    ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(told.front().startsWith(QStringLiteral("Die Tipps zu falschen Antworten fehlen in diesem Lauf")));
    EXPECT_TRUE(told.front().contains(QStringLiteral("/nonexistent/quadrivo-algebra.so")));
}

// The school server of the system settings file is read after the first
// paint, off the window's thread: a string that libpq reads is the run's
// server, anything else one sentence for the window and no server.
TEST(StartUp, TheSettingsFilesServerIsReadAfterTheFirstPaint)
{
    QTemporaryDir folder;
    qunsetenv("QUADRIVO_SERVER");
    qputenv("XDG_CONFIG_DIRS", folder.path().toUtf8());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Quadrivo")));
    const QString file = folder.filePath(QStringLiteral("Quadrivo/Quadrivo.conf"));
    const struct {
        const char *contents; // nullptr: no file
        const char *server, *refused;
    } cases[] = {
        {nullptr, "", ""},
        {"[Schulserver]\nVerbindung=host=/run/schule dbname=quadrivo\n", "host=/run/schule dbname=quadrivo", ""},
        {"[Schulserver]\nVerbindung=host=/run/schule password=geheim\n", "",
         "Die Angabe des Schulservers in „%1“ lässt sich nicht verwenden"},
        {"[Schulserver\nVerbindung=host=/run/schule\n", "", "Die Einstellungsdatei „%1“ des Schulservers lässt sich nicht lesen"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.contents ? c.contents : "no file");
        QFile::remove(file);
        if (c.contents) {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.contents);
        }
        StartOptions options;
        options.serverFromSettings = true;
        PrepareServer(&options);
        EXPECT_EQ(options.server, QString::fromUtf8(c.server));
        if (*c.refused) {
            EXPECT_TRUE(
                options.serverRefused.startsWith(QString::fromUtf8(c.refused).arg(QDir::toNativeSeparators(file))))
                << options.serverRefused.toStdString();
        } else {
            EXPECT_EQ(options.serverRefused, QString());
        }
        EXPECT_FALSE(options.serverFromSettings);
    }
    qunsetenv("XDG_CONFIG_DIRS");
}

} // namespace
