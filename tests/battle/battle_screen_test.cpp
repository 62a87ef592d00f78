#include "battle/battle_screen.h"

#include "base/random_range.h"
#include "battle/battle.h"
#include "battle/battle_rewards.h"
#include "battle/enemy_list.h"
#include "battle/prepared_battles.h"
#include "battle/scene/hero_actor.h"
#include "battle/session_battles.h"
#include "shell/windows/system_menu.h"
#include "tests/battle/model_fixtures.h"
#include "tests/battle/outcome_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace outcome_fixture;

// Seeds the generator so that its next random_range (n) is the value.
void seed_next_draw_to(uint32_t n, uint32_t value)
{
    // Seeds are tried from 1 upwards. The trial draw uses up the seed's first value, so the seed
    // that fits is set a second time. The value must be one the range can give, or the loop never
    // ends; the callers ask for 1 up to n.
    for (int64_t seed = 1;; ++seed) {
        seed_random(seed);
        if (random_range(n) == value) {
            seed_random(seed);
            return;
        }
    }
}

// The real battle screen over a stand-in world, fighting the model's forest battle over fake
// questions.
class BattleScreenTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        ASSERT_TRUE(driver.started());
        battle_world = &world;
        current_study_registry = &registry;
        new_hero_state();
        // This has to be in place before a battle is pushed, since the hero in the battle takes
        // his health from here: the opening test reads the 40 back from him.
        hero_state.set_health(40);
        hero_state.set_gold(100);
        world.reset(&screen);
        current_screen = &world.screen;
    }
    void TearDown() override
    {
        // These pointers lead to members of the fixture, which is destroyed after each test. The
        // reward and flee_count are globals too, and a left-over flee_count would change the range
        // of the next test's escape roll.
        battle_world = nullptr;
        current_study_registry = nullptr;
        clear_battle_reward();
        flee_count = 0;
        ModelTest::TearDown();
    }

    // The battle over n questions pushed over the world, its opening sweep run.
    void open_battle(int questions)
    {
        // Questions are made only while there are none, so a later call keeps the old ones and
        // ignores its argument. The escape cases clear items and batch first to get new ones.
        if (items.empty())
            make_items(questions);
        battle.start(nullptr, &batch, nullptr, nullptr, nullptr);
        screen.push_over(&world.screen, &battle);
        // The sweep takes 90 ticks. The bound keeps a stuck sweep from hanging the test, and the
        // assertion below then reports it.
        for (int i = 0; i < 90 && current_screen != &screen; ++i)
            current_screen->update();
        ASSERT_EQ(current_screen, &screen);
    }
    // One tick of the current screen as the frame step runs it, with its children.
    void frame_tick(int count = 1)
    {
        // The pointer is read again on each pass, so when a tick opens another screen the
        // remaining ticks go to that one, and a null pointer ends the loop.
        for (int i = 0; i < count && current_screen; ++i)
            current_screen->update_tree();
    }
    // Frame ticks until the test holds; false after the limit.
    bool frame_until(const std::function<bool()>& test, int limit = 5000)
    {
        for (int i = 0; i < limit; ++i) {
            if (test())
                return true;
            frame_tick();
        }
        // The last tick of the loop may have been the one that made the test true, so it is asked
        // once more.
        return test();
    }
    // The first question is targeted and free to be answered.
    void until_answerable()
    {
        ASSERT_TRUE(frame_until([&] { return target() != nullptr && presenter.takes_keys(); }));
        // This wait uses target() without a null check, so it must follow the one above, which
        // ends only once there is a target.
        ASSERT_TRUE(frame_until([&] { return !hero().is_busy() && !target()->is_busy(); }));
    }
    void choose_run()
    {
        screen.on_char(27);
        ASSERT_EQ(current_screen, &screen.action_menu);
        // Choosing to run only leaves a request behind. The countdown starts on the screen's next
        // tick, so callers that need it running tick once afterwards.
        screen.action_menu.on_choice(0);
        ASSERT_EQ(current_screen, &screen);
    }

    ScreenDriver driver;
    PlayerFolder folder;
    StandInWorld world;
    LevelRegistry registry;
    StorylessBattleScreen screen;
};

