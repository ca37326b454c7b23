/*
 * Supplies whole-number draws from a clock-seeded generator, a fixed script or a reproducible
 * seed, all behind one interface. A script can hook itself into ProgramDraws, which then forwards
 * its draws to it until the script is destroyed.
 */
#include "core/random.h"

#include <chrono>
#include <random>

namespace quadrivo {

int NonZeroDraw(Draws &draws, int n, int shift)
{
    int v;
    do
        v = draws.draw(n) - shift;
    while (v == 0);
    return v;
}

ProgramDraws::ProgramDraws()
    : generator_(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()))
{
}

void ProgramDraws::reseed()
{
    if (script_)
        return;
    const auto now = std::chrono::system_clock::now().time_since_epoch().count()
                     ^ std::chrono::steady_clock::now().time_since_epoch().count();
    // The seed takes 32 bits, so the upper half is folded into the lower one instead of being
    // dropped.
    generator_.seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

int ProgramDraws::draw(int n)
{
    // The script is asked before n is checked, so it also records ranges of 0 or less.
    if (script_)
        return script_->draw(n);
    if (n <= 0)
        return 0;
    std::uniform_int_distribution<int> dist(0, n - 1);
    return dist(generator_);
}

ScriptedDraws::ScriptedDraws(std::initializer_list<int> values)
    : ScriptedDraws(std::vector<int>(values))
{
}

ScriptedDraws::ScriptedDraws(std::vector<int> values) : values_(std::move(values))
{
}

ScriptedDraws::ScriptedDraws(ProgramDraws &program, std::vector<int> values)
    : values_(std::move(values)), program_(&program), previous_(program.script_)
{
    // previous_ has already saved the old script here, which lets scripts nest. They must be
    // destroyed newest first, and the program's draws must outlive them.
    program.script_ = this;
}

ScriptedDraws::~ScriptedDraws()
{
    if (program_)
        program_->script_ = previous_;
}

void ScriptedDraws::add(std::initializer_list<int> values)
{
    values_.insert(values_.end(), values);
}

std::size_t ScriptedDraws::remaining() const
{
    return values_.size() - next_;
}

bool ScriptedDraws::faulted() const
{
    return faulted_;
}

const std::vector<int> &ScriptedDraws::ranges() const
{
    return ranges_;
}

int ScriptedDraws::draw(int n)
{
    ranges_.push_back(n);
    if (next_ >= values_.size()) {
        faulted_ = true;
        return 0;
    }
    // A value that does not fit is still consumed, so later draws stay aligned with the script.
    const int v = values_[next_++];
    if (v < 0 || v >= n) {
        faulted_ = true;
        return 0;
    }
    return v;
}

SeededDraws::SeededDraws(std::uint64_t seed) : state_(seed)
{
}

std::uint64_t SeededDraws::next()
{
    // Unsigned arithmetic wraps by definition, so the sequence depends on the seed alone. Changing
    // a constant or shift changes the draws of every seed.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int SeededDraws::draw(int n)
{
    if (n <= 0)
        return 0;
    // Multiply-shift on the upper 32 bits, drawing again in the few cases
    // that would favour the low values: every value is equally likely.
    const auto range = static_cast<std::uint32_t>(n);
    // This is 2^32 mod n. For n = 6 it is 4, so products whose lower half is below 4 are redrawn,
    // leaving 715827882 inputs for each result.
    const std::uint32_t threshold = (0u - range) % range;
    for (;;) {
        const std::uint64_t product = (next() >> 32) * range;
        if (static_cast<std::uint32_t>(product) >= threshold)
            return static_cast<int>(product >> 32);
    }
}

} // namespace quadrivo
