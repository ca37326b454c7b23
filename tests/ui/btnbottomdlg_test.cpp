/*
 * Checks the score dialog through the real shell: a test writes to the global score, triggers the
 * menu entry and compares the four value labels. The labels are filled when the entry is triggered
 * and not when the score changes, so each change needs another trigger before it shows.
 */
#include "core/score.h"
#include "shell/btnbottomdlg.h"
#include "shell/mainwindow.h"
#include "shell/shell.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace quadrivo;

namespace {

class Evaluation : public ::testing::Test {
protected:
    // Must stay above dlg, whose initialiser reads the dialog pointer out of the finished shell.
    Shell shell;
    TBtnBottomDlg *dlg = shell.BtnBottomDlg;

    // The score is global and outlives the fixture, so it is cleared on both sides of a test.
    void SetUp() override { ResetScore(); }
    void TearDown() override { ResetScore(); }
    void anzeigen() { shell.Main->item(QStringLiteral("Anzeigen1"))->trigger(); }
    QStringList values() const
    {
        return {dlg->Label5->text(), dlg->Label6->text(), dlg->Label7->text(), dlg->Label8->text()};
    }
};

TEST_F(Evaluation, DialogHasItsDesign)
{
    EXPECT_EQ(dlg->objectName(), "BtnBottomDlg");
    EXPECT_EQ(dlg->windowTitle(), "Auswertung");
    EXPECT_EQ(dlg->size(), QSize(317, 214));
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->Label1->text(), "Richtig:");
    EXPECT_EQ(dlg->Label2->pos(), QPoint(24, 56));
    EXPECT_EQ(dlg->Label3->text(), "Punkte/Zeit:");
    EXPECT_EQ(dlg->Label4->text(), "Fehler:");
    EXPECT_EQ(dlg->Label7->pos(), QPoint(152, 104));
    EXPECT_EQ(dlg->Label8->pos(), QPoint(150, 136));
    EXPECT_EQ(dlg->Label1->font().pixelSize(), 19);
    EXPECT_EQ(dlg->Button1->text(), "Löschen");
    EXPECT_EQ(dlg->Button1->geometry(), QRect(56, 180, 81, 25));
    EXPECT_EQ(dlg->CancelBtn->text(), "Cancel");
    EXPECT_EQ(dlg->CancelBtn->geometry(), QRect(148, 180, 77, 27));
    EXPECT_EQ(dlg->HelpBtn->text(), "&Help");
    EXPECT_EQ(dlg->HelpBtn->geometry(), QRect(232, 180, 77, 27));
}

TEST_F(Evaluation, AtStartShowsZeros)
{
    anzeigen();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->isModal());
    // With no seconds counted the rate reads 0, so the zero divisor never reaches the label.
    EXPECT_EQ(values(), (QStringList{"0", "0 sec.", "0", "0"}));
}

TEST_F(Evaluation, ShowsTheScoreAndLoeschenKeepsTheLabels)
{
    TheScore().Punkte[3] = 5;
    TheScore().Fehler[3] = -2;
    TheScore().Zeit = 120;
    anzeigen();
    // The third value is points per 100 seconds, 5 * 100 / 120, with 15 significant digits and a
    // decimal comma.
    EXPECT_EQ(values(), (QStringList{"5", "120 sec.", "4,16666666666667", "-2"}));
    QTest::mouseClick(dlg->Button1, Qt::LeftButton);
    EXPECT_EQ(TheScore().Punkte[3], 0);
    EXPECT_EQ(TheScore().Fehler[3], 0);
    EXPECT_EQ(TheScore().Zeit, 0);
    EXPECT_EQ(values(), (QStringList{"5", "120 sec.", "4,16666666666667", "-2"}));
    QTest::mouseClick(dlg->CancelBtn, Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible());
    anzeigen();
    EXPECT_EQ(values(), (QStringList{"0", "0 sec.", "0", "0"}));
}

TEST_F(Evaluation, ShowsRightAnswersAndSecondsOfTheParabolaWindow)
{
    shell.Main->item(QStringLiteral("Normalparabel"))->trigger();
    TheScore().rightAnswer();
    for (int i = 0; i < 60; ++i)
        TheScore().tick();
    anzeigen();
    // Sixty ticks count as 60 seconds without waiting: 1 * 100 / 60.
    EXPECT_EQ(values(), (QStringList{"1", "60 sec.", "1,66666666666667", "0"}));
}

} // namespace
