#include "windows/quadraticequation.h"

#include "core/modetable.h"
#include "widgets/exercise.h"
#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/fonts.h"
#include "widgets/texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quadrivo {

namespace {

using quadratic::Mode;

struct ModeRow {
    Mode mode;
    const char *topic;
    bool pruefen; // shows "Prüfen"; the demonstration has none
};

constexpr ModeRow Modes[] = {
    {Mode::Exercise, "klasse9.quadratische-gleichung", true},
    {Mode::Demo, "klasse9.demo.quadratische-gleichung", false},
};
static_assert(OneRowPerMode(Modes));

} // namespace

QuadraticEquationWindow::QuadraticEquationWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("qgleichung"));
    setWindowTitle(QStringLiteral("Quadratische Gleichung"));
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 16, true));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    // A parentless dialog is centred on the screen when first shown.
    setFixedSize(367, 247);

    const QFont big = uiFont(QStringLiteral("MS Sans Serif"), 19, true);

    Label1 = makeLabel(this, QStringLiteral("Label1"), {72, 24}, qtext(quadratic::Formzeile), &big);
    Label5 = makeLabel(this, QStringLiteral("Label5"), {72, 80}, QStringLiteral("x  ="), &big);
    Label7 = makeLabel(this, QStringLiteral("Label7"), {85, 96}, QStringLiteral("1"));
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), QRect(128, 78, 73, 28), &big);
    setAccessible(Edit1, "Lösung x1", "Die kleinere Lösung");
    Label6 = makeLabel(this, QStringLiteral("Label6"), {72, 120}, QStringLiteral("x  ="), &big);
    Label8 = makeLabel(this, QStringLiteral("Label8"), {85, 136}, QStringLiteral("2"));
    Edit2 = makeEdit(this, QStringLiteral("Edit2"), QRect(128, 120, 73, 28), &big);
    setAccessible(Edit2, "Lösung x2", "Die größere Lösung");
    Label9 = makeLabel(this, QStringLiteral("Label9"), {80, 176}, QString());
    Button1 = makeButton(this, QStringLiteral("Button1"), QRect(8, 212, 73, 27), QStringLiteral("&Prüfen"));
    Button2 = makeButton(this, QStringLiteral("Button2"), QRect(88, 212, 73, 27), QStringLiteral("&Neu"));
    CancelBtn = makeKindButton(this, QStringLiteral("CancelBtn"), QRect(168, 212, 97, 27),
                               ButtonKind::Cancel, QStringLiteral("&ESC"));
    setAccessible(CancelBtn, CaptionAsName, ClosesTheWindow);
    HelpBtn = makeKindButton(this, QStringLiteral("HelpBtn"), QRect(272, 212, 77, 27), ButtonKind::Help,
                             QStringLiteral("&Hilfe"));
    Label10 = makeLabel(this, QStringLiteral("Label10"), {160, 24}, QString(), &big);

    setTabChain({CancelBtn, HelpBtn, Edit1, Edit2, Button1, Button2});
    Edit1->setFocus();

    connect(Button1, &QPushButton::clicked, this, &QuadraticEquationWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QuadraticEquationWindow::Button2Click);
    connect(CancelBtn, &QPushButton::clicked, this, &QuadraticEquationWindow::CancelBtnClick);
}

void QuadraticEquationWindow::enter(Mode mode)
{
    mode_ = mode;
    const bool aufgabe = RowOf(Modes, mode).pruefen;
    Button1->setVisible(aufgabe);
    emptyEdit(Edit1);
    emptyEdit(Edit2);
    setLabelText(aufgabe ? Label9 : Label10, QString());
}

void QuadraticEquationWindow::Button2Click()
{
    newTask();
}

void QuadraticEquationWindow::newTask()
{
    emptyEdit(Edit1);
    emptyEdit(Edit2);
    setLabelText(Label9, QString());
    task_.Neu();
    timer_.start();
    setLabelText(Label1, qtext(task_.Gleichung));
}

void QuadraticEquationWindow::Button1Click()
{
    check();
}

void QuadraticEquationWindow::check()
{
    const std::string x1 = textOf(Edit1);
    const std::string x2 = textOf(Edit2);
    setLabelText(Label9, qtext(task_.Pruefen(x1, x2)));
    Report(*this, timer_, RowOf(Modes, mode_).topic, task_.Richtig(x1, x2) ? Outcome::Right : Outcome::Wrong);
}

void QuadraticEquationWindow::CancelBtnClick()
{
    hide();
}

} // namespace quadrivo
