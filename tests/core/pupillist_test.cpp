// Class lists as administration software exports them: the encodings, the
// separators, the heads of the columns, and the lists that are refused
// whole.

#include "core/pupillist.h"

#include <gtest/gtest.h>

using namespace quadrivo;

namespace {

// "login=name login=name ..." of a list, or its error.
std::string Read(std::string_view bytes)
{
    std::string error;
    // A refusal becomes ordinary text with a prefix of its own, so the tests can compare one
    // string whether the list was read or not.
    const auto list = ReadPupilList(bytes, &error);
    if (!list)
        return "error: " + error;
    // The prefix records whether the list carries names, and a name follows its login only then. A
    // list taken for the wrong sort therefore fails the comparison even when all its logins are
    // right.
    std::string text = list->named ? "named:" : "logins:";
    for (const ListedPupil &p : list->pupils)
        text += " " + p.login + (list->named ? "=" + p.name : "");
    return text;
}

TEST(PupilList, ReadsTheFormsOfAnExport)
{
    struct Case {
        const char *what;
        std::string bytes;
        std::string read;
    };
    // Some literals are split after a hex escape, as between \xE4 and "fer", because the escape
    // would otherwise swallow the f and the e as further hex digits. Blanks inside a name shrink
    // to one, while a quoted login keeps both of its blanks. When two pupils share a name, both
    // get their login in brackets, not just the second.
    const Case cases[] = {
        {"UTF-8 with a byte-order mark, ';', surname and first name",
         "\xEF\xBB\xBFNachname;Vorname;Benutzername\r\nWeber;Jan;jan.weber\r\nYılmaz;Özge;Özge\r\n",
         "named: jan.weber=Jan Weber Özge=Özge Yılmaz"},
        {"Windows-1252, «Name» beside «Vorname» is the surname",
         "Name;Vorname;Login\nM\xFCller;Lena-Marie;lena-marie\nSch\xE4" "fer;Anna;Anna\n",
         "named: lena-marie=Lena-Marie Müller Anna=Anna Schäfer"},
        {"Windows-1252's own letters", "Name;Login\n\x8A" "ahin \x9C;s1\n", "named: s1=Šahin œ"},
        {"',' with quoted fields that hold ',' and '\"'",
         "\"Name\",\"Anmeldename\"\n\"Weber, Jan \"\"JJ\"\"\",\"jan.weber\"\n", "named: jan.weber=Weber, Jan \"JJ\""},
        {"a tab, heads in another case and order, blanks around", "  LOGIN \t name \n anna \t  Anna  Berg \n",
         "named: anna=Anna Berg"},
        {"only logins, without a line end", "Benutzername\nanna\nben", "logins: anna ben"},
        {"blank lines and other columns skipped", "Klasse;Login;Geburtstag\n\n9b;anna;1.1.2011\n;;\n9b;ben;\n",
         "logins: anna ben"},
        {"a name that is empty stays empty", "Login;Name\nanna;\nben;Ben\n", "named: anna= ben=Ben"},
        {"a line break inside a quoted name becomes a blank", "Login;Name\nanna;\"Anna\nMaria\"\nben;B\n",
         "named: anna=Anna Maria ben=B"},
        {"old Mac line ends", "Login;Vorname\ranna;Anna\rben;Ben\r", "named: anna=Anna ben=Ben"},
        {"two of one name are told apart", "Login;Name\nanna1;Anna\nanna2;Anna\nben;Ben\n",
         "named: anna1=Anna (anna1) anna2=Anna (anna2) ben=Ben"},
        {"logins differ by case", "Login\nAnna\nanna\n", "logins: Anna anna"},
        {"a login with blanks beside a name shared", "Login;Name\n\"a  b\";Kim\nc;Kim\n",
         "named: a  b=Kim (a  b) c=Kim (c)"},
        {"a login of 63 bytes", "Login\n" + std::string(63, 'x') + "\n", "logins: " + std::string(63, 'x')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Comparing the whole text also pins the order of the pupils and shows any row that was
        // dropped or added.
        EXPECT_EQ(Read(c.bytes), c.read);
    }
}

TEST(PupilList, RefusesAListItCannotReadWhole)
{
    struct Case {
        const char *what;
        std::string bytes;
        const char *mention;
    };
    const Case cases[] = {
        {"no login column", "Name;Vorname\nWeber;Jan\n", "line 1: no column names the login"},
        {"a pupil without a login", "Login;Name\nanna;Anna\n;Jan Weber\n", "line 3: no login (Jan Weber)"},
        {"a login twice", "Login\nanna\nben\nanna\n", "line 4: the login 'anna' is on line 2 already"},
        {"a login PostgreSQL would cut", "Login\n" + std::string(64, 'x') + "\n", "longer than PostgreSQL's 63"},
        {"a control character in a login", "Login;Name\n\"an\x01na\";A\n", "control character"},
        {"a quotation mark left open", "Login;Name\nanna;\"Anna\nben;Ben\n", "line 2: a quotation mark is not closed"},
        {"UTF-16", std::string("\xFF\xFEL\0o\0", 6), "UTF-16"},
        {"a zero byte", std::string("Login\nan\0na\n", 12), "no text file"},
        {"a byte of neither encoding", "Login\nan\x81na\n", "neither UTF-8 nor Windows-1252"},
        {"nothing", "", "empty"},
        {"only blanks", "\xEF\xBB\xBF \r\n;\r\n", "empty"},
        {"a head without pupils", "Login;Name\n", "no pupil"},
        {"a name too long", "Login;Name\nanna;" + std::string(201, 'a') + "\n", "longer than 200 characters"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string read = Read(c.bytes);
        // A fragment of the message is enough here, but the prefix is needed too: a list that was
        // read could hold the same words by chance.
        EXPECT_TRUE(read.starts_with("error: ") && read.find(c.mention) != std::string::npos) << read;
    }
}

} // namespace
