/*
 * Turns the raw arguments into one of three outcomes: a text printed with status 0, an error with
 * status 1, or no status at all, on which the caller goes on to create the application.
 * StartFromCommandLine parses first, then tests the options that end the program in a fixed order,
 * and last those that only prepare the run. MakeWorksheet is the one path that creates an
 * application object itself. What Qt must know beforehand, its platform or its scale factor,
 * travels through environment variables, so these have to be set before that object is
 * constructed.
 */
#include "shell/commandline.h"

#include "core/topics.h"
#include "shell/appinfo.h"
#include "worksheet/sheet.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

namespace quadrivo {

namespace {

// Used by both the help text and the range check of --scale, so the two cannot disagree.
constexpr int MaxScale = 4;

// The options that QGuiApplication and QApplication take out of the command
// line themselves: accepted here so that they reach Qt, and left out of the
// help.
void addQtOptions(QCommandLineParser &parser)
{
    // These take a value. Naming it makes the parser consume the next argument too: in "-platform
    // offscreen" the second word would otherwise count as a positional argument, and those are
    // refused.
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                             "display", "geometry", "style", "stylesheet", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // These are plain switches; with a value name the parser would swallow the argument after
    // them.
    for (const char *name : {"reverse", "widgetcount"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Converts to the locale's encoding, as a terminal expects, and flushes so that the text is out
// before the caller hands back an exit status.
void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The options of a worksheet made from the command line.
struct WorksheetOptions {
    // The options are kept together because the same objects serve twice: they are registered with
    // the parser, and afterwards they are the keys by which their values are looked up.
    QCommandLineOption worksheet{QStringLiteral("worksheet"),
                                 QStringLiteral("Write a worksheet of the topics <ids> (comma-separated, "
                                                "see --list-topics) to the PDF file of --output, "
                                                "without a window, and exit."),
                                 QStringLiteral("ids")};
    QCommandLineOption count{QStringLiteral("count"),
                             QStringLiteral("Tasks on the worksheet (%1 to %2, default %3).")
                                 .arg(worksheet::MinCount)
                                 .arg(worksheet::MaxCount)
                                 .arg(worksheet::DefaultCount),
                             QStringLiteral("n")};
    QCommandLineOption seed{QStringLiteral("seed"),
                            QStringLiteral("The worksheet's seed: the same topics, count and seed "
                                           "give the same tasks (default: from the clock)."),
                            QStringLiteral("s")};
    QCommandLineOption title{QStringLiteral("title"), QStringLiteral("The worksheet's title."),
                             QStringLiteral("text")};
    QCommandLineOption noKey{QStringLiteral("no-key"), QStringLiteral("Leave out the answer key.")};
    QCommandLineOption output{QStringLiteral("output"), QStringLiteral("The worksheet's PDF file."),
                              QStringLiteral("file")};
};

// Writes the worksheet the options ask for and returns the exit status; an
// error is one line on standard error.
int MakeWorksheet(const QCommandLineParser &parser, const WorksheetOptions &o, const QString &program)
{
    // Leaves out the pointer to --help that the other fail adds, which keeps the error to a single
    // line.
    const auto fail = [&](const QString &message) {
        print(stderr, QStringLiteral("%1: %2\n").arg(program, message));
        return 1;
    };
    worksheet::SheetOptions options;
    QString error;
    const auto topics = worksheet::TopicsFromIds(parser.value(o.worksheet), &error);
    if (!topics)
        return fail(error);
    options.topics = *topics;
    // Without --count, options.count keeps the value that SheetOptions starts with.
    if (parser.isSet(o.count)) {
        bool ok = false;
        options.count = parser.value(o.count).toInt(&ok);
        // Two tests are needed: "12a" clears ok, while a well-formed number can still lie outside
        // the range. Both bounds themselves are allowed.
        if (!ok || options.count < worksheet::MinCount || options.count > worksheet::MaxCount)
            return fail(QStringLiteral("--count takes a whole number of tasks from %1 to %2, not '%3'.")
                            .arg(worksheet::MinCount)
                            .arg(worksheet::MaxCount)
                            .arg(worksheet::Quoted(parser.value(o.count))));
    }
    if (parser.isSet(o.seed)) {
        // Seeds run up to 2^64 - 1, far beyond what toInt can hold, hence a parser of their own;
        // an empty result means that the text was refused.
        const auto seed = worksheet::SeedFromText(parser.value(o.seed));
        if (!seed)
            return fail(QStringLiteral("--seed takes a whole number from 0 to 18446744073709551615, not '%1'.")
                            .arg(worksheet::Quoted(parser.value(o.seed))));
        options.seed = *seed;
    } else {
        options.seed = worksheet::ClockSeed();
    }
    if (parser.isSet(o.title))
        options.title = parser.value(o.title);
    options.key = !parser.isSet(o.noKey);
    // Tested before any application object is made. An empty value, as in "--output=", counts as
    // missing.
    if (!parser.isSet(o.output) || parser.value(o.output).isEmpty())
        return fail(QStringLiteral("--worksheet needs --output FILE.pdf."));

    // No window is shown: the offscreen platform serves without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps referring to argc and argv, so both are declared before it and outlive
    // it. The user's own arguments are not passed on: a -platform among them would take precedence
    // over the variable set above. The name is a writable array because argv holds non-const
    // pointers.
    int argc = 1;
    char name[] = "quadrivo";
    char *argv[] = {name, nullptr};
    // Qt's own notes (such as a missing runtime folder) are not the
    // program's answer: the one line of an error is.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Qt's fonts need this object before text can be drawn. No event loop is started, and the
    // object ends with the function.
    QGuiApplication application(argc, argv);
    if (!worksheet::WritePdf(options, parser.value(o.output), &error))
        return fail(error);
    return 0;
}

} // namespace

// Reads argc and argv without changing them, so Qt's own options are still there when the caller
// passes both to the application object.
std::optional<int> StartFromCommandLine(int argc, char **argv, bool *record)
{
    // Converted by hand because QCoreApplication::arguments() needs an application object. The
    // first element is the program's name, which parse() skips.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The fallback name covers an empty argument list. Only the last part of a path is kept:
    // /usr/bin/quadrivo appears as quadrivo in messages.
    const QString program = QFileInfo(arguments.value(0, QStringLiteral("quadrivo"))).fileName();

    QCommandLineParser parser;
    // Qt's options are written with one dash: -platform, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Quadrivo, a maths trainer for school grades 8 to 10."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption scale(
        QStringLiteral("scale"),
        QStringLiteral("Show every window <factor> times as large (1 to %1), for a projector. "
                       "A window larger than the screen opens at the screen's size and scrolls; "
                       "the main window always fills the screen, and menus that do not fit "
                       "its menu bar are reached through the bar's \u00bb button.")
            .arg(MaxScale),
        QStringLiteral("factor"));
    const QCommandLineOption listTopics(
        QStringLiteral("list-topics"),
        QStringLiteral("List the topic ids, each with its menu path (tab-separated), and exit."));
    const QCommandLineOption noRecord(
        QStringLiteral("no-record"),
        QStringLiteral("Keep no record of the answers in this run (for exams and shared machines)."));
    const WorksheetOptions sheet;
    // An option has to be added before parse(), which rejects unknown names.
    parser.addOptions({help, version, scale, listTopics, noRecord, sheet.worksheet, sheet.count,
                       sheet.seed, sheet.title, sheet.noKey, sheet.output});
    addQtOptions(parser);

    const auto fail = [&](const QString &message) {
        print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                          .arg(program, message));
        return 1;
    };
    // parse() only reports an error, whereas process() would end the program itself; here the exit
    // status has to reach the caller. A parse error also outranks the options below: --help next
    // to an unknown option ends with status 1.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    // The order decides between options given together: help wins over version, version over the
    // topic list, and that over a worksheet.
    if (parser.isSet(help)) {
        // Without an application object the parser does not know the program's name and writes
        // this placeholder into the usage line.
        print(stdout, parser.helpText().replace(QStringLiteral("<executable_name>"), program));
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("Quadrivo %1\n").arg(QString::fromLatin1(AppVersion())));
        return 0;
    }
    if (parser.isSet(listTopics)) {
        QString list;
        // The id's length is passed explicitly, so the conversion does not depend on a terminating
        // null.
        for (const Topic &topic : Topics())
            list += QStringLiteral("%1\t%2\n")
                        .arg(QString::fromUtf8(topic.id.data(), qsizetype(topic.id.size())),
                             QString::fromStdString(MenuPath(topic)));
        // Always UTF-8, whatever the locale: scripts read the ids.
        std::fputs(list.toUtf8().constData(), stdout);
        std::fflush(stdout);
        return 0;
    }
    // Ends the run here, so --scale and --no-record are accepted beside --worksheet but not acted
    // on.
    if (parser.isSet(sheet.worksheet))
        return MakeWorksheet(parser, sheet, program);
    // Reached only without --worksheet. Ignoring these options would hide a mistake, so "--seed 5"
    // alone is answered with "--seed belongs to --worksheet."
    for (const QCommandLineOption *option :
         {&sheet.count, &sheet.seed, &sheet.title, &sheet.noKey, &sheet.output})
        if (parser.isSet(*option))
            return fail(QStringLiteral("--%1 belongs to --worksheet.").arg(option->names().first()));
    // toInt refuses fractions such as 1.5. A factor of 1 is valid and still sets the variable,
    // replacing one inherited from the environment; without --scale an inherited value stays in
    // force.
    if (parser.isSet(scale)) {
        bool ok = false;
        const int factor = parser.value(scale).toInt(&ok);
        if (!ok || factor < 1 || factor > MaxScale)
            return fail(QStringLiteral("--scale takes a whole factor from 1 to %1, not '%2'.")
                            .arg(MaxScale)
                            .arg(parser.value(scale)));
        // Qt's own scaling, read when the application object is created.
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
    }
    // Written only when the program is to go on; on every earlier return the caller's value is
    // untouched.
    if (record)
        *record = !parser.isSet(noRecord);
    return std::nullopt;
}

} // namespace quadrivo
