#pragma once
// The vertex-form window: a task in the general form a x² + b x + c, the
// learner's vertex form and vertex, three track bars that set the learner's
// parabola on the large plot, and a completing-the-square worksheet on a
// panel that "Hilfe" opens.
//
// The controls by objectName and member:
//   BitBtn1 closeButton_              BitBtn2 closeHelpButton_          Button1 newButton_
//   Button2 checkButton_              Button3 helpButton_               Button4 copyButton_
//   Edit1 vertexFormEdit_             Edit2 vertexEdit_                 Edit3 coefficientEdit_
//   Edit4 halfSquareEdit_             Edit5 addedSquareEdit_            Edit6 bracketNumberEdit_
//   Edit7 productEdit_                Edit8 constantEdit_               Edit9 factorEdit_
//   Edit10 subtractedSquareEdit_      Edit11 subtractedAgainEdit_       HilfePanel1 helpPanel_
//   StaticText1 taskLabel_            StaticText2 solutionLabel_        StaticText3 solutionVertexLabel_
//   StaticText4 vertexFormVerdict_    StaticText5 solutionPrefix_       StaticText6 answerPrefix_
//   StaticText7 vertexFormCaption_    StaticText8 vertexCaption_        StaticText9 vertexVerdict_
//   StaticText10 parabolaVerdict_     StaticText11 stretchCaption_      StaticText12 xShiftCaption_
//   StaticText13 yShiftCaption_       StaticText14 stretchValueLabel_   StaticText15 step1Hint_
//   StaticText16 step2Hint_           StaticText17 step3Hint_           StaticText18 step4Hint_
//   StaticText19 step5Hint_           StaticText20 helpTaskLabel_       StaticText21 step1Line_
//   StaticText22 step2Line_           StaticText23 step3Line_           StaticText24 step4Line_
//   StaticText25 step5Line_           TrackBar1 stretchBar_             TrackBar2 xShiftBar_
//   TrackBar3 yShiftBar_

#include "core/answer.h"
#include "core/vertexformtask.h"
#include "hints/topics.h"
#include "windows/largeplotwindow.h"

#include <optional>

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

    explicit VertexFormWindow(Draws &draws, QWidget *parent = nullptr);
    void enter(Mode mode);

    // The task on display (all zero and empty before the first "Neu").
    const vertexform::Task &task() const { return task_; }

signals:
    // The typical mistake recognised behind the wrong answer about to be
    // reported (the vertex form's before the vertex's), just before answered().
    void mistakeNamed(const std::string &id);
    // A new task is on display; its answers are timed from here.
    void taskPosed();
    // Each "Prüfen" of a task: vertex form, vertex and parabola as one answer.
    void answered(quadrivo::Outcome outcome);

private:
    void newTask();
    // Judges the vertex form, the vertex and the learner's parabola.
    void check();

    void stretchMoved();
    void xShiftMoved();
    void yShiftMoved();

    void openHelp(); // "Hilfe": opens the worksheet
    void closeHelp(); // closes the worksheet
    // Each line of the worksheet is rebuilt from the boxes before it.
    void showStep2Line();
    void showStep3Line();
    void showStep4Line();
    void showStep5Line();
    void copyResult(); // "Kopieren": the last line into the answer

    void buildExercise();
    void buildHelpPanel();
    void chainTabOrder();
    // Puts the worksheet back for a new task; the last step of "Neu".
    void resetHelpPanel();
    void drawLearnersParabola();

    // The exercise: the task, the learner's two answers with the verdicts
    // and the revealed solution, the three track bars with their captions.
    QLabel *taskLabel_;
    QLabel *vertexFormCaption_, *answerPrefix_, *vertexFormVerdict_;
    QLabel *solutionPrefix_, *solutionLabel_;
    QLabel *vertexCaption_, *vertexVerdict_, *solutionVertexLabel_;
    QLabel *stretchCaption_, *stretchValueLabel_, *xShiftCaption_, *yShiftCaption_;
    QLabel *parabolaVerdict_;
    QLabel *hint_; // «Tipp: …» under the buttons, after a wrong answer of a typical mistake
    QLineEdit *vertexFormEdit_, *vertexEdit_;
    QSlider *stretchBar_, *xShiftBar_, *yShiftBar_;
    QPushButton *newButton_, *checkButton_, *helpButton_, *closeButton_;

    // The worksheet panel: the task, then per step a hint and a formula line
    // with the boxes over its gaps.
    QFrame *helpPanel_;
    QLabel *helpTaskLabel_;
    QLabel *step1Hint_, *step2Hint_, *step3Hint_, *step4Hint_, *step5Hint_;
    QLabel *step1Line_, *step2Line_, *step3Line_, *step4Line_, *step5Line_;
    QLineEdit *factorEdit_, *coefficientEdit_;                             // step 1
    QLineEdit *addedSquareEdit_, *subtractedSquareEdit_, *halfSquareEdit_; // step 2
    QLineEdit *bracketNumberEdit_, *subtractedAgainEdit_;                  // step 3
    QLineEdit *productEdit_;                                               // step 4
    QLineEdit *constantEdit_;                                              // step 5
    QPushButton *copyButton_, *closeHelpButton_;

    Draws &draws_;
    vertexform::Task task_;
    // The typical mistakes of the task on display, read when it was posed.
    hints::VertexFormHints hints_;
};

} // namespace quadrivo
