#pragma once
// The parabola-line window: a parabola and a line through two of its points
// on the large plot. The learner writes both equations and the two points;
// "Prüfen" reveals them beside the entries. "Hilfe" opens a worksheet for
// the way through the p-q formula, which nothing reads.

#include "core/answer.h"
#include "core/parabolalinetask.h"
#include "windows/largeplotwindow.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quadrivo {

class ParabolaLineWindow : public LargePlotWindow {
    Q_OBJECT
public:
    // Re-seeds the random generator.
    // The window's one exercise.
    enum class Mode { ParabolaLineIntersections };

    explicit ParabolaLineWindow(QWidget *parent = nullptr);
    void enter(Mode mode);

    // The task on display (all zero before the first "Neu").
    const parabolaline::Task &task() const { return task_; }

signals:
    // A new task is on display; its answers are timed from here.
    void taskPosed();
    // Each "Prüfen" of a task: the solution revealed.
    void answered(quadrivo::Outcome outcome);

private:
    void newTask();
    // Shows both equations and both points beside the entries.
    void reveal();

    void Button1Click(); // "Neu"
    void Button2Click(); // "Prüfen"
    void Button3Click(); // "Hilfe"
    void BitBtn2Click(); // "Schließen": hides the worksheet

    void buildExercise();
    void buildHilfePanel();
    void chainTabOrder();

    // The exercise; blue controls belong to the line, green ones to the
    // parabola.
    QLabel *StaticText1, *StaticText2, *StaticText3, *StaticText4;
    QLabel *StaticText5, *StaticText6; // the revealed equations
    QLabel *StaticText7, *StaticText8; // the revealed points
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4; // the learner's equations and points
    QPushButton *Button1, *Button2, *Button3, *BitBtn1;

    // The worksheet panel.
    QFrame *HilfePanel1;
    QLabel *StaticText9, *StaticText10, *StaticText11, *StaticText12, *StaticText13,
        *StaticText14, *StaticText15, *StaticText16, *StaticText17, *StaticText18,
        *StaticText19, *StaticText20, *StaticText21, *StaticText22, *StaticText23,
        *StaticText24;
    QLineEdit *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12, *Edit13,
        *Edit14, *Edit15, *Edit16, *Edit17;
    QPushButton *BitBtn2;

    parabolaline::Task task_;
    Mode mode_ = Mode::ParabolaLineIntersections;
};

} // namespace quadrivo
