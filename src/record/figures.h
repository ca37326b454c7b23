#pragma once
// The figures of tasks as SQL, written once for the learner's record
// (SQLite) and the school server (PostgreSQL): both dialects take these
// queries, with the table, the time of an attempt and the conditions of
// the caller.
//
// The figures are counted by tasks. These definitions are the
// record's; whoever shows or exports figures of tasks takes them from here:
//
//   task       all attempts with the same task id: one task a window posed,
//              counted for the topic that posed it. An attempt is one press
//              that judged an answer ('right', 'wrong') or showed the
//              solution ('revealed').
//   tasks      the number of tasks; each falls into exactly one of:
//   firstTry   solved at the first try: its attempt 1 was judged right;
//   later      solved later: judged right at an attempt after the first;
//   revealed   never judged right, and its solution was shown;
//   notSolved  never judged right and never revealed: only wrong attempts.
//   judged     the tasks with at least one attempt judged right or wrong;
//              «Anteil richtig» is firstTry / judged, "–" when no task was
//              judged (a topic whose windows only reveal).
//   seconds    «Zeit»: the sum of the attempts' seconds, each since the
//              previous attempt (the first: since the task was posed), so
//              the time actually spent.
//   last       the time of the latest attempt.
//   day        a task's day is the local day of its first attempt; the
//              chart counts each task of a day in its kind (firstTry, later,
//              notSolved, revealed), so that a day's bar holds its tasks.

#include "core/progress.h"

#include <QDate>
#include <QString>

#include <vector>

class QSqlQuery;

namespace quadrivo {

struct FigureSql {
    QString answers = QStringLiteral("answers"); // the table of attempts
    // A time of the column at_utc (%1: its earliest or latest of a task)
    // in whole seconds since 1970 (UTC), as SQL.
    QString epoch = QStringLiteral("%1");
    // Columns that group the figures before the topic ("pupil"); empty: none.
    QString key;
    // A condition on the attempts (WHERE), and one on each task's
    // aggregates (HAVING); empty: none.
    QString where;
    QString having;
};

// One row per task: key..., topic, task, solved_at (the first attempt
// judged right, NULL: none), judged and revealed (1 or 0), seconds,
// first_utc and last_utc.
QString TaskRowsSql(const FigureSql &sql);
// The columns of a task row after the key's.
enum TaskColumn { TaskTopic, TaskId, TaskSolvedAt, TaskJudged, TaskRevealed, TaskSeconds, TaskFirstUtc, TaskLastUtc };

// One row per topic (per key and topic): key..., topic, then the figures
// of a TopicTally that ReadTally reads.
QString TallySql(const FigureSql &sql);
// Reads the figures from column `first` on (the one after the topic).
void ReadTally(const QSqlQuery &query, int first, TopicTally &tally);

// The ChartDays local days of the chart that end with `today`, and the
// span of attempts their tasks are looked for in: a day more on either
// side, since which local day a task falls on is decided here, by the
// program's own time zone rules.
struct ChartSpan {
    explicit ChartSpan(const QDate &today);
    QDate first;
    qint64 fromUtc, toUtc;
    // Counts the task of a task row (TaskRowsSql) in its day.
    void count(std::vector<DayTally> &days, const QSqlQuery &taskRow, int first = 0) const;
    // The day of the chart that a task first attempted at `firstUtc`
    // falls on; nullptr when none.
    DayTally *dayOf(std::vector<DayTally> &days, qint64 firstUtc) const;
};

} // namespace quadrivo
