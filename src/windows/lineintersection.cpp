/*
 * Runs the exercise on two lines f and g and their intersection S, with one set of controls for
 * two modes. In the graph mode the lines are drawn, and check() judges the four coefficients
 * entered for them; in the equation mode the coefficients are given, and entering x and y of S
 * unlocks the picture and the solution. enter() only arranges the controls, while newTask() fills
 * them from task_, which the later checks, hints and drawings read. Signals tell the outside when
 * a task is posed, answered or a mistake is named.
 */
#include "windows/lineintersection.h"

#include "core/linetask.h"
#include "core/modetable.h"
#include "draw/description.h"
#include "draw/screen.h"
#include "hints/topics.h"
#include "widgets/fitting.h"
#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/fonts.h"
#include "widgets/texts.h"
#include "widgets/imageview.h"
#include "widgets/windowsetup.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quadrivo {

namespace {

using intersection::Mode;

// Shared by the constructor, resizeEvent() and the placing of the hint. At the starting height of
// 509 the panel begins at 509 - 108 = 401, which leaves 80 pixels below the plot's lower edge at
// 321.
constexpr int PanelHeight = 108;

// What entering a mode shows and hides besides the controls both modes show.
struct ModeSteps {
    Mode mode;
    bool plot;            // the picture
    bool graphButtons;    // "&Prüfen" and "&Neu" of the graph mode
    bool equationButtons; // "&Prüfen" and "&Neu" of the equation mode, over the graph buttons
};

// Each row turns on exactly one pair of buttons, as the two pairs overlap. The equation mode
// starts without the picture, since the picture would give S away.
constexpr ModeSteps Steps[] = {
    {Mode::FromGraphs, true, true, false},
    {Mode::FromEquations, false, false, true},
};
// enter() looks its row up by mode, so a mode added without a row should stop the build here.
static_assert(OneRowPerMode(Steps));

} // namespace

