#pragma once
// The quadratic-equation drill: x² ± 2a·x + a² = b², a perfect square on the
// left, so the two solutions ∓a ± b are whole numbers. The learner types
// the smaller solution into the first box and the larger one into the
// second; both are compared with the expected texts character by character.

#include "core/outcome.h"
#include "core/random.h"

#include <cstdint>
#include <string>

namespace quadrivo::quadraticequation {

// The two menu entries of the window: the exercise shows "Prüfen", the
// demonstration hides it.
enum class Mode { Exercise, Demo };

// The equation line as the window is designed, before the first task.
inline constexpr const char *BlankEquation = "x²          x           =  0";

class Task {
public:
    // The shift a, 1 .. 15.
    std::int32_t shift() const { return shift_; }
    // The root b of the right side, 1 .. 15.
    std::int32_t root() const { return root_; }
    // Whether the linear term is subtracted.
    bool minusSign() const { return minusSign_; }
    // The equation line, e.g. "x² - 6x + 9 = 25".
    const std::string &equation() const { return equation_; }
    // The smaller solution x₁ and the larger one x₂.
    const std::string &smallerSolution() const { return smallerSolution_; }
    const std::string &largerSolution() const { return largerSolution_; }
    bool drawn() const { return drawn_; }

    // The left side is (x − s)² with s = centre(), so the equation is
    // (x − s)² = b² with b = root(), and its solutions s − b and s + b.
    std::int32_t centre() const { return minusSign_ ? shift_ : -shift_; }
    std::int32_t smaller() const { return centre() - root_; }
    std::int32_t larger() const { return centre() + root_; }

private:
    friend Task Draw(Draws &draws, Mode mode);

    std::int32_t shift_ = 0;
    std::int32_t root_ = 0;
    bool minusSign_ = false;
    std::string equation_;
    std::string smallerSolution_;
    std::string largerSolution_;
    bool drawn_ = false;
};

// Draws the shift, the root and the sign, in this order, and builds the
// texts.
Task Draw(Draws &draws, Mode mode);

// What the learner typed: the smaller solution, then the larger.
struct Answers {
    std::string x1, x2;
};

// The message line after "Prüfen": right only when both boxes hold exactly
// the expected texts, in order. Before the first task there is nothing to
// judge, and the learner is asked to draw one.
struct Judgement {
    Outcome outcome = Outcome::Wrong;
    std::string message;
};
Judgement Check(const Task &task, const Answers &answers);

} // namespace quadrivo::quadraticequation
