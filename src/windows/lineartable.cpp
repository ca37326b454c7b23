#include "windows/lineartable.h"

#include "core/modetable.h"
#include "widgets/form.h"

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
    onExit(interceptEdit_, [this] { interceptLeft(); });
}

void LinearTableWindow::interceptLeft()
{
    showMessage(task().interceptExit(textOf(interceptEdit_)));
}

void LinearTableWindow::enter(Mode mode)
{
    setTopic(RowOf(Modes, mode).topic);
}

} // namespace quadrivo
