#include "windows/functiongraph.h"

#include "core/floaterror.h"
#include "core/linetask.h"
#include "core/modetable.h"
#include "core/score.h"
#include "draw/smallplot.h"
#include "widgets/errorbox.h"
#include "widgets/exercise.h"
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

enum class Change { Keep, Off, On };

// What entering a mode does beyond its caption and layout.
struct ModeSteps {
    Mode mode;
    const char *topic;
    Change timer;
    Change button1;               // Panel2's "&Prüfen" / "&Berechnung"
    const char *button1Caption;   // nullptr: unchanged
    bool hideEdit4;
    std::optional<QRect> edit1;   // left, top (unchanged), width, height
    Change label2;                // the message line
};

// One row per mode.
constexpr ModeSteps Steps[] = {
    {Mode::NormalParabola, "klasse9.normalparabel", Change::On, Change::Off, "&Prüfen", true,
     QRect(71, 24, 15, 24), Change::Off},
    {Mode::GeneralParabola, "klasse9.allgemeine-parabel", Change::On, Change::Off, "&Prüfen", true,
     QRect(51, 24, 45, 24), Change::Off},
    {Mode::PowerFunction, "klasse9.potenzfunktionen", Change::Keep, Change::On, nullptr, false,
     std::nullopt, Change::Keep},
    {Mode::DemoNormalParabola, "klasse9.demo.normalparabeln", Change::Off, Change::Off, "&Berechnung",
     false, std::nullopt, Change::Off},
    {Mode::DemoGeneralParabola, "klasse9.demo.allgemeine-parabel", Change::Off, Change::Off,
     "&Berechnung", true, QRect(51, 24, 45, 24), Change::Off},
    {Mode::DemoPowerFunction, "klasse9.demo.potenzfunktionen", Change::Keep, Change::Off, nullptr,
     false, std::nullopt, Change::Keep},
    {Mode::DemoExponentialFunction, "klasse9.demo.exponentialfunktionen", Change::Keep, Change::Off,
     nullptr, false, std::nullopt, Change::Off},
    // The line layout shows its hint in the message line.
    {Mode::Line, "klasse8.geraden", Change::Keep, Change::Keep, nullptr, false, QRect(51, 24, 39, 24),
     Change::On},
};
static_assert(OneRowPerMode(Steps));

// What the boxes of the formula row and the picture are for, as screen
// readers announce them; one row per layout, in the order of
// functiongraph::Layout. The names follow the layout of the mode entered.
struct Accessible {
    const char *name;
    const char *description = nullptr;
};
struct RowNames {
    Accessible edit1, edit2, edit3, edit4, image;
};
const RowNames Names[] = {
    // f(x) = [Edit1] x² + [Edit2] x + [Edit3]
    {{"Vorzeichen und Faktor vor x²", "Leer für 1, „-“ für -1"},
     {"Koeffizient vor x", "Brüche als gemischte Zahl, z. B. 1_1/2"},
     {"Konstante", "Brüche als gemischte Zahl, z. B. 1_1/2"},
     {"Exponent"},
     {"Parabel im Koordinatensystem"}},
    // f(x) = [Edit1] (x + [Edit2])^[Edit4] + [Edit3]
    {{"Vorzeichen und Faktor vor der Klammer", "Leer für 1, „-“ für -1"},
     {"Summand in der Klammer"},
     {"Konstante"},
     {"Exponent"},
     {"Funktionsgraph im Koordinatensystem"}},
    // f(x) = [Edit1] x + [Edit2]; Edit3 and Edit4 are hidden.
    {{"Steigung m", "Als gekürzter ungemischter Bruch"},
     {"y-Achsenabschnitt c", "Als gekürzter ungemischter Bruch"},
     {"Konstante"},
     {"Exponent"},
     {"Gerade im Koordinatensystem"}},
};

void apply(Change change, QWidget *widget)
{
    if (change != Change::Keep)
        widget->setVisible(change == Change::On);
}

} // namespace

