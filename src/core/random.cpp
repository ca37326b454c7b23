#include "core/random.h"

#include <chrono>
#include <random>

namespace quadrivo {
namespace {

std::mt19937 &generator()
{
    static std::mt19937 gen(static_cast<std::uint32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    return gen;
}

ScriptedDraws *g_script = nullptr;

} // namespace

int Random(int n)
{
    if (g_script)
        return g_script->draw(n);
    if (n <= 0)
        return 0;
    std::uniform_int_distribution<int> dist(0, n - 1);
    return dist(generator());
}

int NonZeroDraw(int n, int shift)
{
    int v;
    do
        v = Random(n) - shift;
    while (v == 0);
    return v;
}

void Randomize()
{
    if (g_script)
        return;
    const auto now = std::chrono::system_clock::now().time_since_epoch().count()
                     ^ std::chrono::steady_clock::now().time_since_epoch().count();
    generator().seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

ScriptedDraws::ScriptedDraws(std::initializer_list<int> values)
    : ScriptedDraws(std::vector<int>(values))
{
}

ScriptedDraws::ScriptedDraws(std::vector<int> values)
    : values_(std::move(values)), previous_(g_script)
{
    g_script = this;
}

ScriptedDraws::~ScriptedDraws()
{
    g_script = previous_;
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
    const int v = values_[next_++];
    if (v < 0 || v >= n) {
        faulted_ = true;
        return 0;
    }
    return v;
}

} // namespace quadrivo
