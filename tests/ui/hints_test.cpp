// The hint behind a wrong answer, window by window: a typical mistake
// shows its «Tipp: …» line after the designed verdict, whole in its place;
// a right answer shows none; the record keeps the mistake's id.

#include "../intersection_scripts.h"
#include "../valuetable_scripts.h"
#include "driver.h"
#include "recordrows.h"

#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

struct Answer {
    const char *item;      // the menu item that opens the window
    const char *newButton; // "Neu"
    std::vector<int> draws;
    std::vector<std::pair<const char *, const char *>> boxes;
    const char *checkButton;
    const char *message; // the designed verdict (or a value shown), as it stands
    const char *hint;    // how the hint begins; empty: none
    const char *mistake; // what the record keeps
    const char *shot;    // a screenshot's name under QUADRIVO_SHOTS, or nullptr
};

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
         "Tipp: Gerade g: Prüfe das Vorzeichen der Steigung", "lines.slope-sign", nullptr},
        // q = 3, column 2 given: y = -9 15 69 108 150.
        {"ProportiohnaleFunktionen1", "Button2", Prop3,
         {{"Edit11", "3"}, {"Edit6", "-1"}, {"Edit8", "69"}, {"Edit9", "108"}, {"Edit10", "150"}}, "Button1",
         "Die Funktionsvorschrift ist richtig. Fehler in Spalte 1;", "Tipp: Multipliziere x mit dem Faktor q",
         "valuetable.reciprocal", "tipp-wertetabelle"},
        // m = -2, c = -4, columns 5 and 3 given: y = 18 -4 -46 -84 -104.
        {"Funktionen1", "Button2", LinM2C4, {{"Edit11", "-2"}, {"Edit6", "22"}, {"Edit7", "-8"}, {"Edit9", "-80"}},
         "Button1", "Die Funktionsvorschrift ist richtig. Fehler in Spalte 1; 2; 4;", "Tipp: Vergiss c nicht",
         "valuetable.intercept-forgotten", nullptr},
        // a = 5,02 cm and α = 30,2 ° given; "Prüfen" shows c = 9,96 cm.
        {"MenuItem5", "Button2", {2, 3, 1, 0, 1}, {{"Edit2", "8,61"}, {"Edit3", "5,81"}, {"Edit5", "59,8"}},
         "Button1", "9,96 cm", "Tipp: Sinus und Kosinus vertauscht?", "triangle.sin-cos-swapped", "tipp-dreieck"},
    };
    QStringList expected;
    for (const Answer &a : answers) {
        d.open(a.item);
        d.clickWithDraws(a.newButton, a.draws);
        for (const auto &[box, text] : a.boxes)
            d.type(box, text);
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
    }
    EXPECT_EQ(RecordRows(path, QStringLiteral("mistake")), expected);
}
