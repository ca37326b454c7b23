#include "windows/funktion.h"

#include "core/numbertext.h"
#include "draw/largeplot.h"
#include "widgets/fitting.h"
#include "widgets/form.h"
#include "widgets/imageview.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>

namespace quadrivo {

namespace {

// The four-quadrant grid of this window: 35 pixels per unit, red lines
// without half-unit lines, the arrow and letter of the y-axis a little
// higher than on the large plot.
const largeplot::GridStyle Gitter{
    .abst = punkte::Abst,
    .unitColor = 0xff0000,
    .arrowOffset = {-2, 2},
    .yAxisTop = 4,
    .yLetterOffset = {5, 0},
};
constexpr PlotFrame Frame = largeplot::FrameFor(punkte::Abst);

// The drawing reaches column 765 with the "x" of the x-axis after it, and
// row 730; the surface is never smaller, so all of it can be scrolled to.
constexpr QSize DrawingSize(780, 740);
constexpr int PanelHeight = 93;

} // namespace

TFunktion::TFunktion(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Funktion"));
    setWindowTitle(QStringLiteral("Koordinatensystem"));
    setFont(uiFont(QStringLiteral("System"), 13));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    // The buttons stay whole however small the window is made.
    setMinimumSize(633, PanelHeight + 60);
    resize(760, 509);
    setWindowState(Qt::WindowMaximized);

    Bildlauf = new QScrollArea(this);
    Bildlauf->setObjectName(QStringLiteral("Bildlauf"));
    Bildlauf->setFrameShape(QFrame::NoFrame);
    Bildlauf->setFocusPolicy(Qt::NoFocus);
    Bildlauf->setWidgetResizable(true);
    Zeichenflaeche = new ImageView(nullptr, QStringLiteral("Zeichenflaeche"), QRect(QPoint(0, 0), DrawingSize));
    Zeichenflaeche->setMinimumSize(DrawingSize);
    Zeichenflaeche->setGrowing(true);
    Zeichenflaeche->installEventFilter(this);
    Bildlauf->setWidget(Zeichenflaeche);
    setAccessible(Zeichenflaeche, "Koordinatensystem zum Anklicken",
                  "Ein Klick setzt ein x auf den Punkt, dessen Koordinaten unten stehen");

    const QFont arial19 = uiFont(QStringLiteral("Arial"), 19);
    const QFont systemBold13 = uiFont(QStringLiteral("System"), 13, true);
    const QFont systemBold19 = uiFont(QStringLiteral("System"), 19, true);

    Panel1 = makePanel(this, QStringLiteral("Panel1"), QRect(0, 509 - PanelHeight, 760, PanelHeight), true);
    fillWithFaceColour(Panel1);

    // The labels lie under the boxes and buttons, as a long verdict may
    // reach under "Hilfe" and "Abbruch".
    Label1 = makeLabel(Panel1, QStringLiteral("Label1"), {6, 20}, QStringLiteral(" Punktkoordinaten:"));
    Label3 = makeLabel(Panel1, QStringLiteral("Label3"), {136, 14},
                       QStringLiteral("P(       ¦       )"), &arial19);
    Label2 = makeLabel(Panel1, QStringLiteral("Label2"), {19, 59}, QString(), &systemBold19);
    Edit1 = makeEdit(Panel1, QStringLiteral("Edit1"), QRect(160, 16, 25, 24));
    Edit2 = makeEdit(Panel1, QStringLiteral("Edit2"), QRect(200, 16, 25, 24), &systemBold13);
    setAccessible(Edit1, "x-Koordinate des gesuchten Punkts");
    setAccessible(Edit2, "y-Koordinate des gesuchten Punkts");
    Button3 = makeButton(Panel1, QStringLiteral("Button3"), QRect(248, 9, 65, 34), QStringLiteral("&Prüfen"));
    Button1 = makeButton(Panel1, QStringLiteral("Button1"), QRect(328, 9, 193, 33),
                         QStringLiteral("Neues &Koordinatensystem"));
    button2 = makeButton(Panel1, QStringLiteral("button2"), QRect(528, 8, 97, 33), QStringLiteral("Neuer &Punkt "));
    HelpBtn = makeKindButton(Panel1, QStringLiteral("HelpBtn"), QRect(472, 56, 61, 29), ButtonKind::Help,
                             QStringLiteral("Hilfe"));
    CancelBtn = makeKindButton(Panel1, QStringLiteral("CancelBtn"), QRect(540, 56, 85, 29), ButtonKind::Cancel,
                               QStringLiteral("&Abbruch"), &systemBold13);
    setAccessible(CancelBtn, CaptionAsName, ClosesTheWindow);

    setTabChain({Edit1, Edit2, Button1, button2, Button3, HelpBtn, CancelBtn});
    Panel1->setFocusPolicy(Qt::ClickFocus);
    Panel1->setFocus();

    connect(Button1, &QPushButton::clicked, this, &TFunktion::Button1Click);
    connect(button2, &QPushButton::clicked, this, &TFunktion::button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFunktion::Button3Click);
    connect(CancelBtn, &QPushButton::clicked, this, &TFunktion::CancelBtnClick);
}

void TFunktion::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Panel1 is aligned to the bottom edge; the surface fills the rest.
    const QSize area = surfaceSize(this);
    Panel1->setGeometry(0, area.height() - PanelHeight, area.width(), PanelHeight);
    Bildlauf->setGeometry(0, 0, area.width(), std::max(0, area.height() - PanelHeight));
}

