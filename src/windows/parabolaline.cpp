/*
 * Builds the parabola-line exercise once in the constructor and then runs it from button clicks. A
 * new task is drawn into task_, and both the picture and its spoken description come from that one
 * value. Revealing works the solution out from the same task_, so the texts match the plot on
 * display. The learner's entries are never read here, so a round ends as revealed and not as right
 * or wrong. The worksheet is a panel that is shown and hidden over the exercise; its boxes outlive
 * closing it.
 */
#include "windows/parabolaline.h"

#include "core/random.h"
#include "draw/description.h"
#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/fonts.h"
#include "widgets/texts.h"
#include "widgets/windowsetup.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quadrivo {

namespace {

// Red, green and blue bytes in that order: 0x0000FF is pure blue, 0x1CB31C is 28, 179, 28. The
// accessible descriptions "Blaue Gerade" and "Grüne Parabel" name these colours in words, so they
// have to change together.
const QColor LineBlue(0x0000FF);
const QColor ParabolaGreen(0x1CB31C);

// The text colour of a static text or an edit.
void tint(QWidget *control, const QColor &colour)
{
    // Starts from the control's own palette so that the other roles stay as they are. A QLabel
    // writes in WindowText and a QLineEdit in Text; setting both lets one function serve either
    // kind.
    QPalette pal = control->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    control->setPalette(pal);
}

QLabel *text(QWidget *parent, const char *name, const QRect &geometry, const char *caption,
             const QFont *font = nullptr, const QColor &background = QColor())
{
    // Object names are plain ASCII, but captions hold characters such as "√" and "²" in UTF-8.
    // Read as Latin-1, the three bytes of "√" would show as three wrong characters.
    return makeStaticText(parent, QString::fromLatin1(name), geometry, QString::fromUtf8(caption), font,
                          background);
}

QLineEdit *edit(QWidget *parent, const char *name, const QRect &geometry)
{
    return makeEdit(parent, QString::fromLatin1(name), geometry);
}

} // namespace

// draws_ is kept as a reference, so the generator has to outlive the window.
ParabolaLineWindow::ParabolaLineWindow(ProgramDraws &draws, QWidget *parent)
    : LargePlotWindow(parent), draws_(draws)
{
    setUpWindow(QString::fromLatin1(Name), QStringLiteral("Schnittpunkt Parabel-Gerade"),
                {1253, 705});
    maximizeWhenShown(this);
    // Both build steps come before chainTabOrder(), which passes on the control pointers they set;
    // these members have no value until then.
    buildExercise();
    buildHelpPanel();
    chainTabOrder();
    // Seeds once per window; newTask() goes on drawing from the same sequence.
    draws_.reseed();
}

