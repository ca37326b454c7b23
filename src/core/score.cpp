#include "core/score.h"

#include "core/numbertext.h"

namespace quadrivo {

namespace {
// Counters are 32-bit and wrap around like the machine's registers instead
// of overflowing into undefined behaviour.
std::int32_t wrapAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t wrapMul(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
} // namespace

void Score::rightAnswer()
{
    Punkte[3] = wrapAdd(Punkte[3], 1);
}

void Score::wrongAnswer()
{
    Fehler[3] = wrapAdd(Fehler[3], -1);
}

void Score::tick()
{
    Zeit = wrapAdd(Zeit, 1);
}

void Score::loeschen()
{
    Punkte[3] = 0;
    Fehler[3] = 0;
    Zeit = 0;
}

Score &TheScore()
{
    static Score score;
    return score;
}

void ResetScore()
{
    TheScore() = Score{};
}

EvaluationTexts Evaluation(const Score &score)
{
    EvaluationTexts t;
    t.richtig = IntText(score.Punkte[3]);
    t.fehler = IntText(score.Fehler[3]);
    t.punkteProZeit = score.Zeit != 0
                          ? FloatText(double(wrapMul(score.Punkte[3], 100)) / double(score.Zeit))
                          : std::string("0");
    t.zeit = IntText(score.Zeit) + " sec.";
    return t;
}

} // namespace quadrivo
