/*
 * Sets up the value table for linear functions: the base class receives the mode, caption and box
 * layout, and this class adds only the check made on leaving the intercept box.
 */
#include "windows/lineartable.h"

#include "widgets/texts.h"

#include <QLineEdit>

namespace quadrivo {

LinearTableWindow::LinearTableWindow(ProgramDraws &draws)
    : ValueTableWindow(draws, QString::fromLatin1(Name),
                     QStringLiteral("Lineare Funktionen Wertetabellen berechnen"), valuetable::Mode::LinearFunctions,
                     {QStringLiteral("f (x) =           x +"), QPoint(127, 130),
                      QRect(208, 128, 35, 28), "Steigung m", QRect(288, 128, 45, 28),
                      "y-Achsenabschnitt c"})
{
    // The base constructor has already run, so the inherited box exists.
    onExit(interceptEdit_, [this] { interceptLeft(); });
}

void LinearTableWindow::interceptLeft()
{
    showMessage(task().interceptExit(textOf(interceptEdit_)));
}

} // namespace quadrivo
