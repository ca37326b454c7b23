/*
 * Checks the evaluation dialog against a Score that the tests change directly or through its own
 * calls. Opening the dialog copies the score into Label5 to Label8, and the tests read those four
 * back as one list: right answers, seconds, points per time, wrong answers. The labels are a
 * snapshot, so a later change to the score shows only after the dialog is opened again.
 */
#include "core/score.h"
#include "driver.h"
#include "shell/mainwindow.h"
#include "shell/shell.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

class Evaluation : public ::testing::Test {
protected:
    // Stays the first member: dlg and score are initialised from it, and members are built in
    // order of declaration.
    Driver d;
    QWidget *dlg = d.use("BtnBottomDlg");

    Score &score = d.shell().score();
    void showEvaluation() { d.open("Anzeigen1"); }
    QStringList values() const
    {
        return {d.text("Label5"), d.text("Label6"), d.text("Label7"), d.text("Label8")};
    }
};

TEST_F(Evaluation, DialogHasItsDesign)
{
    EXPECT_EQ(dlg->objectName(), "BtnBottomDlg");
    EXPECT_EQ(dlg->windowTitle(), "Auswertung");
    EXPECT_EQ(dlg->size(), QSize(317, 214));
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(d.text("Label1"), "Richtig:");
    EXPECT_EQ(d.text("Label3"), "Punkte/Zeit:");
    EXPECT_EQ(d.text("Label4"), "Fehler:");
    EXPECT_EQ(d.control("Label1")->font().pixelSize(), 19);
    // Labels size themselves: only their place counts (width 0).
    const LayoutRow table[] = {
        {"Label2", {24, 56, 0, 0}, nullptr},
        {"Label7", {152, 104, 0, 0}, nullptr},
        {"Label8", {150, 136, 0, 0}, nullptr},
        {"Button1", {56, 180, 81, 25}, "Löschen"},
        {"CancelBtn", {148, 180, 77, 27}, "Cancel"},
        {"HelpBtn", {232, 180, 77, 27}, "&Help"},
    };
    d.expectLayout(table);
}

TEST_F(Evaluation, AtStartShowsZeros)
{
    showEvaluation();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->isModal());
    // With zero seconds the quotient is shown as plain "0".
    EXPECT_EQ(values(), (QStringList{"0", "0 sec.", "0", "0"}));
}

TEST_F(Evaluation, ShowsTheScoreAndClearingKeepsTheLabels)
{
    score.right = 5;
    score.wrong = -2;
    score.seconds = 120;
    showEvaluation();
    // Points per time is right * 100 / seconds: 5 * 100 / 120 = 4.1666..., written with a decimal
    // comma and 15 significant digits. The two wrong answers, counted downwards as -2, do not
    // lower it.
    EXPECT_EQ(values(), (QStringList{"5", "120 sec.", "4,16666666666667", "-2"}));
    d.click("Button1");
    EXPECT_EQ(score.right, 0);
    EXPECT_EQ(score.wrong, 0);
    EXPECT_EQ(score.seconds, 0);
    EXPECT_EQ(values(), (QStringList{"5", "120 sec.", "4,16666666666667", "-2"}));
    d.click("CancelBtn");
    EXPECT_FALSE(dlg->isVisible());
    showEvaluation();
    EXPECT_EQ(values(), (QStringList{"0", "0 sec.", "0", "0"}));
}

TEST_F(Evaluation, ShowsRightAnswersAndSecondsOfTheParabolaWindow)
{
    d.open("Normalparabel");
    score.rightAnswer();
    for (int i = 0; i < 60; ++i)
        score.tick();
    showEvaluation();
    // 1 * 100 / 60 = 1.6666...
    EXPECT_EQ(values(), (QStringList{"1", "60 sec.", "1,66666666666667", "0"}));
}

} // namespace
