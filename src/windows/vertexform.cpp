/*
 * Builds and runs an exercise in which a learner rewrites a quadratic function in vertex form,
 * names its vertex and sets a matching parabola with three sliders. Construction lays out the
 * exercise, then the worksheet panel, then the tab chain; after that, signals from buttons,
 * sliders and edits drive everything. The shared state is task_: newTask() replaces it, and the
 * checks and the worksheet lines read it. In the worksheet, text flows downwards, as a changed box
 * rebuilds a formula line below it, until copyResult() carries the last line back into the
 * exercise. The sliders are independent of the task until check() compares them with it.
 */
#include "windows/vertexform.h"

#include "hints/topics.h"

#include "core/vertexformhelp.h"
#include "draw/description.h"
#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/fitting.h"
#include "widgets/fonts.h"
#include "widgets/texts.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace quadrivo {

namespace {

// Makes a slider over the whole numbers -10 to 10, starting at 0. What one position is worth is up
// to the reader: the stretch slider counts halves, so its ends mean -5 and 5, while the two shift
// sliders count whole units.
QSlider *trackBar(QWidget *parent, const char *name, const QRect &geometry, bool ticks)
{
    auto *bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(-10, 10);
    bar->setValue(0);
    bar->setSingleStep(1);
    // A page step is two positions: it changes the stretch factor by 1, but a shift by 2.
    bar->setPageStep(2);
    bar->setTickInterval(1);
    bar->setTickPosition(ticks ? QSlider::TicksBelow : QSlider::NoTicks);
    bar->setGeometry(geometry);
    return bar;
}

QLineEdit *edit(QWidget *parent, const char *name, const QRect &geometry, const QFont &font)
{
    return makeEdit(parent, QString::fromLatin1(name), geometry, &font);
}

} // namespace

// Keeps a reference to draws, so the caller's object must outlive the window. The widget pointers
// have no initial values in the class, so nothing may use them before the two build methods have
// run; chainTabOrder() needs the controls of both and therefore comes last.
VertexFormWindow::VertexFormWindow(Draws &draws, QWidget *parent)
    : LargePlotWindow(parent), draws_(draws)
{
    setUpWindow(QStringLiteral("Unitscheitel"), QStringLiteral("Scheitelpunktform"), {1294, 716});
    setFont(uiFont(QStringLiteral("Arial Narrow"), 13));

    buildExercise();
    buildHelpPanel();
    chainTabOrder();
}

