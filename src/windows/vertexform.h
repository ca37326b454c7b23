#pragma once
// The vertex-form window: a task in the general form a x² + b x + c, the
// learner's vertex form and vertex, three track bars that set the learner's
// parabola on the large plot, and a completing-the-square worksheet on a
// panel that "Hilfe" opens.

#include "core/answer.h"
#include "core/vertexformtask.h"
#include "windows/largeplotwindow.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace quadrivo {

class VertexFormWindow : public LargePlotWindow {
    Q_OBJECT
public:
    // The window's one exercise.
    enum class Mode { VertexForm };

    explicit VertexFormWindow(QWidget *parent = nullptr);
    void enter(Mode mode);

    // The task on display (all zero and empty before the first "Neu").
    const vertexform::Task &task() const { return task_; }

signals:
    // A new task is on display; its answers are timed from here.
    void taskPosed();
    // Each "Prüfen" of a task: vertex form, vertex and parabola as one answer.
    void answered(quadrivo::Outcome outcome);

private:
    void newTask();
    // Judges the vertex form, the vertex and the learner's parabola.
    void check();

    void Button1Click(); // "Neu"
    void Button2Click(); // "Prüfen"
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();

    void Button3Click(); // "Hilfe": opens the worksheet
    void BitBtn2Click(); // closes the worksheet
    void Edit9Change();
    void Edit3Change();
    void Edit10Change();
    void Edit11Change();
    void Edit7Change();
    void Button4Click(); // "Kopieren": the last line into the answer

    void buildExercise();
    void buildHilfePanel();
    void chainTabOrder();
    // Puts the worksheet back for a new task; the last step of "Neu".
    void HilfefensterReset();
    void drawLearnersParabola();

    // The exercise.
    QLabel *StaticText1, *StaticText2, *StaticText3, *StaticText4, *StaticText5, *StaticText6,
        *StaticText7, *StaticText8, *StaticText9, *StaticText10, *StaticText11, *StaticText12,
        *StaticText13, *StaticText14;
    QLineEdit *Edit1, *Edit2;
    QSlider *TrackBar1, *TrackBar2, *TrackBar3;
    QPushButton *Button1, *Button2, *Button3, *BitBtn1;

    // The worksheet panel.
    QFrame *HilfePanel1;
    QLabel *StaticText15, *StaticText16, *StaticText17, *StaticText18, *StaticText19,
        *StaticText20, *StaticText21, *StaticText22, *StaticText23, *StaticText24, *StaticText25;
    QLineEdit *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11;
    QPushButton *Button4, *BitBtn2;

    vertexform::Task task_;
    Mode mode_ = Mode::VertexForm;
};

} // namespace quadrivo
