#pragma once
// The typical mistakes behind a wrong answer. Each exercise's table lists,
// for the task on display, what each typical mistake makes of the answer
// and a hint built from the task's own values; a typed answer is put down
// to a mistake only when it equals exactly what that mistake gives (as
// mathematics, whatever the notation), has the form the box asks for and
// is not the right answer. An answer that equals the right one in another
// notation of the same form is the mistake "notation", whose hint shows the
// expected notation («ohne Leerzeichen», a mixed number explained, «x =»
// in front left out). Any other answer gets no hint: nothing is claimed.
//
// A window asks for a hint only for an answer it judged wrong (it may take
// other notations as right, an unreduced slope for one) and clears its hint
// line at every check that finds none. A hint never shows the right answer
// (but for "notation", where the learner has it already). Ids are stable:
// the record keeps them.

#include "core/mistakes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrivo::hints {

// How the texts of an answer are compared.
enum class Compare {
    Expression, // a term in x: "2(x+8)²+3"
    Number,     // a number: "-3", "0,5", "½"
    Point,      // "S(-8|3)"
};

// The form a box asks for, beyond its value: any, or a vertex form
// a(x + d)² + e (hints/form.h).
enum class Form { Any, VertexForm };

// One typical mistake of a task: its id, what it makes of the answer (in
// school notation the algebra reads exactly), and its hint without «Tipp: ».
struct Mistake {
    std::string_view id;
    std::string answer;
    std::string hint;
};

struct Hint {
    std::string id;   // "vertexform.shift-sign", "notation"
    std::string text; // «Tipp: …»
};

// The id of the right answer in another notation (core/mistakes.h has
// every id).
inline constexpr std::string_view Notation = NotationId;

// The mistakes of one task, read once when the task is posed, so that a
// check only reads the typed answer.
class Recogniser {
public:
    // otherForm: the hint for the right value in a form the box does not
    // ask for (the general form typed where the vertex form is asked).
    Recogniser(std::string expected, std::vector<Mistake> mistakes, Compare compare, Form form = Form::Any,
               std::optional<Mistake> otherForm = std::nullopt);
    ~Recogniser();
    Recogniser(Recogniser &&) noexcept;
    Recogniser &operator=(Recogniser &&) noexcept;

    // The hint for a typed answer: "notation" when it equals the expected
    // one in the form asked for but for the notation, the first mistake
    // whose answer it equals, or none. The right answer itself, character
    // for character, gets none.
    std::optional<Hint> recognise(std::string_view typed) const;
    const std::string &expected() const { return expected_; }

private:
    struct Answers;
    std::string expected_;
    Compare compare_;
    Form form_;
    std::unique_ptr<Answers> answers_;
};

// The hints of one check over several answer boxes: each hint in a line of
// its own, in the order of the boxes; a hint that several boxes give stands
// once, under the names of those boxes («Tipp: Spalte 1 und 4: …»); the id
// of the first, which the window names for the record. A box without a
// recogniser (no task yet, or an answer the window judged right) is left
// out.
struct CheckHints {
    std::string text;    // «Tipp: …», a line each; empty: none
    std::string mistake; // the first hint's id; empty: none
    std::vector<std::string> ids = {}; // each line's id, in order
};
struct Box {
    const std::optional<Recogniser> *recogniser;
    std::string_view typed;
    std::string_view name = {}; // «Spalte 1»; empty: none
};
CheckHints HintsOf(const std::vector<Box> &boxes);
// The hints of several boxes that are already known, with their names.
struct NamedHint {
    std::optional<Hint> hint;
    std::string name;
};
CheckHints Gathered(const std::vector<NamedHint> &hints);

// The same hints under a name, where a window has two of a kind: «Tipp:
// Gerade f: …».
CheckHints Named(std::string_view name, CheckHints hints);
// Two checks' hints one after the other; the first id first.
CheckHints Joined(CheckHints first, const CheckHints &second);

// The same at once, for a single check.
std::optional<Hint> Recognise(std::string_view typed, std::string_view expected,
                              const std::vector<Mistake> &mistakes, Compare compare);

// Whether two answers are equal as mathematics.
bool Same(std::string_view a, std::string_view b, Compare compare);

// The hint for the right answer in another notation: «Tipp: Richtig
// gerechnet – schreibe es ohne Leerzeichen.», or with the expected text.
std::string NotationText(std::string_view typed, std::string_view expected);

} // namespace quadrivo::hints
