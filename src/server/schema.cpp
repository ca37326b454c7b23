/*
 * Creates and upgrades the schema quadrivo on a PostgreSQL server and does the database owner's
 * work on it: classes, their members, removing pupils and old answers. Each task is a lambda given
 * to inTransaction, which pins the search path and commits or rolls back as a whole. It first
 * checks who is logged in and which version the schema has, then changes tables; its report is
 * written after the commit. The triggers in Steps keep the figures, so the C++ code leaves the
 * counting to them. RolesSql talks to no server and only builds a psql script.
 */
#include "server/schema.h"

#include "core/topics.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <iterator>

namespace quadrivo::server {

// pg_temp is listed, and last, because PostgreSQL looks there first for tables and types when a
// search path leaves it out; a session's temporary table could then stand in for one of the
// catalog. The same path is written out again in the functions' SET clauses and in EveryRun.
const char *const PinnedSearchPath = "pg_catalog, pg_temp";

// No pupil column: the server fills it in with the sender's person; and no
// conflict target, which would need a right to read the table.
const char *const InsertAnswers =
    "INSERT INTO quadrivo.answers (id, at_utc, topic, outcome, seconds, task, attempt, mistake) VALUES %1 "
    "ON CONFLICT DO NOTHING";
// One row for the VALUES of InsertAnswers: %1 to %8 stand in the order of its column list, from id
// to mistake, so both texts must change together. A row passes answer_arriving, which sets the
// pupil, then the checks and the key (pupil, id), then answer_arrived, which counts it. An answer
// the same pupil sends twice meets its own key and is dropped by ON CONFLICT DO NOTHING; no AFTER
// trigger runs for it, so it is neither counted again nor taken from the quota. A failing check or
// an unknown topic still fails the whole statement.
const char *const AnswerValues =
    "(CAST(%1 AS pg_catalog.uuid), pg_catalog.to_timestamp(CAST(%2 AS double precision)), "
    "CAST(%3 AS pg_catalog.text), CAST(%4 AS pg_catalog.text), CAST(%5 AS real), CAST(%6 AS pg_catalog.text), "
    "CAST(%7 AS integer), CAST(%8 AS pg_catalog.text))";

const char *const ReadVersion = "SELECT version FROM quadrivo.schema_version";

// The SQLSTATE with which answer_arrived refuses an answer over answers_per_hour (2000 when the
// table settings is made). It has to stay the same as the ERRCODE in that function's text in
// Steps. The exception undoes the whole INSERT, so of several rows sent in one statement none is
// kept.
const char *const QuotaState = "53400";

// Gives no row when there is no schema quadrivo, else one boolean. It is true when the schema and
// its tables belong to the database's owner, the tables have row-level security on, and each
// function belongs to the owner or to the role named after the database with _definer added. A
// step that adds a table must therefore enable row-level security on it, and none may leave a view
// or materialized view behind: these are looked at too and cannot have it, so the next readVersion
// would refuse the schema.
const char *const SchemaIsOurs =
    "SELECT n.nspowner OPERATOR(pg_catalog.=) d.datdba AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_class c"
    " WHERE c.relnamespace OPERATOR(pg_catalog.=) n.oid AND c.relkind IN ('r', 'p', 'v', 'm', 'f')"
    " AND (c.relowner OPERATOR(pg_catalog.<>) d.datdba OR NOT c.relrowsecurity))"
    " AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_proc p WHERE p.pronamespace OPERATOR(pg_catalog.=) n.oid"
    " AND p.proowner OPERATOR(pg_catalog.<>) d.datdba"
    " AND CAST(pg_catalog.pg_get_userbyid(p.proowner) AS pg_catalog.text) OPERATOR(pg_catalog.<>)"
    " (CAST(d.datname AS pg_catalog.text) OPERATOR(pg_catalog.||) CAST('_definer' AS pg_catalog.text)))"
    " FROM pg_catalog.pg_namespace n JOIN pg_catalog.pg_database d"
    " ON d.datname OPERATOR(pg_catalog.=) pg_catalog.current_database()"
    " WHERE n.nspname OPERATOR(pg_catalog.=) 'quadrivo'";

// The topics an answer may name: SetUpSchema puts them into quadrivo.topics, which the foreign key
// answers_topic points to. Until a set-up has run with a program that knows a new topic, answers
// of that topic are refused. Each id must match the check topics_id (1 to 100 characters from a-z,
// 0-9, point and hyphen), or the set-up fails and is rolled back.
QStringList ProgramTopics()
{
    QStringList ids;
    for (const Topic &t : Topics())
        if (!t.demo)
            ids << QString::fromLatin1(t.id.data(), qsizetype(t.id.size()));
    return ids;
}

namespace {

// Step n brings the schema from version n to n + 1. Every statement runs on
// the pinned search path, so that each name, operator and function in it is
// the catalog's own or the schema's, qualified. %DEFINER%, %PUPILS%,
// %TEACHERS%, %OWNER% and %DATABASE% stand for those roles' and the
// database's quoted names.
const char *const Steps[][120] = {
    // 0 -> 1
    {
        "CREATE SCHEMA quadrivo",
        "REVOKE ALL ON SCHEMA quadrivo FROM PUBLIC",
        "GRANT USAGE ON SCHEMA quadrivo TO PUBLIC",
        "CREATE TABLE quadrivo.schema_version (version integer NOT NULL)",
        "INSERT INTO quadrivo.schema_version VALUES (0)",
        "CREATE TABLE quadrivo.answers ("
        " id uuid PRIMARY KEY,"
        " pupil name NOT NULL DEFAULT session_user,"
        " at_utc timestamptz NOT NULL,"
        " topic text NOT NULL,"
        " outcome text NOT NULL,"
        " seconds real NOT NULL,"
        " task text NOT NULL,"
        " attempt integer NOT NULL,"
        " received_utc timestamptz NOT NULL DEFAULT clock_timestamp())",
        "CREATE TABLE quadrivo.classes (name text PRIMARY KEY, teacher name NOT NULL)",
        "CREATE TABLE quadrivo.members ("
        " class text NOT NULL REFERENCES quadrivo.classes ON UPDATE CASCADE ON DELETE CASCADE,"
        " pupil name NOT NULL,"
        " PRIMARY KEY (class, pupil))",
        "ALTER TABLE quadrivo.schema_version ENABLE ROW LEVEL SECURITY",
        "ALTER TABLE quadrivo.answers ENABLE ROW LEVEL SECURITY",
        "ALTER TABLE quadrivo.classes ENABLE ROW LEVEL SECURITY",
        "ALTER TABLE quadrivo.members ENABLE ROW LEVEL SECURITY",
        "REVOKE ALL ON ALL TABLES IN SCHEMA quadrivo FROM PUBLIC",
        "GRANT SELECT ON quadrivo.schema_version TO PUBLIC",
        "CREATE POLICY everybody_reads ON quadrivo.schema_version FOR SELECT USING (true)",
        nullptr,
    },
    // 1 -> 2: an index that version 4 leaves again
    {
        nullptr,
    },
    // 2 -> 3
    {
        // The typical mistake the program recognised behind a wrong answer
        // (an id of its hints), empty when none was.
        "ALTER TABLE quadrivo.answers ADD COLUMN mistake text NOT NULL DEFAULT ''",
        nullptr,
    },
    // 3 -> 4: reads only through functions; a stable identity of each
    // person; the figures kept as answers arrive; the topics in a table.
    {
        "LOCK TABLE quadrivo.answers, quadrivo.classes, quadrivo.members IN ACCESS EXCLUSIVE MODE",
        "REVOKE ALL ON SCHEMA quadrivo FROM PUBLIC",
        "GRANT USAGE ON SCHEMA quadrivo TO %PUPILS%, %TEACHERS%, %DEFINER%",
        "CREATE TABLE quadrivo.settings ("
        " answers_per_hour integer NOT NULL CONSTRAINT settings_quota CHECK (answers_per_hour > 0))",
        "INSERT INTO quadrivo.settings VALUES (2000)",
        "CREATE TABLE quadrivo.topics ("
        " id text PRIMARY KEY CONSTRAINT topics_id CHECK (id ~ '^[a-z0-9.-]{1,100}$'))",
        "INSERT INTO quadrivo.topics SELECT DISTINCT topic FROM quadrivo.answers"
        " WHERE topic ~ '^[a-z0-9.-]{1,100}$' ON CONFLICT DO NOTHING",
        // A person: the login role `role_name` while left_utc is empty. A
        // role's oid tells a role made anew under an old name from the old
        // one; a restore into another cluster gives every role a new oid,
        // and there the name carries the person over (`cluster` is the
        // system identifier the oid belongs to).
        "CREATE TABLE quadrivo.people ("
        " id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
        " role_name name NOT NULL,"
        " role_oid oid,"
        " cluster text NOT NULL,"
        " left_utc timestamptz,"
        " last_utc timestamptz,"
        " quota_hour bigint NOT NULL DEFAULT 0,"
        " quota_used integer NOT NULL DEFAULT 0)",
        "CREATE UNIQUE INDEX people_role ON quadrivo.people (role_name) WHERE left_utc IS NULL",
        "INSERT INTO quadrivo.people (role_name, role_oid, cluster, left_utc)"
        " SELECT s.n, r.oid, (SELECT CAST(c.system_identifier AS text) FROM pg_control_system() c),"
        " CASE WHEN r.oid IS NULL THEN now() END"
        " FROM (SELECT pupil FROM quadrivo.answers UNION SELECT pupil FROM quadrivo.members"
        " UNION SELECT teacher FROM quadrivo.classes) s(n) LEFT JOIN pg_roles r ON r.rolname = s.n",
        "ALTER TABLE quadrivo.answers RENAME TO answers_3",
        "ALTER TABLE quadrivo.members RENAME TO members_3",
        "ALTER TABLE quadrivo.classes RENAME TO classes_3",
        "ALTER TABLE quadrivo.answers_3 RENAME CONSTRAINT answers_pkey TO answers_3_pkey",
        "ALTER TABLE quadrivo.members_3 RENAME CONSTRAINT members_pkey TO members_3_pkey",
        "ALTER TABLE quadrivo.classes_3 RENAME CONSTRAINT classes_pkey TO classes_3_pkey",
        "DO $f$ BEGIN IF to_regclass('quadrivo.members_pupil') IS NOT NULL THEN"
        " ALTER INDEX quadrivo.members_pupil RENAME TO members_3_pupil; END IF; END $f$",
        "CREATE TABLE quadrivo.answers ("
        " pupil bigint NOT NULL REFERENCES quadrivo.people ON DELETE CASCADE,"
        " id uuid NOT NULL,"
        " at_utc timestamptz NOT NULL,"
        " topic text NOT NULL CONSTRAINT answers_topic REFERENCES quadrivo.topics,"
        " outcome text NOT NULL CONSTRAINT answers_outcome CHECK (outcome IN ('right', 'wrong', 'revealed')),"
        // A task left open over a holiday still fits; NaN does not.
        " seconds real NOT NULL CONSTRAINT answers_seconds"
        " CHECK (seconds >= CAST(0 AS real) AND seconds <= CAST(31622400 AS real)),"
        " task text NOT NULL CONSTRAINT answers_task CHECK (length(task) BETWEEN 1 AND 100),"
        " attempt integer NOT NULL CONSTRAINT answers_attempt CHECK (attempt BETWEEN 1 AND 1000000),"
        " mistake text NOT NULL DEFAULT '' CONSTRAINT answers_mistake CHECK (mistake ~ '^[a-z0-9.-]{0,60}$'),"
        " received_utc timestamptz NOT NULL DEFAULT clock_timestamp(),"
        // A time the machine can have had: at most 400 days before it
        // arrived (a machine that sends late) and a day after (a clock
        // that is ahead).
        " CONSTRAINT answers_at CHECK (isfinite(at_utc) AND at_utc >= received_utc - interval '9600 hours'"
        " AND at_utc <= received_utc + interval '24 hours'),"
        " PRIMARY KEY (pupil, id))",
        "INSERT INTO quadrivo.answers (pupil, id, at_utc, topic, outcome, seconds, task, attempt, mistake,"
        " received_utc)"
        " SELECT p.id, a.id, a.at_utc, a.topic, a.outcome, a.seconds, a.task, a.attempt, a.mistake, a.received_utc"
        " FROM quadrivo.answers_3 a JOIN quadrivo.people p ON p.role_name = a.pupil"
        " AND (p.left_utc IS NULL OR p.role_oid IS NULL)"
        " WHERE isfinite(a.at_utc) AND a.at_utc >= a.received_utc - interval '9600 hours'"
        " AND a.at_utc <= a.received_utc + interval '24 hours'"
        " AND a.topic IN (SELECT id FROM quadrivo.topics)"
        " AND a.outcome IN ('right', 'wrong', 'revealed') AND a.seconds >= CAST(0 AS real)"
        " AND a.seconds <= CAST(31622400 AS real) AND length(a.task) BETWEEN 1 AND 100"
        " AND a.attempt BETWEEN 1 AND 1000000 AND a.mistake ~ '^[a-z0-9.-]{0,60}$'",
        "CREATE TABLE quadrivo.classes ("
        " name text PRIMARY KEY CONSTRAINT classes_name CHECK (length(name) BETWEEN 1 AND 100),"
        " teacher bigint NOT NULL REFERENCES quadrivo.people ON DELETE CASCADE)",
        "INSERT INTO quadrivo.classes SELECT c.name, p.id FROM quadrivo.classes_3 c"
        " JOIN quadrivo.people p ON p.role_name = c.teacher AND p.left_utc IS NULL",
        "CREATE TABLE quadrivo.members ("
        " class text NOT NULL REFERENCES quadrivo.classes ON UPDATE CASCADE ON DELETE CASCADE,"
        " pupil bigint NOT NULL REFERENCES quadrivo.people ON DELETE CASCADE,"
        " PRIMARY KEY (class, pupil))",
        "CREATE INDEX members_pupil ON quadrivo.members (pupil)",
        "INSERT INTO quadrivo.members SELECT m.class, p.id FROM quadrivo.members_3 m"
        " JOIN quadrivo.classes c ON c.name = m.class"
        " JOIN quadrivo.people p ON p.role_name = m.pupil AND p.left_utc IS NULL",
        "DROP TABLE quadrivo.answers_3, quadrivo.members_3, quadrivo.classes_3",
        // Each task's state, and per pupil, hour of the tasks' first
        // attempts and topic their figures (the definitions of
        // record/figures.h), and the mistakes named per hour of the answer.
        "CREATE TABLE quadrivo.tasks ("
        " pupil bigint NOT NULL REFERENCES quadrivo.people ON DELETE CASCADE,"
        " topic text NOT NULL,"
        " task text NOT NULL,"
        " first_utc timestamptz NOT NULL,"
        " last_utc timestamptz NOT NULL,"
        " solved_at integer,"
        " judged boolean NOT NULL,"
        " revealed boolean NOT NULL,"
        " seconds double precision NOT NULL,"
        " PRIMARY KEY (pupil, topic, task))",
        // Each task is counted three times: in its hour, its day and its
        // month (UTC; `span` 1, 2, 3, `start_utc` the start in seconds
        // since 1970), so that a period is read as a few months, the days
        // at its ends and the hours at their ends.
        "CREATE TABLE quadrivo.tallies ("
        " pupil bigint NOT NULL REFERENCES quadrivo.people ON DELETE CASCADE,"
        " span smallint NOT NULL CONSTRAINT tallies_span CHECK (span BETWEEN 1 AND 3),"
        " start_utc bigint NOT NULL,"
        " topic text NOT NULL,"
        " tasks integer NOT NULL, first_try integer NOT NULL, later integer NOT NULL,"
        " not_solved integer NOT NULL, revealed integer NOT NULL, judged integer NOT NULL,"
        " unsolved integer NOT NULL, seconds double precision NOT NULL, last_utc timestamptz NOT NULL,"
        " PRIMARY KEY (pupil, span, start_utc, topic))",
        "CREATE TABLE quadrivo.mistake_tallies ("
        " pupil bigint NOT NULL REFERENCES quadrivo.people ON DELETE CASCADE,"
        " hour integer NOT NULL,"
        " topic text NOT NULL,"
        " mistake text NOT NULL,"
        " n integer NOT NULL,"
        " PRIMARY KEY (pupil, hour, topic, mistake))",
        // The hour since 1970 (UTC) of a time; qualified throughout, so
        // that it can be inlined into the callers.
        "CREATE FUNCTION quadrivo.hour_of(t timestamptz) RETURNS integer LANGUAGE sql IMMUTABLE"
        " AS $f$ SELECT CAST(pg_catalog.floor(pg_catalog.date_part('epoch', t)"
        " OPERATOR(pg_catalog./) CAST(3600 AS double precision)) AS integer) $f$",
        // The start of a time's hour (span 1), day (2) or month (3), UTC, in
        // seconds since 1970.
        "CREATE FUNCTION quadrivo.span_start(span integer, t timestamptz) RETURNS bigint LANGUAGE sql IMMUTABLE"
        " AS $f$ SELECT CAST(CASE WHEN span OPERATOR(pg_catalog.=) 3 THEN pg_catalog.date_part('epoch',"
        " pg_catalog.date_trunc('month', pg_catalog.timezone('UTC', t))) ELSE pg_catalog.floor("
        " pg_catalog.date_part('epoch', t) OPERATOR(pg_catalog./) CASE WHEN span OPERATOR(pg_catalog.=) 1"
        " THEN CAST(3600 AS double precision) ELSE CAST(86400 AS double precision) END) OPERATOR(pg_catalog.*)"
        " CASE WHEN span OPERATOR(pg_catalog.=) 1 THEN CAST(3600 AS double precision)"
        " ELSE CAST(86400 AS double precision) END END AS bigint) $f$",
        // The person of a login role; with `make`, one is made for a role
        // that has none yet.
        "CREATE FUNCTION quadrivo.identify(who name, make boolean) RETURNS bigint LANGUAGE plpgsql"
        " SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$\n"
        "DECLARE\n"
        "  role_id oid;\n"
        "  person record;\n"
        "  known boolean;\n"
        "  here text;\n"
        "  made bigint;\n"
        "BEGIN\n"
        "  SELECT r.oid INTO role_id FROM pg_roles r WHERE r.rolname = who;\n"
        "  IF NOT FOUND THEN RETURN NULL; END IF;\n"
        "  SELECT p.id, p.role_oid, p.cluster INTO person FROM quadrivo.people p\n"
        "    WHERE p.role_name = who AND p.left_utc IS NULL;\n"
        "  known := FOUND;\n"
        "  IF known AND person.role_oid = role_id THEN RETURN person.id; END IF;\n"
        "  here := (SELECT CAST(c.system_identifier AS text) FROM pg_control_system() c);\n"
        "  IF known THEN\n"
        "    IF person.cluster <> here THEN\n"
        "      UPDATE quadrivo.people SET role_oid = role_id, cluster = here WHERE id = person.id;\n"
        "      RETURN person.id;\n"
        "    END IF;\n"
        "    UPDATE quadrivo.people SET left_utc = now() WHERE id = person.id;\n"
        "  ELSE\n"
        // A role renamed keeps its oid, and its person.
        "    UPDATE quadrivo.people SET role_name = who\n"
        "      WHERE role_oid = role_id AND cluster = here AND left_utc IS NULL RETURNING id INTO made;\n"
        "    IF made IS NOT NULL THEN RETURN made; END IF;\n"
        "  END IF;\n"
        "  IF NOT make THEN RETURN NULL; END IF;\n"
        "  INSERT INTO quadrivo.people (role_name, role_oid, cluster) VALUES (who, role_id, here)\n"
        "    ON CONFLICT (role_name) WHERE left_utc IS NULL DO NOTHING RETURNING id INTO made;\n"
        "  IF made IS NULL THEN\n"
        "    SELECT p.id INTO made FROM quadrivo.people p WHERE p.role_name = who AND p.left_utc IS NULL;\n"
        "  END IF;\n"
        "  RETURN made;\n"
        "END $f$",
        "CREATE FUNCTION quadrivo.caller_owns_database() RETURNS boolean LANGUAGE sql STABLE"
        " SET search_path = pg_catalog, pg_temp AS $f$ SELECT EXISTS (SELECT 1 FROM pg_database d"
        " JOIN pg_roles r ON r.oid = d.datdba WHERE d.datname = current_database() AND r.rolname = session_user)"
        " $f$",
        // Before an answer is stored: the sender is who they are (the
        // owner, restoring or repairing, may name the pupil).
        "CREATE FUNCTION quadrivo.answer_arriving() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER"
        " SET search_path = pg_catalog, pg_temp AS $f$\n"
        "BEGIN\n"
        "  IF NEW.pupil IS NULL OR NOT quadrivo.caller_owns_database() THEN\n"
        "    NEW.pupil := quadrivo.identify(session_user, true);\n"
        "  END IF;\n"
        "  RETURN NEW;\n"
        "END $f$",
        // A task's part in its hour's, day's and month's figures, added
        // (sign 1) or taken away (-1).
        "CREATE FUNCTION quadrivo.count_task(t quadrivo.tasks, sign integer) RETURNS void LANGUAGE sql"
        " SET search_path = pg_catalog, pg_temp AS $f$\n"
        "INSERT INTO quadrivo.tallies AS y (pupil, span, start_utc, topic, tasks, first_try, later, not_solved,"
        " revealed, judged, unsolved, seconds, last_utc)\n"
        "SELECT t.pupil, s.span, quadrivo.span_start(s.span, t.first_utc), t.topic, sign,\n"
        "  CASE WHEN t.solved_at = 1 THEN sign ELSE 0 END, CASE WHEN t.solved_at > 1 THEN sign ELSE 0 END,\n"
        "  CASE WHEN t.solved_at IS NULL AND NOT t.revealed THEN sign ELSE 0 END,\n"
        "  CASE WHEN t.solved_at IS NULL AND t.revealed THEN sign ELSE 0 END,\n"
        "  CASE WHEN t.judged THEN sign ELSE 0 END,\n"
        "  CASE WHEN t.judged AND t.solved_at IS NULL THEN sign ELSE 0 END,\n"
        "  sign * t.seconds, t.last_utc FROM (VALUES (1), (2), (3)) s(span)\n"
        "ON CONFLICT (pupil, span, start_utc, topic) DO UPDATE SET tasks = y.tasks + EXCLUDED.tasks,\n"
        "  first_try = y.first_try + EXCLUDED.first_try, later = y.later + EXCLUDED.later,\n"
        "  not_solved = y.not_solved + EXCLUDED.not_solved, revealed = y.revealed + EXCLUDED.revealed,\n"
        "  judged = y.judged + EXCLUDED.judged, unsolved = y.unsolved + EXCLUDED.unsolved,\n"
        "  seconds = y.seconds + EXCLUDED.seconds, last_utc = greatest(y.last_utc, EXCLUDED.last_utc);\n"
        "DELETE FROM quadrivo.tallies y WHERE y.pupil = t.pupil AND y.topic = t.topic AND y.tasks = 0\n"
        "  AND ((y.span = 1 AND y.start_utc = quadrivo.span_start(1, t.first_utc))\n"
        "    OR (y.span = 2 AND y.start_utc = quadrivo.span_start(2, t.first_utc))\n"
        "    OR (y.span = 3 AND y.start_utc = quadrivo.span_start(3, t.first_utc)))\n"
        "$f$",
        // After an answer is stored: the pupil's quota of the hour and
        // latest answer, the task's state and its hour's figures.
        "CREATE FUNCTION quadrivo.answer_arrived() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER"
        " SET search_path = pg_catalog, pg_temp AS $f$\n"
        "DECLARE\n"
        "  hour_now bigint := CAST(floor(extract(epoch FROM clock_timestamp()) / 3600) AS bigint);\n"
        "  used integer;\n"
        "  quota integer;\n"
        "  was quadrivo.tasks;\n"
        "  now_is quadrivo.tasks;\n"
        "BEGIN\n"
        "  UPDATE quadrivo.people p SET quota_used = CASE WHEN p.quota_hour = hour_now THEN p.quota_used + 1"
        " ELSE 1 END,\n"
        "    quota_hour = hour_now, last_utc = greatest(p.last_utc, NEW.at_utc)\n"
        "    WHERE p.id = NEW.pupil RETURNING p.quota_used INTO used;\n"
        "  SELECT s.answers_per_hour INTO quota FROM quadrivo.settings s;\n"
        "  IF used > quota AND NOT quadrivo.caller_owns_database() THEN\n"
        "    RAISE EXCEPTION 'more than % answers of one pupil in one hour', quota USING ERRCODE = '53400';\n"
        "  END IF;\n"
        "  INSERT INTO quadrivo.tasks (pupil, topic, task, first_utc, last_utc, solved_at, judged, revealed,"
        " seconds)\n"
        "    VALUES (NEW.pupil, NEW.topic, NEW.task, NEW.at_utc, NEW.at_utc,\n"
        "      CASE WHEN NEW.outcome = 'right' THEN NEW.attempt END, NEW.outcome <> 'revealed',\n"
        "      NEW.outcome = 'revealed', NEW.seconds)\n"
        "    ON CONFLICT (pupil, topic, task) DO NOTHING RETURNING * INTO now_is;\n"
        "  IF now_is.pupil IS NULL THEN\n"
        "    SELECT * INTO was FROM quadrivo.tasks t\n"
        "      WHERE t.pupil = NEW.pupil AND t.topic = NEW.topic AND t.task = NEW.task FOR UPDATE;\n"
        "    UPDATE quadrivo.tasks t SET first_utc = least(t.first_utc, NEW.at_utc),\n"
        "      last_utc = greatest(t.last_utc, NEW.at_utc),\n"
        "      solved_at = CASE WHEN NEW.outcome = 'right' THEN least(t.solved_at, NEW.attempt)"
        " ELSE t.solved_at END,\n"
        "      judged = t.judged OR NEW.outcome <> 'revealed', revealed = t.revealed OR NEW.outcome = 'revealed',\n"
        "      seconds = t.seconds + NEW.seconds\n"
        "      WHERE t.pupil = NEW.pupil AND t.topic = NEW.topic AND t.task = NEW.task RETURNING t.* INTO now_is;\n"
        "    PERFORM quadrivo.count_task(was, -1);\n"
        "  END IF;\n"
        "  PERFORM quadrivo.count_task(now_is, 1);\n"
        // An attempt dated before the task's first moved it to another
        // hour: the latest attempt of what stays in the old one.
        "  IF was.pupil IS NOT NULL AND was.first_utc <> now_is.first_utc THEN\n"
        "    UPDATE quadrivo.tallies y SET last_utc = (SELECT max(t.last_utc) FROM quadrivo.tasks t\n"
        "      WHERE t.pupil = y.pupil AND t.topic = y.topic AND quadrivo.span_start(y.span, t.first_utc) = y.start_utc)\n"
        "      WHERE y.pupil = was.pupil AND y.topic = was.topic\n"
        "      AND ((y.span = 1 AND y.start_utc = quadrivo.span_start(1, was.first_utc))\n"
        "        OR (y.span = 2 AND y.start_utc = quadrivo.span_start(2, was.first_utc))\n"
        "        OR (y.span = 3 AND y.start_utc = quadrivo.span_start(3, was.first_utc)));\n"
        "  END IF;\n"
        "  IF NEW.mistake <> '' THEN\n"
        "    INSERT INTO quadrivo.mistake_tallies AS y (pupil, hour, topic, mistake, n)\n"
        "      VALUES (NEW.pupil, quadrivo.hour_of(NEW.at_utc), NEW.topic, NEW.mistake, 1)\n"
        "      ON CONFLICT (pupil, hour, topic, mistake) DO UPDATE SET n = y.n + 1;\n"
        "  END IF;\n"
        "  RETURN NULL;\n"
        "END $f$",
        // The figures of these pupils counted anew from their answers, in
        // one pass (after a migration, a restore, or answers the owner
        // removed or changed).
        "CREATE FUNCTION quadrivo.count_pupils(ids bigint[]) RETURNS void LANGUAGE plpgsql SECURITY DEFINER"
        " SET search_path = pg_catalog, pg_temp AS $f$\n"
        "BEGIN\n"
        "  DELETE FROM quadrivo.tallies y USING unnest(ids) u(id) WHERE y.pupil = u.id;\n"
        "  DELETE FROM quadrivo.mistake_tallies y USING unnest(ids) u(id) WHERE y.pupil = u.id;\n"
        "  DELETE FROM quadrivo.tasks t USING unnest(ids) u(id) WHERE t.pupil = u.id;\n"
        "  INSERT INTO quadrivo.tasks SELECT a.pupil, a.topic, a.task, min(a.at_utc), max(a.at_utc),\n"
        "    min(a.attempt) FILTER (WHERE a.outcome = 'right'), bool_or(a.outcome <> 'revealed'),\n"
        "    bool_or(a.outcome = 'revealed'), sum(a.seconds)\n"
        "    FROM quadrivo.answers a JOIN unnest(ids) u(id) ON a.pupil = u.id GROUP BY 1, 2, 3;\n"
        "  INSERT INTO quadrivo.tallies SELECT t.pupil, s.span, quadrivo.span_start(s.span, t.first_utc), t.topic,"
        " count(*),\n"
        "    count(*) FILTER (WHERE t.solved_at = 1), count(*) FILTER (WHERE t.solved_at > 1),\n"
        "    count(*) FILTER (WHERE t.solved_at IS NULL AND NOT t.revealed),\n"
        "    count(*) FILTER (WHERE t.solved_at IS NULL AND t.revealed), count(*) FILTER (WHERE t.judged),\n"
        "    count(*) FILTER (WHERE t.judged AND t.solved_at IS NULL), sum(t.seconds), max(t.last_utc)\n"
        "    FROM quadrivo.tasks t JOIN unnest(ids) u(id) ON t.pupil = u.id CROSS JOIN (VALUES (1), (2), (3)) s(span)\n"
        "    GROUP BY 1, 2, 3, 4;\n"
        "  INSERT INTO quadrivo.mistake_tallies SELECT a.pupil, quadrivo.hour_of(a.at_utc), a.topic, a.mistake,"
        " count(*)\n"
        "    FROM quadrivo.answers a JOIN unnest(ids) u(id) ON a.pupil = u.id WHERE a.mistake <> ''\n"
        "    GROUP BY 1, 2, 3, 4;\n"
        "  UPDATE quadrivo.people p SET last_utc = (SELECT max(a.at_utc) FROM quadrivo.answers a"
        " WHERE a.pupil = p.id)\n"
        "    FROM unnest(ids) u(id) WHERE p.id = u.id;\n"
        "END $f$",
        "CREATE FUNCTION quadrivo.count_everything() RETURNS void LANGUAGE sql SECURITY DEFINER"
        " SET search_path = pg_catalog, pg_temp"
        " AS $f$ SELECT quadrivo.count_pupils(ARRAY(SELECT id FROM quadrivo.people)) $f$",
        // Answers the owner removes or changes are counted anew for their pupils.
        "CREATE FUNCTION quadrivo.answers_changed() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER"
        " SET search_path = pg_catalog, pg_temp AS $f$\n"
        "BEGIN\n"
        "  IF TG_OP = 'TRUNCATE' THEN\n"
        "    PERFORM quadrivo.count_everything();\n"
        "  ELSIF TG_OP = 'DELETE' THEN\n"
        "    PERFORM quadrivo.count_pupils(ARRAY(SELECT DISTINCT g.pupil FROM gone g));\n"
        "  ELSE\n"
        "    PERFORM quadrivo.count_pupils(ARRAY(SELECT g.pupil FROM gone g UNION SELECT c.pupil FROM came c));\n"
        "  END IF;\n"
        "  RETURN NULL;\n"
        "END $f$",
        "SELECT quadrivo.count_everything()",
        "CREATE TRIGGER answer_arriving BEFORE INSERT ON quadrivo.answers FOR EACH ROW"
        " EXECUTE FUNCTION quadrivo.answer_arriving()",
        "CREATE TRIGGER answer_arrived AFTER INSERT ON quadrivo.answers FOR EACH ROW"
        " EXECUTE FUNCTION quadrivo.answer_arrived()",
        "CREATE TRIGGER answers_removed AFTER DELETE ON quadrivo.answers REFERENCING OLD TABLE AS gone"
        " FOR EACH STATEMENT EXECUTE FUNCTION quadrivo.answers_changed()",
        "CREATE TRIGGER answers_changed AFTER UPDATE ON quadrivo.answers REFERENCING OLD TABLE AS gone"
        " NEW TABLE AS came FOR EACH STATEMENT EXECUTE FUNCTION quadrivo.answers_changed()",
        "CREATE TRIGGER answers_emptied AFTER TRUNCATE ON quadrivo.answers FOR EACH STATEMENT"
        " EXECUTE FUNCTION quadrivo.answers_changed()",
        // What a teacher reads: only of the classes the caller teaches.
        "CREATE FUNCTION quadrivo.teacher_classes() RETURNS TABLE (name text) LANGUAGE plpgsql SECURITY DEFINER"
        " SET search_path = pg_catalog, pg_temp AS $f$\n"
        "DECLARE me bigint := quadrivo.identify(session_user, false);\n"
        "BEGIN\n"
        "  RETURN QUERY SELECT c.name FROM quadrivo.classes c WHERE c.teacher = me ORDER BY c.name;\n"
        "END $f$",
        // One row per pupil and topic with tasks begun from `from_utc` to
        // before `to_utc` (whole hours), and one with an empty topic for a
        // pupil without any; each with the pupil's latest answer.
        "CREATE FUNCTION quadrivo.class_figures(class_name text, from_utc bigint, to_utc bigint)"
        " RETURNS TABLE (pupil text, last_utc bigint, topic text, tasks bigint, first_try bigint, later bigint,"
        " not_solved bigint, revealed bigint, judged bigint, seconds double precision, topic_last_utc bigint)"
        " LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp SET jit = off AS $f$\n"
        "DECLARE\n"
        "  me bigint := quadrivo.identify(session_user, false);\n"
        // The whole hours of the period; the UTC days within them; the months within those.
        "  h1 bigint := (from_utc + 3599) / 3600 * 3600;\n"
        "  h2 bigint := (to_utc + 3599) / 3600 * 3600;\n"
        "  d1 bigint := (h1 + 86399) / 86400 * 86400;\n"
        "  d2 bigint := h2 / 86400 * 86400;\n"
        "  m1 bigint;\n"
        "  m2 bigint;\n"
        "BEGIN\n"
        "  IF d1 > d2 THEN d1 := h2; d2 := h2; END IF;\n"
        "  m1 := CAST(extract(epoch FROM date_trunc('month', timezone('UTC', to_timestamp(d1 - 1)))"
        " + interval '1 month') AS bigint);\n"
        "  m2 := quadrivo.span_start(3, to_timestamp(d2));\n"
        "  IF m1 >= m2 THEN m1 := d2; m2 := d2; END IF;\n"
        "  RETURN QUERY SELECT CAST(p.role_name AS text), CAST(floor(extract(epoch FROM p.last_utc)) AS bigint),\n"
        "    f.topic, f.tasks, f.first_try, f.later, f.not_solved, f.revealed, f.judged, f.seconds,\n"
        "    CAST(floor(extract(epoch FROM f.last)) AS bigint)\n"
        "  FROM quadrivo.classes c JOIN quadrivo.members m ON m.class = c.name\n"
        "  JOIN quadrivo.people p ON p.id = m.pupil AND p.left_utc IS NULL\n"
        "  LEFT JOIN LATERAL (SELECT y.topic, sum(y.tasks) AS tasks, sum(y.first_try) AS first_try,\n"
        "    sum(y.later) AS later, sum(y.not_solved) AS not_solved, sum(y.revealed) AS revealed,\n"
        "    sum(y.judged) AS judged, sum(y.seconds) AS seconds, max(y.last_utc) AS last\n"
        "    FROM (SELECT * FROM quadrivo.tallies y WHERE y.pupil = m.pupil AND y.span = 1\n"
        "            AND y.start_utc >= h1 AND y.start_utc < d1\n"
        "          UNION ALL SELECT * FROM quadrivo.tallies y WHERE y.pupil = m.pupil AND y.span = 1\n"
        "            AND y.start_utc >= d2 AND y.start_utc < h2\n"
        "          UNION ALL SELECT * FROM quadrivo.tallies y WHERE y.pupil = m.pupil AND y.span = 2\n"
        "            AND y.start_utc >= d1 AND y.start_utc < m1\n"
        "          UNION ALL SELECT * FROM quadrivo.tallies y WHERE y.pupil = m.pupil AND y.span = 2\n"
        "            AND y.start_utc >= m2 AND y.start_utc < d2\n"
        "          UNION ALL SELECT * FROM quadrivo.tallies y WHERE y.pupil = m.pupil AND y.span = 3\n"
        "            AND y.start_utc >= m1 AND y.start_utc < m2) y GROUP BY y.topic) f ON true\n"
        "  WHERE c.name = class_name AND c.teacher = me\n"
        "  ORDER BY p.role_name, f.topic;\n"
        "END $f$",
        // The mistakes the class's pupils were told of in the period, per topic.
        "CREATE FUNCTION quadrivo.class_mistakes(class_name text, from_utc bigint, to_utc bigint)"
        " RETURNS TABLE (topic text, mistake text, n bigint) LANGUAGE plpgsql SECURITY DEFINER"
        " SET search_path = pg_catalog, pg_temp SET jit = off AS $f$\n"
        "DECLARE me bigint := quadrivo.identify(session_user, false);\n"
        "BEGIN\n"
        "  RETURN QUERY SELECT y.topic, y.mistake, sum(y.n) AS n\n"
        "  FROM quadrivo.classes c JOIN quadrivo.members m ON m.class = c.name\n"
        "  JOIN quadrivo.people p ON p.id = m.pupil AND p.left_utc IS NULL\n"
        "  JOIN quadrivo.mistake_tallies y ON y.pupil = m.pupil\n"
        "  WHERE c.name = class_name AND c.teacher = me AND y.hour >= (from_utc + 3599) / 3600\n"
        "    AND y.hour < (to_utc + 3599) / 3600\n"
        "  GROUP BY y.topic, y.mistake ORDER BY 1, 3 DESC, 2;\n"
        "END $f$",
        // A pupil's tasks of a topic per hour of their first attempt, in
        // their four kinds; only a pupil of a class the caller teaches.
        "CREATE FUNCTION quadrivo.pupil_days(pupil_name text, topic_id text, from_utc bigint, to_utc bigint)"
        " RETURNS TABLE (hour_utc bigint, first_try bigint, later bigint, not_solved bigint, revealed bigint)"
        " LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$\n"
        "DECLARE me bigint := quadrivo.identify(session_user, false);\n"
        "BEGIN\n"
        "  RETURN QUERY SELECT y.start_utc, CAST(y.first_try AS bigint), CAST(y.later AS bigint),"
        " CAST(y.not_solved AS bigint), CAST(y.revealed AS bigint)\n"
        "  FROM quadrivo.people p JOIN quadrivo.tallies y ON y.pupil = p.id\n"
        "  WHERE p.role_name = CAST(pupil_name AS name) AND p.left_utc IS NULL AND y.topic = topic_id\n"
        "    AND y.span = 1 AND y.start_utc >= (from_utc + 3599) / 3600 * 3600\n"
        "    AND y.start_utc < (to_utc + 3599) / 3600 * 3600\n"
        "    AND EXISTS (SELECT 1 FROM quadrivo.members m JOIN quadrivo.classes c ON c.name = m.class\n"
        "      WHERE m.pupil = p.id AND c.teacher = me)\n"
        "  ORDER BY y.start_utc;\n"
        "END $f$",
        // Everything under row-level security; what a role may do is in the
        // grants and policies below, and nobody reads a table but the owner
        // and the functions.
        "ALTER TABLE quadrivo.settings ENABLE ROW LEVEL SECURITY",
        "ALTER TABLE quadrivo.topics ENABLE ROW LEVEL SECURITY",
        "ALTER TABLE quadrivo.people ENABLE ROW LEVEL SECURITY",
        "ALTER TABLE quadrivo.answers ENABLE ROW LEVEL SECURITY",
        "ALTER TABLE quadrivo.classes ENABLE ROW LEVEL SECURITY",
        "ALTER TABLE quadrivo.members ENABLE ROW LEVEL SECURITY",
        "ALTER TABLE quadrivo.tasks ENABLE ROW LEVEL SECURITY",
        "ALTER TABLE quadrivo.tallies ENABLE ROW LEVEL SECURITY",
        "ALTER TABLE quadrivo.mistake_tallies ENABLE ROW LEVEL SECURITY",
        "REVOKE ALL ON ALL TABLES IN SCHEMA quadrivo FROM PUBLIC",
        "GRANT SELECT ON quadrivo.schema_version TO PUBLIC",
        "GRANT INSERT (id, at_utc, topic, outcome, seconds, task, attempt, mistake) ON quadrivo.answers"
        " TO %PUPILS%, %TEACHERS%",
        "CREATE POLICY sender_inserts ON quadrivo.answers FOR INSERT TO %PUPILS%, %TEACHERS% WITH CHECK (true)",
        "GRANT SELECT ON quadrivo.answers, quadrivo.classes, quadrivo.members, quadrivo.settings TO %DEFINER%",
        "GRANT SELECT, INSERT, UPDATE, DELETE ON quadrivo.people, quadrivo.tasks, quadrivo.tallies,"
        " quadrivo.mistake_tallies TO %DEFINER%",
        "CREATE POLICY definer_reads ON quadrivo.answers FOR SELECT TO %DEFINER% USING (true)",
        "CREATE POLICY definer_reads ON quadrivo.classes FOR SELECT TO %DEFINER% USING (true)",
        "CREATE POLICY definer_reads ON quadrivo.members FOR SELECT TO %DEFINER% USING (true)",
        "CREATE POLICY definer_reads ON quadrivo.settings FOR SELECT TO %DEFINER% USING (true)",
        "CREATE POLICY definer_keeps ON quadrivo.people TO %DEFINER% USING (true) WITH CHECK (true)",
        "CREATE POLICY definer_keeps ON quadrivo.tasks TO %DEFINER% USING (true) WITH CHECK (true)",
        "CREATE POLICY definer_keeps ON quadrivo.tallies TO %DEFINER% USING (true) WITH CHECK (true)",
        "CREATE POLICY definer_keeps ON quadrivo.mistake_tallies TO %DEFINER% USING (true) WITH CHECK (true)",
        // Every function belongs to the NOLOGIN role and is executable
        // only by those who need it.
        "GRANT CREATE ON SCHEMA quadrivo TO %DEFINER%",
        "ALTER FUNCTION quadrivo.hour_of(timestamptz) OWNER TO %DEFINER%",
        "ALTER FUNCTION quadrivo.span_start(integer, timestamptz) OWNER TO %DEFINER%",
        "ALTER FUNCTION quadrivo.identify(name, boolean) OWNER TO %DEFINER%",
        "ALTER FUNCTION quadrivo.caller_owns_database() OWNER TO %DEFINER%",
        "ALTER FUNCTION quadrivo.answer_arriving() OWNER TO %DEFINER%",
        "ALTER FUNCTION quadrivo.count_task(quadrivo.tasks, integer) OWNER TO %DEFINER%",
        "ALTER FUNCTION quadrivo.answer_arrived() OWNER TO %DEFINER%",
        "ALTER FUNCTION quadrivo.count_pupils(bigint[]) OWNER TO %DEFINER%",
        "ALTER FUNCTION quadrivo.count_everything() OWNER TO %DEFINER%",
        "ALTER FUNCTION quadrivo.answers_changed() OWNER TO %DEFINER%",
        "ALTER FUNCTION quadrivo.teacher_classes() OWNER TO %DEFINER%",
        "ALTER FUNCTION quadrivo.class_figures(text, bigint, bigint) OWNER TO %DEFINER%",
        "ALTER FUNCTION quadrivo.class_mistakes(text, bigint, bigint) OWNER TO %DEFINER%",
        "ALTER FUNCTION quadrivo.pupil_days(text, text, bigint, bigint) OWNER TO %DEFINER%",
        "REVOKE CREATE ON SCHEMA quadrivo FROM %DEFINER%",
        "REVOKE ALL ON ALL FUNCTIONS IN SCHEMA quadrivo FROM PUBLIC",
        "GRANT EXECUTE ON FUNCTION quadrivo.teacher_classes(), quadrivo.class_figures(text, bigint, bigint),"
        " quadrivo.class_mistakes(text, bigint, bigint), quadrivo.pupil_days(text, text, bigint, bigint)"
        " TO %TEACHERS%",
        "GRANT EXECUTE ON FUNCTION quadrivo.identify(name, boolean), quadrivo.count_everything() TO %OWNER%",
        nullptr,
    },
    // 4 -> 5: the names a class list gives its pupils, kept per class and
    // read only by the class's teacher (and the owner); until a list names
    // them, the pupils of a class are shown by their role names.
    {
        "LOCK TABLE quadrivo.members IN ACCESS EXCLUSIVE MODE",
        "ALTER TABLE quadrivo.members ADD COLUMN display_name text CONSTRAINT members_display_name"
        " CHECK (length(display_name) BETWEEN 1 AND 300 AND display_name !~ '[[:cntrl:]]')",
        "CREATE FUNCTION quadrivo.class_names(class_name text) RETURNS TABLE (pupil text, display_name text)"
        " LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$\n"
        "DECLARE me bigint := quadrivo.identify(session_user, false);\n"
        "BEGIN\n"
        "  RETURN QUERY SELECT CAST(p.role_name AS text), m.display_name\n"
        "  FROM quadrivo.classes c JOIN quadrivo.members m ON m.class = c.name\n"
        "  JOIN quadrivo.people p ON p.id = m.pupil AND p.left_utc IS NULL\n"
        "  WHERE c.name = class_name AND c.teacher = me AND m.display_name IS NOT NULL\n"
        "  ORDER BY 1;\n"
        "END $f$",
        "GRANT CREATE ON SCHEMA quadrivo TO %DEFINER%",
        "ALTER FUNCTION quadrivo.class_names(text) OWNER TO %DEFINER%",
        "REVOKE CREATE ON SCHEMA quadrivo FROM %DEFINER%",
        "REVOKE ALL ON FUNCTION quadrivo.class_names(text) FROM PUBLIC",
        "GRANT EXECUTE ON FUNCTION quadrivo.class_names(text) TO %TEACHERS%",
        nullptr,
    },
};
// Steps[n] leads from version n to n + 1, so the number of steps is the version itself; a new step
// goes at the end, together with a higher ServerSchemaVersion. A step that servers have already
// run must stay as it is, because a server past it does not run it again and would differ from one
// set up anew. Each step has room for 120 statements, and the places its list does not fill are
// null pointers. The step from 1 to 2 has no statement and only raises the version.
static_assert(std::size(Steps) == ServerSchemaVersion);

// What every set-up does, whatever the version was: the database's own
// settings and grants, and the people of a restored cluster bound to its
// roles.
const char *const EveryRun[] = {
    "REVOKE CONNECT, TEMPORARY ON DATABASE %DATABASE% FROM PUBLIC",
    "GRANT CONNECT ON DATABASE %DATABASE% TO %PUPILS%, %TEACHERS%",
    "ALTER DATABASE %DATABASE% SET search_path = pg_catalog, pg_temp",
    "ALTER DATABASE %DATABASE% SET statement_timeout = '10s'",
    "ALTER DATABASE %DATABASE% SET idle_in_transaction_session_timeout = '60s'",
    "UPDATE quadrivo.people p SET role_oid = r.oid,"
    " cluster = (SELECT CAST(c.system_identifier AS text) FROM pg_control_system() c)"
    " FROM pg_roles r WHERE r.rolname = p.role_name AND p.left_utc IS NULL"
    " AND p.cluster <> (SELECT CAST(c.system_identifier AS text) FROM pg_control_system() c)",
};

QString textOf(const QSqlError &error)
{
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text() : text;
}

// Runs sql with the values bound to its placeholders; false with *error.
bool run(QSqlQuery &q, const QString &sql, QString *error, const QVariantList &values = {})
{
    bool ok;
    // Without values the text goes to the server as it is. Statements such as CREATE, GRANT, SET
    // and LOCK have to go this way, since PostgreSQL prepares only queries and changes of rows;
    // names in them are put in by identifier, not bound. With values the statement is prepared and
    // its question marks are filled in order.
    if (values.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        for (const QVariant &value : values)
            q.addBindValue(value);
        // A failed prepare is not followed by exec, so lastError still holds what was wrong with
        // the statement.
        ok = ok && q.exec();
    }
    if (!ok)
        *error = textOf(q.lastError());
    return ok;
}

// The SQLSTATE of a query's error.
QString stateOf(const QSqlQuery &q)
{
    return q.lastError().nativeErrorCode();
}

// Runs body(query) in one transaction on the pinned search path, without a
// statement timeout: committed when it returns true, rolled back when it or
// the commit fails.
template <class Body> bool inTransaction(QSqlDatabase &db, QString *error, Body body)
{
    // Everything below belongs to this one transaction, including CREATE and GRANT, which
    // PostgreSQL rolls back like changes of rows. That is what lets the messages of the checks say
    // that nothing was changed.
    if (!db.transaction()) {
        *error = textOf(db.lastError());
        return false;
    }
    bool ok;
    {
        QSqlQuery q(db);
        // SET LOCAL lasts until the transaction ends, so the session gets its own settings back
        // after commit and rollback alike. The statement timeout has to go because EveryRun gives
        // the database one of 10 seconds, which a migration or a recount of many answers may
        // exceed. The && chain keeps body from running unless all three settings are in force; the
        // bodies write names such as pg_roles without their schema and rely on the pinned path.
        ok = run(q, QStringLiteral("SET LOCAL search_path = %1").arg(QLatin1String(PinnedSearchPath)), error)
             && run(q, QStringLiteral("SET LOCAL statement_timeout = 0"), error)
             && run(q, QStringLiteral("SET LOCAL client_min_messages = warning"), error) && body(q);
    }
    if (ok && !db.commit()) {
        *error = textOf(db.lastError());
        ok = false;
    }
    // A body also returns false for its own reasons, having set *error, and whatever it has
    // changed by then is undone here. The rollback's own result is not looked at, as *error
    // already tells the cause.
    if (!ok)
        db.rollback();
    return ok;
}

// A name as a quoted SQL identifier, for places where a value cannot be bound, such as GRANT,
// ALTER and DROP ROLE. A double quote within the name is doubled: klasse"5 becomes "klasse""5".
// Quoting also keeps capitals and hyphens; without it PostgreSQL would fold Schule-5 to small
// letters and stop at the hyphen.
QString identifier(const QString &name)
{
    QString quoted = name;
    return QLatin1Char('"') + quoted.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The names a set-up works with: the database, its owner and the three
// roles named after the database.
struct Names {
    // Kept unquoted, as the catalog has them, since checkRoles and SetClass also bind some of them
    // as values; they are quoted where they become part of a statement.
    QString database, owner, definer, pupils, teachers;

    // Puts the names into a statement of Steps or EveryRun. For a database schule, GRANT USAGE ON
    // SCHEMA quadrivo TO %PUPILS% ends in TO "schule_pupils". Because identifier adds the double
    // quotes, a placeholder must stand where an identifier belongs and not inside quotes of its
    // own. A lone % elsewhere, like the one in the message of answer_arrived's RAISE, is not
    // touched, since only the full marks are replaced.
    QString fill(const char *sql) const
    {
        return QString::fromLatin1(sql)
            .replace(QStringLiteral("%DATABASE%"), identifier(database))
            .replace(QStringLiteral("%OWNER%"), identifier(owner))
            .replace(QStringLiteral("%DEFINER%"), identifier(definer))
            .replace(QStringLiteral("%PUPILS%"), identifier(pupils))
            .replace(QStringLiteral("%TEACHERS%"), identifier(teachers));
    }
};

// Who runs it and where: only the database's owner, and no superuser.
bool readNames(QSqlQuery &q, Names *names, QString *error)
{
    // session_user is the role that logged in and, unlike current_user, does not change with SET
    // ROLE; the schema's functions go by it too. Role and database names are unique, so there is
    // at most one row. Its columns by number: 0 whether the role is a superuser, 1 whether it owns
    // the database, 2 the owner, 3 the database, 4 the login role.
    if (!run(q, QStringLiteral("SELECT r.rolsuper, d.datdba = r.oid, pg_get_userbyid(d.datdba), current_database(),"
                               " session_user FROM pg_roles r, pg_database d"
                               " WHERE r.rolname = session_user AND d.datname = current_database()"),
             error))
        return false;
    if (!q.next()) {
        *error = QStringLiteral("the server does not say who is logged in.");
        return false;
    }
    // Filled before the two checks, whose messages name the owner. The three role names are
    // derived, not looked up: a database schule gives schule_definer, schule_pupils and
    // schule_teachers. SchemaIsOurs and RolesSql build theirs the same way, so an ending changed
    // here must change there.
    names->owner = q.value(2).toString();
    names->database = q.value(3).toString();
    names->definer = names->database + QStringLiteral("_definer");
    names->pupils = names->database + QStringLiteral("_pupils");
    names->teachers = names->database + QStringLiteral("_teachers");
    const QString user = q.value(4).toString();
    // Asked before ownership, so that a superuser is turned away even when the database belongs to
    // that very role: permissions and row-level security do not hold for a superuser, and the
    // tables made here would belong to one.
    if (q.value(0).toBool()) {
        *error = QStringLiteral("'%1' is a superuser; run this as the database's owner '%2', which must be no "
                                "superuser, so that nothing of the schema runs with a superuser's rights.")
                     .arg(user, names->owner);
        return false;
    }
    // The tables belong to the owner, for whom their row-level security does not hold, as no step
    // forces it. That is how the owner's runs read and change them without a policy of their own.
    if (!q.value(1).toBool()) {
        *error = QStringLiteral("this needs the database's owner '%1'; '%2' is not; nothing was changed.")
                     .arg(names->owner, user);
        return false;
    }
    return true;
}

// The three roles exist as IT made them; otherwise the statements to run.
bool checkRoles(QSqlQuery &q, const Names &n, QString *error)
{
    // Six answers in one row, from eight values in the order of the question marks. 0: the definer
    // role exists; 1: it has no login, is no superuser and obeys row-level security, as the
    // SECURITY DEFINER functions run with its rights; 2: the owner is a member of it, which ALTER
    // FUNCTION ... OWNER TO asks for; 3 and 4: the groups of pupils and teachers exist without
    // login; 5: the owner may pass on the teachers' group, as SetClass does. pg_has_role raises an
    // error for an unknown role, hence the EXISTS in front of it.
    if (!run(q, QStringLiteral("SELECT"
                               " EXISTS (SELECT 1 FROM pg_roles WHERE rolname = CAST(? AS name)),"
                               " EXISTS (SELECT 1 FROM pg_roles WHERE rolname = CAST(? AS name) AND NOT rolcanlogin AND NOT rolsuper"
                               "  AND NOT rolbypassrls),"
                               " EXISTS (SELECT 1 FROM pg_roles WHERE rolname = CAST(? AS name)) AND pg_has_role(session_user, CAST(? AS name), 'MEMBER'),"
                               " EXISTS (SELECT 1 FROM pg_roles WHERE rolname = CAST(? AS name) AND NOT rolcanlogin),"
                               " EXISTS (SELECT 1 FROM pg_roles WHERE rolname = CAST(? AS name) AND NOT rolcanlogin),"
                               " EXISTS (SELECT 1 FROM pg_roles WHERE rolname = CAST(? AS name))"
                               "  AND pg_has_role(session_user, CAST(? AS name), 'MEMBER WITH ADMIN OPTION')"),
             error,
             {n.definer, n.definer, n.definer, n.definer, n.pupils, n.teachers, n.teachers, n.teachers}))
        return false;
    q.next();
    QStringList missing;
    // On a server with none of the roles this collects five statements: the definer role and its
    // grant to the owner, the pupils' group, the teachers' group and its grant with the admin
    // option. Each CREATE ROLE comes before the grant that needs it, so the line can be run as it
    // stands. A definer role that exists with too many rights gets ALTER ROLE instead.
    if (!q.value(0).toBool())
        missing << QStringLiteral("CREATE ROLE %1 NOLOGIN;").arg(identifier(n.definer));
    else if (!q.value(1).toBool())
        missing << QStringLiteral("ALTER ROLE %1 NOLOGIN NOSUPERUSER NOBYPASSRLS;").arg(identifier(n.definer));
    if (!q.value(2).toBool())
        missing << QStringLiteral("GRANT %1 TO %2;").arg(identifier(n.definer), identifier(n.owner));
    if (!q.value(3).toBool())
        missing << QStringLiteral("CREATE ROLE %1 NOLOGIN;").arg(identifier(n.pupils));
    if (!q.value(4).toBool())
        missing << QStringLiteral("CREATE ROLE %1 NOLOGIN;").arg(identifier(n.teachers));
    if (!q.value(5).toBool())
        missing << QStringLiteral("GRANT %1 TO %2 WITH ADMIN OPTION;").arg(identifier(n.teachers), identifier(n.owner));
    if (missing.isEmpty())
        return true;
    *error = QStringLiteral("the roles of the database are not complete; as a superuser run in psql: %1")
                 .arg(missing.join(QLatin1Char(' ')));
    return false;
}

// Nobody but the owner may create objects where a session looks names up,
// nor make schemas of their own: otherwise the statement that stops it.
bool checkCreators(QSqlQuery &q, const Names &n, QString *error)
{
    // An access list that is null means PostgreSQL's built-in rights, which acldefault writes out;
    // aclexplode then gives one row per grantee and right. PUBLIC is grantee 0 and has no row in
    // pg_roles, so the left join yields null and coalesce names it. The database's owner,
    // pg_database_owner and superusers are let through; system schemas and quadrivo are skipped,
    // and who owns the latter is looked at in readVersion. Where everybody may create in the
    // schema public, the row is SCHEMA public, PUBLIC, false.
    if (!run(q, QStringLiteral(
                    "SELECT 'SCHEMA ' || quote_ident(s.nspname), coalesce(quote_ident(g.rolname), 'PUBLIC'),"
                    " a.grantee = s.nspowner"
                    " FROM pg_namespace s CROSS JOIN LATERAL aclexplode(coalesce(s.nspacl, acldefault('n', s.nspowner))) a"
                    " LEFT JOIN pg_roles g ON g.oid = a.grantee"
                    " JOIN pg_database d ON d.datname = current_database()"
                    " WHERE a.privilege_type = 'CREATE' AND a.grantee <> d.datdba"
                    " AND (g.rolname IS NULL OR (g.rolname <> 'pg_database_owner' AND NOT g.rolsuper))"
                    " AND s.nspname !~ '^pg_' AND s.nspname <> 'information_schema' AND s.nspname <> 'quadrivo'"
                    " UNION ALL"
                    " SELECT 'DATABASE ' || quote_ident(d.datname), coalesce(quote_ident(g.rolname), 'PUBLIC'), false"
                    " FROM pg_database d CROSS JOIN LATERAL aclexplode(coalesce(d.datacl, acldefault('d', d.datdba))) a"
                    " LEFT JOIN pg_roles g ON g.oid = a.grantee"
                    " WHERE d.datname = current_database() AND a.privilege_type = 'CREATE' AND a.grantee <> d.datdba"
                    " AND (g.rolname IS NULL OR NOT g.rolsuper)"
                    " ORDER BY 1, 2"),
             error))
        return false;
    // No row means that nobody else may create. Of several findings only the first is reported, so
    // the set-up may have to be run again to learn of the next one.
    if (!q.next())
        return true;
    const QString object = q.value(0).toString(), grantee = q.value(1).toString();
    // Here the one who may create is the schema's own owner. A REVOKE would not help, as an owner
    // can grant the right back, so the schema has to change hands. Object and grantee come out of
    // quote_ident ready for SQL, while n.owner is the bare name and needs identifier.
    if (q.value(2).toBool())
        *error = QStringLiteral("%1 belongs to %2, who may create objects in it that the program's sessions would "
                                "find; as a superuser run in psql: ALTER %1 OWNER TO %3; nothing was changed.")
                     .arg(object, grantee, identifier(n.owner));
    else
        *error = QStringLiteral("%1 lets %2 create objects that other sessions would find; as the owner or a "
                                "superuser run in psql: REVOKE CREATE ON %1 FROM %2; nothing was changed.")
                     .arg(object, grantee);
    return false;
}

// The version of the schema; 0 when there is none. False with *error when
// a schema "quadrivo" was not made by this program.
bool readVersion(QSqlQuery &q, int *version, QString *error)
{
    *version = 0;
    if (!run(q, QString::fromLatin1(SchemaIsOurs), error))
        return false;
    if (!q.next())
        return true; // no schema yet
    if (!q.value(0).toBool()) {
        *error = QStringLiteral("a schema 'quadrivo' exists but was not made by this program (it or a table of it "
                                "has another owner than the database's, or a table is not under row-level "
                                "security); nothing was changed.");
        return false;
    }
    // to_regclass gives null for a table that does not exist, where naming it in LOCK or SELECT
    // would raise an error with the server's text.
    if (!run(q, QStringLiteral("SELECT to_regclass('quadrivo.schema_version') IS NOT NULL"), error))
        return false;
    q.next();
    if (!q.value(0).toBool()) {
        *error = QStringLiteral("a schema 'quadrivo' exists but was not made by this program; nothing was changed.");
        return false;
    }
    // Set-ups wait for each other; a pupil who reads the version holds a
    // lock that does not stand in the way.
    if (!run(q, QStringLiteral("LOCK TABLE quadrivo.schema_version IN SHARE ROW EXCLUSIVE MODE"), error)) {
        // SetUpSchema sets lock_timeout to 10 seconds before it comes here, and 55P03
        // (lock_not_available) is the code of a wait cut short by it. Other errors keep the
        // server's own text.
        if (stateOf(q) == QLatin1String("55P03"))
            *error = QStringLiteral("another session holds a lock on the schema 'quadrivo' (a set-up, or an open "
                                    "transaction); nothing was changed, try again later.");
        return false;
    }
    // Read after the lock is held, so that a set-up that had to wait sees the version the other
    // one has committed. If two upgrades start at version 3, the second waits, then reads 5 and
    // has no step left to run. The lock stays until the transaction ends, so the version cannot
    // change while the caller works with it.
    if (!run(q, QString::fromLatin1(ReadVersion), error))
        return false;
    if (q.next())
        *version = q.value(0).toInt();
    return true;
}

} // namespace

bool SetUpSchema(QSqlDatabase &db, QString *report, QString *error)
{
    return SetUpSchema(db, ProgramTopics(), report, error);
}

// Runs its parts in a fixed order within one transaction: checks, missing steps, EveryRun, topics.
// The last two need tables that the step from 3 to 4 creates, quadrivo.people and quadrivo.topics.
// A failure anywhere undoes all of it, so a server is at the old version or at this one, never
// between. On a current schema no step runs, but the grants and settings of the database are
// repeated and new topics are added.
bool SetUpSchema(QSqlDatabase &db, const QStringList &topics, QString *report, QString *error)
{
    // Keeps the number found at the start; the loop over the steps does not change it, so the
    // report can tell an upgrade from a schema that was current.
    int version = 0;
    int added = 0;
    const bool ok = inTransaction(db, error, [&](QSqlQuery &q) {
        // Waits for another set-up or a reader's lock, but not for ever.
        if (!run(q, QStringLiteral("SET LOCAL lock_timeout = '10s'"), error))
            return false;
        Names names;
        // The order matters: readNames fills the names that the next two need, checkRoles makes
        // sure of the roles that the steps grant to and hand functions to, and readVersion comes
        // last and takes the lock that is then held to the end. The first that fails has set
        // *error, and the rest are not run.
        if (!readNames(q, &names, error) || !checkRoles(q, names, error) || !checkCreators(q, names, error)
            || !readVersion(q, &version, error))
            return false;
        // An older program does not know what later steps changed. Without this test the loop
        // would find nothing to do, but EveryRun and the topics would still be applied to the
        // newer schema.
        if (version > ServerSchemaVersion) {
            *error = QStringLiteral("the schema 'quadrivo' is of version %1, newer than this program's %2; "
                                    "nothing was changed.")
                         .arg(version)
                         .arg(ServerSchemaVersion);
            return false;
        }
        // A server at version 3 runs Steps[3] and Steps[4] and ends at 5; a new one starts with
        // Steps[0]; one at the current version runs none. The first step creates schema_version
        // with a row holding 0, so the UPDATE after each step has a row to raise.
        for (int from = version; from < ServerSchemaVersion; ++from) {
            // The loop passes over all 120 places of the step, and the test of sql skips the null
            // pointers behind the last statement.
            for (const char *sql : Steps[from])
                if (sql && !run(q, names.fill(sql), error)) {
                    // The steps from 3 to 4 and from 4 to 5 begin with LOCK TABLE in ACCESS
                    // EXCLUSIVE mode, which waits even for readers. When lock_timeout runs out,
                    // the server's text is replaced by one that says what to do.
                    if (stateOf(q) == QLatin1String("55P03"))
                        *error = QStringLiteral("another session holds a lock on the schema 'quadrivo' (an open "
                                                "transaction); nothing was changed, try again later.");
                    return false;
                }
            if (!run(q, QStringLiteral("UPDATE quadrivo.schema_version SET version = %1").arg(from + 1), error))
                return false;
        }
        // Repeated at each set-up, so that the grants and settings hold again after a restore or a
        // change by hand. What ALTER DATABASE sets is taken up by sessions that start later, not
        // by this one. The UPDATE binds people to roles by name only where the stored cluster
        // differs from this server's: after a restore elsewhere the old oids mean nothing, while
        // within one cluster a different oid under the same name marks a role made anew, which
        // identify sorts out.
        for (const char *sql : EveryRun)
            if (!run(q, names.fill(sql), error))
                return false;
        // Topics are only added. One that the program no longer has stays, as answers on the
        // server may still refer to it. An id that breaks the check topics_id fails the insert and
        // with it the whole set-up.
        for (const QString &topic : topics) {
            if (!run(q, QStringLiteral("INSERT INTO quadrivo.topics (id) VALUES (CAST(? AS text)) ON CONFLICT DO NOTHING"),
                     error, {topic}))
                return false;
            added += q.numRowsAffected() > 0;
        }
        return true;
    });
    if (!ok)
        return false;
    // The number is told only for a schema that was current: with two new topics at version 5 the
    // report ends in "2 new topics." After an upgrade or a first set-up it is left out.
    const QString topicsAdded = added > 0 && version == ServerSchemaVersion
                                    ? QStringLiteral(" %1 new topics.").arg(added)
                                    : QString();
    *report = version == ServerSchemaVersion
                  ? QStringLiteral("The schema 'quadrivo' is up to date (version %1).%2").arg(version).arg(topicsAdded)
                  : QStringLiteral("The schema 'quadrivo' is set up at version %1 (it was at %2).")
                        .arg(ServerSchemaVersion)
                        .arg(version);
    return true;
}

namespace {

// Who runs it (the database's owner, no superuser) and a schema of this
// program's version to work on.
bool readCurrentSchema(QSqlQuery &q, Names *names, QString *error)
{
    // The common start of the owner's runs below, so that each refuses a wrong role, schema or
    // version before it touches a row. Through readVersion it also holds the lock on
    // schema_version to the end of the transaction: two such runs, or one and a set-up, work one
    // after the other.
    if (!readNames(q, names, error))
        return false;
    int version = 0;
    if (!readVersion(q, &version, error))
        return false;
    if (version == 0) {
        *error = QStringLiteral("the server has no schema 'quadrivo' yet: run --server-setup first.");
        return false;
    }
    // Older and newer are both refused, as the statements below fit the tables of one version;
    // before version 5, for example, members has no display_name.
    if (version != ServerSchemaVersion) {
        *error = QStringLiteral("the schema 'quadrivo' is not of this program's version %1: run "
                                "--server-setup with the program of that version.")
                     .arg(ServerSchemaVersion);
        return false;
    }
    return true;
}

// A number as the lines of the owner's runs write it: 12,345.
QString Count(qlonglong n)
{
    QString digits = QString::number(n);
    // Commas go in from the right, so the places still to come do not shift. 12345 has five
    // digits: at is 2, which gives 12,345, then -1, which ends the loop. With 123456 it is 3, then
    // 0, and no comma goes in front. The limit of 1 for a negative number keeps a comma from
    // landing behind the minus: for -123456, at is 4, then 1, and the result is -123,456.
    for (qsizetype at = digits.size() - 3; at > (n < 0 ? 1 : 0); at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

QString Plural(qlonglong n, const char *one, const char *many)
{
    return Count(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

} // namespace

// Creates a class or changes it: the teacher is set in either case, the members only when `pupils`
// has a value. An empty list is not the same as none: it takes every member out of the class. All
// roles must exist before a row is written; then come the class, the teacher's group and the
// members, in this order, since a member row refers to its class. Pupils who drop out of the class
// keep their row in quadrivo.people and their answers.
bool SetClass(QSqlDatabase &db, const QString &name, const QString &teacher,
              const std::optional<std::vector<ClassMember>> &pupils, QString *report, QString *error)
{
    int named = 0;
    const bool ok = inTransaction(db, error, [&](QSqlQuery &q) {
        Names names;
        if (!readCurrentSchema(q, &names, error))
            return false;
        // The teacher and all pupils are checked in a first pass that changes nothing, so the
        // message can tell of all missing roles at once, the first five by name. Without it
        // identify would return null for an unknown role, and the run would stop at the first one
        // with the server's text about a null value.
        QStringList roles{teacher}, missing;
        for (const ClassMember &pupil : pupils.value_or(std::vector<ClassMember>()))
            roles << pupil.role;
        for (const QString &role : roles) {
            if (!run(q, QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = CAST(? AS name))"),
                     error, {role}))
                return false;
            if (q.next() && !q.value(0).toBool())
                missing << role;
        }
        if (!missing.isEmpty()) {
            constexpr qsizetype Named = 5;
            QString listed = missing.mid(0, Named).join(QStringLiteral(", "));
            if (missing.size() > Named)
                listed += QStringLiteral(" and %1 more").arg(missing.size() - Named);
            *error = QStringLiteral("%1 not on the server (%2): add --roles-sql to this command line and run what "
                                    "it prints in psql as a superuser; nothing was changed.")
                         .arg(missing.size() == 1 ? QStringLiteral("1 role of the class is")
                                                  : QStringLiteral("%1 roles of the class are").arg(missing.size()),
                              listed);
            return false;
        }
        // identify with true returns the id of the teacher's person and makes one for a role that
        // has none yet. If the class exists, only its teacher changes, and the members stay. From
        // the commit on, the functions that read a class answer the new teacher and no longer the
        // former one, as they compare this column with the caller.
        if (!run(q, QStringLiteral("INSERT INTO quadrivo.classes (name, teacher) VALUES (CAST(? AS text), "
                                   "quadrivo.identify(CAST(? AS name), true)) "
                                   "ON CONFLICT (name) DO UPDATE SET teacher = EXCLUDED.teacher"),
                 error, {name, teacher}))
            return false;
        // The right to run teacher_classes, class_figures and the other reading functions is
        // granted to the teachers' group, so a teacher outside it could not read the class. The
        // GRANT is left out when the role already belongs to the group, directly or through
        // another. It needs the admin option that checkRoles asks for at set-up.
        if (!run(q, QStringLiteral("SELECT pg_has_role(CAST(? AS name), CAST(? AS name), 'MEMBER')"), error,
                 {teacher, names.teachers}))
            return false;
        if (q.next() && !q.value(0).toBool()
            && !run(q, QStringLiteral("GRANT %1 TO %2").arg(identifier(names.teachers), identifier(teacher)), error))
            return false;
        if (!pupils)
            return true;
        // The members become exactly these; those who stay keep their
        // names unless the list gives one.
        QStringList ids;
        // Gathers the ids first, in the order of the list, as the DELETE needs them all at once
        // and the loop after it finds each pupil's id by the same index. A pupil without a person
        // yet gets one here.
        for (const ClassMember &pupil : *pupils) {
            if (!run(q, QStringLiteral("SELECT quadrivo.identify(CAST(? AS name), true)"), error, {pupil.role}))
                return false;
            q.next();
            ids << q.value(0).toString();
        }
        // Takes out the members whose id is not in the list. The ids are numbers from the server,
        // so the array can be written as text without quoting, {4,9} for two pupils. For an empty
        // list it is {}, and <> ALL over an empty array is true for every row, so the class loses
        // all its members. Those who stay are not deleted and added again, which would lose their
        // display_name.
        if (!run(q, QStringLiteral("DELETE FROM quadrivo.members WHERE class = CAST(? AS text) "
                                   "AND pupil <> ALL (CAST(? AS bigint[]))"),
                 error, {name, QStringLiteral("{%1}").arg(ids.join(QLatin1Char(',')))}))
            return false;
        for (std::size_t i = 0; i < pupils->size(); ++i) {
            const ClassMember &pupil = (*pupils)[i];
            const QString given = pupil.name.value_or(QString());
            named += !given.isEmpty();
            // Three cases for a pupil's name. Without a value the row is added if it is missing
            // and otherwise left alone, with the name it has. An empty text becomes null through
            // NULLIF and clears the stored name, so class_names leaves the pupil out. Any other
            // text is stored or replaces the old one. The check members_display_name wants 1 to
            // 300 characters and no control characters; a name that breaks it fails the whole run,
            // teacher and members included.
            const QString sql =
                pupil.name ? QStringLiteral("INSERT INTO quadrivo.members (class, pupil, display_name) VALUES "
                                            "(CAST(? AS text), CAST(? AS bigint), NULLIF(CAST(? AS text), '')) "
                                            "ON CONFLICT (class, pupil) DO UPDATE SET display_name = EXCLUDED.display_name")
                           : QStringLiteral("INSERT INTO quadrivo.members (class, pupil) VALUES (CAST(? AS text), "
                                            "CAST(? AS bigint)) ON CONFLICT DO NOTHING");
            // The statements have three and two question marks, and run binds by position, so this
            // choice must follow the one above.
            const QVariantList values = pupil.name ? QVariantList{name, ids[qsizetype(i)], given}
                                                   : QVariantList{name, ids[qsizetype(i)]};
            if (!run(q, sql, error, values))
                return false;
        }
        return true;
    });
    if (!ok)
        return false;
    // Without a list only the teacher is told. If some entry has a value for the name, even an
    // empty one, the number of names is told too, so a list whose names are all empty reads "0 of
    // them with a name". Otherwise just the number of pupils follows, which is the length of the
    // list.
    if (!pupils)
        *report = QStringLiteral("Class '%1': teacher %2.").arg(name, teacher);
    else if (std::any_of(pupils->begin(), pupils->end(), [](const ClassMember &p) { return p.name.has_value(); }))
        *report = QStringLiteral("Class '%1': teacher %2, %3, %4 of them with a name.")
                      .arg(name, teacher, Plural(qlonglong(pupils->size()), "pupil", "pupils"))
                      .arg(named);
    else
        *report = QStringLiteral("Class '%1': teacher %2, %3.")
                      .arg(name, teacher, Plural(qlonglong(pupils->size()), "pupil", "pupils"));
    return true;
}

bool SetClass(QSqlDatabase &db, const QString &name, const QString &teacher, bool setPupils,
              const QStringList &pupils, QString *report, QString *error)
{
    // setPupils tells an empty list from none: false leaves the members alone, true with no pupils
    // empties the class. Each member goes in with no value for the name, not with an empty one, so
    // names stored earlier stay.
    std::optional<std::vector<ClassMember>> members;
    if (setPupils) {
        members.emplace();
        for (const QString &pupil : pupils)
            members->push_back({pupil, std::nullopt});
    }
    return SetClass(db, name, teacher, members, report, error);
}

std::optional<std::vector<ClassSummary>> ListClasses(QSqlDatabase &db, QString *error)
{
    std::vector<ClassSummary> classes;
    const bool ok = inTransaction(db, error, [&](QSqlQuery &q) {
        Names names;
        // The member count leaves out people marked as having left, as class_figures and
        // class_names do. The teacher is joined without that condition: a class whose teacher has
        // left is still listed, with the third column saying so.
        if (!readCurrentSchema(q, &names, error)
            || !run(q, QStringLiteral("SELECT c.name, t.role_name, t.left_utc IS NOT NULL,"
                                      " (SELECT count(*) FROM quadrivo.members m JOIN quadrivo.people p"
                                      " ON p.id = m.pupil AND p.left_utc IS NULL WHERE m.class = c.name)"
                                      " FROM quadrivo.classes c JOIN quadrivo.people t ON t.id = c.teacher"
                                      " ORDER BY c.name"),
                    error))
            return false;
        while (q.next())
            classes.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toBool(), q.value(3).toInt()});
        return true;
    });
    // Nothing means that the run failed and *error is set; a server without classes gives an empty
    // vector.
    if (!ok)
        return std::nullopt;
    return classes;
}

bool RemoveClass(QSqlDatabase &db, const QString &name, QString *report, QString *error)
{
    // -1 stands for a class that was not found, as 0 is a real result: a class without members.
    qlonglong removed = -1;
    const bool ok = inTransaction(db, error, [&](QSqlQuery &q) {
        Names names;
        // Deletes and counts in one statement. The outer query reads members as they were when the
        // statement began, before the foreign key's cascade takes them away, so it counts the
        // memberships that go with the class. If no class has the name, gone is empty and the
        // query gives no row. Answers and figures belong to the person and not to the class, so
        // they are not affected.
        if (!readCurrentSchema(q, &names, error)
            || !run(q, QStringLiteral("WITH gone AS (DELETE FROM quadrivo.classes WHERE name = CAST(? AS text)"
                                      " RETURNING name) SELECT (SELECT count(*) FROM quadrivo.members m"
                                      " WHERE m.class IN (SELECT name FROM gone)) FROM gone"),
                    error, {name}))
            return false;
        if (q.next())
            removed = q.value(0).toLongLong();
        return true;
    });
    if (!ok)
        return false;
    *report = removed < 0 ? QStringLiteral("There is no class '%1' on the server; nothing was removed.").arg(name)
                          : QStringLiteral("Class '%1' removed, with its %2; their answers stay.")
                                .arg(name, Plural(removed, "membership", "memberships"));
    return true;
}

// Removes the person but not the login role, which takes a superuser. As long as that role exists,
// the next answer it sends gets a new person from identify, with nothing of the old one; the
// report says so.
bool RemovePupil(QSqlDatabase &db, const QString &role, QString *report, QString *error)
{
    bool found = false;
    qlonglong answers = 0, classes = 0;
    const bool ok = inTransaction(db, error, [&](QSqlQuery &q) {
        Names names;
        // Looks only at the person who holds the role name now; an earlier one under the same name
        // has left_utc set and is not touched. string_agg over no rows is null, which is how the
        // test below knows that the role teaches no class. Both counts have to be read before the
        // DELETE, since the rows they count go with the person.
        if (!readCurrentSchema(q, &names, error)
            || !run(q, QStringLiteral("SELECT p.id, (SELECT string_agg(c.name, ', ' ORDER BY c.name) FROM"
                                      " quadrivo.classes c WHERE c.teacher = p.id),"
                                      " (SELECT count(*) FROM quadrivo.answers a WHERE a.pupil = p.id),"
                                      " (SELECT count(*) FROM quadrivo.members m WHERE m.pupil = p.id)"
                                      " FROM quadrivo.people p WHERE p.role_name = CAST(? AS name) AND p.left_utc IS NULL"),
                    error, {role}))
            return false;
        // A pupil who is not there is no error: the body succeeds with found still false, and the
        // report says that nothing was removed.
        if (!q.next())
            return true;
        found = true;
        const QString person = q.value(0).toString();
        // quadrivo.classes refers to its teacher with ON DELETE CASCADE. Without this refusal the
        // DELETE below would remove the teacher's classes as well and, through them, the
        // memberships of their pupils.
        if (!q.value(1).isNull()) {
            *error = QStringLiteral("'%1' teaches %2: give the class another teacher (--server-class) or remove it "
                                    "first; nothing was changed.")
                         .arg(role, q.value(1).toString());
            return false;
        }
        answers = q.value(2).toLongLong();
        classes = q.value(3).toLongLong();
        // The person's answers, figures and memberships go with it.
        return run(q, QStringLiteral("DELETE FROM quadrivo.people WHERE id = CAST(? AS bigint)"), error, {person});
    });
    if (!ok)
        return false;
    *report = !found ? QStringLiteral("There is no pupil '%1' on the server; nothing was removed.").arg(role)
                     : QStringLiteral("Pupil '%1' removed from the server with %2 and %3; its login role stays "
                                      "and would send again: drop it as a superuser (DROP ROLE %4;).")
                           .arg(role, Plural(answers, "answer", "answers"),
                                Plural(classes, "membership", "memberships"), identifier(role));
    return true;
}

// Deletes answers by the time they were given, at_utc, not by when they arrived. The trigger
// answers_removed then has count_pupils count the figures of the pupils concerned anew. A task
// answered on both sides of the date lives on with its later attempts: its first attempt, and with
// it the hour, day and month it counts for, moves to the earliest that is left. dateText is only
// for the report; the limit itself is `before`.
bool ForgetBefore(QSqlDatabase &db, const QDateTime &before, const QString &dateText, QString *report,
                  QString *error)
{
    qlonglong answers = 0, pupils = 0, people = 0;
    const bool ok = inTransaction(db, error, [&](QSqlQuery &q) {
        Names names;
        // The limit is exclusive and in whole seconds, so an answer given exactly then stays.
        // RETURNING hands over one row per answer: three deleted answers of one pupil give 3 and
        // 1.
        if (!readCurrentSchema(q, &names, error)
            || !run(q, QStringLiteral("WITH gone AS (DELETE FROM quadrivo.answers"
                                      " WHERE at_utc < to_timestamp(CAST(? AS bigint)) RETURNING pupil)"
                                      " SELECT count(*), count(DISTINCT pupil) FROM gone"),
                    error, {before.toSecsSinceEpoch()}))
            return false;
        q.next();
        answers = q.value(0).toLongLong();
        pupils = q.value(1).toLongLong();
        // Who has left (or whose role is gone) and has nothing left on the
        // server is forgotten too, name and all.
        if (!run(q, QStringLiteral("DELETE FROM quadrivo.people p WHERE (p.left_utc IS NOT NULL"
                                   " OR NOT EXISTS (SELECT 1 FROM pg_roles r WHERE r.oid = p.role_oid))"
                                   " AND NOT EXISTS (SELECT 1 FROM quadrivo.answers a WHERE a.pupil = p.id)"
                                   " AND NOT EXISTS (SELECT 1 FROM quadrivo.members m WHERE m.pupil = p.id)"
                                   " AND NOT EXISTS (SELECT 1 FROM quadrivo.classes c WHERE c.teacher = p.id)"),
                 error))
            return false;
        // This deletion has to follow the one of the answers: only then does a person whose last
        // answers have just gone count as having nothing left. Someone whose role still exists and
        // who has not left stays, even without an answer or a class.
        people = q.numRowsAffected();
        return true;
    });
    if (!ok)
        return false;
    const QString former = people > 0 ? QStringLiteral(", and %1 who left with nothing on the server")
                                            .arg(Plural(people, "person", "people"))
                                      : QString();
    *report = answers == 0 && people == 0
                  ? QStringLiteral("No answer on the server is from before %1; nothing was removed.").arg(dateText)
                  : QStringLiteral("Removed %1 of %2 from before %3%4.")
                        .arg(Plural(answers, "answer", "answers"), Plural(pupils, "pupil", "pupils"), dateText, former);
    return true;
}

// Builds the script that creates the login roles SetClass asks for. The deciding is done on the
// server: each SELECT writes one CREATE ROLE or GRANT per row with format, and \gexec runs each as
// a statement, so the script fits the roles that exist when it is run. Names get into it in two
// ways, as string literals through literal and in comments through inComment; a new use of a name
// needs one of the two.
QString RolesSql(const QString &database, const QString &className, const QString &teacher,
                 const QStringList &pupils)
{
    // Doubles single quotes, so d'arc becomes 'd''arc'. A backslash is left as it is, which is
    // right only while standard_conforming_strings is on; the script sets that itself before the
    // first literal.
    const auto literal = [](const QString &text) {
        return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    };
    QStringList values;
    for (const QString &pupil : pupils)
        values << QStringLiteral("(%1)").arg(literal(pupil));
    const QString list = values.join(QStringLiteral(", "));
    const QString group = literal(database + QStringLiteral("_pupils"));
    // Goes behind the FROM of a SELECT that calls its rows v(n), and leaves out names that have a
    // role already, on which CREATE ROLE would fail.
    const QString missing = QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles r WHERE r.rolname "
                                           "OPERATOR(pg_catalog.=) v.n)");
    QString sql;
    // A name in a comment stays in its line: a line break there would be
    // a statement or a psql command of the superuser's.
    const auto inComment = [](QString text) {
        for (QChar &c : text)
            if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
                c = QLatin1Char('?');
        return text;
    };
    sql += QStringLiteral("-- The login roles of the class %1 in the database %2, for psql as a superuser:\n"
                          "--   psql -X -d %2 -f THIS-FILE\n"
                          "-- A role that exists is left as it is, but joins the pupils' group; run again, it "
                          "changes nothing.\n")
               .arg(inComment(className), inComment(database));
    // With ON_ERROR_STOP psql ends at the first error, and as COMMIT is then not reached, the
    // server undoes what was done since BEGIN: either all roles are made or none. The encoding is
    // set because names may hold letters beyond ASCII, and the file must be read the same way
    // whatever psql would assume from its surroundings.
    sql += QStringLiteral("\\set ON_ERROR_STOP on\n\\encoding UTF8\nSET standard_conforming_strings = on;\nBEGIN;\n");
    // VALUES without a row is a syntax error, so for a class without pupils both statements are
    // left out; the teacher's still follows.
    if (!pupils.isEmpty()) {
        sql += QStringLiteral("SELECT pg_catalog.format('CREATE ROLE %I LOGIN CONNECTION LIMIT 5 IN ROLE %I', v.n, %1)"
                              " FROM (VALUES %2) v(n)%3 \\gexec\n")
                   .arg(group, list, missing);
        // For roles that existed before: they get the group and are not changed otherwise. Those
        // just created are in it through IN ROLE, and pg_has_role leaves them out. Of three pupils
        // of whom one has a role outside the group, two get CREATE ROLE and one gets GRANT.
        sql += QStringLiteral("SELECT pg_catalog.format('GRANT %I TO %I', %1, v.n) FROM (VALUES %2) v(n)"
                              " WHERE EXISTS (SELECT 1 FROM pg_catalog.pg_roles r WHERE r.rolname OPERATOR(pg_catalog.=) v.n)"
                              " AND NOT pg_catalog.pg_has_role(CAST(v.n AS pg_catalog.name), CAST(%1 AS pg_catalog.name),"
                              " 'MEMBER') \\gexec\n")
                   .arg(group, list);
    }
    // Comes after the pupils and tests for the role again, so a name that is also among the pupils
    // is not created twice. For a teacher whose role exists nothing is done here; SetClass grants
    // the teachers' group when it sets the class.
    sql += QStringLiteral("SELECT pg_catalog.format('CREATE ROLE %I LOGIN CONNECTION LIMIT 5 IN ROLE %I', v.n, %1)"
                          " FROM (VALUES (%2)) v(n)%3 \\gexec\n")
               .arg(literal(database + QStringLiteral("_teachers")), literal(teacher), missing);
    sql += QStringLiteral("COMMIT;\n"
                          "-- The roles have no password: let them log in with the school's directory (ldap or gss "
                          "in pg_hba.conf), or give each one in psql with \\password.\n");
    return sql;
}

} // namespace quadrivo::server
