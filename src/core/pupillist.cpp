/*
 * Turns the raw bytes of a class list into checked pupils, or into one error message.
 * ReadPupilList decodes the bytes, splits them into records, finds the columns by their heads,
 * checks the rows one by one and at the end tells namesakes apart. In between, text is held as
 * UTF-32, so that one element is one character; logins and names go back to UTF-8 when a pupil is
 * stored. Each failure sets *error and returns nothing, so a caller never gets part of a list, and
 * error must point to a string.
 */
#include "core/pupillist.h"

#include <algorithm>
#include <array>
#include <map>

namespace quadrivo {

namespace {

// Does not check c: the decoders have already refused surrogates and values beyond U+10FFFF.
// Example with two bytes: U+00E4 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x24 = 0xA4.
void AppendUtf8(std::string &text, char32_t c)
{
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | (c >> 18));
        text += char(0x80 | ((c >> 12) & 0x3F));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}

// The characters of a UTF-8 text; nothing when it is not UTF-8 (a byte
// out of place, an overlong form, a surrogate, beyond U+10FFFF).
std::optional<std::u32string> DecodeUtf8(std::string_view text)
{
    std::u32string out;
    // Enough room, since a text never has more characters than bytes.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t length;
        char32_t c;
        // The first byte tells the length and holds the top bits. 0x80 to 0xBF can only continue a
        // character, and 0xC0 and 0xC1 could only begin overlong forms, so all of these end in the
        // refusal below.
        if (b < 0x80) {
            length = 1;
            c = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            c = b & 0x07;
        } else {
            return std::nullopt;
        }
        // Must come before the loop, which reads up to text[i + length - 1]; a character cut off
        // at the end is refused here.
        if (i + length > text.size())
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // The smallest character that needs each length, indexed by the length; entry 0 is not
        // used. The bytes E0 80 AF decode to 0x2F, which is below 0x800 for three bytes, and are
        // refused as overlong.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        out += c;
        i += length;
    }
    return out;
}

// Windows-1252: Latin-1 but for 0x80 to 0x9F; five bytes there are unused.
std::optional<std::u32string> DecodeWindows1252(std::string_view text)
{
    // Indexed by the byte minus 0x80. A 0 marks an unused byte and makes the decoding fail below.
    // A zero byte in the text would fail the same way, but ReadPupilList refuses those earlier
    // with a message of its own.
    static constexpr std::array<char32_t, 32> High = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::u32string out;
    out.reserve(text.size());
    for (const char byte : text) {
        const auto b = static_cast<unsigned char>(byte);
        const char32_t c = b >= 0x80 && b < 0xA0 ? High[b - 0x80] : char32_t(b);
        if (c == 0)
            return std::nullopt;
        out += c;
    }
    return out;
}

// Besides the two ASCII and Latin-1 control ranges, this takes in the Unicode line and paragraph
// separators. A tab is both a control character and a blank.
bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

bool IsBlank(char32_t c)
{
    return c == U' ' || c == U'\t';
}

// The second loop stops at from, so a text of blanks alone gives an empty one.
std::u32string Trimmed(const std::u32string &text)
{
    std::size_t from = 0, to = text.size();
    while (from < to && IsBlank(text[from]))
        ++from;
    while (to > from && IsBlank(text[to - 1]))
        --to;
    return text.substr(from, to - from);
}

std::string Utf8(const std::u32string &text)
{
    std::string out;
    for (const char32_t c : text)
        AppendUtf8(out, c);
    return out;
}

// A column's head as compared: without blanks around it, in lower case.
std::u32string HeadKey(const std::u32string &head)
{
    // Only A to Z are lowered, which is enough because the heads it is compared with are plain
    // ASCII: " Login " becomes "login".
    std::u32string key = Trimmed(head);
    for (char32_t &c : key)
        if (c >= U'A' && c <= U'Z')
            c = c - U'A' + U'a';
    return key;
}

