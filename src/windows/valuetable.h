#pragma once
// The value-table dialog shared by the proportional and the linear table:
// a row of five x cells over a row of five y cells in a frame, the rule line
// below them with its answer boxes, the buttons and the message line.
// Leaving an answer box of the rule line judges it at once; "Prüfen" judges
// the rule line and every y cell.

#include "core/answer.h"
#include "core/valuetable.h"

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
        std::optional<QRect> interceptBox; // the linear table's Edit16
        const char *interceptName = nullptr;
    };

signals:
    // A new task is on display; its answers are timed from here.
    void taskPosed();
    // Each judged "Prüfen": the rule line and every y cell as one answer.
    // Leaving a box of the rule line gives a hint on that box only and
    // reports nothing.
    void answered(quadrivo::Outcome outcome);

protected:
    ValueTableWindow(const QString &name, const QString &caption, const ValueTableKind &kind,
                   const RuleLine &rule);

    ValueTable &task() { return task_; }
    // Calls handler whenever the focus leaves box for another control of the
    // window, whether or not its text changed.
    void onExit(QLineEdit *box, std::function<void()> handler);
    void showMessage(const std::string &text);

    bool eventFilter(QObject *watched, QEvent *event) override;

    QLineEdit *Edit16 = nullptr; // the intercept, linear table only

private:
    // Empties the ten table cells and the factor or slope box.
    void Reset();
    // Writes W into the y cell of column P (1 .. 5).
    void Fill(int P, int W);

    void newTask();
    void check();

    void Button1Click(); // "Prüfen"
    void Button2Click(); // "Neu"
    void Edit11Exit();
    void CancelBtnClick();

    QFrame *Bevel1;
    QLabel *Label1; // message line
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4; // rule line
    std::array<QLineEdit *, ValueTable::Columns> XCells; // Edit1 .. Edit5
    std::array<QLineEdit *, ValueTable::Columns> YCells; // Edit6 .. Edit10
    QLineEdit *Edit11; // the factor or slope
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *HelpBtn;
    QPushButton *CancelBtn;

    ValueTable task_;
    QHash<QObject *, std::function<void()>> exits_;
};

} // namespace quadrivo
