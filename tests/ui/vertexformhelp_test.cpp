/*
 * Exercises the worksheet panel, which leads from the expanded form to the vertex form by
 * completing the square and can copy its result into "Edit1". Typing into the panel's edits
 * rebuilds the step labels around them, and "Button4" joins the last step with "Edit8". A label
 * takes over other edits' values only when its own edit changes, so the order of typing decides
 * what it shows. The tests therefore type in a fixed order and compare the texts blank by blank.
 */
#include "pixels.h"
#include "vertexform_fixture.h"

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

QString Blanks(int n)
{
    // The runs of blanks are the gaps in which the edits stand on the labels, so the exact number
    // counts in the expected texts.
    return QString(n, QLatin1Char(' '));
}

// The worksheet panel of the window.
class VertexFormHelp : public VertexFormWindowTest {};

// The numbers typed follow the completed square: half of 6 is 3, its square is 9, and -9 + 14
// leaves 5. After each group of edits the label that depends on it is checked.
TEST_F(VertexFormHelp, WorksheetWalksToTheVertexFormAndCopiesIt)
{
    newTask({7, 12, 15}); // a = 1, d = 3, e = 5: f(x)=x²+6 x+14
    click("Button3");
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_EQ(text("StaticText20"), "f(x)=x²+6 x+14");
    EXPECT_EQ(text("StaticText21"), "f(x)=" + Blanks(8) + "(x²" + Blanks(10) + "x)+14");

    type("Edit3", QStringLiteral("6"));
    EXPECT_EQ(text("StaticText22"), Blanks(33) + "= 0\r\nf(x)=   (x²  6x" + Blanks(21) + ")+14\r\n" + Blanks(21)
                                        + ":2     ()²");
    type("Edit4", QStringLiteral("3"));
    type("Edit5", QStringLiteral("9"));
    type("Edit10", QStringLiteral("9"));
    EXPECT_EQ(text("StaticText23"), "f(x)=      ((x" + Blanks(11) + ")²" + Blanks(12) + ")+14");
    type("Edit6", QStringLiteral("+3"));
    type("Edit11", QStringLiteral("9"));
    EXPECT_EQ(text("StaticText24"), "f(x)=    (x +3 )²" + Blanks(18) + "+14");
    type("Edit7", QStringLiteral("-9"));
    EXPECT_EQ(text("StaticText25"), "f(x)=    (x +3)²");
    type("Edit8", QStringLiteral("+5"));
    click("Button4");
    // The copy drops "f(x)=" and the blanks of step 5 and appends "Edit8": "(x+3)²" and "+5".
    EXPECT_EQ(edit("Edit1"), "(x+3)²+5");

    click("BitBtn2");
    EXPECT_FALSE(panel()->isVisible());
    click("Button2");
    EXPECT_EQ(text("StaticText4"), "Die Scheitelpunktform ist richtig.");
}

// What is typed for the factor, d and e, then the text of step 5 and the answer copied from it.
struct CopyCase {
    std::vector<int> draws;
    const char *factor, *d, *e;
    const char *step5, *copied;
    friend void PrintTo(const CopyCase &c, std::ostream *os) { *os << c.copied; }
};

class VertexFormCopy : public VertexFormHelp, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(VertexFormCopy, CopiesTheLastStepIntoTheAnswer)
{
    const CopyCase &k = GetParam();
    newTask(k.draws);
    click("Button3");
    type("Edit9", QString::fromUtf8(k.factor));
    type("Edit6", QString::fromUtf8(k.d));
    // What is typed here does not show in step 5; the change only makes the label rebuild. It has
    // to come after "Edit9" and "Edit6", whose values the label picks up at that moment.
    type("Edit7", QStringLiteral("x"));
    type("Edit8", QString::fromUtf8(k.e));
    EXPECT_EQ(text("StaticText25"), QString::fromUtf8(k.step5));
    click("Button4");
    EXPECT_EQ(edit("Edit1"), QString::fromUtf8(k.copied));
}

// In the last case the limit counts the blanks of step 5 as well. After "f(x)=" come 3 blanks,
// "2,000", a blank, "(x", a blank, "+3,0000" and ")", which are 20 bytes, so "²" and "-4" fall
// outside. Without its blanks the whole answer would have only 19 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, VertexFormCopy,
    ::testing::Values(
        // a = 2, d = 3, e = -4.
        CopyCase{{9, 12, 6}, "2", "+3", "-4", "f(x)=   2 (x +3)²", "2(x+3)²-4"},
        // a = -0.5: no blanks beside a factor that is negative and not whole.
        CopyCase{{4, 12, 15}, "-0,5", "+3", "+5", "f(x)= -0,5 (x +3)²", "-0,5(x+3)²+5"},
        // Typed blanks go too.
        CopyCase{{7, 12, 15}, "", "+ 3", "+5", "f(x)=    (x + 3)²", "(x+3)²+5"},
        // Twenty bytes at most: a "²" that would be cut in two is left out.
        CopyCase{{9, 12, 6}, "2,000", "+3,0000", "-4", "f(x)=   2,000 (x +3,0000)²",
                 "2,000(x+3,0000)"}));

TEST_F(VertexFormHelp, KopierenRightAfterNeuCopiesTheEmptyStep)
{
    newTask({7, 12, 15});
    click("Button3");
    click("Button4");
    // No edit has changed yet, so step 5 still has its unfilled form, with a "+" and no number
    // after it.
    EXPECT_EQ(edit("Edit1"), "(x+)²");
}

