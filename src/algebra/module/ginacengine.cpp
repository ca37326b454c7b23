// The module quadrivo-algebra.so: the engine of algebra/engine.h on the
// computer-algebra library GiNaC. Nothing here throws.

#include "algebra/engine.h"

#include <ginac/ginac.h>

namespace {

using namespace quadrivo::algebra;

struct Value {
    GiNaC::ex ex;
    bool rational;
};

// One symbol per letter for every term, so that terms read apart still
// share their unknowns.
const GiNaC::symtab &Symbols()
{
    static const GiNaC::symtab symbols = [] {
        GiNaC::symtab table;
        for (char c = 'a'; c <= 'z'; ++c)
            table[std::string(1, c)] = GiNaC::symbol(std::string(1, c));
        return table;
    }();
    return symbols;
}

void *Read(const char *syntax, bool rational)
{
    try {
        GiNaC::parser reader(Symbols(), true);
        const GiNaC::ex ex = reader(syntax);
        // A polynomial is compared by expand(), which is faster than normal().
        return new Value{rational ? ex : ex.expand(), rational};
    } catch (const std::exception &) {
        return nullptr; // not an expression, or a division by zero
    }
}

void *Copy(const void *value)
{
    return new Value(*static_cast<const Value *>(value));
}

void Free(void *value)
{
    delete static_cast<Value *>(value);
}

bool Equal(const void *a, const void *b)
{
    const auto &x = *static_cast<const Value *>(a), &y = *static_cast<const Value *>(b);
    try {
        const GiNaC::ex difference = x.ex - y.ex;
        if (x.rational || y.rational)
            return GiNaC::normal(difference).is_zero();
        return difference.expand().is_zero();
    } catch (const std::exception &) {
        return false;
    }
}

constexpr Engine TheGinacEngine{Read, Copy, Free, Equal};

} // namespace

extern "C" __attribute__((visibility("default"))) const Engine *quadrivo_algebra_engine()
{
    return &TheGinacEngine;
}
