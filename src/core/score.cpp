/*
 * Counts answers and seconds and turns the counters into display texts. count routes an outcome to
 * rightAnswer or wrongAnswer, and Evaluation reads the totals without changing them.
 */
#include "core/score.h"

#include "core/numbertext.h"

namespace quadrivo {

namespace {
// Counters are 32-bit and wrap around like the machine's registers instead
// of overflowing into undefined behaviour.
std::int32_t wrapAdd(std::int32_t a, std::int32_t b)
{
    // Signed overflow would be undefined, so the sum is formed unsigned: 2147483647 + 1 becomes
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t wrapMul(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
} // namespace

void Score::rightAnswer()
{
    right = wrapAdd(right, 1);
}

void Score::wrongAnswer()
{
    wrong = wrapAdd(wrong, -1);
}

void Score::count(Outcome outcome)
{
    if (outcome == Outcome::Right)
        rightAnswer();
    else if (outcome == Outcome::Wrong)
        wrongAnswer();
}

void Score::tick()
{
    seconds = wrapAdd(seconds, 1);
}

void Score::clear()
{
    *this = Score{};
}

EvaluationTexts Evaluation(const Score &score)
{
    EvaluationTexts t;
    t.richtig = IntText(score.right);
    t.fehler = IntText(score.wrong);
    // The zero test avoids dividing by zero before the timer has run. 3 right answers in 40
    // seconds give 300 / 40 = 7.5; the product wraps from 21474837 right answers on.
    t.punkteProZeit = score.seconds != 0
                          ? FloatText(double(wrapMul(score.right, 100)) / double(score.seconds))
                          : std::string("0");
    t.zeit = IntText(score.seconds) + " sec.";
    return t;
}

} // namespace quadrivo
