#include "windows/vertexform.h"

#include "core/modetable.h"
#include "core/vertexformhelp.h"
#include "widgets/exercise.h"
#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/fonts.h"
#include "widgets/texts.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace quadrivo {

namespace {

constexpr TopicRow<VertexFormWindow::Mode> Modes[] = {
    {VertexFormWindow::Mode::VertexForm, "klasse9.scheitelpunktform"},
};
static_assert(OneRowPerMode(Modes));

QSlider *trackBar(QWidget *parent, const char *name, const QRect &geometry, bool ticks)
{
    auto *bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(-10, 10);
    bar->setValue(0);
    bar->setSingleStep(1);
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

VertexFormWindow::VertexFormWindow(QWidget *parent)
    : LargePlotWindow(parent)
{
    setUpWindow(QStringLiteral("Unitscheitel"), QStringLiteral("Scheitelpunktform"), {1294, 716});
    setFont(uiFont(QStringLiteral("Arial Narrow"), 13));

    buildExercise();
    buildHilfePanel();
    chainTabOrder();
}

void VertexFormWindow::buildExercise()
{
    const QFont narrow16 = uiFont(QStringLiteral("Arial Narrow"), 16);

    StaticText1 = makeStaticText(this, QStringLiteral("StaticText1"), {728, 24, 257, 29}, QString(), &narrow16);
    StaticText7 = makeStaticText(this, QStringLiteral("StaticText7"), {728, 63, 184, 25}, QStringLiteral("Scheitelpunktform:"));
    StaticText6 = makeStaticText(this, QStringLiteral("StaticText6"), {728, 100, 41, 25}, QStringLiteral("f(x)="));
    Edit1 = edit(this, "Edit1", {770, 96, 224, 28}, narrow16);
    setAccessible(Edit1, "Scheitelpunktform", "Ohne f(x)=, z. B. -1,5(x-2)²+5");
    StaticText4 = makeStaticText(this, QStringLiteral("StaticText4"), {728, 143, 276, 25}, QString());
    StaticText5 = makeStaticText(this, QStringLiteral("StaticText5"), {728, 176, 41, 25}, QStringLiteral("f(x)="));
    StaticText2 = makeStaticText(this, QStringLiteral("StaticText2"), {776, 176, 267, 24}, QString());
    StaticText8 = makeStaticText(this, QStringLiteral("StaticText8"), {728, 224, 115, 27}, QStringLiteral("Scheitelpunkt:"));
    Edit2 = edit(this, "Edit2", {841, 219, 135, 28}, narrow16);
    setAccessible(Edit2, "Scheitelpunkt", "Z. B. S(-3|5)");
    StaticText9 = makeStaticText(this, QStringLiteral("StaticText9"), {728, 264, 262, 24}, QString());
    StaticText3 = makeStaticText(this, QStringLiteral("StaticText3"), {728, 296, 65, 24}, QString());
    StaticText14 = makeStaticText(this, QStringLiteral("StaticText14"), {992, 320, 28, 25}, QStringLiteral("0"));
    StaticText14->hide();
    StaticText11 = makeStaticText(this, QStringLiteral("StaticText11"), {728, 344, 153, 19}, QStringLiteral("Streckfaktor:"));
    TrackBar1 = trackBar(this, "TrackBar1", {912, 344, 171, 46}, false);
    setAccessible(TrackBar1, "Streckfaktor", "In halben Schritten: der Wert geteilt durch 2");
    StaticText12 = makeStaticText(this, QStringLiteral("StaticText12"), {728, 400, 153, 27}, QStringLiteral("x-Verschiebung:"));
    TrackBar2 = trackBar(this, "TrackBar2", {912, 400, 171, 46}, true);
    setAccessible(TrackBar2, "x-Verschiebung", "x des Scheitelpunkts der gezeichneten Parabel");
    StaticText13 = makeStaticText(this, QStringLiteral("StaticText13"), {728, 462, 153, 24}, QStringLiteral("y-Verschiebung:"));
    TrackBar3 = trackBar(this, "TrackBar3", {912, 456, 171, 46}, true);
    setAccessible(TrackBar3, "y-Verschiebung", "y des Scheitelpunkts der gezeichneten Parabel");
    StaticText10 = makeStaticText(this, QStringLiteral("StaticText10"), {728, 512, 270, 25}, QString());
    Button1 = makeButton(this, QStringLiteral("Button1"), {728, 560, 75, 25}, QStringLiteral("&Neu"));
    Button3 = makeButton(this, QStringLiteral("Button3"), {848, 560, 75, 25}, QStringLiteral("&Hilfe"));
    setAccessible(Button3, CaptionAsName, "Öffnet das Arbeitsblatt zur quadratischen Ergänzung");
    Button2 = makeButton(this, QStringLiteral("Button2"), {968, 560, 91, 25}, QStringLiteral("&Prüfen"));
    BitBtn1 = makeKindButton(this, QStringLiteral("BitBtn1"), {968, 608, 115, 30}, ButtonKind::Close);
    setAccessible(BitBtn1, CaptionAsName, ClosesTheWindow);
    setAccessible(Image1, "Parabel im Koordinatensystem",
                  "Die mit Streckfaktor, x- und y-Verschiebung eingestellte Parabel");

    connect(Button1, &QPushButton::clicked, this, &VertexFormWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &VertexFormWindow::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &VertexFormWindow::Button3Click);
    // The close button ends the modal showing; the window keeps its state.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);
    connect(TrackBar1, &QSlider::valueChanged, this, &VertexFormWindow::TrackBar1Change);
    connect(TrackBar2, &QSlider::valueChanged, this, &VertexFormWindow::TrackBar2Change);
    connect(TrackBar3, &QSlider::valueChanged, this, &VertexFormWindow::TrackBar3Change);
}

void VertexFormWindow::buildHilfePanel()
{
    HilfePanel1 = makeHilfePanel({656, 296, 632, 409});
    HilfePanel1->setLineWidth(2);

    QWidget *p = HilfePanel1;
    const QFont line = uiFont(QStringLiteral("Arial"), 23);
    const QFont narrow21 = uiFont(QStringLiteral("Arial Narrow"), 21);
    const QFont narrow19 = uiFont(QStringLiteral("Arial Narrow"), 19);
    const QFont arial16 = uiFont(QStringLiteral("Arial"), 16);
    const QFont narrow13 = uiFont(QStringLiteral("Arial Narrow"), 13);
    const auto start = vertexhelp::StartLines();

    StaticText20 = makeStaticText(p, QStringLiteral("StaticText20"), {246, 8, 296, 32}, QStringLiteral("f(x)="), &line);
    StaticText15 = makeStaticText(p, QStringLiteral("StaticText15"), {8, 48, 220, 48},
                              QStringLiteral("Klammere den Faktor von x² aus den\n"
                                             "Summanden, die x enthalten, aus."),
                              nullptr, QColor(0xFF0000));
    StaticText21 = makeStaticText(p, QStringLiteral("StaticText21"), {246, 54, 296, 30}, qtext(start[0]), &line);
    Edit9 = edit(p, "Edit9", {296, 52, 46, 33}, narrow21);
    setAccessible(Edit9, "Faktor vor der Klammer", "Schritt 1: Faktor von x² ausklammern");
    Edit3 = edit(p, "Edit3", {377, 52, 50, 33}, narrow21);
    setAccessible(Edit3, "Koeffizient von x in der Klammer", "Schritt 1: Faktor von x² ausklammern");
    StaticText16 = makeStaticText(p, QStringLiteral("StaticText16"), {8, 104, 220, 105},
                              QStringLiteral("Berechne die quadratische Ergänzung,\n"
                                             "addiere sie in der Klammer und ziehe\n"
                                             "sie danach gleich wieder ab.\n"
                                             "So veränderst Du den Wert in der\n"
                                             "Klammer nicht."),
                              nullptr, QColor(0xFDFD85));
    StaticText22 = makeStaticText(p, QStringLiteral("StaticText22"), {238, 112, 376, 96}, qtext(start[1]), &line);
    Edit5 = edit(p, "Edit5", {421, 135, 43, 31}, narrow19);
    setAccessible(Edit5, "Addierte quadratische Ergänzung", "Schritt 2: quadratische Ergänzung");
    Edit10 = edit(p, "Edit10", {465, 135, 40, 31}, narrow19);
    setAccessible(Edit10, "Abgezogene quadratische Ergänzung", "Schritt 2: quadratische Ergänzung");
    Edit4 = edit(p, "Edit4", {379, 186, 35, 26}, arial16);
    setAccessible(Edit4, "Nebenrechnung zur quadratischen Ergänzung",
                  "Schritt 2: Koeffizient von x, halbiert und quadriert");
    StaticText17 = makeStaticText(p, QStringLiteral("StaticText17"), {8, 216, 220, 42},
                              QStringLiteral("Wende auf die ersten drei Summanden\n"
                                             "die Binomische Formel an."),
                              nullptr, QColor(0xFBD783));
    StaticText23 = makeStaticText(p, QStringLiteral("StaticText23"), {238, 223, 376, 30}, qtext(start[2]), &line);
    Edit6 = edit(p, "Edit6", {379, 220, 35, 33}, narrow21);
    setAccessible(Edit6, "Zahl in der quadrierten Klammer", "Schritt 3: Binomische Formel");
    Edit11 = edit(p, "Edit11", {459, 221, 42, 33}, narrow21);
    setAccessible(Edit11, "Abgezogene quadratische Ergänzung hinter der Klammer",
                  "Schritt 3: Binomische Formel");
    StaticText18 = makeStaticText(p, QStringLiteral("StaticText18"), {8, 272, 220, 30},
                              QStringLiteral("Löse die äußere Klammer wieder auf. "), nullptr,
                              QColor(0xFF9D74));
    StaticText24 = makeStaticText(p, QStringLiteral("StaticText24"), {238, 271, 376, 30}, qtext(start[3]), &line);
    Edit7 = edit(p, "Edit7", {414, 269, 67, 33}, narrow21);
    setAccessible(Edit7, "Produkt aus Faktor und quadratischer Ergänzung",
                  "Schritt 4: äußere Klammer auflösen");
    StaticText19 = makeStaticText(p, QStringLiteral("StaticText19"), {8, 312, 220, 30},
                              QStringLiteral("Verrechne die Konstanten."), nullptr, QColor(0xAAF4AA));
    StaticText25 = makeStaticText(p, QStringLiteral("StaticText25"), {238, 312, 304, 30}, qtext(start[4]), &line);
    Edit8 = edit(p, "Edit8", {406, 309, 48, 33}, narrow21);
    setAccessible(Edit8, "Konstante", "Schritt 5: Konstanten verrechnen");
    Button4 = makeButton(p, QStringLiteral("Button4"), {360, 360, 104, 30}, QStringLiteral("&Kopieren"),
                         &narrow13);
    setAccessible(Button4, CaptionAsName, "Übernimmt das Ergebnis in die Scheitelpunktform");
    BitBtn2 = makeKindButton(p, QStringLiteral("BitBtn2"), {496, 360, 107, 30}, ButtonKind::Close,
                             QStringLiteral("Schließen"));
    setAccessible(BitBtn2, CaptionAsName, "Schließt das Arbeitsblatt");
    BitBtn2->setIconSize(QSize(16, 16));

    // The edits sit over the gaps of the formula lines.
    for (QLineEdit *e : {Edit9, Edit3, Edit5, Edit10, Edit4, Edit6, Edit11, Edit7, Edit8})
        e->raise();

    connect(BitBtn2, &QPushButton::clicked, this, &VertexFormWindow::BitBtn2Click);
    connect(Button4, &QPushButton::clicked, this, &VertexFormWindow::Button4Click);
    connect(Edit9, &QLineEdit::textChanged, this, &VertexFormWindow::Edit9Change);
    connect(Edit3, &QLineEdit::textChanged, this, &VertexFormWindow::Edit3Change);
    connect(Edit10, &QLineEdit::textChanged, this, &VertexFormWindow::Edit10Change);
    connect(Edit11, &QLineEdit::textChanged, this, &VertexFormWindow::Edit11Change);
    connect(Edit7, &QLineEdit::textChanged, this, &VertexFormWindow::Edit7Change);
}

void VertexFormWindow::chainTabOrder()
{
    const QList<QWidget *> order{Button1, TrackBar1, TrackBar2, TrackBar3, Button2, BitBtn1,
                                 Edit1,   Edit2,     Button3,   BitBtn2,   Edit9,   Edit3,
                                 Edit4,   Edit5,     Edit10,    Edit6,     Edit11,  Edit7,
                                 Edit8,   Button4};
    setTabChain(order);
}

// "Neu": a new task; answers, verdicts, track bars and worksheet start over.
void VertexFormWindow::enter(Mode mode)
{
    mode_ = mode;
}

void VertexFormWindow::Button1Click()
{
    newTask();
}

void VertexFormWindow::newTask()
{
    KSDraw(1, true);
    task_ = vertexform::DrawTask();
    timer_.start();
    StaticText2->setText(qtext(task_.VertexForm));
    StaticText1->setText(qtext(task_.TaskText));
    StaticText3->setText(qtext(task_.Vertex));
    StaticText2->hide();
    StaticText3->hide();
    emptyEdit(Edit1);
    emptyEdit(Edit2);
    StaticText4->clear();
    StaticText9->clear();
    StaticText10->clear();
    // Each reset that moves a track bar redraws with the positions so far.
    TrackBar1->setValue(0);
    StaticText14->setText(QStringLiteral("0"));
    TrackBar2->setValue(0);
    TrackBar3->setValue(0);
    HilfefensterReset();
}

void VertexFormWindow::drawLearnersParabola()
{
    Parabel_zeichnen(TrackBar1->value(), TrackBar2->value(), TrackBar3->value());
}

void VertexFormWindow::TrackBar1Change()
{
    KSDraw(1, true);
    StaticText14->setText(qtext(vertexform::HalfText(TrackBar1->value())));
    drawLearnersParabola();
}

void VertexFormWindow::TrackBar2Change()
{
    KSDraw(1, true);
    drawLearnersParabola();
}

void VertexFormWindow::TrackBar3Change()
{
    KSDraw(1, true);
    drawLearnersParabola();
}

// "Prüfen": reveals the solution and judges the three answers separately.
void VertexFormWindow::Button2Click()
{
    check();
}

void VertexFormWindow::check()
{
    const std::string form = textOf(Edit1);
    const std::string vertex = textOf(Edit2);
    const int p1 = TrackBar1->value(), p2 = TrackBar2->value(), p3 = TrackBar3->value();
    StaticText2->show();
    StaticText3->show();
    StaticText4->setText(qtext(vertexform::VertexFormVerdict(task_, form)));
    StaticText9->setText(qtext(vertexform::VertexVerdict(task_, vertex)));
    StaticText10->setText(qtext(vertexform::ParabolaVerdict(task_, p1, p2, p3)));
    Report(*this, timer_, RowOf(Modes, mode_).topic,
           vertexform::AllRight(task_, form, vertex, p1, p2, p3) ? Outcome::Right : Outcome::Wrong);
}

void VertexFormWindow::Button3Click()
{
    HilfePanel1->show();
    HilfePanel1->raise();
    StaticText20->setText(StaticText1->text());
    StaticText21->setText(qtext(vertexhelp::Step1Line(task_.CPStr, task_.CP.toDouble())));
}

void VertexFormWindow::BitBtn2Click()
{
    HilfePanel1->hide();
}

void VertexFormWindow::Edit9Change()
{
    StaticText22->setText(
        qtext(vertexhelp::Step2Line(task_.FStr, textOf(Edit9), textOf(Edit3), task_.CPStr,
                               task_.CP.toDouble())));
}

void VertexFormWindow::Edit3Change()
{
    Edit9Change();
}

void VertexFormWindow::Edit10Change()
{
    StaticText23->setText(
        qtext(vertexhelp::Step3Line(task_.FStr, textOf(Edit9), task_.CPStr, task_.CP.toDouble())));
}

void VertexFormWindow::Edit11Change()
{
    StaticText24->setText(
        qtext(vertexhelp::Step4Line(task_.FStr, textOf(Edit9), textOf(Edit6), task_.CPStr,
                               task_.CP.toDouble())));
}

void VertexFormWindow::Edit7Change()
{
    StaticText25->setText(qtext(vertexhelp::Step5Line(task_.FStr, textOf(Edit9), textOf(Edit6))));
}

void VertexFormWindow::Button4Click()
{
    Edit1->setText(qtext(vertexhelp::Kopieren(StaticText25->text().toStdString(), textOf(Edit8))));
}

void VertexFormWindow::HilfefensterReset()
{
    const auto lines = vertexhelp::ResetLines();
    QLabel *const labels[] = {StaticText21, StaticText22, StaticText23, StaticText24, StaticText25};
    for (std::size_t i = 0; i < lines.size(); ++i)
        labels[i]->setText(qtext(lines[i]));
    // A clear that changes an edit's text runs its change handler.
    for (QLineEdit *e : {Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11})
        emptyEdit(e);
}

} // namespace quadrivo
