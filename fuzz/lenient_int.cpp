// LenientInt on any text: it agrees with a plain reading of blanks, one
// sign and digits, and reads back every whole number that IntText writes.

#include "core/numbertext.h"
#include "support/fuzzinput.h"

#include <cstring>
#include <limits>

using namespace quadrivo;

namespace {

std::int32_t Reference(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return 0;
    text.remove_prefix(start);
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return 0;
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc())
        return 0; // beyond 64 bits
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (magnitude > limit)
        return 0;
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::int32_t read = LenientInt(text);
    FUZZ_CHECK(read == Reference(text));
    std::string blank(1, ' ');
    blank += text;
    FUZZ_CHECK(LenientInt(blank) == read);

    // The first four bytes as a number: its text reads back, also with
    // leading blanks and, when not negative, a plus sign.
    std::int32_t value = 0;
    if (size > 0)
        std::memcpy(&value, data, std::min<std::size_t>(size, sizeof value));
    FUZZ_CHECK(LenientInt(IntText(value)) == value);
    FUZZ_CHECK(LenientInt("  " + std::string(value >= 0 ? "+" : "") + IntText(value)) == value);
    return 0;
}
