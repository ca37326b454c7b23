#pragma once
// The evaluation dialog "Auswertung": right answers, time, points per time
// and the wrong-answer counter, as "Anzeigen" copied them from the score;
// "Löschen" resets the counters.

#include <QDialog>

class QLabel;
class QPushButton;

namespace quadrivo {

class TBtnBottomDlg : public QDialog {
    Q_OBJECT
public:
    explicit TBtnBottomDlg(QWidget *parent = nullptr);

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

public slots:
    void Button1Click();
    void CancelBtnClick();
};

} // namespace quadrivo
