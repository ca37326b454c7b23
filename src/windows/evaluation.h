#pragma once
// The evaluation dialog "Auswertung": right answers, time, points per time
// and the wrong-answer counter, as "Anzeigen" copied them from the score;
// "Löschen" resets the counters.

#include <QDialog>

class QLabel;
class QPushButton;

namespace quadrivo {

struct Score;

class EvaluationWindow : public QDialog {
    Q_OBJECT
public:
    explicit EvaluationWindow(QWidget *parent = nullptr);

    // "Anzeigen": copies the counters into the value labels.
    void showScore(const Score &score);

private:
    void Button1Click(); // "Löschen"
    void CancelBtnClick();

    QPushButton *CancelBtn;
    QPushButton *HelpBtn;
    QPushButton *Button1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label8;
    QLabel *Label7;
};

} // namespace quadrivo
