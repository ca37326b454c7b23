/*
 * Checks value tables of five columns for y = q·x and y = m·x + c. A scripted draw fixes the
 * factor, the intercept, the column given away and the x values, and the tests look at the
 * resulting numbers and texts. Typed input is then judged in two ways that must stay apart: the
 * exit methods read a box as a number and forgive some spellings, while Check compares exact texts
 * and lists the wrong columns. Parameterised cases cover the largest values, the limits of 32 bits
 * and the state before a first task.
 */
#include "core/random.h"
#include "core/valuetabletask.h"

#include <gtest/gtest.h>

#include <sstream>

#include <ostream>

#include "../valuetable_scripts.h"

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

// A table with its task drawn from the given script, which must be used up.
valuetable::Task drawnTable(const valuetable::Kind &kind, std::vector<int> script)
{
    ScriptedDraws draws(std::move(script));
    // The mode is chosen by the address of the kind, so callers must pass one of the two shared
    // objects; a copy of Linear would be drawn as proportional.
    const valuetable::Task table = valuetable::Draw(
        draws, &kind == &valuetable::Linear ? valuetable::Mode::LinearFunctions : valuetable::Mode::ProportionalFunctions);
    // Also an identity test: the task must refer to the shared kind itself.
    EXPECT_EQ(&table.kind(), &kind);
    EXPECT_EQ(draws.remaining(), 0u);
    EXPECT_FALSE(draws.faulted());
    return table;
}

} // namespace

TEST(ValueTableTask, ProportionalDrawsInOrderAndGivesOneColumn)
{
    ScriptedDraws draws(Prop3);
    const valuetable::Task table = valuetable::Draw(draws, valuetable::Mode::ProportionalFunctions);
    // The factor comes from 41 values, -20 to 20, then the column from 5, then one draw for each
    // x. Changing this order would shift every script in these tests.
    EXPECT_EQ(draws.ranges(), (std::vector<int>{41, 5, 20, 10, 10, 10, 10}));
    EXPECT_EQ(table.slope(), 3);
    EXPECT_EQ(table.chosenColumn(), 2);
    // Columns count from 1, the array from 0, hence the i - 1.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(table.x(i), (std::array{-3, 5, 23, 36, 50})[i - 1]) << i;
    // The given value is the y of the chosen column: 3 · 5 = 15.
    EXPECT_EQ(table.lastGivenValue(), 15);
    EXPECT_EQ(table.givenColumns(), std::vector<int>{2});
    EXPECT_EQ(table.xText(1), "-3");
    EXPECT_EQ(table.yText(2), "15");
}

TEST(ValueTableTask, LinearDrawsInOrderAndGivesColumnFiveFirst)
{
    ScriptedDraws draws(LinM2C4);
    const valuetable::Task table = valuetable::Draw(draws, valuetable::Mode::LinearFunctions);
    // Slope and intercept have 21 values each, -19 to 1. The column is drawn from 4 only, because
    // column 5 is given in any case.
    EXPECT_EQ(draws.ranges(), (std::vector<int>{21, 21, 4, 20, 11, 10, 10, 10}));
    EXPECT_EQ(table.slope(), -2);
    EXPECT_EQ(table.intercept(), -4);
    EXPECT_EQ(table.chosenColumn(), 3);
    // The order matters, not just the content: column 5 is filled before the drawn one.
    EXPECT_EQ(table.givenColumns(), (std::vector<int>{5, 3}));
    // This is the y of column 3, where x is 21: -2 · 21 - 4 = -46. Column 5 holds -104.
    EXPECT_EQ(table.lastGivenValue(), -46); // the value written last
    EXPECT_EQ(table.interceptText(), "-4");
    // x = 0 in column 2: its y is the intercept.
    EXPECT_EQ(table.x(2), 0);
    EXPECT_EQ(table.yText(2), "-4");
}

struct Extreme {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within its suite. Minus signs are spelled out for that reason.
    const char *name;
    const valuetable::Kind *kind;
    std::vector<int> script;
    int column;
    const char *y;
};

// Must stay in the namespace of its type for GoogleTest to find it; without it a failing case is
// shown as raw bytes.
void PrintTo(const Extreme &e, std::ostream *os)
{
    *os << e.name;
}

class ValueTableExtremes : public ::testing::TestWithParam<Extreme> {};

