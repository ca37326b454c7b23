#pragma once
// The inequalities window: "&Neu" draws three lines in purple, blue and
// green on the small plot and shades the region they bound in cyan; beside
// the colour names the learner notes the inequalities. "&Prüfen" shows the
// table of the three equations for comparison (nothing typed is read or
// judged), "&Kopieren" puts the picture on the system clipboard.
//
// The window keeps its picture, table and boxes between openings.

#include "core/answer.h"
#include "core/geometry.h"
#include "core/inequalitytask.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace quadrivo {

class ImageView;

class InequalitiesWindow : public QDialog {
    Q_OBJECT
public:
    // The window's one exercise.
    enum class Mode { Inequalities };

    InequalitiesWindow();
    void enter(Mode mode);

    // The task on display.
    const inequality::InequalityTask &task() const { return task_; }

signals:
    // A new task is on display; its answers are timed from here.
    void taskPosed();
    // Each "&Prüfen" of a task: the equations revealed.
    void answered(quadrivo::Outcome outcome);

private:
    void newTask();
    // Shows the table of the three equations.
    void reveal();

    void FormCreate();
    // Writes the colour names into the table and starts again at its first
    // row.
    void startTable();
    // startTable, then clears the picture.
    void Bildaufbau();
    // Draws the line through P and Q in the current pen and writes its
    // equation into the next row of the table.
    void GeradeZeichnen(Point P, Point Q);

    void Button1Click(); // "&Neu"
    void Button2Click(); // "&Prüfen"
    void Button3Click(); // "&Kopieren"

    QFrame *Bevel1; // frame around the plot
    ImageView *Image1;
    QLabel *Label1;
    QLineEdit *Edit1; // the learner's note on line 1
    QLabel *Label2;
    QLineEdit *Edit2; // on line 2
    QLabel *Label3;
    QLineEdit *Edit3; // on line 3
    QTableWidget *StringGrid1; // colour names and equations
    QPushButton *Button3;
    QPushButton *Button2;
    QPushButton *Button1;
    QPushButton *CancelBtn;
    QPushButton *HelpBtn;

    inequality::InequalityTask task_;
    int I = 0; // the table row of the next equation
    Mode mode_ = Mode::Inequalities;
};

} // namespace quadrivo
