#include "world/world_ground.h"

#include "state/hero_state.h"
#include "world/tile.h"
#include "world/world_screen.h"

#include <gtest/gtest.h>

namespace {

// The ground the encounter rules read is the world's current map under the hero.
TEST(WorldGround, AnswersForTheHerosTileOnTheCurrentMap)
{
    new_hero_state();
    WorldScreen world;
    const WorldGround ground(&world);
    ASSERT_TRUE(world.enter_map({ 43, 0, 0 }));
    EXPECT_EQ(ground.map_number(), 43);
    EXPECT_TRUE(ground.is_forest());
    EXPECT_FALSE(ground.is_water());
    EXPECT_TRUE(ground.is_land());

    // Every tile of the sea map, as the world's own tile tests see it.
    ASSERT_TRUE(world.enter_map({ 0, 0, 0 }));
    EXPECT_EQ(ground.map_number(), 0);
    const Map& map = world.current();
    int water = 0;
    for (int64_t row = 0; row < map.height; ++row) {
        for (int64_t column = 0; column < map.width; ++column) {
            world.hero.column = column;
            world.hero.row = row;
            const uint32_t flags = map.tile_at(column, row).flags;
            EXPECT_EQ(ground.is_water(), (flags & tile_flags::water) != 0);
            EXPECT_EQ(ground.is_forest(), (flags & tile_flags::forest) != 0);
            EXPECT_EQ(ground.is_hill(), (flags & tile_flags::hill) != 0);
            water += ground.is_water();
        }
    }
    EXPECT_GT(water, 0);
}

} // namespace
