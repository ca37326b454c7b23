/*
 * Opens libpq with dlopen and looks up by name the functions that Libpq has members for. load runs
 * once, for the static variable in LoadLibpq, so its outcome, good or bad, holds for the whole
 * run: later calls return the same pointer or give the same reason.
 */
#include "server/libpq.h"

#include <dlfcn.h>

namespace quadrivo::server {

namespace {

// The library by its soname, as the package libpq5 installs it.
constexpr char LibraryFile[] = "libpq.so.5";

struct Loaded {
    Libpq functions{};
    bool complete = false;
    QString why;
};

template <class Function> bool bind(void *library, const char *name, Function &function, QString *why)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function && why->isEmpty())
        *why = QStringLiteral("%1 has no %2").arg(QLatin1String(LibraryFile), QLatin1String(name));
    return function != nullptr;
}

Loaded load()
{
    Loaded l;
    // The handle is not closed again, since the pointers in the table lead into the library.
    void *library = dlopen(LibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        l.why = QStringLiteral("PostgreSQL's client library cannot be loaded: %1").arg(QString::fromLocal8Bit(dlerror()));
        return l;
    }
    Libpq &f = l.functions;
    // Joined with & and not &&, so that every lookup runs and every member is set even after one
    // has failed. bind writes *why only while it is empty, so one missing name is told and not the
    // whole list.
    l.complete = bind(library, "PQconninfoParse", f.PQconninfoParse, &l.why)
                 & bind(library, "PQconninfoFree", f.PQconninfoFree, &l.why)
                 & bind(library, "PQfreemem", f.PQfreemem, &l.why)
                 & bind(library, "PQconnectStart", f.PQconnectStart, &l.why)
                 & bind(library, "PQconnectPoll", f.PQconnectPoll, &l.why)
                 & bind(library, "PQsetErrorVerbosity", f.PQsetErrorVerbosity, &l.why)
                 & bind(library, "PQsocket", f.PQsocket, &l.why)
                 & bind(library, "PQstatus", f.PQstatus, &l.why)
                 & bind(library, "PQerrorMessage", f.PQerrorMessage, &l.why)
                 & bind(library, "PQconnectionNeedsPassword", f.PQconnectionNeedsPassword, &l.why)
                 & bind(library, "PQping", f.PQping, &l.why)
                 & bind(library, "PQfinish", f.PQfinish, &l.why)
                 & bind(library, "PQescapeLiteral", f.PQescapeLiteral, &l.why);
    return l;
}

} // namespace

const Libpq *LoadLibpq(QString *why)
{
    static const Loaded loaded = load();
    if (!loaded.complete && why)
        *why = loaded.why;
    return loaded.complete ? &loaded.functions : nullptr;
}

} // namespace quadrivo::server