TEST_P(ValueTableExtremes, ExpectedTextOfTheLargestValues)
{
    const Extreme &e = GetParam();
    const valuetable::Task table = drawnTable(*e.kind, e.script);
    EXPECT_EQ(table.yText(e.column), e.y);
}

// A first x draw of 0 gives -21 and a last one of 9 gives 50, the two ends of the table. With m =
// -19 and c = -19 that makes 399 - 19 = 380 in column 1 and -950 - 19 = -969 in column 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueTableExtremes,
    ::testing::Values(
        Extreme{"QMinus20X50", &valuetable::Proportional, {0, 4, 0, 0, 0, 0, 9}, 5, "-1000"},
        Extreme{"QMinus20XMinus21", &valuetable::Proportional, {0, 4, 0, 0, 0, 0, 9}, 1, "420"},
        Extreme{"M1C1X50", &valuetable::Linear, {20, 20, 0, 0, 0, 0, 0, 9}, 5, "51"},
        Extreme{"MMinus19CMinus19X50", &valuetable::Linear, {0, 0, 0, 0, 0, 0, 0, 9}, 5, "-969"},
        Extreme{"MMinus19CMinus19XMinus21", &valuetable::Linear, {0, 0, 0, 0, 0, 0, 0, 9}, 1, "380"},
        Extreme{"MMinus19C1XMinus21", &valuetable::Linear, {0, 20, 0, 0, 0, 0, 0, 9}, 1, "400"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ValueTableTask, ExitReadsTheBoxLeniently)
{
    const valuetable::Task prop = drawnTable(valuetable::Proportional, Prop3);
    // Blanks in front, a plus sign and leading zeros are accepted, but anything behind the digits
    // spoils the number: "3 " and "3,0" are wrong. Check is stricter and refuses "+3" and " 3" as
    // well.
    for (const char *right : {"3", " 3", "+3", "03", "  +3"})
        EXPECT_EQ(prop.slopeExit(right), "Der Proportionalitätsfaktor ist richtig.") << right;
    for (const char *wrong : {"", "-3", "3 ", "3,0", "drei", "4"})
        EXPECT_EQ(prop.slopeExit(wrong), "Der Proportionalitätsfaktor ist falsch.") << wrong;

    // q = 0: an empty or unreadable box counts as 0.
    const valuetable::Task zero = drawnTable(valuetable::Proportional, Prop0);
    // An empty box passes here because unreadable text reads as 0, which happens to be the factor.
    // With factor 3 the same empty box is wrong.
    EXPECT_EQ(zero.slopeExit(""), "Der Proportionalitätsfaktor ist richtig.");
    EXPECT_EQ(zero.slopeExit("x"), "Der Proportionalitätsfaktor ist richtig.");

    const valuetable::Task lin = drawnTable(valuetable::Linear, LinM2C4);
    EXPECT_EQ(lin.slopeExit("-2"), "m ist richtig.");
    EXPECT_EQ(lin.slopeExit("2"), "m ist falsch.");
    EXPECT_EQ(lin.interceptExit(" -4"), "c ist richtig.");
    EXPECT_EQ(lin.interceptExit("-5"), "cist falsch.");
}

struct ExitCase {
    const char *name;
    const valuetable::Kind *kind;
    std::vector<int> script;
    // Only the linear cases set this, as a proportional task has no intercept to ask for.
    bool intercept; // the intercept box instead of the slope box
    const char *typed;
    const char *message;
};

void PrintTo(const ExitCase &c, std::ostream *os)
{
    *os << c.name;
}

class ExitAtTheLimits : public ::testing::TestWithParam<ExitCase> {};

// A number beyond 32 bits reads as 0; none wraps around to the task's value.
TEST_P(ExitAtTheLimits, ReadsNumbersBeyondThirtyTwoBitsAsZero)
{
    const ExitCase &c = GetParam();
    const valuetable::Task table = drawnTable(*c.kind, c.script);
    // Both calls return the message itself, so the whole sentence is compared.
    EXPECT_EQ(c.intercept ? table.interceptExit(c.typed) : table.slopeExit(c.typed), c.message);
}

// With factor 0 the message shows whether a number was turned into 0: 2147483648 no longer fits
// and counts as right, while 2147483647 fits, keeps its value and is wrong. The cases with other
// factors are chosen to hit the expected value if the upper bits were dropped, such as 4294967299,
// which is 2³² + 3, for factor 3. Twenty digits that are mostly zeros still read as 3, so the
// value decides and not the length.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitAtTheLimits,
    ::testing::Values(
        ExitCase{"Q0Int32MaxPlus1", &valuetable::Proportional, Prop0, false, "2147483648",
                 "Der Proportionalitätsfaktor ist richtig."},
        ExitCase{"Q0Int32MinMinus1", &valuetable::Proportional, Prop0, false, "-2147483649",
                 "Der Proportionalitätsfaktor ist richtig."},
        ExitCase{"Q0Int64Max", &valuetable::Proportional, Prop0, false, "9223372036854775807",
                 "Der Proportionalitätsfaktor ist richtig."},
        ExitCase{"Q0ThirtyEightNines", &valuetable::Proportional, Prop0, false,
                 "99999999999999999999999999999999999999", "Der Proportionalitätsfaktor ist richtig."},
        ExitCase{"Q0Int32Max", &valuetable::Proportional, Prop0, false, "2147483647",
                 "Der Proportionalitätsfaktor ist falsch."},
        ExitCase{"Q0Int32Min", &valuetable::Proportional, Prop0, false, "-2147483648",
                 "Der Proportionalitätsfaktor ist falsch."},
        ExitCase{"Q3LeadingZeros", &valuetable::Proportional, Prop3, false, "00000000000000000003",
                 "Der Proportionalitätsfaktor ist richtig."},
        ExitCase{"Q3TwoTo32Plus3", &valuetable::Proportional, Prop3, false, "4294967299",
                 "Der Proportionalitätsfaktor ist falsch."},
        ExitCase{"Q3TwoTo64Plus3", &valuetable::Proportional, Prop3, false, "18446744073709551619",
                 "Der Proportionalitätsfaktor ist falsch."},
        ExitCase{"MMinus2TwoTo32Minus2", &valuetable::Linear, LinM2C4, false, "4294967294", "m ist falsch."},
        ExitCase{"CMinus4MinusTwoTo32Minus4", &valuetable::Linear, LinM2C4, true, "-4294967300",
                 "cist falsch."},
        ExitCase{"CMinus4TwoTo64Minus4", &valuetable::Linear, LinM2C4, true, "18446744073709551612",
                 "cist falsch."}),
    [](const auto &info) { return std::string(info.param.name); });

