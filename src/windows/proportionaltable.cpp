#include "windows/proportionaltable.h"

#include "core/modetable.h"

namespace quadrivo {

namespace {

constexpr TopicRow<ProportionalTableWindow::Mode> Modes[] = {
    {ProportionalTableWindow::Mode::ProportionalFunctions, "klasse8.proportionale-funktionen"},
};
static_assert(OneRowPerMode(Modes));

} // namespace

ProportionalTableWindow::ProportionalTableWindow()
    : ValueTableWindow(QStringLiteral("BtnBottomDlg2"),
                     QStringLiteral("Proportionale Funktionen Wertetabellen berechnen"),
                     ProportionalTable,
                     {QStringLiteral("f (x) =          x "), QPoint(168, 125),
                      QRect(240, 125, 35, 28), "Proportionalitätsfaktor vor x", std::nullopt})
{
    enter(Mode::ProportionalFunctions);
}

void ProportionalTableWindow::enter(Mode mode)
{
    setTopic(RowOf(Modes, mode).topic);
}

} // namespace quadrivo
