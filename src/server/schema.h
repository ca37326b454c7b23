#pragma once
// The school server's side: the schema "quadrivo", which the program sets
// up itself (quadrivo --server CONNINFO --server-setup, run by the
// database's owner) and brings up to date step by step, and the classes.
//
//   quadrivo.schema_version (version)   one row: the schema's version
//   quadrivo.settings (answers_per_hour) one row: a pupil's quota
//   quadrivo.topics (id)                the topics an answer may name, filled
//                                       from the program's list by every set-up
//   quadrivo.people (id, role_name, role_oid, cluster, left_utc, last_utc, ...)
//                                       the stable identity of each login role
//                                       that sent an answer, teaches or learns;
//                                       a role dropped and made anew under the
//                                       same name is a new person
//   quadrivo.answers (pupil, id, at_utc, topic, outcome, seconds, task,
//                     attempt, mistake, received_utc)
//                                       every pupil's attempts, keyed by
//                                       (pupil, id); pupil is the sender's person
//   quadrivo.tasks, quadrivo.tallies, quadrivo.mistake_tallies
//                                       what a teacher's view reads: each task's
//                                       state, and per pupil, topic and hour of
//                                       the tasks' first attempts their figures,
//                                       kept up to date by a trigger as answers
//                                       arrive
//   quadrivo.classes (name, teacher), quadrivo.members (class, pupil, display_name)
//                                       the classes; a member's display_name is
//                                       what the class list calls the pupil,
//                                       read by the class's teacher alone
//
// Nobody but the owner reads a table: pupils insert answers and read the
// version; every other read goes through a SECURITY DEFINER function owned
// by the NOLOGIN role <database>_definer, with a fixed search path, executable
// only by the roles that need it, returning only what the caller may know.
// The group roles <database>_pupils and <database>_teachers hold the
// database's CONNECT and those rights (docs/DESIGN.md has the table).

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace quadrivo::server {

// The schema this program writes to.
constexpr int ServerSchemaVersion = 5;

// The path every session the program opens is pinned to: nothing a user
// can create is looked up first.
extern const char *const PinnedSearchPath;

// The topic ids an answer may name: every topic of this program that is not
// a demonstration (demonstrations record nothing).
QStringList ProgramTopics();

// Creates the schema or brings it to ServerSchemaVersion, in one
// transaction, and enters `topics` (the program's, unless given) into
// quadrivo.topics; running it again changes nothing. Refuses (false with
// *error, one English line that says what to do) a superuser, a role that
// does not own the database, a database where others may create objects in
// a schema, missing group roles, a schema "quadrivo" not made by the
// program, or one newer than this program. *report says what was done.
bool SetUpSchema(QSqlDatabase &db, QString *report, QString *error);
bool SetUpSchema(QSqlDatabase &db, const QStringList &topics, QString *report, QString *error);

// A pupil of a class: the login role, and the name its teacher sees
// (nullopt: the one it has, none for a new member; empty: none, so the
// role name is shown).
struct ClassMember {
    QString role;
    std::optional<QString> name;
};

// Adds the class `name` with its teacher, or gives it a new teacher; when
// `pupils` is given, its members become exactly these, with their names.
// Every role must exist (else *error names the missing ones and nothing
// changes). The teacher joins <database>_teachers. One transaction, as the
// database's owner, on a schema of this version, as the next functions.
bool SetClass(QSqlDatabase &db, const QString &name, const QString &teacher,
              const std::optional<std::vector<ClassMember>> &pupils, QString *report, QString *error);
// The same with role names only (setPupils: they replace the members).
bool SetClass(QSqlDatabase &db, const QString &name, const QString &teacher, bool setPupils,
              const QStringList &pupils, QString *report, QString *error);

// A class as the owner lists it.
struct ClassSummary {
    QString name;
    QString teacher;     // the teacher's role name
    bool teacherLeft;    // the teacher's role was dropped and made anew
    int pupils;          // its members who have not left
};
// Every class, by name.
std::optional<std::vector<ClassSummary>> ListClasses(QSqlDatabase &db, QString *error);

// The school year's administration, each idempotent; *report is one line.
// A class and its members (not their answers):
bool RemoveClass(QSqlDatabase &db, const QString &name, QString *report, QString *error);
// The person of a login role, with every answer, figure and membership;
// the role itself stays (only a superuser drops it). Refused for a role
// that teaches a class.
bool RemovePupil(QSqlDatabase &db, const QString &role, QString *report, QString *error);
// Every answer from before `before`, the figures counted anew, and the
// people who left and have nothing left on the server. `dateText` names
// the day in the report.
bool ForgetBefore(QSqlDatabase &db, const QDateTime &before, const QString &dateText, QString *report,
                  QString *error);

// The psql script, for a superuser, that makes the missing login roles of
// a class in `database`: each pupil LOGIN with 5 connections in
// <database>_pupils (an existing one joins it), the teacher in
// <database>_teachers. Every name is quoted by the server itself
// (format's %I), so that «lena-marie», «jan.weber», «Anna» and «Özge» are
// the roles the program logs in as; running it again changes nothing.
QString RolesSql(const QString &database, const QString &className, const QString &teacher,
                 const QStringList &pupils);

// Whether the schema "quadrivo" of this database is the program's: owned by
// the database's owner, every table too and under row-level security, every
// function the owner's or <database>_definer's. One row, one boolean;
// false, or no row, when not.
extern const char *const SchemaIsOurs;

// The SQL a pupil's program sends with a batch of answers: %1 stands for
// the rows, each AnswerValues with %1 to %8 the literals of id, the time in
// seconds since 1970, topic, outcome, seconds, task, attempt and mistake.
extern const char *const InsertAnswers;
extern const char *const AnswerValues;
// The query that reads the version of the schema.
extern const char *const ReadVersion;
// The SQLSTATE of an answer over the pupil's quota of the hour: it is kept
// and sent later.
extern const char *const QuotaState;

} // namespace quadrivo::server
