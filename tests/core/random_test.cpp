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