void ParabolaLineWindow::buildExercise()
{
    // Two columns: the line's controls start at x = 736, the parabola's at x = 964, each with
    // caption, entry and solution below one another.
    lineCaption_ = text(this, "StaticText1", {736, 40, 148, 24}, "Geradengleichung g:");
    parabolaCaption_ = text(this, "StaticText2", {964, 40, 148, 24}, "Parabelgleichung f:");
    lineEquationEdit_ = edit(this, "Edit1", {736, 88, 176, 23});
    setAccessible(lineEquationEdit_, "Geradengleichung g", "Blaue Gerade");
    parabolaEquationEdit_ = edit(this, "Edit2", {964, 88, 280, 23});
    setAccessible(parabolaEquationEdit_, "Parabelgleichung f", "Grüne Parabel");
    lineSolution_ = text(this, "StaticText5", {736, 136, 180, 24}, "");
    AnnounceTexts(lineSolution_);
    parabolaSolution_ = text(this, "StaticText6", {964, 136, 280, 24}, "");
    AnnounceTexts(parabolaSolution_);
    // The list type is spelled out because labels and edits share no type that a plain braced list
    // could deduce.
    for (QWidget *c : QList<QWidget *>{lineCaption_, lineEquationEdit_, lineSolution_})
        tint(c, LineBlue);
    for (QWidget *c : QList<QWidget *>{parabolaCaption_, parabolaEquationEdit_, parabolaSolution_})
        tint(c, ParabolaGreen);

    intersection1Caption_ = text(this, "StaticText3", {736, 208, 36, 24}, "S1:");
    intersection1Edit_ = edit(this, "Edit3", {772, 205, 72, 23});
    setAccessible(intersection1Edit_, "Schnittpunkt S1");
    intersection2Caption_ = text(this, "StaticText4", {964, 208, 36, 24}, "S2:");
    intersection2Edit_ = edit(this, "Edit4", {1004, 205, 72, 23});
    setAccessible(intersection2Edit_, "Schnittpunkt S2");
    // These two start with the text "S1:" and "S2:"; newTask() clears them, and reveal() then
    // replaces the whole text, not just the part after the colon.
    intersection1Solution_ = text(this, "StaticText7", {736, 256, 121, 24}, "S1:");
    AnnounceTexts(intersection1Solution_);
    intersection2Solution_ = text(this, "StaticText8", {964, 256, 121, 24}, "S2:");
    AnnounceTexts(intersection2Solution_);

    newButton_ = makeButton(this, QStringLiteral("Button1"), {736, 608, 75, 25}, QStringLiteral("&Neu"));
    helpButton_ = makeButton(this, QStringLiteral("Button3"), {856, 608, 75, 25}, QStringLiteral("&Hilfe"));
    setAccessible(helpButton_, CaptionAsName, "Öffnet den Lösungsweg");
    checkButton_ = makeButton(this, QStringLiteral("Button2"), {976, 608, 91, 25}, QStringLiteral("&Prüfen"));
    setAccessible(checkButton_, CaptionAsName, "Zeigt die richtigen Gleichungen und Schnittpunkte");
    closeButton_ = makeKindButton(this, QStringLiteral("BitBtn1"), {974, 656, 115, 30}, ButtonKind::Close);
    setAccessible(closeButton_, CaptionAsName, ClosesTheWindow);
    // Empty until "Neu"; then the description says what the picture shows.
    setAccessible(plotImage_, "Parabel und Gerade im Koordinatensystem", picture::BlankDescription);

    connect(newButton_, &QPushButton::clicked, this, &ParabolaLineWindow::newTask);
    connect(checkButton_, &QPushButton::clicked, this, &ParabolaLineWindow::reveal);
    connect(helpButton_, &QPushButton::clicked, this, &ParabolaLineWindow::openHelp);
    // The close button ends the modal showing; the window keeps its state.
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
}

