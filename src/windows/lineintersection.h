#pragma once
// The line-intersection window: the intersection point S of two straight
// lines f and g, read off their graphs or worked out from their equations.
//
// A menu entry puts the window into one of its two modes with enter(). From
// graphs, "&Neu" and "&Prüfen" of Panel3 draw and judge, and "&S anzeigen"
// shows S; from equations, Button8 and Button9, which lie over Panel3, give
// the equations and reveal plot and S once the learner has entered a point.
// The task itself lives in intersection::IntersectionTask.

#include "core/answer.h"
#include "core/intersectiontask.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quadrivo {

class ImageView;

class LineIntersectionWindow : public QWidget {
    Q_OBJECT
public:
    using Mode = intersection::Mode;

    explicit LineIntersectionWindow(QWidget *parent = nullptr);

    // Applies a mode's steps; the task, the texts and the picture stay until
    // the next "&Neu".
    void enter(Mode mode);
    Mode mode() const { return mode_; }
    // The task on display.
    const intersection::IntersectionTask &task() const { return task_; }

signals:
    // A new task is on display; its answers are timed from here.
    void taskPosed();
    // Each judged answer and each revealed S.
    void answered(quadrivo::Outcome outcome);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormCreate();
    // "&Neu" of a mode: draws a task and shows it; the equation mode gives
    // the equations and hides the plot.
    void newTask(Mode mode);
    // "&Prüfen" from graphs: judges both lines as one answer.
    void check();
    // Shows S, and in the equation mode the plot.
    void reveal(Mode mode);
    // What "&Neu" of both modes does with the drawn task: empties the
    // equation rows, hides the results and draws the plot.
    void showNewTask();
    // The small plot with f in blue and g in green; leaves the pen black.
    void drawLines();

    void Button2Click(); // "&Neu" from graphs
    void Button4Click(); // "&ESC": hides the window
    void Button5Click(); // "&Prüfen" from graphs
    void Button7Click(); // "&S anzeigen"
    void Button8Click(); // "&Neu" from equations
    void Button9Click(); // "&Prüfen" from equations
    void Edit4Change();

    ImageView *Image1;
    QFrame *Panel1; // the equation rows and the buttons, at the bottom
    QLabel *Label1;
    QLineEdit *Edit1; // slope of f
    QLineEdit *Edit2; // intercept of f
    QLabel *Label5;
    QLabel *Label4;
    QLineEdit *Edit3; // slope of g
    QLineEdit *Edit4; // intercept of g
    QLabel *Label7;
    QLabel *Label3;   // the frame of the learner's S
    QLineEdit *Edit5; // x of the learner's S
    QLineEdit *Edit6; // y of the learner's S
    QLabel *Label9;   // the computed S
    QLabel *Label2;   // hint, then the message line of f
    QLabel *Label6;   // message line of g
    QPushButton *Button7;
    QFrame *Panel2; // a button group that neither mode shows
    QPushButton *Button1;
    QPushButton *Button4;
    QPushButton *Button3;
    QFrame *Panel3; // the buttons of the graph mode
    QPushButton *Button5;
    QPushButton *Button2;
    QPushButton *Button6;
    QPushButton *Button9;
    QPushButton *Button8;

    intersection::Mode mode_ = intersection::Mode::FromGraphs;
    intersection::IntersectionTask task_;
};

} // namespace quadrivo
