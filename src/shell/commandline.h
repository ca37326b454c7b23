#pragma once
// The command line, read before the application object exists:
//   -h, --help, -v, --version  print to standard output and end the program;
//   --scale N                  shows every window N times as large (N = 1 to
//                              4) through Qt's own scaling, for a projector;
//   --list-topics              prints the topic ids with their menu paths;
//   --no-record                keeps no record of the learner's answers;
//   --server CONNINFO          sends the record to this school server (else
//                              QUADRIVO_SERVER, else the system settings);
//   --server CONNINFO --server-setup
//                              sets up or upgrades the server's schema;
//   --server CONNINFO --server-class NAME --teacher ROLE
//   [--pupils R,R... | --pupils-file FILE] [--roles-sql]
//                              adds or updates a class, its pupils from a
//                              list or a class list's CSV (with the names
//                              its teacher sees); with --roles-sql prints
//                              the SQL of the missing roles for psql;
//   --server CONNINFO --server-list-classes | --server-remove-class NAME |
//   --server-remove-pupil ROLE | --server-forget-before DATE
//                              the school year's administration;
//   --worksheet IDS --output FILE [--count N] [--seed S] [--title TEXT]
//   [--no-key]                 writes a worksheet as a PDF without a window;
//   [--server CONNINFO] --class-report CLASS [--period 7|28|year]
//   --output FILE.pdf|FILE.csv writes a class's report as the teacher's
//                              role, without a window.
// Qt's own options (-platform, -style, ...) pass through to Qt; anything
// else is an error on standard error with exit status 1.

#include "shell/shell.h"

#include <optional>

namespace quadrivo {

// Acts on the command line: prints help, version or an error and returns
// the exit status, or applies the scale factor and returns nothing, after
// which the application object may be created. *options, if given, gets
// what the run of the windows is to do.
std::optional<int> StartFromCommandLine(int argc, char **argv, StartOptions *options = nullptr);

// After the first paint, off the window's thread, for a run whose command
// line and environment named no server: the school server of the system
// settings file, read by libpq, into *options; or why it cannot be used.
void PrepareServer(StartOptions *options);

} // namespace quadrivo
