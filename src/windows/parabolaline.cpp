#include "windows/parabolaline.h"

#include "core/modetable.h"
#include "core/random.h"
#include "widgets/exercise.h"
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

constexpr TopicRow<ParabolaLineWindow::Mode> Modes[] = {
    {ParabolaLineWindow::Mode::ParabolaLineIntersections, "klasse9.schnittpunkte-parabel-gerade"},
};
static_assert(OneRowPerMode(Modes));

const QColor LineBlue(0x0000FF);
const QColor ParabolaGreen(0x1CB31C);

// The text colour of a static text or an edit.
void tint(QWidget *control, const QColor &colour)
{
    QPalette pal = control->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    control->setPalette(pal);
}

QLabel *text(QWidget *parent, const char *name, const QRect &geometry, const char *caption,
             const QFont *font = nullptr, const QColor &background = QColor())
{
    return makeStaticText(parent, QString::fromLatin1(name), geometry, QString::fromUtf8(caption), font,
                          background);
}

QLineEdit *edit(QWidget *parent, const char *name, const QRect &geometry)
{
    return makeEdit(parent, QString::fromLatin1(name), geometry);
}

} // namespace

ParabolaLineWindow::ParabolaLineWindow(QWidget *parent)
    : LargePlotWindow(parent)
{
    setUpWindow(QStringLiteral("KoSchnParGer"), QStringLiteral("Schnittpunkt Parabel-Gerade"),
                {1253, 705});
    maximizeWhenShown(this);
    buildExercise();
    buildHilfePanel();
    chainTabOrder();
    Randomize();
}

void ParabolaLineWindow::buildExercise()
{
    StaticText1 = text(this, "StaticText1", {736, 40, 148, 24}, "Geradengleichung g:");
    StaticText2 = text(this, "StaticText2", {964, 40, 148, 24}, "Parabelgleichung f:");
    Edit1 = edit(this, "Edit1", {736, 88, 176, 23});
    setAccessible(Edit1, "Geradengleichung g", "Blaue Gerade");
    Edit2 = edit(this, "Edit2", {964, 88, 280, 23});
    setAccessible(Edit2, "Parabelgleichung f", "Grüne Parabel");
    StaticText5 = text(this, "StaticText5", {736, 136, 180, 24}, "");
    StaticText6 = text(this, "StaticText6", {964, 136, 280, 24}, "");
    for (QWidget *c : QList<QWidget *>{StaticText1, Edit1, StaticText5})
        tint(c, LineBlue);
    for (QWidget *c : QList<QWidget *>{StaticText2, Edit2, StaticText6})
        tint(c, ParabolaGreen);

    StaticText3 = text(this, "StaticText3", {736, 208, 36, 24}, "S1:");
    Edit3 = edit(this, "Edit3", {772, 205, 72, 23});
    setAccessible(Edit3, "Schnittpunkt S1");
    StaticText4 = text(this, "StaticText4", {964, 208, 36, 24}, "S2:");
    Edit4 = edit(this, "Edit4", {1004, 205, 72, 23});
    setAccessible(Edit4, "Schnittpunkt S2");
    StaticText7 = text(this, "StaticText7", {736, 256, 121, 24}, "S1:");
    StaticText8 = text(this, "StaticText8", {964, 256, 121, 24}, "S2:");

    Button1 = makeButton(this, QStringLiteral("Button1"), {736, 608, 75, 25}, QStringLiteral("&Neu"));
    Button3 = makeButton(this, QStringLiteral("Button3"), {856, 608, 75, 25}, QStringLiteral("&Hilfe"));
    setAccessible(Button3, CaptionAsName, "Öffnet den Lösungsweg");
    Button2 = makeButton(this, QStringLiteral("Button2"), {976, 608, 91, 25}, QStringLiteral("&Prüfen"));
    setAccessible(Button2, CaptionAsName, "Zeigt die richtigen Gleichungen und Schnittpunkte");
    BitBtn1 = makeKindButton(this, QStringLiteral("BitBtn1"), {974, 656, 115, 30}, ButtonKind::Close);
    setAccessible(BitBtn1, CaptionAsName, ClosesTheWindow);
    setAccessible(Image1, "Parabel und Gerade im Koordinatensystem", "Gerade g blau, Parabel f grün");

    connect(Button1, &QPushButton::clicked, this, &ParabolaLineWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &ParabolaLineWindow::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &ParabolaLineWindow::Button3Click);
    // The close button ends the modal showing; the window keeps its state.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);
}

