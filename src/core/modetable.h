#pragma once
// Mode tables: a window that serves several exercises keeps one row per
// mode, keyed by its Mode enum, and proves at compile time that every mode
// has exactly one row, in the order of the enum:
//
//     constexpr Row Rows[] = {{Mode::A, ...}, {Mode::B, ...}};
//     static_assert(OneRowPerMode(Rows));
//     const Row &row = RowOf(Rows, mode);

#include <cstddef>
#include <string_view>

namespace quadrivo {

namespace modetable_detail {

// Whether the value V of an enum is one of its named enumerators: the
// compiler writes a named value by its name ("Mode::Line") and any other
// one as a cast ("(Mode)8").
template <auto V> consteval bool Named()
{
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t at = signature.find("V = ");
    return at != std::string_view::npos && signature[at + 4] != '(';
}

template <class Mode, int N> consteval std::size_t CountFrom()
{
    if constexpr (N >= 64 || !Named<static_cast<Mode>(N)>())
        return N;
    else
        return CountFrom<Mode, N + 1>();
}

} // namespace modetable_detail

// The number of modes of an enum whose enumerators count up from 0.
template <class Mode> consteval std::size_t ModeCount()
{
    return modetable_detail::CountFrom<Mode, 0>();
}

// True when row i of the table is the row of mode i, for every mode.
template <class Row, std::size_t N> consteval bool OneRowPerMode(const Row (&rows)[N])
{
    using Mode = decltype(Row::mode);
    if (N != ModeCount<Mode>())
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].mode) != i)
            return false;
    return true;
}

// The row of a mode in a table that passed OneRowPerMode.
template <class Row, std::size_t N>
constexpr const Row &RowOf(const Row (&rows)[N], decltype(Row::mode) mode)
{
    return rows[static_cast<std::size_t>(mode)];
}

} // namespace quadrivo
