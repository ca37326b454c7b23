#pragma once
// The function-graph window: normal and general parabolas, power functions,
// their demonstrations and straight lines, read off the small plot.
//
// The menu puts the window into a mode (caption, VI5, Uebung, timer, which
// controls show); the caption is the mode key. "&Neu" draws a task, Button1
// judges it or fills in the solution; the line mode has its own "&Neu" and
// "&Prüfen" in Panel3. The task itself lives in parabel::ParabelTask.

#include "core/parabeltask.h"
#include "draw/smallplot.h"

#include <QWidget>
#include <cstdint>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace quadrivo {

class ImageView;

class TParabel : public QWidget {
    Q_OBJECT
public:
    explicit TParabel(QWidget *parent = nullptr);

    ImageView *Image1;
    QFrame *Panel1;
    QLabel *Label1;
    QLineEdit *Edit1;
    QLabel *Label3;
    QLabel *Label5;
    QLineEdit *Edit2;
    QLabel *Label4;
    QLineEdit *Edit4;
    QLineEdit *Edit3;
    QLabel *Label2;
    QFrame *Panel2;
    QPushButton *Button1;
    QPushButton *Button3;
    QPushButton *Button4;
    QFrame *Panel3;
    QPushButton *Button5;
    QPushButton *Button2;
    QPushButton *Button6;
    QTimer *Timer1;

    bool VI5 = false;        // true: quadratic layout, false: power layout
    std::int32_t D = 0;      // consecutive traced points
    smallplot::Point P, Q;   // the two points of the line task
    parabel::ParabelTask task; // the task on display and the demo flag Uebung

    // The mode key.
    std::string caption() const;
    // Starts or stops the one-second timer; starting a running timer keeps
    // its rhythm.
    void setTimerEnabled(bool enabled);
    // Width and left of Edit1, which the modes set.
    void placeEdit1(int width, int left);

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Edit4Change();
    void Timer1Timer();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormCreate();
};

} // namespace quadrivo