void ParabolaLineWindow::buildHilfePanel()
{
    // Over the right part of the image and the buttons while it is open.
    HilfePanel1 = makeHilfePanel({392, 288, 856, 392});
    QWidget *p = HilfePanel1;
    const QFont hint = uiFont(QStringLiteral("Arial Narrow"), 16);
    const QFont root = uiFont(QStringLiteral("Arial Narrow"), 32);

    StaticText9 = text(p, "StaticText9", {336, 16, 65, 27}, "Ansatz:", nullptr, QColor(0xC0C0C0));

    // Step 1: f(x) = g(x), and the operation applied.
    StaticText19 = text(p, "StaticText19", {16, 64, 308, 23},
                        "Setze die Funktionsgleichungen gleich [f(x)=g(x)].", &hint, QColor(0xFF0000));
    Edit5 = edit(p, "Edit5", {344, 64, 320, 23});
    setAccessible(Edit5, "Gleichung f(x) = g(x)", "Schritt 1: Funktionsgleichungen gleichsetzen");
    StaticText10 = text(p, "StaticText10", {672, 64, 16, 27}, "|");
    Edit6 = edit(p, "Edit6", {691, 64, 128, 23});
    setAccessible(Edit6, "Umformung", "Schritt 1: die angewandte Umformung");

    // Step 2: 0 = ..., and the operation applied.
    StaticText20 = text(p, "StaticText20", {16, 112, 308, 23}, "Bringe alles auf eine Seite [0=...].",
                        &hint, QColor(0xFFFF80));
    Edit7 = edit(p, "Edit7", {344, 112, 320, 23});
    setAccessible(Edit7, "Gleichung 0 = …", "Schritt 2: alles auf eine Seite bringen");
    StaticText17 = text(p, "StaticText17", {672, 112, 16, 27}, "|");
    Edit14 = edit(p, "Edit14", {691, 112, 128, 23});
    setAccessible(Edit14, "Umformung", "Schritt 2: die angewandte Umformung");

    // Step 3: the normalised equation.
    StaticText21 = text(p, "StaticText21", {16, 160, 308, 23},
                        "Teile, wenn nötig, durch den Faktor von x².", &hint, QColor(0xFD8079));
    Edit15 = edit(p, "Edit15", {344, 160, 320, 23});
    setAccessible(Edit15, "Normierte Gleichung", "Schritt 3: durch den Faktor von x² geteilt");

    // Step 4: p and q, the formula, the two solutions and their y.
    const char *const step4 = "Schritt 4: Lösungsformel anwenden";
    StaticText22 = text(p, "StaticText22", {16, 208, 308, 23},
                        "Wende die Lösungsformel für quadratische Gl. an.", &hint, QColor(0x80FF80));
    StaticText11 = text(p, "StaticText11", {344, 208, 32, 27}, "p = ");
    Edit8 = edit(p, "Edit8", {384, 208, 95, 23});
    setAccessible(Edit8, "p der Lösungsformel", step4);
    StaticText12 = text(p, "StaticText12", {520, 208, 32, 27}, "q = ");
    Edit9 = edit(p, "Edit9", {560, 208, 95, 23});
    setAccessible(Edit9, "q der Lösungsformel", step4);
    StaticText24 = text(p, "StaticText24", {32, 262, 41, 17}, "x1/2=");
    Edit10 = edit(p, "Edit10", {96, 256, 95, 23}); // the term before the root
    setAccessible(Edit10, "x1/2: Term vor der Wurzel", step4);
    StaticText18 = text(p, "StaticText18", {192, 248, 24, 37}, "√ ", &root, QColor(0xFFFBF0));
    StaticText23 = text(p, "StaticText23", {210, 236, 102, 15}, "____________________"); // the root's bar
    Edit11 = edit(p, "Edit11", {216, 256, 95, 23}); // the radicand
    setAccessible(Edit11, "x1/2: Term unter der Wurzel", step4);
    StaticText13 = text(p, "StaticText13", {344, 256, 32, 27}, "x1 = ");
    Edit12 = edit(p, "Edit12", {384, 256, 95, 23});
    setAccessible(Edit12, "Lösung x1", step4);
    StaticText14 = text(p, "StaticText14", {520, 256, 32, 27}, "x2 = ");
    Edit13 = edit(p, "Edit13", {560, 256, 95, 23});
    setAccessible(Edit13, "Lösung x2", step4);
    StaticText15 = text(p, "StaticText15", {344, 304, 32, 27}, "y1 = ");
    Edit16 = edit(p, "Edit16", {384, 304, 95, 23});
    setAccessible(Edit16, "y1", "y-Wert des Schnittpunkts S1");
    StaticText16 = text(p, "StaticText16", {520, 304, 32, 27}, "y2 = ");
    Edit17 = edit(p, "Edit17", {560, 304, 95, 23});
    setAccessible(Edit17, "y2", "y-Wert des Schnittpunkts S2");

    BitBtn2 = makeKindButton(p, QStringLiteral("BitBtn2"), {704, 344, 115, 30}, ButtonKind::Ignore,
                             QStringLiteral("&Schließen"));
    setAccessible(BitBtn2, CaptionAsName, "Schließt den Lösungsweg");
    connect(BitBtn2, &QPushButton::clicked, this, &ParabolaLineWindow::BitBtn2Click);
}

