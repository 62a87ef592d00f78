/*
 * Follows a battle from its last moment back to the world or the start menu. Calling died(),
 * got_away() or won() changes the hero state and opens a window over the battle screen; keys then
 * step through its lines, and the last one starts the way out. Tests read the lines first and run
 * the transitions afterwards, because some effects, such as dropping the reward, happen only on
 * that way. Hero state, flee count, reward variables and current screen are shared globals, so
 * start_battle() sets the stage anew for each case.
 */
#include "battle/battle_outcome.h"

#include "base/random_range.h"
#include "battle/battle_rewards.h"
#include "battle/battle_world.h"
#include "learning/study_registry.h"
#include "render/draw_target.h"
#include "shell/screens/run_state.h"
#include "state/hero_state.h"
#include "state/inventory.h"
#include "state/item_ids.h"
#include "tests/battle/outcome_fixture.h"
#include "tests/render/surface_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace outcome_fixture;

class BattleOutcomeTest : public OutcomeTest { };

int64_t lost_gold_store()
{
    // The lost gold is spread over two words of the hero state. Widening the first one makes the
    // addition run in 64 bits.
    return int64_t { hero_state.word(HeroState::first_lost_gold_word) }
    + hero_state.word(HeroState::second_lost_gold_word);
}

// How each battle ends: what the hero state holds afterwards, the lines shown (SPACE on each)
// and where the player is once the transitions have run.
TEST_F(BattleOutcomeTest, EachEndWritesTheHeroStateShowsItsLinesAndLeadsOn)
{
    enum class End { storyless_death, story_death, escape, escape_home, victory };
    enum class After { start_menu, dream_over_world, world };
    const struct Case {
        const char* name;
        End end;
        bool story;
        // Deaths do not hand this over, since died() takes no health and leaves the hero with 1. A
        // victory with -2 ends at 0, so a negative value is not stored.
        int32_t health; // what the battle hands over
        uint32_t gold_before;
        int32_t flee_before;
        uint32_t reward; // victory: gold and experience 7
        int32_t levels; // victory: the registry's rise
        int32_t health_after;
        // For a rolled loss this is the gold left after the toll of 1, the upper limit that the
        // result must stay below. From 500 gold that is 499, and a roll of 1 to 50 leaves 449 to
        // 498.
        uint32_t gold_after; // within its band when the loss is rolled
        int32_t experience_after;
        // An escape adds one, the return to the entry tile clears the count, a victory takes one
        // off but stops at 0, and a death leaves it alone.
        int32_t flee_after;
        int64_t map_after;
        std::vector<std::string> lines; // "#" stands for the rolled loss, "?" for a quip
        After after;
    } cases[] = {
        { "storyless death", End::storyless_death, false, 0, 57, 2, 0, 0, 1, 0, 20, 2, 20,
            { "You died.", "?" }, After::start_menu },
        { "story death", End::story_death, true, -4, 57, 2, 0, 0, 1, 0, 20, 2, 9, { "You died.", "?" },
            After::dream_over_world },
        { "escape", End::escape, true, 12, 500, 0, 0, 0, 12, 499, 20, 1, 20,
            { "Got away!", "You lost # gold!" }, After::world },
        { "escape to the entry tile", End::escape_home, true, 12, 500, 3, 0, 0, 12, 499, 20, 0, 20,
            { "Got away!", "You lost # gold!" }, After::world },
        { "escape without gold", End::escape, true, 5, 0, 0, 0, 0, 5, 0, 20, 1, 20, { "Got away!" },
            After::world },
        { "escape with exactly 10000 gold and no boat", End::escape, true, 5, 10000, 0, 0, 0, 5, 10000, 20, 1,
            20, { "Got away!" }, After::world },
        { "victory", End::victory, true, 33, 95, 2, 30, 0, 33, 125, 27, 1, 20,
            { "You won!", "You gained 30 gold!" }, After::world },
        { "victory with a level up", End::victory, false, 33, 10, 0, 30, 2, 33, 40, 27, 0, 20,
            { "You won!", "Level up!", "You gained 30 gold!" }, After::world },
        { "victory without gold", End::victory, true, -2, 10, 1, 0, 1, 0, 10, 27, 0, 20,
            { "You won!", "Level up!" }, After::world },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_battle(c.story);
        hero_state.set_gold(c.gold_before);
        flee_count = c.flee_before;
        world.retreat = c.end == End::escape_home;
        registry.level_value = 4;
        // The starting level has to be noted before the registry rises, because the levels gained
        // are the difference between the two: 4 noted and 6 at the end make 2.
        outcome().note_start_level();
        registry.level_value = 4 + c.levels;
        switch (c.end) {
        case End::storyless_death:
        case End::story_death:
            outcome().died(&battle_screen);
            break;
        case End::escape:
        case End::escape_home:
            outcome().got_away(&battle_screen, c.health, 1);
            break;
        case End::victory:
            outcome().won(&battle_screen, c.health, c.reward, 7);
            break;
        }
        const std::vector<std::string> lines = read_every_line();
        // The loop indexes both lists, so a difference in length has to end the test here.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            if (c.lines[i] == "?") {
                EXPECT_TRUE(is_death_quip(lines[i])) << lines[i];
            } else if (c.lines[i].find('#') != std::string::npos) {
                // The roll is worked back from the gold that is left: 500 before and 470 after
                // give 500 - 1 - 470 = 29, the number the line must show.
                const std::string lost = std::to_string(c.gold_before - 1 - hero_state.gold());
                std::string expected = c.lines[i];
                expected.replace(expected.find('#'), 1, lost);
                EXPECT_EQ(lines[i], expected);
                EXPECT_GE(hero_state.gold(), c.gold_after - 50);
                EXPECT_LT(hero_state.gold(), c.gold_after);
            } else {
                EXPECT_EQ(lines[i], c.lines[i]);
            }
        }
        // The player arrives only after the wipes and fades, so the screen and the map are
        // compared after they have run.
        run_transitions();
        switch (c.after) {
        case After::start_menu:
            EXPECT_EQ(session_ended, 1);
            EXPECT_EQ(current_screen, nullptr);
            break;
        case After::dream_over_world:
            EXPECT_EQ(current_screen, &world.dream);
            EXPECT_EQ(world.dream.parent, &world.screen);
            break;
        case After::world:
            EXPECT_EQ(current_screen, &world.screen);
            break;
        }
        EXPECT_EQ(hero_state.word(HeroState::health_word), c.health_after);
        // A rolled loss has no single right value and was checked against its band above.
        if (c.lines.back().find('#') == std::string::npos) {
            EXPECT_EQ(hero_state.gold(), c.gold_after);
        }
        EXPECT_EQ(hero_state.word(HeroState::experience_word), c.experience_after);
        EXPECT_EQ(flee_count, c.flee_after);
        EXPECT_EQ(world.map, c.map_after);
    }
}

