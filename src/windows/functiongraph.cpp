/*
 * Runs one window for several kinds of graph exercise, switched by a table with a row per mode.
 * enter() applies the row: it sets the mode, lays out the formula row for curves or for a line,
 * and then adjusts timer, buttons and message; it poses no task itself. newTask() and
 * newLineTask() draw a task, read its typical mistakes and paint the plot, and check() and
 * checkLine() judge the boxes against what was stored then. Results leave the window as signals,
 * so the score is counted elsewhere. The curve and line tasks share the plot, the factor and
 * middle boxes, the message and the hint line, which is why each new task resets them.
 */
#include "windows/functiongraph.h"

#include "core/floaterror.h"
#include "core/linetask.h"
#include "core/modetable.h"
#include "core/score.h"
#include "draw/description.h"
#include "draw/screen.h"
#include "hints/topics.h"
#include "widgets/errorbox.h"
#include "widgets/fitting.h"
#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/fonts.h"
#include "widgets/texts.h"
#include "widgets/imageview.h"
#include "widgets/windowsetup.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <optional>
#include <utility>

namespace quadrivo {

namespace {

using functiongraph::Layout;
using functiongraph::Mode;

// Three states instead of a bool, so that a row can also leave a control or the timer as the
// previous mode left it.
enum class Change { Keep, Off, On };

// What entering a mode does beyond its caption and layout.
struct ModeSteps {
    // The key by which enter() finds the row.
    Mode mode;
    Change timer;
    Change checkButton;             // "&Prüfen" / "&Berechnung" of the curve buttons
    const char *checkCaption;       // nullptr: unchanged
    // true hides the exponent box after the layout has shown it; false does nothing, so for
    // PowerFunction the box stays as enterCurveLayout() left it, visible.
    bool hideExponent;
    // Without a value the box keeps the size of the mode before: going from GeneralParabola to
    // PowerFunction it stays 45 wide.
    std::optional<QRect> factorBox; // left, top (unchanged), width, height
    // Concerns visibility, not text. Off lasts until check() shows the line again with its
    // verdict.
    Change message;                 // the message line
};

// One row per mode.
constexpr ModeSteps Steps[] = {
    {Mode::NormalParabola, Change::On, Change::Off, "&Prüfen", true,
     QRect(71, 24, 15, 24), Change::Off},
    {Mode::GeneralParabola, Change::On, Change::Off, "&Prüfen", true,
     QRect(51, 24, 45, 24), Change::Off},
    {Mode::PowerFunction, Change::Keep, Change::On, nullptr, false,
     std::nullopt, Change::Keep},
    {Mode::DemoNormalParabola, Change::Off, Change::Off, "&Berechnung",
     false, std::nullopt, Change::Off},
    {Mode::DemoGeneralParabola, Change::Off, Change::Off,
     "&Berechnung", true, QRect(51, 24, 45, 24), Change::Off},
    {Mode::DemoPowerFunction, Change::Keep, Change::Off, nullptr,
     false, std::nullopt, Change::Keep},
    {Mode::DemoExponentialFunction, Change::Keep, Change::Off,
     nullptr, false, std::nullopt, Change::Off},
    // The line layout shows its hint in the message line.
    {Mode::Line, Change::Keep, Change::Keep, nullptr, false, QRect(51, 24, 39, 24),
     Change::On},
};
// Steps is constexpr so that this test runs at compile time; a table that fails it does not build.
static_assert(OneRowPerMode(Steps));

// What the boxes of the formula row and the picture are for, as screen
// readers announce them; one row per layout, in the order of
// functiongraph::Layout. The names follow the layout of the mode entered.
struct Accessible {
    // The name is given in every row; the description is optional and nullptr where the name says
    // enough.
    const char *name;
    const char *description = nullptr;
};
struct RowNames {
    Accessible factor, middle, constant, exponent, plot;
};
// nameFormulaRow() takes the row by the layout's number, so reordering the rows or the layouts
// alone would give the boxes the names of another formula.
const RowNames Names[] = {
    // f(x) = [factor] x² + [middle] x + [constant]
    {{"Vorzeichen und Faktor vor x²", "Leer für 1, „-“ für -1"},
     {"Koeffizient vor x", "Brüche als gemischte Zahl, z. B. 1_1/2"},
     {"Konstante", "Brüche als gemischte Zahl, z. B. 1_1/2"},
     {"Exponent"},
     {"Parabel im Koordinatensystem"}},
    // f(x) = [factor] (x + [middle])^[exponent] + [constant]
    {{"Vorzeichen und Faktor vor der Klammer", "Leer für 1, „-“ für -1"},
     {"Summand in der Klammer"},
     {"Konstante"},
     {"Exponent"},
     {"Funktionsgraph im Koordinatensystem"}},
    // f(x) = [factor] x + [middle]; the constant and exponent boxes are hidden.
    {{"Steigung m", "Als gekürzter ungemischter Bruch"},
     {"y-Achsenabschnitt c", "Als gekürzter ungemischter Bruch"},
     {"Konstante"},
     {"Exponent"},
     {"Gerade im Koordinatensystem"}},
};

// Keep leaves the widget untouched; On and Off set its visibility whatever it was before.
void apply(Change change, QWidget *widget)
{
    if (change != Change::Keep)
        widget->setVisible(change == Change::On);
}

} // namespace

// Builds the controls of both layouts once; later modes just show, hide, move and relabel them.
// Neither button group is hidden here, so enter() has to choose one. The window keeps a reference
// to draws, which must outlive it.
FunctionGraphWindow::FunctionGraphWindow(Draws &draws, QWidget *parent)
    : QWidget(parent), draws_(draws)
{
    setUpWhiteWindow(this, QStringLiteral("Parabel"), qtext(functiongraph::Info(mode_).caption));
    setFont(uiFont(QStringLiteral("System"), 13));
    // The window is not visible yet, so Qt holds back the resize event until it is shown; by then
    // the panel and the hint line that resizeEvent() moves exist.
    resize(728, 509);
    maximizeWhenShown(this);

    const QFont arial = uiFont(QStringLiteral("Arial"), 19);
    const QFont courier = uiFont(QStringLiteral("Courier New"), 19, true);
    const QFont systemBold = uiFont(QStringLiteral("System"), 13, true);
    const QFont message = uiFont(QStringLiteral("System"), 19, true);

    plot_ = new ImageView(this, QStringLiteral("Image1"), QRect(8, 0, 353, 321));
    // The panel ends at 400 + 109 = 509, the window's height. resizeEvent() uses the same 109 to
    // keep it at the bottom edge, so the two must change together.
    bottomPanel_ = makePanel(this, QStringLiteral("Panel1"), QRect(0, 400, 728, 109), true);
    functionLabel_ =
        makeLabel(bottomPanel_, QStringLiteral("Label1"), {6, 26}, QStringLiteral("f(x) ="), &arial);
    factorEdit_ = makeEdit(bottomPanel_, QStringLiteral("Edit1"), QRect(56, 24, 30, 24));
    firstXLabel_ =
        makeLabel(bottomPanel_, QStringLiteral("Label3"), {104, 24}, QStringLiteral("x +"), &courier);
    squareLabel_ =
        makeLabel(bottomPanel_, QStringLiteral("Label5"), {115, 16}, QStringLiteral("2"), &courier);
    middleEdit_ = makeEdit(bottomPanel_, QStringLiteral("Edit2"), QRect(152, 26, 48, 24), &systemBold);
    secondXLabel_ =
        makeLabel(bottomPanel_, QStringLiteral("Label4"), {208, 26}, QStringLiteral("x +"), &courier);
    exponentEdit_ = makeEdit(bottomPanel_, QStringLiteral("Edit4"), QRect(216, 7, 17, 24));
    exponentEdit_->hide();
    constantEdit_ = makeEdit(bottomPanel_, QStringLiteral("Edit3"), QRect(248, 26, 53, 24));
    messageLabel_ = makeLabel(bottomPanel_, QStringLiteral("Label2"), {24, 72},
                              QString::fromUtf8(lines::Hint), &message);
    AnnounceTexts(messageLabel_);
    // Under the plot, its text over the formula row.
    hint_ = makeHintLine(this, {});
    PlaceHintUnderPlot(hint_, {728, 509}, {728, 509}, 109);

    curveButtons_ = makePanel(bottomPanel_, QStringLiteral("Panel2"), QRect(344, 16, 296, 49), false);
    checkButton_ = makeButton(curveButtons_, QStringLiteral("Button1"), QRect(32, 4, 105, 33),
                              QStringLiteral("&Prüfen"));
    // There is nothing to check yet; newTask() shows the button, or a mode whose row says On.
    checkButton_->hide();
    newButton_ =
        makeButton(curveButtons_, QStringLiteral("Button3"), QRect(152, 4, 57, 33), QStringLiteral("&Neu"));
    escButton_ =
        makeButton(curveButtons_, QStringLiteral("Button4"), QRect(224, 4, 65, 33), QStringLiteral("&ESC"));
    setAccessible(escButton_, CaptionAsName, ClosesTheWindow);

    lineButtons_ = makePanel(bottomPanel_, QStringLiteral("Panel3"), QRect(304, 52, 217, 49), false);
    lineCheckButton_ =
        makeButton(lineButtons_, QStringLiteral("Button5"), QRect(8, 8, 65, 33), QStringLiteral("&Prüfen"));
    lineNewButton_ =
        makeButton(lineButtons_, QStringLiteral("Button2"), QRect(81, 8, 57, 33), QStringLiteral("&Neu"));
    lineEscButton_ =
        makeButton(lineButtons_, QStringLiteral("Button6"), QRect(144, 8, 65, 33), QStringLiteral("&ESC"));
    setAccessible(lineEscButton_, CaptionAsName, ClosesTheWindow);
    // Has to come after the four boxes and the plot are created, since it names them all.
    nameFormulaRow(functiongraph::Info(mode_).layout);

    scoreClock_ = new QTimer(this);
    scoreClock_->setObjectName(QStringLiteral("Timer1"));
    // In milliseconds. The timer is only prepared here; it starts when a mode with the timer On is
    // entered.
    scoreClock_->setInterval(1000);

    // Tab order inside the bottom panel: the middle, constant and exponent
    // boxes, the curve buttons, the line buttons, the factor box.
    setTabChain({middleEdit_, constantEdit_, exponentEdit_, checkButton_, newButton_, escButton_,
                 lineCheckButton_, lineNewButton_, lineEscButton_, factorEdit_});
    // ClickFocus leaves the panel out of the Tab order, while a click on its background still
    // takes the focus out of the boxes.
    bottomPanel_->setFocusPolicy(Qt::ClickFocus);
    bottomPanel_->setFocus();
    // The window's first focus: named, and telling where Tab leads.
    setAccessible(bottomPanel_, "Funktionsgleichung", "Mit Tab zu den Eingabefeldern und Schaltflächen");

    connect(checkButton_, &QPushButton::clicked, this, &FunctionGraphWindow::check);
    connect(lineNewButton_, &QPushButton::clicked, this, &FunctionGraphWindow::newLineTask);
    connect(newButton_, &QPushButton::clicked, this, &FunctionGraphWindow::newTask);
    connect(escButton_, &QPushButton::clicked, this, &FunctionGraphWindow::stopAndHide);
    connect(lineCheckButton_, &QPushButton::clicked, this, &FunctionGraphWindow::checkLine);
    connect(lineEscButton_, &QPushButton::clicked, this, &FunctionGraphWindow::stopAndHide);
    connect(exponentEdit_, &QLineEdit::textChanged, this, &FunctionGraphWindow::turnOneHalfIntoSign);
    connect(scoreClock_, &QTimer::timeout, this, &FunctionGraphWindow::countSecond);

    startBlank();
}

void FunctionGraphWindow::startBlank()
{
    // The picture starts white; its bitmap waits for "Neu".
    plot_->showWhite();
    plot_->setAccessibleDescription(qtext(picture::BlankDescription));
}

// The order matters: the layout shows or hides whole groups first, and the row's own steps then
// correct single controls. For NormalParabola enterCurveLayout() shows the exponent box and
// hideExponent takes it away again; the other way round it would stay visible. The picture and the
// texts in the boxes are left alone until a new task is posed.
void FunctionGraphWindow::enter(Mode mode)
{
    const ModeSteps &steps = RowOf(Steps, mode);
    mode_ = mode;
    hint_->clear();
    // With Keep a running clock runs on, as from NormalParabola to PowerFunction, and a stopped
    // one stays stopped.
    if (steps.timer != Change::Keep)
        setTimerEnabled(steps.timer == Change::On);
    setWindowTitle(qtext(functiongraph::Info(mode).caption));
    nameFormulaRow(functiongraph::Info(mode).layout);
    if (functiongraph::Info(mode).layout == Layout::Line)
        enterLineLayout();
    else
        enterCurveLayout();
    apply(steps.checkButton, checkButton_);
    // Without a caption the button keeps its last one: from NormalParabola to PowerFunction it
    // still reads "&Prüfen".
    if (steps.checkCaption)
        checkButton_->setText(qtext(steps.checkCaption));
    if (steps.hideExponent)
        exponentEdit_->hide();
    if (steps.factorBox)
        factorEdit_->setGeometry(*steps.factorBox);
    // Comes after enterLineLayout(), which has put the hint text into the label that the Line row
    // now shows.
    apply(steps.message, messageLabel_);
    // A layout that hides the control with the focus starts at the panel,
    // as the window first did, so that the focus is never on nothing.
    if (QWidget *focus = focusWidget(); !focus || !focus->isVisibleTo(this))
        bottomPanel_->setFocus();
}

void FunctionGraphWindow::nameFormulaRow(Layout layout)
{
    const RowNames &names = Names[static_cast<int>(layout)];
    // Boxes the layout hides are named as well, so none keeps a name from the layout before.
    const std::pair<QWidget *, Accessible> controls[] = {
        {factorEdit_, names.factor}, {middleEdit_, names.middle}, {constantEdit_, names.constant},
        {exponentEdit_, names.exponent},
    };
    for (const auto &[control, text] : controls)
        setAccessible(control, text.name, text.description);
    // The picture keeps the description of what it shows until it is drawn
    // again.
    setAccessible(plot_, qtext(names.plot.name), plot_->accessibleDescription());
}

// Undoes enterLineLayout() for both curve layouts alike. What differs between them, the raised 2,
// the exponent box and the label texts, is settled by newTask().
void FunctionGraphWindow::enterCurveLayout()
{
    constantEdit_->show();
    exponentEdit_->show();
    secondXLabel_->show();
    squareLabel_->show();
    curveButtons_->show();
    lineButtons_->hide();
}

void FunctionGraphWindow::enterLineLayout()
{
    lineCheckButton_->show();
    constantEdit_->hide();
    exponentEdit_->hide();
    secondXLabel_->hide();
    squareLabel_->hide();
    lineButtons_->show();
    curveButtons_->hide();
    // A power task may have left "(x +" here, and a bracket has no place in the line's formula.
    setLabelText(firstXLabel_, QStringLiteral("x +"));
    // newTask() empties this label and the checks overwrite it, so the hint has to be set anew at
    // every entry.
    setLabelText(messageLabel_, qtext(lines::Hint));
}

// The isActive() test matters because QTimer::start() restarts a running timer. If a mode changes
// 700 ms into a second, the next tick still comes after 300 ms and not after another 1000.
void FunctionGraphWindow::setTimerEnabled(bool enabled)
{
    if (!enabled)
        scoreClock_->stop();
    else if (!scoreClock_->isActive())
        scoreClock_->start();
}

// Resets the formula row before drawing, so that no answer, verdict or hint of the last task
// stands beside the new picture. The layout comes from mode_, so enter() must have set the mode
// first.
void FunctionGraphWindow::newTask()
{
    checkButton_->show();
    messageLabel_->clear();
    hint_->clear();
    for (QLineEdit *e : {factorEdit_, middleEdit_, constantEdit_, exponentEdit_})
        emptyEdit(e);
    squareLabel_->setVisible(isQuadraticLayout());
    if (isQuadraticLayout()) {
        // Two blanks, because the raised 2 stands at 115, about one character right of this
        // label's start at 104; the second blank keeps the plus clear of it.
        setLabelText(firstXLabel_, QStringLiteral("x  +"));
        setLabelText(secondXLabel_, QStringLiteral("x +"));
        exponentEdit_->hide();
    } else {
        // Together with the boxes these read factor (x + middle) + constant, with the exponent box
        // raised behind the closing bracket.
        setLabelText(firstXLabel_, QStringLiteral("(x +"));
        setLabelText(secondXLabel_, QStringLiteral(") +"));
        exponentEdit_->show();
    }
    hint_->clear();
    task_.newTask(draws_, mode_);
    // Read from the task just drawn and kept for check(); the two must be renewed together, or an
    // answer would be compared with the mistakes of an earlier task.
    curveHints_ = hints::CurveHintsOf(task_, mode_);
    emit taskPosed();
    picture::Draw(plot_->canvas(), picture::FunctionGraph(task_, mode_));
    plot_->setAccessibleDescription(qtext(picture::DescribeFunctionGraph(task_, mode_)));
    // A demonstration's solution goes into the boxes at once; without one they stay empty for the
    // pupil. This must follow the emptying above.
    if (const auto solution = task_.demoSolution(mode_)) {
        // The quadratic layout hides the exponent box, so nothing is written to it.
        if (!isQuadraticLayout())
            exponentEdit_->setText(qtext(solution->exponent));
        middleEdit_->setText(qtext(solution->middle));
        constantEdit_->setText(qtext(solution->constant));
        factorEdit_->setText(qtext(solution->factor));
    }
}

// Passes the four texts to the task and carries out what comes back. The fill, the message and the
// verdict are each optional and handled independently, so an outcome may fill boxes without
// judging anything.
void FunctionGraphWindow::check()
{
    // The parabola modes hide the message line on entry, so it has to be shown before a verdict
    // can be seen.
    messageLabel_->show();
    const auto outcome = task_.check(
        mode_, {textOf(factorEdit_), textOf(middleEdit_), textOf(constantEdit_), textOf(exponentEdit_)});
    if (outcome.fill) {
        factorEdit_->setText(qtext(outcome.fill->factor));
        middleEdit_->setText(qtext(outcome.fill->middle));
        constantEdit_->setText(qtext(outcome.fill->constant));
    }
    if (outcome.message)
        setLabelText(messageLabel_, qtext(*outcome.message));
    // One check per task: the button comes back with the next newTask() or with a mode whose row
    // shows it.
    checkButton_->hide();
    // Tests whether there is a verdict at all; *outcome.right is the verdict. Without one neither
    // the hint line nor the signals are touched.
    if (outcome.right) {
        // A check that finds no mistake clears the line.
        showHints(*outcome.right ? hints::CheckHints{}
                                 : hints::CurveCheck(curveHints_, textOf(factorEdit_), textOf(middleEdit_),
                                                     textOf(constantEdit_)));
        const Outcome judged = *outcome.right ? Outcome::Right : Outcome::Wrong;
        // The session score hears just of outcomes marked as scored, while answered goes out for
        // every verdict.
        if (outcome.scored)
            emit scored(judged);
        emit answered(judged);
    }
}

// Runs at each change of the text, also when the code makes it, as when newTask() fills in a
// demonstration's exponent.
void FunctionGraphWindow::turnOneHalfIntoSign()
{
    OneHalfAsSign(exponentEdit_);
}

// The line counterpart of newTask(). The two points are the whole task: the picture, its
// description, the typical mistakes and the later judgement all start from them, so they are
// stored before any of these is made.
void FunctionGraphWindow::newLineTask()
{
    emptyEdit(factorEdit_);
    emptyEdit(middleEdit_);
    // Hidden, not emptied: checkLine() writes its verdict first and then shows the label again.
    messageLabel_->hide();
    task_.centreAxes();
    const lines::LinePoints points = lines::DrawLinePoints(draws_);
    firstPoint_ = points.first;
    secondPoint_ = points.second;
    hint_->clear();
    lineHints_ = hints::LineHintsOf(firstPoint_, secondPoint_);
    emit taskPosed();
    picture::Draw(plot_->canvas(), picture::StraightLine(firstPoint_, secondPoint_));
    plot_->setAccessibleDescription(qtext(picture::DescribeStraightLine(firstPoint_, secondPoint_)));
}

// Unlike check() it leaves its button visible, so the same line can be judged again after a
// correction, with a new answered signal each time.
void FunctionGraphWindow::checkLine()
{
    lines::LineJudgement judgement;
    try {
        judgement = lines::Judge(firstPoint_, secondPoint_, textOf(factorEdit_), textOf(middleEdit_));
    } catch (const FloatError &error) {
        // An entry that cannot be evaluated is reported and not judged: the early return skips
        // verdict, hint and signal, so it does not count as a wrong answer and the task stays
        // open.
        ReportError(this, QString::fromUtf8(error.what()));
        return;
    }
    setLabelText(messageLabel_, qtext(lines::VerdictText(judgement)));
    messageLabel_->show();
    // A hint for each box the verdict calls wrong (it takes an unreduced
    // slope as right); none clears the line.
    showHints(hints::LineCheck(lineHints_, textOf(factorEdit_), textOf(middleEdit_), judgement.m, judgement.c));
    // Only answered is emitted here, not scored.
    emit answered(judgement.right() ? Outcome::Right : Outcome::Wrong);
}

// hide() sends no close event, so closeEvent() would not stop the clock for this path. Once
// stopped, it runs again when a mode with the timer On is entered.
void FunctionGraphWindow::stopAndHide()
{
    scoreClock_->stop();
    hide();
}

void FunctionGraphWindow::countSecond()
{
    emit secondCounted();
}

void FunctionGraphWindow::closeEvent(QCloseEvent *event)
{
    // Closing stops the clock like "&ESC".
    scoreClock_->stop();
    event->accept();
}

// Puts the panel across the full width at the bottom: with an area of 1000 by 700 its top is at
// 700 - 109 = 591. The hint line is placed again because its room depends on the same sizes.
void FunctionGraphWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The bottom panel is aligned to the bottom edge.
    const QSize area = surfaceSize(this);
    bottomPanel_->setGeometry(0, area.height() - 109, area.width(), 109);
    PlaceHintUnderPlot(hint_, area, viewSize(this), 109);
}

// Serves both checks. Sets the text first, then places the line, then scrolls to where it now
// stands. With empty hints it clears the line and emits nothing.
void FunctionGraphWindow::showHints(const hints::CheckHints &hints)
{
    setStaticText(hint_, qtext(hints.text));
    PlaceHintUnderPlot(hint_, surfaceSize(this), viewSize(this), 109);
    // The hint and the boxes it speaks of, as much as a small screen shows.
    scrollIntoView({hint_, factorEdit_, middleEdit_, constantEdit_}, 8);
    // mistakeNamed goes out only for a wrong answer recognised as a typical mistake.
    if (!hints.mistake.empty())
        emit mistakeNamed(hints.mistake);
}

} // namespace quadrivo
