#pragma once
// The inequalities window: "&Neu" draws three lines in purple, blue and
// green on the small plot and shades the region they bound in cyan; beside
// the colour names the learner notes the inequalities. "&Prüfen" shows the
// table of the three equations for comparison (nothing typed is read or
// judged), "&Kopieren" puts the picture on the system clipboard.
//
// The window keeps its picture, table and boxes between openings.
//
// Controls by objectName: Bevel1 (plotFrame_), Image1 (plot_), Label1 to
// Label3 (purpleLabel_, blueLabel_, greenLabel_), Edit1 to Edit3
// (purpleEdit_, blueEdit_, greenEdit_), StringGrid1 (equationTable_),
// Button1 "&Neu" (newButton_), Button2 "&Prüfen" (checkButton_), Button3
// "&Kopieren" (copyButton_), CancelBtn (cancelButton_), HelpBtn (helpButton_).

#include "core/geometry.h"
#include "core/inequalitiestask.h"
#include "widgets/exercise.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace quadrivo {

class ImageView;

class InequalitiesWindow : public QDialog, public Exercise {
    Q_OBJECT
public:
    static constexpr const char *Name = "BtnBottomDlg1";
    using Mode = inequalities::Mode;

    explicit InequalitiesWindow(Draws &draws);
    void enter(Mode mode);

    // The task on display.
    const inequalities::Task &task() const { return task_; }

private:
    void newTask();
    // Shows the table of the three equations.
    void reveal();

    // The picture starts white, the table with the colour names only.
    void startEmpty();
    // Writes the colour names into the table and starts again at its first
    // row.
    void startTable();
    // Writes the equation of the line through first and second into the
    // next row of the table.
    void listLine(Point first, Point second);
    // "&Kopieren": puts the picture on the system clipboard.
    void copyPicture();

    QFrame *plotFrame_; // frame around the plot
    ImageView *plot_;
    QLabel *purpleLabel_;
    QLineEdit *purpleEdit_; // the learner's note on line 1
    QLabel *blueLabel_;
    QLineEdit *blueEdit_; // on line 2
    QLabel *greenLabel_;
    QLineEdit *greenEdit_; // on line 3
    QTableWidget *equationTable_; // colour names and equations
    QPushButton *copyButton_;
    QPushButton *checkButton_;
    QPushButton *newButton_;
    QPushButton *cancelButton_;
    QPushButton *helpButton_;

    Draws &draws_;
    inequalities::Task task_;
    int nextRow_ = 0; // the table row of the next equation
};

} // namespace quadrivo
