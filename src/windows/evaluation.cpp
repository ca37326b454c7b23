/*
 * Lays out the fixed-size score dialog and carries the numbers of a shared Score into its labels.
 * showScore() takes a snapshot: Evaluation() turns the counters into four texts, which stay as
 * they are until the next call. clearScore() works on the same Score through the reference held
 * here, so whoever else reads that object sees the reset at once.
 */
#include "windows/evaluation.h"

#include "core/score.h"
#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/fonts.h"
#include "widgets/texts.h"

#include <QLabel>
#include <QPushButton>

namespace quadrivo {

EvaluationWindow::EvaluationWindow(Score &score, QWidget *parent)
    : QDialog(parent), score_(score)
{
    setObjectName(QString::fromLatin1(Name));
    setWindowTitle(QStringLiteral("Auswertung"));
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 11, true));
    // Copies the palette in force and changes just the text colour, so the other colours stay as
    // they were.
    QPalette blackText = palette();
    blackText.setColor(QPalette::WindowText, Qt::black);
    setPalette(blackText);
    setFixedSize(317, 214);

    const QFont big = uiFont(QStringLiteral("MS Sans Serif"), 19);
    cancelButton = makeKindButton(this, QStringLiteral("CancelBtn"), QRect(148, 180, 77, 27),
                                  ButtonKind::Cancel);
    setAccessible(cancelButton, CaptionAsName, ClosesTheWindow);
    helpButton = makeKindButton(this, QStringLiteral("HelpBtn"), QRect(232, 180, 77, 27), ButtonKind::Help);
    clearButton = makeButton(this, QStringLiteral("Button1"), QRect(56, 180, 81, 25),
                             QStringLiteral("Löschen"));
    setAccessible(clearButton, CaptionAsName, "Setzt Richtige, Fehler und Zeit auf 0");
    rightCaption = makeLabel(this, QStringLiteral("Label1"), {24, 16}, QStringLiteral("Richtig:"), &big);
    timeCaption = makeLabel(this, QStringLiteral("Label2"), {24, 56}, QStringLiteral("Zeit:"), &big);
    rateCaption = makeLabel(this, QStringLiteral("Label3"), {24, 96}, QStringLiteral("Punkte/Zeit:"), &big);
    wrongCaption = makeLabel(this, QStringLiteral("Label4"), {24, 136}, QStringLiteral("Fehler:"), &big);
    // The four values start empty; showScore() has to run before the dialog has numbers to show.
    rightValue = makeLabel(this, QStringLiteral("Label5"), {150, 16}, QString(), &big);
    timeValue = makeLabel(this, QStringLiteral("Label6"), {150, 56}, QString(), &big);
    wrongValue = makeLabel(this, QStringLiteral("Label8"), {150, 136}, QString(), &big);
    rateValue = makeLabel(this, QStringLiteral("Label7"), {152, 104}, QString(), &big);
    // Qt's default order is that of creation, here Cancel, Help, Löschen; these two calls put
    // Löschen first.
    setTabOrder(clearButton, cancelButton);
    setTabOrder(cancelButton, helpButton);
    clearButton->setFocus();

    connect(clearButton, &QPushButton::clicked, this, &EvaluationWindow::clearScore);
    // Hiding keeps the window and its label texts for the next time it is shown.
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::hide);
}

void EvaluationWindow::showScore()
{
    const EvaluationTexts texts = Evaluation(score_);
    setLabelText(rightValue, qtext(texts.richtig));
    setLabelText(wrongValue, qtext(texts.fehler));
    setLabelText(rateValue, qtext(texts.punkteProZeit));
    setLabelText(timeValue, qtext(texts.zeit));
}

void EvaluationWindow::clearScore()
{
    // The labels keep the old numbers until "Anzeigen" copies the score again.
    score_.clear();
}

} // namespace quadrivo