void ParabolaLineWindow::buildHelpPanel()
{
    // Over the right part of the image and the buttons while it is open.
    helpPanel_ = makeHelpPanel({392, 288, 856, 392});
    // Positions below count from the panel's corner: the boxes at x = 344 stand at 392 + 344 = 736
    // in the window, under the exercise's left column. The panel's top at 288 lies below the point
    // solutions, which end at 256 + 24 = 280, so entries and results stay visible while it is
    // open.
    QWidget *p = helpPanel_;
    const QFont hint = uiFont(QStringLiteral("Arial Narrow"), 16);
    const QFont root = uiFont(QStringLiteral("Arial Narrow"), 32);

    approachCaption_ = text(p, "StaticText9", {336, 16, 65, 27}, "Ansatz:", nullptr, QColor(0xC0C0C0));

    // Step 1: f(x) = g(x), and the operation applied.
    step1Hint_ = text(p, "StaticText19", {16, 64, 308, 23},
                      "Setze die Funktionsgleichungen gleich [f(x)=g(x)].", &hint, QColor(0xFF0000));
    equatedEdit_ = edit(p, "Edit5", {344, 64, 320, 23});
    setAccessible(equatedEdit_, "Gleichung f(x) = g(x)", "Schritt 1: Funktionsgleichungen gleichsetzen");
    step1Separator_ = text(p, "StaticText10", {672, 64, 16, 27}, "|");
    step1OperationEdit_ = edit(p, "Edit6", {691, 64, 128, 23});
    setAccessible(step1OperationEdit_, "Umformung", "Schritt 1: die angewandte Umformung");

    // Step 2: 0 = ..., and the operation applied.
    step2Hint_ = text(p, "StaticText20", {16, 112, 308, 23}, "Bringe alles auf eine Seite [0=...].",
                      &hint, QColor(0xFFFF80));
    zeroFormEdit_ = edit(p, "Edit7", {344, 112, 320, 23});
    setAccessible(zeroFormEdit_, "Gleichung 0 = …", "Schritt 2: alles auf eine Seite bringen");
    step2Separator_ = text(p, "StaticText17", {672, 112, 16, 27}, "|");
    step2OperationEdit_ = edit(p, "Edit14", {691, 112, 128, 23});
    setAccessible(step2OperationEdit_, "Umformung", "Schritt 2: die angewandte Umformung");

    // Step 3: the normalised equation.
    step3Hint_ = text(p, "StaticText21", {16, 160, 308, 23},
                      "Teile, wenn nötig, durch den Faktor von x².", &hint, QColor(0xFD8079));
    // The p-q formula holds only when x² has the factor 1. For example, 0 = 2x² - 4x - 6 becomes 0
    // = x² - 2x - 3.
    normalisedEdit_ = edit(p, "Edit15", {344, 160, 320, 23});
    setAccessible(normalisedEdit_, "Normierte Gleichung", "Schritt 3: durch den Faktor von x² geteilt");

    // Step 4: p and q, the formula, the two solutions and their y.
    const char *const step4 = "Schritt 4: Lösungsformel anwenden";
    // With 0 = x² - 2x - 3 the boxes take p = -2 and q = -3, then -p/2 = 1 before the root and
    // (p/2)² - q = 4 under it, which gives x1 = 3 and x2 = -1.
    step4Hint_ = text(p, "StaticText22", {16, 208, 308, 23},
                      "Wende die Lösungsformel für quadratische Gl. an.", &hint, QColor(0x80FF80));
    pCaption_ = text(p, "StaticText11", {344, 208, 32, 27}, "p = ");
    pEdit_ = edit(p, "Edit8", {384, 208, 95, 23});
    setAccessible(pEdit_, "p der Lösungsformel", step4);
    qCaption_ = text(p, "StaticText12", {520, 208, 32, 27}, "q = ");
    qEdit_ = edit(p, "Edit9", {560, 208, 95, 23});
    setAccessible(qEdit_, "q der Lösungsformel", step4);
    formulaCaption_ = text(p, "StaticText24", {32, 262, 41, 17}, "x1/2=");
    beforeRootEdit_ = edit(p, "Edit10", {96, 256, 95, 23}); // the term before the root
    setAccessible(beforeRootEdit_, "x1/2: Term vor der Wurzel", step4);
    // The root is put together from two labels: the sign, and a row of underscores as its bar. The
    // bar spans x = 210 to 312 and ends at y = 251, just above the radicand box (216 to 311, from
    // y = 256), so moving that box means moving both labels.
    rootSign_ = text(p, "StaticText18", {192, 248, 24, 37}, "√ ", &root, QColor(0xFFFBF0));
    rootBar_ = text(p, "StaticText23", {210, 236, 102, 15}, "____________________"); // the root's bar
    radicandEdit_ = edit(p, "Edit11", {216, 256, 95, 23}); // the radicand
    setAccessible(radicandEdit_, "x1/2: Term unter der Wurzel", step4);
    x1Caption_ = text(p, "StaticText13", {344, 256, 32, 27}, "x1 = ");
    x1Edit_ = edit(p, "Edit12", {384, 256, 95, 23});
    setAccessible(x1Edit_, "Lösung x1", step4);
    x2Caption_ = text(p, "StaticText14", {520, 256, 32, 27}, "x2 = ");
    x2Edit_ = edit(p, "Edit13", {560, 256, 95, 23});
    setAccessible(x2Edit_, "Lösung x2", step4);
    // The y values come from putting x1 and x2 into either equation, as both curves meet there.
    y1Caption_ = text(p, "StaticText15", {344, 304, 32, 27}, "y1 = ");
    y1Edit_ = edit(p, "Edit16", {384, 304, 95, 23});
    setAccessible(y1Edit_, "y1", "y-Wert des Schnittpunkts S1");
    y2Caption_ = text(p, "StaticText16", {520, 304, 32, 27}, "y2 = ");
    y2Edit_ = edit(p, "Edit17", {560, 304, 95, 23});
    setAccessible(y2Edit_, "y2", "y-Wert des Schnittpunkts S2");

    closeHelpButton_ = makeKindButton(p, QStringLiteral("BitBtn2"), {704, 344, 115, 30}, ButtonKind::Ignore,
                                      QStringLiteral("&Schließen"));
    setAccessible(closeHelpButton_, CaptionAsName, "Schließt den Lösungsweg");
    // Hides only the panel; the window stays open.
    connect(closeHelpButton_, &QPushButton::clicked, this, &ParabolaLineWindow::closeHelp);
}

