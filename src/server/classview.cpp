#include "server/classview.h"

#include "record/figures.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace quadrivo::server {

namespace {

// The server's tables, with an attempt's time as whole seconds since 1970.
FigureSql ServerSql()
{
    FigureSql sql;
    sql.answers = QStringLiteral("quadrivo.answers");
    sql.epoch = QStringLiteral("CAST(EXTRACT(EPOCH FROM %1) AS bigint)");
    return sql;
}

bool Run(QSqlQuery &q, QString *error)
{
    if (q.exec())
        return true;
    *error = q.lastError().text();
    return false;
}

QString Text(const std::string &s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

QDate PeriodStart(Period period, const QDate &today)
{
    switch (period) {
    case Period::Week:
        return today.addDays(-6);
    case Period::FourWeeks:
        return today.addDays(-27);
    case Period::SchoolYear:
        break;
    }
    const int year = today.month() >= 8 ? today.year() : today.year() - 1;
    return QDate(year, 8, 1);
}

QString PeriodText(Period period, const QDate &today)
{
    const QString format = QStringLiteral("dd.MM.yyyy");
    return QStringLiteral("%1 (%2 bis %3)")
        .arg(QString::fromStdString(PeriodCaption(period)), PeriodStart(period, today).toString(format), today.toString(format));
}

std::optional<QStringList> TeacherClasses(QSqlDatabase &db, QString *error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT name FROM quadrivo.classes WHERE teacher = session_user ORDER BY name"));
    if (!Run(q, error))
        return std::nullopt;
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

std::optional<ClassFigures> LoadClass(QSqlDatabase &db, const QString &name, const QDate &first,
                                      const QDate &today, QString *error)
{
    // Every member (a pupil without answers too) with their latest answer
    // of any time and their figures per topic, each pupil's grouped on its
    // own: the index on (pupil, topic, task, at_utc) gives a pupil's
    // attempts in the order they are grouped in, and the one on (pupil,
    // at_utc) the latest at once.
    FigureSql sql = ServerSql();
    sql.where = QStringLiteral("pupil = m.pupil AND at_utc >= to_timestamp(?) AND at_utc < to_timestamp(?)");
    sql.having = QStringLiteral("MIN(at_utc) >= to_timestamp(?)");
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The planner prices the row-level security of every row so high that
    // it would compile the query first (JIT), which takes longer than
    // running it.
    if (!q.exec(QStringLiteral("SET jit = off"))) {
        *error = q.lastError().text();
        return std::nullopt;
    }
    q.prepare(QStringLiteral("SELECT m.pupil, CAST(EXTRACT(EPOCH FROM l.last) AS bigint), f.* "
                             "FROM quadrivo.members m "
                             "CROSS JOIN LATERAL (SELECT MAX(at_utc) AS last FROM quadrivo.answers a "
                             "WHERE a.pupil = m.pupil) l "
                             "LEFT JOIN LATERAL (%1) f ON true "
                             "WHERE m.class = ? ORDER BY m.pupil, f.topic")
                  .arg(TallySql(sql)));
    const qint64 from = first.startOfDay().toSecsSinceEpoch();
    q.addBindValue(from - 24 * 3600);
    q.addBindValue(today.addDays(1).startOfDay().toSecsSinceEpoch());
    q.addBindValue(from);
    q.addBindValue(name);
    if (!Run(q, error))
        return std::nullopt;
    ClassFigures figures{name.toStdString(), {}, std::vector<std::string>(ClassTopics().size())};
    while (q.next()) {
        const std::string pupil = q.value(0).toString().toStdString();
        if (figures.pupils.empty() || figures.pupils.back().pupil != pupil) {
            figures.pupils.push_back(NoFigures(pupil));
            figures.pupils.back().last = q.value(1).toLongLong();
        }
        if (q.value(2).isNull())
            continue; // no task in the period
        const std::string topic = q.value(2).toString().toStdString();
        const auto topics = ClassTopics();
        for (std::size_t i = 0; i < topics.size(); ++i)
            if (topics[i]->id == topic)
                ReadTally(q, 3, figures.pupils.back().topics[i]);
    }
    // The typical mistake named most often per topic in the period, by
    // the class (what the row-level security lets the role read of it).
    QSqlQuery m(db);
    m.setForwardOnly(true);
    m.prepare(QStringLiteral("SELECT topic, mistake, COUNT(*) AS n FROM quadrivo.answers "
                             "WHERE pupil IN (SELECT pupil FROM quadrivo.members WHERE class = ?) AND mistake <> '' "
                             "AND at_utc >= to_timestamp(?) AND at_utc < to_timestamp(?) "
                             "GROUP BY topic, mistake ORDER BY topic, n DESC, mistake"));
    m.addBindValue(name);
    m.addBindValue(from);
    m.addBindValue(today.addDays(1).startOfDay().toSecsSinceEpoch());
    if (!Run(m, error))
        return std::nullopt;
    while (m.next()) {
        const std::string topic = m.value(0).toString().toStdString();
        for (std::size_t i = 0; i < ClassTopics().size(); ++i)
            if (ClassTopics()[i]->id == topic && figures.mistakes[i].empty())
                figures.mistakes[i] = m.value(1).toString().toStdString();
    }
    return figures;
}

std::optional<std::vector<DayTally>> LoadDays(QSqlDatabase &db, const QString &pupil, const std::string &topic,
                                              const QDate &today, QString *error)
{
    const ChartSpan span(today);
    FigureSql sql = ServerSql();
    sql.where = QStringLiteral("pupil = ? AND topic = ? AND at_utc >= to_timestamp(?) AND at_utc < to_timestamp(?)");
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(TaskRowsSql(sql));
    q.addBindValue(pupil);
    q.addBindValue(Text(topic));
    q.addBindValue(span.fromUtc);
    q.addBindValue(span.toUtc);
    if (!Run(q, error))
        return std::nullopt;
    std::vector<DayTally> days(ChartDays);
    while (q.next())
        span.count(days, q);
    return days;
}

} // namespace quadrivo::server
