#pragma once
// The quadratic-equation drill: a small dialog with the equation line, the
// boxes for x₁ and x₂ and the message line. "Neu" poses a task, "Prüfen"
// judges the two boxes; the demonstration entry hides "Prüfen". The window
// draws nothing and keeps no score; the task lives in quadraticequation::Task.
//
// Controls by objectName: Label1 (equationLabel_), Label5 (x1Label_), Label7
// (x1SubscriptLabel_), Edit1 (x1Edit_), Label6 (x2Label_), Label8
// (x2SubscriptLabel_), Edit2 (x2Edit_), Label9 (messageLabel_), Button1
// (checkButton_), Button2 (newButton_), CancelBtn (escButton_), HelpBtn
// (helpButton_), Label10 (demoLabel_).

#include "core/quadraticequationtask.h"
#include "hints/exercises.h"
#include "widgets/exercise.h"

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quadrivo {

class QuadraticEquationWindow : public QDialog, public Exercise {
    Q_OBJECT
public:
    static constexpr const char *Name = "qgleichung";
    using Mode = quadraticequation::Mode;

    explicit QuadraticEquationWindow(Draws &draws, QWidget *parent = nullptr);

    // The steps of a menu entry: shows or hides "Prüfen" and empties both
    // boxes; the exercise empties the message line, the demonstration
    // demoLabel_. The task and the equation line stay.
    void enter(Mode mode);
    Mode mode() const { return mode_; }

    // The task on display.
    const quadraticequation::Task &task() const { return posed_.task; }

private:
    void newTask();
    // Judges both boxes as one answer.
    void check();

    QLabel *equationLabel_;
    QLabel *x1Label_;
    QLabel *x1SubscriptLabel_; // subscript of the first "x"
    QLineEdit *x1Edit_;
    QLabel *x2Label_;
    QLabel *x2SubscriptLabel_; // subscript of the second "x"
    QLineEdit *x2Edit_;
    QLabel *messageLabel_;
    QPushButton *checkButton_;
    QPushButton *newButton_;
    QPushButton *escButton_;
    QPushButton *helpButton_;
    QLabel *demoLabel_; // emptied by the demonstration entry, never written
    QLabel *hint_;      // «Tipp: …» right of the boxes, after a wrong answer of a typical mistake

    Mode mode_ = Mode::Exercise;
    Draws &draws_;
    hints::Posed<quadraticequation::Task> posed_;
};

} // namespace quadrivo
