#include "core/score.h"

#include <gtest/gtest.h>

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

class PointsPerTime : public ::testing::TestWithParam<EvalCase> {};

TEST_P(PointsPerTime, IsRightAnswersPerHundredSeconds)
{
    Score s;
    s.Punkte[3] = GetParam().punkte;
    s.Zeit = GetParam().zeit;
    EXPECT_EQ(Evaluation(s).punkteProZeit, GetParam().proZeit);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointsPerTime,
                         ::testing::Values(EvalCase{5, 120, "4,16666666666667"}, EvalCase{3, 60, "5"},
                                           EvalCase{0, 45, "0"}, EvalCase{4, 0, "0"}));

TEST(Score, StartsAtZeroAndShowsZeros)
{
    const EvaluationTexts t = Evaluation(Score{});
    EXPECT_EQ(t.richtig, "0");
    EXPECT_EQ(t.zeit, "0 sec.");
    EXPECT_EQ(t.punkteProZeit, "0");
    EXPECT_EQ(t.fehler, "0");
}

TEST(Score, CountsAndLoeschenResetsTheUsedCounters)
{
    Score s;
    s.rightAnswer();
    s.wrongAnswer();
    s.wrongAnswer();
    for (int i = 0; i < 7; ++i)
        s.tick();
    s.Punkte[1] = 9;
    const EvaluationTexts t = Evaluation(s);
    EXPECT_EQ(t.richtig, "1");
    EXPECT_EQ(t.fehler, "-2");
    EXPECT_EQ(t.zeit, "7 sec.");
    s.loeschen();
    EXPECT_EQ(s.Punkte[3], 0);
    EXPECT_EQ(s.Fehler[3], 0);
    EXPECT_EQ(s.Zeit, 0);
    EXPECT_EQ(s.Punkte[1], 9);
}

TEST(Score, TheProcessScoreIsOneInstance)
{
    ResetScore();
    TheScore().rightAnswer();
    EXPECT_EQ(TheScore().Punkte[3], 1);
    ResetScore();
    EXPECT_EQ(TheScore().Punkte[3], 0);
}

} // namespace