LineIntersectionWindow::LineIntersectionWindow(Draws &draws, QWidget *parent)
    : QWidget(parent), draws_(draws)
{
    setUpWhiteWindow(this, QStringLiteral("gleichung"), qtext(intersection::StartCaption));
    setFont(uiFont(QStringLiteral("System"), 13));
    // The window is still hidden, so Qt holds the resize event back until it is shown. By then the
    // panel and the hint that resizeEvent() moves have been made.
    resize(760, 509);
    maximizeWhenShown(this);

    const QFont arial = uiFont(QStringLiteral("Arial"), 19);
    const QFont systemBold = uiFont(QStringLiteral("System"), 13, true);
    const QFont message = uiFont(QStringLiteral("System"), 19, true);
    const QString emptyPoint = qtext(intersection::EmptyPoint);

    plot_ = new ImageView(this, QStringLiteral("Image1"), QRect(8, 0, 353, 321));
    setAccessible(plot_, "Geraden f und g im Koordinatensystem", picture::BlankDescription);
    bottomPanel_ =
        makePanel(this, QStringLiteral("Panel1"), QRect(0, 509 - PanelHeight, 760, PanelHeight), true);
    fLabel_ = makeLabel(bottomPanel_, QStringLiteral("Label1"), {8, 10},
                        QStringLiteral("f(x) =          x  +"), &arial);
    fSlopeEdit_ = makeEdit(bottomPanel_, QStringLiteral("Edit1"), QRect(55, 10, 39, 24));
    setAccessible(fSlopeEdit_, "Steigung m von f", "Blaue Gerade");
    fInterceptEdit_ = makeEdit(bottomPanel_, QStringLiteral("Edit2"), QRect(138, 10, 39, 24), &systemBold);
    setAccessible(fInterceptEdit_, "y-Achsenabschnitt c von f", "Blaue Gerade");
    fColourLabel_ = makeLabel(bottomPanel_, QStringLiteral("Label5"), {189, 16}, QStringLiteral("blau"));
    gLabel_ = makeLabel(bottomPanel_, QStringLiteral("Label4"), {4, 40},
                        QStringLiteral("g(x) =          x  +"), &arial);
    gSlopeEdit_ = makeEdit(bottomPanel_, QStringLiteral("Edit3"), QRect(55, 40, 40, 24));
    setAccessible(gSlopeEdit_, "Steigung m von g", "Grüne Gerade");
    gInterceptEdit_ = makeEdit(bottomPanel_, QStringLiteral("Edit4"), QRect(138, 40, 40, 24));
    setAccessible(gInterceptEdit_, "y-Achsenabschnitt c von g", "Grüne Gerade");
    // Stays hidden until the first enter() shows it.
    gInterceptEdit_->hide();
    gColourLabel_ = makeLabel(bottomPanel_, QStringLiteral("Label7"), {189, 43}, QStringLiteral("grün"));
    // Made before the boxes for x and y, so that they lie over the gaps in its text.
    pointFrameLabel_ = makeLabel(bottomPanel_, QStringLiteral("Label3"), {242, 40}, emptyPoint, &arial);
    pointXEdit_ = makeEdit(bottomPanel_, QStringLiteral("Edit5"), QRect(265, 42, 40, 24));
    setAccessible(pointXEdit_, "x-Koordinate des Schnittpunkts S");
    pointYEdit_ = makeEdit(bottomPanel_, QStringLiteral("Edit6"), QRect(313, 42, 40, 24));
    setAccessible(pointYEdit_, "y-Koordinate des Schnittpunkts S");
    // This second label carries the solution. Its text can be set early, as the label is hidden
    // with each new task and shown again by reveal().
    pointLabel_ = makeLabel(bottomPanel_, QStringLiteral("Label9"), {378, 42}, emptyPoint, &arial);
    AnnounceTexts(pointLabel_);
    fMessageLabel_ =
        makeLabel(bottomPanel_, QStringLiteral("Label2"), {8, 69}, qtext(lines::Hint), &message);
    AnnounceTexts(fMessageLabel_);
    gMessageLabel_ = makeLabel(bottomPanel_, QStringLiteral("Label6"), {9, 86}, QString());
    AnnounceTexts(gMessageLabel_);
    showPointButton_ = makeButton(bottomPanel_, QStringLiteral("Button7"), QRect(231, 4, 89, 33),
                                  QStringLiteral("&S anzeigen"));
    setAccessible(showPointButton_, CaptionAsName, "Zeigt den Schnittpunkt S von f und g");

    // A button group that neither mode shows; its buttons do nothing.
    unusedButtons_ = makePanel(bottomPanel_, QStringLiteral("Panel2"), QRect(552, 4, 217, 37), false);
    unusedCheckButton_ = makeButton(unusedButtons_, QStringLiteral("Button1"), QRect(2, 0, 65, 33),
                                    QStringLiteral("&Prüfen"));
    unusedEscButton_ = makeButton(unusedButtons_, QStringLiteral("Button4"), QRect(144, 0, 65, 33),
                                  QStringLiteral("&ESC"));
    unusedNewButton_ = makeButton(unusedButtons_, QStringLiteral("Button3"), QRect(69, 0, 57, 33),
                                  QStringLiteral("&Neu"));
    unusedButtons_->hide();

    graphButtons_ = makePanel(bottomPanel_, QStringLiteral("Panel3"), QRect(328, 4, 217, 37), false);
    graphCheckButton_ = makeButton(graphButtons_, QStringLiteral("Button5"), QRect(2, 0, 65, 33),
                                   QStringLiteral("&Prüfen"));
    graphNewButton_ =
        makeButton(graphButtons_, QStringLiteral("Button2"), QRect(69, 0, 57, 33), QStringLiteral("&Neu"));
    // A child of the graph button group, yet needed in both modes. The group itself therefore has
    // to stay visible, and enter() hides only its other two buttons.
    escButton_ =
        makeButton(graphButtons_, QStringLiteral("Button6"), QRect(144, 0, 65, 33), QStringLiteral("&ESC"));
    setAccessible(escButton_, CaptionAsName, ClosesTheWindow);
    // Made after the graph buttons, so they lie over them.
    equationCheckButton_ = makeButton(bottomPanel_, QStringLiteral("Button9"), QRect(336, 4, 65, 33),
                                      QStringLiteral("&Prüfen"));
    setAccessible(equationCheckButton_, CaptionAsName,
                  "Zeigt die Geraden und S, sobald x und y von S eingegeben sind");
    equationNewButton_ = makeButton(bottomPanel_, QStringLiteral("Button8"), QRect(408, 4, 57, 33),
                                    QStringLiteral("&Neu"));

    // Under the plot, its text over the equation rows.
    hint_ = makeHintLine(this, {});
    PlaceHintUnderPlot(hint_, {760, 509}, {760, 509}, PanelHeight);

    // Holds the buttons of both modes; Tab passes over those that are hidden at the moment.
    setTabChain({fSlopeEdit_, fInterceptEdit_, gSlopeEdit_, gInterceptEdit_, pointXEdit_, pointYEdit_,
                 showPointButton_, graphCheckButton_, graphNewButton_, escButton_, equationCheckButton_,
                 equationNewButton_});
    bottomPanel_->setFocusPolicy(Qt::ClickFocus);
    bottomPanel_->setFocus();
    // The window's first focus: named, and telling where Tab leads.
    setAccessible(bottomPanel_, "Gleichungen von f und g", "Mit Tab zu den Eingabefeldern und Schaltflächen");

    // Each button passes its own mode, so the slots do not depend on mode_.
    connect(graphNewButton_, &QPushButton::clicked, this, [this] { newTask(Mode::FromGraphs); });
    connect(graphCheckButton_, &QPushButton::clicked, this, &LineIntersectionWindow::check);
    // Hiding keeps the window with its task and entries, so it can be shown again as it was left.
    connect(escButton_, &QPushButton::clicked, this, &LineIntersectionWindow::hide);
    connect(showPointButton_, &QPushButton::clicked, this, [this] { reveal(Mode::FromGraphs); });
    connect(equationNewButton_, &QPushButton::clicked, this, [this] { newTask(Mode::FromEquations); });
    connect(equationCheckButton_, &QPushButton::clicked, this, &LineIntersectionWindow::revealIfPointEntered);
    // textChanged also fires when the program sets the text, so an intercept filled in by
    // newTask() passes through here too.
    connect(gInterceptEdit_, &QLineEdit::textChanged, this, &LineIntersectionWindow::turnOneHalfIntoSign);

    startBlank();
}

