// The hint behind a wrong answer, window by window: a typical mistake
// shows its «Tipp: …» line after the designed verdict, whole in its place;
// a right answer shows none, and a check that finds no mistake clears the
// line; the factor box is looked at like the others; the record keeps the
// mistake's id.

#include "../intersection_scripts.h"
#include "../valuetable_scripts.h"
#include "driver.h"
#include "recordrows.h"

#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

using Boxes = std::vector<std::pair<const char *, const char *>>;

struct Answer {
    const char *item;      // the menu item that opens the window
    const char *newButton; // "Neu"
    std::vector<int> draws;
    Boxes boxes;
    const char *checkButton;
    const char *message; // the designed verdict (or a value shown), as it stands
    const char *hint;    // how the hint begins; empty: none
    const char *mistake; // what the record keeps
    const char *shot;    // a screenshot's name under QUADRIVO_SHOTS, or nullptr
};

void TypeBoxes(Driver &d, const Boxes &boxes)
{
    for (const auto &[box, text] : boxes)
        d.type(box, text);
}

} // namespace

TEST(HintsInTheWindows, ATypicalMistakeIsNamedARightAnswerIsNotAndTheRecordKeepsIt)
{
    Driver d;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lernstand.sqlite"));
    d.shell().keepRecord(path);
    const Answer answers[] = {
        // f(x) = x² - 6x + 8 = (x - 3)² - 1.
        {"Normalparabel", "Button3", {0, 2, 4, 0}, {{"Edit2", "6"}, {"Edit3", "8"}}, "Button1",
         "Das Ergebnis ist falsch", "Tipp: Achte auf das Vorzeichen vor x", "parabola.shift-sign", "tipp-normalparabel"},
        {"Normalparabel", "Button3", {0, 2, 4, 0}, {{"Edit2", "-6"}, {"Edit3", "9"}}, "Button1",
         "Das Ergebnis ist falsch", "Tipp: Vergiss die y-Koordinate des Scheitelpunkts", "parabola.constant-forgotten",
         nullptr},
        {"Normalparabel", "Button3", {0, 2, 4, 0}, {{"Edit2", "-6"}, {"Edit3", "8"}}, "Button1",
         "Das Ergebnis ist richtig", "", "", nullptr},
        // x² - 6x + 9 = 25: x₁ = -2, x₂ = 8.
        {"QuadratischeGleichung2", "Button2", {2, 4, 1}, {{"Edit1", "-8"}, {"Edit2", "2"}}, "Button1",
         "Das Ergebnis ist falsch", "Tipp: Beide Lösungen haben das falsche Vorzeichen", "quadratic.both-signs",
         "tipp-quadratische-gleichung"},
        {"QuadratischeGleichung2", "Button2", {2, 4, 1}, {{"Edit1", "8"}, {"Edit2", "-2"}}, "Button1",
         "Das Ergebnis ist falsch", "Tipp: Richtig gerechnet – das Programm erwartet die kleinere Lösung zuerst",
         "notation", nullptr},
        {"QuadratischeGleichung2", "Button2", {2, 4, 1}, {{"Edit1", "-2"}, {"Edit2", "8"}}, "Button1",
         "Das Ergebnis ist richtig", "", "", nullptr},
        // f(x) = x + 2 (blue), g(x) = -x + 4 (green).
        {"MenuSPausGr", "Button2", line(1, 2) + line(-1, 4),
         {{"Edit1", "-1"}, {"Edit2", "4"}, {"Edit3", "1"}, {"Edit4", "2"}}, "Button5", "m ist falsch c ist falsch",
         "Tipp: Die Werte von f und g sind vertauscht", "intersection.lines-swapped", "tipp-schnittpunkt"},
        {"MenuSPausGr", "Button2", line(1, 2) + line(-1, 4),
         {{"Edit1", "1"}, {"Edit2", "2"}, {"Edit3", "1"}, {"Edit4", "4"}}, "Button5", "m ist richtig c ist richtig",
         "Tipp: Gerade g: Prüfe das Vorzeichen der Steigung: Die Gerade fällt", "lines.slope-sign", nullptr},
        // q = 3, column 2 given: y = -9 15 69 108 150.
        {"ProportiohnaleFunktionen1", "Button2", Prop3,
         {{"Edit11", "3"}, {"Edit6", "-1"}, {"Edit8", "69"}, {"Edit9", "108"}, {"Edit10", "150"}}, "Button1",
         "Die Funktionsvorschrift ist richtig. Fehler in Spalte 1;", "Tipp: Spalte 1: Multipliziere x mit dem Faktor, statt zu teilen.",
         "valuetable.reciprocal", "tipp-wertetabelle"},
        // m = -2, c = -4, columns 5 and 3 given: y = 18 -4 -46 -84 -104.
        {"Funktionen1", "Button2", LinM2C4, {{"Edit11", "-2"}, {"Edit6", "22"}, {"Edit7", "-8"}, {"Edit9", "-80"}},
         "Button1", "Die Funktionsvorschrift ist richtig. Fehler in Spalte 1; 2; 4;",
         "Tipp: Spalte 1 und 4: Vergiss die Zahl hinter „x +“ nicht", "valuetable.intercept-forgotten", nullptr},
        // a = 5,02 cm and α = 30,2 ° given; "Prüfen" shows c = 9,96 cm.
        {"MenuItem5", "Button2", {2, 3, 1, 0, 1}, {{"Edit2", "8,61"}, {"Edit3", "5,81"}, {"Edit5", "59,8"}},
         "Button1", "9,96 cm", "Tipp: Sinus und Kosinus vertauscht?", "triangle.sin-cos-swapped", "tipp-dreieck"},
        // (x + 3)² + 5, S(-3|5).
        {"MenuItem7", "Button1", {7, 12, 15}, {{"Edit1", "(x-3)²+5"}, {"Edit2", "S(-3|5)"}}, "Button2",
         "Die Scheitelpunktform ist falsch.", "Tipp: Prüfe das Vorzeichen in der Klammer", "vertexform.shift-sign",
         "tipp-scheitelpunktform"},
    };
    QStringList expected;
    for (const Answer &a : answers) {
        d.open(a.item);
        d.clickWithDraws(a.newButton, a.draws);
        TypeBoxes(d, a.boxes);
        d.click(a.checkButton);
        const std::string where = std::string(a.item) + " " + a.boxes.front().second;
        const QLabel *hint = d.control<QLabel>("Tipp");
        ASSERT_TRUE(hint) << where;
        EXPECT_TRUE(*a.hint ? hint->text().startsWith(QString::fromUtf8(a.hint)) : hint->text().isEmpty())
            << where << ": " << hint->text().toStdString();
        if (*a.hint) {
            EXPECT_TRUE(hint->isVisible()) << where;
            // The whole hint in its place, left of the window's edge.
            EXPECT_LE(hint->heightForWidth(hint->width()), hint->height()) << where;
            EXPECT_LE(hint->geometry().right(), hint->parentWidget()->width()) << where;
        }
        bool designed = false;
        for (const QLabel *label : d.window()->findChildren<QLabel *>())
            designed = designed || label->text() == QString::fromUtf8(a.message);
        EXPECT_TRUE(designed) << where << ": the designed verdict \"" << a.message << "\"";
        expected << QString::fromUtf8(a.mistake);
        if (const QByteArray shots = qgetenv("QUADRIVO_SHOTS"); !shots.isEmpty() && a.shot)
            d.window()->grab().save(QString::fromLocal8Bit(shots) + QLatin1Char('/') + QString::fromUtf8(a.shot)
                                    + QStringLiteral(".png"));
        d.window()->close();
    }
    EXPECT_EQ(RecordRows(path, QStringLiteral("mistake")), expected);
}

