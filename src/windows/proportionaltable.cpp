#include "windows/proportionaltable.h"

namespace quadrivo {

ProportionalTableWindow::ProportionalTableWindow(ProgramDraws &draws)
    : ValueTableWindow(draws, QString::fromLatin1(Name),
                     QStringLiteral("Proportionale Funktionen Wertetabellen berechnen"),
                     valuetable::Proportional,
                     {QStringLiteral("f (x) =          x "), QPoint(168, 125),
                      QRect(240, 125, 35, 28), "Proportionalitätsfaktor vor x", std::nullopt})
{
}

void ProportionalTableWindow::enter(Mode)
{
    // The one mode has no steps of its own.
}

} // namespace quadrivo