void LineIntersectionWindow::startBlank()
{
    // The picture starts white; its bitmap waits for "Neu".
    plot_->showWhite();
}

// Changes the layout, not the task: task_, the boxes and the verdict texts keep what they held,
// and only the hint is cleared.
void LineIntersectionWindow::enter(Mode mode)
{
    const ModeSteps &steps = RowOf(Steps, mode);
    mode_ = mode;
    hint_->clear();
    setWindowTitle(qtext(intersection::Info(mode).caption));
    plot_->setVisible(steps.plot);
    graphCheckButton_->setVisible(steps.graphButtons);
    graphNewButton_->setVisible(steps.graphButtons);
    equationCheckButton_->setVisible(steps.equationButtons);
    equationNewButton_->setVisible(steps.equationButtons);
    for (QWidget *w : QList<QWidget *>{gSlopeEdit_, gInterceptEdit_, gLabel_, fColourLabel_, graphButtons_})
        w->show();
    unusedButtons_->hide();
    // A layout that hides the control with the focus starts at the panel,
    // as the window first did, so that the focus is never on nothing.
    if (QWidget *focus = focusWidget(); !focus || !focus->isVisibleTo(this))
        bottomPanel_->setFocus();
}

// The part of a new task that both modes share. It reads the end points from task_, so
// task_.newTask() has to come first, and it empties the coefficient boxes, so the equation mode
// can fill them only afterwards.
void LineIntersectionWindow::showNewTask()
{
    for (QLineEdit *e : {fSlopeEdit_, fInterceptEdit_, gSlopeEdit_, gInterceptEdit_})
        emptyEdit(e);
    // Hides what belongs to the previous task, above all the label that may still show its
    // solution.
    for (QWidget *w : {fMessageLabel_, pointLabel_, gMessageLabel_})
        w->hide();
    showPointButton_->hide();
    hint_->clear();
    // Worked out once per task and used again by HintsFor() at every check.
    fHints_ = hints::LineHintsOf(task_.fStart(), task_.fEnd());
    gHints_ = hints::LineHintsOf(task_.gStart(), task_.gEnd());
    // Drawn in the equation mode as well, where the picture is hidden, so that reveal() only has
    // to show it.
    drawLines();
}

void LineIntersectionWindow::drawLines()
{
    picture::Draw(plot_->canvas(), picture::Intersection(task_));
    plot_->setAccessibleDescription(qtext(picture::DescribeIntersection(task_)));
}

void LineIntersectionWindow::newTask(Mode mode)
{
    const bool fromGraph = intersection::Info(mode).fromGraph;
    // The graph mode never reads the boxes for S, so it leaves their contents alone.
    if (!fromGraph) {
        emptyEdit(pointXEdit_);
        emptyEdit(pointYEdit_);
    }
    task_.newTask(draws_, mode);
    // A directly connected slot runs before the controls are refreshed: task_ is new, but the
    // boxes and the picture are still the old ones.
    emit taskPosed();
    showNewTask();
    if (fromGraph)
        return;
    // Has to follow showNewTask(), which has just hidden this label.
    setLabelText(fMessageLabel_, qtext(intersection::EquationHint));
    fMessageLabel_->show();
    // A reveal of the previous task may have left the picture visible.
    plot_->hide();
    const intersection::Equations equations = task_.equations();
    // The order has to match equations.coefficients: slope and intercept of f, then those of g.
    QLineEdit *const rows[] = {fSlopeEdit_, fInterceptEdit_, gSlopeEdit_, gInterceptEdit_};
    for (int i = 0; i < 4; ++i)
        rows[i]->setText(qtext(equations.coefficients[i]));
    // The solution is put in place while the label is hidden; reveal() shows it.
    setLabelText(pointLabel_, qtext(equations.point));
}

