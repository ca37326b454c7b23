/*
 * Drives the vertex-form window through its menu entry, buttons, edit boxes and track bars, and
 * checks the texts, pixels and stored rows that result. Most tests start by scripting the draws
 * behind "Neu", so the task and its solution are known in advance. They then enter the vertex
 * form, the vertex and the parabola, press the check button and read a verdict for each answer.
 * The window keeps its state between steps, so the order of calls within a test matters: "Neu"
 * empties the answers, while a check leaves them standing for the next step.
 */
#include "pixels.h"
#include "recordrows.h"
#include "vertexform_fixture.h"

#include <QTemporaryDir>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {


// A plain TEST rather than the fixture, because the fixture's SetUp opens the window and would
// hide what this test looks for: a window that exists before any menu entry is used.
TEST(VertexFormStartUp, WindowIsCreatedHiddenAtStartUp)
{
    Driver d;
    QWidget *w = d.use("Unitscheitel");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(d.control<ImageView>("Image1")->hasPicture());
}

// Closing must keep the same window object with its whole state. The test fills in a complete
// right answer, closes, opens again through the menu and expects task, answer, verdict, revealed
// solution, bar position and picture unchanged.
TEST_F(VertexFormWindowTest, MenuEntryShowsItModalAndCloseOnlyHidesIt)
{
    EXPECT_EQ(w->objectName(), "Unitscheitel");
    EXPECT_EQ(w->windowTitle(), "Scheitelpunktform");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(w->size(), QSize(1294, 716));
    // First opening: no task, no picture, help panel hidden.
    EXPECT_EQ(text("StaticText1"), "");
    EXPECT_FALSE(c<ImageView>("Image1")->hasPicture());
    EXPECT_FALSE(c<QFrame>("HilfePanel1")->isVisible());
    EXPECT_EQ(c<QPushButton>("BitBtn1")->text(), "&Close");

    newTask({7, 12, 15});
    setBars(2, -3, 5);
    type("Edit1", QStringLiteral("(x+3)²+5"));
    click("Button2");
    // Taken after the bars and the check, so it holds the finished drawing. The comparison after
    // reopening covers the whole image, so a redraw that lost the learner's curve would show.
    const QImage before = picture();
    click("BitBtn1");
    // Reading w after the close relies on the window being hidden and not deleted.
    EXPECT_FALSE(w->isVisible());

    open();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(text("StaticText1"), "f(x)=x²+6 x+14");
    EXPECT_EQ(edit("Edit1"), "(x+3)²+5");
    EXPECT_EQ(text("StaticText4"), "Die Scheitelpunktform ist richtig.");
    EXPECT_TRUE(c<QLabel>("StaticText2")->isVisible());
    EXPECT_EQ(c<QSlider>("TrackBar2")->value(), -3);
    EXPECT_EQ(picture(), before);
}

