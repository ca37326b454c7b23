#pragma once
// The parabola-line window: a parabola and a line through two of its points
// on the large plot. The learner writes both equations and the two points;
// "Prüfen" reveals them beside the entries. "Hilfe" opens a worksheet for
// the way through the p-q formula, which nothing reads.
//
// The controls by objectName and member:
//   BitBtn1 closeButton_                BitBtn2 closeHelpButton_            Button1 newButton_
//   Button2 checkButton_                Button3 helpButton_                 Edit1 lineEquationEdit_
//   Edit2 parabolaEquationEdit_         Edit3 intersection1Edit_            Edit4 intersection2Edit_
//   Edit5 equatedEdit_                  Edit6 step1OperationEdit_           Edit7 zeroFormEdit_
//   Edit8 pEdit_                        Edit9 qEdit_                        Edit10 beforeRootEdit_
//   Edit11 radicandEdit_                Edit12 x1Edit_                      Edit13 x2Edit_
//   Edit14 step2OperationEdit_          Edit15 normalisedEdit_              Edit16 y1Edit_
//   Edit17 y2Edit_                      HilfePanel1 helpPanel_              StaticText1 lineCaption_
//   StaticText2 parabolaCaption_        StaticText3 intersection1Caption_   StaticText4 intersection2Caption_
//   StaticText5 lineSolution_           StaticText6 parabolaSolution_       StaticText7 intersection1Solution_
//   StaticText8 intersection2Solution_  StaticText9 approachCaption_        StaticText10 step1Separator_
//   StaticText11 pCaption_              StaticText12 qCaption_              StaticText13 x1Caption_
//   StaticText14 x2Caption_             StaticText15 y1Caption_             StaticText16 y2Caption_
//   StaticText17 step2Separator_        StaticText18 rootSign_              StaticText19 step1Hint_
//   StaticText20 step2Hint_             StaticText21 step3Hint_             StaticText22 step4Hint_
//   StaticText23 rootBar_               StaticText24 formulaCaption_

#include "core/parabolalinetask.h"
#include "windows/largeplotwindow.h"
#include "widgets/exercise.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quadrivo {

class ParabolaLineWindow : public LargePlotWindow, public Exercise {
    Q_OBJECT
public:
    static constexpr const char *Name = "KoSchnParGer";
    using Mode = parabolaline::Mode;

    // Re-seeds the random generator.
    explicit ParabolaLineWindow(ProgramDraws &draws, QWidget *parent = nullptr);
    void enter(Mode mode);

    // The task on display (all zero before the first "Neu").
    const parabolaline::Task &task() const { return task_; }

private:
    void newTask();
    // Shows both equations and both points beside the entries.
    void reveal();

    void openHelp(); // "Hilfe"
    void closeHelp(); // "Schließen": hides the worksheet

    void buildExercise();
    void buildHelpPanel();
    void chainTabOrder();

    // The exercise; blue controls belong to the line, green ones to the
    // parabola.
    QLabel *lineCaption_, *parabolaCaption_, *intersection1Caption_, *intersection2Caption_;
    QLabel *lineSolution_, *parabolaSolution_;               // the revealed equations
    QLabel *intersection1Solution_, *intersection2Solution_; // the revealed points
    QLineEdit *lineEquationEdit_, *parabolaEquationEdit_;    // the learner's equations
    QLineEdit *intersection1Edit_, *intersection2Edit_;      // the learner's points
    QPushButton *newButton_, *checkButton_, *helpButton_, *closeButton_;

    // The worksheet panel: per step a coloured hint and the learner's boxes.
    QFrame *helpPanel_;
    QLabel *approachCaption_;
    QLabel *step1Hint_, *step1Separator_;
    QLineEdit *equatedEdit_, *step1OperationEdit_; // f(x) = g(x), and the operation applied
    QLabel *step2Hint_, *step2Separator_;
    QLineEdit *zeroFormEdit_, *step2OperationEdit_; // 0 = ..., and the operation applied
    QLabel *step3Hint_;
    QLineEdit *normalisedEdit_;
    QLabel *step4Hint_, *pCaption_, *qCaption_, *formulaCaption_, *rootSign_, *rootBar_;
    QLabel *x1Caption_, *x2Caption_, *y1Caption_, *y2Caption_;
    QLineEdit *pEdit_, *qEdit_, *beforeRootEdit_, *radicandEdit_, *x1Edit_, *x2Edit_, *y1Edit_, *y2Edit_;
    QPushButton *closeHelpButton_;

    ProgramDraws &draws_;
    parabolaline::Task task_;
};

} // namespace quadrivo
