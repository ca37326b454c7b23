#include "shell/commandline.h"

#include "core/topics.h"
#include "shell/appinfo.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace quadrivo {

namespace {

constexpr int MaxScale = 4;

// The options that QGuiApplication and QApplication take out of the command
// line themselves: accepted here so that they reach Qt, and left out of the
// help.
void addQtOptions(QCommandLineParser &parser)
{
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                             "display", "geometry", "style", "stylesheet", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : {"reverse", "widgetcount"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

std::optional<int> StartFromCommandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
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
    parser.addOptions({help, version, scale, listTopics});
    addQtOptions(parser);

    const auto fail = [&](const QString &message) {
        print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                          .arg(program, message));
        return 1;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        print(stdout, parser.helpText().replace(QStringLiteral("<executable_name>"), program));
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("Quadrivo %1\n").arg(QString::fromLatin1(AppVersion())));
        return 0;
    }
    if (parser.isSet(listTopics)) {
        QString list;
        for (const Topic &topic : Topics())
            list += QStringLiteral("%1\t%2\n")
                        .arg(QString::fromUtf8(topic.id.data(), qsizetype(topic.id.size())),
                             QString::fromStdString(MenuPath(topic)));
        // Always UTF-8, whatever the locale: scripts read the ids.
        std::fputs(list.toUtf8().constData(), stdout);
        std::fflush(stdout);
        return 0;
    }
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
    return std::nullopt;
}

} // namespace quadrivo
