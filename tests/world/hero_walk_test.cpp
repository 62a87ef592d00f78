// The hero on foot and aboard: a scripted walk over the farmhouse and the farm, his speeds, the
// pause on hills, turning against what he cannot enter, and boarding and leaving the boat.

#include "walk_fixture.h"

namespace {

constexpr int32_t boots_item = 56;

} // namespace

TEST_F(WalkTest, AScriptedWalkThroughTheFarmhouseDoorAndBack)
{
    // The brother stands by the fire; the hero starts beside him at (4,3), facing right.
    CountingAction talk;
    place<NpcObject>(9, int64_t { 2 }, int64_t { 3 }, Direction::down, FrameTable { nullptr }, &talk);
    WorldScreen world;
    current_screen = &world;
    const struct {
        Direction key;
        int64_t map, column, row;
        Direction facing;
    } walk[] = {
        { Direction::down, 9, 4, 3, Direction::down }, // the table blocks: he only turns
        { Direction::left, 9, 3, 3, Direction::left },
        { Direction::left, 9, 3, 3, Direction::left }, // the brother stands there
        { Direction::up, 9, 3, 2, Direction::up }, { Direction::up, 9, 3, 2, Direction::up }, // the fireplace
        { Direction::down, 9, 3, 3, Direction::down }, { Direction::down, 9, 3, 4, Direction::down },
        { Direction::down, 9, 3, 5, Direction::down }, // the open doorway
        { Direction::down, 0, 8, 14, Direction::down }, // off the map: out onto the farm's door
        { Direction::down, 0, 8, 15, Direction::down }, { Direction::right, 0, 9, 15, Direction::right },
        { Direction::up, 0, 9, 15, Direction::up }, // the house wall
        { Direction::left, 0, 8, 15, Direction::left },
        { Direction::up, 9, 3, 5, Direction::up }, // the door's warp, back inside
        { Direction::up, 9, 3, 4, Direction::up }, { Direction::left, 9, 2, 4, Direction::left },
        { Direction::left, 9, 2, 4, Direction::left }, // the cupboard
    };
    int step = 0;
    for (const auto& s : walk) {
        press(world, s.key);
        EXPECT_EQ(world.current_map, s.map) << "step " << step;
        EXPECT_EQ(world.hero_column(), s.column) << "step " << step;
        EXPECT_EQ(world.hero_row(), s.row) << "step " << step;
        EXPECT_EQ(world.hero_facing(), s.facing) << "step " << step;
        EXPECT_EQ(current_screen, &world) << "step " << step;
        ++step;
    }
    EXPECT_EQ(talk.runs, 0);
}

TEST_F(WalkTest, TheHeroWalksATileIn20UpdatesWith3PixelBoots14AndAboard10)
{
    const struct {
        bool boots;
        bool aboard;
        int ticks;
    } cases[] = { { false, false, 20 }, { true, false, 14 }, { false, true, 10 }, { true, true, 10 } };
    for (const auto& c : cases) {
        new_hero_state();
        if (c.boots)
            give(0, boots_item);
        // Aboard on open sea west of the island; on foot along the farm path.
        if (c.aboard)
            own_boat(0, 1, 10);
        WorldScreen world;
        current_screen = &world;
        ASSERT_TRUE(world.enter_map({ 0, c.aboard ? 1 : 12, c.aboard ? 10 : 8 }));
        if (c.aboard) {
            world.hero.boat = &world.boat;
            world.boat.ridden = true;
        }
        const Direction way = c.aboard ? Direction::down : Direction::right;
        ticks_to_next_tile(world, way); // from standing: one tick to start
        EXPECT_EQ(ticks_to_next_tile(world, way), c.ticks) << c.boots << c.aboard;
        EXPECT_EQ(ticks_to_next_tile(world, way), c.ticks) << c.boots << c.aboard;
    }
}

TEST_F(WalkTest, AHillHoldsTheHeroStill12TicksAndTheStatusHidesOnlyWhileHeWalks)
{
    WorldScreen world;
    current_screen = &world;
    ASSERT_TRUE(world.enter_map({ 0, 15, 11 }));
    ticks_to_next_tile(world, Direction::right);
    ASSERT_EQ(world.hero_column(), 16); // the hill
    EXPECT_EQ(world.hero.pause, 12);
    // Twelve ticks of standing, then the next tile takes its 20 updates.
    EXPECT_EQ(ticks_to_next_tile(world, Direction::right), 12 + 20);
    // The next hill tile holds him again.
    EXPECT_EQ(world.hero_column(), 17);
    EXPECT_EQ(world.hero.pause, 12);
}