// Needs the first opening without a task, since the solution and verdict labels are expected with
// empty texts. An empty string in a row is an expected text, while nullptr stands where the row
// gives none.
TEST_F(VertexFormWindowTest, ControlsStandAtTheirDesignPlaces)
{
    const LayoutRow table[] = {
        {"StaticText1", {728, 24, 257, 29}, "", 16},
        {"StaticText7", {728, 63, 184, 25}, "Scheitelpunktform:", 13},
        {"StaticText6", {728, 100, 41, 25}, "f(x)=", 13},
        {"Edit1", {770, 96, 224, 28}, "", 16},
        {"StaticText4", {728, 143, 276, 25}, "", 13},
        {"StaticText5", {728, 176, 41, 25}, "f(x)=", 13},
        {"StaticText2", {776, 176, 267, 24}, "", 13},
        {"StaticText8", {728, 224, 115, 27}, "Scheitelpunkt:", 13},
        {"Edit2", {841, 219, 135, 28}, "", 16},
        {"StaticText9", {728, 264, 262, 24}, "", 13},
        {"StaticText3", {728, 296, 65, 24}, "", 13},
        {"StaticText14", {992, 320, 28, 25}, "0", 13},
        {"StaticText11", {728, 344, 153, 19}, "Streckfaktor:", 13},
        {"TrackBar1", {912, 344, 171, 46}, "", 13},
        {"StaticText12", {728, 400, 153, 27}, "x-Verschiebung:", 13},
        {"TrackBar2", {912, 400, 171, 46}, "", 13},
        {"StaticText13", {728, 462, 153, 24}, "y-Verschiebung:", 13},
        {"TrackBar3", {912, 456, 171, 46}, "", 13},
        {"StaticText10", {728, 512, 270, 25}, "", 13},
        {"Button1", {728, 560, 75, 25}, "&Neu", 13},
        {"Button3", {848, 560, 75, 25}, "&Hilfe", 13},
        {"Button2", {968, 560, 91, 25}, "&Prüfen", 13},
        {"BitBtn1", {968, 608, 115, 30}, "&Close", 13},
        {"HilfePanel1", {656, 296, 632, 409}, "", 13},
        {"StaticText20", {246, 8, 296, 32}, "f(x)=", 23},
        {"StaticText15", {8, 48, 220, 48},
         "Klammere den Faktor von x² aus den\nSummanden, die x enthalten, aus.", 13},
        {"Edit9", {296, 52, 46, 33}, "", 21},
        {"Edit3", {377, 52, 50, 33}, "", 21},
        {"StaticText22", {238, 112, 376, 96}, nullptr, 23},
        {"Edit5", {421, 135, 43, 31}, "", 19},
        {"Edit10", {465, 135, 40, 31}, "", 19},
        {"Edit4", {379, 186, 35, 26}, "", 16},
        {"StaticText23", {238, 223, 376, 30}, nullptr, 23},
        {"Edit6", {379, 220, 35, 33}, "", 21},
        {"Edit11", {459, 221, 42, 33}, "", 21},
        {"StaticText18", {8, 272, 220, 30}, "Löse die äußere Klammer wieder auf. ", 13},
        {"StaticText24", {238, 271, 376, 30}, nullptr, 23},
        {"Edit7", {414, 269, 67, 33}, "", 21},
        {"StaticText19", {8, 312, 220, 30}, "Verrechne die Konstanten.", 13},
        {"StaticText25", {238, 312, 304, 30}, nullptr, 23},
        {"Edit8", {406, 309, 48, 33}, "", 21},
        {"Button4", {360, 360, 104, 30}, "&Kopieren", 13},
        {"BitBtn2", {496, 360, 107, 30}, "Schließen", 13},
    };
    d.expectLayout(table);
    // From here on come properties the table has no column for: colours, visibility, ticks and the
    // range of a bar.
    EXPECT_EQ(c<QLabel>("StaticText16")->palette().color(QPalette::Window), QColor(0xFDFD85));
    EXPECT_TRUE(c<QLabel>("StaticText15")->autoFillBackground());
    // The label already carries the text "0" in the table above, yet stays hidden until a bar is
    // moved or a task is drawn.
    EXPECT_FALSE(c<QLabel>("StaticText14")->isVisible());
    EXPECT_EQ(c<QSlider>("TrackBar1")->tickPosition(), QSlider::NoTicks);
    EXPECT_NE(c<QSlider>("TrackBar2")->tickPosition(), QSlider::NoTicks);
    EXPECT_EQ(c<QSlider>("TrackBar3")->minimum(), -10);
    EXPECT_EQ(c<QSlider>("TrackBar3")->maximum(), 10);
}

// One task with one set of answers. The first bar counts in halves, so stretchHalves 1 means the
// factor 0,5 and -5 means -2,5; the vertex bars count in whole units.
struct CheckCase {
    std::vector<int> draws;
    const char *task;
    const char *vertexForm, *vertex; // typed
    int stretchHalves, vertexX, vertexY;
    const char *formVerdict, *vertexVerdict, *parabolaVerdict;
    // GoogleTest finds this friend through the argument type and prints the task and the typed
    // form when a case fails, instead of the raw bytes of the struct.
    friend void PrintTo(const CheckCase &c, std::ostream *os) { *os << c.task << " " << c.vertexForm; }
};

class VertexFormCheck : public VertexFormWindowTest, public ::testing::WithParamInterface<CheckCase> {};

