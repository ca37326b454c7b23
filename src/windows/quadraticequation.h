#pragma once
// The quadratic-equation drill: a small dialog with the equation line, the
// boxes for x₁ and x₂ and the message line. "Neu" poses a task, "Prüfen"
// judges the two boxes; the demonstration entry hides "Prüfen". The window
// draws nothing and keeps no score; the task lives in quadratic::Task.

#include "core/answer.h"
#include "core/quadraticequationtask.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quadrivo {

class QuadraticEquationWindow : public QDialog {
    Q_OBJECT
public:
    using Mode = quadratic::Mode;

    explicit QuadraticEquationWindow(QWidget *parent = nullptr);

    // The steps of a menu entry: shows or hides "Prüfen" and empties both
    // boxes; the exercise empties the message line, the demonstration
    // Label10. The task and the equation line stay.
    void enter(Mode mode);
    Mode mode() const { return mode_; }

    // The task on display.
    const quadratic::Task &task() const { return task_; }

signals:
    // A new task is on display; its answers are timed from here.
    void taskPosed();
    // Each judged answer.
    void answered(quadrivo::Outcome outcome);

private:
    void newTask();
    // Judges both boxes as one answer.
    void check();

    void Button1Click(); // "Prüfen"
    void Button2Click(); // "Neu"
    void CancelBtnClick();

    QLabel *Label1; // the equation line
    QLabel *Label5;
    QLabel *Label7; // subscript of the first "x"
    QLineEdit *Edit1; // x₁
    QLabel *Label6;
    QLabel *Label8; // subscript of the second "x"
    QLineEdit *Edit2; // x₂
    QLabel *Label9; // message line
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *CancelBtn;
    QPushButton *HelpBtn;
    QLabel *Label10; // emptied by the demonstration entry, never written

    Mode mode_ = Mode::Exercise;
    quadratic::Task task_;
};

} // namespace quadrivo
