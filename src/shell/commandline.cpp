/*
 * Parses the command line and either does one job and yields its exit status, or fills the start
 * options for a run with a window. StartFromCommandLine() answers help, version and topic list
 * first, then hands over to the worksheet, class report or server job, and comes to the scale and
 * the server setting only if none of these was asked for. The jobs check their arguments before
 * they connect or write, and those that need an application object make their own, so no other may
 * exist yet. PrepareServer() completes the options later when the server was not named for this
 * run.
 */
#include "shell/commandline.h"

#include "core/classfigures.h"
#include "core/pupillist.h"
#include "core/topics.h"
#include "files/text.h"
#include "server/classview.h"
#include "server/connection.h"
#include "server/schema.h"
#include "shell/appinfo.h"
#include "shell/start.h"
#include "widgets/texts.h"
#include "worksheet/report.h"
#include "worksheet/sheet.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSqlDatabase>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

namespace quadrivo {

namespace {

// The options that QGuiApplication and QApplication take out of the command
// line themselves: accepted here so that they reach Qt, and left out of the
// help.
void addQtOptions(QCommandLineParser &parser)
{
    // These options take a value, and the parser has to know it: in "-style fusion" the word
    // "fusion" would otherwise be left over as a positional argument, which StartFromCommandLine()
    // refuses.
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                             "display", "geometry", "style", "stylesheet", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // These two are plain switches; declared with a value they would swallow the argument that
    // follows.
    for (const char *name : {"reverse", "widgetcount"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Encodes for the locale, which suits messages to a person. Output that scripts read does not go
// through here but is written as UTF-8 directly. The flush puts each text out at once.
void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The answer of a job that failed: one line on standard error, the lines of
// a server's text (its DETAIL, HINT, SQLSTATE) joined into it. Returns the
// exit status.
int FailWithLine(const QString &program, const QString &message)
{
    // A text such as "ERROR: a", line break, "DETAIL: b", line break, comes out as "ERROR: a
    // DETAIL: b"; skipping empty parts drops the final line break and blank lines.
    QStringList lines = message.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &line : lines)
        line = line.trimmed();
    // Both values go into one arg() call, which fills the places in a single pass: a "%1" or "%2"
    // inside the server's text is not taken for a placeholder.
    print(stderr, QStringLiteral("%1: %2\n").arg(program, lines.join(QLatin1Char(' '))));
    return 1;
}

// Why a job could not connect to the server, in one line.
QString ConnectFailureLine(server::ConnectFailure failure, const QString &message, const server::Conninfo &info)
{
    // What message holds depends on the failure: for NoRootCertificate it is put in as the file's
    // path, while NoTls and NotVerified leave it out. The switch has no default, so a compiler can
    // warn when a new enumerator is not handled.
    switch (failure) {
    case server::ConnectFailure::Unreachable:
        return QStringLiteral("the server does not answer: %1").arg(message);
    case server::ConnectFailure::Busy:
        return QStringLiteral("the server is busy: %1").arg(message);
    case server::ConnectFailure::NeedsPassword: {
        // The server asks any name for a password, a role it does not know
        // too: whether the name is wrong or the password missing, only the
        // password file can tell.
        QString file = info.value("passfile");
        // The search follows libpq's own order: the connection string's passfile, then PGPASSFILE,
        // then .pgpass in the home directory. The message thus names the file in which libpq
        // looked.
        if (file.isEmpty())
            file = qEnvironmentVariable("PGPASSFILE");
        if (file.isEmpty())
            file = QDir::homePath() + QStringLiteral("/.pgpass");
        // Only the file's existence is tested, not its content, so both sentences leave open
        // whether the name or the password is at fault.
        return QFileInfo::exists(file)
                   ? QStringLiteral("the server refused the login as '%1' (wrong password or unknown name): there is "
                                    "no role '%1' on the server, or '%2' holds no password for it.")
                         .arg(info.user(), file)
                   : QStringLiteral("the server refused the login as '%1' (wrong password or unknown name): there is "
                                    "no role '%1' on the server, or its password belongs in '%2' (mode 0600), "
                                    "which does not exist.")
                         .arg(info.user(), file);
    }
    case server::ConnectFailure::Refused:
        return QStringLiteral("the server refused the login as '%1' (wrong password or unknown name): %2")
            .arg(info.user(), message);
    case server::ConnectFailure::NoRootCertificate:
        return QStringLiteral("the root certificate file '%1' that the server's certificate is checked "
                              "against is missing or cannot be read.")
            .arg(message);
    case server::ConnectFailure::NoTls:
        return QStringLiteral("the server at that address offers no TLS (ssl = on in its postgresql.conf); no "
                              "password was sent.");
    case server::ConnectFailure::NotVerified:
        return QStringLiteral("the server at that address shows a certificate that does not verify against the "
                              "root certificate; no password was sent.");
    case server::ConnectFailure::NoDriver:
        // Leaves the switch, so that the message is returned as it came.
        break;
    }
    return message;
}

// The arguments of an application object made for one job of the command
// line. Qt's own notes (such as a missing runtime folder) are not the
// program's answer, the one line of the job is: they are silenced.
struct JobArguments {
    // The handler is installed for the whole process and stays after this object is gone. The
    // object has to be made before the application, or notes from the application's start would
    // still appear.
    JobArguments() { qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {}); }
    // Qt's application classes keep a reference to argc and use argv for as long as they live, so
    // this object must outlive the application.
    int argc = 1;
    // Eight letters and the closing zero byte fill the nine places.
    char name[9] = "quadrivo";
    // argv points into this same object, so a copy would still point at the name of the one it was
    // copied from. The null pointer ends the list, as in main().
    char *argv[2] = {name, nullptr};
};

// The options of a worksheet made from the command line.
struct WorksheetOptions {
    // Each option object serves twice, once when it is added to the parser and again when its
    // value is asked for, so its name is spelled in one place.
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
    // Shared with the class report, which is why StartFromCommandLine() lets it pass with
    // --class-report but refuses the other worksheet options there.
    QCommandLineOption output{QStringLiteral("output"),
                              QStringLiteral("The file to write: the worksheet's PDF, or the class report's PDF "
                                             "or CSV."),
                              QStringLiteral("file")};
};

// Writes the worksheet the options ask for and returns the exit status; an
// error is one line on standard error.
int MakeWorksheet(const QCommandLineParser &parser, const WorksheetOptions &o, const QString &program)
{
    const auto fail = [&](const QString &message) { return FailWithLine(program, message); };
    worksheet::SheetOptions options;
    QString error;
    const auto topics = worksheet::TopicsFromIds(parser.value(o.worksheet), &error);
    if (!topics)
        return fail(error);
    options.topics = *topics;
    if (parser.isSet(o.count)) {
        // toInt() clears ok for text such as "12x", for an empty value and for a number too large
        // for an int; the range is checked after that. Without --count the default in SheetOptions
        // stands.
        bool ok = false;
        options.count = parser.value(o.count).toInt(&ok);
        if (!ok || options.count < worksheet::MinCount || options.count > worksheet::MaxCount)
            return fail(QStringLiteral("--count takes a whole number of tasks from %1 to %2, not '%3'.")
                            .arg(worksheet::MinCount)
                            .arg(worksheet::MaxCount)
                            .arg(worksheet::Quoted(parser.value(o.count))));
    }
    if (parser.isSet(o.seed)) {
        // The upper bound in the message is the largest unsigned 64-bit number, which an int
        // conversion as used for --count could not hold.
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
    // An empty value counts as missing. The check comes before the application is made, so a wrong
    // call costs no start of Qt's platform.
    if (!parser.isSet(o.output) || parser.value(o.output).isEmpty())
        return fail(QStringLiteral("--worksheet needs --output FILE.pdf."));

    // No window is shown: the offscreen platform serves without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable above is read when the application is constructed, so it has to be set
    // first. job is declared before application and is therefore destroyed after it.
    JobArguments job;
    // Drawing text needs Qt's fonts, which a QCoreApplication does not provide.
    QGuiApplication application(job.argc, job.argv);
    if (!worksheet::WritePdf(options, parser.value(o.output), &error))
        return fail(error);
    return 0;
}

// The options of the school server's set-up and administration.
struct ServerOptions {
    QCommandLineOption server{QStringLiteral("server"),
                              QStringLiteral("Send the record to the school server of the libpq connection "
                                             "string <conninfo>, e.g. \"host=schule.example dbname=quadrivo "
                                             "sslmode=verify-full\" (default: $QUADRIVO_SERVER, else "
                                             "Schulserver/Verbindung in /etc/xdg/Quadrivo/Quadrivo.conf). "
                                             "It must hold no password; over TCP it needs sslmode=verify-full "
                                             "(or verify-ca, or gssencmode=require)."),
                              QStringLiteral("conninfo")};
    QCommandLineOption setup{QStringLiteral("server-setup"),
                             QStringLiteral("Set up or upgrade the schema 'quadrivo' on the --server, as the "
                                            "database's owner, and exit.")};
    QCommandLineOption serverClass{QStringLiteral("server-class"),
                                   QStringLiteral("Add or update the class <name> on the --server, with "
                                                  "--teacher and --pupils or --pupils-file, and exit."),
                                   QStringLiteral("name")};
    QCommandLineOption teacher{QStringLiteral("teacher"), QStringLiteral("The role that teaches the class."),
                               QStringLiteral("role")};
    QCommandLineOption pupils{QStringLiteral("pupils"),
                              QStringLiteral("The roles of the class's pupils, comma-separated; they replace "
                                             "its pupils."),
                              QStringLiteral("roles")};
    QCommandLineOption pupilsFile{QStringLiteral("pupils-file"),
                                  QStringLiteral("The class list as CSV (UTF-8 or Windows-1252, ';' or ','), whose "
                                                 "first line names the login column (Benutzername, Login or "
                                                 "Anmeldename) and the names the teacher sees (Name, or Vorname "
                                                 "and Nachname); its pupils replace the class's."),
                                  QStringLiteral("file")};
    QCommandLineOption rolesSql{QStringLiteral("roles-sql"),
                                QStringLiteral("With --server-class: print the SQL that makes the class's missing "
                                               "login roles, for psql as a superuser, and exit without "
                                               "connecting.")};
    QCommandLineOption listClasses{QStringLiteral("server-list-classes"),
                                   QStringLiteral("List the classes on the --server (class, teacher, pupils; "
                                                  "tab-separated), as the database's owner, and exit.")};
    QCommandLineOption removeClass{QStringLiteral("server-remove-class"),
                                   QStringLiteral("Remove the class <name> and its memberships from the --server "
                                                  "(its pupils' answers stay), as the owner, and exit."),
                                   QStringLiteral("name")};
    QCommandLineOption removePupil{QStringLiteral("server-remove-pupil"),
                                   QStringLiteral("Remove the pupil <role> from the --server with every answer and "
                                                  "membership, as the owner, and exit."),
                                   QStringLiteral("role")};
    QCommandLineOption forgetBefore{QStringLiteral("server-forget-before"),
                                    QStringLiteral("Remove every answer from before the day <date> (2025-08-01) "
                                                   "from the --server, as the owner, and exit."),
                                    QStringLiteral("date")};

    // The jobs, of which one run does one.
    std::vector<const QCommandLineOption *> jobs() const
    {
        // The pointers lead into this object and are valid only as long as it lives.
        // ManageServer() counts the jobs given with this list, and StartFromCommandLine()
        // recognises a server run by it. A new job also needs its place in addOptions() and a
        // branch of its own in ManageServer(), whose last else takes whatever is left for
        // --server-forget-before.
        return {&setup, &serverClass, &listClasses, &removeClass, &removePupil, &forgetBefore};
    }
};

QString OptionName(const QCommandLineOption &option)
{
    // These options have one name each, so the first is the one the user typed.
    return QStringLiteral("--") + option.names().first();
}

// A role name PostgreSQL keeps whole: no control character, at most 63
// bytes; else why not.
QString RoleProblem(const QString &role)
{
    // The limit counts UTF-8 bytes, not characters: 32 times "ü" are 32 characters but 64 bytes,
    // one too many. PostgreSQL cuts longer names short, and two different roles could then become
    // the same.
    if (role.toUtf8().size() > qsizetype(MaxLoginBytes))
        return QStringLiteral("the role '%1' is longer than PostgreSQL's %2 bytes.").arg(role).arg(MaxLoginBytes);
    for (const QChar c : role)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("the role '%1' holds a control character.").arg(role);
    // An empty text means the role is accepted; the callers test for isEmpty().
    return {};
}

// The day of --server-forget-before: 2025-08-01 or 01.08.2025, not after today.
std::optional<QDate> ForgetDay(const QString &text, QString *error)
{
    // "01.08.2025" fails the first format and is read by the second. A day that is not in the
    // calendar, such as 2025-02-30, fails both and is refused below.
    QDate day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        day = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    if (!day.isValid()) {
        *error = QStringLiteral("--server-forget-before takes a day as 2025-08-01, not '%1'.").arg(worksheet::Quoted(text));
        return std::nullopt;
    }
    // Today itself is allowed: the answers are removed from before the start of the day, so
    // today's stay. Tomorrow's date would take them along.
    if (day > QDate::currentDate()) {
        *error = QStringLiteral("--server-forget-before %1 lies in the future, which would remove today's answers "
                                "too; nothing was changed.")
                     .arg(day.toString(Qt::ISODate));
        return std::nullopt;
    }
    return day;
}

// Reads the class list of --pupils-file.
std::optional<std::vector<server::ClassMember>> ReadClassList(const QString &path, QString *error)
{
    // 4 times 1048576, that is 4194304 bytes.
    constexpr qint64 MaxListBytes = 4 << 20;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("--pupils-file: cannot read '%1': %2.").arg(worksheet::Quoted(path, 400), file.errorString());
        return std::nullopt;
    }
    // One byte more than allowed is asked for: a file of exactly 4194304 bytes passes, a larger
    // one shows itself by the extra byte, and no more than that is held in memory. This does not
    // depend on the size the file system reports.
    const QByteArray bytes = file.read(MaxListBytes + 1);
    if (bytes.size() > MaxListBytes) {
        *error = QStringLiteral("--pupils-file: '%1' is larger than a class list (4 MiB).").arg(worksheet::Quoted(path, 400));
        return std::nullopt;
    }
    std::string problem;
    // The view borrows the memory of bytes, which has to stay alive during the call. The length is
    // passed along, so a zero byte in the file does not end the text early.
    const auto list = ReadPupilList(std::string_view(bytes.constData(), std::size_t(bytes.size())), &problem);
    if (!list) {
        *error = QStringLiteral("--pupils-file '%1': %2").arg(worksheet::Quoted(path, 400), QString::fromStdString(problem));
        return std::nullopt;
    }
    std::vector<server::ClassMember> members;
    // A list without a name column gives nullopt for the name, which is distinct from a name that
    // is there but empty.
    for (const ListedPupil &p : list->pupils)
        members.push_back({QString::fromStdString(p.login),
                           list->named ? std::optional(QString::fromStdString(p.name)) : std::nullopt});
    return members;
}

// Sets up the server's schema, a class or the school year and returns the
// exit status; what was done is one line on standard output (the list of
// classes a line each, the roles' SQL as a script), an error one on
// standard error.
int ManageServer(const QCommandLineParser &parser, const ServerOptions &o, const QString &program)
{
    const auto fail = [&](const QString &message) { return FailWithLine(program, message); };
    // More than one job is refused as a whole, before any is started, so no run stops halfway
    // between two changes to the server.
    QStringList given;
    for (const QCommandLineOption *job : o.jobs())
        if (parser.isSet(*job))
            given << OptionName(*job);
    // Two jobs give "--server-setup and --server-list-classes are two runs."; from three on the
    // sentence says "separate".
    if (given.size() > 1)
        return fail(QStringLiteral("%1 are %2 runs.")
                        .arg(given.join(QStringLiteral(" and ")),
                             given.size() == 2 ? QStringLiteral("two") : QStringLiteral("separate")));
    // first() needs at least one entry. The caller sees to that: it comes here only when one of
    // jobs() is set.
    if (!parser.isSet(o.server) || parser.value(o.server).isEmpty())
        return fail(QStringLiteral("%1 needs --server CONNINFO.").arg(given.first()));
    const bool classRun = parser.isSet(o.serverClass);
    // An option that belongs to the class run is refused with another job instead of being passed
    // over in silence.
    if (!classRun)
        for (const QCommandLineOption *option : {&o.teacher, &o.pupils, &o.pupilsFile, &o.rolesSql})
            if (parser.isSet(*option))
                return fail(QStringLiteral("%1 belongs to --server-class.").arg(OptionName(*option)));
    // Without a value no list was given; an empty vector means a list was given that names nobody.
    // SetClass() receives the difference, so the two must not be merged here.
    std::optional<std::vector<server::ClassMember>> pupils;
    QString error;
    if (classRun) {
        if (parser.value(o.serverClass).trimmed().isEmpty())
            return fail(QStringLiteral("--server-class needs the class's name."));
        if (!parser.isSet(o.teacher) || parser.value(o.teacher).trimmed().isEmpty())
            return fail(QStringLiteral("--server-class needs --teacher ROLE."));
        if (parser.isSet(o.pupils) && parser.isSet(o.pupilsFile))
            return fail(QStringLiteral("--pupils and --pupils-file are two lists; give one."));
        if (parser.isSet(o.pupils)) {
            pupils.emplace();
            // "anna, ben," gives the roles "anna" and "ben": the part after the last comma is
            // empty and skipped, and the blank before "ben" is trimmed. This form of the list
            // holds no names for the teacher to see, hence nullopt.
            for (const QString &pupil : parser.value(o.pupils).split(QLatin1Char(','), Qt::SkipEmptyParts))
                pupils->push_back({pupil.trimmed(), std::nullopt});
        } else if (parser.isSet(o.pupilsFile)) {
            pupils = ReadClassList(parser.value(o.pupilsFile), &error);
            if (!pupils)
                return fail(error);
        }
        // The teacher goes through the same check as the pupils. With no list given, value_or()
        // yields an empty vector and the teacher alone is checked.
        QStringList roles{parser.value(o.teacher).trimmed()};
        for (const server::ClassMember &pupil : pupils.value_or(std::vector<server::ClassMember>()))
            roles << pupil.role;
        for (const QString &role : roles)
            if (const QString problem = RoleProblem(role); !problem.isEmpty())
                return fail(problem);
    }
    std::optional<QDate> forgetDay;
    // The assignment inside the condition is intended: ForgetDay() runs only if the option is set,
    // and an empty result ends the run with the reason it left in error.
    if (parser.isSet(o.forgetBefore) && !(forgetDay = ForgetDay(parser.value(o.forgetBefore).trimmed(), &error)))
        return fail(error);
    for (const QCommandLineOption *option : {&o.removeClass, &o.removePupil})
        if (parser.isSet(*option) && parser.value(*option).trimmed().isEmpty())
            return fail(QStringLiteral("%1 needs a name.").arg(OptionName(*option)));
    // Only the pupil is a role; the name given to --server-remove-class is a class name and is not
    // held to the rules for roles.
    if (parser.isSet(o.removePupil))
        if (const QString problem = RoleProblem(parser.value(o.removePupil).trimmed()); !problem.isEmpty())
            return fail(problem);
    // Parsed even for --roles-sql, which does not connect but takes the database's name from it.
    const auto info = server::Conninfo::Parse(parser.value(o.server), &error);
    if (!info)
        return fail(QStringLiteral("--server: %1").arg(error));
    // If the string has no dbname, the user's name stands in for it, as libpq itself does.
    if (classRun && parser.isSet(o.rolesSql)) {
        // For a superuser's psql; nothing is connected to.
        const QString database = info->value("dbname").isEmpty() ? info->user() : info->value("dbname");
        QStringList logins;
        for (const server::ClassMember &pupil : pupils.value_or(std::vector<server::ClassMember>()))
            logins << pupil.role;
        const QString sql = server::RolesSql(database, parser.value(o.serverClass).trimmed(),
                                             parser.value(o.teacher).trimmed(), logins);
        // The script is written as UTF-8 and not through print(), so the names in it do not change
        // with the locale.
        std::fputs(sql.toUtf8().constData(), stdout);
        std::fflush(stdout);
        return 0;
    }
    // Qt loads its SQL drivers as plugins and needs an application object for that. Nothing is
    // drawn here, so QCoreApplication is enough.
    JobArguments job;
    QCoreApplication application(job.argc, job.argv);
    const QString connection = QStringLiteral("server-setup");
    server::ConnectFailure failure;
    QString message;
    // Open() registers the connection under this name, by which the block below finds it again.
    if (!server::Open(connection, *info, {}, {}, &failure, &message))
        return fail(ConnectFailureLine(failure, message, *info));
    QString report;
    bool ok;
    {
        // The handle lives only inside this block. removeDatabase() must not run while a
        // QSqlDatabase for the connection still exists, or Qt warns that it is in use. The false
        // keeps database() from opening the connection itself, as Open() has already done that.
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        if (parser.isSet(o.setup)) {
            ok = server::SetUpSchema(db, &report, &error);
        } else if (classRun) {
            ok = server::SetClass(db, parser.value(o.serverClass).trimmed(), parser.value(o.teacher).trimmed(), pupils,
                                  &report, &error);
        } else if (parser.isSet(o.listClasses)) {
            // A server without classes is no failure: the list is there but empty, ok is true and
            // nothing is printed. The mark for a teacher who has left joins the second column, so
            // a row keeps its three columns, as in 8b, tab, lehrer1 (left), tab, 27.
            const auto classes = server::ListClasses(db, &error);
            ok = classes.has_value();
            for (const server::ClassSummary &c : classes.value_or(std::vector<server::ClassSummary>()))
                report += QStringLiteral("%1\t%2%3\t%4\n")
                              .arg(c.name, c.teacher, c.teacherLeft ? QStringLiteral(" (left)") : QString())
                              .arg(c.pupils);
        } else if (parser.isSet(o.removeClass)) {
            ok = server::RemoveClass(db, parser.value(o.removeClass).trimmed(), &report, &error);
        } else if (parser.isSet(o.removePupil)) {
            ok = server::RemovePupil(db, parser.value(o.removePupil).trimmed(), &report, &error);
        } else {
            // Only --server-forget-before is left here, so forgetDay holds a day. startOfDay()
            // gives that day's first moment in local time; the ISO text goes along as the day's
            // written form.
            ok = server::ForgetBefore(db, forgetDay->startOfDay(), forgetDay->toString(Qt::ISODate), &report, &error);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    // Looked at only after the connection is gone, so success and failure take the same way out of
    // it.
    if (!ok)
        return fail(error);
    // The rows of the list already end in a line break, while the other reports get theirs in the
    // else branch.
    if (parser.isSet(o.listClasses)) {
        // Always UTF-8, whatever the locale: scripts read the list.
        std::fputs(report.toUtf8().constData(), stdout);
        std::fflush(stdout);
    } else {
        print(stdout, report + QLatin1Char('\n'));
    }
    return 0;
}

// The options of a class report made from the command line.
struct ClassReportOptions {
    QCommandLineOption report{QStringLiteral("class-report"),
                              QStringLiteral("Write the report of the class <name> that the --server's role "
                                             "teaches to --output (.pdf or .csv), without a window, and exit."),
                              QStringLiteral("name")};
    QCommandLineOption period{QStringLiteral("period"),
                              QStringLiteral("The class report's period: 7 or 28 days, or year for the school "
                                             "year from 1 August (default 28)."),
                              QStringLiteral("days")};
};

// Reads the class from the server as the teacher's role and writes its
// report as the window «Klassenübersicht» exports it; returns the exit
// status. What was written is one line on standard output, an error one on
// standard error, and then no file is left.
int WriteClassReport(const QCommandLineParser &parser, const ClassReportOptions &o, const QString &output,
                     const std::optional<QString> &serverValue, const QString &program)
{
    const auto fail = [&](const QString &message) { return FailWithLine(program, message); };
    const QString name = parser.value(o.report).trimmed();
    if (name.isEmpty())
        return fail(QStringLiteral("--class-report needs the class's name."));
    // Stands when --period is missing, and also for "28", which therefore needs no assignment
    // below.
    Period period = Period::FourWeeks;
    if (parser.isSet(o.period)) {
        // The text is compared as it is, not as a number: "07" is refused like any other word.
        const QString value = parser.value(o.period);
        if (value == QLatin1String("7"))
            period = Period::Week;
        else if (value == QLatin1String("year"))
            period = Period::SchoolYear;
        else if (value != QLatin1String("28"))
            return fail(QStringLiteral("--period takes 7, 28 or year, not '%1'.").arg(worksheet::Quoted(value)));
    }
    if (output.isEmpty())
        return fail(QStringLiteral("--class-report needs --output FILE.pdf or FILE.csv."));
    // The file's ending chooses the format, in capitals too: "8b.CSV" is written as CSV. Another
    // ending is refused before the server is asked.
    const bool csv = output.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    if (!csv && !output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return fail(QStringLiteral("--class-report needs --output FILE.pdf or FILE.csv."));
    // origin says where the string was found, so the messages can name that place. A setting that
    // has a problem is reported first; one that is merely empty leads to the request for --server.
    const server::ServerSetting setting = server::FindServerSetting(serverValue);
    if (!setting.problem.isEmpty())
        return fail(QStringLiteral("%1: %2.").arg(setting.origin, setting.problem));
    if (setting.conninfo.isEmpty())
        return fail(QStringLiteral("--class-report needs --server CONNINFO."));
    QString error;
    const auto info = server::Conninfo::Parse(setting.conninfo, &error);
    if (!info)
        return fail(QStringLiteral("%1: %2").arg(setting.origin, error));

    // No window is shown: the offscreen platform serves without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    JobArguments job;
    QGuiApplication application(job.argc, job.argv);
    const QString connection = QStringLiteral("class-report");
    server::ConnectFailure failure;
    QString message;
    if (!server::Open(connection, *info, {}, {}, &failure, &message))
        return fail(ConnectFailureLine(failure, message, *info));
    std::optional<ClassFigures> figures;
    QDateTime readAt;
    {
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        // Taken once, so the start and the end of the period belong to the same day even if
        // midnight passes between the queries.
        const QDate today = QDate::currentDate();
        // The class is looked up among the role's classes before its figures are loaded, so a
        // wrong name gets a sentence of its own. The comparison is case-sensitive: "8B" does not
        // find "8b".
        const auto classes = server::TeacherClasses(db, &error);
        if (classes && !classes->contains(name))
            error = QStringLiteral("the role '%1' teaches no class '%2' on the server.")
                        .arg(info->user(), worksheet::Quoted(name));
        else if (classes)
            figures = server::LoadClass(db, name, server::PeriodStart(period, today), today, &error);
        // Taken after the queries; the period's text, the time stamp and the printed time in the
        // report all come from this one moment.
        readAt = QDateTime::currentDateTime();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    // figures stays empty whether the list of classes failed, the class is not the role's or the
    // loading failed. The general sentence is for the case that none of these left a text.
    if (!figures)
        return fail(error.isEmpty() ? QStringLiteral("the server did not answer the query.") : error);
    const QString periodText = server::PeriodText(period, readAt.date());
    // MakeClassReport() takes std::string, so Qt's texts are handed over as UTF-8. The moment of
    // reading goes in twice, as seconds since 1970 and as the local text to print.
    const ClassReport report =
        MakeClassReport(*figures, periodText.toStdString(), readAt.toSecsSinceEpoch(),
                        readAt.toString(QStringLiteral("dd.MM.yyyy HH:mm")).toStdString(), LocalDayText);
    const bool written = csv ? worksheet::WriteClassReportCsv(report, output, &error)
                             : worksheet::WriteClassReportPdf(report, output, &error);
    // The CSV writer's error is only a reason and is put into a sentence with the path; the PDF
    // writer's is printed as it comes.
    if (!written)
        return fail(csv ? QStringLiteral("Cannot write '%1': %2.").arg(worksheet::Quoted(output, 400), error)
                        : error);
    print(stdout, QStringLiteral("Class '%1', %2, %3 pupils: written to '%4'.\n")
                      .arg(name, periodText)
                      .arg(figures->pupils.size())
                      .arg(output));
    return 0;
}

} // namespace

// A returned number is the exit status of a finished run; nullopt means that the program should go
// on and open its window. options is written only in that second case and may be null, and then
// the command line is merely checked and the scale set.
std::optional<int> StartFromCommandLine(int argc, char **argv, StartOptions *options)
{
    QStringList arguments;
    // No application object exists yet whose arguments() could be asked, so argv is decoded here.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // "/usr/bin/quadrivo" becomes "quadrivo"; the fallback covers an empty argument list.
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
    const ServerOptions server;
    const ClassReportOptions classReport;
    // Every option that is asked for below has to be in this list or in the one of addQtOptions():
    // for an unknown one isSet() prints a warning and returns false.
    parser.addOptions({help, version, scale, listTopics, noRecord, sheet.worksheet, sheet.count,
                       sheet.seed, sheet.title, sheet.noKey, sheet.output, server.server, server.setup,
                       server.serverClass, server.teacher, server.pupils, server.pupilsFile, server.rolesSql,
                       server.listClasses, server.removeClass, server.removePupil, server.forgetBefore,
                       classReport.report, classReport.period});
    addQtOptions(parser);

    // For mistakes in the call itself, with a pointer to --help as a second line. Jobs that fail
    // use FailWithLine(), which keeps to one line.
    const auto fail = [&](const QString &message) {
        print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                          .arg(program, message));
        return 1;
    };
    // parse() only reports errors, whereas process() would end the program itself; this way each
    // outcome reaches the caller as a return value.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    // Comes before the other checks, so --help is answered even when other options in the call do
    // not fit together.
    if (parser.isSet(help)) {
        // Without an application object helpText() has only a placeholder for the program's name,
        // which is filled in here.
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
                        .arg(qtext(topic.id),
                             qtext(MenuPath(topic)));
        // Always UTF-8, whatever the locale: scripts read the ids.
        std::fputs(list.toUtf8().constData(), stdout);
        std::fflush(stdout);
        return 0;
    }
    // Checked before either job is started, since the first of the two would otherwise run and the
    // second be dropped.
    if (parser.isSet(sheet.worksheet) && parser.isSet(classReport.report))
        return FailWithLine(program, QStringLiteral("--worksheet and --class-report are two runs."));
    if (parser.isSet(sheet.worksheet))
        return MakeWorksheet(parser, sheet, program);
    if (parser.isSet(classReport.report)) {
        // --output is missing from this list on purpose, as the class report needs it too.
        for (const QCommandLineOption *option : {&sheet.count, &sheet.seed, &sheet.title, &sheet.noKey})
            if (parser.isSet(*option))
                return fail(QStringLiteral("--%1 belongs to --worksheet.").arg(option->names().first()));
        // Without --server the value is nullopt, and FindServerSetting() can turn to the other
        // sources. An empty --server is still passed on as given.
        return WriteClassReport(parser, classReport, parser.value(sheet.output),
                                parser.isSet(server.server) ? std::optional(parser.value(server.server))
                                                            : std::nullopt,
                                program);
    }
    if (parser.isSet(classReport.period))
        return fail(QStringLiteral("--period belongs to --class-report."));
    for (const QCommandLineOption *job : server.jobs())
        if (parser.isSet(*job))
            return ManageServer(parser, server, program);
    // ManageServer() makes this check for the other server jobs; here it catches the options given
    // with no job at all.
    for (const QCommandLineOption *option : {&server.teacher, &server.pupils, &server.pupilsFile, &server.rolesSql})
        if (parser.isSet(*option))
            return fail(QStringLiteral("--%1 belongs to --server-class.").arg(option->names().first()));
    // Neither a worksheet nor a class report is being made at this point, so --output is out of
    // place here as well.
    for (const QCommandLineOption *option :
         {&sheet.count, &sheet.seed, &sheet.title, &sheet.noKey, &sheet.output})
        if (parser.isSet(*option))
            return fail(QStringLiteral("--%1 belongs to --worksheet.").arg(option->names().first()));
    if (parser.isSet(scale)) {
        bool ok = false;
        // Only whole numbers pass: "1.5" clears ok. Without --scale the factor is left untouched.
        const int factor = parser.value(scale).toInt(&ok);
        if (!ok || factor < 1 || factor > MaxScale)
            return fail(QStringLiteral("--scale takes a whole factor from 1 to %1, not '%2'.")
                            .arg(MaxScale)
                            .arg(parser.value(scale)));
        SetScaleFactor(factor);
    }
    // The school server: a string given to this run that cannot be used is
    // refused here; the system settings file's is read after the first
    // paint (PrepareServer), and one that cannot be used is told in the
    // window.
    const server::ServerSetting setting = server::FindServerSetting(
        parser.isSet(server.server) ? std::optional(parser.value(server.server)) : std::nullopt);
    // True if the string came with the call or from the environment, false if it came from the
    // settings file or if there is none. It decides whether a mistake ends the run here or is left
    // for PrepareServer().
    const bool ofThisRun =
        setting.origin == QLatin1String("--server") || setting.origin == QLatin1String("QUADRIVO_SERVER");
    QString serverError;
    // The parsed result is thrown away, as only the error counts here; the string itself goes on
    // in options. An empty string is not parsed and means a run without a server.
    if (ofThisRun && !setting.conninfo.isEmpty() && !server::Conninfo::Parse(setting.conninfo, &serverError))
        return fail(QStringLiteral("%1: %2").arg(setting.origin, serverError));
    if (options) {
        options->record = !parser.isSet(noRecord);
        options->server = ofThisRun ? setting.conninfo : QString();
        // Tells PrepareServer() to look again. Until it has run, server stays empty for a setting
        // from the file.
        options->serverFromSettings = !ofThisRun;
    }
    return std::nullopt;
}

// options must not be null, unlike in StartFromCommandLine(). At most one of server and
// serverRefused is set here: a readable, usable string goes into server, an unreadable file or
// unusable string leaves a sentence in serverRefused, and with no setting both stay as they were.
void PrepareServer(StartOptions *options)
{
    if (!options->serverFromSettings)
        return;
    // Cleared before the work, so a second call returns at once and does not read the settings
    // again.
    options->serverFromSettings = false;
    // nullopt is right here, because with a --server of its own the run would not have got past
    // the check above.
    const server::ServerSetting setting = server::FindServerSetting(std::nullopt);
    QString error;
    if (!setting.problem.isEmpty())
        options->serverRefused = QStringLiteral("Die Einstellungsdatei „%1“ des Schulservers lässt sich nicht lesen, "
                                                "darum bleiben die Antworten in diesem Lauf auf diesem Rechner.")
                                     .arg(setting.origin);
    else if (setting.conninfo.isEmpty())
        return;
    else if (server::Conninfo::Parse(setting.conninfo, &error))
        options->server = setting.conninfo;
    else
        options->serverRefused = QStringLiteral("Die Angabe des Schulservers in „%1“ lässt sich nicht verwenden, "
                                                "darum bleiben die Antworten in diesem Lauf auf diesem Rechner.")
                                     .arg(setting.origin);
}

} // namespace quadrivo
