#pragma once
// The point-coordinates window: a four-quadrant grid of 35 pixels per unit
// fills the window above a panel; "Neuer Punkt" writes a point into the two
// boxes, and a press of any mouse button on the grid is judged at once.
// After every five points the next "Neuer Punkt" first asks whether the
// assignment x -> y of those points is a function.
//
// The grid, the axes and the click marks are kept in a bitmap from which
// the surface is painted, so they survive every repaint. When the window is
// too low or too narrow for the grid, the surface scrolls.
//
// Controls by objectName: Bildlauf (scrollArea_), Zeichenflaeche (surface_),
// Panel1 (panel_), Label1 " PointCoordinatesPaper:" (titleLabel_), Label3
// (pointLabel_), Edit1 and Edit2 (xEdit_, yEdit_), Label2 (messageLabel_),
// Button1 "Neues &Koordinatensystem" (newGridButton_), button2 "Neuer
// &Punkt" (newPointButton_), Button3 "&Prüfen" (checkButton_), HelpBtn
// (helpButton_), CancelBtn (cancelButton_).

#include "core/geometry.h"
#include "core/pointcoordinatestask.h"
#include "widgets/exercise.h"

#include <QDialog>

#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QScrollArea;

namespace quadrivo {

class ImageView;

class PointCoordinatesWindow : public QDialog, public Exercise {
    Q_OBJECT
public:
    static constexpr const char *Name = "Funktion";
    using Mode = pointcoordinates::Mode;

    explicit PointCoordinatesWindow(ProgramDraws &draws, QWidget *parent = nullptr);

    void enter(Mode mode);

    // The current series of points.
    const pointcoordinates::Series &series() const { return series_; }
    // The last click in tenths of a unit (its pixel until it is judged).
    Point lastClick() const { return {clickX_, clickY_}; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void drawGrid();        // "Neues Koordinatensystem"
    void newPointClicked(); // "Neuer Punkt"
    void checkClicked();    // "Prüfen": the click itself is the check
    // A press of a mouse button on the surface: marks the pixel with an "x"
    // and judges it.
    void surfacePressed(QPoint pixel);
    // Judges the click in clickX_, clickY_ against the point in the two
    // boxes.
    void check();
    // The keyboard pointer: the arrow keys move it one grid point, Home
    // puts it on the origin, Enter and Space click its grid point. Returns
    // whether the key was one of these.
    bool pointerKey(int key);
    // Puts the pointer on a grid point (kept on the grid) and names it for
    // screen readers ("Punkt -3 | 2").
    void pointAt(Point grid);

    // The question after a series of five, then its verdict; both boxes
    // wait without blocking and the new point follows the verdict.
    void askQuestion();
    void showVerdict(const char *verdict);
    // Steps of "Neuer Punkt" after the question: count, prompt, draw.
    void newTask();
    // Writes the message line, at its place or, when it is too long for
    // the room left of the buttons, in two lines below the boxes.
    void showMessage(const QString &text);
    // Says what the surface shows for screen readers: the grid, its marks
    // and the keys of the pointer (draw/description.h).
    void describeSurface();

    QScrollArea *scrollArea_; // scrolls the surface when the window is small
    ImageView *surface_;      // the drawing surface
    QFrame *panel_;           // all controls, along the bottom edge
    QLabel *titleLabel_;
    QLabel *pointLabel_; // "P(  ¦  )" framing the two boxes
    QLineEdit *xEdit_; // x of the point
    QLineEdit *yEdit_; // y of the point
    QPushButton *checkButton_;
    QPushButton *newGridButton_;
    QPushButton *newPointButton_;
    QPushButton *helpButton_;
    QPushButton *cancelButton_;
    QLabel *messageLabel_; // message line
    QWidget *crossHair_; // the keyboard pointer's cross-hair on the surface

    std::int32_t clickX_ = 0;
    std::int32_t clickY_ = 0;
    ProgramDraws &draws_;
    pointcoordinates::Series series_;
    bool asking_ = false; // a message box of the question is open
    Point pointer_{0, 0};  // the grid point of the keyboard pointer
    bool gridDrawn_ = false; // "Neues Koordinatensystem" has drawn the grid
    std::vector<Point> marks_; // the clicks marked since, in tenths of a unit
};

} // namespace quadrivo
