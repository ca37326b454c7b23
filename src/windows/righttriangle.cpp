#include "windows/righttriangle.h"

#include "core/modetable.h"
#include "core/random.h"
#include "draw/screen.h"
#include "hints/topics.h"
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
    const char *caption;
};
constexpr ModeRow Modes[] = {
    {RightTriangleWindow::Mode::RightTriangles, "Berechnungen in rechtwinkligen Dreiecken"},
};
static_assert(OneRowPerMode(Modes));

using trig::Quantity;
using trig::QuantityCount;

constexpr int PanelWidth = 186;  // the quantity panel, along the right edge
constexpr int PanelHeight = 42;  // the button panel, along the bottom

// The rows of the quantity panel: tops of the name label, the box and the
// value label, and what the box is for, as screen readers announce it.
constexpr struct {
    int nameTop, editTop, valueTop;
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

RightTriangleWindow::RightTriangleWindow(ProgramDraws &draws, QWidget *parent)
    : QDialog(parent), draws_(draws)
{
    setObjectName(QStringLiteral("TrigForm"));

    triangleImage_ = new ImageView(this, QStringLiteral("Image1"), QRect(0, 0, 648, 516));
    triangleImage_->setStretch(true);
    setAccessible(triangleImage_, "Rechtwinkliges Dreieck ABC", "Der rechte Winkel liegt bei C");

    buttonPanel_ = makePanel(this, QStringLiteral("Panel1"), QRect(0, 516, 834, PanelHeight), true);
    checkButton_ =
        makeButton(buttonPanel_, QStringLiteral("Button1"), QRect(546, 1, 88, 40), QStringLiteral("&Prüfen"));
    setAccessible(checkButton_, CaptionAsName, "Zeigt die richtigen Werte neben den Eingaben");
    newButton_ = makeButton(buttonPanel_, QStringLiteral("Button2"), QRect(634, 1, 80, 40), QStringLiteral("&Neu"));
    cancelButton_ = makeKindButton(buttonPanel_, QStringLiteral("BitBtn2"), QRect(714, 1, 119, 40),
                                   ButtonKind::Cancel, QStringLiteral("Abbrechen"));
    setAccessible(cancelButton_, CaptionAsName, ClosesTheWindow);

    quantityPanel_ = makePanel(this, QStringLiteral("Panel2"), QRect(648, 0, PanelWidth, 516), true);
    for (int i = 0; i < QuantityCount; ++i) {
        nameLabels_[i] = makeLabel(quantityPanel_, QStringLiteral("Label%1").arg(i + 1), {8, Rows[i].nameTop},
                                   qtext(task_.nameText(quantity(i))));
        answerEdits_[i] =
            makeEdit(quantityPanel_, QStringLiteral("Edit%1").arg(i + 1), QRect(40, Rows[i].editTop, 58, 21));
        setAccessible(answerEdits_[i], Rows[i].boxName, Rows[i].boxDescription);
        valueLabels_[i] =
            makeLabel(quantityPanel_, QStringLiteral("Label%1").arg(i + 6), {126, Rows[i].valueTop}, QString());
    AnnounceTexts(valueLabels_[i]);
    }

    // Under the rows, once "Prüfen" has shown the values.
    hint_ = makeHintLine(quantityPanel_, {8, 232, 170, 160});

    setTabChain({checkButton_, cancelButton_, newButton_, answerEdits_[0], answerEdits_[1], answerEdits_[2],
                 answerEdits_[3], answerEdits_[4]});
    quantityPanel_->setFocusPolicy(Qt::ClickFocus);
    quantityPanel_->setFocus();
    // The window's first focus: named, and telling where Tab leads.
    setAccessible(quantityPanel_, "Größen des Dreiecks", "Mit Tab zu den Eingabefeldern und Schaltflächen");

    // The picture needs the design size; the window may grow.
    setMinimumSize(834, 558);
    setGeometry(OnDesktop(QRect(295, 577, 834, 558)));

    connect(checkButton_, &QPushButton::clicked, this, &RightTriangleWindow::reveal);
    connect(newButton_, &QPushButton::clicked, this, &RightTriangleWindow::newTask);
    // Like Esc and the close box, "Abbrechen" ends the modal showing; the
    // window keeps its task.
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    draws_.reseed();
}

void RightTriangleWindow::enter(Mode mode)
{
    setWindowTitle(qtext(RowOf(Modes, mode).caption));
}

void RightTriangleWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The picture fills what the panels leave; the buttons keep to the right.
    const QSize area = surfaceSize(this);
    const int w = area.width(), h = area.height();
    triangleImage_->setGeometry(0, 0, w - PanelWidth, h - PanelHeight);
    buttonPanel_->setGeometry(0, h - PanelHeight, w, PanelHeight);
    quantityPanel_->setGeometry(w - PanelWidth, 0, PanelWidth, h - PanelHeight);
    checkButton_->move(w - 288, 1);
    newButton_->move(w - 200, 1);
    cancelButton_->move(w - 120, 1);
}

void RightTriangleWindow::resetPanel()
{
    hint_->clear();
    for (int i = 0; i < QuantityCount; ++i) {
        answerEdits_[i]->show();
        emptyEdit(answerEdits_[i]);
        setLabelText(valueLabels_[i], QString());
    }
}

void RightTriangleWindow::newTask()
{
    resetPanel();
    // The bitmap keeps the size of its first drawing and is shown stretched,
    // so the triangle is placed on the bitmap's own centre.
    Canvas &canvas = triangleImage_->canvas();
    task_.newTask(draws_, trig::FrameOf(0, 0, canvas.width(), canvas.height()));
    emit taskPosed();
    for (int i = 0; i < QuantityCount; ++i) {
        answerEdits_[i]->setVisible(task_.asked(quantity(i)));
        setLabelText(nameLabels_[i], qtext(task_.nameText(quantity(i))));
    }
    drawTriangle();
}

void RightTriangleWindow::drawTriangle()
{
    Canvas &canvas = triangleImage_->canvas();
    picture::Draw(canvas, picture::Triangle(task_, {canvas.width(), canvas.height()}));
}

void RightTriangleWindow::reveal()
{
    for (int i = 0; i < QuantityCount; ++i)
        if (task_.asked(quantity(i)))
            setLabelText(valueLabels_[i], qtext(task_.valueText(quantity(i))));
    std::array<std::string, QuantityCount> typed;
    for (int i = 0; i < QuantityCount; ++i)
        typed[i] = textOf(answerEdits_[i]);
    const std::optional<hints::Hint> hint = hints::TriangleHint(task_, typed);
    setStaticText(hint_, hint ? qtext(hint->text) : QString());
    // The values shown, the boxes and the hint together on a small screen.
    scrollIntoView({hint_, answerEdits_[0]}, 8);
    if (hint)
        emit mistakeNamed(hint->id);
    emit answered(Outcome::Revealed);
}

} // namespace quadrivo
