#pragma once
// The computer algebra behind Term: GiNaC and CLN, in a module of their own
// (quadrivo-algebra.so, src/algebra/module/), loaded when the program first
// needs it, so that the program starts without them. notation.h translates
// school notation into GiNaC's syntax itself and hands the engine only
// that syntax.
//
// PreloadEngine() starts loading the module on a thread of its own; the
// first comparison waits for that load, or loads it itself. A module that
// cannot be loaded leaves the engine missing for the run: every term is
// then unreadable, so the windows still judge (by their texts) but name no
// mistakes, and EngineFault() says why.

#include <string>

namespace quadrivo::algebra {

// The engine's functions, as the module gives them. A value is the
// module's own; only the module copies, compares and frees it.
struct Engine {
    // An expression in GiNaC's syntax, `rational` when it divides by an
    // unknown (compared by normal(), else by expand()); nullptr for one
    // without a value (a division by zero, a text GiNaC does not take).
    void *(*read)(const char *syntax, bool rational);
    void *(*copy)(const void *value);
    void (*free)(void *value);
    // The same value for every value of the unknowns.
    bool (*equal)(const void *a, const void *b);
};

// The name of the module's one function, which returns its Engine.
inline constexpr char EngineEntry[] = "quadrivo_algebra_engine";

// Starts loading the engine's module on a thread, once; returns at once.
void PreloadEngine();
// Waits for a load that PreloadEngine() started to end; a program does so
// before it ends, so that no load runs into its exit.
void AwaitEngine();
// The engine, loaded now or awaited; nullptr when its module cannot be
// loaded.
const Engine *TheEngine();
// Whether a load has ended (the engine is there, or is missing), without
// waiting.
bool EngineSettled();
// Why the module could not be loaded: its file and the loader's reason;
// empty while the engine is there or still loading.
std::string EngineFault();

// The module's file, instead of the program's own (tests name a missing
// one); false, changing nothing, once a load has begun.
bool UseEngineModule(std::string file);

} // namespace quadrivo::algebra
