/*
 * Configures the shared value-table window for proportional functions and enters its single mode,
 * which takes the topic from the mode table.
 */
#include "windows/btnbottomdlg2.h"

#include "core/modetable.h"

namespace quadrivo {

namespace {

constexpr TopicRow<TBtnBottomDlg2::Mode> Modes[] = {
    {TBtnBottomDlg2::Mode::ProportionaleFunktionen, "klasse8.proportionale-funktionen"},
};
static_assert(OneRowPerMode(Modes));

} // namespace

// std::nullopt stands where the linear window passes the rectangle of its intercept box, as this
// function has no constant term.
TBtnBottomDlg2::TBtnBottomDlg2()
    : TValueTableDlg(QStringLiteral("BtnBottomDlg2"),
                     QStringLiteral("Proportionale Funktionen Wertetabellen berechnen"),
                     ProportionalTable,
                     {QStringLiteral("f (x) =          x "), QPoint(168, 125),
                      QRect(240, 125, 35, 28), "Proportionalitätsfaktor vor x", std::nullopt})
{
    enter(Mode::ProportionaleFunktionen);
}

void TBtnBottomDlg2::enter(Mode mode)
{
    setTopic(RowOf(Modes, mode).topic);
}

} // namespace quadrivo
