#include "core/linetask.h"

#include "core/fraction.h"
#include "core/random.h"

namespace quadrivo::lines {

Point DrawGridPoint()
{
    Point p;
    p.X = Random(10) - 5;
    p.Y = Random(10) - 5;
    return p;
}

Point DrawGridPointBeside(Point P)
{
    Point q;
    do {
        q.X = Random(10) - 5;
    } while (q.X == P.X);
    q.Y = Random(10) - 5;
    return q;
}

LinePoints DrawLinePoints()
{
    LinePoints l;
    l.P = DrawGridPoint();
    l.Q = DrawGridPointBeside(l.P);
    return l;
}

std::string MBer(Point P, Point Q, std::string &MNGK, std::string &C)
{
    const std::int64_t dy = std::int64_t{Q.Y} - P.Y;
    const std::int64_t dx = std::int64_t{Q.X} - P.X;
    const Fraction m(dy, dx); // a FloatError when dx is 0
    MNGK = QuotientText(dy, dx);
    C = FractionText(P.Y - P.X * m);
    return FractionText(m);
}

LineJudgement Judge(Point P, Point Q, const std::string &edit1, const std::string &edit2)
{
    std::string MNGK, C;
    const std::string m = MBer(P, Q, MNGK, C);
    return {edit1 == m || edit1 == MNGK, edit2 == C};
}

std::string VerdictText(const LineJudgement &judgement)
{
    std::string line = judgement.m ? "m ist richtig" : "m ist falsch";
    line += judgement.c ? " c ist richtig" : " c ist falsch";
    return line;
}

std::string Pruefen(Point P, Point Q, const std::string &edit1, const std::string &edit2)
{
    return VerdictText(Judge(P, Q, edit1, edit2));
}

} // namespace quadrivo::lines
