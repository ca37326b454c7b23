#pragma once
// The evaluation dialog "Auswertung": right answers, time, points per time
// and the wrong-answer counter, as "Anzeigen" copied them from the score it
// was given; "Löschen" resets that score's counters.
//
// Controls by objectName: Button1 "Löschen" (clearButton), CancelBtn
// (cancelButton), HelpBtn (helpButton); the captions Label1 "Richtig:",
// Label2 "Zeit:", Label3 "Punkte/Zeit:", Label4 "Fehler:" (rightCaption,
// timeCaption, rateCaption, wrongCaption) and beside them the values Label5,
// Label6, Label7, Label8 (rightValue, timeValue, rateValue, wrongValue).

#include <QDialog>

class QLabel;
class QPushButton;

namespace quadrivo {

struct Score;

class EvaluationWindow : public QDialog {
    Q_OBJECT
public:
    // Its objectName, and the menu entry "Anzeigen" that shows it.
    static constexpr const char *Name = "BtnBottomDlg";
    static constexpr const char *Item = "Anzeigen1";
    // The score must outlive the window.
    explicit EvaluationWindow(Score &score, QWidget *parent = nullptr);

    // "Anzeigen": copies the counters into the value labels.
    void showScore();

private:
    void clearScore(); // "Löschen"

    QPushButton *cancelButton;
    QPushButton *helpButton;
    QPushButton *clearButton;
    QLabel *rightCaption;
    QLabel *timeCaption;
    QLabel *rateCaption;
    QLabel *wrongCaption;
    QLabel *rightValue;
    QLabel *timeValue;
    QLabel *wrongValue;
    QLabel *rateValue;
    Score &score_;
};

} // namespace quadrivo
