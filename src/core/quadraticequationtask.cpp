/*
 * Builds the equation with its expected solutions as texts and judges typed answers by comparing
 * them with those texts. Check depends on Draw having run: an undrawn task gets a message of its
 * own.
 */
#include "core/quadraticequationtask.h"

#include "core/messages.h"
#include "core/numbertext.h"
#include "core/random.h"

namespace quadrivo::quadraticequation {

Task Draw(Draws &draws, Mode)
{
    Task t;
    t.shift_ = draws.draw(15) + 1;
    t.root_ = draws.draw(15) + 1;
    t.minusSign_ = draws.draw(2) == 1;

    // The constant joins with "x + " whatever the sign of the linear term.
    t.equation_ = std::string(t.minusSign_ ? "x² - " : "x² + ") + IntText(2 * t.shift_) + "x + "
                  + IntText(t.shift_ * t.shift_) + " = " + IntText(t.root_ * t.root_);
    // smaller() and larger() read the fields drawn above. Shift 3, root 5 and a minus sign give
    // "x² - 6x + 9 = 25" with solutions -2 and 8.
    t.smallerSolution_ = IntText(t.smaller());
    t.largerSolution_ = IntText(t.larger());
    t.drawn_ = true;
    return t;
}

Judgement Check(const Task &task, const Answers &answers)
{
    const bool right = answers.x1 == task.smallerSolution() && answers.x2 == task.largerSolution();
    const Outcome outcome = right ? Outcome::Right : Outcome::Wrong;
    if (!task.drawn())
        return {outcome, messages::ZuerstNeu};
    return {outcome, right ? messages::ErgebnisRichtig : messages::ErgebnisFalsch};
}

} // namespace quadrivo::quadraticequation