TEST_F(BattleOutcomeTest, DeathTakesTheGoldIntoTheStoreOneEggAndTheMeals)
{
    for (uint32_t gold : { 0u, 1234u }) {
        start_battle(false);
        hero_state.set_gold(gold);
        // The store is compared by its growth, so it does not matter what start_battle() left in
        // it.
        const int64_t store = lost_gold_store();
        add_item(item_id::egg);
        // Two eggs tell a loss of one from a loss of all of them.
        add_item(item_id::egg);
        hero_state.set_word(HeroState::meals_word, 3);
        hero_state.set_stewpot_used(true);
        outcome().died(&battle_screen);
        EXPECT_EQ(hero_state.word(HeroState::health_word), 1);
        EXPECT_EQ(hero_state.gold(), 0u);
        EXPECT_EQ(lost_gold_store(), store + gold);
        EXPECT_EQ(item_count(item_id::egg), 1);
        EXPECT_EQ(hero_state.meals(), 0);
        EXPECT_FALSE(hero_state.stewpot_used());
    }
}

TEST_F(BattleOutcomeTest, TheBattleFadesIntoRedThenBlackBeforeYouDiedShows)
{
    start_battle(false);
    outcome().died(&battle_screen);
    DiedWindow& window = outcome().died_window;
    ASSERT_EQ(current_screen, &window.death_fade);
    EXPECT_EQ(window.death_fade.target(), &window);
    EXPECT_EQ(window.parent, &battle_screen);
    const struct {
        int tick;
        uint32_t pixel;
    } frames[] = { { 0, battle_colour }, { 120, 0x660000 }, { 240, 0x000000 } };
    // The fade passes from the battle's picture to dark red at its middle and to black at tick
    // 240.
    for (const auto& frame : frames) {
        window.death_fade.tick = frame.tick;
        draw_screen_tree(current_screen);
        EXPECT_EQ(rgb_at(draw_target, 5, 5), frame.pixel) << frame.tick;
    }
    // The drawing checks moved the tick by hand; it goes back to 0 so that the full length of the
    // fade is counted.
    window.death_fade.tick = 0;
    EXPECT_EQ(ticks_until_current(&window), 240);
    draw_screen_tree(current_screen);
    EXPECT_EQ(rgb_at(draw_target, 5, 5), 0x000000u) << "the window stands on black";
    // Keys end the window only after the quip; ticks before that change nothing.
    window.on_char('x');
    for (int i = 0; i < 10; ++i)
        window.update();
    EXPECT_EQ(current_screen, &window);
    // The first key brought up the quip, so this one, escape, closes the window, and without a
    // story that ends the session with no screen left.
    window.on_char(27);
    window.update();
    EXPECT_EQ(current_screen, nullptr);
}

