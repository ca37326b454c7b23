/*
 * Checks the counters of an exercise and the texts made from them. Score holds right answers,
 * wrong answers and seconds as 32-bit numbers; wrong answers count downwards, so two mistakes read
 * -2. Evaluation() turns a Score into four texts, one of them right answers * 100 / seconds. The
 * tests set the counters directly or step them through the methods, and they expect a wrap at the
 * 32-bit limits.
 */
#include "core/score.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace quadrivo;

namespace {

struct EvalCase {
    std::int32_t punkte, zeit;
    const char *proZeit;
    friend void PrintTo(const EvalCase &c, std::ostream *os)
    {
        *os << c.punkte << " in " << c.zeit << " s";
    }
};

// 5 right answers in 120 s are 500 / 120, written with 15 significant digits and a decimal comma.
// A time of 0 gives 0, whatever the points.
class PointsPerTime : public ::testing::TestWithParam<EvalCase> {};

TEST_P(PointsPerTime, IsRightAnswersPerHundredSeconds)
{
    Score s;
    s.right = GetParam().punkte;
    s.seconds = GetParam().zeit;
    EXPECT_EQ(Evaluation(s).punkteProZeit, GetParam().proZeit);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointsPerTime,
                         ::testing::Values(EvalCase{5, 120, "4,16666666666667"}, EvalCase{3, 60, "5"},
                                           EvalCase{0, 45, "0"}, EvalCase{4, 0, "0"}));

// The limits of the counters. 21474836 * 100 = 2147483600 still fits, while 21474837 * 100 =
// 2147483700 wraps to 2147483700 - 2^32 = -2147483596. Max32 * 100 wraps to -100 and Min32 * 100
// to 0.
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

// The product right answers * 100 is a 32-bit product and wraps; the time may have
// wrapped to a negative count.
INSTANTIATE_TEST_SUITE_P(
    Limits, PointsPerTime,
    ::testing::Values(EvalCase{1000, 3 * 86400, "0,385802469135802"},
                      EvalCase{21474836, Max32, "0,999999978113919"},
                      EvalCase{21474837, 1, "-2147483596"}, EvalCase{Max32, 1, "-100"},
                      EvalCase{Min32, -1, "0"}, EvalCase{5, Min32, "-2,3283064365387E-7"},
                      EvalCase{Max32, 0, "0"}, EvalCase{Min32, 0, "0"}));

// One step of a counter from a start value.
struct StepCase {
    const char *name;
    // Pointers to members let one test body run each method against the counter it changes.
    void (Score::*step)();
    std::int32_t Score::*counter;
    std::int32_t start, after;
    friend void PrintTo(const StepCase &c, std::ostream *os) { *os << c.name; }
};

std::int32_t &Counter(Score &s, const StepCase &c)
{
    return s.*c.counter;
}

class CounterLimits : public ::testing::TestWithParam<StepCase> {};

// The counters wrap around at the 32-bit limits and touch nothing else.
TEST_P(CounterLimits, WrapAtThirtyTwoBits)
{
    const StepCase &c = GetParam();
    Score s;
    Counter(s, c) = c.start;
    (s.*c.step)();
    EXPECT_EQ(Counter(s, c), c.after);
    // With the stepped counter back at 0, a text other than 0 would show that the step touched
    // another counter.
    Counter(s, c) = 0;
    EXPECT_EQ(Evaluation(s).richtig, "0");
    EXPECT_EQ(Evaluation(s).fehler, "0");
    EXPECT_EQ(Evaluation(s).zeit, "0 sec.");
}

// wrongAnswer() counts down, so its limit is Min32 and the step after that lands on Max32.
INSTANTIATE_TEST_SUITE_P(
    Cases, CounterLimits,
    ::testing::Values(StepCase{"RightBelowMax", &Score::rightAnswer, &Score::right, Max32 - 1, Max32},
                      StepCase{"RightAtMax", &Score::rightAnswer, &Score::right, Max32, Min32},
                      StepCase{"WrongAboveMin", &Score::wrongAnswer, &Score::wrong, Min32 + 1, Min32},
                      StepCase{"WrongAtMin", &Score::wrongAnswer, &Score::wrong, Min32, Max32},
                      StepCase{"TickBelowMax", &Score::tick, &Score::seconds, Max32 - 1, Max32},
                      StepCase{"TickAtMax", &Score::tick, &Score::seconds, Max32, Min32}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Score, TimerRunsForDays)
{
    Score s;
    // Three days are 259200 ticks, well past the 65535 of an unsigned 16-bit counter.
    for (int second = 0; second < 3 * 86400; ++second)
        s.tick();
    EXPECT_EQ(Evaluation(s).zeit, "259200 sec.");
    EXPECT_EQ(Evaluation(s).punkteProZeit, "0");
}

TEST(Score, TextsOfCountersAtTheirLimits)
{
    Score s;
    s.right = Max32;
    s.wrong = Min32;
    s.seconds = Min32;
    const EvaluationTexts t = Evaluation(s);
    EXPECT_EQ(t.richtig, "2147483647");
    EXPECT_EQ(t.fehler, "-2147483648");
    EXPECT_EQ(t.zeit, "-2147483648 sec.");
    EXPECT_EQ(t.punkteProZeit, "4,65661287307739E-8"); // -100 / -2^31
}

TEST(Score, StartsAtZeroAndShowsZeros)
{
    const EvaluationTexts t = Evaluation(Score{});
    EXPECT_EQ(t.richtig, "0");
    EXPECT_EQ(t.zeit, "0 sec.");
    EXPECT_EQ(t.punkteProZeit, "0");
    EXPECT_EQ(t.fehler, "0");
}

TEST(Score, CountsAndClearingResetsTheCounters)
{
    Score s;
    s.rightAnswer();
    s.wrongAnswer();
    s.count(Outcome::Wrong);
    // A revealed solution changes neither counter: the -2 below comes from the two wrong answers
    // alone.
    s.count(Outcome::Revealed);
    for (int i = 0; i < 7; ++i)
        s.tick();
    const EvaluationTexts t = Evaluation(s);
    EXPECT_EQ(t.richtig, "1");
    EXPECT_EQ(t.fehler, "-2");
    EXPECT_EQ(t.zeit, "7 sec.");
    s.count(Outcome::Right);
    EXPECT_EQ(s.right, 2);
    s.clear();
    EXPECT_EQ(s.right, 0);
    EXPECT_EQ(s.wrong, 0);
    EXPECT_EQ(s.seconds, 0);
}

} // namespace