// Places the controls at fixed coordinates. The verdict and solution labels start empty: newTask()
// fills the solutions and check() the verdicts. The signals are connected at the end, when each
// control that a handler touches exists.
void VertexFormWindow::buildExercise()
{
    const QFont narrow16 = uiFont(QStringLiteral("Arial Narrow"), 16);

    taskLabel_ = makeStaticText(this, QStringLiteral("StaticText1"), {728, 24, 257, 29}, QString(), &narrow16);
    vertexFormCaption_ = makeStaticText(this, QStringLiteral("StaticText7"), {728, 63, 184, 25},
                                        QStringLiteral("Scheitelpunktform:"));
    answerPrefix_ = makeStaticText(this, QStringLiteral("StaticText6"), {728, 100, 41, 25}, QStringLiteral("f(x)="));
    vertexFormEdit_ = edit(this, "Edit1", {770, 96, 224, 28}, narrow16);
    setAccessible(vertexFormEdit_, "Scheitelpunktform", "Ohne f(x)=, z. B. -1,5(x-2)²+5");
    vertexFormVerdict_ = makeStaticText(this, QStringLiteral("StaticText4"), {728, 143, 276, 25}, QString());
    AnnounceTexts(vertexFormVerdict_);
    solutionPrefix_ = makeStaticText(this, QStringLiteral("StaticText5"), {728, 176, 41, 25}, QStringLiteral("f(x)="));
    solutionLabel_ = makeStaticText(this, QStringLiteral("StaticText2"), {776, 176, 267, 24}, QString());
    vertexCaption_ = makeStaticText(this, QStringLiteral("StaticText8"), {728, 224, 115, 27},
                                    QStringLiteral("Scheitelpunkt:"));
    vertexEdit_ = edit(this, "Edit2", {841, 219, 135, 28}, narrow16);
    setAccessible(vertexEdit_, "Scheitelpunkt", "Z. B. S(-3|5)");
    vertexVerdict_ = makeStaticText(this, QStringLiteral("StaticText9"), {728, 264, 262, 24}, QString());
    AnnounceTexts(vertexVerdict_);
    solutionVertexLabel_ = makeStaticText(this, QStringLiteral("StaticText3"), {728, 296, 65, 24}, QString());
    stretchValueLabel_ = makeStaticText(this, QStringLiteral("StaticText14"), {992, 320, 28, 25}, QStringLiteral("0"));
    stretchValueLabel_->hide();
    stretchCaption_ = makeStaticText(this, QStringLiteral("StaticText11"), {728, 344, 153, 19},
                                     QStringLiteral("Streckfaktor:"));
    // The position counts halves, because a slider holds only whole numbers: position 3 stands for
    // a factor of 1.5. Code that reads this slider must divide by 2 or pass the value on as a
    // number of halves.
    stretchBar_ = trackBar(this, "TrackBar1", {912, 344, 171, 46}, false);
    setAccessible(stretchBar_, "Streckfaktor", "In halben Schritten: der Wert geteilt durch 2");
    xShiftCaption_ = makeStaticText(this, QStringLiteral("StaticText12"), {728, 400, 153, 27},
                                    QStringLiteral("x-Verschiebung:"));
    // Here and on the y slider a position goes unchanged into the drawing and the verdict as a
    // coordinate of the vertex.
    xShiftBar_ = trackBar(this, "TrackBar2", {912, 400, 171, 46}, true);
    setAccessible(xShiftBar_, "x-Verschiebung", "x des Scheitelpunkts der gezeichneten Parabel");
    yShiftCaption_ = makeStaticText(this, QStringLiteral("StaticText13"), {728, 462, 153, 24},
                                    QStringLiteral("y-Verschiebung:"));
    yShiftBar_ = trackBar(this, "TrackBar3", {912, 456, 171, 46}, true);
    setAccessible(yShiftBar_, "y-Verschiebung", "y des Scheitelpunkts der gezeichneten Parabel");
    parabolaVerdict_ = makeStaticText(this, QStringLiteral("StaticText10"), {728, 512, 270, 25}, QString());
    AnnounceTexts(parabolaVerdict_);
    newButton_ = makeButton(this, QStringLiteral("Button1"), {728, 560, 75, 25}, QStringLiteral("&Neu"));
    helpButton_ = makeButton(this, QStringLiteral("Button3"), {848, 560, 75, 25}, QStringLiteral("&Hilfe"));
    setAccessible(helpButton_, CaptionAsName, "Öffnet das Arbeitsblatt zur quadratischen Ergänzung");
    checkButton_ = makeButton(this, QStringLiteral("Button2"), {968, 560, 91, 25}, QStringLiteral("&Prüfen"));
    closeButton_ = makeKindButton(this, QStringLiteral("BitBtn1"), {968, 608, 115, 30}, ButtonKind::Close);
    // The hints of a wrong answer, a paragraph each, right of the answer
    // boxes and above the track bars, where the worksheet does not cover
    // them: seen together with the boxes on a small screen.
    hint_ = makeHintLine(this, {1052, 60, 234, 230});
    setAccessible(closeButton_, CaptionAsName, ClosesTheWindow);
    // Empty until "Neu"; then the description says what the picture shows:
    // the parabola the track bars set.
    setAccessible(plotImage_, "Parabel im Koordinatensystem", picture::BlankDescription);

    connect(newButton_, &QPushButton::clicked, this, &VertexFormWindow::newTask);
    connect(checkButton_, &QPushButton::clicked, this, &VertexFormWindow::check);
    connect(helpButton_, &QPushButton::clicked, this, &VertexFormWindow::openHelp);
    // The close button ends the modal showing; the window keeps its state.
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    // A slider emits valueChanged only when its position really changes, so setting one to the
    // value it already has redraws nothing. newTask() has to allow for this.
    connect(stretchBar_, &QSlider::valueChanged, this, &VertexFormWindow::stretchMoved);
    connect(xShiftBar_, &QSlider::valueChanged, this, &VertexFormWindow::xShiftMoved);
    connect(yShiftBar_, &QSlider::valueChanged, this, &VertexFormWindow::yShiftMoved);
}

