#pragma once
// What a teacher reads of the school server: the classes the role teaches,
// a class's figures in a period and one pupil's chart of a topic. Each is
// a call of one of the schema's functions (server/schema.h), which read the
// figures the server keeps as answers arrive, counted by the definitions of
// the learner's record (record/figures.h), and return only what the caller
// may know: a role that teaches no class gets no class, and a class that is
// not the role's has no pupils. A period's days are whole hours since 1970,
// so local days of a time zone a whole number of hours from UTC are exact.
// The window and a command-line report both read through these.

#include "core/classfigures.h"
#include "core/progress.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace quadrivo::server {

// The first day of a period (core/classfigures.h) that ends today.
QDate PeriodStart(Period period, const QDate &today);
// «letzte 7 Tage (29.12.2026 bis 04.01.2027)».
QString PeriodText(Period period, const QDate &today);

// The classes the logged-in role teaches, by name; nullopt with *error
// (the server's message) when the query failed.
std::optional<QStringList> TeacherClasses(QSqlDatabase &db, QString *error);

// The class's pupils with their figures of the tasks begun from `first`
// (a local day) to the end of `today`, and each pupil's latest answer of
// any time. A task is counted in the period of its first attempt; its
// attempts are looked for from a day before the period on.
std::optional<ClassFigures> LoadClass(QSqlDatabase &db, const QString &name, const QDate &first,
                                      const QDate &today, QString *error);

// One pupil's chart of one topic: the ChartDays days ending with `today`.
std::optional<std::vector<DayTally>> LoadDays(QSqlDatabase &db, const QString &pupil, const std::string &topic,
                                              const QDate &today, QString *error);

} // namespace quadrivo::server
