#include "windows/lineintersection.h"

#include "core/linetask.h"
#include "core/modetable.h"
#include "draw/description.h"
#include "draw/screen.h"
#include "hints/exercises.h"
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

using lineintersection::Mode;

constexpr int PanelHeight = 108;

// What entering a mode shows and hides besides the controls both modes show.
struct ModeSteps {
    Mode mode;
    bool plot;            // the picture
    bool graphButtons;    // "&Prüfen" and "&Neu" of the graph mode
    bool equationButtons; // "&Prüfen" and "&Neu" of the equation mode, over the graph buttons
};

constexpr ModeSteps Steps[] = {
    {Mode::FromGraphs, true, true, false},
    {Mode::FromEquations, false, false, true},
};
static_assert(OneRowPerMode(Steps));

} // namespace

LineIntersectionWindow::LineIntersectionWindow(Draws &draws, QWidget *parent)
    : QWidget(parent), draws_(draws)
{
    setUpWhiteWindow(this, QString::fromLatin1(Name), qtext(lineintersection::StartCaption));
    setFont(uiFont(QStringLiteral("System"), 13));
    resize(760, 509);
    maximizeWhenShown(this);

    const QFont arial = uiFont(QStringLiteral("Arial"), 19);
    const QFont systemBold = uiFont(QStringLiteral("System"), 13, true);
    const QFont message = uiFont(QStringLiteral("System"), 19, true);
    const QString emptyPoint = qtext(lineintersection::EmptyPoint);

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
    gInterceptEdit_->hide();
    gColourLabel_ = makeLabel(bottomPanel_, QStringLiteral("Label7"), {189, 43}, QStringLiteral("grün"));
    pointFrameLabel_ = makeLabel(bottomPanel_, QStringLiteral("Label3"), {242, 40}, emptyPoint, &arial);
    pointXEdit_ = makeEdit(bottomPanel_, QStringLiteral("Edit5"), QRect(265, 42, 40, 24));
    setAccessible(pointXEdit_, "x-Koordinate des Schnittpunkts S");
    pointYEdit_ = makeEdit(bottomPanel_, QStringLiteral("Edit6"), QRect(313, 42, 40, 24));
    setAccessible(pointYEdit_, "y-Koordinate des Schnittpunkts S");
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

    setTabChain({fSlopeEdit_, fInterceptEdit_, gSlopeEdit_, gInterceptEdit_, pointXEdit_, pointYEdit_,
                 showPointButton_, graphCheckButton_, graphNewButton_, escButton_, equationCheckButton_,
                 equationNewButton_});
    bottomPanel_->setFocusPolicy(Qt::ClickFocus);
    bottomPanel_->setFocus();
    // The window's first focus: named, and telling where Tab leads.
    setAccessible(bottomPanel_, "Gleichungen von f und g", "Mit Tab zu den Eingabefeldern und Schaltflächen");

    connect(graphNewButton_, &QPushButton::clicked, this, [this] { newTask(Mode::FromGraphs); });
    connect(graphCheckButton_, &QPushButton::clicked, this, &LineIntersectionWindow::check);
    connect(escButton_, &QPushButton::clicked, this, &LineIntersectionWindow::hide);
    connect(showPointButton_, &QPushButton::clicked, this, [this] { reveal(Mode::FromGraphs); });
    connect(equationNewButton_, &QPushButton::clicked, this, [this] { newTask(Mode::FromEquations); });
    connect(equationCheckButton_, &QPushButton::clicked, this, &LineIntersectionWindow::revealIfPointEntered);
    connect(gInterceptEdit_, &QLineEdit::textChanged, this, &LineIntersectionWindow::turnOneHalfIntoSign);

    startBlank();
}

void LineIntersectionWindow::startBlank()
{
    // The picture starts white; its bitmap waits for "Neu".
    plot_->showWhite();
}

void LineIntersectionWindow::enter(Mode mode)
{
    const ModeSteps &steps = RowOf(Steps, mode);
    mode_ = mode;
    hint_->clear();
    setWindowTitle(qtext(lineintersection::Info(mode).caption));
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

void LineIntersectionWindow::showNewTask()
{
    for (QLineEdit *e : {fSlopeEdit_, fInterceptEdit_, gSlopeEdit_, gInterceptEdit_})
        emptyEdit(e);
    for (QWidget *w : {fMessageLabel_, pointLabel_, gMessageLabel_})
        w->hide();
    showPointButton_->hide();
    hint_->clear();
    drawLines();
}

void LineIntersectionWindow::drawLines()
{
    picture::Draw(plot_->canvas(), picture::LineIntersection(task()));
    plot_->setAccessibleDescription(qtext(picture::DescribeLineIntersection(task())));
}

void LineIntersectionWindow::newTask(Mode mode)
{
    const bool fromGraph = lineintersection::Info(mode).fromGraph;
    if (!fromGraph) {
        emptyEdit(pointXEdit_);
        emptyEdit(pointYEdit_);
    }
    posed_ = hints::Pose(lineintersection::Draw(draws_, mode));
    posed();
    showNewTask();
    if (fromGraph)
        return;
    setLabelText(fMessageLabel_, qtext(lineintersection::EquationHint));
    fMessageLabel_->show();
    plot_->hide();
    const lineintersection::Equations equations = task().equations();
    QLineEdit *const rows[] = {fSlopeEdit_, fInterceptEdit_, gSlopeEdit_, gInterceptEdit_};
    for (int i = 0; i < 4; ++i)
        rows[i]->setText(qtext(equations.coefficients[i]));
    setLabelText(pointLabel_, qtext(equations.point));
}

void LineIntersectionWindow::check()
{
    const auto check = hints::Check(posed_, lineintersection::Answers{textOf(fSlopeEdit_), textOf(fInterceptEdit_),
                                                                      textOf(gSlopeEdit_), textOf(gInterceptEdit_)});
    setLabelText(fMessageLabel_, qtext(check.f));
    fMessageLabel_->show();
    if (check.g) {
        showPointButton_->show();
        setLabelText(gMessageLabel_, qtext(*check.g));
        gMessageLabel_->show();
    }
    if (check.point)
        setLabelText(pointLabel_, qtext(*check.point));
    if (const std::optional<Outcome> judged = check.outcome()) {
        showHints(check.hints);
        answered(*judged, check.hints.mistake());
    }
}

void LineIntersectionWindow::showHints(const hints::CheckHints &hints)
{
    setStaticText(hint_, qtext(hints.text()));
    PlaceHintUnderPlot(hint_, surfaceSize(this), viewSize(this), PanelHeight);
    // The hint and the boxes it speaks of, as much as a small screen shows.
    scrollIntoView({hint_, fSlopeEdit_, gInterceptEdit_}, 8);
}

void LineIntersectionWindow::revealIfPointEntered()
{
    if (lineintersection::PointEntered(textOf(pointXEdit_), textOf(pointYEdit_)))
        reveal(Mode::FromEquations);
}

void LineIntersectionWindow::reveal(Mode mode)
{
    if (!lineintersection::Info(mode).fromGraph)
        plot_->show();
    pointLabel_->show();
    answered(Outcome::Revealed);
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
    bottomPanel_->setGeometry(0, area.height() - PanelHeight, area.width(), PanelHeight);
    PlaceHintUnderPlot(hint_, area, viewSize(this), PanelHeight);
}

} // namespace quadrivo
