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

#include <string>

namespace quadrivo::trig {

// The five quantities in the order of the window's rows.
enum class Quantity { a, b, c, alpha, beta };
inline constexpr int QuantityCount = 5;

// The quantity a letter of W names: "a", "b", "c" the sides, "u" α, "v" β.
Quantity QuantityOf(char letter);

// Picks which two quantities are given, one letter each; two angles are
// never given together. One draw.
std::string Auswahl();

// The frame of a picture area: the origin at its centre (halves of the
// size rounded to even), 20 pixels a unit. Trafo is its toPixel.
PlotFrame FrameOf(int left, int top, int width, int height);
Point Trafo(const PlotFrame &frame, Point grid);

// Pixel distances: between two grid points, and between a grid point and a
// pixel.
double Laenge(const PlotFrame &frame, Point U, Point V);
double Laenge1(const PlotFrame &frame, Point U, Point pixel);

// A pixel length in cm, rounded to hundredths (halves to even).
double CmValue(double pixels);

// One drawn triangle with its sides in cm.
struct Triangle {
    Point A, C; // grid units
    Point B;    // pixels
    double LA = 0, LB = 0, LC = 0;

    // Fit for a task: b over 6 cm, c under 11 cm, and b/c a cosine.
    bool accepted() const;
};

// The triangle on A and C: B turns AC about C by a right angle, scaled so
// that BC is 0.8·|AC|² pixels for |AC| in grid units.
Triangle MakeTriangle(const PlotFrame &frame, Point A, Point C);

// Draws A.X, A.Y, C.X, C.Y, in this order, and builds the triangle.
Triangle DrawTriangle(const PlotFrame &frame);

class TrigTask {
public:
    // A new task on the picture's frame: W, then triangles until one is
    // accepted, then the angles from the rounded b and c.
    void newTask(const PlotFrame &frame);

    const std::string &W() const { return W_; }
    const Triangle &triangle() const { return t_; }
    double Alpha() const { return Alpha_; }
    double Beta() const { return Beta_; }
    // The corners in pixels, on the frame of the last task.
    Point TA() const { return TA_; }
    Point TC() const { return TC_; }

    // True for the three quantities the learner works out (all five before
    // the first task).
    bool asked(Quantity q) const;
    // The quantity's value with its unit: «5,02 cm», «30,2 °», «0 cm».
    std::string valueText(Quantity q) const;
    // The name label: «a = », or «a = 5,02 cm» when a is given.
    std::string nameText(Quantity q) const;

private:
    std::string W_;
    Triangle t_;
    double Alpha_ = 0, Beta_ = 0;
    Point TA_, TC_;
};

} // namespace quadrivo::trig
