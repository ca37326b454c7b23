#pragma once
// The right-triangle window: "Neu" draws a right triangle and names two of
// its quantities beside their boxes on the right-hand panel; the learner
// works out the other three, and "Prüfen" shows them beside the boxes
// without reading what was typed. The task lives in righttriangle::Task.
//
// The controls by objectName and member: Image1 triangleImage_; Panel1
// buttonPanel_ with Button1 checkButton_, Button2 newButton_ and BitBtn2
// cancelButton_; Panel2 quantityPanel_ with, per quantity a, b, c, α, β,
// Label1 .. Label5 nameLabels_, Edit1 .. Edit5 answerEdits_ and Label6 ..
// Label10 valueLabels_.

#include "core/righttriangletask.h"
#include "hints/exercises.h"
#include "widgets/exercise.h"

#include <QDialog>

#include <array>
#include <string>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quadrivo {

class ImageView;

class RightTriangleWindow : public QDialog, public Exercise {
    Q_OBJECT
public:
    static constexpr const char *Name = "TrigForm";
    using Mode = righttriangle::Mode;

    // Re-seeds the random generator.
    explicit RightTriangleWindow(ProgramDraws &draws, QWidget *parent = nullptr);
    // The menu entry's step: the window's caption.
    void enter(Mode mode);

    // The task on display (all zero before the first "Neu").
    const righttriangle::Task &task() const { return posed_.task; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void newTask();
    // Shows the asked values beside their boxes.
    void reveal();

    // Empties the panel: every box shown and empty, the bare names, no values.
    void resetPanel();
    void drawTriangle();

    ImageView *triangleImage_;  // the triangle, stretched over the area
    QFrame *buttonPanel_;       // the buttons, along the bottom
    QPushButton *checkButton_;  // "Prüfen"
    QPushButton *newButton_;    // "Neu"
    QPushButton *cancelButton_; // "Abbrechen"
    QFrame *quantityPanel_;     // the five quantities, along the right edge
    // One row per quantity (a, b, c, α, β): its name, which shows the value
    // when it is given; the learner's box; the value "Prüfen" shows.
    std::array<QLabel *, righttriangle::QuantityCount> nameLabels_;
    std::array<QLineEdit *, righttriangle::QuantityCount> answerEdits_;
    std::array<QLabel *, righttriangle::QuantityCount> valueLabels_;
    QLabel *hint_; // «Tipp: …» under the rows, once the values are shown

    ProgramDraws &draws_;
    Mode mode_ = Mode::RightTriangles;
    hints::Posed<righttriangle::Task> posed_;
};

} // namespace quadrivo
