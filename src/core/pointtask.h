#pragma once
// Point coordinates: the learner clicks a given point of a four-quadrant
// grid, and after every five points says whether the assignment x -> y of
// those points is a function.
//
// A Series holds the points of the current series of five; the click check
// turns a clicked pixel into tenths of a unit and compares it with the point
// written in the two boxes at that moment.

#include "core/geometry.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quadrivo::points {

// Pixels per unit on both axes of the grid.
inline constexpr int Abst = 35;
// Points in a series; the question follows the last of them.
inline constexpr int SeriesLength = 5;

inline constexpr const char *Anleitung = "Klicke den angegebenen Punkt mit der linken Maustaste an";
inline constexpr const char *Frage = "Ist die Zuordnung eine Funktion?";
inline constexpr const char *AntwortRichtig = "Die Antwort ist richtig";
inline constexpr const char *AntwortFalsch = "Die Antwort ist falsch";

// How the learner left the question box.
enum class Answer {
    Yes,
    No,
    None, // closed without choosing
};

class Series {
public:
    // Points given in the current series, 0 .. 5.
    int Zaehler() const { return Zaehler_; }
    // For point k (1 .. 5) of the series, 30·x + 50.
    std::int32_t BU(int k) const { return BU_[k - 1]; }

    // True once the five points of the series are given: the next new point
    // first asks the question.
    bool questionDue() const { return Zaehler_ == SeriesLength; }
    // True when no two points of the series share their x coordinate.
    bool Funkt() const;
    // Judges the answer to the question (Yes is right exactly when the
    // series is a function; None is always wrong) and ends the series.
    // Returns whether it is right.
    bool answer(Answer a);

    // Counts the next point of the series and draws the point: x, then y,
    // each in -10 .. 10. Call answer() first when the question is due.
    Point newPoint();

private:
    int Zaehler_ = 0;
    std::array<std::int32_t, SeriesLength> BU_{};
};

// The clicked pixel in tenths of a unit of the frame: the nearest whole
// number of tenths, halves to the even neighbour.
Point ClickTenths(const PlotFrame &frame, Point pixel);

// Whether a click given in tenths hits the point in the boxes, each read as
// a whole number leniently (anything else counts as 0).
bool Getroffen(Point tenths, std::string_view edit1, std::string_view edit2);

// The verdict on a click given in tenths. The target is the point in the
// boxes, each read as a whole number leniently (anything else counts as 0).
std::string Pruefen(Point tenths, std::string_view edit1, std::string_view edit2);

} // namespace quadrivo::points
