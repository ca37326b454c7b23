/*
 * Turns school notation into GiNaC syntax and compares terms and points by value rather than by
 * spelling. A text passes through tokens() and then GinacSyntax(), which adds the multiplication
 * signs left out; Term::Read() hands the result to the engine and keeps the returned handle.
 * SameExpression() and SamePoint() read both sides this way, so false can mean unequal, unreadable
 * or no engine. Point coordinates are read without letters and hold numbers only.
 */
#include "algebra/notation.h"

#include "algebra/engine.h"

#include <algorithm>
#include <vector>

namespace quadrivo::algebra {

namespace {

enum class Kind { Number, Letter, Operator, Power, Open, Close };

// The text of a Number is either plain digits or a whole bracketed value such as (15/10). The
// exponent check in GinacSyntax() relies on this to accept plain digits only.
struct Token {
    Kind kind;
    std::string text;
};

// The multi-byte signs of school notation, as what they stand for.
struct Sign {
    std::string_view utf8;
    std::initializer_list<Token> tokens;
};
const Sign Signs[] = {
    {"\xC2\xB2", {{Kind::Power, "^"}, {Kind::Number, "2"}}}, // ²
    {"\xC2\xB3", {{Kind::Power, "^"}, {Kind::Number, "3"}}}, // ³
    {"\xC2\xBD", {{Kind::Number, "(1/2)"}}},                 // ½
    {"\xE2\x88\x92", {{Kind::Operator, "-"}}},               // −
    {"\xC2\xB7", {{Kind::Operator, "*"}}},                   // ·
    {"\xC3\x97", {{Kind::Operator, "*"}}},                   // ×
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Returns nullopt when a byte starts no known token or a mixed number is malformed. Blanks leave
// no token but still end a number, so "2 5" gives two Numbers and "25" one.
std::optional<std::vector<Token>> tokens(std::string_view s, std::string_view letters)
{
    std::vector<Token> out;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == ' ') {
            ++i;
        } else if (isDigit(c)) {
            std::size_t end = i;
            while (end < s.size() && isDigit(s[end]))
                ++end;
            std::string whole(s.substr(i, end - i));
            // A decimal comma or point, as an exact fraction.
            if (end + 1 < s.size() && (s[end] == ',' || s[end] == '.') && isDigit(s[end + 1])) {
                std::size_t fraction = end + 1;
                while (fraction < s.size() && isDigit(s[fraction]))
                    ++fraction;
                const std::string digits(s.substr(end + 1, fraction - end - 1));
                // "1,25" has the whole part 1 and the digits 25 and becomes (125/100). The
                // brackets keep it one operand: "3:1,5" is 3/(15/10), not 3/15/10.
                out.push_back({Kind::Number, "(" + whole + digits + "/1" + std::string(digits.size(), '0') + ")"});
                i = fraction;
            } else if (end < s.size() && s[end] == '_') {
                // A mixed number as the formula row writes it: "3_1/2" is 3½.
                std::size_t slash = end + 1;
                while (slash < s.size() && isDigit(s[slash]))
                    ++slash;
                std::size_t below = slash + 1;
                while (below < s.size() && isDigit(s[below]))
                    ++below;
                // Both parts of the fraction need a digit, so "3_/2", "3_1" and "3_1/" make the
                // whole text unreadable. This must come before the substr() below, which would
                // throw when slash is at the end of s.
                if (slash == end + 1 || slash >= s.size() || s[slash] != '/' || below == slash + 1)
                    return std::nullopt;
                const std::string_view denominator = s.substr(slash + 1, below - slash - 1);
                if (denominator.find_first_not_of('0') == std::string_view::npos)
                    return std::nullopt;
                // The brackets hold the sum together: "-3_1/2" becomes -(3+1/2), which is -3.5,
                // whereas -3+1/2 would be -2.5.
                std::string mixed = "(";
                mixed += whole;
                mixed += '+';
                mixed += s.substr(end + 1, below - end - 1);
                mixed += ')';
                out.push_back({Kind::Number, std::move(mixed)});
                i = below;
            } else {
                out.push_back({Kind::Number, whole});
                i = end;
            }
        } else if (letters.find(c) != std::string_view::npos) {
            out.push_back({Kind::Letter, std::string(1, c)});
            ++i;
        } else if (c == '+' || c == '-' || c == '*' || c == '/' || c == ':') {
            out.push_back({Kind::Operator, c == ':' ? "/" : std::string(1, c)});
            ++i;
        } else if (c == '^') {
            out.push_back({Kind::Power, "^"});
            ++i;
        } else if (c == '(' || c == ')') {
            out.push_back({c == '(' ? Kind::Open : Kind::Close, std::string(1, c)});
            ++i;
        } else {
            const Sign *sign = nullptr;
            // Near the end of s, substr() returns fewer bytes, so a sign cut short does not match.
            for (const Sign &candidate : Signs)
                if (s.substr(i, candidate.utf8.size()) == candidate.utf8)
                    sign = &candidate;
            if (!sign)
                return std::nullopt;
            out.insert(out.end(), sign->tokens.begin(), sign->tokens.end());
            i += sign->utf8.size();
        }
    }
    return out;
}

// Kinds that can end a factor; a Letter, Number or Open right after one means that a
// multiplication sign was left out.
bool productEnds(Kind k)
{
    return k == Kind::Number || k == Kind::Letter || k == Kind::Close;
}

} // namespace

