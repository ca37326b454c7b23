#include "server/classview.h"

#include "core/mistakes.h"
#include "record/figures.h"
#include "server/connection.h"
#include "server/schema.h"

#include <QCollator>
#include <QLocale>
#include <QSqlDriver>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <map>

namespace quadrivo::server {

namespace {

QString Text(const std::string &s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Runs one of the schema's functions with `values` bound, in a transaction
// of its own pinned to the catalog's search path (a pooler in transaction
// mode keeps nothing of a session between transactions), and hands each
// row to `row`; the statement is freed before the commit. False with
// *error (the server's message).
template <class Row>
bool Read(QSqlDatabase &db, const QString &sql, const QVariantList &values, QString *error, Row row,
          QString *state = nullptr)
{
    if (!db.transaction()) {
        *error = db.lastError().text();
        return false;
    }
    bool ok;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // The values as literals: no prepared statement, which a pooler in
        // transaction mode would not keep.
        QString statement;
        qsizetype next = 0;
        for (const QChar c : sql)
            if (c == QLatin1Char('?') && next < values.size())
                statement += Literal(db, values[next++].toString());
            else
                statement += c;
        // Nothing is called in a look-alike schema that someone else made.
        ok = q.exec(QStringLiteral("SET LOCAL search_path = pg_catalog, pg_temp"))
             && q.exec(QString::fromLatin1(SchemaIsOurs));
        if (ok && q.next() && !q.value(0).toBool()) {
            *error = QStringLiteral("Das Schema „quadrivo“ auf dem Schulserver stammt nicht von Quadrivo.");
            q = QSqlQuery();
            db.rollback();
            return false;
        }
        ok = ok && q.exec(statement);
        if (!ok) {
            *error = q.lastError().text();
            if (state)
                *state = q.lastError().nativeErrorCode();
        }
        while (ok && q.next())
            row(q);
    }
    if (ok && !db.commit()) {
        *error = db.lastError().text();
        ok = false;
    }
    if (!ok)
        db.rollback();
    return ok;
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
    QStringList names;
    QString state;
    if (!Read(db, QStringLiteral("SELECT name FROM quadrivo.teacher_classes()"), {}, error,
              [&](const QSqlQuery &q) { names << q.value(0).toString(); }, &state))
        // A role outside the teachers' group teaches no class.
        return state == QLatin1String("42501") ? std::optional(QStringList()) : std::nullopt;
    return names;
}

std::optional<ClassFigures> LoadClass(QSqlDatabase &db, const QString &name, const QDate &first,
                                      const QDate &today, QString *error)
{
    // The server keeps each pupil's figures per topic and hour of the
    // tasks' first attempts: the class's cost does not grow with how much
    // one pupil sends.
    const qint64 from = first.startOfDay().toSecsSinceEpoch();
    const qint64 to = today.addDays(1).startOfDay().toSecsSinceEpoch();
    ClassFigures figures{name.toStdString(), {}, std::vector<std::string>(ClassTopics().size())};
    const auto topicIndex = [](const std::string &topic) -> std::optional<std::size_t> {
        const auto topics = ClassTopics();
        for (std::size_t i = 0; i < topics.size(); ++i)
            if (topics[i]->id == topic)
                return i;
        return std::nullopt;
    };
    const bool read = Read(
        db,
        QStringLiteral("SELECT * FROM quadrivo.class_figures(CAST(? AS pg_catalog.text), CAST(? AS bigint), "
                       "CAST(? AS bigint))"),
        {name, from, to}, error, [&](const QSqlQuery &q) {
            const std::string pupil = q.value(0).toString().toStdString();
            if (figures.pupils.empty() || figures.pupils.back().pupil != pupil) {
                figures.pupils.push_back(NoFigures(pupil));
                figures.pupils.back().last = q.value(1).toLongLong();
            }
            if (q.value(2).isNull())
                return; // no task in the period
            if (const auto i = topicIndex(q.value(2).toString().toStdString()))
                ReadTally(q, 3, figures.pupils.back().topics[*i]);
        });
    if (!read)
        return std::nullopt;
    // The names the class list gives, in the order a German class list has.
    std::map<std::string, std::string> names;
    if (!Read(db, QStringLiteral("SELECT pupil, display_name FROM quadrivo.class_names(CAST(? AS pg_catalog.text))"),
              {name}, error, [&](const QSqlQuery &q) {
                  names[q.value(0).toString().toStdString()] = q.value(1).toString().toStdString();
              }))
        return std::nullopt;
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    for (PupilFigures &p : figures.pupils)
        if (const auto given = names.find(p.pupil); given != names.end())
            p.name = given->second;
    std::stable_sort(figures.pupils.begin(), figures.pupils.end(), [&](const PupilFigures &a, const PupilFigures &b) {
        return collator.compare(QString::fromStdString(ShownName(a)), QString::fromStdString(ShownName(b))) < 0;
    });
    // The typical mistake named most often per topic in the period; the
    // right answer in another notation is none.
    if (!Read(db,
              QStringLiteral("SELECT topic, mistake FROM quadrivo.class_mistakes(CAST(? AS pg_catalog.text), "
                             "CAST(? AS bigint), CAST(? AS bigint))"),
              {name, from, to}, error, [&](const QSqlQuery &q) {
                  const auto i = topicIndex(q.value(0).toString().toStdString());
                  const std::string mistake = q.value(1).toString().toStdString();
                  if (i && figures.mistakes[*i].empty() && mistake != NotationId)
                      figures.mistakes[*i] = mistake;
              }))
        return std::nullopt;
    return figures;
}

std::optional<std::vector<DayTally>> LoadDays(QSqlDatabase &db, const QString &pupil, const std::string &topic,
                                              const QDate &today, QString *error)
{
    const ChartSpan span(today);
    std::vector<DayTally> days(ChartDays);
    const bool read = Read(
        db,
        QStringLiteral("SELECT hour_utc, first_try, later, not_solved, revealed FROM quadrivo.pupil_days("
                       "CAST(? AS pg_catalog.text), CAST(? AS pg_catalog.text), CAST(? AS bigint), CAST(? AS bigint))"),
        {pupil, Text(topic), span.fromUtc, span.toUtc}, error, [&](const QSqlQuery &q) {
            if (DayTally *day = span.dayOf(days, q.value(0).toLongLong())) {
                day->firstTry += q.value(1).toInt();
                day->later += q.value(2).toInt();
                day->notSolved += q.value(3).toInt();
                day->revealed += q.value(4).toInt();
            }
        });
    if (!read)
        return std::nullopt;
    return days;
}

} // namespace quadrivo::server
