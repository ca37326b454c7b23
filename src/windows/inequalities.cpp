/*
 * Builds a window that poses a task of three lines and a shaded region, and keeps its table and
 * picture in step with that task. A new task first hides the table, then draws a task, writes its
 * equations into the hidden table and paints the picture. Revealing therefore only has to show
 * what is already filled in. Table, picture and spoken description are all made from the same
 * task_, so a change to one of them has to keep to that source.
 */
#include "windows/inequalities.h"

#include "draw/description.h"
#include "draw/smallplot.h"
#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/fonts.h"
#include "widgets/texts.h"
#include "draw/screen.h"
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

// One height per table row: 23 + 24 + 24 = 71 pixels, which fits the table's height of 81. The
// table has no scroll bars, so taller rows would be cut off.
constexpr int GridRowHeights[inequalities::Lines] = {23, 24, 24};

} // namespace

// The window keeps a reference to draws, not a copy, so the caller's object has to outlive the
// window.
InequalitiesWindow::InequalitiesWindow(Draws &draws) : draws_(draws)
{
    setObjectName(QString::fromLatin1(Name));
    setWindowTitle(QStringLiteral("Ungleichungen"));
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 11, true));
    setFixedSize(635, 432);

    const QFont big = uiFont(QStringLiteral("MS Sans Serif"), 16, true);

    plotFrame_ = new QFrame(this);
    plotFrame_->setObjectName(QStringLiteral("Bevel1"));
    plotFrame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    plotFrame_->setGeometry(0, 8, 353, 353);
    // The image sits inside the frame with 8 pixels to spare on each side: 8 + 337 + 8 = 353.
    plot_ = new ImageView(this, QStringLiteral("Image1"), QRect(8, 16, 337, 337));
    setAccessible(plot_, "Drei Geraden und gefärbter Bereich im Koordinatensystem");

    purpleLabel_ = makeLabel(this, QStringLiteral("Label1"), {392, 32}, QStringLiteral("Purpur"), &big);
    purpleEdit_ = makeEdit(this, QStringLiteral("Edit1"), QRect(472, 24, 138, 28), &big);
    setAccessible(purpleEdit_, "Ungleichung zur Geraden in Purpur");
    blueLabel_ = makeLabel(this, QStringLiteral("Label2"), {392, 64}, QStringLiteral("Blau"), &big);
    blueEdit_ = makeEdit(this, QStringLiteral("Edit2"), QRect(472, 64, 138, 28), &big);
    setAccessible(blueEdit_, "Ungleichung zur Geraden in Blau");
    greenLabel_ = makeLabel(this, QStringLiteral("Label3"), {392, 104}, QStringLiteral("Grün"), &big);
    greenEdit_ = makeEdit(this, QStringLiteral("Edit3"), QRect(472, 104, 138, 28), &big);
    setAccessible(greenEdit_, "Ungleichung zur Geraden in Grün");

    // Two columns, the first one fixed (the colour names), no fixed row;
    // nothing in it can be edited.
    equationTable_ = new QTableWidget(inequalities::Lines, 2, this);
    equationTable_->setObjectName(QStringLiteral("StringGrid1"));
    setAccessible(equationTable_, "Gleichungen der drei Geraden", "Farbe und Gleichung je Zeile");
    equationTable_->setGeometry(355, 168, 278, 81);
    equationTable_->setFont(big);
    equationTable_->horizontalHeader()->hide();
    equationTable_->verticalHeader()->hide();
    equationTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows move between the cells; Tab leaves the table.
    equationTable_->setTabKeyNavigation(false);
    equationTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    equationTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    equationTable_->setColumnWidth(0, 135);
    equationTable_->setColumnWidth(1, 135);
    for (int row = 0; row < inequalities::Lines; ++row) {
        equationTable_->setRowHeight(row, GridRowHeights[row]);
        // Each cell gets its item here, because startTable() and listLine() write through item()
        // without a null check, and item() returns null for a cell that was never set.
        auto *fixed = new QTableWidgetItem;
        // Enabled but not selectable or editable: the colour names look like a heading column and
        // are not greyed out.
        fixed->setFlags(Qt::ItemIsEnabled);
        fixed->setBackground(equationTable_->palette().button());
        equationTable_->setItem(row, 0, fixed);
        equationTable_->setItem(row, 1, new QTableWidgetItem);
    }
    equationTable_->hide();

    copyButton_ = makeButton(this, QStringLiteral("Button3"), QRect(227, 396, 71, 26),
                             QStringLiteral("&Kopieren"));
    setAccessible(copyButton_, CaptionAsName, "Kopiert das Bild in die Zwischenablage");
    checkButton_ = makeButton(this, QStringLiteral("Button2"), QRect(307, 396, 71, 26),
                              QStringLiteral("&Prüfen"));
    setAccessible(checkButton_, CaptionAsName, "Zeigt die Gleichungen der drei Geraden");
    newButton_ = makeButton(this, QStringLiteral("Button1"), QRect(386, 396, 65, 26), QStringLiteral("&Neu"));
    cancelButton_ = makeKindButton(this, QStringLiteral("CancelBtn"), QRect(460, 396, 77, 27),
                                   ButtonKind::Cancel);
    setAccessible(cancelButton_, CaptionAsName, ClosesTheWindow);
    helpButton_ = makeKindButton(this, QStringLiteral("HelpBtn"), QRect(544, 396, 77, 27), ButtonKind::Help);

    setTabChain({cancelButton_, helpButton_, newButton_, checkButton_, purpleEdit_, blueEdit_, greenEdit_,
                 equationTable_, copyButton_});

    connect(newButton_, &QPushButton::clicked, this, &InequalitiesWindow::newTask);
    connect(checkButton_, &QPushButton::clicked, this, &InequalitiesWindow::reveal);
    connect(copyButton_, &QPushButton::clicked, this, &InequalitiesWindow::copyPicture);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    // The first focus goes to the first box to fill in, although the tab chain begins at the
    // cancel button.
    purpleEdit_->setFocus();
    // This comes last because it writes into the table items and the image made above.
    startEmpty();
}

