#include "windows/inequalities.h"

#include "core/modetable.h"
#include "draw/inequality.h"
#include "draw/smallplot.h"
#include "widgets/exercise.h"
#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/fonts.h"
#include "widgets/texts.h"
#include "widgets/imageview.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace quadrivo {

namespace {

constexpr TopicRow<InequalitiesWindow::Mode> Modes[] = {
    {InequalitiesWindow::Mode::Inequalities, "klasse8.ungleichungen"},
};
static_assert(OneRowPerMode(Modes));

constexpr int GridRowHeights[inequality::Lines] = {23, 24, 24};

} // namespace

InequalitiesWindow::InequalitiesWindow()
{
    setObjectName(QStringLiteral("BtnBottomDlg1"));
    setWindowTitle(QStringLiteral("Ungleichungen"));
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 11, true));
    setFixedSize(635, 432);

    const QFont big = uiFont(QStringLiteral("MS Sans Serif"), 16, true);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(0, 8, 353, 353);
    Image1 = new ImageView(this, QStringLiteral("Image1"), QRect(8, 16, 337, 337));
    setAccessible(Image1, "Drei Geraden und gefärbter Bereich im Koordinatensystem",
                  "Geraden in Purpur, Blau und Grün; ein von ihnen begrenzter Bereich ist türkis");

    Label1 = makeLabel(this, QStringLiteral("Label1"), {392, 32}, QStringLiteral("Purpur"), &big);
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), QRect(472, 24, 138, 28), &big);
    setAccessible(Edit1, "Ungleichung zur Geraden in Purpur");
    Label2 = makeLabel(this, QStringLiteral("Label2"), {392, 64}, QStringLiteral("Blau"), &big);
    Edit2 = makeEdit(this, QStringLiteral("Edit2"), QRect(472, 64, 138, 28), &big);
    setAccessible(Edit2, "Ungleichung zur Geraden in Blau");
    Label3 = makeLabel(this, QStringLiteral("Label3"), {392, 104}, QStringLiteral("Grün"), &big);
    Edit3 = makeEdit(this, QStringLiteral("Edit3"), QRect(472, 104, 138, 28), &big);
    setAccessible(Edit3, "Ungleichung zur Geraden in Grün");

    // Two columns, the first one fixed (the colour names), no fixed row;
    // nothing in it can be edited.
    StringGrid1 = new QTableWidget(inequality::Lines, 2, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    setAccessible(StringGrid1, "Gleichungen der drei Geraden", "Farbe und Gleichung je Zeile");
    StringGrid1->setGeometry(355, 168, 278, 81);
    StringGrid1->setFont(big);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setColumnWidth(0, 135);
    StringGrid1->setColumnWidth(1, 135);
    for (int row = 0; row < inequality::Lines; ++row) {
        StringGrid1->setRowHeight(row, GridRowHeights[row]);
        auto *fixed = new QTableWidgetItem;
        fixed->setFlags(Qt::ItemIsEnabled);
        fixed->setBackground(StringGrid1->palette().button());
        StringGrid1->setItem(row, 0, fixed);
        StringGrid1->setItem(row, 1, new QTableWidgetItem);
    }
    StringGrid1->hide();

    Button3 = makeButton(this, QStringLiteral("Button3"), QRect(227, 396, 71, 26),
                         QStringLiteral("&Kopieren"));
    setAccessible(Button3, CaptionAsName, "Kopiert das Bild in die Zwischenablage");
    Button2 = makeButton(this, QStringLiteral("Button2"), QRect(307, 396, 71, 26),
                         QStringLiteral("&Prüfen"));
    setAccessible(Button2, CaptionAsName, "Zeigt die Gleichungen der drei Geraden");
    Button1 = makeButton(this, QStringLiteral("Button1"), QRect(386, 396, 65, 26), QStringLiteral("&Neu"));
    CancelBtn = makeKindButton(this, QStringLiteral("CancelBtn"), QRect(460, 396, 77, 27),
                               ButtonKind::Cancel);
    setAccessible(CancelBtn, CaptionAsName, ClosesTheWindow);
    HelpBtn = makeKindButton(this, QStringLiteral("HelpBtn"), QRect(544, 396, 77, 27), ButtonKind::Help);

    setTabChain({CancelBtn, HelpBtn, Button1, Button2, Edit1, Edit2, Edit3, StringGrid1, Button3});

    connect(Button1, &QPushButton::clicked, this, &InequalitiesWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &InequalitiesWindow::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &InequalitiesWindow::Button3Click);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    Edit1->setFocus();
    FormCreate();
}

void InequalitiesWindow::FormCreate()
{
    startTable();
    // The picture starts white; its bitmap waits for "Neu".
    Image1->showWhite();
}

void InequalitiesWindow::startTable()
{
    for (int row = 0; row < inequality::Lines; ++row)
        StringGrid1->item(row, 0)->setText(qtext(inequality::Farben[row]));
    I = 0;
}

void InequalitiesWindow::Bildaufbau()
{
    startTable();
    smallplot::Bildaufbau(Image1->canvas());
}

void InequalitiesWindow::GeradeZeichnen(Point P, Point Q)
{
    StringGrid1->item(I, 1)->setText(qtext(inequality::Gleichung(P, Q)));
    I = I < inequality::Lines - 1 ? I + 1 : 0;
    smallplot::GeradeZeichnen(Image1->canvas(), P, Q);
}

void InequalitiesWindow::enter(Mode mode)
{
    mode_ = mode;
}

void InequalitiesWindow::Button1Click()
{
    newTask();
}

void InequalitiesWindow::newTask()
{
    StringGrid1->hide();
    Bildaufbau();
    task_.Neu();
    timer_.start();
    Canvas &canvas = Image1->canvas();
    for (int line = 0; line < inequality::Lines; ++line) {
        canvas.setPenColor(inequality::Pens[line]);
        GeradeZeichnen(task_.first(line), task_.second(line));
    }
    inequality::FillAndAxes(canvas, task_);
}

void InequalitiesWindow::Button2Click()
{
    reveal();
}

void InequalitiesWindow::reveal()
{
    StringGrid1->show();
    Report(*this, timer_, RowOf(Modes, mode_).topic, Outcome::Revealed);
}

void InequalitiesWindow::Button3Click()
{
    QApplication::clipboard()->setImage(Image1->picture());
}

} // namespace quadrivo