// Builds the worksheet with the panel as parent of its controls. They therefore show and hide with
// it, and their rectangles count from its corner: with the panel at (656, 296), the factor box at
// (296, 52) lies at (952, 348) in the panel's own parent.
void VertexFormWindow::buildHelpPanel()
{
    helpPanel_ = makeHelpPanel({656, 296, 632, 409});
    helpPanel_->setLineWidth(2);

    QWidget *p = helpPanel_;
    const QFont line = uiFont(QStringLiteral("Arial"), 23);
    const QFont narrow21 = uiFont(QStringLiteral("Arial Narrow"), 21);
    const QFont narrow19 = uiFont(QStringLiteral("Arial Narrow"), 19);
    const QFont arial16 = uiFont(QStringLiteral("Arial"), 16);
    const QFont narrow13 = uiFont(QStringLiteral("Arial Narrow"), 13);
    // The entries are indexed from 0, one per step, so the line of step 3 is start[2].
    const auto start = vertexhelp::StartLines();

    helpTaskLabel_ = makeStaticText(p, QStringLiteral("StaticText20"), {246, 8, 296, 32},
                                    QStringLiteral("f(x)="), &line);
    step1Hint_ = makeStaticText(p, QStringLiteral("StaticText15"), {8, 48, 220, 48},
                                QStringLiteral("Klammere den Faktor von x² aus den\n"
                                               "Summanden, die x enthalten, aus."),
                                nullptr, QColor(0xFF0000));
    // The boxes are fitted to this text by hand: the label runs from 246 to 542 across, and the
    // boxes cover 296 to 342 and 377 to 427 of it. A change to the font, a position or the spacing
    // of the text shifts the gaps away from the boxes.
    step1Line_ = makeStaticText(p, QStringLiteral("StaticText21"), {246, 54, 296, 30}, qtext(start[0]), &line);
    factorEdit_ = edit(p, "Edit9", {296, 52, 46, 33}, narrow21);
    setAccessible(factorEdit_, "Faktor vor der Klammer", "Schritt 1: Faktor von x² ausklammern");
    coefficientEdit_ = edit(p, "Edit3", {377, 52, 50, 33}, narrow21);
    setAccessible(coefficientEdit_, "Koeffizient von x in der Klammer", "Schritt 1: Faktor von x² ausklammern");
    step2Hint_ = makeStaticText(p, QStringLiteral("StaticText16"), {8, 104, 220, 105},
                                QStringLiteral("Berechne die quadratische Ergänzung,\n"
                                               "addiere sie in der Klammer und ziehe\n"
                                               "sie danach gleich wieder ab.\n"
                                               "So veränderst Du den Wert in der\n"
                                               "Klammer nicht."),
                                nullptr, QColor(0xFDFD85));
    // Taller than the other lines because boxes lie at two heights over it: the two squares at 135
    // and the side calculation at 186.
    step2Line_ = makeStaticText(p, QStringLiteral("StaticText22"), {238, 112, 376, 96}, qtext(start[1]), &line);
    addedSquareEdit_ = edit(p, "Edit5", {421, 135, 43, 31}, narrow19);
    setAccessible(addedSquareEdit_, "Addierte quadratische Ergänzung", "Schritt 2: quadratische Ergänzung");
    subtractedSquareEdit_ = edit(p, "Edit10", {465, 135, 40, 31}, narrow19);
    setAccessible(subtractedSquareEdit_, "Abgezogene quadratische Ergänzung", "Schritt 2: quadratische Ergänzung");
    // A side calculation for the learner alone: no handler is connected to this box and no formula
    // line reads it. It is only cleared with the rest of the worksheet.
    halfSquareEdit_ = edit(p, "Edit4", {379, 186, 35, 26}, arial16);
    setAccessible(halfSquareEdit_, "Nebenrechnung zur quadratischen Ergänzung",
                  "Schritt 2: Koeffizient von x, halbiert und quadriert");
    step3Hint_ = makeStaticText(p, QStringLiteral("StaticText17"), {8, 216, 220, 42},
                                QStringLiteral("Wende auf die ersten drei Summanden\n"
                                               "die Binomische Formel an."),
                                nullptr, QColor(0xFBD783));
    step3Line_ = makeStaticText(p, QStringLiteral("StaticText23"), {238, 223, 376, 30}, qtext(start[2]), &line);
    bracketNumberEdit_ = edit(p, "Edit6", {379, 220, 35, 33}, narrow21);
    setAccessible(bracketNumberEdit_, "Zahl in der quadrierten Klammer", "Schritt 3: Binomische Formel");
    subtractedAgainEdit_ = edit(p, "Edit11", {459, 221, 42, 33}, narrow21);
    setAccessible(subtractedAgainEdit_, "Abgezogene quadratische Ergänzung hinter der Klammer",
                  "Schritt 3: Binomische Formel");
    step4Hint_ = makeStaticText(p, QStringLiteral("StaticText18"), {8, 272, 220, 30},
                                QStringLiteral("Löse die äußere Klammer wieder auf. "), nullptr,
                                QColor(0xFF9D74));
    step4Line_ = makeStaticText(p, QStringLiteral("StaticText24"), {238, 271, 376, 30}, qtext(start[3]), &line);
    productEdit_ = edit(p, "Edit7", {414, 269, 67, 33}, narrow21);
    setAccessible(productEdit_, "Produkt aus Faktor und quadratischer Ergänzung",
                  "Schritt 4: äußere Klammer auflösen");
    step5Hint_ = makeStaticText(p, QStringLiteral("StaticText19"), {8, 312, 220, 30},
                                QStringLiteral("Verrechne die Konstanten."), nullptr, QColor(0xAAF4AA));
    step5Line_ = makeStaticText(p, QStringLiteral("StaticText25"), {238, 312, 304, 30}, qtext(start[4]), &line);
    constantEdit_ = edit(p, "Edit8", {406, 309, 48, 33}, narrow21);
    setAccessible(constantEdit_, "Konstante", "Schritt 5: Konstanten verrechnen");
    copyButton_ = makeButton(p, QStringLiteral("Button4"), {360, 360, 104, 30}, QStringLiteral("&Kopieren"),
                             &narrow13);
    setAccessible(copyButton_, CaptionAsName, "Übernimmt das Ergebnis in die Scheitelpunktform");
    closeHelpButton_ = makeKindButton(p, QStringLiteral("BitBtn2"), {496, 360, 107, 30}, ButtonKind::Close,
                                      QStringLiteral("Schließen"));
    setAccessible(closeHelpButton_, CaptionAsName, "Schließt das Arbeitsblatt");
    closeHelpButton_->setIconSize(QSize(16, 16));

    // The edits sit over the gaps of the formula lines.
    for (QLineEdit *e : {factorEdit_, coefficientEdit_, addedSquareEdit_, subtractedSquareEdit_, halfSquareEdit_,
                         bracketNumberEdit_, subtractedAgainEdit_, productEdit_, constantEdit_})
        e->raise();

    // The panel only hides on closing, so the worksheet keeps its entries until the next task.
    connect(closeHelpButton_, &QPushButton::clicked, this, &VertexFormWindow::closeHelp);
    connect(copyButton_, &QPushButton::clicked, this, &VertexFormWindow::copyResult);
    // Step 2 has two triggers because its line repeats both the factor and the coefficient. The
    // later lines each have one, the last box of the step above; whatever else a line needs, such
    // as the number in the bracket, is read from its box at that moment.
    connect(factorEdit_, &QLineEdit::textChanged, this, &VertexFormWindow::showStep2Line);
    connect(coefficientEdit_, &QLineEdit::textChanged, this, &VertexFormWindow::showStep2Line);
    connect(subtractedSquareEdit_, &QLineEdit::textChanged, this, &VertexFormWindow::showStep3Line);
    connect(subtractedAgainEdit_, &QLineEdit::textChanged, this, &VertexFormWindow::showStep4Line);
    connect(productEdit_, &QLineEdit::textChanged, this, &VertexFormWindow::showStep5Line);
}

