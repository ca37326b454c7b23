/*
 * Configures the shared value-table window for linear functions, takes the topic from the mode
 * table, and passes the text of Edit16 to the task when that box is left.
 */
#include "windows/btnbottomdlg3.h"

#include "core/modetable.h"
#include "widgets/form.h"

#include <QLineEdit>

namespace quadrivo {

namespace {

constexpr TopicRow<TBtnBottomDlg3::Mode> Modes[] = {
    {TBtnBottomDlg3::Mode::LineareFunktionen, "klasse8.lineare-funktionen"},
};
static_assert(OneRowPerMode(Modes));

} // namespace

TBtnBottomDlg3::TBtnBottomDlg3()
    : TValueTableDlg(QStringLiteral("BtnBottomDlg3"),
                     QStringLiteral("Lineare Funktionen Wertetabellen berechnen"), LinearTable,
                     {QStringLiteral("f (x) =           x +"), QPoint(127, 130),
                      QRect(208, 128, 35, 28), "Steigung m", QRect(288, 128, 45, 28),
                      "y-Achsenabschnitt c"})
{
    enter(Mode::LineareFunktionen);
    onExit(Edit16, [this] { Edit16Exit(); });
}

void TBtnBottomDlg3::Edit16Exit()
{
    // The text is read at the moment of leaving and goes to the task as typed; this window only
    // shows the reply.
    showMessage(task().interceptExit(textOf(Edit16)));
}

void TBtnBottomDlg3::enter(Mode mode)
{
    setTopic(RowOf(Modes, mode).topic);
}

} // namespace quadrivo
