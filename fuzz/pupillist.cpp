// A class list as any bytes: either refused with a sentence, or every
// login whole, unique, without a control character or blanks around it and
// short enough for PostgreSQL, every name clean UTF-8; and the list written
// again as UTF-8 CSV reads back the same.

#include "core/pupillist.h"
#include "support/fuzzinput.h"

#include <set>

using namespace quadrivo;

namespace {

bool HasControl(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x20 || b == 0x7F)
            return true;
        // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
        if (b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0)
            return true;
    }
    return false;
}

std::string Quoted(const std::string &field)
{
    std::string text = "\"";
    for (const char c : field)
        text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + "\"";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::string error;
    const auto list = ReadPupilList(bytes, &error);
    if (!list) {
        FUZZ_CHECK(!error.empty() && error.back() == '.');
        return 0;
    }
    FUZZ_CHECK(!list->pupils.empty() && list->pupils.size() <= MaxListedPupils);
    std::set<std::string> logins, names;
    for (const ListedPupil &p : list->pupils) {
        FUZZ_CHECK(!p.login.empty() && p.login.size() <= MaxLoginBytes);
        FUZZ_CHECK(fuzz::ValidUtf8(p.login) && !HasControl(p.login));
        FUZZ_CHECK(p.login.front() != ' ' && p.login.back() != ' ');
        FUZZ_CHECK(logins.insert(p.login).second);
        FUZZ_CHECK(fuzz::ValidUtf8(p.name) && !HasControl(p.name));
        // A name's blanks are single, but for a login in its brackets.
        FUZZ_CHECK(p.name.find("  ") == std::string::npos || p.login.find("  ") != std::string::npos);
        FUZZ_CHECK(p.name.empty() || (p.name.front() != ' ' && p.name.back() != ' '));
        FUZZ_CHECK(list->named || p.name.empty());
        names.insert(p.name);
    }
    // Written again as an export would write it, the list reads back as it was.
    std::string csv = list->named ? "\xEF\xBB\xBFLogin;Name\r\n" : "Benutzername\n";
    for (const ListedPupil &p : list->pupils)
        csv += Quoted(p.login) + (list->named ? ";" + Quoted(p.name) : std::string()) + "\r\n";
    const auto again = ReadPupilList(csv, &error);
    FUZZ_CHECK(again && again->named == list->named && again->pupils.size() == list->pupils.size());
    // The logins come back, and the names (those two pupils shared told
    // apart again) but where a login with a run of blanks stands in a
    // name's brackets, whose blanks the reading makes single.
    bool blankRuns = false;
    for (const ListedPupil &p : list->pupils)
        blankRuns = blankRuns || p.login.find("  ") != std::string::npos;
    for (std::size_t i = 0; i < list->pupils.size(); ++i) {
        FUZZ_CHECK(again->pupils[i].login == list->pupils[i].login);
        if ((names.size() == list->pupils.size() && !blankRuns) || !list->named)
            FUZZ_CHECK(again->pupils[i].name == list->pupils[i].name);
    }
    return 0;
}
