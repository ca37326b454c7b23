/*
 * Draws two grid points in different columns, derives the exact line through them and compares
 * typed answers with the expected texts. Draw supplies the points, Through the fractions,
 * ExpectedTexts the accepted spellings and Check the verdict.
 */
#include "core/linetask.h"

#include "core/fraction.h"
#include "core/random.h"

#include <cstdint>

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
    // Only X is repeated; equal Y values are kept and give slope 0.
    do {
        q.X = draws.draw(10) - 5;
    } while (q.X == other.X);
    q.Y = draws.draw(10) - 5;
    return q;
}

Task Draw(Draws &draws)
{
    Task t;
    t.first = DrawGridPoint(draws);
    t.second = DrawGridPointBeside(draws, t.first);
    return t;
}

Line Through(Point first, Point second)
{
    const Fraction m(std::int64_t{second.Y} - first.Y, std::int64_t{second.X} - first.X); // a FloatError when dx is 0
    return {m, first.Y - first.X * m};
}

Expected ExpectedTexts(const Task &task)
{
    const Line line = Through(task.first, task.second);
    return {FractionText(line.m),
            QuotientText(std::int64_t{task.second.Y} - task.first.Y, std::int64_t{task.second.X} - task.first.X),
            FractionText(line.c)};
}

Judgement Check(const Task &task, const Answers &answers)
{
    const Expected e = ExpectedTexts(task);
    Judgement j;
    // Text is compared, not value: for (-3, 1) and (1, 3) both "1/2" and "2/4" pass, but "3/6"
    // fails.
    j.m = answers.slope == e.slope || answers.slope == e.unreducedSlope;
    j.c = answers.intercept == e.intercept;
    j.message = j.m ? "m ist richtig" : "m ist falsch";
    j.message += j.c ? " c ist richtig" : " c ist falsch";
    return j;
}

} // namespace quadrivo::lines
