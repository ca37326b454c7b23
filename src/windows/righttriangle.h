#pragma once
// The right-triangle window: "Neu" draws a right triangle and names two of
// its quantities beside their boxes on the right-hand panel; the learner
// works out the other three, and "Prüfen" shows them beside the boxes
// without reading what was typed. The task lives in trig::TrigTask.

#include "core/answer.h"
#include "core/trigtask.h"

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quadrivo {

class ImageView;

class RightTriangleWindow : public QDialog {
    Q_OBJECT
public:
    // The window's one exercise.
    enum class Mode { RightTriangles };

    // Re-seeds the random generator.
    explicit RightTriangleWindow(QWidget *parent = nullptr);
    // The menu entry's step: the window's caption.
    void enter(Mode mode);

    // The task on display (all zero before the first "Neu").
    const trig::TrigTask &task() const { return task_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

signals:
    // A new task is on display; its answers are timed from here.
    void taskPosed();
    // Each "Prüfen" of a task: the values revealed.
    void answered(quadrivo::Outcome outcome);

private:
    void newTask();
    // Shows the asked values beside their boxes.
    void reveal();

    // Empties the panel: every box shown and empty, the bare names, no values.
    void FormReset();
    void Button1Click(); // "Prüfen"
    void Button2Click(); // "Neu"
    void drawTriangle();

    ImageView *Image1; // the triangle, stretched over the area
    QFrame *Panel1;    // the buttons, along the bottom
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *BitBtn2;
    QFrame *Panel2; // the five quantities, along the right edge
    // One row per quantity (a, b, c, α, β): its name, which shows the value
    // when it is given (Label1 .. Label5); the learner's box (Edit1 ..
    // Edit5); the value "Prüfen" shows (Label6 .. Label10).
    std::array<QLabel *, trig::QuantityCount> Names;
    std::array<QLineEdit *, trig::QuantityCount> Edits;
    std::array<QLabel *, trig::QuantityCount> Values;

    trig::TrigTask task_;
    Mode mode_ = Mode::RightTriangles;
};

} // namespace quadrivo
