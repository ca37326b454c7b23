#pragma once
// A class list as a school's administration software exports it, read for
// `--server-class NAME --teacher ROLE --pupils-file FILE`: CSV in UTF-8
// (with or without a byte-order mark) or Windows-1252, fields separated by
// ';', ',' or a tab, quoted with '"' where they hold one of those. The
// first line names the columns: the login («Benutzername», «Login» or
// «Anmeldename») and, if given, the name the teacher sees («Name», or
// «Vorname» with «Nachname» or «Name», which read «Vorname Nachname»).
// Other columns are left alone; blank lines are skipped.
//
// Nothing of a list that cannot be read whole is taken: a line without a
// login, a login twice, a login PostgreSQL would cut (over 63 bytes) or one
// with a control character, a quotation mark left open, a file that is not
// text. Two pupils of one name are told apart by their logins in brackets.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrivo {

struct ListedPupil {
    std::string login; // the login role, exactly as listed (UTF-8, no blanks around it)
    std::string name;  // the name the teacher sees; empty: the list gives none
};

struct PupilList {
    std::vector<ListedPupil> pupils; // in the list's order
    bool named = false;              // the list has a column of names
};

// The longest login PostgreSQL keeps whole, in bytes.
inline constexpr std::size_t MaxLoginBytes = 63;
// The longest name kept, in characters.
inline constexpr std::size_t MaxShownNameLength = 200;
// The most pupils a list may hold.
inline constexpr std::size_t MaxListedPupils = 5000;

// The list in `bytes`; nothing, with *error (one English sentence that
// names the line), when it cannot be read whole.
std::optional<PupilList> ReadPupilList(std::string_view bytes, std::string *error);

} // namespace quadrivo
