#include "windows/quadraticequation.h"

#include "core/modetable.h"
#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/fitting.h"
#include "widgets/fonts.h"
#include "widgets/texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quadrivo {

namespace {

using quadraticequation::Mode;

struct ModeRow {
    Mode mode;
    bool showsCheck; // shows "Prüfen"; the demonstration has none
};

constexpr ModeRow Modes[] = {
    {Mode::Exercise, true},
    {Mode::Demo, false},
};
static_assert(OneRowPerMode(Modes));

} // namespace

QuadraticEquationWindow::QuadraticEquationWindow(Draws &draws, QWidget *parent)
    : QDialog(parent), draws_(draws)
{
    setObjectName(QString::fromLatin1(Name));
    setWindowTitle(QStringLiteral("Quadratische Gleichung"));
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 16, true));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    // A parentless dialog is centred on the screen when first shown.
    setFixedSize(367, 247);

    const QFont big = uiFont(QStringLiteral("MS Sans Serif"), 19, true);

    equationLabel_ =
        makeLabel(this, QStringLiteral("Label1"), {72, 24}, qtext(quadraticequation::BlankEquation), &big);
    x1Label_ = makeLabel(this, QStringLiteral("Label5"), {72, 80}, QStringLiteral("x  ="), &big);
    x1SubscriptLabel_ = makeLabel(this, QStringLiteral("Label7"), {85, 96}, QStringLiteral("1"));
    x1Edit_ = makeEdit(this, QStringLiteral("Edit1"), QRect(128, 78, 73, 28), &big);
    setAccessible(x1Edit_, "Lösung x1", "Die kleinere Lösung");
    x2Label_ = makeLabel(this, QStringLiteral("Label6"), {72, 120}, QStringLiteral("x  ="), &big);
    x2SubscriptLabel_ = makeLabel(this, QStringLiteral("Label8"), {85, 136}, QStringLiteral("2"));
    x2Edit_ = makeEdit(this, QStringLiteral("Edit2"), QRect(128, 120, 73, 28), &big);
    setAccessible(x2Edit_, "Lösung x2", "Die größere Lösung");
    messageLabel_ = makeLabel(this, QStringLiteral("Label9"), {80, 176}, QString());
    AnnounceTexts(messageLabel_);
    checkButton_ =
        makeButton(this, QStringLiteral("Button1"), QRect(8, 212, 73, 27), QStringLiteral("&Prüfen"));
    newButton_ = makeButton(this, QStringLiteral("Button2"), QRect(88, 212, 73, 27), QStringLiteral("&Neu"));
    escButton_ = makeKindButton(this, QStringLiteral("CancelBtn"), QRect(168, 212, 97, 27),
                                ButtonKind::Cancel, QStringLiteral("&ESC"));
    setAccessible(escButton_, CaptionAsName, ClosesTheWindow);
    helpButton_ = makeKindButton(this, QStringLiteral("HelpBtn"), QRect(272, 212, 77, 27), ButtonKind::Help,
                                 QStringLiteral("&Hilfe"));
    demoLabel_ = makeLabel(this, QStringLiteral("Label10"), {160, 24}, QString(), &big);
    // Right of the two boxes, in the window's small type.
    const QFont small = uiFont(QStringLiteral("MS Sans Serif"), 11);
    hint_ = makeHintLine(this, {212, 64, 148, 108}, &small);

    setTabChain({escButton_, helpButton_, x1Edit_, x2Edit_, checkButton_, newButton_});
    x1Edit_->setFocus();

    connect(checkButton_, &QPushButton::clicked, this, &QuadraticEquationWindow::check);
    connect(newButton_, &QPushButton::clicked, this, &QuadraticEquationWindow::newTask);
    connect(escButton_, &QPushButton::clicked, this, &QuadraticEquationWindow::hide);
}

void QuadraticEquationWindow::enter(Mode mode)
{
    mode_ = mode;
    const bool isExercise = RowOf(Modes, mode).showsCheck;
    checkButton_->setVisible(isExercise);
    emptyEdit(x1Edit_);
    emptyEdit(x2Edit_);
    hint_->clear();
    setLabelText(isExercise ? messageLabel_ : demoLabel_, QString());
}

void QuadraticEquationWindow::newTask()
{
    emptyEdit(x1Edit_);
    emptyEdit(x2Edit_);
    setLabelText(messageLabel_, QString());
    hint_->clear();
    posed_ = hints::Pose(quadraticequation::Draw(draws_, mode_));
    posed();
    setLabelText(equationLabel_, qtext(task().equation()));
}

void QuadraticEquationWindow::check()
{
    const auto verdict = hints::Check(posed_, quadraticequation::Answers{textOf(x1Edit_), textOf(x2Edit_)});
    setLabelText(messageLabel_, qtext(verdict.message));
    setStaticText(hint_, qtext(verdict.hints.text()));
    // The hint beside the boxes on a screen too small for the window.
    scrollIntoView({hint_, x1Edit_, x2Edit_}, 8);
    answered(verdict.outcome, verdict.hints.mistake());
}

} // namespace quadrivo