// Each answer has its own verdict label, so one wrong answer must not change the other two. The
// two solution labels must stay hidden after "Neu" and appear with the check, whether the answers
// are right or wrong.
TEST_P(VertexFormCheck, PrufenJudgesTheThreeAnswersSeparately)
{
    const CheckCase &k = GetParam();
    newTask(k.draws);
    EXPECT_EQ(text("StaticText1"), QString::fromUtf8(k.task));
    EXPECT_FALSE(c<QLabel>("StaticText2")->isVisible());
    EXPECT_FALSE(c<QLabel>("StaticText3")->isVisible());
    // Typing appends to the box, so this relies on the boxes being empty for a freshly drawn task.
    type("Edit1", QString::fromUtf8(k.vertexForm));
    type("Edit2", QString::fromUtf8(k.vertex));
    setBars(k.stretchHalves, k.vertexX, k.vertexY);
    click("Button2");
    EXPECT_TRUE(c<QLabel>("StaticText2")->isVisible());
    EXPECT_TRUE(c<QLabel>("StaticText3")->isVisible());
    EXPECT_EQ(text("StaticText4"), k.formVerdict);
    EXPECT_EQ(text("StaticText9"), k.vertexVerdict);
    EXPECT_EQ(text("StaticText10"), k.parabolaVerdict);
}

// In these rows the first draw minus 5 gives the factor in halves, the second minus 9 the number
// in the bracket and the third minus 10 the constant: 0, 17, 0 gives -2,5(x+8)²-10, expanded
// -2,5x²-40x-170 because -2,5·64-10 = -170. The wrong rows show that answers are compared as
// texts: a leading factor 1, a blank after the vertex and a decimal point instead of a comma each
// count as wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, VertexFormCheck,
    ::testing::Values(
        CheckCase{{7, 12, 15}, "f(x)=x²+6 x+14", "(x+3)²+5", "S(-3|5)", 2, -3, 5,
                  "Die Scheitelpunktform ist richtig.", "Der Scheitelpunkt ist richtig.",
                  "Die Parabel ist richtig."},
        CheckCase{{7, 12, 15}, "f(x)=x²+6 x+14", "1(x+3)²+5", "S(-3|5) ", 2, 3, 5,
                  "Die Scheitelpunktform ist falsch.", "Der Scheitelpunkt ist falsch.",
                  "Die Parabel ist falsch."},
        CheckCase{{6, 12, 15}, "f(x)=0,5x²+3x+9,5", "0.5(x+3)²+5", "S(-3|5)", 1, -3, 5,
                  "Die Scheitelpunktform ist falsch.", "Der Scheitelpunkt ist richtig.",
                  "Die Parabel ist richtig."},
        CheckCase{{0, 17, 0}, "f(x)=-2,5x²-40x-170", "-2,5(x+8)²-10", "S(-8|-10)", -5, -8, -10,
                  "Die Scheitelpunktform ist richtig.", "Der Scheitelpunkt ist richtig.",
                  "Die Parabel ist richtig."}));

TEST_F(VertexFormWindowTest, TrackBarsShowTheLearnersParabola)
{
    // The task is drawn but no check is pressed: moving a bar alone has to redraw the learner's
    // curve.
    newTask({7, 12, 15});
    // The stretch factor alone: the normal parabola.
    c<QSlider>("TrackBar1")->setValue(2);
    EXPECT_EQ(text("StaticText14"), "1");
    // The origin lies at pixel (370, 340) and one unit is 32 pixels. The point (3, 9) of y = x² is
    // therefore at 370+96 = 466 and 340-288 = 52.
    EXPECT_EQ(px(picture(), 370, 340), ParabolaGreen);
    EXPECT_EQ(px(picture(), 466, 52), ParabolaGreen);
    // Shifted by 3 to the right: the old curve is gone.
    c<QSlider>("TrackBar2")->setValue(3);
    EXPECT_NE(px(picture(), 370, 340), ParabolaGreen);
    EXPECT_NE(px(picture(), 466, 52), ParabolaGreen);
    EXPECT_EQ(px(picture(), 466, 340), ParabolaGreen);
    EXPECT_EQ(px(picture(), 562, 52), ParabolaGreen);
    // And up by 2: the vertex at (3, 2).
    c<QSlider>("TrackBar3")->setValue(2);
    // Two units up are 64 pixels, so the vertex moves from row 340 to row 276.
    EXPECT_EQ(px(picture(), 466, 276), ParabolaGreen);
    EXPECT_NE(px(picture(), 466, 340), ParabolaGreen);
    c<QSlider>("TrackBar1")->setValue(-5);
    EXPECT_EQ(text("StaticText14"), "-2,5");
}