FunctionGraphWindow::FunctionGraphWindow(QWidget *parent)
    : QWidget(parent)
{
    setUpWhiteWindow(this, QStringLiteral("Parabel"), qtext(functiongraph::Info(mode_).caption));
    setFont(uiFont(QStringLiteral("System"), 13));
    resize(728, 509);
    maximizeWhenShown(this);

    const QFont arial = uiFont(QStringLiteral("Arial"), 19);
    const QFont courier = uiFont(QStringLiteral("Courier New"), 19, true);
    const QFont systemBold = uiFont(QStringLiteral("System"), 13, true);
    const QFont message = uiFont(QStringLiteral("System"), 19, true);

    Image1 = new ImageView(this, QStringLiteral("Image1"), QRect(8, 0, 353, 321));
    Panel1 = makePanel(this, QStringLiteral("Panel1"), QRect(0, 400, 728, 109), true);
    Label1 = makeLabel(Panel1, QStringLiteral("Label1"), {6, 26}, QStringLiteral("f(x) ="), &arial);
    Edit1 = makeEdit(Panel1, QStringLiteral("Edit1"), QRect(56, 24, 30, 24));
    Label3 = makeLabel(Panel1, QStringLiteral("Label3"), {104, 24}, QStringLiteral("x +"), &courier);
    Label5 = makeLabel(Panel1, QStringLiteral("Label5"), {115, 16}, QStringLiteral("2"), &courier);
    Edit2 = makeEdit(Panel1, QStringLiteral("Edit2"), QRect(152, 26, 48, 24), &systemBold);
    Label4 = makeLabel(Panel1, QStringLiteral("Label4"), {208, 26}, QStringLiteral("x +"), &courier);
    Edit4 = makeEdit(Panel1, QStringLiteral("Edit4"), QRect(216, 7, 17, 24));
    Edit4->hide();
    Edit3 = makeEdit(Panel1, QStringLiteral("Edit3"), QRect(248, 26, 53, 24));
    Label2 = makeLabel(Panel1, QStringLiteral("Label2"), {24, 72},
                       QString::fromUtf8(lines::Hinweis), &message);

    Panel2 = makePanel(Panel1, QStringLiteral("Panel2"), QRect(344, 16, 296, 49), false);
    Button1 = makeButton(Panel2, QStringLiteral("Button1"), QRect(32, 4, 105, 33),
                         QStringLiteral("&Prüfen"));
    Button1->hide();
    Button3 = makeButton(Panel2, QStringLiteral("Button3"), QRect(152, 4, 57, 33), QStringLiteral("&Neu"));
    Button4 = makeButton(Panel2, QStringLiteral("Button4"), QRect(224, 4, 65, 33), QStringLiteral("&ESC"));
    setAccessible(Button4, CaptionAsName, ClosesTheWindow);

    Panel3 = makePanel(Panel1, QStringLiteral("Panel3"), QRect(304, 52, 217, 49), false);
    Button5 = makeButton(Panel3, QStringLiteral("Button5"), QRect(8, 8, 65, 33), QStringLiteral("&Prüfen"));
    Button2 = makeButton(Panel3, QStringLiteral("Button2"), QRect(81, 8, 57, 33), QStringLiteral("&Neu"));
    Button6 = makeButton(Panel3, QStringLiteral("Button6"), QRect(144, 8, 65, 33), QStringLiteral("&ESC"));
    setAccessible(Button6, CaptionAsName, ClosesTheWindow);
    nameFormulaRow(functiongraph::Info(mode_).layout);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    // Tab order inside Panel1: Edit2, Edit3, Edit4, Panel2, Panel3, Edit1.
    setTabChain({Edit2, Edit3, Edit4, Button1, Button3, Button4, Button5, Button2, Button6, Edit1});
    Panel1->setFocusPolicy(Qt::ClickFocus);
    Panel1->setFocus();

    connect(Button1, &QPushButton::clicked, this, &FunctionGraphWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &FunctionGraphWindow::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &FunctionGraphWindow::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &FunctionGraphWindow::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &FunctionGraphWindow::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &FunctionGraphWindow::Button4Click);
    connect(Edit4, &QLineEdit::textChanged, this, &FunctionGraphWindow::Edit4Change);
    connect(Timer1, &QTimer::timeout, this, &FunctionGraphWindow::Timer1Timer);

    FormCreate();
}

void FunctionGraphWindow::FormCreate()
{
    // Bildaufbau: the picture starts white; its bitmap waits for "Neu".
    Image1->showWhite();
    TheScore().Zeit = 0;
}

void FunctionGraphWindow::enter(Mode mode)
{
    const ModeSteps &steps = RowOf(Steps, mode);
    mode_ = mode;
    if (steps.timer != Change::Keep)
        setTimerEnabled(steps.timer == Change::On);
    setWindowTitle(qtext(functiongraph::Info(mode).caption));
    nameFormulaRow(functiongraph::Info(mode).layout);
    if (functiongraph::Info(mode).layout == Layout::Line)
        enterLineLayout();
    else
        NPPanel();
    apply(steps.button1, Button1);
    if (steps.button1Caption)
        Button1->setText(qtext(steps.button1Caption));
    if (steps.hideEdit4)
        Edit4->hide();
    if (steps.edit1)
        Edit1->setGeometry(*steps.edit1);
    apply(steps.label2, Label2);
}

