#include "windows/pointcoordinates.h"

#include "core/numbertext.h"
#include "core/random.h"
#include "draw/description.h"
#include "draw/largeplot.h"
#include "draw/screen.h"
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
#include <QMessageBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

namespace quadrivo {

namespace {

constexpr PlotFrame Frame = largeplot::FrameFor(pointcoordinates::PixelsPerUnit);

// The drawing reaches column 765 with the "x" of the x-axis after it, and
// row 730; the surface is never smaller, so all of it can be scrolled to.
constexpr QSize DrawingSize(780, 740);
constexpr int PanelHeight = 93;
// The message line's design place; a longer message is broken into two
// lines that end this far above the panel's bottom edge.
constexpr QPoint MessagePlace(19, 59);
constexpr int MessageGap = 4;

// The grid points reach from -10 to 10 on both axes.
constexpr int GridReach = 10;

// The cross-hair of the keyboard pointer: two lines through the grid point
// it stands on, drawn over the surface without touching its bitmap, and let
// through by the mouse.
class CrossHair : public QWidget {
public:
    static constexpr int Arm = 12;

    explicit CrossHair(QWidget *surface) : QWidget(surface)
    {
        setObjectName(QStringLiteral("CrossHair"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(2 * Arm + 1, 2 * Arm + 1);
        hide();
    }

    // Centres the cross-hair on a pixel of the surface.
    void standOn(QPoint pixel) { move(pixel - QPoint(Arm, Arm)); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // A blue cross with a white border stands out on the red grid, on
        // the black axes and on a white gap.
        for (const auto &[colour, width] : {std::pair{QColor(Qt::white), 4}, std::pair{QColor(0, 0, 255), 2}}) {
            painter.setPen(QPen(colour, width));
            painter.drawLine(Arm, 0, Arm, 2 * Arm);
            painter.drawLine(0, Arm, 2 * Arm, Arm);
        }
        painter.setPen(QPen(QColor(0, 0, 255), 2));
        painter.drawRect(Arm - 4, Arm - 4, 8, 8);
    }
};

} // namespace

PointCoordinatesWindow::PointCoordinatesWindow(ProgramDraws &draws, QWidget *parent)
    : QDialog(parent), draws_(draws)
{
    setUpWhiteWindow(this, QString::fromLatin1(Name), QStringLiteral("Koordinatensystem"));
    setFont(uiFont(QStringLiteral("System"), 13));
    // The buttons stay whole however small the window is made.
    setMinimumSize(633, PanelHeight + 60);
    resize(760, 509);
    maximizeWhenShown(this);

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("Bildlauf"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    surface_ = new ImageView(nullptr, QStringLiteral("Zeichenflaeche"), QRect(QPoint(0, 0), DrawingSize));
    surface_->setMinimumSize(DrawingSize);
    surface_->setGrowing(true);
    surface_->installEventFilter(this);
    scrollArea_->setWidget(surface_);
    setAccessible(surface_, "Koordinatensystem zum Anklicken");
    describeSurface();
    // With the keyboard: the surface comes after the other controls in the
    // Tab chain, and while it has the focus a cross-hair marks a grid point.
    surface_->setFocusPolicy(Qt::TabFocus);
    crossHair_ = new CrossHair(surface_);

    const QFont arial19 = uiFont(QStringLiteral("Arial"), 19);
    const QFont systemBold13 = uiFont(QStringLiteral("System"), 13, true);
    const QFont systemBold19 = uiFont(QStringLiteral("System"), 19, true);

    panel_ = makePanel(this, QStringLiteral("Panel1"), QRect(0, 509 - PanelHeight, 760, PanelHeight), true);
    fillWithFaceColour(panel_);

    // The labels lie under the boxes and buttons.
    titleLabel_ = makeLabel(panel_, QStringLiteral("Label1"), {6, 20}, QStringLiteral(" PointCoordinatesPaper:"));
    pointLabel_ = makeLabel(panel_, QStringLiteral("Label3"), {136, 14},
                            QStringLiteral("P(       ¦       )"), &arial19);
    messageLabel_ = makeLabel(panel_, QStringLiteral("Label2"), MessagePlace, QString(), &systemBold19);
    AnnounceTexts(messageLabel_);
    xEdit_ = makeEdit(panel_, QStringLiteral("Edit1"), QRect(160, 16, 25, 24));
    yEdit_ = makeEdit(panel_, QStringLiteral("Edit2"), QRect(200, 16, 25, 24), &systemBold13);
    setAccessible(xEdit_, "x-Koordinate des gesuchten Punkts");
    setAccessible(yEdit_, "y-Koordinate des gesuchten Punkts");
    checkButton_ = makeButton(panel_, QStringLiteral("Button3"), QRect(248, 9, 65, 34), QStringLiteral("&Prüfen"));
    newGridButton_ = makeButton(panel_, QStringLiteral("Button1"), QRect(328, 9, 193, 33),
                                QStringLiteral("Neues &Koordinatensystem"));
    newPointButton_ = makeButton(panel_, QStringLiteral("button2"), QRect(528, 8, 97, 33),
                                 QStringLiteral("Neuer &Punkt "));
    helpButton_ = makeKindButton(panel_, QStringLiteral("HelpBtn"), QRect(472, 56, 61, 29), ButtonKind::Help,
                                 QStringLiteral("Hilfe"));
    cancelButton_ = makeKindButton(panel_, QStringLiteral("CancelBtn"), QRect(540, 56, 85, 29), ButtonKind::Cancel,
                                   QStringLiteral("&Abbruch"), &systemBold13);
    setAccessible(cancelButton_, CaptionAsName, ClosesTheWindow);

    setTabChain({xEdit_, yEdit_, newGridButton_, newPointButton_, checkButton_, helpButton_, cancelButton_,
                 surface_});
    panel_->setFocusPolicy(Qt::ClickFocus);
    panel_->setFocus();
    // The window's first focus: named, and telling where Tab leads.
    setAccessible(panel_, "PointCoordinatesPaper", "Mit Tab zu den Eingabefeldern, den Schaltflächen und dem Gitter");

    connect(newGridButton_, &QPushButton::clicked, this, &PointCoordinatesWindow::drawGrid);
    connect(newPointButton_, &QPushButton::clicked, this, &PointCoordinatesWindow::newPointClicked);
    connect(checkButton_, &QPushButton::clicked, this, &PointCoordinatesWindow::checkClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &QWidget::close);
}

void PointCoordinatesWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The panel is aligned to the bottom edge; the surface fills the rest.
    const QSize area = surfaceSize(this);
    panel_->setGeometry(0, area.height() - PanelHeight, area.width(), PanelHeight);
    scrollArea_->setGeometry(0, 0, area.width(), std::max(0, area.height() - PanelHeight));
}

void PointCoordinatesWindow::enter(Mode)
{
    // The one mode has no steps of its own.
}

bool PointCoordinatesWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Every press of a mouse button counts, the second one of a double
    // click as well.
    if (watched == surface_
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        surfacePressed(static_cast<QMouseEvent *>(event)->position().toPoint());
        return true;
    }
    if (watched == surface_) {
        if (event->type() == QEvent::FocusIn)
            pointAt(pointer_);
        else if (event->type() == QEvent::FocusOut)
            crossHair_->hide();
        else if (event->type() == QEvent::KeyPress && pointerKey(static_cast<QKeyEvent *>(event)->key()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool PointCoordinatesWindow::pointerKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        pointAt({pointer_.X - 1, pointer_.Y});
        return true;
    case Qt::Key_Right:
        pointAt({pointer_.X + 1, pointer_.Y});
        return true;
    case Qt::Key_Up:
        pointAt({pointer_.X, pointer_.Y + 1});
        return true;
    case Qt::Key_Down:
        pointAt({pointer_.X, pointer_.Y - 1});
        return true;
    case Qt::Key_Home:
        pointAt({0, 0});
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        // A click exactly on the grid point, judged as a mouse click there.
        const Point pixel = Frame.toPixel(pointer_.X, pointer_.Y);
        surfacePressed({pixel.X, pixel.Y});
        return true;
    }
    default:
        return false;
    }
}

void PointCoordinatesWindow::pointAt(Point grid)
{
    pointer_ = {std::clamp(grid.X, -GridReach, GridReach), std::clamp(grid.Y, -GridReach, GridReach)};
    const Point pixel = Frame.toPixel(pointer_.X, pointer_.Y);
    static_cast<CrossHair *>(crossHair_)->standOn({pixel.X, pixel.Y});
    crossHair_->show();
    scrollIntoView(crossHair_, Frame.unit());
    surface_->setAccessibleName(
        QStringLiteral("Punkt %1 | %2").arg(qtext(IntText(pointer_.X)), qtext(IntText(pointer_.Y))));
}

// Clears the surface, then draws the grid and the axes on it.
void PointCoordinatesWindow::drawGrid()
{
    picture::Draw(surface_->canvas(), picture::PointGrid());
    gridDrawn_ = true;
    marks_.clear();
    describeSurface();
}

void PointCoordinatesWindow::describeSurface()
{
    // The name follows the keyboard pointer (pointAt); the description says
    // what the surface shows.
    surface_->setAccessibleDescription(qtext(picture::DescribePointGrid(gridDrawn_, marks_)));
}

void PointCoordinatesWindow::newPointClicked()
{
    if (asking_)
        return;
    if (series_.questionDue())
        askQuestion();
    else
        newTask();
}

void PointCoordinatesWindow::askQuestion()
{
    asking_ = true;
    posed();
    auto *box = new QMessageBox(QMessageBox::Question, windowTitle(), qtext(pointcoordinates::Question),
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the box or pressing Esc chooses neither Yes nor No.
    QPushButton *neither = box->addButton(QMessageBox::Cancel);
    neither->hide();
    box->setEscapeButton(neither);
    keepDesignedCaptions(box);
    connect(box, &QDialog::finished, this, [this, box] {
        const QMessageBox::StandardButton chosen = box->standardButton(box->clickedButton());
        const pointcoordinates::Answer answer = chosen == QMessageBox::Yes  ? pointcoordinates::Answer::Yes
                                      : chosen == QMessageBox::No ? pointcoordinates::Answer::No
                                                                  : pointcoordinates::Answer::None;
        const bool right = series_.answer(answer);
        answered(right ? Outcome::Right : Outcome::Wrong);
        showVerdict(right ? pointcoordinates::RightAnswerVerdict : pointcoordinates::WrongAnswerVerdict);
    });
    box->open();
}

void PointCoordinatesWindow::showVerdict(const char *verdict)
{
    auto *box = new QMessageBox(QMessageBox::Information, windowTitle(), qtext(verdict),
                                QMessageBox::Cancel, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    keepDesignedCaptions(box);
    connect(box, &QDialog::finished, this, [this] {
        asking_ = false;
        newTask();
    });
    box->open();
}

void PointCoordinatesWindow::newTask()
{
    showMessage(qtext(pointcoordinates::Instruction));
    emptyEdit(xEdit_);
    emptyEdit(yEdit_);
    // Every point starts from a new seed.
    draws_.reseed();
    const Point point = series_.newPoint(draws_);
    posed();
    xEdit_->setText(qtext(IntText(point.X)));
    yEdit_->setText(qtext(IntText(point.Y)));
}

void PointCoordinatesWindow::showMessage(const QString &text)
{
    messageLabel_->setWordWrap(false);
    messageLabel_->move(MessagePlace);
    setLabelText(messageLabel_, text);
    const int room = helpButton_->x() - MessageGap - MessagePlace.x();
    if (messageLabel_->width() <= room)
        return;
    // Too long for the room left of "Hilfe": two lines below the boxes and
    // buttons. A verdict that names a value after ": " breaks there, so the
    // clicked point stays on one line.
    int width = room;
    const QFontMetrics metrics(messageLabel_->font());
    if (const qsizetype colon = text.lastIndexOf(QLatin1String(": ")); colon > 0)
        width = std::min(room, 1 + std::max(metrics.horizontalAdvance(text.left(colon + 1)),
                                            metrics.horizontalAdvance(text.mid(colon + 2))));
    messageLabel_->setWordWrap(true);
    messageLabel_->resize(width, messageLabel_->heightForWidth(width));
    messageLabel_->move(MessagePlace.x(), panel_->height() - MessageGap - messageLabel_->height());
}

void PointCoordinatesWindow::checkClicked() {}

void PointCoordinatesWindow::surfacePressed(QPoint pixel)
{
    clickX_ = pixel.x();
    clickY_ = pixel.y();
    surface_->canvas().textOut(clickX_ - 4, clickY_ - 9, QStringLiteral("x"));
    marks_.push_back(pointcoordinates::ClickTenths(Frame, {clickX_, clickY_}));
    describeSurface();
    check();
}

void PointCoordinatesWindow::check()
{
    const Point tenths = pointcoordinates::ClickTenths(Frame, {clickX_, clickY_});
    clickX_ = tenths.X;
    clickY_ = tenths.Y;
    const std::string x = textOf(xEdit_);
    const std::string y = textOf(yEdit_);
    showMessage(qtext(pointcoordinates::ClickVerdict(tenths, x, y)));
    answered(pointcoordinates::Hits(tenths, x, y) ? Outcome::Right : Outcome::Wrong);
}

} // namespace quadrivo