TEST_F(BattleScreenTest, ABattleOpensOverTheWorldThroughTheSweepWithTheHerosHealth)
{
    registry.level_value = 6;
    make_items(2);
    battle.start(nullptr, &batch, nullptr, nullptr, nullptr);
    // The three flags are set as if left over from an earlier battle; their sum of 0 after the
    // push shows that opening clears them all.
    screen.battle_finished = 1;
    screen.escape_pending = 1;
    screen.run_requested = 1;
    screen.push_over(&world.screen, &battle);
    ASSERT_EQ(current_screen, &screen.start_transition);
    EXPECT_EQ(screen.start_transition.target(), &screen);
    EXPECT_EQ(screen.start_transition.below_screen, &world.screen);
    EXPECT_EQ(screen.parent, &world.screen);
    EXPECT_EQ(screen.battle, &battle);
    EXPECT_EQ(screen.battle_finished + screen.escape_pending + screen.run_requested, 0);
    EXPECT_EQ(hero().health(), 40);
    EXPECT_EQ(battle.outcome(), &screen.outcome());
    EXPECT_EQ(screen.outcome().level_at_start, 6);
    EXPECT_EQ(&screen.battle_scene(), &battle.scene());
    // After 89 ticks the sweep is still current and the 90th hands over to the battle, which is
    // the bound open_battle relies on.
    for (int i = 0; i < 89; ++i)
        current_screen->update();
    EXPECT_EQ(current_screen, &screen.start_transition);
    current_screen->update();
    EXPECT_EQ(current_screen, &screen);
}

TEST_F(BattleScreenTest, TheTargetsAnswerBoxIsTheOnlyChildExceptDuringTheCountdown)
{
    open_battle(2);
    EXPECT_EQ(screen.child_count(), 0) << "no target yet";
    until_answerable();
    EXPECT_EQ(screen.target_trainer(), &presenter);
    ASSERT_EQ(screen.child_count(), 1);
    EXPECT_EQ(screen.child_at(0), &presenter.first_box);
    EXPECT_EQ(screen.child_at(1), nullptr);
    choose_run();
    frame_tick();
    EXPECT_EQ(screen.escape_pending, 1);
    EXPECT_EQ(screen.child_count(), 0) << "no answer can be typed while he runs";
    screen.on_char(27);
    EXPECT_EQ(screen.escape_pending, 0);
    EXPECT_EQ(current_screen, &screen) << "ESC in the countdown cancels it and opens no menu";
    EXPECT_EQ(screen.child_count(), 1);
    // Once the battle is over no question is shown.
    hero().set_health(0);
    // No tick is needed between the health reaching 0 and these checks: the target and the
    // children are worked out when they are asked for.
    EXPECT_EQ(screen.target_trainer(), nullptr);
    EXPECT_EQ(screen.child_count(), 0);
}

TEST_F(BattleScreenTest, TheActionMenuRunsCastsOpensTheSystemMenuOrCancels)
{
    open_battle(1);
    screen.on_char('x');
    EXPECT_EQ(current_screen, &screen) << "only ESC is the screen's";
    screen.on_char(27);
    BattleActionMenu& menu = screen.action_menu;
    ASSERT_EQ(current_screen, &menu);
    EXPECT_EQ(menu.parent, &screen);
    EXPECT_EQ(menu.selection, 0);
    EXPECT_EQ(menu.entry_count, 4);
    EXPECT_STREQ(menu.entries[1], "Cast");

    // The box gets the battle screen as its parent, not the menu, so the key that closes it leads
    // straight back to the battle. The system menu further down has the action menu as its parent
    // and returns there instead.
    menu.on_choice(1);
    ASSERT_EQ(current_screen, &screen.no_spells_box);
    EXPECT_STREQ(screen.no_spells_box.text, "No spells prepared.");
    EXPECT_EQ(screen.no_spells_box.parent, &screen);
    screen.no_spells_box.on_char(' ');
    EXPECT_EQ(current_screen, &screen);

    screen.on_char(27);
    menu.on_choice(2);
    ASSERT_EQ(current_screen, &system_menu);
    EXPECT_EQ(system_menu.parent, &menu);
    system_menu.on_char(27);
    EXPECT_EQ(current_screen, &menu) << "the action menu stayed open under it";

    menu.on_choice(3);
    EXPECT_EQ(current_screen, &screen);
    EXPECT_EQ(screen.run_requested, 0);
}

