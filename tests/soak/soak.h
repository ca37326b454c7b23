#pragma once
// The record of a soak run: its seed, its last actions and the messages Qt
// printed, reported when the run fails or the process dies.

#include <string>

namespace quadrivo::soak {

// Starts the record: catches Qt's messages and prints the record if the
// process crashes or a sanitizer stops it.
void Begin(unsigned seed);
// Notes action number n.
void Record(unsigned n, const std::string &what);
// "seed S; last actions: ..." for a failure message.
std::string Trail();
// The warnings Qt or the program printed, but for the headless platform's
// own notices; empty when there were none.
std::string Warnings();

} // namespace quadrivo::soak