// Sets the keyboard order, which differs from the order of construction. In the worksheet the side
// calculation comes before the two boxes that take its result, and copying comes after the last
// constant.
void VertexFormWindow::chainTabOrder()
{
    const QList<QWidget *> order{newButton_, stretchBar_, xShiftBar_, yShiftBar_, checkButton_, closeButton_,
                                 vertexFormEdit_, vertexEdit_, helpButton_, closeHelpButton_, factorEdit_,
                                 coefficientEdit_, halfSquareEdit_, addedSquareEdit_, subtractedSquareEdit_,
                                 bracketNumberEdit_, subtractedAgainEdit_, productEdit_, constantEdit_, copyButton_};
    setTabChain(order);
}

void VertexFormWindow::enter(Mode)
{
    // The one mode has no steps of its own.
}

// "Neu": a new task; answers, verdicts, track bars and worksheet start over.
void VertexFormWindow::newTask()
{
    // Clears the learner's old parabola first. If all three sliders already stand at 0, the resets
    // further down emit nothing, and this blank plot is what stays on display.
    draw(picture::LargePlot(), picture::DescribeLargePlot());
    // Everything below depends on the new task: the solution texts, the hints and also the edit
    // handlers that the worksheet reset sets off. It must be stored before any of them runs.
    task_ = vertexform::DrawTask(draws_);
    // A directly connected slot already gets the new task from task(), but the labels still show
    // the previous one at this point.
    emit taskPosed();
    // The solutions are written now and hidden just below, so that check() only has to show them.
    solutionLabel_->setText(qtext(task_.vertexForm()));
    taskLabel_->setText(qtext(task_.taskText()));
    solutionVertexLabel_->setText(qtext(task_.vertex()));
    solutionLabel_->hide();
    solutionVertexLabel_->hide();
    emptyEdit(vertexFormEdit_);
    emptyEdit(vertexEdit_);
    vertexFormVerdict_->clear();
    vertexVerdict_->clear();
    parabolaVerdict_->clear();
    hint_->clear();
    // Prepared once per task; check() then asks these hints to recognise what the learner typed.
    // Either of the two parts may be absent.
    hints_ = hints::VertexFormHintsOf(task_);
    // Each reset that moves a track bar redraws with the positions so far.
    stretchBar_->setValue(0);
    stretchValueLabel_->setText(QStringLiteral("0"));
    xShiftBar_->setValue(0);
    yShiftBar_->setValue(0);
    // Clearing the boxes can run the showStep handlers, which read task_, so this has to follow
    // the drawing of the new task.
    resetHelpPanel();
    // On a small screen the task comes into view with the boxes to fill,
    // once the press of "Neu" has brought the button into view.
    QTimer::singleShot(0, this, [this] { scrollIntoView({taskLabel_, vertexFormEdit_, vertexEdit_}, 8); });
}

