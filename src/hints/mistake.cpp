/*
 * Takes a typed answer through three steps: Read cuts off what stands in front, Value parses the
 * rest, and Equal holds the result against the expected answer and then against the answers the
 * mistakes give. A Recogniser does the parsing of its own side once, in its constructor, so that
 * recognise only has to parse the typed text. HintsOf asks the Recogniser of each box and passes
 * the results to Gathered, which merges them into one CheckHints; Named and Joined rework such
 * finished results without parsing an answer again.
 */
#include "hints/mistake.h"

#include "algebra/notation.h"
#include "hints/form.h"
#include "hints/texts.h"

#include <algorithm>
#include <span>
#include <variant>

namespace quadrivo::hints {

namespace {

using Answer = std::variant<std::monostate, algebra::Term, algebra::PointTerm>;

// Cuts only the plain blank, no tab and no no-break space. The result is a view into the caller's
// text and is valid only as long as that text.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// A typed answer without what a learner may write in front of it: «x =»,
// «f(x) =», «S =»; a point's name «s» as «S».
struct Reading {
    std::string rest;
    std::string prefix;     // as typed, «f(x) =»; empty: none
    bool lowerName = false; // «s(…)» for «S(…)»
};

// Takes a prefix off only when the trimmed text before the first '=' is one of the names the
// comparison allows: «f(x) = 2x» as an Expression gives rest "2x" and prefix "f(x) =". With
// another name in front, the text stays whole and is left to the parser.
Reading Read(std::string_view typed, Compare compare)
{
    static constexpr std::string_view Expression[] = {"f(x)", "f (x)", "y"};
    // The two escaped names are x₁ and x₂ in UTF-8.
    static constexpr std::string_view Number[] = {"x", "x\xE2\x82\x81", "x\xE2\x82\x82", "x1", "x2", "y", "m", "c",
                                                  "f(x)", "f (x)"};
    static constexpr std::string_view Point[] = {"S", "s"};
    const std::string_view text = Trimmed(typed);
    if (const std::size_t equals = text.find('='); equals != std::string_view::npos) {
        const std::string_view name = Trimmed(text.substr(0, equals));
        // The three arrays differ in length, so each branch is turned into a span to give the
        // conditional one type.
        const auto names = compare == Compare::Expression ? std::span<const std::string_view>(Expression)
                           : compare == Compare::Number   ? std::span<const std::string_view>(Number)
                                                          : std::span<const std::string_view>(Point);
        if (std::find(names.begin(), names.end(), name) != names.end())
            return {std::string(Trimmed(text.substr(equals + 1))), std::string(text.substr(0, equals + 1))};
    }
    // The name is raised to the capital the expected answer is written with; lowerName keeps the
    // fact for NotationFor, since the rest no longer shows it.
    if (compare == Compare::Point && text.starts_with("s(")) {
        std::string named(text);
        named.front() = 'S';
        return {named, {}, true};
    }
    return {std::string(text), {}};
}

// An answer read as its kind of comparison wants; monostate: not taken.
Answer Value(std::string_view text, Compare compare)
{
    // Point leaves the switch for the reading below it. An expression is read with the variable x,
    // a number with no variable.
    switch (compare) {
    case Compare::Expression:
        if (auto t = algebra::Term::Read(text, "x"))
            return std::move(*t);
        return {};
    case Compare::Number:
        if (auto t = algebra::Term::Read(text, ""))
            return std::move(*t);
        return {};
    case Compare::Point:
        break;
    }
    if (auto p = algebra::PointTerm::Read(text))
        return std::move(*p);
    return {};
}

// Two answers are equal only if both hold the same kind. Two monostates are not equal, so an
// unreadable answer does not match an expected text that is unreadable too.
bool Equal(const Answer &a, const Answer &b)
{
    if (const auto *t = std::get_if<algebra::Term>(&a))
        if (const auto *u = std::get_if<algebra::Term>(&b))
            return t->equals(*u);
    if (const auto *p = std::get_if<algebra::PointTerm>(&a))
        if (const auto *q = std::get_if<algebra::PointTerm>(&b))
            return p->equals(*q);
    return false;
}

// «1_1/3 = 1 + 1/3», «-2_3/4 = −(2 + 3/4)»: how the formula row writes a
// mixed number; empty for a text that is none.
std::string MixedNumberMeaning(std::string_view expected)
{
    const std::size_t bar = expected.find('_');
    if (bar == std::string_view::npos)
        return {};
    // The minus holds for the whole number and the fraction together, so it is cut off here and
    // set before a bracket: "-2_3/4" has its bar at 2, which gives whole "2" and part "3/4".
    // Without the bracket, −2 + 3/4 would be −5/4 instead of −11/4.
    const bool negative = expected.starts_with('-');
    const std::string_view whole = expected.substr(negative ? 1 : 0, bar - (negative ? 1 : 0));
    const std::string_view part = expected.substr(bar + 1);
    std::string sum = std::string(whole) + " + " + std::string(part);
    return std::string(expected) + " = " + (negative ? "\xE2\x88\x92(" + sum + ")" : sum);
}

// Call it only for an answer whose value is right, as the text says so. The prefix is dealt with
// first, because NotationText would compare the typed text with the prefix still in it.
std::string NotationFor(const Reading &reading, std::string_view typed, std::string_view expected)
{
    const std::string lead = "Tipp: Richtig gerechnet – ";
    if (!reading.prefix.empty()) {
        const std::string without = "schreibe es ohne „" + std::string(Trimmed(reading.prefix)) + "“ davor";
        // If the rest is the expected text already, dropping the prefix is all the advice needed.
        // For «x = 1/2» with "0,5" expected, the expected text is added.
        if (reading.rest == expected)
            return lead + without + ".";
        return lead + without + ", so: " + std::string(expected) + ".";
    }
    if (reading.lowerName)
        return lead + "das Programm erwartet die Schreibweise " + std::string(expected) + " mit großem S.";
    return NotationText(typed, expected);
}

} // namespace

// Does not check the value itself: the caller must know that it is right. Blanks are compared
// first, so that an answer differing only by them gets the shortest advice, even for a mixed
// number.
std::string NotationText(std::string_view typed, std::string_view expected)
{
    const std::string lead = "Tipp: Richtig gerechnet – ";
    if (WithoutBlanks(typed) == WithoutBlanks(expected))
        return lead + "schreibe es ohne Leerzeichen.";
    if (const std::string meaning = MixedNumberMeaning(expected); !meaning.empty())
        return lead + "das Programm erwartet die gemischte Zahl " + std::string(expected)
               + "; der Unterstrich trennt die ganze Zahl vom Bruch: " + meaning + ".";
    return lead + "das Programm erwartet die Schreibweise " + std::string(expected) + ".";
}

// Holds pointers from mistakes into table, so table must not change once they are taken. As the
// whole struct lies on the heap, moving a Recogniser moves only the pointer to it and the inner
// pointers stay valid.
struct Recogniser::Answers {
    Answer expected;
    // The mistakes that give another answer than the right one, in order.
    std::vector<std::pair<Answer, const Mistake *>> mistakes;
    std::vector<Mistake> table;
    std::optional<Mistake> otherForm;
};

Recogniser::Recogniser(std::string expected, std::vector<Mistake> mistakes, Compare compare, Form form,
                       std::optional<Mistake> otherForm)
    : expected_(std::move(expected)), compare_(compare), form_(form), answers_(std::make_unique<Answers>())
{
    // The table gets its final place before the loop below takes addresses in it.
    answers_->table = std::move(mistakes);
    answers_->otherForm = std::move(otherForm);
    // Read from the member, since the parameter has been moved from. It must be set before the
    // loop, which drops each mistake that is unreadable or equals the right answer: a lost sign
    // makes no difference to 0, for example.
    answers_->expected = Value(expected_, compare);
    for (const Mistake &m : answers_->table) {
        Answer a = Value(m.answer, compare);
        if (!std::holds_alternative<std::monostate>(a) && !Equal(a, answers_->expected))
            answers_->mistakes.emplace_back(std::move(a), &m);
    }
}

// Defaulted here and not in the header, because the unique_ptr can delete Answers only where that
// type is complete; the same goes for the two moves below. A Recogniser that was moved from has no
// answers_ and must be assigned anew before it is asked.
Recogniser::~Recogniser() = default;
Recogniser::Recogniser(Recogniser &&) noexcept = default;
Recogniser &Recogniser::operator=(Recogniser &&) noexcept = default;

std::optional<Hint> Recogniser::recognise(std::string_view typed) const
{
    if (typed == expected_)
        return std::nullopt;
    const Reading reading = Read(typed, compare_);
    const Answer answer = Value(reading.rest, compare_);
    if (std::holds_alternative<std::monostate>(answer))
        return std::nullopt;
    // The form is judged on the text without its prefix. Any skips the test.
    const bool inForm = form_ == Form::Any || HasVertexForm(reading.rest);
    if (Equal(answer, answers_->expected)) {
        if (inForm)
            return Hint{std::string(Notation), NotationFor(reading, typed, expected_)};
        // The value is right but the form is not, as with «2x² + 32x + 131» for 2(x+8)²+3, where
        // 2·64 + 3 = 131. Without an otherForm this ends with no hint.
        if (answers_->otherForm)
            return Hint{std::string(answers_->otherForm->id), "Tipp: " + answers_->otherForm->hint};
        return std::nullopt;
    }
    // A wrong value in a form not asked for is not put down to a mistake, even if it equals one.
    if (!inForm)
        return std::nullopt;
    // The first match wins, so the order of the table decides between two mistakes that give the
    // same answer.
    for (const auto &[wrong, mistake] : answers_->mistakes)
        if (Equal(answer, wrong))
            return Hint{std::string(mistake->id), "Tipp: " + mistake->hint};
    return std::nullopt;
}

CheckHints Gathered(const std::vector<NamedHint> &hints)
{
    constexpr std::string_view Lead = "Tipp: ";
    // Each hint once, with the names of the boxes that gave it.
    struct Line {
        std::string id, text;
        std::vector<std::string> names;
    };
    std::vector<Line> lines;
    for (const NamedHint &h : hints) {
        if (!h.hint)
            continue;
        // Lines are merged by their text and not by their id: one mistake in two boxes with
        // different numbers in its hint keeps two lines.
        auto line = std::find_if(lines.begin(), lines.end(), [&](const Line &l) { return l.text == h.hint->text; });
        // insert may move the vector's elements, so the iterator is taken anew from its result.
        if (line == lines.end())
            line = lines.insert(lines.end(), Line{h.hint->id, h.hint->text, {}});
        if (!h.name.empty())
            line->names.push_back(h.name);
    }
    CheckHints out;
    for (const Line &l : lines) {
        if (!out.text.empty())
            out.text += '\n';
        std::string names;
        for (std::size_t i = 0; i < l.names.size(); ++i) {
            // Three names become «a, b und c», two become «a und b».
            if (i > 0)
                names += i + 1 == l.names.size() ? " und " : ", ";
            // «Spalte 1 und 4»: a name repeated in front of each number is said once.
            const std::string &name = l.names[i];
            // The comparison is with the first name, up to the last blank. «Spalte 4» after
            // «Spalte 1» has its blank at 6 too and shrinks to «4»; «Zeile 2» has it at 5 and
            // stays whole.
            const std::size_t blank = name.rfind(' ');
            const bool sameWord = i > 0 && blank != std::string::npos && l.names[0].rfind(' ') == blank
                                  && l.names[0].compare(0, blank, name, 0, blank) == 0;
            names += sameWord ? name.substr(blank + 1) : name;
        }
        // The lead is cut off so that the names can stand between it and the hint; a text without
        // the lead is kept whole and gets one.
        const std::string_view body =
            std::string_view(l.text).substr(l.text.rfind(Lead, 0) == 0 ? Lead.size() : 0);
        out.text += std::string(Lead) + (names.empty() ? "" : names + ": ") + std::string(body);
        if (out.mistake.empty())
            out.mistake = l.id;
        out.ids.push_back(l.id);
    }
    return out;
}

CheckHints HintsOf(const std::vector<Box> &boxes)
{
    std::vector<NamedHint> hints;
    // Both levels are tested: the pointer is null for a box left out by the caller, the optional
    // is empty where no task was read.
    for (const Box &box : boxes)
        if (box.recogniser && *box.recogniser)
            hints.push_back({(*box.recogniser)->recognise(box.typed), std::string(box.name)});
    return Gathered(hints);
}

// Puts the name behind the lead of each line, before box names that are there already: «Tipp:
// Spalte 1: …» becomes «Tipp: Gerade f: Spalte 1: …». An empty text stays empty, and the ids are
// not touched.
CheckHints Named(std::string_view name, CheckHints hints)
{
    constexpr std::string_view Lead = "Tipp: ";
    std::string named;
    std::size_t start = 0;
    while (start < hints.text.size()) {
        std::size_t end = hints.text.find('\n', start);
        if (end == std::string::npos)
            end = hints.text.size();
        std::string_view line = std::string_view(hints.text).substr(start, end - start);
        if (!named.empty())
            named += '\n';
        named += Lead;
        named += name;
        named += ": ";
        named += line.substr(line.rfind(Lead, 0) == 0 ? Lead.size() : 0);
        // Steps over the line break; after the last line this is past the end and stops the loop.
        start = end + 1;
    }
    hints.text = std::move(named);
    return hints;
}

// The line break is set only between two texts that are both there. Unlike Gathered, it does not
// merge equal hints: one that both checks give stands twice.
CheckHints Joined(CheckHints first, const CheckHints &second)
{
    if (!second.text.empty())
        first.text += first.text.empty() ? second.text : "\n" + second.text;
    if (first.mistake.empty())
        first.mistake = second.mistake;
    first.ids.insert(first.ids.end(), second.ids.begin(), second.ids.end());
    return first;
}

// Parses the expected answer and all mistakes at each call and accepts any form. For repeated
// checks of one task, keep a Recogniser instead.
std::optional<Hint> Recognise(std::string_view typed, std::string_view expected,
                              const std::vector<Mistake> &mistakes, Compare compare)
{
    return Recogniser(std::string(expected), mistakes, compare).recognise(typed);
}

// Prefixes count on neither side: «x = 3» and «3» are the same Number. Two unreadable texts are
// not the same, even if they match character for character.
bool Same(std::string_view a, std::string_view b, Compare compare)
{
    return Equal(Value(Read(a, compare).rest, compare), Value(Read(b, compare).rest, compare));
}

} // namespace quadrivo::hints
