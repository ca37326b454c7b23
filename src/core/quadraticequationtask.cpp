#include "core/quadraticequationtask.h"

#include "core/messages.h"
#include "core/numbertext.h"
#include "core/random.h"

namespace quadrivo::quadraticequation {

void Task::newTask(Draws &draws)
{
    shift_ = draws.draw(15) + 1;
    root_ = draws.draw(15) + 1;
    minusSign_ = draws.draw(2) == 1;

    // The constant joins with "x + " whatever the sign of the linear term.
    equation_ = std::string(minusSign_ ? "x² - " : "x² + ") + IntText(2 * shift_) + "x + "
                + IntText(shift_ * shift_) + " = " + IntText(root_ * root_);

    // (x ± shift)² = root²
    if (!minusSign_) {
        smallerSolution_ = IntText(-root_ - shift_);
        largerSolution_ = IntText(root_ - shift_);
    } else {
        smallerSolution_ = IntText(shift_ - root_);
        largerSolution_ = IntText(shift_ + root_);
    }
    drawn_ = true;
}

std::string Task::check(const std::string &x1, const std::string &x2) const
{
    if (!drawn_)
        return messages::ZuerstNeu;
    return isRight(x1, x2) ? messages::ErgebnisRichtig : messages::ErgebnisFalsch;
}

bool Task::isRight(const std::string &x1, const std::string &x2) const
{
    return x1 == smallerSolution_ && x2 == largerSolution_;
}

} // namespace quadrivo::quadraticequation