// Redraws the plot from all three sliders, whichever of them moved.
void VertexFormWindow::drawLearnersParabola()
{
    // Turns the count of halves into an exact fraction: position -3 becomes -3/2, with no rounding
    // on the way.
    const Fraction stretch(stretchBar_->value(), 2);
    const int vertexX = xShiftBar_->value(), vertexY = yShiftBar_->value();
    // The picture and its spoken description are made from the same three values, so they must be
    // changed together or a screen reader would describe a different parabola.
    draw(picture::LargePlotWithParabola(stretch, vertexX, vertexY),
         picture::DescribeLargePlotWithParabola(stretch, vertexX, vertexY));
}

// The only slider handler with a number to refresh as well. The helper takes the raw position, not
// the halved value.
void VertexFormWindow::stretchMoved()
{
    stretchValueLabel_->setText(qtext(vertexform::HalfText(stretchBar_->value())));
    drawLearnersParabola();
}

void VertexFormWindow::xShiftMoved()
{
    drawLearnersParabola();
}

void VertexFormWindow::yShiftMoved()
{
    drawLearnersParabola();
}

// "Prüfen": reveals the solution and judges the three answers separately.
void VertexFormWindow::check()
{
    // The answers and slider positions are read once, here, so that the verdicts, the hints and
    // the reported outcome all judge the same input.
    const std::string form = textOf(vertexFormEdit_);
    const std::string vertex = textOf(vertexEdit_);
    const int stretchHalves = stretchBar_->value(), vertexX = xShiftBar_->value(), vertexY = yShiftBar_->value();
    // The solutions appear whether or not the answers are right, and stay visible until the next
    // task hides them.
    solutionLabel_->show();
    solutionVertexLabel_->show();
    setStaticText(vertexFormVerdict_, qtext(vertexform::VertexFormVerdict(task_, form)));
    setStaticText(vertexVerdict_, qtext(vertexform::VertexVerdict(task_, vertex)));
    setStaticText(parabolaVerdict_, qtext(vertexform::ParabolaVerdict(task_, stretchHalves, vertexX, vertexY)));
    // The verdicts above are texts for the learner; these flags steer the hints. A right answer
    // suppresses the hint for its box, and the slider hint takes all three flags into account.
    const bool formRight = vertexform::VertexFormRight(task_, form), vertexRight = vertexform::VertexRight(task_, vertex);
    const bool parabolaRight = vertexform::ParabolaRight(task_, stretchHalves, vertexX, vertexY);
    // The boxes' hints (none for a box judged right), then the sliders'.
    const hints::CheckHints hints = hints::Gathered(
        {{formRight || !hints_.form ? std::nullopt : hints_.form->recognise(form), {}},
         {vertexRight || !hints_.vertex ? std::nullopt : hints_.vertex->recognise(vertex), {}},
         {hints::SlidersHint(formRight, vertexRight, parabolaRight, stretchHalves, vertexX, vertexY), {}}});
    setStaticText(hint_, qtext(hints.text));
    scrollIntoView({hint_, taskLabel_, vertexFormEdit_, vertexEdit_}, 8);
    // An empty id means that no typical mistake was recognised, and then the signal is left out.
    // It has to go out before answered(), so that a listener knows the mistake when the outcome
    // arrives.
    if (!hints.mistake.empty())
        emit mistakeNamed(hints.mistake);
    // The three answers give a single outcome, so a right vertex form with a wrong parabola is
    // reported as wrong.
    emit answered(vertexform::AllRight(task_, form, vertex, stretchHalves, vertexX, vertexY) ? Outcome::Right : Outcome::Wrong);
}