void ParabolaLineWindow::chainTabOrder()
{
    // The panel's controls come last, with its close button ahead of the boxes. Qt passes over
    // hidden widgets, so Tab stays within the exercise while the panel is closed. A new control
    // needs a place in this list.
    setTabChain({newButton_, helpButton_, checkButton_, closeButton_, lineEquationEdit_, parabolaEquationEdit_,
                 intersection1Edit_, intersection2Edit_, closeHelpButton_, equatedEdit_, step1OperationEdit_,
                 zeroFormEdit_, step2OperationEdit_, normalisedEdit_, pEdit_, qEdit_, beforeRootEdit_,
                 radicandEdit_, x1Edit_, x2Edit_, y1Edit_, y2Edit_});
}

void ParabolaLineWindow::enter(Mode)
{
    // The one mode has no steps of its own.
}

// "Neu": a new parabola and line. The learner's answers and the later
// worksheet boxes keep their texts.
void ParabolaLineWindow::newTask()
{
    for (QLabel *l : {lineSolution_, parabolaSolution_, intersection1Solution_, intersection2Solution_})
        l->clear();
    // step2OperationEdit_, normalisedEdit_, y1Edit_ and y2Edit_ are the worksheet boxes left out
    // here, so their texts carry over to the next task.
    for (QLineEdit *e : {equatedEdit_, step1OperationEdit_, zeroFormEdit_, pEdit_, qEdit_, beforeRootEdit_,
                         radicandEdit_, x1Edit_, x2Edit_})
        emptyEdit(e);
    // Has to come before the drawing below and any later reveal(), which both read task_.
    task_ = parabolaline::Draw(draws_, parabolaline::Mode::ParabolaLineIntersections);
    posed();
    draw(picture::ParabolaLine(task_), picture::DescribeParabolaLine(task_));
}

// "Prüfen": reveals both equations and both points; judges nothing.
void ParabolaLineWindow::reveal()
{
    // Worked out afresh on each press and not stored, so it follows the latest task.
    const parabolaline::Solution s = parabolaline::SolutionOf(task_);
    setStaticText(intersection1Solution_, qtext(s.intersection1));
    setStaticText(intersection2Solution_, qtext(s.intersection2));
    setStaticText(lineSolution_, qtext(s.line));
    setStaticText(parabolaSolution_, qtext(s.parabola));
    // Reported on every press, also when the same task is revealed again.
    answered(Outcome::Revealed);
}

void ParabolaLineWindow::openHelp()
{
    // Shown without blocking the window, so the equation and point entries above it can still be
    // used. Raising puts it in front of its sibling controls, among them the buttons it covers.
    helpPanel_->show();
    helpPanel_->raise();
}

void ParabolaLineWindow::closeHelp()
{
    // The boxes keep their contents, so reopening continues where the learner stopped, unless a
    // new task has emptied some of them.
    helpPanel_->hide();
}

} // namespace quadrivo