TEST_F(BattleOutcomeTest, TheEscapeLossIsRolledInBandsOfTheGoldLeftAfterTheToll)
{
    const struct {
        uint32_t gold; // before the toll of 1
        // The band depends on the gold after the toll: above 1000 it is 100, above 100 it is 50,
        // above 10 it is 10, and from 1 to 10 the loss is exactly 1. The rows stand on both sides
        // of each limit: 1002 leaves 1001, 1001 leaves 1000.
        uint32_t band; // the roll's range; 0: exactly 1, 1 below 0 gold
    } cases[] = {
        { 1002, 100 },
        { 1001, 50 },
        { 102, 50 },
        { 101, 10 },
        { 12, 10 },
        { 11, 0 },
        { 2, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        start_battle(true);
        hero_state.set_gold(c.gold);
        seed_random(4242);
        // The same seed is used for the prediction and for the escape, which works only while this
        // roll is the first draw got_away() makes.
        const uint32_t expected = c.band > 0 ? random_range(c.band) : 1;
        seed_random(4242);
        outcome().got_away(&battle_screen, 10, 1);
        EXPECT_EQ(outcome().got_away_window.gold_lost, expected);
        EXPECT_EQ(hero_state.gold(), c.gold - 1 - expected);
        EXPECT_EQ(hero_state.word(HeroState::first_lost_gold_word), 99999) << "the store is full already";
    }
    // One gold: the toll takes it, and the roll sees none.
    start_battle(true);
    hero_state.set_gold(1);
    outcome().got_away(&battle_screen, 10, 1);
    EXPECT_EQ(outcome().got_away_window.loss, 0);
    EXPECT_EQ(hero_state.gold(), 0u);
}

TEST_F(BattleOutcomeTest, TheGotAwayWindowTakesOnlySpaceAndRunsNoBattleTick)
{
    start_battle(true);
    hero_state.set_gold(500);
    outcome().got_away(&battle_screen, 10, 1);
    GotAwayWindow& window = outcome().got_away_window;
    ASSERT_EQ(current_screen, &window);
    // Escape, return and a letter are all ignored here, unlike in the window after a death, and
    // the update is not passed on to the battle below.
    for (int key : { 27, 13, int { 'x' } })
        window.on_char(key);
    window.update();
    EXPECT_EQ(current_screen, &window);
    EXPECT_STREQ(window.text, "Got away!");
    EXPECT_EQ(battle_screen.updates, 0);
}

TEST_F(BattleOutcomeTest, WithTheRetreatFlagTheHeroIsMovedBetweenTheSnapshotsOfOneTransition)
{
    start_battle(true);
    world.retreat = true;
    flee_count = 4;
    outcome().got_away(&battle_screen, 10, 1);
    // The escape itself still counts as a flight, 4 to 5; the count is cleared only when the key
    // press moves the hero.
    EXPECT_EQ(flee_count, 5);
    outcome().got_away_window.on_char(' ');
    ASSERT_EQ(current_screen, &outcome().leave_transition) << "no second transition of the warp";
    EXPECT_EQ(world.entry_returns, 1);
    EXPECT_EQ(world.closed_window_at_return, true) << "the window closed before the move";
    EXPECT_EQ(flee_count, 0);
    // The wipe runs from the battle to the world at the entry tile.
    draw_screen_tree(current_screen);
    EXPECT_EQ(rgb_at(draw_target, 400, 300), battle_colour);
    // At tick 40 the wipe is complete and shows the world. The tick is then set back so that its
    // length can be counted from the start.
    outcome().leave_transition.tick = 40;
    draw_screen_tree(current_screen);
    EXPECT_EQ(rgb_at(draw_target, 25, 30), entry_tile_colour);
    outcome().leave_transition.tick = 0;
    EXPECT_EQ(ticks_until_current(&world.screen), 40);
}

TEST_F(BattleOutcomeTest, TheWonWindowHandsOverTheRewardItemTheHookAndKeepsTheBattleMoving)
{
    const struct {
        const char* name;
        uint32_t gold;
        int levels;
        bool reward_item;
        bool room;
        bool hook;
        // The lines keep a fixed order: level, gold, item, lack of room, hook. Parts that do not
        // apply are left out, and a level that fell by one shows no line at all.
        std::vector<std::string> lines;
    } cases[] = {
        { "all of it", 12, 1, true, true, true,
            { "You won!", "Level up!", "You gained 12 gold!", "You found a Herb!", "The statue cracked!" } },
        { "no room", 12, 0, true, false, false,
            { "You won!", "You gained 12 gold!", "You found a Herb!", "But you have no room to carry it." } },
        { "nothing but the item", 0, 0, true, true, false, { "You won!", "You found a Herb!" } },
        { "nothing but the hook", 0, -1, false, false, true, { "You won!", "The statue cracked!" } },
        { "two levels show one level up", 0, 2, false, false, false, { "You won!", "Level up!" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_battle(true);
        // The bag is filled with a different item, so that the count of herbs stays 0 when the
        // reward finds no room.
        if (!c.room)
            for (int slot = 0; slot < HeroState::inventory_size; ++slot)
                hero_state.set_inventory_item(slot, item_id::herb + 1);
        battle_reward_item = c.reward_item ? item_id::herb : 0;
        battle_reward_text = "You found a Herb!";
        int32_t statue_word = 0;
        // The global points at this local object, so the hook has to be used and the pointer
        // cleared before the row ends; reading every line does both.
        FlagReward hook;
        hook.flag_word = &statue_word;
        victory_hook = c.hook ? &hook : nullptr;
        victory_hook_text = "The statue cracked!";
        registry.level_value = 3;
        outcome().note_start_level();
        registry.level_value = 3 + c.levels;
        outcome().won(&battle_screen, 20, c.gold, 1);
        EXPECT_EQ(outcome().won_window.levels_gained, c.levels);

        // The battle keeps its ticks under the window, keys aside.
        outcome().won_window.on_char('x');
        outcome().won_window.update();
        // Two updates of the window have to reach the battle screen as two, while the key pressed
        // before them must not count as a tick.
        outcome().won_window.update();
        EXPECT_EQ(battle_screen.updates, 2);
        EXPECT_EQ(read_every_line(), c.lines);
        EXPECT_EQ(item_count(item_id::herb), c.reward_item && c.room ? 1 : 0);
        EXPECT_EQ(statue_word, c.hook ? 1 : 0);
        EXPECT_EQ(current_screen, &outcome().leave_transition);
        EXPECT_EQ(battle_reward_item, 0) << "the way back drops the reward";
        EXPECT_EQ(victory_hook, nullptr);
    }
}

TEST_F(BattleOutcomeTest, TheGoldCapKeepsTheGoldButTheWindowShowsTheWholeReward)
{
    start_battle(true);
    hero_state.set_word(HeroState::gold_cap_word, 1000);
    hero_state.set_gold(990);
    // The sum 990 + 4000000000 still fits 32 unsigned bits, so the cap is met without wrapping.
    // The reward is larger than a signed number holds, and the line has to print it unsigned.
    outcome().won(&battle_screen, 5, 4000000000u, 0);
    EXPECT_EQ(hero_state.gold(), 1000u);
    EXPECT_EQ(read_every_line(), (std::vector<std::string> { "You won!", "You gained 4000000000 gold!" }));
}

TEST_F(BattleOutcomeTest, ExperienceStopsAtTheLargestNumberTheSaveHolds)
{
    start_battle(true);
    // Adding 7 here would pass the limit by 4 and wrap to a negative value, so the sum has to stop
    // at the maximum.
    hero_state.set_word(HeroState::experience_word, INT32_MAX - 3);
    outcome().won(&battle_screen, 5, 0, 7);
    EXPECT_EQ(hero_state.word(HeroState::experience_word), INT32_MAX);
}

TEST_F(BattleOutcomeTest, AStoryDeathDropsTheRewardAndAStorylessOneKeepsIt)
{
    for (bool story : { true, false }) {
        start_battle(story);
        battle_reward_item = item_id::herb;
        outcome().died(&battle_screen);
        (void)read_every_line();
        // The reward is looked at only after the whole way out, where the two kinds of death part:
        // one leads to the dream, the other ends the session.
        run_transitions();
        EXPECT_EQ(battle_reward_item, story ? 0 : item_id::herb) << story;
    }
}

}
