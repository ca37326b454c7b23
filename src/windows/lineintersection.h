#pragma once
// The line-intersection window: the intersection point S of two straight
// lines f and g, read off their graphs or worked out from their equations.
//
// A menu entry puts the window into one of its two modes with enter(). From
// graphs, "&Neu" and "&Prüfen" of the graph buttons draw and judge, and "&S
// anzeigen" shows S; from equations, their own "&Neu" and "&Prüfen", which
// lie over the graph buttons, give the equations and reveal plot and S once
// the learner has entered a point. The task itself lives in
// intersection::IntersectionTask.
//
// Controls by objectName: Image1 (plot_), Panel1 (bottomPanel_), Label1
// (fLabel_), Edit1 (fSlopeEdit_), Edit2 (fInterceptEdit_), Label5
// (fColourLabel_), Label4 (gLabel_), Edit3 (gSlopeEdit_), Edit4
// (gInterceptEdit_), Label7 (gColourLabel_), Label3 (pointFrameLabel_), Edit5
// (pointXEdit_), Edit6 (pointYEdit_), Label9 (pointLabel_), Label2
// (fMessageLabel_), Label6 (gMessageLabel_), Button7 (showPointButton_),
// Panel2 (unusedButtons_) with Button1 (unusedCheckButton_), Button4
// (unusedEscButton_) and Button3 (unusedNewButton_), Panel3 (graphButtons_)
// with Button5 (graphCheckButton_), Button2 (graphNewButton_) and Button6
// (escButton_), Button9 (equationCheckButton_), Button8 (equationNewButton_).

#include "core/answer.h"
#include "core/intersectiontask.h"
#include "hints/topics.h"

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

    explicit LineIntersectionWindow(Draws &draws, QWidget *parent = nullptr);

    // Applies a mode's steps; the task, the texts and the picture stay until
    // the next "&Neu".
    void enter(Mode mode);
    Mode mode() const { return mode_; }
    // The task on display.
    const intersection::IntersectionTask &task() const { return task_; }

signals:
    // The typical mistake recognised behind the wrong answer about to be
    // reported, just before answered().
    void mistakeNamed(const std::string &id);
    // A new task is on display; its answers are timed from here.
    void taskPosed();
    // Each judged answer and each revealed S.
    void answered(quadrivo::Outcome outcome);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The picture starts white; its bitmap waits for "&Neu".
    void startBlank();
    // "&Neu" of a mode: draws a task and shows it; the equation mode gives
    // the equations and hides the plot.
    void newTask(Mode mode);
    // "&Prüfen" from graphs: judges both lines as one answer.
    void check();
    // The hints of a wrong answer from graphs (f and g typed the other way
    // round, or each line's boxes under its name).
    hints::CheckHints HintsFor(const std::array<std::string, 4> &boxes) const;
    // Shows the hints of a check, none clearing the line, and names the
    // mistake for the record.
    void showHints(const hints::CheckHints &hints);
    // Shows S, and in the equation mode the plot.
    void reveal(Mode mode);
    // "&Prüfen" from equations: reveals once both coordinates of S are
    // entered.
    void revealIfPointEntered();
    // What "&Neu" of both modes does with the drawn task: empties the
    // equation rows, hides the results and draws the plot.
    void showNewTask();
    // The small plot with f in blue and g in green; leaves the pen black.
    void drawLines();
    void turnOneHalfIntoSign();

    ImageView *plot_;
    QFrame *bottomPanel_; // the equation rows and the buttons, at the bottom
    QLabel *fLabel_;
    QLineEdit *fSlopeEdit_;
    QLineEdit *fInterceptEdit_;
    QLabel *fColourLabel_;
    QLabel *gLabel_;
    QLineEdit *gSlopeEdit_;
    QLineEdit *gInterceptEdit_;
    QLabel *gColourLabel_;
    QLabel *pointFrameLabel_; // the frame of the learner's S
    QLineEdit *pointXEdit_;   // x of the learner's S
    QLineEdit *pointYEdit_;   // y of the learner's S
    QLabel *pointLabel_;      // the computed S
    QLabel *fMessageLabel_;   // hint, then the message line of f
    QLabel *gMessageLabel_;   // message line of g
    QPushButton *showPointButton_;
    QFrame *unusedButtons_; // a button group that neither mode shows
    QPushButton *unusedCheckButton_;
    QPushButton *unusedEscButton_;
    QPushButton *unusedNewButton_;
    QFrame *graphButtons_; // the buttons of the graph mode
    QPushButton *graphCheckButton_;
    QPushButton *graphNewButton_;
    QPushButton *escButton_;
    QPushButton *equationCheckButton_;
    QLabel *hint_; // «Tipp: …» right of the plot, after a wrong answer of a typical mistake
    QPushButton *equationNewButton_;

    intersection::Mode mode_ = intersection::Mode::FromGraphs;
    Draws &draws_;
    intersection::IntersectionTask task_;
    // The typical mistakes of the lines on display, read when they were drawn.
    hints::LineHints fHints_, gHints_;
};

} // namespace quadrivo
