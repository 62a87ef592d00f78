#include "battle/scene/path_effect.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The two walks with the ends given as plain points (no actor needed).
struct PathCase {
    GroundPoint from, to;
    int64_t land_ticks, water_ticks;
};

TEST(PathEffect, LengthsFollowTheDistanceAndSpeed)
{
    const PathCase cases[] = {
        { { 0, 0, 0 }, { 250, 0, 0 }, 17, 33 }, // 250 / 15 + 0.5 and 250 / 7.5 + 0.5
        { { 300, 200, 0 }, { -500, 200, 0 }, 37, 87 }, // running away: 21.875 and 9.21875 per tick
        { { 0, 0, 0 }, { 150, 200, 0 }, 17, 33 }, // distance 250 over the ground
        { { 0, 0, 0 }, { 0, 0, 0 }, 1, 1 }, // no distance still takes a tick
    };
    for (const PathCase& c : cases) {
        JumpingPath land;
        DivingPath water;
        land.set_path(c.from, c.to);
        water.set_path(c.from, c.to);
        EXPECT_EQ(land.length(), c.land_ticks) << c.to.x;
        EXPECT_EQ(water.length(), c.water_ticks) << c.to.x;
    }
    EXPECT_EQ(PathEffect::distance({ 0, 0, 0 }, { 3, 4, 12 }), 13);
}

TEST(PathEffect, PositionsRunFromEndToEndOverTheArc)
{
    JumpingPath land;
    land.set_path({ 100, 200, 0 }, { 350, 200, 0 });
    ASSERT_EQ(land.length(), 17);
    EXPECT_EQ(land.position(0), (GroundPoint { 100, 200, 0 }));
    EXPECT_EQ(land.position(17), (GroundPoint { 350, 200, 0 }));
    // Highest in the middle: g L^2 / 8 = 1.25 x 289 / 8 = 45.2.
    int32_t highest = 0;
    for (int64_t t = 0; t <= 17; ++t)
        highest = std::max(highest, land.position(t).height);
    EXPECT_EQ(highest, 45);

    DivingPath water;
    water.set_path({ 0, 100, 0 }, { 800, 100, 0 });
    int32_t deepest = 0;
    for (int64_t t = 0; t <= water.length(); ++t)
        deepest = std::min(deepest, water.position(t).height);
    EXPECT_EQ(deepest, -64);
    EXPECT_EQ(water.position(5).height, -13); // 2.5 x 5 rounded
    EXPECT_EQ(water.position(water.length()).height, 0);

    // A path of no length stays on its point instead of dividing by zero.
    JumpingPath still;
    still.set_path({ 40, 50, 6 }, { 40, 50, 6 });
    still.start();
    EXPECT_EQ(still.position(still.drawn_time()), (GroundPoint { 40, 50, 6 }));
    still.advance();
    still.advance();
    EXPECT_TRUE(still.is_finished());
}

} // namespace
