#pragma once
// Point coordinates: the learner clicks a given point of a four-quadrant
// grid, and after every five points says whether the assignment x -> y of
// those points is a function.
//
// A Series holds the points of the current series of five; the click check
// turns a clicked pixel into tenths of a unit and compares it with the point
// written in the two boxes at that moment.

#include "core/geometry.h"
#include "core/random.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quadrivo::pointcoordinates {

// The exercise's one menu entry.
enum class Mode { CoordinateSystem };

// Pixels per unit on both axes of the grid.
inline constexpr int PixelsPerUnit = 35;
// Points in a series; the question follows the last of them.
inline constexpr int SeriesLength = 5;

inline constexpr const char *Instruction = "Klicke den angegebenen Punkt mit der linken Maustaste an";
inline constexpr const char *Question = "Ist die Zuordnung eine Funktion?";
inline constexpr const char *RightAnswerVerdict = "Die Antwort ist richtig";
inline constexpr const char *WrongAnswerVerdict = "Die Antwort ist falsch";

// How the learner left the question box.
enum class Answer {
    Yes,
    No,
    None, // closed without choosing
};

class Series {
public:
    // Points given in the current series, 0 .. 5.
    int pointsGiven() const { return pointsGiven_; }
    // For point k (1 .. 5) of the series, 30·x + 50: equal exactly when the
    // x coordinates are.
    std::int32_t xCode(int k) const { return xCodes_[k - 1]; }

    // True once the five points of the series are given: the next new point
    // first asks the question.
    bool questionDue() const { return pointsGiven_ == SeriesLength; }
    // True when no two points of the series share their x coordinate.
    bool isFunction() const;
    // Judges the answer to the question (Yes is right exactly when the
    // series is a function; None is always wrong) and ends the series.
    // Returns whether it is right.
    bool answer(Answer choice);

    // Counts the next point of the series and draws the point: x, then y,
    // each in -10 .. 10. Call answer() first when the question is due.
    Point newPoint(Draws &draws);

private:
    int pointsGiven_ = 0;
    std::array<std::int32_t, SeriesLength> xCodes_{};
};

// The clicked pixel in tenths of a unit of the frame: the nearest whole
// number of tenths, halves to the even neighbour.
Point ClickTenths(const PlotFrame &frame, Point pixel);

// Whether a click given in tenths hits the point in the boxes, each read as
// a whole number leniently (anything else counts as 0).
bool Hits(Point tenths, std::string_view xText, std::string_view yText);

// The verdict on a click given in tenths. The target is the point in the
// boxes, each read as a whole number leniently (anything else counts as 0).
std::string ClickVerdict(Point tenths, std::string_view xText, std::string_view yText);

} // namespace quadrivo::pointcoordinates
