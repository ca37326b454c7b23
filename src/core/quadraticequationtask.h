#pragma once
// The quadratic-equation drill: x² ± 2a·x + a² = b², a perfect square on the
// left, so the two solutions ∓a ± b are whole numbers. The learner types
// the smaller solution into the first box and the larger one into the
// second; both are compared with the expected texts character by character.

#include <cstdint>
#include <string>

namespace quadrivo::quadratic {

// The two menu entries of the window: the exercise shows "Prüfen", the
// demonstration hides it.
enum class Mode { Exercise, Demo };

// The equation line as the window is designed, before the first task.
inline constexpr const char *Formzeile = "x²          x           =  0";

class Task {
public:
    std::int32_t X1 = 0; // the shift a, 1 .. 15
    std::int32_t X2 = 0; // the root b of the right side, 1 .. 15
    std::int32_t VZ = 0; // sign of the linear term: 0 plus, 1 minus
    std::string Gleichung; // the equation line, e.g. "x² - 6x + 9 = 25"
    std::string E1Text;    // the smaller solution x₁
    std::string E2Text;    // the larger solution x₂

    // Draws X1, X2 and VZ, in this order, and builds the texts.
    void Neu();
    bool drawn() const { return drawn_; }

    // The message line after "Prüfen": right only when both boxes hold
    // exactly the expected texts, in order. Before the first task there is
    // nothing to judge, and the learner is asked to draw one.
    std::string Pruefen(const std::string &edit1, const std::string &edit2) const;
    // Whether both boxes hold exactly the expected texts, in order.
    bool Richtig(const std::string &edit1, const std::string &edit2) const;

private:
    bool drawn_ = false;
};

} // namespace quadrivo::quadratic
