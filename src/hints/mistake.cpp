#include "hints/mistake.h"

#include "algebra/notation.h"

#include <variant>

namespace quadrivo::hints {

namespace {

using Answer = std::variant<std::monostate, algebra::Term, algebra::PointTerm>;

// An answer read as its kind of comparison wants; monostate: not taken.
Answer Read(std::string_view text, Compare compare)
{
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

} // namespace

struct Recogniser::Answers {
    Answer expected;
    // The mistakes that give another answer than the right one, in order.
    std::vector<std::pair<Answer, const Mistake *>> mistakes;
    std::vector<Mistake> table;
};

Recogniser::Recogniser(std::string expected, const std::vector<Mistake> &mistakes, Compare compare)
    : expected_(std::move(expected)), compare_(compare), answers_(std::make_unique<Answers>())
{
    answers_->table = mistakes;
    answers_->expected = Read(expected_, compare);
    for (const Mistake &m : answers_->table) {
        Answer a = Read(m.answer, compare);
        if (!std::holds_alternative<std::monostate>(a) && !Equal(a, answers_->expected))
            answers_->mistakes.emplace_back(std::move(a), &m);
    }
}

Recogniser::~Recogniser() = default;
Recogniser::Recogniser(Recogniser &&) noexcept = default;
Recogniser &Recogniser::operator=(Recogniser &&) noexcept = default;

std::optional<Hint> Recogniser::recognise(std::string_view typed) const
{
    if (typed == expected_)
        return std::nullopt;
    const Answer answer = Read(typed, compare_);
    if (std::holds_alternative<std::monostate>(answer))
        return std::nullopt;
    if (Equal(answer, answers_->expected))
        return Hint{std::string(Notation), "Tipp: Richtig gerechnet – das Programm erwartet die Schreibweise " + expected_ + "."};
    for (const auto &[wrong, mistake] : answers_->mistakes)
        if (Equal(answer, wrong))
            return Hint{std::string(mistake->id), "Tipp: " + std::string(mistake->hint)};
    return std::nullopt;
}

CheckHints HintsOf(const std::vector<Box> &boxes)
{
    CheckHints hints;
    for (const Box &box : boxes) {
        if (!box.recogniser || !*box.recogniser)
            continue;
        const auto hint = (*box.recogniser)->recognise(box.typed);
        // A hint that another box has given already is not repeated.
        if (!hint || hints.text.find(hint->text) != std::string::npos)
            continue;
        if (!hints.text.empty())
            hints.text += '\n';
        hints.text += hint->text;
        if (hints.mistake.empty())
            hints.mistake = hint->id;
    }
    return hints;
}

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
        start = end + 1;
    }
    hints.text = std::move(named);
    return hints;
}

std::optional<Hint> Recognise(std::string_view typed, std::string_view expected,
                              const std::vector<Mistake> &mistakes, Compare compare)
{
    return Recogniser(std::string(expected), mistakes, compare).recognise(typed);
}

bool Same(std::string_view a, std::string_view b, Compare compare)
{
    return Equal(Read(a, compare), Read(b, compare));
}

} // namespace quadrivo::hints