// Every window that can judge the same task again: a wrong answer shows its
// hint, the right one afterwards takes it away.
TEST(HintsInTheWindows, ACheckThatFindsNoMistakeClearsTheLine)
{
    struct Again {
        const char *item, *newButton;
        std::vector<int> draws;
        Boxes wrong, right;
        const char *checkButton;
    } windows[] = {
        // f: m = 1, c = 2, typed with the sign of c lost; g: m = -1, c = 4.
        {"MenuSPausGr", "Button2", line(1, 2) + line(-1, 4),
         {{"Edit1", "1"}, {"Edit2", "-2"}, {"Edit3", "-1"}, {"Edit4", "-4"}},
         {{"Edit1", "1"}, {"Edit2", "2"}, {"Edit3", "-1"}, {"Edit4", "4"}}, "Button5"},
        // Through (-2|1) and (2|3): m = 1/2, c = 2.
        {"Geraden1", "Button2", {3, 6, 7, 8}, {{"Edit1", "2"}, {"Edit2", "2"}}, {{"Edit1", "1/2"}, {"Edit2", "2"}},
         "Button5"},
        {"QuadratischeGleichung2", "Button2", {2, 4, 1}, {{"Edit1", "8"}, {"Edit2", ""}},
         {{"Edit1", "-2"}, {"Edit2", "8"}}, "Button1"},
        {"ProportiohnaleFunktionen1", "Button2", Prop3,
         {{"Edit11", "3"}, {"Edit6", "-1"}, {"Edit8", "69"}, {"Edit9", "108"}, {"Edit10", "150"}},
         {{"Edit6", "-9"}}, "Button1"},
        {"Funktionen1", "Button2", LinM2C4,
         {{"Edit11", "-2"}, {"Edit6", "22"}, {"Edit7", "-4"}, {"Edit9", "-84"}}, {{"Edit6", "18"}}, "Button1"},
        {"MenuItem5", "Button2", {2, 3, 1, 0, 1}, {{"Edit2", "8,61"}, {"Edit3", "5,81"}, {"Edit5", "59,8"}},
         {{"Edit3", "9,96"}}, "Button1"},
        {"MenuItem7", "Button1", {7, 12, 15}, {{"Edit1", "(x-3)²+5"}, {"Edit2", "S(-3|5)"}},
         {{"Edit1", "(x+3)²+5"}}, "Button2"},
    };
    Driver d;
    for (const Again &w : windows) {
        d.open(w.item);
        d.clickWithDraws(w.newButton, w.draws);
        if (std::string(w.item) == "MenuItem7") {
            d.control<QSlider>("TrackBar1")->setValue(2);
            d.control<QSlider>("TrackBar2")->setValue(-3);
            d.control<QSlider>("TrackBar3")->setValue(5);
        }
        TypeBoxes(d, w.wrong);
        d.click(w.checkButton);
        EXPECT_FALSE(d.text("Tipp").isEmpty()) << w.item << ": the wrong answer has a hint";
        TypeBoxes(d, w.right);
        d.click(w.checkButton);
        EXPECT_EQ(d.text("Tipp"), QString()) << w.item << ": the right answer keeps the old hint";
        d.window()->close();
    }
}

