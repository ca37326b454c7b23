#include "windows/evaluation.h"

#include "core/score.h"
#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/fonts.h"
#include "widgets/texts.h"

#include <QLabel>
#include <QPushButton>

namespace quadrivo {

EvaluationWindow::EvaluationWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("BtnBottomDlg"));
    setWindowTitle(QStringLiteral("Auswertung"));
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 11, true));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setFixedSize(317, 214);

    const QFont big = uiFont(QStringLiteral("MS Sans Serif"), 19);
    CancelBtn = makeKindButton(this, QStringLiteral("CancelBtn"), QRect(148, 180, 77, 27),
                               ButtonKind::Cancel);
    setAccessible(CancelBtn, CaptionAsName, ClosesTheWindow);
    HelpBtn = makeKindButton(this, QStringLiteral("HelpBtn"), QRect(232, 180, 77, 27), ButtonKind::Help);
    Button1 = makeButton(this, QStringLiteral("Button1"), QRect(56, 180, 81, 25),
                         QStringLiteral("Löschen"));
    setAccessible(Button1, CaptionAsName, "Setzt Richtige, Fehler und Zeit auf 0");
    Label1 = makeLabel(this, QStringLiteral("Label1"), {24, 16}, QStringLiteral("Richtig:"), &big);
    Label2 = makeLabel(this, QStringLiteral("Label2"), {24, 56}, QStringLiteral("Zeit:"), &big);
    Label3 = makeLabel(this, QStringLiteral("Label3"), {24, 96}, QStringLiteral("Punkte/Zeit:"), &big);
    Label4 = makeLabel(this, QStringLiteral("Label4"), {24, 136}, QStringLiteral("Fehler:"), &big);
    Label5 = makeLabel(this, QStringLiteral("Label5"), {150, 16}, QString(), &big);
    Label6 = makeLabel(this, QStringLiteral("Label6"), {150, 56}, QString(), &big);
    Label8 = makeLabel(this, QStringLiteral("Label8"), {150, 136}, QString(), &big);
    Label7 = makeLabel(this, QStringLiteral("Label7"), {152, 104}, QString(), &big);
    setTabOrder(Button1, CancelBtn);
    setTabOrder(CancelBtn, HelpBtn);
    Button1->setFocus();

    connect(Button1, &QPushButton::clicked, this, &EvaluationWindow::Button1Click);
    connect(CancelBtn, &QPushButton::clicked, this, &EvaluationWindow::CancelBtnClick);
}

void EvaluationWindow::showScore(const Score &score)
{
    const EvaluationTexts t = Evaluation(score);
    setLabelText(Label5, qtext(t.richtig));
    setLabelText(Label8, qtext(t.fehler));
    setLabelText(Label7, qtext(t.punkteProZeit));
    setLabelText(Label6, qtext(t.zeit));
}

void EvaluationWindow::Button1Click()
{
    // The labels keep the old numbers until "Anzeigen" copies the score again.
    TheScore().loeschen();
}

void EvaluationWindow::CancelBtnClick()
{
    hide();
}

} // namespace quadrivo