struct CheckCase {
    const char *name;
    const valuetable::Kind *kind;
    // The table then keeps the state its constructor gave it.
    std::vector<int> script; // empty: no task drawn
    const char *slope;
    // Left empty in the proportional cases, where it has no influence: "AllRight" is fully right
    // without it.
    const char *intercept;
    std::array<std::string, 5> y;
    const char *message;
};

void PrintTo(const CheckCase &c, std::ostream *os)
{
    *os << c.name;
}

class ValueTableCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ValueTableCheck, JudgesRuleAndColumnsByExactText)
{
    const CheckCase &c = GetParam();
    valuetable::Task table(*c.kind);
    if (!c.script.empty())
        table = drawnTable(*c.kind, c.script);
    // The givens are passed in like typed answers, so a case has to fill them in itself if they
    // are to count as right.
    const valuetable::Judgement verdict = Check(table, {c.slope, c.intercept, c.y});
    EXPECT_EQ(verdict.message, c.message);
    // The listed columns are exactly the ones the message names (none when
    // it names none).
    std::vector<int> named;
    // The expected columns are read out of the expected message, so each case states them once.
    // From "Spalte 1; 3; 4; 5;" the six letters of the word are skipped and number and semicolon
    // are read in pairs until the text ends, giving 1, 3, 4 and 5.
    const std::string message = c.message;
    if (const auto at = message.find("Spalte"); at != std::string::npos) {
        std::istringstream rest(message.substr(at + 6));
        int column;
        char semicolon;
        while (rest >> column >> semicolon)
            named.push_back(column);
    }
    // Compares the order too, so the columns must be listed as the message names them.
    EXPECT_EQ(verdict.wrongColumns, named);
}

