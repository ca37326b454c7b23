#pragma once
// The right-triangle exercise: a random triangle ABC with the right angle at
// C; two of its five quantities (the legs a = BC and b = AC, the hypotenuse
// c = AB, the angles α at A and β at B) are given, the learner works out the
// other three, and "Prüfen" shows them.
//
// A and C are grid points (one unit is 20 pixels), B is a pixel of the
// picture. Lengths are shown in cm on the scale of 7.1 cm for 12 units,
// with two decimals; angles in degrees with one decimal.

#include "core/geometry.h"
#include "core/outcome.h"
#include "core/random.h"

#include <array>
#include <string>

namespace quadrivo::righttriangle {

// The exercise's one menu entry.
enum class Mode { RightTriangles };

// The five quantities in the order of the window's rows.
enum class Quantity { a, b, c, alpha, beta };
inline constexpr int QuantityCount = 5;

// The quantity a letter of the given pair names: "a", "b", "c" the sides,
// "u" α, "v" β.
Quantity QuantityOf(char letter);

// Picks which two quantities are given, one letter each; two angles are
// never given together. One draw.
std::string DrawGivenPair(Draws &draws);

// The frame of a picture area: the origin at its centre (halves of the
// size rounded to even), 20 pixels a unit. GridToPixel is its toPixel.
PlotFrame FrameOf(int left, int top, int width, int height);
Point GridToPixel(const PlotFrame &frame, Point grid);

// Pixel distances: between two grid points, and between a grid point and a
// pixel.
double GridDistance(const PlotFrame &frame, Point from, Point to);
double DistanceToPixel(const PlotFrame &frame, Point grid, Point pixel);

// A pixel length in cm, rounded to hundredths (halves to even).
double CmValue(double pixels);

// One drawn triangle with its sides in cm.
struct Triangle {
    Point cornerA, cornerC; // grid units
    Point cornerB;          // pixels
    double sideA = 0, sideB = 0, sideC = 0;

    // Fit for a task: b over 6 cm, c under 11 cm, and b/c a cosine.
    bool accepted() const;
};

// The triangle on A and C: B turns AC about C by a right angle, scaled so
// that BC is 0.8·|AC|² pixels for |AC| in grid units.
Triangle MakeTriangle(const PlotFrame &frame, Point cornerA, Point cornerC);

// Draws A.X, A.Y, C.X, C.Y, in this order, and builds the triangle.
Triangle DrawTriangle(Draws &draws, const PlotFrame &frame);

// A quantity's value with its unit, as the window writes it: «5,02 cm»,
// «30,2 °».
std::string ValueText(Quantity q, double value);

// The five quantities of a right triangle (right angle at C) worked out
// from two given ones, each rounded as it is written: lengths in cm to
// hundredths, angles in degrees to tenths, halves to even. Works from the
// given values as they stand (a sheet passes them as it prints them), so a
// pupil who solves from the printed givens reaches these values. Two angles
// are never a given pair. Indexed by Quantity.
std::array<double, QuantityCount> SolvedFrom(Quantity first, double firstValue, Quantity second,
                                             double secondValue);

// One task; before the first every quantity is asked and 0.
class Task {
public:

    // The letters of the two given quantities, as DrawGivenPair picks them.
    const std::string &givenPair() const { return givenPair_; }
    const Triangle &triangle() const { return triangle_; }
    double alpha() const { return alpha_; }
    double beta() const { return beta_; }
    // The corners A and C in pixels, on the frame of the last task.
    Point pixelA() const { return pixelA_; }
    Point pixelC() const { return pixelC_; }

    // True for the three quantities the learner works out (all five before
    // the first task).
    bool asked(Quantity q) const;
    // The quantity's value: cm to hundredths, degrees to tenths.
    double value(Quantity q) const;
    // The quantity's value with its unit: «5,02 cm», «30,2 °», «0 cm».
    std::string valueText(Quantity q) const;
    // The name label: «a = », or «a = 5,02 cm» when a is given.
    std::string nameText(Quantity q) const;

private:
    friend Task Draw(Draws &draws, Mode mode, const PlotFrame &frame);

    std::string givenPair_;
    Triangle triangle_;
    double alpha_ = 0, beta_ = 0;
    Point pixelA_, pixelC_;
};

// A new task on the picture's frame: the given pair, then triangles until
// one is accepted, then the angles from the rounded b and c.
Task Draw(Draws &draws, Mode mode, const PlotFrame &frame);

// What the learner typed into the five boxes, a to β.
using Answers = std::array<std::string, QuantityCount>;

// "Prüfen" shows the asked values beside their boxes without reading what
// was typed: the task is revealed.
struct Judgement {
    Outcome outcome = Outcome::Revealed;
    std::array<std::string, QuantityCount> shown; // the asked values as valueText writes them; empty for the givens
};
Judgement Check(const Task &task, const Answers &typed);

} // namespace quadrivo::righttriangle