std::optional<std::string> GinacSyntax(std::string_view school, std::string_view letters)
{
    if (school.size() > MaxLength)
        return std::nullopt;
    const auto list = tokens(school, letters);
    if (!list || list->empty())
        return std::nullopt;
    std::string out;
    // The highest power inside each open bracket, so that a power of a
    // bracket multiplies it: ((x+1)^5)^5 raises to 25.
    std::vector<int> inner{1};
    int lastPower = 1; // the power of the bracket just closed
    const std::vector<Token> &t = *list;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const Token &k = t[i];
        if (i > 0 && productEnds(t[i - 1].kind) && (k.kind == Kind::Letter || k.kind == Kind::Open
                                                    || k.kind == Kind::Number)) {
            if (t[i - 1].kind == Kind::Number && k.kind == Kind::Number)
                return std::nullopt; // "2 5": two numbers side by side
            // "2x(x+1)" becomes 2*x*(x+1), and "1/2x" becomes 1/2*x, half of x rather than
            // 1/(2*x). After a power the previous token is the exponent or its bracket, so "x²y"
            // gives x^(2)*y.
            out += '*';
        }
        if (k.kind == Kind::Power) {
            // A small whole exponent, perhaps negative or in brackets.
            std::size_t j = i + 1;
            const bool bracket = j < t.size() && t[j].kind == Kind::Open;
            j += bracket;
            const bool negative = j < t.size() && t[j].kind == Kind::Operator && t[j].text == "-";
            j += negative;
            // At most two plain digits pass, which keeps std::stoi() below in range; a decimal or
            // a letter as exponent is refused. A bracket may hold just one number with an optional
            // minus, so x^(-2) passes and x^(1+1) does not.
            if (j >= t.size() || t[j].kind != Kind::Number || t[j].text.size() > 2 || t[j].text[0] == '(')
                return std::nullopt;
            if (bracket && (j + 1 >= t.size() || t[j + 1].kind != Kind::Close))
                return std::nullopt;
            const int exponent = std::stoi(t[j].text);
            // An exponent of 0 counts as 1. In ((x+1)^5)^5 the first power stores 5 in
            // inner.back(), the closing bracket moves it to lastPower, and the second power gives
            // 5 * 5 = 25.
            const int power = (i > 0 && t[i - 1].kind == Kind::Close ? lastPower : 1) * std::max(exponent, 1);
            if (power > MaxExponent)
                return std::nullopt;
            inner.back() = std::max(inner.back(), power);
            out += "^(" + std::string(negative ? "-" : "") + t[j].text + ")";
            // Skips the exponent's tokens, its closing bracket included, so that they do not reach
            // the bracket count below.
            i = j + bracket;
            continue;
        }
        // A division by the number 0 has no value; GiNaC would throw (and
        // keep a few bytes each time), so it is refused here.
        if (k.kind == Kind::Operator && k.text == "/" && i + 1 < t.size() && t[i + 1].kind == Kind::Number
            && t[i + 1].text.find_first_not_of('0') == std::string::npos)
            return std::nullopt;
        if (k.kind == Kind::Open) {
            inner.push_back(1);
        } else if (k.kind == Kind::Close) {
            // The first entry of inner stands for the text outside all brackets, so a closing
            // bracket that finds only that entry has no partner.
            if (inner.size() < 2)
                return std::nullopt;
            lastPower = inner.back();
            inner.pop_back();
            // The surrounding level keeps the largest power, not the sum: in (x²+(x+1)³)² it holds
            // 3 when the outer bracket closes, and the last power gives 3 * 2 = 6.
            inner.back() = std::max(inner.back(), lastPower);
        }
        out += k.text;
    }
    if (inner.size() != 1)
        return std::nullopt;
    return out;
}