TEST_F(BattleScreenTest, TheCountdownLastsThreeSecondsAndCanBeCancelledAndStartedAfresh)
{
    open_battle(3);
    choose_run();
    EXPECT_EQ(screen.run_requested, 1);
    EXPECT_EQ(screen.escape_pending, 0) << "it starts at the next tick";
    frame_tick();
    EXPECT_EQ(screen.escape_pending, 1);
    EXPECT_EQ(screen.escape_ticks, 360);
    // These ticks bring the first countdown well below 360, so finding 360 after the second start
    // proves that it was not resumed.
    frame_tick(100);
    screen.on_char(27);
    EXPECT_EQ(screen.escape_pending, 0);
    frame_tick(10);
    choose_run();
    frame_tick();
    EXPECT_EQ(screen.escape_ticks, 360) << "a fresh countdown";
    // The roll comes 361 ticks after the tick that started the countdown.
    seed_next_draw_to(16, 1);
    // From 360 it takes 360 ticks to reach 0, and the roll falls on the tick that finds 0 there,
    // hence 361. That is three seconds of 120 ticks and one tick more.
    int ticks = 0;
    while (current_screen == &screen && ticks < 1000) {
        frame_tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 361);
    EXPECT_EQ(current_screen, &screen.outcome().got_away_window);
}

TEST_F(BattleScreenTest, TheEscapeRollFailsAboveTwelveOfSixteenAndGrowsHarderWithEachEscape)
{
    // The draw runs from 1 to 16 plus the number of earlier escapes, and 12 or less gets away.
    // With no escapes that is 12 in 16; after four it is 12 in 20, so 13 fails in both.
    const struct {
        int32_t flee;
        uint32_t draw;
        bool gets_away;
    } cases[] = {
        { 0, 1, true },
        { 0, 12, true },
        { 0, 13, false },
        { 0, 16, false },
        { 4, 12, true },
        { 4, 13, false },
        { 4, 20, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flee << " " << c.draw);
        items.clear();
        batch.clear();
        open_battle(2);
        hero().set_health(23);
        flee_count = c.flee;
        // A pending escape with no ticks left makes the very next tick roll, which skips the menu
        // and the countdown. The seed is set last, after the opening, so that no earlier draw can
        // use it up.
        screen.escape_pending = 1;
        screen.escape_ticks = 0;
        seed_next_draw_to(static_cast<uint32_t>(c.flee) + 16, c.draw);
        frame_tick();
        EXPECT_EQ(screen.escape_pending, 0);
        if (c.gets_away) {
            EXPECT_EQ(current_screen, &screen.outcome().got_away_window);
            EXPECT_TRUE(battle.is_finished());
            EXPECT_FALSE(hero_actor().is_placed()) << "the hero has left the scene";
            EXPECT_EQ(screen.target_trainer(), nullptr) << "and nothing is asked any more";
            EXPECT_EQ(screen.child_count(), 0);
            // In the first case the hero's state still held 40 when the battle's hero was set to
            // 23, so finding 23 here shows that getting away carries his health back.
            EXPECT_EQ(hero_state.word(HeroState::health_word), 23);
            EXPECT_EQ(flee_count, c.flee + 1);
        } else {
            EXPECT_EQ(current_screen, &screen.no_escape_box);
            EXPECT_STREQ(screen.no_escape_box.text, "Couldn't escape!");
            screen.no_escape_box.on_char(' ');
            EXPECT_EQ(current_screen, &screen) << "the battle goes on";
            EXPECT_FALSE(battle.is_finished());
        }
    }
}

