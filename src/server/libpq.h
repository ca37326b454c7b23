#pragma once
// PostgreSQL's client library libpq, loaded when the program first reads a
// school server's connection string (after its first paint, off the
// window's thread), so that a program without a server never loads it and
// its TLS, Kerberos and LDAP libraries. Qt SQL's PostgreSQL driver loads it
// by itself for a connection. The functions the server layer calls are
// members of Libpq, under libpq's own names: a call of one that is not
// here does not link.

#include <QString>

#include <libpq-fe.h>

namespace quadrivo::server {

struct Libpq {
    decltype(&::PQconninfoParse) PQconninfoParse;
    decltype(&::PQconninfoFree) PQconninfoFree;
    decltype(&::PQfreemem) PQfreemem;
    decltype(&::PQconnectStart) PQconnectStart;
    decltype(&::PQconnectPoll) PQconnectPoll;
    decltype(&::PQsetErrorVerbosity) PQsetErrorVerbosity;
    decltype(&::PQsocket) PQsocket;
    decltype(&::PQstatus) PQstatus;
    decltype(&::PQerrorMessage) PQerrorMessage;
    decltype(&::PQconnectionNeedsPassword) PQconnectionNeedsPassword;
    decltype(&::PQping) PQping;
    decltype(&::PQfinish) PQfinish;
    decltype(&::PQescapeLiteral) PQescapeLiteral;
};

// libpq, loaded at the first call and kept; nullptr, with *why saying why
// in one English line, when it cannot be loaded.
const Libpq *LoadLibpq(QString *why = nullptr);

} // namespace quadrivo::server
