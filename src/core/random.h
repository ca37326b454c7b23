#pragma once
// The one process-wide random source of the program.
//
// Every task draws through Random(n); Randomize() re-seeds from the clock.
// Tests replace the generator with a script of exact draws (ScriptedDraws),
// so that a task can be reached value by value. A worksheet draws from a
// seeded source of its own (SeededDraws), so that a seed makes the same
// sheet on every machine.

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace quadrivo {

// A uniform whole number from 0 to n - 1 (0 when n <= 0).
int Random(int n);

// Random(n) - shift, drawn again while it is 0: every value of
// -shift .. n - 1 - shift but 0, equally likely. Needs 0 < shift < n.
int NonZeroDraw(int n, int shift);

// Re-seeds the generator from the clock. Ignored while draws are scripted.
void Randomize();

// While an instance lives, Random(n) returns the scripted values in order.
// A value outside 0 .. n - 1, or a draw past the end of the script, is
// recorded as a fault and answered with 0, so a test can report it.
class ScriptedDraws {
public:
    ScriptedDraws(std::initializer_list<int> values);
    explicit ScriptedDraws(std::vector<int> values);
    ~ScriptedDraws();
    ScriptedDraws(const ScriptedDraws &) = delete;
    ScriptedDraws &operator=(const ScriptedDraws &) = delete;

    // Appends further draws to the script.
    void add(std::initializer_list<int> values);
    // Draws scripted but not taken yet.
    std::size_t remaining() const;
    // True once a draw ran past the script or did not fit its range.
    bool faulted() const;
    // The ranges n of the draws taken so far, in order.
    const std::vector<int> &ranges() const;

    int draw(int n);

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
    bool faulted_ = false;
    std::vector<int> ranges_;
    ScriptedDraws *previous_;
};

// While an instance lives, Random(n) draws from a generator of its own,
// seeded with the given number; Randomize() is ignored. The generator
// (SplitMix64) and its mapping to 0 .. n - 1 are written here, not taken
// from the standard library, whose distributions differ between versions:
// a seed gives the same draws everywhere. A ScriptedDraws takes
// precedence while it lives.
class SeededDraws {
public:
    explicit SeededDraws(std::uint64_t seed);
    ~SeededDraws();
    SeededDraws(const SeededDraws &) = delete;
    SeededDraws &operator=(const SeededDraws &) = delete;

    // A uniform whole number from 0 to n - 1 (0 when n <= 0).
    int draw(int n);

private:
    std::uint64_t next();

    std::uint64_t state_;
    SeededDraws *previous_;
};

} // namespace quadrivo
