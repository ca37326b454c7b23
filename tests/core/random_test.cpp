/*
 * Checks three sources of random numbers that share the call draw(n), which yields 0 to n - 1. A
 * ScriptedDraws can replace the numbers of a ProgramDraws for as long as the script lives, or be
 * drawn from directly. SeededDraws repeats its numbers for a given seed and is independent of the
 * other two.
 */
#include "core/random.h"

#include <gtest/gtest.h>

using namespace quadrivo;

TEST(Random, StaysInRange)
{
    ProgramDraws draws;
    for (int i = 0; i < 1000; ++i) {
        const int v = draws.draw(9);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 9);
    }
    // A range of 0 has no valid value; like a range of 1 it returns 0.
    EXPECT_EQ(draws.draw(1), 0);
    EXPECT_EQ(draws.draw(0), 0);
}

TEST(Random, ScriptedDrawsComeInOrderAndSurviveReseeding)
{
    ProgramDraws program;
    ScriptedDraws draws(program, {3, 0, 8});
    EXPECT_EQ(program.draw(10), 3);
    program.reseed();
    EXPECT_EQ(program.draw(2), 0);
    EXPECT_EQ(program.draw(9), 8);
    EXPECT_EQ(draws.remaining(), 0u);
    EXPECT_FALSE(draws.faulted());
    EXPECT_EQ(draws.ranges(), (std::vector<int>{10, 2, 9}));
}

TEST(Random, ScriptFaultsOnOverrunAndOutOfRangeValues)
{
    {
        // 5 lies outside 0 to 2. The script returns 0 and only records the fault, so a test must
        // ask faulted() to notice it.
        ScriptedDraws draws{5};
        EXPECT_EQ(draws.draw(3), 0);
        EXPECT_TRUE(draws.faulted());
    }
    {
        ScriptedDraws draws{};
        EXPECT_EQ(draws.draw(3), 0);
        EXPECT_TRUE(draws.faulted());
    }
}

TEST(Random, ScriptEndsWithItsScope)
{
    ProgramDraws program;
    {
        ScriptedDraws draws(program, {1});
        draws.add({1, 1});
        // None of the three values is used: the script ends unfinished and must still release the
        // program.
        EXPECT_EQ(draws.remaining(), 3u);
    }
    // Back to the real generator: no fault, values in range.
    for (int i = 0; i < 100; ++i)
        ASSERT_LT(program.draw(2), 2);
}

// The seeded source is written out in full, so a seed draws the same numbers
// with every compiler and standard library: these values are fixed for good.
TEST(SeededDraws, ASeedDrawsTheSameNumbersEverywhere)
{
    SeededDraws draws(2026);
    std::vector<int> small, large;
    // The large draws continue the same sequence, so both loops must keep their order and counts.
    for (int i = 0; i < 8; ++i)
        small.push_back(draws.draw(10));
    for (int i = 0; i < 4; ++i)
        large.push_back(draws.draw(1000000));
    EXPECT_EQ(small, (std::vector<int>{8, 4, 6, 3, 7, 7, 9, 8}));
    EXPECT_EQ(large, (std::vector<int>{334845, 230063, 335138, 901868}));
}

TEST(SeededDraws, StayInRangeEvenlyAndIgnoreReseeding)
{
    SeededDraws draws(7);
    ProgramDraws program;
    std::vector<int> counts(6);
    for (int i = 0; i < 60000; ++i) {
        if (i % 1000 == 0)
            program.reseed(); // the windows that re-seed leave the sheet's draws alone
        const int v = draws.draw(6);
        // These two checks also guard the index into counts.
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ++counts[std::size_t(v)];
    }
    // 60000 draws over 6 values are 10000 each. Chance scatters a count by about 91, and the fixed
    // seed makes the result the same in each run.
    for (int c : counts)
        EXPECT_NEAR(c, 10000, 500);
    EXPECT_EQ(draws.draw(1), 0);
    EXPECT_EQ(draws.draw(0), 0);
    EXPECT_EQ(draws.draw(-3), 0);
}

TEST(SeededDraws, RestartWithTheSeedAndLeaveAScriptAlone)
{
    std::vector<int> first, second;
    {
        SeededDraws draws(99);
        for (int i = 0; i < 20; ++i)
            first.push_back(draws.draw(21));
    }
    {
        SeededDraws draws(99);
        {
            ScriptedDraws script{5};
            EXPECT_EQ(script.draw(21), 5);
        }
        for (int i = 0; i < 20; ++i)
            second.push_back(draws.draw(21));
    }
    EXPECT_EQ(first, second);
}