// A name as the teacher sees it: control characters and runs of blanks
// become one blank, none at the ends.
std::u32string CleanName(const std::u32string &text)
{
    std::u32string out;
    for (const char32_t c : text) {
        const bool blank = IsBlank(c) || IsControl(c);
        if (blank) {
            // Testing out for emptiness drops blanks at the start, testing its last character
            // joins runs: a tab followed by two spaces leaves one blank.
            if (!out.empty() && out.back() != U' ')
                out += U' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == U' ')
        out.pop_back();
    return out;
}

// One row of the list. Unquoted fields are stored trimmed, quoted ones with their blanks, so
// readers of a field trim it again where blanks matter.
struct Record {
    int line = 0; // the line it begins on, from 1
    std::vector<std::u32string> fields;
};

// The separator of the first line that is not blank: the most frequent of
// ';', tab and ',' outside quotation marks, ';' when there is none.
char32_t Separator(const std::u32string &text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(U"\r\n", start);
        if (end == std::u32string::npos)
            end = text.size();
        int semicolons = 0, tabs = 0, commas = 0;
        bool quoted = false, any = false;
        for (std::size_t i = start; i < end; ++i) {
            const char32_t c = text[i];
            any = any || !IsBlank(c);
            // A doubled mark flips the state twice and so leaves it as it was.
            if (c == U'"')
                quoted = !quoted;
            else if (!quoted && c == U';')
                ++semicolons;
            else if (!quoted && c == U'\t')
                ++tabs;
            else if (!quoted && c == U',')
                ++commas;
        }
        if (any) {
            // On a tie ';' wins over both others, and the tab wins over ','. A head line with two
            // semicolons and one comma gives ';'.
            if (semicolons >= tabs && semicolons >= commas)
                return semicolons > 0 || (tabs == 0 && commas == 0) ? U';' : U',';
            return tabs >= commas ? U'\t' : U',';
        }
        // After CRLF the next round starts at the LF and sees an empty line, which is passed over
        // like a blank one.
        start = end + 1;
    }
    return U';';
}

// The records of a CSV text; a field that begins with '"' (after blanks)
// runs to the next lone '"', in which '""' is one and line breaks and
// separators are text. False with *error for a quotation mark left open.
bool SplitRecords(const std::u32string &text, char32_t separator, std::vector<Record> *records, std::string *error)
{
    int line = 1;
    Record record{line, {}};
    std::u32string field;
    // quoted holds only between the marks; wasQuoted stays set until the field ends, so that
    // endField knows not to trim and a second opening mark is taken as text.
    bool quoted = false, wasQuoted = false;
    int quoteLine = 0;
    const auto endField = [&] {
        record.fields.push_back(wasQuoted ? field : Trimmed(field));
        field.clear();
        wasQuoted = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (quoted) {
            if (c == U'"') {
                // Looks one character ahead to tell a doubled mark, which stands for one, from the
                // closing mark; the second of the pair is skipped.
                if (i + 1 < text.size() && text[i + 1] == U'"') {
                    field += U'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // Line breaks inside a field still count, or later messages would name the wrong
                // line. CRLF counts once, at its LF; a lone CR counts by itself.
                if (c == U'\n' || (c == U'\r' && (i + 1 >= text.size() || text[i + 1] != U'\n')))
                    ++line;
                field += c;
            }
            continue;
        }
        // A mark opens a field only when nothing but blanks came before it, and those blanks are
        // dropped. Elsewhere, as in 5" x, it is ordinary text.
        if (c == U'"' && Trimmed(field).empty() && !wasQuoted) {
            field.clear();
            quoted = wasQuoted = true;
            quoteLine = line;
        } else if (c == separator) {
            endField();
        } else if (c == U'\r' || c == U'\n') {
            if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
                ++i;
            // The last field has to be closed before the record is moved away. The new record then
            // starts with the raised line number, which already includes the breaks inside quoted
            // fields.
            endField();
            records->push_back(std::move(record));
            record = Record{++line, {}};
        } else if (!wasQuoted || !IsBlank(c)) {
            // Text after a closing quotation mark belongs to the field too.
            field += c;
        }
    }
    // The open mark is noticed only at the end of the text, so the message uses the remembered
    // line where it was opened.
    if (quoted) {
        *error = "line " + std::to_string(quoteLine) + ": a quotation mark is not closed.";
        return false;
    }
    // Closes the last record, which may have no line break after it. If the text did end in one,
    // this adds an empty record, which ReadPupilList removes with the blank ones.
    endField();
    records->push_back(std::move(record));
    return true;
}

// A row of separators alone, such as ";;", counts as blank too.
bool Blank(const Record &r)
{
    return std::all_of(r.fields.begin(), r.fields.end(), [](const std::u32string &f) { return Trimmed(f).empty(); });
}

// Column -1 (no such head) and a row that ends early both give an empty field, so callers need no
// bounds check.
std::u32string FieldOf(const Record &r, int column)
{
    return column >= 0 && std::size_t(column) < r.fields.size() ? r.fields[std::size_t(column)] : std::u32string();
}

std::string Line(int line)
{
    return "line " + std::to_string(line) + ": ";
}

} // namespace

std::optional<PupilList> ReadPupilList(std::string_view bytes, std::string *error)
{
    // Tested before the zero bytes, because UTF-16 text usually holds some and would then get the
    // less helpful message.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        *error = "the list is in UTF-16; save it as CSV in UTF-8 (or Windows-1252).";
        return std::nullopt;
    }
    // Left in place, the mark would stick to the first head, and a login column there would not be
    // recognised.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (bytes.find('\0') != std::string_view::npos) {
        *error = "the list is no text file (it holds a zero byte); save it as CSV.";
        return std::nullopt;
    }
    // UTF-8 has to be tried first, since Windows-1252 accepts nearly every byte. A Windows-1252
    // "ü" is the byte 0xFC, which cannot begin a UTF-8 character, so such a list falls through to
    // the second decoder.
    std::optional<std::u32string> text = DecodeUtf8(bytes);
    if (!text)
        text = DecodeWindows1252(bytes);
    if (!text) {
        *error = "the list is neither UTF-8 nor Windows-1252; save it as CSV in UTF-8.";
        return std::nullopt;
    }
    std::vector<Record> records;
    if (!SplitRecords(*text, Separator(*text), &records, error))
        return std::nullopt;
    // Done before the first record is taken as the head, so blank lines above it do no harm. Each
    // record carries its own line number, which stays right after the removal.
    records.erase(std::remove_if(records.begin(), records.end(), Blank), records.end());
    if (records.empty()) {
        *error = "the list is empty.";
        return std::nullopt;
    }

    // The columns, by their heads.
    const Record &head = records.front();
    int login = -1, name = -1, surname = -1, firstName = -1;
    for (std::size_t c = 0; c < head.fields.size(); ++c) {
        const std::u32string key = HeadKey(head.fields[c]);
        int *column = key == U"benutzername" || key == U"login" || key == U"anmeldename" ? &login
                      : key == U"name"                                                    ? &name
                      : key == U"nachname"                                                ? &surname
                      : key == U"vorname"                                                 ? &firstName
                                                                                          : nullptr;
        // The first column with a matching head wins; a repeated head is ignored.
        if (column && *column < 0)
            *column = int(c);
    }
    if (login < 0) {
        std::string heads;
        for (const std::u32string &field : head.fields) {
            if (!heads.empty())
                heads += ", ";
            heads += '\'';
            heads += Utf8(Trimmed(field));
            heads += '\'';
        }
        *error = Line(head.line) + "no column names the login (Benutzername, Login or Anmeldename); the columns are "
                 + heads + ".";
        return std::nullopt;
    }
    if (surname < 0 && firstName >= 0)
        surname = name; // «Name» beside «Vorname» is the surname
    const bool named = name >= 0 || surname >= 0 || firstName >= 0;

    PupilList list;
    list.named = named;
    std::map<std::string, int> lineOfLogin;
    std::vector<int> lines; // of each pupil
    for (std::size_t r = 1; r < records.size(); ++r) {
        const Record &record = records[r];
        // Trimmed here as well, because a quoted field keeps its blanks.
        const std::u32string loginText = Trimmed(FieldOf(record, login));
        // Stays empty when the list has no column of names or the row leaves it blank. CleanName
        // also removes the joining blank when only one of the two parts is there.
        std::u32string shown;
        if (surname >= 0 || firstName >= 0)
            shown = CleanName(FieldOf(record, firstName) + U' ' + FieldOf(record, surname));
        else if (name >= 0)
            shown = CleanName(FieldOf(record, name));
        const std::string where = Line(record.line);
        const std::string who = shown.empty() ? std::string() : " (" + Utf8(shown) + ")";
        if (loginText.empty()) {
            *error = where + "no login" + who + "; every pupil of the list needs one.";
            return std::nullopt;
        }
        // Blanks and tabs at the ends are gone by now, so a tab found here stands inside the
        // login.
        if (std::any_of(loginText.begin(), loginText.end(), IsControl)) {
            *error = where + "the login" + who + " holds a control character.";
            return std::nullopt;
        }
        ListedPupil pupil{Utf8(loginText), Utf8(shown)};
        // Measured after the conversion to UTF-8, because the limit counts bytes: an "ü" takes two
        // of the 63.
        if (pupil.login.size() > MaxLoginBytes) {
            *error = where + "the login '" + pupil.login + "' is longer than PostgreSQL's " +
                     std::to_string(MaxLoginBytes) + " bytes.";
            return std::nullopt;
        }
        // emplace leaves an existing entry alone, so at still holds the line of the first
        // occurrence. Logins are compared byte by byte: two that differ only in case are two
        // logins.
        if (const auto [at, fresh] = lineOfLogin.emplace(pupil.login, record.line); !fresh) {
            *error = where + "the login '" + pupil.login + "' is on line " + std::to_string(at->second) +
                     " already.";
            return std::nullopt;
        }
        // Checked before adding, so exactly MaxListedPupils fit and the next row is refused.
        if (list.pupils.size() == MaxListedPupils) {
            *error = where + "the list holds more than " + std::to_string(MaxListedPupils) + " pupils.";
            return std::nullopt;
        }
        list.pupils.push_back(std::move(pupil));
        // Runs parallel to list.pupils, so that the check of the name length below can still name
        // the line.
        lines.push_back(record.line);
    }
    if (list.pupils.empty()) {
        *error = "the list has no pupil under its first line.";
        return std::nullopt;
    }
    // Two pupils of one name: each with the login in brackets.
    std::map<std::string, int> sameName;
    // Counting takes a pass of its own: the first of two namesakes must get its brackets too, and
    // the names must still be unchanged while they are counted.
    for (const ListedPupil &p : list.pupils)
        if (!p.name.empty())
            ++sameName[p.name];
    for (ListedPupil &p : list.pupils)
        if (!p.name.empty() && sameName[p.name] > 1)
            p.name += " (" + p.login + ")";
    // Comes after the brackets are added, so the limit covers the name as finally shown. The name
    // is decoded because its size() would count bytes, not characters.
    for (std::size_t i = 0; i < list.pupils.size(); ++i)
        if (const auto name = DecodeUtf8(list.pupils[i].name); name && name->size() > MaxShownNameLength) {
            *error = Line(lines[i]) + "the name of '" + list.pupils[i].login + "' is longer than " +
                     std::to_string(MaxShownNameLength) + " characters.";
            return std::nullopt;
        }
    return list;
}

} // namespace quadrivo