// The factor box: «1» where the box is left empty is right in another
// notation, and an upward parabola typed for a downward one is the minus
// forgotten, not a sign before x.
TEST(HintsInTheWindows, TheFactorBoxIsExamined)
{
    Driver d;
    struct Case {
        std::vector<int> draws; // mirrored, y axis, x axis, exponent
        Boxes boxes;
        const char *hint;
    } cases[] = {
        // x² - 6x + 8.
        {{0, 2, 4, 0}, {{"Edit1", "1"}, {"Edit2", "-6"}, {"Edit3", "8"}},
         "Tipp: Richtig – den Faktor 1 schreibt man nicht: Lass das Feld vor x² leer."},
        // -x² + 6x - 10.
        {{1, 2, 4, 0}, {{"Edit1", "-1"}, {"Edit2", "6"}, {"Edit3", "-10"}},
         "Tipp: Richtig – für den Faktor −1 schreibt man nur das Minus „-“."},
        {{1, 2, 4, 0}, {{"Edit1", ""}, {"Edit2", "-6"}, {"Edit3", "8"}},
         "Tipp: Die Parabel ist nach unten geöffnet: Vor x² gehört ein Minus. Die Zahlen vor x und am Ende passen zu "
         "Deinem Faktor; mit dem richtigen ändern sie sich mit."},
    };
    d.open("Normalparabel");
    for (const Case &c : cases) {
        d.clickWithDraws("Button3", c.draws);
        TypeBoxes(d, c.boxes);
        d.click("Button1");
        EXPECT_EQ(d.text("Label2"), QStringLiteral("Das Ergebnis ist falsch"));
        EXPECT_EQ(d.text("Tipp"), QString::fromUtf8(c.hint));
    }
}
