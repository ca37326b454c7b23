#include "core/quadraticequationtask.h"

#include "core/messages.h"
#include "core/numbertext.h"
#include "core/random.h"

namespace quadrivo::quadratic {

void Task::Neu()
{
    X1 = Random(15) + 1;
    X2 = Random(15) + 1;
    VZ = Random(2);

    // The constant joins with "x + " whatever the sign of the linear term.
    Gleichung = std::string(VZ == 0 ? "x² + " : "x² - ") + IntText(2 * X1) + "x + " + IntText(X1 * X1)
                + " = " + IntText(X2 * X2);

    // (x ± X1)² = X2²
    if (VZ == 0) {
        E1Text = IntText(-X2 - X1);
        E2Text = IntText(X2 - X1);
    } else {
        E1Text = IntText(X1 - X2);
        E2Text = IntText(X1 + X2);
    }
    drawn_ = true;
}

std::string Task::Pruefen(const std::string &edit1, const std::string &edit2) const
{
    if (!drawn_)
        return messages::ZuerstNeu;
    return Richtig(edit1, edit2) ? messages::ErgebnisRichtig : messages::ErgebnisFalsch;
}

bool Task::Richtig(const std::string &edit1, const std::string &edit2) const
{
    return edit1 == E1Text && edit2 == E2Text;
}

} // namespace quadrivo::quadratic