// Bars that stood elsewhere are brought back to 0 by "Neu", and the stretch factor 0 turns the
// learner's parabola into y = 0, a green line along the x axis.
TEST_F(VertexFormWindowTest, NeuAfterMovesLeavesTheGreenAxisLine)
{
    newTask({7, 12, 15});
    // For the first task the bars already stand at 0, so no bar changes and no green curve is
    // drawn.
    EXPECT_EQ(countColor(picture(), picture().rect(), ParabolaGreen), 0);
    setBars(2, -3, 5);
    type("Edit2", QStringLiteral("S(-3|5)"));
    click("Button2");

    newTask({0, 17, 0});
    // The positions were reset one by one; the last redraw had all three at 0.
    EXPECT_EQ(c<QSlider>("TrackBar1")->value(), 0);
    EXPECT_EQ(c<QSlider>("TrackBar2")->value(), 0);
    EXPECT_EQ(c<QSlider>("TrackBar3")->value(), 0);
    EXPECT_EQ(text("StaticText14"), "0");
    EXPECT_EQ(px(picture(), 100, 340), ParabolaGreen);
    EXPECT_EQ(px(picture(), 600, 340), ParabolaGreen);
    // Equal counts for the whole picture and for row 340 alone mean that no green pixel is left
    // from the parabola drawn before the reset.
    EXPECT_EQ(countColor(picture(), picture().rect(), ParabolaGreen),
              countColor(picture(), QRect(0, 340, 710, 1), ParabolaGreen));
    // Answers, verdicts and the revealed solution are cleared.
    EXPECT_EQ(edit("Edit2"), "");
    EXPECT_EQ(text("StaticText9"), "");
    EXPECT_EQ(text("StaticText10"), "");
    EXPECT_FALSE(c<QLabel>("StaticText3")->isVisible());
    // The new solution is written into the label as soon as the task is drawn and merely hidden,
    // so a check only has to show it.
    EXPECT_EQ(text("StaticText3"), "S(-8|-10)");
}

TEST_F(VertexFormWindowTest, TabGoesThroughTheControlsInDesignOrder)
{
    // The tab chain as the Tab key follows it: controls that take the focus
    // and are shown (the worksheet's controls join it while its panel is open).
    EXPECT_EQ(d.tabOrder("Button1", 0, true),
              "Button1 TrackBar1 TrackBar2 TrackBar3 Button2 BitBtn1 Edit1 Edit2 Button3");
    click("Button3");
    // The eleven controls of the open panel follow in a chain that does not run in the numeric
    // order of their names: Edit9 and Edit3 come before Edit4, and Edit10 before Edit6.
    EXPECT_EQ(d.tabOrder("BitBtn2", 11, true),
              "BitBtn2 Edit9 Edit3 Edit4 Edit5 Edit10 Edit6 Edit11 Edit7 Edit8 Button4");
}

// Without a task the solution text is empty and the bars stand at 0, so untouched answers agree
// with it and all three verdicts say right.
TEST_F(VertexFormWindowTest, PrufenBeforeTheFirstTask)
{
    click("Button2");
    EXPECT_EQ(text("StaticText4"), "Die Scheitelpunktform ist richtig.");
    EXPECT_EQ(text("StaticText9"), "Der Scheitelpunkt ist richtig.");
    EXPECT_EQ(text("StaticText10"), "Die Parabel ist richtig.");
    EXPECT_EQ(text("StaticText2"), "");
}

} // namespace

