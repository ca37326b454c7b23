#include "windows/lineartable.h"

#include "core/modetable.h"
#include "widgets/texts.h"

#include <QLineEdit>

namespace quadrivo {

namespace {

constexpr TopicRow<LinearTableWindow::Mode> Modes[] = {
    {LinearTableWindow::Mode::LinearFunctions, "klasse8.lineare-funktionen"},
};
static_assert(OneRowPerMode(Modes));

} // namespace

LinearTableWindow::LinearTableWindow()
    : ValueTableWindow(QStringLiteral("BtnBottomDlg3"),
                     QStringLiteral("Lineare Funktionen Wertetabellen berechnen"), LinearTable,
                     {QStringLiteral("f (x) =           x +"), QPoint(127, 130),
                      QRect(208, 128, 35, 28), "Steigung m", QRect(288, 128, 45, 28),
                      "y-Achsenabschnitt c"})
{
    enter(Mode::LinearFunctions);
    onExit(Edit16, [this] { Edit16Exit(); });
}

void LinearTableWindow::Edit16Exit()
{
    showMessage(task().interceptExit(textOf(Edit16)));
}

void LinearTableWindow::enter(Mode mode)
{
    setTopic(RowOf(Modes, mode).topic);
}

} // namespace quadrivo
