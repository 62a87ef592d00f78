/*
 * Checks the random generator, whose one global state is set by seed_random and advanced by
 * random_range. Every test seeds first, so that its numbers do not depend on tests that ran
 * before.
 */
#include "base/random_range.h"

#include <gtest/gtest.h>

TEST(RandomRange, SeedOneGivesTheMinimalStandardSequence)
{
    seed_random(1);
    // A draw is the new state modulo n, plus 1: from state 1 the next is 16807, which gives 16808.
    EXPECT_EQ(random_range(2147483647u), 16808u);
    EXPECT_EQ(random_range(2147483647u), 282475250u);
    EXPECT_EQ(random_range(2147483647u), 1622650074u);
    // The published check of the minimal-standard generator: state 1043618065 after 10000 draws.
    seed_random(1);
    for (int i = 0; i < 10000; ++i)
        random_range(10);
    EXPECT_EQ(random_state, 1043618065);
}

TEST(RandomRange, ZeroLeavesTheStateAndOneAdvancesIt)
{
    seed_random(1);
    EXPECT_EQ(random_range(0), 1u);
    EXPECT_EQ(random_state, 1);
    EXPECT_EQ(random_range(1), 1u);
    EXPECT_EQ(random_state, 16807);
}

TEST(RandomRange, DrawsStayWithinOneToN)
{
    seed_random(12345);
    int seen[7] = {};
    for (int i = 0; i < 7000; ++i) {
        const uint32_t draw = random_range(6);
        ASSERT_GE(draw, 1u);
        ASSERT_LE(draw, 6u);
        ++seen[draw];
    }
    // An even spread of 7000 draws gives about 1167 per face, so 900 leaves ample room.
    for (int face = 1; face <= 6; ++face)
        EXPECT_GT(seen[face], 900) << face;
}

TEST(RandomRange, SeedsOutsideTheRangeAreBroughtIntoIt)
{
    struct Case {
        int64_t seed;
        int64_t state;
    };
    // Seeds are taken modulo 2147483647 and made positive, so -1 becomes 2147483646; a remainder
    // of 0 becomes 1.
    const Case cases[] = {
        { 0, 1 }, { 2147483647, 1 }, // the modulus itself would stick at 0
        { 2147483648LL, 1 }, { 2147483649LL, 2 }, { -1, 2147483646 },
        { 1766000000, 1766000000 }, // a wall-clock time is used as it is
    };
    for (const Case& c : cases) {
        seed_random(c.seed);
        EXPECT_EQ(random_state, c.state) << c.seed;
        random_range(100);
        EXPECT_GT(random_state, 0) << c.seed;
        EXPECT_LT(random_state, 2147483647) << c.seed;
    }
}
