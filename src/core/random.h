#pragma once
// The random draws of the tasks, passed to whoever draws.
//
// Every task model draws through the Draws it is given. The program's draws
// (ProgramDraws) come from a generator seeded from the clock, which the
// shell and the windows re-seed. Tests script exact draws (ScriptedDraws),
// so that a task can be reached value by value; a script can stand in for
// the program's draws while it lives. A worksheet draws from a seeded
// source of its own (SeededDraws), so that a seed makes the same sheet on
// every machine.

#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

namespace quadrivo {

// A source of uniform whole numbers.
class Draws {
public:
    virtual ~Draws() = default;
    // A uniform whole number from 0 to n - 1 (0 when n <= 0).
    virtual int draw(int n) = 0;
};

// draws.draw(n) - shift, drawn again while it is 0: every value of
// -shift .. n - 1 - shift but 0, equally likely. Needs 0 < shift < n.
int NonZeroDraw(Draws &draws, int n, int shift);

class ScriptedDraws;

// The program's draws: a generator seeded from the clock.
class ProgramDraws final : public Draws {
public:
    ProgramDraws();
    ProgramDraws(const ProgramDraws &) = delete;
    ProgramDraws &operator=(const ProgramDraws &) = delete;

    // Re-seeds the generator from the clock. Ignored while a script stands
    // in.
    void reseed();
    // The script's next value while one stands in, else the generator's.
    int draw(int n) override;

private:
    friend class ScriptedDraws;
    std::mt19937 generator_;
    ScriptedDraws *script_ = nullptr; // standing in, the newest one
};

// Exact draws in order. A value outside 0 .. n - 1, or a draw past the end
// of the script, is recorded as a fault and answered with 0, so a test can
// report it.
class ScriptedDraws final : public Draws {
public:
    ScriptedDraws(std::initializer_list<int> values);
    explicit ScriptedDraws(std::vector<int> values);
    // While this script lives, the program's draws answer from it and
    // ignore re-seeding.
    ScriptedDraws(ProgramDraws &program, std::vector<int> values);
    ~ScriptedDraws() override;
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

    int draw(int n) override;

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
    bool faulted_ = false;
    std::vector<int> ranges_;
    ProgramDraws *program_ = nullptr; // the draws it stands in for
    ScriptedDraws *previous_ = nullptr; // the script it took over from
};

// A generator of its own, seeded with the given number. The generator
// (SplitMix64) and its mapping to 0 .. n - 1 are written here, not taken
// from the standard library, whose distributions differ between versions:
// a seed gives the same draws everywhere.
class SeededDraws final : public Draws {
public:
    explicit SeededDraws(std::uint64_t seed);
    SeededDraws(const SeededDraws &) = delete;
    SeededDraws &operator=(const SeededDraws &) = delete;

    int draw(int n) override;

private:
    std::uint64_t next();

    std::uint64_t state_;
};

} // namespace quadrivo
