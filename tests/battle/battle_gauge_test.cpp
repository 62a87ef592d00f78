/*
 * Exercises the ball's timing and the one-two-three contest on bare gauges, with no battle around
 * them. Each test writes the tick count, the hand or the flash straight into a gauge and compares
 * what the query methods derive from those fields, so any moment of the flight can be checked
 * without playing up to it. Only the random hands depend on shared state: the generator is seeded
 * again before each function that draws, so both read the same number.
 */
#include "base/random_range.h"
#include "battle/battle_gauge.h"
#include "tests/battle/model_fixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(ClashResult, OneBeatsTwoBeatsThreeBeatsOne)
{
    using H = ClashHand;
    using W = ClashWinner;
    struct Case {
        H a, b;
        W winner;
    };
    const Case cases[] = {
        { H::one, H::two, W::first },
        { H::two, H::three, W::first },
        { H::three, H::one, W::first },
        { H::one, H::three, W::second },
        { H::two, H::one, W::second },
        { H::three, H::two, W::second },
        { H::one, H::one, W::draw },
        { H::two, H::two, W::draw },
        { H::three, H::three, W::draw },
        // No hand loses to every hand; two missing hands are a draw.
        { H::none, H::one, W::second },
        { H::none, H::three, W::second },
        { H::two, H::none, W::first },
        { H::none, H::none, W::draw },
    };
    for (const Case& c : cases)
        EXPECT_EQ(clash_result(c.a, c.b), c.winner)
            << static_cast<int>(c.a) << " against " << static_cast<int>(c.b);
}

TEST(BattleGauge, HangsBouncesThreeTimesAndLandsAtTheEnd)
{
    EXPECT_EQ(BattleGauge::end_tick, 280);
    struct Case {
        int32_t ticks, height;
        bool running, over;
    };
    // The heights fit parabolas with peaks at ticks 80, 160 and 240 and a landing 40 ticks after
    // each. Twenty ticks from a peak a quarter of 60 is lost, which gives 45; at 279 the sum is 60
    // - 60 x 39 x 39 / 1600 = 2.96, expected as 3.
    const Case cases[] = {
        { 0, 60, false, false },
        { 79, 60, false, false }, // hanging until the start
        { 80, 60, true, false },
        { 100, 45, true, false },
        { 120, 0, true, false }, // first landing
        { 140, 45, true, false },
        { 160, 60, true, false },
        { 200, 0, true, false },
        { 240, 60, true, false },
        { 279, 3, true, false },
        { 280, 0, false, true },
        { 500, 0, false, true },
    };
    for (const Case& c : cases) {
        BattleGauge gauge;
        gauge.ticks = c.ticks;
        EXPECT_EQ(gauge.height_now(), c.height) << c.ticks;
        EXPECT_EQ(gauge.is_running(), c.running) << c.ticks;
        EXPECT_EQ(gauge.is_over(), c.over) << c.ticks;
        // The rest includes the hanging time, 280 at tick 0, and stops at 0 instead of going
        // negative: 500 ticks give 0, not -220.
        EXPECT_EQ(gauge.remaining(), c.ticks < 280 ? 280 - c.ticks : 0) << c.ticks;
    }
}

TEST(BattleGauge, PicturesShowTheHandFlashingWhenNewAndAtTheEnd)
{
    struct Case {
        int32_t ticks;
        ClashHand hand;
        bool flashing;
        int entry;
    };
    // From tick 280 on the hand shows with or without a flash, in the entry one above its flashing
    // picture: 195 becomes 196 for hand one.
    const Case cases[] = {
        { 100, ClashHand::none, false, 193 },
        { 100, ClashHand::one, false, 193 }, // the hand stays hidden
        { 100, ClashHand::one, true, 195 },
        { 100, ClashHand::two, true, 203 },
        { 100, ClashHand::three, true, 200 },
        { 100, ClashHand::none, true, 193 }, // a flash without a hand shows the ball
        { 280, ClashHand::one, false, 196 },
        { 280, ClashHand::two, true, 204 },
        { 280, ClashHand::three, false, 201 },
        { 280, ClashHand::none, false, 193 },
    };
    for (const Case& c : cases) {
        BattleGauge gauge;
        gauge.ticks = c.ticks;
        gauge.choice = c.hand;
        gauge.flash = c.flashing ? 5 : 0;
        EXPECT_EQ(gauge.picture_entry(), c.entry) << c.ticks << " hand " << static_cast<int>(c.hand);
    }
}

TEST(BattleGauge, AChosenHandFlashesOnlyOnceTheBallIsRunning)
{
    BattleGauge gauge;
    gauge.ticks = 79;
    gauge.choose(ClashHand::two);
    EXPECT_FALSE(gauge.is_flashing());
    gauge.ticks = 80;
    gauge.choose(ClashHand::three);
    EXPECT_EQ(gauge.flash, BattleGauge::flash_length);
    // One tick moves the ball and uses up one step of the flash, so both are measured by the same
    // loop.
    for (int i = 0; i < BattleGauge::flash_length; ++i)
        gauge.tick();
    EXPECT_FALSE(gauge.is_flashing());
    EXPECT_EQ(gauge.ticks, 80 + BattleGauge::flash_length);
    gauge.reset();
    EXPECT_EQ(gauge.ticks, 0);
    EXPECT_FALSE(gauge.has_choice());
}

TEST(BattleGauge, RandomHandsReadTheDrawAsOneThreeTwo)
{
    // The game's hand: 1 -> 1, 2 -> 3, 3 -> 2; a joining slime's move: 1 -> 1, 2 -> 2, 3 -> 3.
    const ClashHand game_hand[4] = { ClashHand::none, ClashHand::one, ClashHand::three, ClashHand::two };
    int seen[4] = {};
    // Three equally likely draws over 300 seeds average 100 each; the floor of 70 below proves
    // that every mapping was really tried.
    for (int64_t seed = 1; seed <= 300; ++seed) {
        seed_random(seed);
        const uint32_t draw = peek_draw(3);
        BattleGauge gauge;
        gauge.choose_random();
        EXPECT_EQ(gauge.choice, game_hand[draw]) << "draw " << draw;
        seed_random(seed);
        EXPECT_EQ(random_clash_move(), clash_hand(static_cast<int32_t>(draw)));
        ++seen[draw];
    }
    EXPECT_GT(seen[1], 70);
    EXPECT_GT(seen[2], 70);
    EXPECT_GT(seen[3], 70);
}

} // namespace
