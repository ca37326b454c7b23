// The menu entries that put the function-graph window into its modes, and
// the entry that shows the score in the evaluation dialog.
//
// Each entry applies its steps in order and shows the window modeless;
// whatever an entry does not name keeps the state the window's previous use
// left. Chosen while the window is open, the steps apply at once and the
// window comes to the front.

#include "core/geradentask.h"
#include "core/parabeltask.h"
#include "core/random.h"
#include "core/score.h"
#include "shell/btnbottomdlg.h"
#include "shell/mainwindow.h"
#include "shell/shell.h"
#include "widgets/form.h"
#include "windows/parabel.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quadrivo {


// The common layout of every entry here that draws a curve other than a straight line; it undoes
// what Geraden1Click hides and shows. It makes Edit4 visible again, so an entry that wants it
// hidden has to hide it after this call.
void TMain::NPPanel()
{
    TParabel *w = shell_.Parabel;
    w->Edit3->show();
    w->Edit4->show();
    w->Label4->show();
    w->Label5->show();
    w->Panel2->show();
    w->Panel3->hide();
}

// Sets task.Uebung to false and starts the timer; Normalparabeln1Click, the demo, does the reverse
// of both.
void TMain::NormalparabelClick()
{
    TParabel *w = shell_.Parabel;
    Randomize();
    w->task.Uebung = false;
    w->setTimerEnabled(true);
    w->setWindowTitle(qtext(parabel::Normalparabeln));
    w->Button1->hide();
    w->Button1->setText(QStringLiteral("&Prüfen"));
    NPPanel();
    w->Edit4->hide();
    w->placeEdit1(15, 71);
    w->Label2->hide();
    w->VI5 = true;
    showModeless(w);
}

// Ends in the same state as NormalparabelClick except for the title and the place of Edit1, (45,
// 51) instead of (15, 71).
void TMain::AllgemeineParabelnClick()
{
    TParabel *w = shell_.Parabel;
    Randomize();
    w->task.Uebung = false;
    w->setTimerEnabled(true);
    w->setWindowTitle(qtext(parabel::AllgemeineParabeln));
    w->Button1->hide();
    NPPanel();
    w->Edit4->hide();
    w->placeEdit1(45, 51);
    w->Button1->setText(QStringLiteral("&Prüfen"));
    w->Label2->hide();
    w->VI5 = true;
    showModeless(w);
}

// Shows Button1, which the other entries using NPPanel hide, but sets no caption, so it reads
// whatever was set last. The timer, Label2 and the place of Edit1 are carried over in the same
// way.
void TMain::Potenzfunktionen1Click()
{
    TParabel *w = shell_.Parabel;
    Randomize();
    w->task.Uebung = false;
    w->setWindowTitle(qtext(parabel::Potenzfunktionen));
    w->Button1->show();
    NPPanel();
    w->VI5 = false;
    showModeless(w);
}

// Edit4 stays visible after NPPanel here, and Edit1 is not moved, unlike in NormalparabelClick.
void TMain::Normalparabeln1Click()
{
    TParabel *w = shell_.Parabel;
    Randomize();
    w->task.Uebung = true;
    w->setTimerEnabled(false);
    w->setWindowTitle(qtext(parabel::DemoNormalparabeln));
    w->Button1->hide();
    w->Button1->setText(QStringLiteral("&Berechnung"));
    w->Label2->hide();
    NPPanel();
    w->VI5 = true;
    showModeless(w);
}

void TMain::MenuItem6Click()
{
    TParabel *w = shell_.Parabel;
    Randomize();
    w->task.Uebung = true;
    w->setTimerEnabled(false);
    w->setWindowTitle(qtext(parabel::DemoAllgemeineParabeln));
    w->Button1->hide();
    w->Button1->setText(QStringLiteral("&Berechnung"));
    NPPanel();
    w->Edit4->hide();
    w->placeEdit1(45, 51);
    w->Label2->hide();
    w->VI5 = true;
    showModeless(w);
}

// Carries the same title as Potenzfunktionen1Click; the two differ in task.Uebung and in Button1,
// hidden here.
void TMain::Potenzfunktionen3Click()
{
    TParabel *w = shell_.Parabel;
    Randomize();
    w->task.Uebung = true;
    w->setWindowTitle(qtext(parabel::Potenzfunktionen));
    w->Button1->hide();
    NPPanel();
    w->VI5 = false;
    showModeless(w);
}

// Works like Potenzfunktionen3Click, but also hides Label2, so that the hint of Geraden1Click does
// not stay on view.
void TMain::Exponentialfunktionen1Click()
{
    TParabel *w = shell_.Parabel;
    Randomize();
    w->task.Uebung = true;
    w->setWindowTitle(qtext(parabel::Exponentialfunktionen));
    w->Button1->hide();
    w->Label2->hide();
    NPPanel();
    w->VI5 = false;
    showModeless(w);
}

// The one graph entry that does not call NPPanel: it hides the fields and swaps the panels the
// other way round. The timer, VI5 and Button1 are left as they were.
void TMain::Geraden1Click()
{
    TParabel *w = shell_.Parabel;
    Randomize();
    w->task.Uebung = false;
    w->Button5->show();
    w->Edit3->hide();
    w->Edit4->hide();
    w->Label4->hide();
    w->Label5->hide();
    w->setWindowTitle(qtext(geraden::Geraden));
    w->Panel3->show();
    w->Panel2->hide();
    w->placeEdit1(39, 51);
    setLabelText(w->Label3, QStringLiteral("x +"));
    setLabelText(w->Label2, qtext(geraden::Hinweis));
    w->Label2->show();
    showModeless(w);
}

// The labels receive copies, so later answers appear only when the entry is chosen again. Their
// numbers do not follow the order of the figures: the time is in Label6, the wrong answers in
// Label8.
void TMain::Anzeigen1Click()
{
    TBtnBottomDlg *dlg = shell_.BtnBottomDlg;
    const EvaluationTexts t = Evaluation(TheScore());
    setLabelText(dlg->Label5, qtext(t.richtig));
    setLabelText(dlg->Label8, qtext(t.fehler));
    setLabelText(dlg->Label7, qtext(t.punkteProZeit));
    setLabelText(dlg->Label6, qtext(t.zeit));
    showModeless(dlg);
}

} // namespace quadrivo