void ParabolaLineWindow::chainTabOrder()
{
    setTabChain({Button1, Button3, Button2, BitBtn1, Edit1, Edit2, Edit3, Edit4,
                 BitBtn2, Edit5, Edit6, Edit7, Edit14, Edit15, Edit8, Edit9, Edit10, Edit11,
                 Edit12, Edit13, Edit16, Edit17});
}

// "Neu": a new parabola and line. The learner's answers and the later
// worksheet boxes keep their texts.
void ParabolaLineWindow::enter(Mode mode)
{
    mode_ = mode;
}

void ParabolaLineWindow::Button1Click()
{
    newTask();
}

void ParabolaLineWindow::newTask()
{
    KSDraw(1, true);
    for (QLabel *l : {StaticText5, StaticText6, StaticText7, StaticText8})
        l->clear();
    for (QLineEdit *e : {Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13})
        emptyEdit(e);
    task_ = parabolaline::DrawTask();
    timer_.start();
    DrawParabola(task_.a, task_.B, task_.C);
    Gerade_zeichnen(task_.M.toDouble(), task_.N.toDouble());
}

// "Prüfen": reveals both equations and both points; judges nothing.
void ParabolaLineWindow::Button2Click()
{
    reveal();
}

void ParabolaLineWindow::reveal()
{
    const parabolaline::Solution s = parabolaline::Loesung(task_);
    StaticText7->setText(qtext(s.S1));
    StaticText8->setText(qtext(s.S2));
    StaticText5->setText(qtext(s.Line));
    StaticText6->setText(qtext(s.Parabola));
    Report(*this, timer_, RowOf(Modes, mode_).topic, Outcome::Revealed);
}

void ParabolaLineWindow::Button3Click()
{
    HilfePanel1->show();
    HilfePanel1->raise();
}

void ParabolaLineWindow::BitBtn2Click()
{
    HilfePanel1->hide();
}

} // namespace quadrivo
