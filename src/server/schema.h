#pragma once
// The school server's side: the schema "quadrivo", which the program sets
// up itself (quadrivo --server CONNINFO --server-setup, run by the
// database's owner) and brings up to date step by step, and the classes.
//
//   quadrivo.schema_version (version)       one row: the schema's version
//   quadrivo.answers (id uuid, pupil, at_utc, topic, outcome, seconds,
//                     task, attempt, received_utc)
//                                            every pupil's attempts; pupil is
//                                            the role that sent it (session_user)
//   quadrivo.classes (name, teacher)         a class and the role teaching it
//   quadrivo.members (class, pupil)          the pupils of each class
//
// Row-level security decides who reads what: a pupil inserts only rows of
// their own and reads only those; a teacher reads the answers of the
// pupils of their own classes, those classes and their members; nobody but
// the owner updates or deletes. There is no SECURITY DEFINER function.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace quadrivo::server {

// The schema this program writes to.
constexpr int ServerSchemaVersion = 3;

// Creates the schema or brings it to ServerSchemaVersion, in one
// transaction; running it again changes nothing. *report says what was
// done (one English line); false with *error when it failed or the schema
// is newer than this program.
bool SetUpSchema(QSqlDatabase &db, QString *report, QString *error);

// Adds the class `name` with its teacher, or gives it a new teacher; when
// `pupils` is given (setPupils), its members become exactly these. Every
// role must exist. One transaction.
bool SetClass(QSqlDatabase &db, const QString &name, const QString &teacher, bool setPupils,
              const QStringList &pupils, QString *report, QString *error);

// The SQL a pupil's program sends with every answer (bound: id, the time
// in seconds since 1970, topic, outcome, seconds, task, attempt, mistake).
extern const char *const InsertAnswer;
// The query that reads the version of the schema.
extern const char *const ReadVersion;

} // namespace quadrivo::server
