#pragma once
// The function-graph window: normal and general parabolas, power functions,
// their demonstrations and straight lines, read off the small plot.
//
// A menu entry puts the window into one of its modes with enter(): the
// caption, the layout of the formula row, the demo flag, the timer and
// which controls show. "&Neu" draws a task, "&Prüfen" / "&Berechnung"
// judges it or fills in the solution; the line mode has its own "&Neu" and
// "&Prüfen" below. The task itself lives in functiongraph::Task.
//
// Controls by objectName: Image1 (plot_), Panel1 (bottomPanel_), Label1
// (functionLabel_), Edit1 (factorEdit_), Label3 (firstXLabel_), Label5
// (squareLabel_), Edit2 (middleEdit_), Label4 (secondXLabel_), Edit4
// (exponentEdit_), Edit3 (constantEdit_), Label2 (messageLabel_), Panel2
// (curveButtons_) with Button1 (checkButton_), Button3 (newButton_) and
// Button4 (escButton_), Panel3 (lineButtons_) with Button5
// (lineCheckButton_), Button2 (lineNewButton_) and Button6 (lineEscButton_),
// Timer1 (scoreClock_). In the line layout the factor box takes the slope m
// and the middle box the intercept c.

#include "core/geometry.h"
#include "core/functiongraphtask.h"
#include "hints/exercises.h"
#include "widgets/exercise.h"

#include <optional>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace quadrivo {

class ImageView;

class FunctionGraphWindow : public QWidget, public Exercise {
    Q_OBJECT
public:
    static constexpr const char *Name = "Parabel";
    using Mode = functiongraph::Mode;

    explicit FunctionGraphWindow(Draws &draws, QWidget *parent = nullptr);

    // Applies a mode's steps; everything a mode does not name keeps the
    // state the window's previous use left.
    void enter(Mode mode);
    Mode mode() const { return mode_; }
    // The task on display.
    const functiongraph::Task &task() const { return curve_.task; }

signals:
    // A judged answer of a timed parabola mode, for the session score.
    void scored(quadrivo::Outcome outcome);
    // A second of the timer has passed, for the session score.
    void secondCounted();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The picture starts white, its bitmap waiting for "&Neu".
    void startBlank();
    // Names the boxes of the formula row and the picture for screen readers
    // after what they are in the layout.
    void nameFormulaRow(functiongraph::Layout layout);
    // Shows the boxes of the quadratic and power layouts (and their buttons)
    // again after the line layout had hidden them.
    void enterCurveLayout();
    void enterLineLayout();
    // Starts or stops the one-second timer; starting a running timer keeps
    // its rhythm.
    void setTimerEnabled(bool enabled);
    bool isQuadraticLayout() const
    {
        return functiongraph::Info(mode_).layout == functiongraph::Layout::Quadratic;
    }

    // The steps of a parabola or power task: "&Neu" and "&Prüfen" (which
    // fills in the solution in a demonstration).
    void newTask();
    void check();
    // The steps of a line task, on the buttons of lineButtons_.
    void newLineTask();
    void checkLine();

    // "&ESC" of both button groups.
    void stopAndHide();
    void turnOneHalfIntoSign();
    void countSecond();
    // Shows the hints of a check, none clearing the line.
    void showHints(const hints::CheckHints &hints);

    ImageView *plot_;
    QFrame *bottomPanel_; // the formula row and the buttons, at the bottom
    QLabel *functionLabel_;
    QLineEdit *factorEdit_;
    QLabel *firstXLabel_;
    QLabel *squareLabel_; // the raised "2" of x²
    QLineEdit *middleEdit_;
    QLabel *secondXLabel_;
    QLineEdit *exponentEdit_; // the raised exponent of a power task
    QLineEdit *constantEdit_;
    QLabel *messageLabel_;
    QLabel *hint_; // «Tipp: …» right of the plot, after a wrong answer of a typical mistake
    QFrame *curveButtons_; // buttons of the parabola and power tasks
    QPushButton *checkButton_;
    QPushButton *newButton_;
    QPushButton *escButton_;
    QFrame *lineButtons_; // buttons of the line tasks
    QPushButton *lineCheckButton_;
    QPushButton *lineNewButton_;
    QPushButton *lineEscButton_;
    QTimer *scoreClock_;

    functiongraph::Mode mode_ = functiongraph::Mode::NormalParabola;
    Draws &draws_;
    // The curve task on display with its typical mistakes, read when it was
    // posed, and the line task, through two grid points.
    hints::Posed<functiongraph::Task> curve_;
    hints::Posed<lines::Task> line_;
};

} // namespace quadrivo
