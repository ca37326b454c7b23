#include "core/random.h"

#include <gtest/gtest.h>

using namespace quadrivo;

TEST(Random, StaysInRange)
{
    for (int i = 0; i < 1000; ++i) {
        const int v = Random(9);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 9);
    }
    EXPECT_EQ(Random(1), 0);
    EXPECT_EQ(Random(0), 0);
}

TEST(Random, ScriptedDrawsComeInOrderAndSurviveReseeding)
{
    ScriptedDraws draws{3, 0, 8};
    EXPECT_EQ(Random(10), 3);
    Randomize();
    EXPECT_EQ(Random(2), 0);
    EXPECT_EQ(Random(9), 8);
    EXPECT_EQ(draws.remaining(), 0u);
    EXPECT_FALSE(draws.faulted());
    EXPECT_EQ(draws.ranges(), (std::vector<int>{10, 2, 9}));
}

TEST(Random, ScriptFaultsOnOverrunAndOutOfRangeValues)
{
    {
        ScriptedDraws draws{5};
        EXPECT_EQ(Random(3), 0);
        EXPECT_TRUE(draws.faulted());
    }
    {
        ScriptedDraws draws{};
        EXPECT_EQ(Random(3), 0);
        EXPECT_TRUE(draws.faulted());
    }
}

TEST(Random, ScriptEndsWithItsScope)
{
    {
        ScriptedDraws draws{1};
        draws.add({1, 1});
        EXPECT_EQ(draws.remaining(), 3u);
    }
    // Back to the real generator: no fault, values in range.
    for (int i = 0; i < 100; ++i)
        ASSERT_LT(Random(2), 2);
}

// The seeded source is written out in full, so a seed draws the same numbers
// with every compiler and standard library: these values are fixed for good.
TEST(SeededDraws, ASeedDrawsTheSameNumbersEverywhere)
{
    const SeededDraws draws(2026);
    std::vector<int> small, large;
    for (int i = 0; i < 8; ++i)
        small.push_back(Random(10));
    for (int i = 0; i < 4; ++i)
        large.push_back(Random(1000000));
    EXPECT_EQ(small, (std::vector<int>{8, 4, 6, 3, 7, 7, 9, 8}));
    EXPECT_EQ(large, (std::vector<int>{334845, 230063, 335138, 901868}));
}

TEST(SeededDraws, StayInRangeEvenlyAndIgnoreReseeding)
{
    const SeededDraws draws(7);
    std::vector<int> counts(6);
    for (int i = 0; i < 60000; ++i) {
        if (i % 1000 == 0)
            Randomize(); // the task models that re-seed leave the sheet's draws alone
        const int v = Random(6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ++counts[std::size_t(v)];
    }
    for (int c : counts)
        EXPECT_NEAR(c, 10000, 500);
    EXPECT_EQ(Random(1), 0);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-3), 0);
}

TEST(SeededDraws, RestartWithTheSeedAndYieldToAScript)
{
    std::vector<int> first, second;
    {
        const SeededDraws draws(99);
        for (int i = 0; i < 20; ++i)
            first.push_back(Random(21));
    }
    {
        const SeededDraws draws(99);
        {
            ScriptedDraws script{5};
            EXPECT_EQ(Random(21), 5);
        }
        for (int i = 0; i < 20; ++i)
            second.push_back(Random(21));
    }
    EXPECT_EQ(first, second);
}