void FunctionGraphWindow::nameFormulaRow(Layout layout)
{
    const RowNames &names = Names[static_cast<int>(layout)];
    const std::pair<QWidget *, Accessible> controls[] = {
        {Edit1, names.edit1}, {Edit2, names.edit2}, {Edit3, names.edit3},
        {Edit4, names.edit4}, {Image1, names.image},
    };
    for (const auto &[control, text] : controls)
        setAccessible(control, text.name, text.description);
}

void FunctionGraphWindow::NPPanel()
{
    Edit3->show();
    Edit4->show();
    Label4->show();
    Label5->show();
    Panel2->show();
    Panel3->hide();
}

void FunctionGraphWindow::enterLineLayout()
{
    Button5->show();
    Edit3->hide();
    Edit4->hide();
    Label4->hide();
    Label5->hide();
    Panel3->show();
    Panel2->hide();
    setLabelText(Label3, QStringLiteral("x +"));
    setLabelText(Label2, qtext(lines::Hinweis));
}

void FunctionGraphWindow::setTimerEnabled(bool enabled)
{
    if (!enabled)
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();
}

void FunctionGraphWindow::Button3Click()
{
    newTask();
}

void FunctionGraphWindow::newTask()
{
    Button1->show();
    Label2->clear();
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4})
        emptyEdit(e);
    Label5->setVisible(VI5());
    if (VI5()) {
        setLabelText(Label3, QStringLiteral("x  +"));
        setLabelText(Label4, QStringLiteral("x +"));
        Edit4->hide();
    } else {
        setLabelText(Label3, QStringLiteral("(x +"));
        setLabelText(Label4, QStringLiteral(") +"));
        Edit4->show();
    }
    task_.Neu(mode_);
    timer_.start();
    Canvas &canvas = Image1->canvas();
    smallplot::Koordinatensystem(canvas, 20 + 30 * task_.VX, 20 + 30 * task_.VY);
    smallplot::TraceCurve(canvas, [this](double x) { return task_.Kurve(x, mode_); });
    if (const auto solution = task_.DemoLoesung(mode_)) {
        if (!VI5())
            Edit4->setText(qtext(solution->S4));
        Edit2->setText(qtext(solution->S2));
        Edit3->setText(qtext(solution->S3));
        Edit1->setText(qtext(solution->S1));
    }
}

void FunctionGraphWindow::Button1Click()
{
    check();
}

void FunctionGraphWindow::check()
{
    Label2->show();
    const auto outcome = task_.Pruefen(
        mode_, {textOf(Edit1), textOf(Edit2), textOf(Edit3), textOf(Edit4)}, TheScore());
    if (outcome.fill) {
        Edit1->setText(qtext(outcome.fill->S1));
        Edit2->setText(qtext(outcome.fill->S2));
        Edit3->setText(qtext(outcome.fill->S3));
    }
    if (outcome.message)
        setLabelText(Label2, qtext(*outcome.message));
    Button1->hide();
    if (outcome.right)
        Report(*this, timer_, RowOf(Steps, mode_).topic, *outcome.right ? Outcome::Right : Outcome::Wrong);
}

void FunctionGraphWindow::Edit4Change()
{
    OneHalfAsSign(Edit4);
}

void FunctionGraphWindow::Button2Click()
{
    newLineTask();
}

void FunctionGraphWindow::newLineTask()
{
    emptyEdit(Edit1);
    emptyEdit(Edit2);
    Label2->hide();
    task_.VX = 5;
    task_.VY = 5;
    Canvas &canvas = Image1->canvas();
    smallplot::Koordinatensystem(canvas, 170, 170);
    const lines::LinePoints points = lines::DrawLinePoints();
    P = points.P;
    Q = points.Q;
    timer_.start();
    smallplot::GeradeZeichnen(canvas, P, Q);
}

void FunctionGraphWindow::Button5Click()
{
    checkLine();
}

void FunctionGraphWindow::checkLine()
{
    lines::LineJudgement judgement;
    try {
        judgement = lines::Judge(P, Q, textOf(Edit1), textOf(Edit2));
    } catch (const FloatError &error) {
        ReportError(this, QString::fromUtf8(error.what()));
        return;
    }
    setLabelText(Label2, qtext(lines::VerdictText(judgement)));
    Label2->show();
    Report(*this, timer_, RowOf(Steps, mode_).topic, judgement.right() ? Outcome::Right : Outcome::Wrong);
}

void FunctionGraphWindow::Button4Click()
{
    Timer1->stop();
    hide();
}

void FunctionGraphWindow::Timer1Timer()
{
    TheScore().tick();
}

void FunctionGraphWindow::closeEvent(QCloseEvent *event)
{
    // FormClose
    Timer1->stop();
    event->accept();
}

void FunctionGraphWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Panel1 is aligned to the bottom edge.
    const QSize area = surfaceSize(this);
    Panel1->setGeometry(0, area.height() - 109, area.width(), 109);
}

} // namespace quadrivo
