#pragma once
// What the fuzz targets share: cutting the fuzzer's bytes into the texts of
// a window's boxes, reading the numbers that pick a task, a UTF-8 check, and
// FUZZ_CHECK, which stops the run when a property fails (libFuzzer then keeps
// the input as a crash file).
//
// An input is read as lines: the first line holds blank-separated numbers
// that pick the task, each further line is the text of one box, and the last
// box takes the rest of the input, line feeds included.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#define FUZZ_CHECK(condition)                                                                     \
    ((condition) ? static_cast<void>(0)                                                          \
                 : ::quadrivo::fuzz::Fail(#condition, __FILE__, __LINE__))

namespace quadrivo::fuzz {

[[noreturn]] inline void Fail(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, condition);
    std::abort();
}

// The input cut into count pieces at its first count - 1 line feeds; pieces
// past the end of the input are empty.
inline std::vector<std::string> Pieces(const std::uint8_t *data, std::size_t size,
                                       std::size_t count)
{
    const std::string_view all(reinterpret_cast<const char *>(data), size);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (pieces.size() + 1 < count) {
        const std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos)
            break;
        pieces.emplace_back(all.substr(start, end - start));
        start = end + 1;
    }
    pieces.emplace_back(all.substr(std::min(start, all.size())));
    pieces.resize(count);
    return pieces;
}

// The blank-separated words of a text.
inline std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (true) {
        i = text.find_first_not_of(' ', i);
        if (i == std::string_view::npos)
            return words;
        const std::size_t end = std::min(text.find(' ', i), text.size());
        words.push_back(text.substr(i, end - i));
        i = end;
    }
}

// The first count words of a text as 64-bit whole numbers; a missing word,
// or one that is no such number, counts as 0.
inline std::vector<std::int64_t> Numbers(std::string_view text, std::size_t count)
{
    std::vector<std::int64_t> numbers(count, 0);
    const auto words = Words(text);
    for (std::size_t i = 0; i < count && i < words.size(); ++i) {
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(words[i].data(), words[i].data() + words[i].size(), value);
        if (error == std::errc() && end == words[i].data() + words[i].size())
            numbers[i] = value;
    }
    return numbers;
}

// A word as a double ("nan", "inf", "1e308" included); 0 when it is none.
inline double Real(std::string_view word)
{
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() ? value : 0;
}

// value taken into 0 .. n - 1.
inline int Pick(std::int64_t value, int n)
{
    return static_cast<int>((value % n + n) % n);
}

// The 32-bit number a 64-bit one wraps to.
inline std::int32_t Int32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Byte length of the UTF-8 character that starts at text[i], or 0 when no
// well-formed character starts there (stray continuation byte, overlong
// form, surrogate, beyond U+10FFFF, cut short).
inline std::size_t CharLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF; // range of the second byte
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else
        return 0;
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return length;
}

inline bool ValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = CharLength(text, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

} // namespace quadrivo::fuzz
