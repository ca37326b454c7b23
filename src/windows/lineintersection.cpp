#include "windows/lineintersection.h"

#include "core/linetask.h"
#include "core/modetable.h"
#include "draw/intersection.h"
#include "widgets/exercise.h"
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

constexpr int PanelHeight = 108;

// What entering a mode shows and hides besides the controls both modes show.
struct ModeSteps {
    Mode mode;
    const char *topic;
    bool plot;            // Image1
    bool graphButtons;    // Button5 and Button2 on Panel3
    bool equationButtons; // Button9 and Button8 over Panel3
};

constexpr ModeSteps Steps[] = {
    {Mode::FromGraphs, "klasse8.schnittpunkt-aus-graphen", true, true, false},
    {Mode::FromEquations, "klasse8.schnittpunkt-aus-funktionsgleichung", false, false, true},
};
static_assert(OneRowPerMode(Steps));

} // namespace

LineIntersectionWindow::LineIntersectionWindow(QWidget *parent)
    : QWidget(parent)
{
    setUpWhiteWindow(this, QStringLiteral("gleichung"), qtext(intersection::Titel));
    setFont(uiFont(QStringLiteral("System"), 13));
    resize(760, 509);
    maximizeWhenShown(this);

    const QFont arial = uiFont(QStringLiteral("Arial"), 19);
    const QFont systemBold = uiFont(QStringLiteral("System"), 13, true);
    const QFont message = uiFont(QStringLiteral("System"), 19, true);
    const QString emptyPoint = qtext(intersection::LeererPunkt);

    Image1 = new ImageView(this, QStringLiteral("Image1"), QRect(8, 0, 353, 321));
    setAccessible(Image1, "Geraden f und g im Koordinatensystem", "f blau, g grün");
    Panel1 = makePanel(this, QStringLiteral("Panel1"), QRect(0, 509 - PanelHeight, 760, PanelHeight), true);
    Label1 = makeLabel(Panel1, QStringLiteral("Label1"), {8, 10}, QStringLiteral("f(x) =          x  +"),
                       &arial);
    Edit1 = makeEdit(Panel1, QStringLiteral("Edit1"), QRect(55, 10, 39, 24));
    setAccessible(Edit1, "Steigung m von f", "Blaue Gerade");
    Edit2 = makeEdit(Panel1, QStringLiteral("Edit2"), QRect(138, 10, 39, 24), &systemBold);
    setAccessible(Edit2, "y-Achsenabschnitt c von f", "Blaue Gerade");
    Label5 = makeLabel(Panel1, QStringLiteral("Label5"), {189, 16}, QStringLiteral("blau"));
    Label4 = makeLabel(Panel1, QStringLiteral("Label4"), {4, 40}, QStringLiteral("g(x) =          x  +"),
                       &arial);
    Edit3 = makeEdit(Panel1, QStringLiteral("Edit3"), QRect(55, 40, 40, 24));
    setAccessible(Edit3, "Steigung m von g", "Grüne Gerade");
    Edit4 = makeEdit(Panel1, QStringLiteral("Edit4"), QRect(138, 40, 40, 24));
    setAccessible(Edit4, "y-Achsenabschnitt c von g", "Grüne Gerade");
    Edit4->hide();
    Label7 = makeLabel(Panel1, QStringLiteral("Label7"), {189, 43}, QStringLiteral("grün"));
    Label3 = makeLabel(Panel1, QStringLiteral("Label3"), {242, 40}, emptyPoint, &arial);
    Edit5 = makeEdit(Panel1, QStringLiteral("Edit5"), QRect(265, 42, 40, 24));
    setAccessible(Edit5, "x-Koordinate des Schnittpunkts S");
    Edit6 = makeEdit(Panel1, QStringLiteral("Edit6"), QRect(313, 42, 40, 24));
    setAccessible(Edit6, "y-Koordinate des Schnittpunkts S");
    Label9 = makeLabel(Panel1, QStringLiteral("Label9"), {378, 42}, emptyPoint, &arial);
    Label2 = makeLabel(Panel1, QStringLiteral("Label2"), {8, 69}, qtext(lines::Hinweis), &message);
    Label6 = makeLabel(Panel1, QStringLiteral("Label6"), {9, 86}, QString());
    Button7 = makeButton(Panel1, QStringLiteral("Button7"), QRect(231, 4, 89, 33),
                         QStringLiteral("&S anzeigen"));
    setAccessible(Button7, CaptionAsName, "Zeigt den Schnittpunkt S von f und g");

    // A button group that neither mode shows; its buttons do nothing.
    Panel2 = makePanel(Panel1, QStringLiteral("Panel2"), QRect(552, 4, 217, 37), false);
    Button1 = makeButton(Panel2, QStringLiteral("Button1"), QRect(2, 0, 65, 33), QStringLiteral("&Prüfen"));
    Button4 = makeButton(Panel2, QStringLiteral("Button4"), QRect(144, 0, 65, 33), QStringLiteral("&ESC"));
    Button3 = makeButton(Panel2, QStringLiteral("Button3"), QRect(69, 0, 57, 33), QStringLiteral("&Neu"));
    Panel2->hide();

    Panel3 = makePanel(Panel1, QStringLiteral("Panel3"), QRect(328, 4, 217, 37), false);
    Button5 = makeButton(Panel3, QStringLiteral("Button5"), QRect(2, 0, 65, 33), QStringLiteral("&Prüfen"));
    Button2 = makeButton(Panel3, QStringLiteral("Button2"), QRect(69, 0, 57, 33), QStringLiteral("&Neu"));
    Button6 = makeButton(Panel3, QStringLiteral("Button6"), QRect(144, 0, 65, 33), QStringLiteral("&ESC"));
    setAccessible(Button6, CaptionAsName, ClosesTheWindow);
    // Made after Panel3, so they lie over it.
    Button9 = makeButton(Panel1, QStringLiteral("Button9"), QRect(336, 4, 65, 33), QStringLiteral("&Prüfen"));
    setAccessible(Button9, CaptionAsName, "Zeigt die Geraden und S, sobald x und y von S eingegeben sind");
    Button8 = makeButton(Panel1, QStringLiteral("Button8"), QRect(408, 4, 57, 33), QStringLiteral("&Neu"));

    setTabChain({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Button7, Button5, Button2, Button6, Button9,
                 Button8});
    Panel1->setFocusPolicy(Qt::ClickFocus);
    Panel1->setFocus();

    connect(Button2, &QPushButton::clicked, this, &LineIntersectionWindow::Button2Click);
    connect(Button5, &QPushButton::clicked, this, &LineIntersectionWindow::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &LineIntersectionWindow::Button4Click);
    connect(Button7, &QPushButton::clicked, this, &LineIntersectionWindow::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &LineIntersectionWindow::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &LineIntersectionWindow::Button9Click);
    connect(Edit4, &QLineEdit::textChanged, this, &LineIntersectionWindow::Edit4Change);

    FormCreate();
}