// Shows the worksheet over the lower part of the exercise. The panel is raised because it shares
// that area with the sliders and buttons.
void VertexFormWindow::openHelp()
{
    helpPanel_->show();
    helpPanel_->raise();
    helpTaskLabel_->setText(taskLabel_->text());
    // The first line depends on the task alone, not on a box, so it is filled on opening. The
    // constant's sign and its value are passed separately, as in the lines of steps 2 to 4.
    step1Line_->setText(qtext(vertexhelp::Step1Line(task_.constantTermSign(), task_.constantTerm().toDouble())));
}

void VertexFormWindow::closeHelp()
{
    helpPanel_->hide();
}

// The boxes' text goes over as typed, with no check here, so the line follows each keystroke,
// including empty and half-finished entries.
void VertexFormWindow::showStep2Line()
{
    step2Line_->setText(
        qtext(vertexhelp::Step2Line(task_.factorPadding(), textOf(factorEdit_), textOf(coefficientEdit_),
                                    task_.constantTermSign(), task_.constantTerm().toDouble())));
}

// The factor is still needed here, but the coefficient no longer is. The box that triggers the
// rebuild, the subtracted square, is not itself passed on.
void VertexFormWindow::showStep3Line()
{
    step3Line_->setText(qtext(vertexhelp::Step3Line(task_.factorPadding(), textOf(factorEdit_),
                                                    task_.constantTermSign(), task_.constantTerm().toDouble())));
}

// From here on the number in the squared bracket is part of the line. It is read when the
// subtracted square behind the bracket changes, which comes after it in the tab order.
void VertexFormWindow::showStep4Line()
{
    step4Line_->setText(
        qtext(vertexhelp::Step4Line(task_.factorPadding(), textOf(factorEdit_), textOf(bracketNumberEdit_),
                                    task_.constantTermSign(), task_.constantTerm().toDouble())));
}

// Unlike the lines before, this one gets no constant from the task: the learner combines the
// constants and types the result into the last box.
void VertexFormWindow::showStep5Line()
{
    step5Line_->setText(
        qtext(vertexhelp::Step5Line(task_.factorPadding(), textOf(factorEdit_), textOf(bracketNumberEdit_))));
}

// Joins the text now shown in the last formula line with the typed constant and overwrites
// whatever the answer box held. Nothing is judged until the learner presses "Prüfen".
void VertexFormWindow::copyResult()
{
    vertexFormEdit_->setText(
        qtext(vertexhelp::CopiedAnswer(step5Line_->text().toStdString(), textOf(constantEdit_))));
}

// Sets the formula lines first and clears the boxes afterwards. Where a box held text, its handler
// therefore has the last word on the line it feeds: a filled factor box, for instance, has the
// step 2 line rebuilt from the new task.
void VertexFormWindow::resetHelpPanel()
{
    const auto lines = vertexhelp::ResetLines();
    QLabel *const labels[] = {step1Line_, step2Line_, step3Line_, step4Line_, step5Line_};
    // The bound comes from the texts, not from the labels, so ResetLines() must not return more
    // than the five entries that labels holds.
    for (std::size_t i = 0; i < lines.size(); ++i)
        labels[i]->setText(qtext(lines[i]));
    // A clear that changes an edit's text runs its change handler.
    for (QLineEdit *e : {coefficientEdit_, halfSquareEdit_, addedSquareEdit_, bracketNumberEdit_, productEdit_,
                         constantEdit_, factorEdit_, subtractedSquareEdit_, subtractedAgainEdit_})
        emptyEdit(e);
}

} // namespace quadrivo
