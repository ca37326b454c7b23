#pragma once
// The typical mistakes behind a wrong answer. Each exercise's table lists,
// for the task on display, what each typical mistake makes of the answer;
// a typed answer is put down to a mistake only when it equals exactly what
// that mistake gives (as mathematics, whatever the notation) and is not
// the right answer. An answer that equals the right one in another notation
// is the mistake "notation", whose hint shows the expected notation. Any
// other answer gets no hint: nothing is claimed.
//
// A window asks for a hint only for an answer it judged wrong (it may take
// other notations as right, an unreduced slope for one). A hint never
// shows the right answer (but for "notation", where the
// learner has it already). Ids are stable: the record keeps them.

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

// One typical mistake of a task: its id, what it makes of the answer, and
// the hint that names it.
struct Mistake {
    std::string_view id;
    std::string answer;
    std::string_view hint;
};

struct Hint {
    std::string id;   // "vertexform.shift-sign", "notation"
    std::string text; // «Tipp: …»
};

// The id of the right answer in another notation (core/mistakes.h has
// every id).
inline constexpr std::string_view Notation = "notation";

// The mistakes of one task, read once when the task is posed, so that a
// check only reads the typed answer.
class Recogniser {
public:
    Recogniser(std::string expected, const std::vector<Mistake> &mistakes, Compare compare);
    ~Recogniser();
    Recogniser(Recogniser &&) noexcept;
    Recogniser &operator=(Recogniser &&) noexcept;

    // The hint for a typed answer: "notation" when it equals the expected
    // one but for the notation, the first mistake whose answer it equals,
    // or none. The right answer itself, character for character, gets none.
    std::optional<Hint> recognise(std::string_view typed) const;

private:
    struct Answers;
    std::string expected_;
    Compare compare_;
    std::unique_ptr<Answers> answers_;
};

// The hints of one check over several answer boxes: each box's hint in a
// line of its own, in the order of the boxes, once however many boxes it
// names, and the id of the first,
// which the window names for the record. A box without a recogniser (no
// task yet, or an answer the window judged right) is left out.
struct CheckHints {
    std::string text;    // «Tipp: …», a line each; empty: none
    std::string mistake; // the first hint's id; empty: none
};
struct Box {
    const std::optional<Recogniser> *recogniser;
    std::string_view typed;
};
CheckHints HintsOf(const std::vector<Box> &boxes);

// The same hints under a name, where a window has two of a kind: «Tipp:
// Gerade f: …».
CheckHints Named(std::string_view name, CheckHints hints);

// The same at once, for a single check.
std::optional<Hint> Recognise(std::string_view typed, std::string_view expected,
                              const std::vector<Mistake> &mistakes, Compare compare);

// Whether two answers are equal as mathematics.
bool Same(std::string_view a, std::string_view b, Compare compare);

} // namespace quadrivo::hints
