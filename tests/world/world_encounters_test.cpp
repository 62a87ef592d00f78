// The world screen's steps, idle moments and warps as the encounter rules see them.

#include "encounter_world_fixtures.h"
#include "tests/support/player_folder.h"
#include "world/hero_world.h"
#include "world/running_world.h"
#include "world/world_screen.h"

#include <gtest/gtest.h>

namespace {

class WorldEncounters : public EncounterWorldTest {
protected:
    void SetUp() override
    {
        EncounterWorldTest::SetUp();
        new_hero_state();
        // Built here and not as a plain member, so that the base fixture and the new hero state
        // are in place before its constructor runs.
        world = std::make_unique<WorldScreen>();
        attach_world_screen(*world);
        current_screen = world.get();
    }
    void TearDown() override
    {
        // Both the attachment and current_screen refer to the world, so they are cleared before
        // reset destroys it.
        detach_world_screen();
        current_screen = nullptr;
        world.reset();
        EncounterWorldTest::TearDown();
    }

    PlayerFolder folder;
    std::unique_ptr<WorldScreen> world;
};

TEST_F(WorldEncounters, AStepRollsForABattleWhereTheHeroArrives)
{
    ASSERT_TRUE(world->enter_map({ 43, 0, 0 }));
    // The forest: 1 in 4.
    script_next_state(5);
    // The state 5 misses the roll and the state 4 below hits it. The return value tells whether a
    // battle began on arrival, and one that did leaves nothing pending.
    EXPECT_FALSE(world->hero_arrived());
    EXPECT_TRUE(battles.starts.empty());
    script_next_state(4);
    EXPECT_TRUE(world->hero_arrived());
    ASSERT_EQ(battles.starts.size(), 1u);
    EXPECT_EQ(battles.starts[0].battle, PreparedBattle::forest);
    EXPECT_EQ(last_opened_screen, &battles.screen);
    EXPECT_FALSE(world->encounter_pending());
}

TEST_F(WorldEncounters, APendingBattleHoldsTheHeroAndStartsAtHisIdleMoment)
{
    ASSERT_TRUE(world->enter_map({ 43, 1, 1 }));
    // A find asks for the battle; the hero is held until it starts.
    hero_world->set_battle_reward(1, "You found a herb!");
    // Asking only marks the battle as pending. It starts in the hero's own step below, once he is
    // idle.
    hero_world->request_encounter();
    EXPECT_TRUE(world->encounter_pending());
    EXPECT_TRUE(battles.starts.empty());
    world->hero.step(*world);
    EXPECT_FALSE(world->encounter_pending());
    ASSERT_EQ(battles.starts.size(), 1u);
    EXPECT_EQ(battles.starts[0].battle, PreparedBattle::forest);
    EXPECT_EQ(battle_reward_item, 1) << "handed over only by the victory window";
}

TEST_F(WorldEncounters, WarpsForgetTheEscapes)
{
    ASSERT_TRUE(world->enter_map({ 0, 4, 4 }));
    flee_count = 3;
    EXPECT_TRUE(world->warp_to({ 1, 2, 2 }));
    EXPECT_EQ(flee_count, 0);
    flee_count = 2;
    // The second way to warp: scheduling only notes the target, and performing it moves the hero.
    // The count is set again first, because the warp above has already cleared it.
    world->schedule_warp(0, 4, 4, Direction::none);
    world->perform_pending_warp();
    EXPECT_EQ(flee_count, 0);
}

TEST_F(WorldEncounters, SpellBattlesDecideWhereTheMapEdgeLeads)
{
    // The world passes on the builder's own answer. Sailing off map 54 depends on it, since the
    // way to the first cave is open only while spell battles can be built.
    EXPECT_FALSE(world->builder_accepts());
    builder->spells = true;
    EXPECT_TRUE(world->builder_accepts());
    int32_t* word = &hero_state.words[HeroState::first_spell_word];
    EXPECT_TRUE(world->start_spell_battle(1, word));
    EXPECT_EQ(battles.starts.back().battle, PreparedBattle::zone);
    // The statue is given by its number, and the builder turns statue 0 into boss 22.
    EXPECT_TRUE(world->statue_battle(0, &hero_state.words[HeroState::first_statue_word]));
    EXPECT_EQ(builder->calls.back(), "boss 22");
}

} // namespace
