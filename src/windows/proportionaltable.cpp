/*
 * Sets up the shared value-table window for proportional functions, giving it a title, the mode
 * and a single box for the factor before x.
 */
#include "windows/proportionaltable.h"

namespace quadrivo {

ProportionalTableWindow::ProportionalTableWindow(ProgramDraws &draws)
    : ValueTableWindow(draws, QString::fromLatin1(Name),
                     QStringLiteral("Proportionale Funktionen Wertetabellen berechnen"),
                     valuetable::Mode::ProportionalFunctions,
                     {QStringLiteral("f (x) =          x "), QPoint(168, 125),
                      QRect(240, 125, 35, 28), "Proportionalitätsfaktor vor x", std::nullopt})
{
}

} // namespace quadrivo
