/*
 * Builds a fixed-size dialog and joins its buttons to the task object. A new task goes from task_
 * to the equation line. An answer goes from the two boxes to task_, which supplies both the
 * message and the verdict, and then on to listeners as signals. The constructor leaves a blank
 * equation on display, so an equation appears once newTask has run.
 */
#include "windows/quadraticequation.h"

#include "core/modetable.h"
#include "hints/topics.h"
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

using quadratic::Mode;

// One row per mode, looked up by enter through RowOf, so that a difference between the modes is a
// table entry and not a branch on the mode.
struct ModeRow {
    Mode mode;
    bool showsCheck; // shows "Prüfen"; the demonstration has none
};

constexpr ModeRow Modes[] = {
    {Mode::Exercise, true},
    {Mode::Demo, false},
};
// Checked at compile time, because enter uses the row it looks up without testing for a missing
// one.
static_assert(OneRowPerMode(Modes));

} // namespace

QuadraticEquationWindow::QuadraticEquationWindow(Draws &draws, QWidget *parent)
    : QDialog(parent), draws_(draws)
{
    setObjectName(QStringLiteral("qgleichung"));
    setWindowTitle(QStringLiteral("Quadratische Gleichung"));
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 16, true));
    QPalette pal = palette();
    // Labels inherit this palette, so their text stays black even where the desktop theme would
    // choose a light colour.
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    // A parentless dialog is centred on the screen when first shown.
    setFixedSize(367, 247);

    const QFont big = uiFont(QStringLiteral("MS Sans Serif"), 19, true);

    equationLabel_ =
        makeLabel(this, QStringLiteral("Label1"), {72, 24}, qtext(quadratic::BlankEquation), &big);
    // The two spaces in the caption leave room for the subscript, a separate label 13 pixels to
    // the right and 16 below.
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
    // The boxes end at x = 128 + 73 = 201 and the window is 367 wide, so the line from 212 to 360
    // fits between them. Its bottom at 172 stays above the message line at 176.
    hint_ = makeHintLine(this, {212, 64, 148, 108}, &small);

    setTabChain({escButton_, helpButton_, x1Edit_, x2Edit_, checkButton_, newButton_});
    // The tab chain starts at the Esc button, so the focus is put into the first answer box
    // explicitly.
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
    // Each mode empties its own label here; the other label keeps its text.
    setLabelText(isExercise ? messageLabel_ : demoLabel_, QString());
}

void QuadraticEquationWindow::newTask()
{
    emptyEdit(x1Edit_);
    emptyEdit(x2Edit_);
    setLabelText(messageLabel_, QString());
    hint_->clear();
    task_.newTask(draws_);
    // Sent when task_ already holds the new equation but the label does not yet show it; a
    // directly connected slot should read the task, not the label.
    emit taskPosed();
    setLabelText(equationLabel_, qtext(task_.equation()));
}

void QuadraticEquationWindow::check()
{
    const std::string x1 = textOf(x1Edit_);
    const std::string x2 = textOf(x2Edit_);
    setLabelText(messageLabel_, qtext(task_.check(x1, x2)));
    const bool right = task_.isRight(x1, x2);
    // A hint is looked for only after a wrong pair. No hint gives an empty text below, which also
    // removes the hint of an earlier attempt.
    const std::optional<hints::Hint> hint = right ? std::nullopt : hints::QuadraticHint(task_, x1, x2);
    setStaticText(hint_, hint ? qtext(hint->text) : QString());
    // The hint beside the boxes on a screen too small for the window.
    scrollIntoView({hint_, x1Edit_, x2Edit_}, 8);
    if (hint)
        emit mistakeNamed(hint->id);
    emit answered(right ? Outcome::Right : Outcome::Wrong);
}

} // namespace quadrivo
