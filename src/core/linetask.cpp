/*
 * Builds straight-line tasks from random grid points and judges typed answers by comparing texts.
 * The draw functions yield two points in different columns, SlopeAndIntercept turns them into the
 * expected texts, Judge compares these with the boxes, and VerdictText words the result. No state
 * is kept here, so the caller has to pass the same two points again when checking.
 */
#include "core/linetask.h"

#include "core/fraction.h"
#include "core/random.h"

namespace quadrivo::lines {

Point DrawGridPoint(Draws &draws)
{
    Point p;
    p.X = draws.draw(10) - 5;
    p.Y = draws.draw(10) - 5;
    return p;
}

Point DrawGridPointBeside(Draws &draws, Point other)
{
    Point q;
    // Redrawing until the columns differ keeps dx in SlopeAndIntercept from being 0.
    do {
        q.X = draws.draw(10) - 5;
    } while (q.X == other.X);
    q.Y = draws.draw(10) - 5;
    return q;
}

LinePoints DrawLinePoints(Draws &draws)
{
    LinePoints l;
    l.first = DrawGridPoint(draws);
    l.second = DrawGridPointBeside(draws, l.first);
    return l;
}

std::string SlopeAndIntercept(Point first, Point second, std::string &unreducedSlope,
                              std::string &intercept)
{
    const std::int64_t dy = std::int64_t{second.Y} - first.Y;
    const std::int64_t dx = std::int64_t{second.X} - first.X;
    const Fraction m(dy, dx); // a FloatError when dx is 0
    unreducedSlope = QuotientText(dy, dx);
    // c = y - x·m at the first point: (-2|1) and (2|3) give m = 2/4 = 1/2 and c = 1 - (-2)·1/2 =
    // 2.
    intercept = FractionText(first.Y - first.X * m);
    return FractionText(m);
}

LineJudgement Judge(Point first, Point second, const std::string &slope, const std::string &intercept)
{
    std::string unreducedSlope, expectedIntercept;
    const std::string m = SlopeAndIntercept(first, second, unreducedSlope, expectedIntercept);
    // The match is literal: for a quotient of 2/4, "1/2" and "2/4" count as right, "3/6" does not.
    return {slope == m || slope == unreducedSlope, intercept == expectedIntercept};
}

std::string VerdictText(const LineJudgement &judgement)
{
    std::string line = judgement.m ? "m ist richtig" : "m ist falsch";
    line += judgement.c ? " c ist richtig" : " c ist falsch";
    return line;
}

std::string Check(Point first, Point second, const std::string &slope, const std::string &intercept)
{
    return VerdictText(Judge(first, second, slope, intercept));
}

} // namespace quadrivo::lines
