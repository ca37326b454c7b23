#pragma once
// The function-graph window: normal and general parabolas, power functions,
// their demonstrations and straight lines, read off the small plot.
//
// A menu entry puts the window into one of its modes with enter(): the
// caption, the layout of the formula row, the demo flag, the timer and
// which controls show. "&Neu" draws a task, Button1 judges it or fills in
// the solution; the line mode has its own "&Neu" and "&Prüfen" in Panel3.
// The task itself lives in functiongraph::FunctionGraphTask.

#include "core/answer.h"
#include "core/geometry.h"
#include "core/functiongraphtask.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace quadrivo {

class ImageView;

class FunctionGraphWindow : public QWidget {
    Q_OBJECT
public:
    using Mode = functiongraph::Mode;

    explicit FunctionGraphWindow(QWidget *parent = nullptr);

    // Applies a mode's steps; everything a mode does not name keeps the
    // state the window's previous use left.
    void enter(Mode mode);
    Mode mode() const { return mode_; }
    // The task on display.
    const functiongraph::FunctionGraphTask &task() const { return task_; }

signals:
    // A new task is on display; its answers are timed from here.
    void taskPosed();
    // Each judged answer, a demonstration's too (the shell records none of
    // those).
    void answered(quadrivo::Outcome outcome);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormCreate();
    // Names the boxes of the formula row and the picture for screen readers
    // after what they are in the layout.
    void nameFormulaRow(functiongraph::Layout layout);
    // Shows the boxes of the quadratic and power layouts (and Panel2) again
    // after the line layout had hidden them.
    void NPPanel();
    void enterLineLayout();
    // Starts or stops the one-second timer; starting a running timer keeps
    // its rhythm.
    void setTimerEnabled(bool enabled);
    bool VI5() const { return functiongraph::Info(mode_).layout == functiongraph::Layout::Quadratic; }

    // The steps of a parabola or power task: "&Neu" and "&Prüfen" (which
    // fills in the solution in a demonstration).
    void newTask();
    void check();
    // The steps of a line task, on the buttons of Panel3.
    void newLineTask();
    void checkLine();

    void Button1Click(); // "&Prüfen" / "&Berechnung"
    void Button2Click(); // "&Neu" of a line task
    void Button3Click(); // "&Neu" of a parabola or power task
    void Button4Click(); // "&ESC" of both panels
    void Button5Click(); // "&Prüfen" of a line task
    void Edit4Change();
    void Timer1Timer();

    ImageView *Image1;
    QFrame *Panel1; // the formula row and the buttons, at the bottom
    QLabel *Label1;
    QLineEdit *Edit1;
    QLabel *Label3;
    QLabel *Label5; // the raised "2" of x²
    QLineEdit *Edit2;
    QLabel *Label4;
    QLineEdit *Edit4; // the raised exponent of a power task
    QLineEdit *Edit3;
    QLabel *Label2; // message line
    QFrame *Panel2; // buttons of the parabola and power tasks
    QPushButton *Button1;
    QPushButton *Button3;
    QPushButton *Button4;
    QFrame *Panel3; // buttons of the line tasks
    QPushButton *Button5;
    QPushButton *Button2;
    QPushButton *Button6;
    QTimer *Timer1;

    functiongraph::Mode mode_ = functiongraph::Mode::NormalParabola;
    functiongraph::FunctionGraphTask task_;
    Point P, Q; // the two grid points of the line task
};

} // namespace quadrivo