TEST_F(WalkTest, AgainstWaterOrAWallHeTurnsStaysAndAPendingEncounterStartsAtOnce)
{
    CountingWorld world;
    current_screen = &world;
    // On the west shore of the island, the sea to his left.
    ASSERT_TRUE(world.enter_map({ 0, 5, 7 }));
    world.hero.facing = Direction::up;
    for (int i = 0; i < 5; ++i) {
        direction_buttons[direction_number(Direction::left)] = 1;
        world.step();
    }
    EXPECT_EQ(world.hero_column(), 5);
    EXPECT_EQ(world.hero_facing(), Direction::left);
    EXPECT_FALSE(world.hero.walking);
    EXPECT_EQ(world.idle_asks, 5);
    // A pending encounter takes the walking input away and starts at the first idle moment.
    world.pending = true;
    direction_buttons[direction_number(Direction::right)] = 1;
    world.step();
    EXPECT_EQ(world.encounters, 1);
    EXPECT_EQ(world.hero_facing(), Direction::left);
    EXPECT_FALSE(world.hero.walking);
}

TEST_F(WalkTest, EveryCompletedStepThatStartsNothingAsksTheEncounterRules)
{
    CountingWorld world;
    current_screen = &world;
    ASSERT_TRUE(world.enter_map({ 0, 12, 8 }));
    press(world, Direction::right);
    press(world, Direction::right);
    EXPECT_EQ(world.after_step_asks, 2);
    EXPECT_EQ(world.hero_column(), 14);
}

TEST_F(WalkTest, BoardingTheBoatSailingAndSteeringIntoLandLeavesItOnTheLastWater)
{
    own_boat(0, 4, 5, Direction::up);
    WorldScreen world;
    current_screen = &world;
    ASSERT_TRUE(world.enter_map({ 0, 5, 5 }));
    ASSERT_EQ(world.object_at(0), &world.boat);

    // Walking onto the boat's tile boards it.
    press(world, Direction::left);
    EXPECT_EQ(world.hero_column(), 4);
    EXPECT_EQ(world.hero.boat, &world.boat);
    EXPECT_TRUE(world.boat.ridden);

    const struct {
        Direction key;
        int64_t column, row;
        bool aboard;
    } trip[] = {
        { Direction::left, 3, 5, true }, { Direction::down, 3, 6, true }, { Direction::right, 4, 6, true },
        { Direction::right, 5, 6, false }, // land: he steps off
    };
    for (const auto& t : trip) {
        press(world, t.key);
        EXPECT_EQ(world.hero_column(), t.column);
        EXPECT_EQ(world.hero_row(), t.row);
        EXPECT_EQ(world.hero.boat != nullptr, t.aboard) << t.column << "," << t.row;
        if (t.aboard) {
            // While ridden the boat keeps the tile where it was boarded.
            EXPECT_EQ(world.boat.column, 4);
            EXPECT_EQ(world.boat.row, 5);
        }
    }
    // The boat lies on the last water tile, facing the land, and its words say so.
    EXPECT_FALSE(world.boat.ridden);
    EXPECT_EQ(world.boat.column, 4);
    EXPECT_EQ(world.boat.row, 6);
    EXPECT_EQ(world.boat.facing, Direction::right);
    EXPECT_EQ(hero_state.word(HeroState::boat_column_word), 4);
    EXPECT_EQ(hero_state.word(HeroState::boat_row_word), 6);
    EXPECT_EQ(hero_state.word(HeroState::boat_facing_word), 4);
    // Back on foot: land at 2 pixels an update, and the water ahead is closed to him.
    EXPECT_EQ(ticks_to_next_tile(world, Direction::right), 21);
    press(world, Direction::left);
    press(world, Direction::left); // onto the boat again
    EXPECT_EQ(world.hero.boat, &world.boat);
    EXPECT_EQ(world.hero_column(), 4);
    EXPECT_EQ(world.hero_row(), 6);
}

TEST_F(WalkTest, WithoutTheBoatTheSeaIsClosedAndAnotherMapsBoatIsNotThere)
{
    // The boat lies on another map: it is not in this map's list and cannot be boarded.
    own_boat(2, 4, 5);
    WorldScreen world;
    current_screen = &world;
    ASSERT_TRUE(world.enter_map({ 0, 5, 5 }));
    EXPECT_EQ(world.object_at(0), &world.hero);
    press(world, Direction::left);
    EXPECT_EQ(world.hero_column(), 5);
    EXPECT_EQ(world.hero_facing(), Direction::left);
    EXPECT_EQ(world.hero.boat, nullptr);
}