void InequalitiesWindow::startEmpty()
{
    startTable();
    // The picture starts white; its bitmap waits for "Neu".
    plot_->showWhite();
    plot_->setAccessibleDescription(qtext(picture::BlankDescription));
}

// Leaves the equation column as it is; newTask() overwrites all of its rows right afterwards.
void InequalitiesWindow::startTable()
{
    for (int row = 0; row < inequalities::Lines; ++row)
        equationTable_->item(row, 0)->setText(qtext(inequalities::ColourNames[row]));
    nextRow_ = 0;
}

void InequalitiesWindow::listLine(Point first, Point second)
{
    equationTable_->item(nextRow_, 1)->setText(qtext(inequalities::EquationText(first, second)));
    // The row runs 0, 1, 2 and then back to 0, so the index never leaves the table, even without a
    // startTable() in between.
    nextRow_ = nextRow_ < inequalities::Lines - 1 ? nextRow_ + 1 : 0;
}

void InequalitiesWindow::enter(Mode)
{
    // The one mode has no steps of its own.
}

void InequalitiesWindow::newTask()
{
    // Hidden before anything changes, so that the new equations are not on show until they are
    // asked for.
    equationTable_->hide();
    startTable();
    task_ = inequalities::Draw(draws_, inequalities::Mode::Inequalities);
    // From here on task() returns the new task, while the equations and the picture still belong
    // to the previous one.
    posed();
    for (int line = 0; line < inequalities::Lines; ++line)
        listLine(task_.first(line), task_.second(line));
    // The description from the cells the drawing's own fill covers.
    const picture::FillCover cover = picture::DrawCovered(plot_->canvas(), picture::Inequalities(task_));
    plot_->setAccessibleDescription(qtext(picture::DescribeInequalities(task_, cover)));
}

// Before the first task this shows the colour names beside empty equation cells.
void InequalitiesWindow::reveal()
{
    equationTable_->show();
    answered(Outcome::Revealed);
}

void InequalitiesWindow::copyPicture()
{
    QApplication::clipboard()->setImage(plot_->picture());
}

} // namespace quadrivo