TEST_F(VertexFormHelp, ALineChangesOnlyWithItsOwnEdit)
{
    newTask({9, 12, 6});
    click("Button3");
    type("Edit9", QStringLiteral("2"));
    type("Edit6", QStringLiteral("+3"));
    type("Edit7", QStringLiteral("x"));
    const QString step5 = text("StaticText25");
    const QString step3 = text("StaticText23");
    // Typing appends, so the factor becomes 20. Only step 2 follows at once.
    type("Edit9", QStringLiteral("0"));
    EXPECT_EQ(text("StaticText25"), step5);
    EXPECT_EQ(text("StaticText23"), step3);
    EXPECT_TRUE(text("StaticText22").contains(QStringLiteral("f(x)=   20(x²")));
    // A change from code counts as a change.
    c<QLineEdit>("Edit7")->setText(QStringLiteral("y"));
    // The rebuild of step 5 now picks up the 20 that it ignored above.
    EXPECT_EQ(text("StaticText25"), "f(x)=   20 (x +3)²");
}

// Step 5 shows the order of the reset. "Edit6" is already empty, so no "+3" is left, while "Edit9"
// still holds its 1. The single blank after "f(x)=" already belongs to the new factor -0,5.
TEST_F(VertexFormHelp, NeuResetsTheWorksheetInItsOrder)
{
    newTask({7, 12, 15});
    click("Button3");
    type("Edit9", QStringLiteral("1"));
    type("Edit6", QStringLiteral("+3"));
    type("Edit7", QStringLiteral("x"));

    newTask({4, 12, 15}); // a = -0.5: no blanks beside the factor, c = 0,5
    for (const char *name :
         {"Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "Edit11"})
        EXPECT_EQ(edit(name), "") << name;
    // "Edit7" is cleared before "Edit9": step 5 keeps the old factor.
    EXPECT_EQ(text("StaticText25"), "f(x)= 1 (x )²");
    // Clearing "Edit9" rebuilt step 2 from the new task.
    EXPECT_EQ(text("StaticText22"),
              Blanks(33) + "= 0\r\nf(x)= (x²x" + Blanks(21) + ")+0,5\r\n" + Blanks(21) + ":2     ()²");
    // Steps 1 and 3 stand without their constant after the new task. "Hilfe" writes step 1 again,
    // with other gaps and with "+0,5", which is -0,5·9 + 5.
    EXPECT_EQ(text("StaticText21"), "f(x)=" + Blanks(9) + "(x²" + Blanks(9) + "x)+");
    EXPECT_EQ(text("StaticText23"), "f(x)=" + Blanks(7) + "((x" + Blanks(11) + ")²" + Blanks(9) + ")");
    // The open panel stays open and still shows the old task until "Hilfe".
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(text("StaticText20"), "f(x)=x²+6 x+14");
    click("Button3");
    EXPECT_EQ(text("StaticText20"), "f(x)=-0,5x²-3x+0,5");
    EXPECT_EQ(text("StaticText21"), "f(x)=" + Blanks(8) + "(x²" + Blanks(10) + "x)+0,5");
}

TEST_F(VertexFormHelp, HilfeBeforeTheFirstTask)
{
    click("Button3");
    EXPECT_EQ(text("StaticText20"), "");
    // Without a task the constant is a plain 0 with no sign before it.
    EXPECT_EQ(text("StaticText21"), "f(x)=" + Blanks(8) + "(x²" + Blanks(10) + "x)0");
    // The first lines break with LF.
    EXPECT_EQ(text("StaticText22").count(QLatin1Char('\n')), 2);
    // The CR LF breaks come only with a rebuild by an edit, as the walk through the worksheet
    // above shows.
    EXPECT_FALSE(text("StaticText22").contains(QLatin1Char('\r')));
}

TEST_F(VertexFormHelp, SchliessenKeepsThePanelsTexts)
{
    newTask({7, 12, 15});
    click("Button3");
    type("Edit3", QStringLiteral("6"));
    const QString step2 = text("StaticText22");
    // Closes the panel first and then the window, so that both ways of hiding are shown to keep
    // the texts.
    click("BitBtn2");
    EXPECT_FALSE(panel()->isVisible());
    click("BitBtn1");
    open();
    EXPECT_FALSE(panel()->isVisible());
    click("Button3");
    EXPECT_EQ(edit("Edit3"), "6");
    EXPECT_EQ(text("StaticText22"), step2);
}

TEST_F(VertexFormHelp, CrLfLinesShowAsThreeLines)
{
    newTask({7, 12, 15});
    click("Button3");
    type("Edit3", QStringLiteral("6"));
    QLabel *step2 = c<QLabel>("StaticText22");
    // Checks the painted label and not its text, because the string alone does not tell how CR LF
    // is drawn. Pixel (0, 0) serves as the background colour.
    const QImage shown = step2->grab().toImage();
    const int lineHeight = step2->fontMetrics().lineSpacing();
    // "= 0" on the first line, "f(x)=" at the left of the second, ":2" on the third.
    EXPECT_TRUE(hasInk(shown, QRect(150, 0, 226, lineHeight), shown.pixel(0, 0)));
    EXPECT_TRUE(hasInk(shown, QRect(0, lineHeight, 60, lineHeight), shown.pixel(0, 0)));
    EXPECT_TRUE(hasInk(shown, QRect(100, 2 * lineHeight, 276, 96 - 2 * lineHeight),
                                shown.pixel(0, 0)));
    // The 33 blanks before "= 0" keep the left of the first line empty. Ink here would mean that
    // "f(x)=" had slipped into that line.
    EXPECT_FALSE(hasInk(shown, QRect(0, 0, 150, lineHeight), shown.pixel(0, 0)));
}

} // namespace
