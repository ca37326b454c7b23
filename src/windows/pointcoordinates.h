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

#include "core/answer.h"
#include "core/geometry.h"
#include "core/pointtask.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QScrollArea;

namespace quadrivo {

class ImageView;

class PointCoordinatesWindow : public QDialog {
    Q_OBJECT
public:
    // The window's one exercise.
    enum class Mode { CoordinateSystem };

    explicit PointCoordinatesWindow(QWidget *parent = nullptr);

    void enter(Mode mode);

    // The current series of points.
    const points::Series &series() const { return series_; }
    // The last click in tenths of a unit (its pixel until it is judged).
    Point lastClick() const { return {A, B}; }

signals:
    // A point is given or the question asked; its answer is timed from here.
    void taskPosed();
    // Each judged click and each judged answer to the question.
    void answered(quadrivo::Outcome outcome);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Button1Click(); // "Neues Koordinatensystem"
    void button2Click(); // "Neuer Punkt"
    void Button3Click(); // "Prüfen": the click itself is the check
    void CancelBtnClick();
    void FormMouseDown(QPoint pixel);
    // Judges the click in A, B against the point in the two boxes.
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
    void askFunkt();
    void showVerdict(const char *verdict);
    // Steps of "Neuer Punkt" after the question: count, prompt, draw.
    void newTask();
    // Writes the message line, at its place or, when it is too long for
    // the room left of the buttons, in two lines below the boxes.
    void showMessage(const QString &text);

    QScrollArea *Bildlauf;      // scrolls the surface when the window is small
    ImageView *Zeichenflaeche; // the drawing surface
    QFrame *Panel1;             // all controls, along the bottom edge
    QLabel *Label1;
    QLabel *Label3; // "P(  ¦  )" framing the two boxes
    QLineEdit *Edit1; // x of the point
    QLineEdit *Edit2; // y of the point
    QPushButton *Button3;
    QPushButton *Button1;
    QPushButton *button2;
    QPushButton *HelpBtn;
    QPushButton *CancelBtn;
    QLabel *Label2; // message line
    QWidget *crossHair_; // the keyboard pointer's cross-hair on the surface

    std::int32_t A = 0;
    std::int32_t B = 0;
    points::Series series_;
    bool asking_ = false; // a message box of the question is open
    Mode mode_ = Mode::CoordinateSystem;
    Point pointer_{0, 0};  // the grid point of the keyboard pointer
};

} // namespace quadrivo
