/*
 * Plays a WorldScreen attached as the running world and checks what the player and the battle code
 * see of it. Characters go in through on_char, and results come back through shared globals such
 * as current_screen, hero_state, encounter_pending and battle_world. The fixture attaches the
 * screen before a test body runs and detaches it afterwards, since detaching is what sets
 * battle_world back to null.
 */
#include "world/running_world.h"

#include "battle/battle_rewards.h"
#include "battle/battle_world.h"
#include "shell/windows/item_menus.h"
#include "shell/windows/world_operations.h"
#include "state/inventory.h"
#include "state/item_ids.h"
#include "tests/world/world_fixture.h"
#include "world/encounter_triggers.h"
#include "world/rest.h"
#include "world/world_screen.h"

namespace {

using namespace world_fixture;

// The real world screen, linked as a session links it.
class RunningWorldTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        attach_world_screen(screen);
        current_screen = &screen;
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order. The screen is a member, so it outlives this method and is
        // still whole while it is being detached.
        detach_world_screen();
        WorldTest::TearDown();
    }

    WorldScreen screen;
};

}

TEST_F(RunningWorldTest, TheWorldsKeysReachTheMenuAndTheTools)
{
    EXPECT_EQ(world_current_map(), 9);
    for (int item : { item_id::compass, item_id::woodaxe })
        add_item(item);
    screen.on_char('\t');
    EXPECT_EQ(hero_state.selected_tool(), item_id::compass);
    // Enter (13) uses the tool that Tab last selected. The first Tab picks the compass and the
    // next one the woodaxe, which is why the same key gives two different messages.
    screen.on_char(13);
    EXPECT_EQ(message(), "The needle spins around erratically.") << "the farmhouse is not map 0";
    (void)read_messages();

    screen.on_char('\t');
    screen.on_char(13);
    EXPECT_EQ(message(), "You must be in a forest to cut wood.");
    (void)read_messages();
    // No further Tab is sent, so the woodaxe stays selected and only the map differs from the
    // refused try above.
    ASSERT_TRUE(screen.enter_map({ 43, 0, 0 }));
    screen.on_char(13);
    EXPECT_EQ(current_screen, &screen);
    // In the forest the wood is the prize of a battle at the hero's next idle moment.
    EXPECT_EQ(encounter_pending, 1);
    EXPECT_NE(battle_reward_item, 0);
    EXPECT_NE(battle_reward_text, nullptr);
    encounter_pending = 0;
    clear_battle_reward();

    screen.on_char(27);
    EXPECT_EQ(current_screen, &world_menu);
    world_menu.on_choice(0);
    EXPECT_EQ(current_screen, world_menu.status_window) << "the in-game menu has the world's entries";
}

TEST_F(RunningWorldTest, AContinuedGameWakesAtItsRestPlace)
{
    hero_state.set_rest_kind(RestKind::safe_bed);
    hero_state.set_rest_place(0, 8, 15);
    hero_state.set_rest_time(static_cast<uint32_t>(start_time - 5 * 3600));
    hero_state.set_health(20);
    EXPECT_TRUE(resume_and_wake(screen));
    EXPECT_EQ(screen.current_map, 0);
    EXPECT_EQ(screen.hero_column(), 8);
    EXPECT_EQ(screen.hero_row(), 15);
    EXPECT_EQ(hero_state.health(), 100u);
    EXPECT_EQ(read_messages(), std::vector<std::string>({ "Good morning!", "You feel somewhat rested." }));
    EXPECT_EQ(current_screen, &screen);

    // Only the kind is passed. The place comes from the attached screen, where waking left the
    // hero at 8, 15 on map 0.
    rest_and_save(RestKind::free_bed);
    EXPECT_EQ(hero_state.rest_map(), 0);
    EXPECT_EQ(hero_state.rest_column(), 8);
    EXPECT_EQ(hero_state.rest_row(), 15) << "a rest records where the world has the hero";
}

TEST_F(RunningWorldTest, TheEndOfABattleMovesTheHeroAsTheMapAndTheStorySay)
{
    ASSERT_NE(battle_world, nullptr);
    EXPECT_EQ(battle_world->world_screen(), &screen);
    EXPECT_FALSE(battle_world->retreats_to_entry()) << "the farmhouse keeps an escaped hero where he is";

    // A cave sends him back to the tile he came in on, as a warp does.
    ASSERT_TRUE(screen.enter_map({ 10, 4, 6 }));
    // Moved by hand off the entry tile 4, 6, so that coming back to it shows the arrival tile is
    // kept apart from his present one.
    screen.hero.column = 9;
    screen.hero.row = 3;
    flee_count = 3;
    EXPECT_TRUE(battle_world->retreats_to_entry());
    battle_world->return_to_entry_tile();
    EXPECT_EQ(screen.current_map, 10);
    EXPECT_EQ(screen.hero_column(), 4);
    EXPECT_EQ(screen.hero_row(), 6);
    EXPECT_EQ(flee_count, 0);
    EXPECT_EQ(current_screen, &screen) << "no transition of its own";
    EXPECT_EQ(hero_state.rest_kind(), RestKind::quicksave);
    EXPECT_EQ(hero_state.rest_map(), 10);
    EXPECT_TRUE(folder.exists("playerdata/quicksave0007.qm"));

    // A story death wakes him in his bed on map 9.
    battle_world->wake_after_death();
    EXPECT_EQ(screen.current_map, 9);
    EXPECT_EQ(screen.hero_column(), 1);
    EXPECT_EQ(screen.hero_row(), 2);
    EXPECT_EQ(screen.hero_facing(), Direction::down);
    // TearDown detaches once more, so detaching has to work with no screen attached.
    detach_world_screen();
    EXPECT_EQ(battle_world, nullptr);
}
