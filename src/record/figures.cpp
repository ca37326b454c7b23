/*
 * Builds the SQL that folds attempts into one row per task and those into one row per topic, then
 * turns result rows into tallies and chart days. TallySql wraps TaskRowsSql as a subquery, so both
 * rest on the same task rules. Results are read by position, so a changed SELECT list needs
 * matching changes in ReadTally or TaskColumn.
 */
#include "record/figures.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

namespace quadrivo {

namespace {

QString keyColumns(const FigureSql &sql)
{
    // The comma comes with the key, so both lists stay valid: "pupil" gives "pupil, topic", an
    // empty key just "topic".
    return sql.key.isEmpty() ? QString() : sql.key + QStringLiteral(", ");
}

} // namespace

QString TaskRowsSql(const FigureSql &sql)
{
    const QString key = keyColumns(sql);
    // MIN skips the NULLs of other outcomes: wrong at attempt 1 and right at 2 give solved_at 2;
    // no right answer gives NULL.
    QString text = QStringLiteral("SELECT %1topic, task, MIN(CASE WHEN outcome = 'right' THEN attempt END) AS solved_at, "
                                  "MAX(CASE WHEN outcome IN ('right', 'wrong') THEN 1 ELSE 0 END) AS judged, "
                                  "MAX(CASE WHEN outcome = 'revealed' THEN 1 ELSE 0 END) AS revealed, "
                                  "SUM(seconds) AS seconds, %2 AS first_utc, %3 AS last_utc FROM %4")
                       .arg(key, sql.epoch.arg(QStringLiteral("MIN(at_utc)")),
                            sql.epoch.arg(QStringLiteral("MAX(at_utc)")), sql.answers);
    if (!sql.where.isEmpty())
        text += QStringLiteral(" WHERE ") + sql.where;
    text += QStringLiteral(" GROUP BY %1topic, task").arg(key);
    // Placeholders here come after those of WHERE, so callers bind in that order.
    if (!sql.having.isEmpty())
        text += QStringLiteral(" HAVING ") + sql.having;
    return text;
}

QString TallySql(const FigureSql &sql)
{
    const QString key = keyColumns(sql);
    return QStringLiteral("SELECT %1topic, COUNT(*), "
                          "SUM(CASE WHEN solved_at = 1 THEN 1 ELSE 0 END), "                            // firstTry
                          "SUM(CASE WHEN solved_at > 1 THEN 1 ELSE 0 END), "                            // later
                          "SUM(CASE WHEN solved_at IS NULL AND revealed = 0 THEN 1 ELSE 0 END), "       // notSolved
                          "SUM(CASE WHEN solved_at IS NULL AND revealed = 1 THEN 1 ELSE 0 END), "       // revealed
                          "SUM(judged), SUM(seconds), MAX(last_utc) "
                          "FROM (%2) AS tasks GROUP BY %1topic")
        .arg(key, TaskRowsSql(sql));
}

void ReadTally(const QSqlQuery &q, int first, TopicTally &row)
{
    row.tasks = q.value(first).toInt();
    row.firstTry = q.value(first + 1).toInt();
    row.later = q.value(first + 2).toInt();
    row.notSolved = q.value(first + 3).toInt();
    row.revealed = q.value(first + 4).toInt();
    row.judged = q.value(first + 5).toInt();
    row.seconds = q.value(first + 6).toDouble();
    row.last = q.value(first + 7).toLongLong();
}

// The order of the members matters: fromUtc is computed from first. toUtc is exclusive, so
// tomorrow is still inside.
ChartSpan::ChartSpan(const QDate &today)
    : first(today.addDays(1 - ChartDays)),
      fromUtc(first.addDays(-1).startOfDay().toSecsSinceEpoch()),
      toUtc(today.addDays(2).startOfDay().toSecsSinceEpoch())
{
}

DayTally *ChartSpan::dayOf(std::vector<DayTally> &days, qint64 firstUtc) const
{
    const qint64 index = first.daysTo(QDateTime::fromSecsSinceEpoch(firstUtc).date());
    // Index 0 is the oldest day; tasks from the extra day on either side end as nullptr.
    return index < 0 || index >= qint64(days.size()) ? nullptr : &days[std::size_t(index)];
}

void ChartSpan::count(std::vector<DayTally> &days, const QSqlQuery &q, int column) const
{
    DayTally *found = dayOf(days, q.value(column + TaskFirstUtc).toLongLong());
    if (!found)
        return;
    DayTally &day = *found;
    const QVariant solvedAt = q.value(column + TaskSolvedAt);
    // A right answer outranks a reveal: revealed at attempt 1 and right at 2 counts as later.
    if (!solvedAt.isNull())
        ++(solvedAt.toInt() == 1 ? day.firstTry : day.later);
    else if (q.value(column + TaskRevealed).toInt() != 0)
        ++day.revealed;
    else
        ++day.notSolved;
}

} // namespace quadrivo
