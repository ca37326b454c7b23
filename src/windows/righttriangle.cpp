#include "windows/righttriangle.h"

#include "core/modetable.h"
#include "core/random.h"
#include "draw/triangle.h"
#include "widgets/exercise.h"
#include "widgets/fitting.h"
#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/texts.h"
#include "widgets/imageview.h"
#include "widgets/windowsetup.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quadrivo {

namespace {

struct ModeRow {
    RightTriangleWindow::Mode mode;
    const char *topic;
    const char *caption;
};
constexpr ModeRow Modes[] = {
    {RightTriangleWindow::Mode::RightTriangles, "klasse10.rechtwinklige-dreiecke", "Berechnungen in rechtwinkligen Dreiecken"},
};
static_assert(OneRowPerMode(Modes));

using trig::Quantity;
using trig::QuantityCount;

constexpr int PanelWidth = 186;  // Panel2, along the right edge
constexpr int PanelHeight = 42;  // Panel1, along the bottom

// The rows of Panel2: tops of the name label, the box and the value label,
// and what the box is for, as screen readers announce it.
constexpr struct {
    int name, edit, value;
    const char *boxName, *boxDescription;
} Rows[QuantityCount] = {
    {32, 26, 31, "Seite a", "Kathete BC in cm"},
    {72, 65, 70, "Seite b", "Kathete AC in cm"},
    {112, 107, 110, "Seite c", "Hypotenuse AB in cm"},
    {154, 149, 152, "Winkel α", "Winkel bei A in Grad"},
    {197, 191, 195, "Winkel β", "Winkel bei B in Grad"},
};


Quantity quantity(int row)
{
    return static_cast<Quantity>(row);
}


} // namespace

RightTriangleWindow::RightTriangleWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TrigForm"));

    Image1 = new ImageView(this, QStringLiteral("Image1"), QRect(0, 0, 648, 516));
    Image1->setStretch(true);
    setAccessible(Image1, "Rechtwinkliges Dreieck ABC", "Der rechte Winkel liegt bei C");

    Panel1 = makePanel(this, QStringLiteral("Panel1"), QRect(0, 516, 834, PanelHeight), true);
    Button1 = makeButton(Panel1, QStringLiteral("Button1"), QRect(546, 1, 88, 40), QStringLiteral("&Prüfen"));
    setAccessible(Button1, CaptionAsName, "Zeigt die richtigen Werte neben den Eingaben");
    Button2 = makeButton(Panel1, QStringLiteral("Button2"), QRect(634, 1, 80, 40), QStringLiteral("&Neu"));
    BitBtn2 = makeKindButton(Panel1, QStringLiteral("BitBtn2"), QRect(714, 1, 119, 40), ButtonKind::Cancel,
                             QStringLiteral("Abbrechen"));
    setAccessible(BitBtn2, CaptionAsName, ClosesTheWindow);

    Panel2 = makePanel(this, QStringLiteral("Panel2"), QRect(648, 0, PanelWidth, 516), true);
    for (int i = 0; i < QuantityCount; ++i) {
        Names[i] = makeLabel(Panel2, QStringLiteral("Label%1").arg(i + 1), {8, Rows[i].name},
                             qtext(task_.nameText(quantity(i))));
        Edits[i] = makeEdit(Panel2, QStringLiteral("Edit%1").arg(i + 1), QRect(40, Rows[i].edit, 58, 21));
        setAccessible(Edits[i], Rows[i].boxName, Rows[i].boxDescription);
        Values[i] = makeLabel(Panel2, QStringLiteral("Label%1").arg(i + 6), {126, Rows[i].value}, QString());
    }

    setTabChain({Button1, BitBtn2, Button2, Edits[0], Edits[1], Edits[2], Edits[3], Edits[4]});
    Panel2->setFocusPolicy(Qt::ClickFocus);
    Panel2->setFocus();

    // The picture needs the design size; the window may grow.
    setMinimumSize(834, 558);
    setGeometry(OnDesktop(QRect(295, 577, 834, 558)));

    connect(Button1, &QPushButton::clicked, this, &RightTriangleWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &RightTriangleWindow::Button2Click);
    // Like Esc and the close box, "Abbrechen" ends the modal showing; the
    // window keeps its task.
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    Randomize();
}

void RightTriangleWindow::enter(Mode mode)
{
    mode_ = mode;
    setWindowTitle(qtext(RowOf(Modes, mode).caption));
}

void RightTriangleWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The picture fills what the panels leave; the buttons keep to the right.
    const QSize area = surfaceSize(this);
    const int w = area.width(), h = area.height();
    Image1->setGeometry(0, 0, w - PanelWidth, h - PanelHeight);
    Panel1->setGeometry(0, h - PanelHeight, w, PanelHeight);
    Panel2->setGeometry(w - PanelWidth, 0, PanelWidth, h - PanelHeight);
    Button1->move(w - 288, 1);
    Button2->move(w - 200, 1);
    BitBtn2->move(w - 120, 1);
}

void RightTriangleWindow::FormReset()
{
    for (int i = 0; i < QuantityCount; ++i) {
        Edits[i]->show();
        emptyEdit(Edits[i]);
        setLabelText(Values[i], QString());
    }
}

void RightTriangleWindow::Button2Click()
{
    newTask();
}

void RightTriangleWindow::newTask()
{
    FormReset();
    // The bitmap keeps the size of its first drawing and is shown stretched,
    // so the triangle is placed on the bitmap's own centre.
    Canvas &canvas = Image1->canvas();
    task_.newTask(trig::FrameOf(0, 0, canvas.width(), canvas.height()));
    timer_.start();
    for (int i = 0; i < QuantityCount; ++i) {
        Edits[i]->setVisible(task_.asked(quantity(i)));
        setLabelText(Names[i], qtext(task_.nameText(quantity(i))));
    }
    drawTriangle();
}

void RightTriangleWindow::drawTriangle()
{
    Canvas &canvas = Image1->canvas();
    canvas.setBrushColor(qRgb(255, 255, 255));
    canvas.rectangle(0, 0, canvas.width(), canvas.height());
    triangle::Draw(canvas, task_);
}

void RightTriangleWindow::Button1Click()
{
    reveal();
}

void RightTriangleWindow::reveal()
{
    for (int i = 0; i < QuantityCount; ++i)
        if (task_.asked(quantity(i)))
            setLabelText(Values[i], qtext(task_.valueText(quantity(i))));
    Report(*this, timer_, RowOf(Modes, mode_).topic, Outcome::Revealed);
}

} // namespace quadrivo