void LineIntersectionWindow::check()
{
    // Indices 0 and 1 belong to f, 2 and 3 to g. HintsFor() relies on the same order.
    const std::array<std::string, 4> boxes{textOf(fSlopeEdit_), textOf(fInterceptEdit_), textOf(gSlopeEdit_),
                                           textOf(gInterceptEdit_)};
    const intersection::GraphCheck check = task_.check(boxes);
    setLabelText(fMessageLabel_, qtext(check.f));
    fMessageLabel_->show();
    // Without a verdict on g, its label and the button for S stay as the last check or new task
    // left them.
    if (check.g) {
        showPointButton_->show();
        setLabelText(gMessageLabel_, qtext(*check.g));
        gMessageLabel_->show();
    }
    // Sets the text only; the label appears once the learner asks for S.
    if (check.point)
        setLabelText(pointLabel_, qtext(*check.point));
    // Without a drawn task the verdict texts above still appear, but no hint is given and no
    // answer is reported.
    if (!task_.drawn())
        return;
    // A check that finds no mistake clears the line.
    showHints(check.right ? hints::CheckHints{} : HintsFor(boxes));
    // Comes after showHints(), so a named mistake is reported before the outcome it belongs to.
    emit answered(check.right ? Outcome::Right : Outcome::Wrong);
}

// Looks for exchanged lines first. If the entries for f and g are swapped, that one hint replaces
// the hints for single boxes, which would otherwise object to entries that are right for the other
// line.
hints::CheckHints LineIntersectionWindow::HintsFor(const std::array<std::string, 4> &boxes) const
{
    if (auto swapped = hints::SwappedLinesHint(task_.fStart(), task_.fEnd(), task_.gStart(), task_.gEnd(), boxes))
        return hints::Gathered({{swapped, {}}});
    // A hint for each box the verdict calls wrong (it takes an unreduced
    // slope as right), each line's under its name.
    const lines::LineJudgement f = lines::Judge(task_.fStart(), task_.fEnd(), boxes[0], boxes[1]);
    const lines::LineJudgement g = lines::Judge(task_.gStart(), task_.gEnd(), boxes[2], boxes[3]);
    return hints::Joined(hints::Named("Gerade f", hints::LineCheck(fHints_, boxes[0], boxes[1], f.m, f.c)),
                         hints::Named("Gerade g", hints::LineCheck(gHints_, boxes[2], boxes[3], g.m, g.c)));
}

void LineIntersectionWindow::showHints(const hints::CheckHints &hints)
{
    setStaticText(hint_, qtext(hints.text));
    PlaceHintUnderPlot(hint_, surfaceSize(this), viewSize(this), PanelHeight);
    // The hint and the boxes it speaks of, as much as a small screen shows.
    scrollIntoView({hint_, fSlopeEdit_, gInterceptEdit_}, 8);
    // A right check passes empty hints, so it clears the line and names no mistake.
    if (!hints.mistake.empty())
        emit mistakeNamed(hints.mistake);
}

// Asks only whether the point has been entered, not whether it is right. Until PointEntered()
// accepts both texts, the button does nothing.
void LineIntersectionWindow::revealIfPointEntered()
{
    if (intersection::PointEntered(textOf(pointXEdit_), textOf(pointYEdit_)))
        reveal(Mode::FromEquations);
}

// Shows what is already prepared: the label's text comes from check() in the graph mode and from
// newTask() in the equation mode. The outcome is reported as revealed, whatever was entered.
void LineIntersectionWindow::reveal(Mode mode)
{
    if (!intersection::Info(mode).fromGraph)
        plot_->show();
    pointLabel_->show();
    emit answered(Outcome::Revealed);
}

void LineIntersectionWindow::turnOneHalfIntoSign()
{
    OneHalfAsSign(gInterceptEdit_);
}

void LineIntersectionWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The bottom panel is aligned to the bottom edge.
    const QSize area = surfaceSize(this);
    // For an area 1000 pixels high the panel starts at 1000 - 108 = 892. In an area lower than the
    // panel the top becomes negative, so the panel's upper part is cut off and its lower edge
    // stays in place.
    bottomPanel_->setGeometry(0, area.height() - PanelHeight, area.width(), PanelHeight);
    PlaceHintUnderPlot(hint_, area, viewSize(this), PanelHeight);
}

} // namespace quadrivo