// A value of the engine, which only the engine copies, compares and frees.
struct Term::Value {
    const Engine *engine;
    void *value;
    Value(const Engine *e, void *v) : engine(e), value(v) {}
    Value(const Value &other) : engine(other.engine), value(other.engine->copy(other.value)) {}
    // Copying the bare pointer would leave two owners, and both destructors would free it.
    Value &operator=(const Value &) = delete;
    ~Value() { engine->free(value); }
};

Term::Term(std::unique_ptr<Value> value) : value_(std::move(value)) {}
Term::~Term() = default;
Term::Term(const Term &other) : value_(std::make_unique<Value>(*other.value_)) {}
Term &Term::operator=(const Term &other)
{
    // The copy is made before the old value is freed, so assigning a Term to itself works.
    value_ = std::make_unique<Value>(*other.value_);
    return *this;
}

// The translation comes first, so a text it refuses does not wait for the module to load.
std::optional<Term> Term::Read(std::string_view school, std::string_view letters)
{
    const auto syntax = GinacSyntax(school, letters);
    if (!syntax)
        return std::nullopt;
    // Without the engine no term has a value: nothing is compared.
    const Engine *engine = TheEngine();
    if (!engine)
        return std::nullopt;
    // A division by an unknown, or a negative power: a fraction of terms,
    // compared by normal(); all else is a polynomial, compared by expand().
    bool rational = syntax->find("^(-") != std::string::npos;
    // A digit after every slash means division by plain numbers: x/2 and (15/10)*x stay
    // polynomials. 1/x counts as rational, and so does x/(2), because a bracket follows the slash.
    for (std::size_t at = syntax->find('/'); at != std::string::npos; at = syntax->find('/', at + 1))
        rational = rational || at + 1 >= syntax->size() || !isDigit((*syntax)[at + 1]);
    void *value = engine->read(syntax->c_str(), rational);
    if (!value)
        return std::nullopt; // not an expression, or a division by zero
    return Term(std::make_unique<Value>(engine, value));
}

bool Term::equals(const Term &other) const
{
    return value_->engine->equal(value_->value, other.value_->value);
}

// "1,5x" and "3x:2" become (15/10)*x and 3*x/2, whose difference is 0, so they are the same.
bool SameExpression(std::string_view typed, std::string_view expected, std::string_view letters)
{
    const auto a = Term::Read(typed, letters), b = Term::Read(expected, letters);
    return a && b && a->equals(*b);
}

namespace {

// "S(-8|3)" as its name and its two coordinates, blanks dropped.
struct PointText {
    std::string name, x, y;
};

std::optional<PointText> pointOf(std::string_view text)
{
    if (text.size() > MaxLength)
        return std::nullopt;
    std::string s;
    for (char c : text)
        if (c != ' ')
            s += c;
    // Taking the first opening and the last closing bracket lets a coordinate have brackets of its
    // own: "S((1+2)|3)" has the x text "(1+2)". The semicolon is tried only when there is no bar.
    // A comma belongs to a decimal, so "S(1,2)" is no point.
    const std::size_t open = s.find('('), close = s.rfind(')');
    if (open == std::string::npos || close != s.size() - 1 || close < open)
        return std::nullopt;
    const std::string inside = s.substr(open + 1, close - open - 1);
    std::size_t bar = inside.find('|');
    if (bar == std::string::npos)
        bar = inside.find(';');
    if (bar == std::string::npos)
        return std::nullopt;
    return PointText{s.substr(0, open), inside.substr(0, bar), inside.substr(bar + 1)};
}

} // namespace

std::optional<PointTerm> PointTerm::Read(std::string_view text)
{
    const auto p = pointOf(text);
    if (!p)
        return std::nullopt;
    auto x = Term::Read(p->x, ""), y = Term::Read(p->y, "");
    if (!x || !y)
        return std::nullopt;
    return PointTerm{p->name, std::move(*x), std::move(*y)};
}

bool PointTerm::equals(const PointTerm &other) const
{
    // Only this side may leave out its name, so the order matters: "(-8|3)" typed for "S(-8|3)" is
    // accepted, but "S(-8|3)" typed for an expected "(-8|3)" is not.
    return (name == other.name || name.empty()) && x.equals(other.x) && y.equals(other.y);
}

bool SamePoint(std::string_view typed, std::string_view expected)
{
    const auto a = PointTerm::Read(typed), b = PointTerm::Read(expected);
    return a && b && a->equals(*b);
}

} // namespace quadrivo::algebra