TEST_F(BattleScreenTest, TheCountdownShowsFourThenThreeTwoOneWithDroppingDots)
{
    // The digit is ticks / 120 + 1, and the remainder / 30 is the number of dots left, which
    // vanish from the left. For 300 that gives 300 / 120 + 1 = 3 and 60 / 30 = 2 dots; for 360 the
    // remainder is 0, so the 4 stands alone.
    const struct {
        int32_t ticks;
        const char* text;
    } cases[] = {
        { 360, "      4" },
        { 359, ". . . 3" },
        { 300, "  . . 3" },
        { 270, "    . 3" },
        { 240, "      3" },
        { 239, ". . . 2" },
        { 119, ". . . 1" },
        { 0, "      1" },
    };
    for (const auto& c : cases) {
        char text[16];
        escape_countdown_text(c.ticks, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.ticks;
    }
}

TEST_F(BattleScreenTest, ABeatenHeroDiesOnceHisActorIsIdleAndNeverGetsAway)
{
    open_battle(1);
    until_answerable();
    // The last slime has fallen while the blow that beats the hero still plays.
    ASSERT_EQ(presenter.type("a0"), AnswerGrade::perfect);
    ASSERT_TRUE(tick_until([&] { return model().is_won(); }));
    // Three ends now compete: the model is won, the hero has no health, and an escape is due with
    // a roll that would succeed. The hurt motion keeps his actor busy, so even his death has to
    // wait until it is over.
    hero().set_health(0);
    (void)hero_actor().hurt();
    screen.escape_pending = 1;
    screen.escape_ticks = 0;
    seed_next_draw_to(16, 1);
    frame_tick();
    EXPECT_EQ(current_screen, &screen) << "no victory and no escape while he falls";
    EXPECT_EQ(screen.escape_pending, 0);
    ASSERT_TRUE(frame_until([&] { return current_screen != &screen; }, 1000));
    EXPECT_EQ(current_screen, &screen.outcome().died_window.death_fade);
    EXPECT_EQ(screen.battle_finished, 1);
    EXPECT_FALSE(battle.is_finished()) << "death leaves the battle as it stands";
    EXPECT_EQ(flee_count, 0);
}

TEST_F(BattleScreenTest, RunChosenWhileTheLastSlimeFallsEndsInVictoryOnly)
{
    open_battle(1);
    until_answerable();
    ASSERT_EQ(presenter.type("a0"), AnswerGrade::perfect);
    choose_run();
    bool got_away = false;
    // The run was requested right after the last answer, so both ends are under way. 2000 ticks
    // reach far beyond the 361 a roll needs, and the flag remembers a getaway window even if
    // another screen replaces it later.
    for (int i = 0; i < 2000; ++i) {
        frame_tick();
        got_away = got_away || current_screen == &screen.outcome().got_away_window;
    }
    EXPECT_FALSE(got_away);
    EXPECT_EQ(current_screen, &screen.outcome().won_window) << "the battle keeps ticking under it";
    EXPECT_EQ(screen.battle_finished, 1);
    EXPECT_EQ(screen.escape_pending, 0);
    EXPECT_EQ(flee_count, 0);
    // The fixture gave him 100 gold, so this battle paid 1.
    EXPECT_EQ(hero_state.gold(), 101u);
    EXPECT_EQ(hero_state.word(HeroState::health_word), 40);
}

TEST_F(BattleScreenTest, TheLighterStepUnderTheKanjiWindowHandsNoEndToTheOutcome)
{
    open_battle(1);
    hero().set_health(0);
    // With no health left a normal tick would end the battle, as the single frame_tick below
    // shows. Fifty of these lighter steps must leave battle_finished at 0, or the death would open
    // over the window they run beneath.
    for (int i = 0; i < 50; ++i)
        screen.update_tree_secondary();
    EXPECT_EQ(current_screen, &screen);
    EXPECT_EQ(screen.battle_finished, 0);
    frame_tick();
    EXPECT_EQ(current_screen, &screen.outcome().died_window.death_fade);
}

TEST_F(BattleScreenTest, TheSameScreenAndBattleServeTheNextBattleAfresh)
{
    open_battle(1);
    until_answerable();
    ASSERT_EQ(presenter.type("a0"), AnswerGrade::perfect);
    ASSERT_TRUE(frame_until([&] { return current_screen == &screen.outcome().won_window; }));
    // Keys are sent until the window gives way, so the test does not depend on how many it takes.
    while (current_screen == &screen.outcome().won_window)
        screen.outcome().won_window.on_char(' ');
    ASSERT_TRUE(frame_until([&] { return current_screen == &world.screen; }));
    EXPECT_EQ(screen.battle_finished, 1);

    // A second battle on the same objects: every flag and the hero begin anew.
    hero_state.set_health(9);
    open_battle(1);
    EXPECT_EQ(screen.battle_finished, 0);
    EXPECT_EQ(hero().health(), 9);
    EXPECT_TRUE(hero_actor().is_placed());
    until_answerable();
    EXPECT_EQ(screen.child_count(), 1);
}

TEST(SessionBattles, ASessionBuildsOneScreenAndFiveBattlesAndFreesThemAll)
{
    EXPECT_EQ(battle_screen, nullptr);
    ASSERT_TRUE(create_story_battles());
    ASSERT_NE(battle_screen, nullptr);
    // The two creating functions differ in the outcome they give the screen, and the casts here
    // and below tell which one was built. The first set is freed before the second is made,
    // because both use the same globals.
    EXPECT_NE(dynamic_cast<StoryBattleOutcome*>(&battle_screen->outcome()), nullptr);
    for (Battle* b : { static_cast<Battle*>(forest_battle), static_cast<Battle*>(plain_battle),
             static_cast<Battle*>(boat_battle), static_cast<Battle*>(water_battle),
             static_cast<Battle*>(zone_battle) }) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->outcome(), nullptr);
        EXPECT_FALSE(b->is_finished());
    }
    EXPECT_EQ(forest_battle->scene().background_entry(), GridBattleStage::forest_background);
    EXPECT_EQ(plain_battle->scene().background_entry(), GridBattleStage::plain_background);
    EXPECT_EQ(water_battle->scene().background_entry(), WaterBattleStage::water_background);
    free_battles();
    ASSERT_TRUE(create_battles());
    EXPECT_NE(dynamic_cast<StorylessBattleOutcome*>(&battle_screen->outcome()), nullptr);
    free_battles();
    EXPECT_EQ(prepared_battles, nullptr);
    for (const void* global :
        { static_cast<const void*>(battle_screen), static_cast<const void*>(forest_battle),
            static_cast<const void*>(plain_battle), static_cast<const void*>(boat_battle),
            static_cast<const void*>(water_battle), static_cast<const void*>(zone_battle) })
        EXPECT_EQ(global, nullptr);
}

