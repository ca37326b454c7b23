#pragma once
// The value-table dialog shared by the proportional and the linear table:
// a row of five x cells over a row of five y cells in a frame, the rule line
// below them with its answer boxes, the buttons and the message line.
// Leaving an answer box of the rule line judges it at once; "Prüfen" judges
// the rule line and every y cell.
//
// Controls by objectName: Bevel1 (tableFrame_), Label1 (messageLabel_),
// Label2 "x" and Label3 "y" (xLabel_, yLabel_), Label4 (ruleLabel_), Edit1 to
// Edit5 (xCells_), Edit6 to Edit10 (yCells_), Edit11 (slopeEdit_), Edit16
// (interceptEdit_), Button1 "&Prüfen" (checkButton_), Button2 "&Neu"
// (newButton_), HelpBtn (helpButton_), CancelBtn (cancelButton_).

#include "core/answer.h"
#include "core/valuetable.h"
#include "hints/mistake.h"

#include <QDialog>
#include <QHash>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quadrivo {

class ValueTableWindow : public QDialog {
    Q_OBJECT
public:
    // The rule line "f (x) = … x …" with its boxes and what each box is
    // for, as screen readers announce it.
    struct RuleLine {
        QString text;
        QPoint labelPos;
        QRect slopeBox;
        const char *slopeName;
        std::optional<QRect> interceptBox; // linear table only
        const char *interceptName = nullptr;
    };

signals:
    // The typical mistake recognised behind the wrong answer about to be
    // reported, just before answered().
    void mistakeNamed(const std::string &id);
    // A new task is on display; its answers are timed from here.
    void taskPosed();
    // Each judged "Prüfen": the rule line and every y cell as one answer.
    // Leaving a box of the rule line gives a hint on that box only and
    // reports nothing.
    void answered(quadrivo::Outcome outcome);

protected:
    ValueTableWindow(ProgramDraws &draws, const QString &name, const QString &caption,
                     const ValueTableKind &kind, const RuleLine &rule);

    ValueTable &task() { return task_; }
    // Calls handler whenever the focus leaves box for another control of the
    // window, whether or not its text changed.
    void onExit(QLineEdit *box, std::function<void()> handler);
    void showMessage(const std::string &text);

    bool eventFilter(QObject *watched, QEvent *event) override;

    QLineEdit *interceptEdit_ = nullptr; // the intercept, linear table only

private:
    // Empties the ten table cells and the factor or slope box.
    void clearBoxes();
    // Writes value into the y cell of column (1 .. 5).
    void fillY(int column, int value);

    void newTask(); // "Neu"
    void check();   // "Prüfen"
    // Puts the hint line where its text is seen whole: in the frame, or
    // under the message line with the window grown.
    void placeHints();
    // Leaving the factor or slope box judges it.
    void slopeLeft();

    QFrame *tableFrame_;
    QLabel *messageLabel_; // message line
    QLabel *hint_;         // «Tipp: …» under the rule line, after a wrong answer of a typical mistake
    QLabel *xLabel_;
    QLabel *yLabel_;
    QLabel *ruleLabel_; // rule line
    std::array<QLineEdit *, ValueTable::Columns> xCells_; // the x row, columns 1 .. 5
    std::array<QLineEdit *, ValueTable::Columns> yCells_; // the y row
    QLineEdit *slopeEdit_; // the factor or slope
    QPushButton *checkButton_;
    QPushButton *newButton_;
    QPushButton *helpButton_;
    QPushButton *cancelButton_;

    ProgramDraws &draws_; // re-seeded for every task
    ValueTable task_;
    QHash<QObject *, std::function<void()>> exits_;
    // The typical mistakes of the task on display, read when it was posed:
    // the factor or slope box, and each y cell to fill in.
    std::optional<hints::Recogniser> slopeHints_;
    std::array<std::optional<hints::Recogniser>, ValueTable::Columns> cellHints_;
};

} // namespace quadrivo