void LineIntersectionWindow::FormCreate()
{
    // Bildaufbau: the picture starts white; its bitmap waits for "Neu".
    Image1->showWhite();
}

void LineIntersectionWindow::enter(Mode mode)
{
    const ModeSteps &steps = RowOf(Steps, mode);
    mode_ = mode;
    setWindowTitle(qtext(intersection::Info(mode).caption));
    Image1->setVisible(steps.plot);
    Button5->setVisible(steps.graphButtons);
    Button2->setVisible(steps.graphButtons);
    Button9->setVisible(steps.equationButtons);
    Button8->setVisible(steps.equationButtons);
    for (QWidget *w : QList<QWidget *>{Edit3, Edit4, Label4, Label5, Panel3})
        w->show();
    Panel2->hide();
}

void LineIntersectionWindow::showNewTask()
{
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4})
        emptyEdit(e);
    for (QWidget *w : {Label2, Label9, Label6})
        w->hide();
    Button7->hide();
    drawLines();
}

void LineIntersectionWindow::drawLines()
{
    intersection::Draw(Image1->canvas(), task_);
}

void LineIntersectionWindow::Button2Click()
{
    newTask(Mode::FromGraphs);
}

void LineIntersectionWindow::newTask(Mode mode)
{
    const bool fromGraph = intersection::Info(mode).fromGraph;
    if (!fromGraph) {
        emptyEdit(Edit5);
        emptyEdit(Edit6);
    }
    task_.Neu(mode);
    timer_.start();
    showNewTask();
    if (fromGraph)
        return;
    setLabelText(Label2, qtext(intersection::HinweisGleichung));
    Label2->show();
    Image1->hide();
    const intersection::Equations equations = task_.Gleichungen();
    QLineEdit *const rows[] = {Edit1, Edit2, Edit3, Edit4};
    for (int i = 0; i < 4; ++i)
        rows[i]->setText(qtext(equations.edits[i]));
    setLabelText(Label9, qtext(equations.S));
}

void LineIntersectionWindow::Button5Click()
{
    check();
}

void LineIntersectionWindow::check()
{
    const intersection::GraphCheck check =
        task_.Pruefen({textOf(Edit1), textOf(Edit2), textOf(Edit3), textOf(Edit4)});
    setLabelText(Label2, qtext(check.f));
    Label2->show();
    if (check.g) {
        Button7->show();
        setLabelText(Label6, qtext(*check.g));
        Label6->show();
    }
    if (check.S)
        setLabelText(Label9, qtext(*check.S));
    if (task_.drawn())
        report(Mode::FromGraphs, check.right ? Outcome::Right : Outcome::Wrong);
}

void LineIntersectionWindow::Button7Click()
{
    reveal(Mode::FromGraphs);
}

void LineIntersectionWindow::Button8Click()
{
    newTask(Mode::FromEquations);
}

void LineIntersectionWindow::Button9Click()
{
    if (intersection::PointEntered(textOf(Edit5), textOf(Edit6)))
        reveal(Mode::FromEquations);
}

void LineIntersectionWindow::reveal(Mode mode)
{
    if (!intersection::Info(mode).fromGraph)
        Image1->show();
    Label9->show();
    report(mode, Outcome::Revealed);
}

void LineIntersectionWindow::report(Mode mode, Outcome outcome)
{
    Report(*this, timer_, RowOf(Steps, mode).topic, outcome);
}

void LineIntersectionWindow::Button4Click()
{
    hide();
}

void LineIntersectionWindow::Edit4Change()
{
    OneHalfAsSign(Edit4);
}

void LineIntersectionWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Panel1 is aligned to the bottom edge.
    const QSize area = surfaceSize(this);
    Panel1->setGeometry(0, area.height() - PanelHeight, area.width(), PanelHeight);
}

} // namespace quadrivo