TEST_F(BattleScreenTest, TheWorldStartsThePreparedBattlesThroughTheSessionsScreen)
{
    ASSERT_TRUE(create_battles());
    ASSERT_NE(prepared_battles, nullptr);
    EXPECT_TRUE(prepared_battles->has_battle_screen());
    EXPECT_EQ(prepared_battles->battle_screen(), battle_screen);
    for (PreparedBattle kind : { PreparedBattle::forest, PreparedBattle::plain, PreparedBattle::boat,
             PreparedBattle::water, PreparedBattle::zone })
        EXPECT_TRUE(prepared_battles->has_battle(kind));

    make_items(2);
    BattleSources sources;
    sources.batch = &batch;
    prepared_battles->start_terrain_battle(PreparedBattle::water, sources);
    EXPECT_EQ(battle_screen->battle, water_battle);
    EXPECT_EQ(water_battle->question_batch(), &batch);
    EXPECT_EQ(battle_screen->parent, &world.screen);
    EXPECT_EQ(current_screen, &battle_screen->start_transition);

    // The water battle's sweep is cut short by hand, so that the zone battle opens from the world
    // as well.
    current_screen = &world.screen;
    EnemyList enemies;
    prepared_battles->start_zone_battle(&enemies);
    EXPECT_EQ(battle_screen->battle, zone_battle);
    EXPECT_EQ(zone_battle->enemy_list(), &enemies);
    for (int i = 0; i < 90; ++i)
        current_screen->update();
    ASSERT_EQ(current_screen, battle_screen);
    current_screen->update();
    EXPECT_EQ(current_screen, &battle_screen->outcome().won_window) << "an empty list is won at once";
    // The pointer still leads into the outcome of battle_screen, which free_battles deletes, so it
    // is cleared first. The check after the last push also relies on it being null here.
    current_screen = nullptr;
    free_battles();
    // Without the session's battles nothing starts, and the prize of the battle is dropped.
    battle_reward_item = 5;
    screen.push_over(&world.screen, nullptr);
    EXPECT_EQ(current_screen, nullptr);
    EXPECT_EQ(battle_reward_item, 0);
}

}