bool TFunktion::eventFilter(QObject *watched, QEvent *event)
{
    // Every press of a mouse button counts, the second one of a double
    // click as well.
    if (watched == Zeichenflaeche
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        FormMouseDown(static_cast<QMouseEvent *>(event)->position().toPoint());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Clears the surface, then draws the grid and the axes on it.
void TFunktion::Button1Click()
{
    Canvas &canvas = Zeichenflaeche->canvas();
    canvas.setBrushColor(0xffffff);
    canvas.setPenColor(0xffffff);
    canvas.rectangle(0, 0, canvas.width(), canvas.height());
    largeplot::RasterVoll(canvas, false, Gitter);
    largeplot::KoordinatensystemVoll(canvas, Gitter);
}

void TFunktion::button2Click()
{
    if (asking_)
        return;
    if (series_.questionDue())
        askFunkt();
    else
        givePoint();
}

void TFunktion::askFunkt()
{
    asking_ = true;
    auto *box = new QMessageBox(QMessageBox::Question, windowTitle(), qtext(punkte::Frage),
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the box or pressing Esc chooses neither Yes nor No.
    QPushButton *neither = box->addButton(QMessageBox::Cancel);
    neither->hide();
    box->setEscapeButton(neither);
    connect(box, &QDialog::finished, this, [this, box] {
        const QMessageBox::StandardButton chosen = box->standardButton(box->clickedButton());
        const punkte::Answer answer = chosen == QMessageBox::Yes  ? punkte::Answer::Yes
                                      : chosen == QMessageBox::No ? punkte::Answer::No
                                                                  : punkte::Answer::None;
        showVerdict(series_.answer(answer));
    });
    box->open();
}

void TFunktion::showVerdict(const char *verdict)
{
    auto *box = new QMessageBox(QMessageBox::Information, windowTitle(), qtext(verdict),
                                QMessageBox::Cancel, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QDialog::finished, this, [this] {
        asking_ = false;
        givePoint();
    });
    box->open();
}

void TFunktion::givePoint()
{
    setLabelText(Label2, qtext(punkte::Anleitung));
    emptyEdit(Edit1);
    emptyEdit(Edit2);
    const Point p = series_.newPoint();
    Edit1->setText(qtext(IntText(p.X)));
    Edit2->setText(qtext(IntText(p.Y)));
}

void TFunktion::Button3Click() {}

void TFunktion::CancelBtnClick()
{
    close();
}

void TFunktion::FormMouseDown(QPoint pixel)
{
    A = pixel.x();
    B = pixel.y();
    Zeichenflaeche->canvas().textOut(A - 4, B - 9, QStringLiteral("x"));
    Pruefen();
}

// Judges the click in A, B against the point in the two boxes.
void TFunktion::Pruefen()
{
    const Point tenths = punkte::ClickTenths(Frame, {A, B});
    A = tenths.X;
    B = tenths.Y;
    setLabelText(Label2, qtext(punkte::Pruefen(tenths, textOf(Edit1), textOf(Edit2))));
}

} // namespace quadrivo