// The rule and the columns are judged apart, and the message joins the two results. With nothing
// typed, column 2 is missing from the list because its given 15 is in the box. For factor 0 an
// empty box is wrong here, although the exit method accepts it.
INSTANTIATE_TEST_SUITE_P(
    Proportional, ValueTableCheck,
    ::testing::Values(
        CheckCase{"NothingTyped", &valuetable::Proportional, Prop3, "", "", {"", "15", "", "", ""},
                  "Die Funktionsvorschrift ist falsch. Fehler in Spalte 1; 3; 4; 5;"},
        CheckCase{"AllRight", &valuetable::Proportional, Prop3, "3", "", {"-9", "15", "69", "108", "150"},
                  "Die ganze Aufgabe ist richtig"},
        CheckCase{"ColumnsRightFactorEmpty", &valuetable::Proportional, Prop3, "", "",
                  {"-9", "15", "69", "108", "150"}, "Die Funktionsvorschrift ist falsch."},
        CheckCase{"FactorRightColumns2And5Wrong", &valuetable::Proportional, Prop3, "3", "",
                  {"-9", "16", "69", "108", "151"},
                  "Die Funktionsvorschrift ist richtig. Fehler in Spalte 2; 5;"},
        CheckCase{"FactorWithPlus", &valuetable::Proportional, Prop3, "+3", "",
                  {"-9", "15", "69", "108", "150"}, "Die Funktionsvorschrift ist falsch."},
        CheckCase{"FactorWithBlank", &valuetable::Proportional, Prop3, " 3", "",
                  {"-9", "15", "69", "108", "150"}, "Die Funktionsvorschrift ist falsch."},
        CheckCase{"YWithPlusOrBlankOrZero", &valuetable::Proportional, Prop3, "3", "",
                  {"-9", "+15", "069", "108", " 150"},
                  "Die Funktionsvorschrift ist richtig. Fehler in Spalte 2; 3; 5;"},
        CheckCase{"Q0EmptyFactor", &valuetable::Proportional, Prop0, "", "", {"0", "0", "0", "0", "0"},
                  "Die Funktionsvorschrift ist falsch."},
        CheckCase{"Q0AllRight", &valuetable::Proportional, Prop0, "0", "", {"0", "0", "0", "0", "0"},
                  "Die ganze Aufgabe ist richtig"},
        CheckCase{"BeforeFirstTask", &valuetable::Proportional, {}, "0", "", {"0", "0", "0", "0", "0"},
                  "Bitte zuerst mit „Neu“ eine Aufgabe stellen."}),
    [](const auto &info) { return std::string(info.param.name); });

// The rule is right only if slope and intercept both match, so an altered "-5" or a blank before
// "-4" spoils it even with the slope correct. A given column is judged like any other: 104 in
// place of -104 makes column 5 wrong. Before a first task the two kinds differ, as the
// proportional table asks for a new task and the linear one judges against zeros.
INSTANTIATE_TEST_SUITE_P(
    Linear, ValueTableCheck,
    ::testing::Values(
        CheckCase{"NothingTyped", &valuetable::Linear, LinM2C4, "", "-4", {"", "", "-46", "", "-104"},
                  "Die Funktionsvorschrift ist falsch. Fehler in Spalte 1; 2; 4;"},
        CheckCase{"AllRight", &valuetable::Linear, LinM2C4, "-2", "-4", {"18", "-4", "-46", "-84", "-104"},
                  "Die ganze Aufgabe ist richtig"},
        CheckCase{"InterceptAltered", &valuetable::Linear, LinM2C4, "-2", "-5",
                  {"18", "-4", "-46", "-84", "-104"}, "Die Funktionsvorschrift ist falsch."},
        CheckCase{"InterceptWithBlank", &valuetable::Linear, LinM2C4, "-2", " -4",
                  {"18", "-4", "-46", "-84", "-104"}, "Die Funktionsvorschrift ist falsch."},
        CheckCase{"RuleRightColumn5Overwritten", &valuetable::Linear, LinM2C4, "-2", "-4",
                  {"18", "-4", "-46", "-84", "104"},
                  "Die Funktionsvorschrift ist richtig. Fehler in Spalte 5;"},
        // Before the first task the table judges the all-zero task.
        CheckCase{"BeforeFirstTaskAllZero", &valuetable::Linear, {}, "0", "0", {"0", "0", "0", "0", "0"},
                  "Die ganze Aufgabe ist richtig"},
        CheckCase{"BeforeFirstTaskEmpty", &valuetable::Linear, {}, "", "", {"", "", "", "", ""},
                  "Die Funktionsvorschrift ist falsch. Fehler in Spalte 1; 2; 3; 4; 5;"}),
    [](const auto &info) { return std::string(info.param.name); });