// A wrong answer of a typical mistake gets its hint under the buttons, the
// right one none, and the designed verdicts stay as they are.
TEST_F(VertexFormWindowTest, AWrongAnswerOfATypicalMistakeGetsItsHint)
{
    // The same task serves all the checks down to the last "Neu", as a check does not replace it.
    newTask({7, 12, 15}); // (x+3)²+5, S(-3|5)
    // A hint is given by its beginning only, and an empty one demands an empty label. The last row
    // is wrong in form and vertex but fits no typical mistake, so it gets no hint.
    struct Case {
        const char *form, *vertex;
        bool sliders; // set to the task's parabola
        const char *hint;
    } cases[] = {
        {"(x+3)²+5", "S(-3|5)", true, ""},
        {"(x-3)²+5", "S(-3|5)", true, "Tipp: Prüfe das Vorzeichen in der Klammer: (x − 3)² = x² − 6x + 9, in der "
                                      "Aufgabe steht aber 6x."},
        {"(x+3)²", "S(-3|5)", true, "Tipp: Vergiss die Zahl hinter der Klammer nicht"},
        {"(x+3)²+5", "S(5|-3)", true, "Tipp: Erst die x-Koordinate"},
        {"(x + 3)^2 + 5", "S(-3|5)", true, "Tipp: Richtig gerechnet – das Programm erwartet die Schreibweise (x+3)²+5."},
        // The task's general form is the same function, but not the vertex form.
        {"x²+6x+14", "S(-3|5)", true, "Tipp: Das ist dieselbe Funktion, aber noch nicht die Scheitelpunktform"},
        {"(x+3)²+5", "S(-3|5)", false, "Tipp: Stelle die Parabel noch mit den Schiebereglern ein"},
        {"(x+4)²+5", "S(1|1)", true, ""},
    };
    for (const Case &k : cases) {
        // setText replaces the answer of the previous row, which appending keys would keep.
        c<QLineEdit>("Edit1")->setText(QString::fromUtf8(k.form));
        c<QLineEdit>("Edit2")->setText(QString::fromUtf8(k.vertex));
        setBars(k.sliders ? 2 : 0, k.sliders ? -3 : 0, k.sliders ? 5 : 0);
        click("Button2");
        if (*k.hint) {
            EXPECT_TRUE(text("Tipp").startsWith(QString::fromUtf8(k.hint)))
                << k.form << " " << k.vertex << ": " << text("Tipp").toStdString();
        } else {
            EXPECT_TRUE(text("Tipp").isEmpty()) << k.form << " " << k.vertex << ": " << text("Tipp").toStdString();
        }
    }
    // Right maths in another notation is still the designed «falsch».
    c<QLineEdit>("Edit1")->setText(QStringLiteral("(x+3)^2+5"));
    click("Button2");
    EXPECT_NE(text("StaticText4"), QString());
    const QString designed = text("StaticText4");
    c<QLineEdit>("Edit1")->setText(QStringLiteral("(x+3)²+4"));
    // The vertex box still holds the last row's S(1|1) here; only the verdict on the form is
    // compared.
    click("Button2");
    EXPECT_EQ(text("StaticText4"), designed) << "the same verdict as any wrong answer";
    // Both hints, a line each.
    c<QLineEdit>("Edit1")->setText(QStringLiteral("(x-3)²+5"));
    c<QLineEdit>("Edit2")->setText(QStringLiteral("S(3|5)"));
    // The bars still show the right parabola from the last row, so the sign mistakes in form and
    // vertex are the only causes of hints: two lines, hence one line break.
    click("Button2");
    EXPECT_EQ(text("Tipp").count(QLatin1Char('\n')), 1) << text("Tipp").toStdString();
    // A picture of the window is saved only when the variable names a folder; an ordinary run
    // skips this.
    if (const QByteArray shots = qgetenv("QUADRIVO_SHOTS"); !shots.isEmpty())
        d.window()->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/tipp-scheitelpunktform.png"));
    // "Neu" takes the hint away.
    newTask({7, 12, 15});
    EXPECT_TRUE(text("Tipp").isEmpty());
}

// The record keeps the mistake of a wrong answer, and none for a right one.
TEST_F(VertexFormWindowTest, TheRecordKeepsTheMistake)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lernstand.sqlite"));
    // The record has to be open before the first check, since each of the four checks below is
    // expected as a row of it.
    d.shell().keepRecord(path);
    newTask({7, 12, 15}); // (x+3)²+5, S(-3|5)
    // One recognised mistake, one right answer in another notation and one wrong answer of no
    // known kind. The bars stay at 0 meanwhile, and the third row's empty mistake shows that this
    // is not recorded as one.
    for (const char *form : {"(x-3)²+5", "(x+3)^2+5", "(x+4)²+5"}) {
        c<QLineEdit>("Edit1")->setText(QString::fromUtf8(form));
        c<QLineEdit>("Edit2")->setText(QStringLiteral("S(-3|5)"));
        click("Button2");
    }
    // Only now are all three answers right, the vertex box still holding S(-3|5) from the loop.
    setBars(2, -3, 5);
    c<QLineEdit>("Edit1")->setText(QStringLiteral("(x+3)²+5"));
    click("Button2");
    // The two columns are joined by a blank, so a row without a mistake ends in one: "wrong " and
    // "right ".
    EXPECT_EQ(RecordRows(path, QStringLiteral("outcome, mistake")), (QStringList{QStringLiteral("wrong vertexform.shift-sign"), QStringLiteral("wrong notation"),
                                     QStringLiteral("wrong "), QStringLiteral("right ")}));
}
