// Battles inside whole sessions, run headless: an encounter in the storyless forest pushes the
// battle screen over the world; the player escapes through the action menu and the countdown,
// or dies, and the outcome's screens carry him back to the world or out of the session.

#include "base/random_range.h"
#include "battle/battle.h"
#include "battle/battle_rewards.h"
#include "battle/battle_screen.h"
#include "battle/session_battles.h"
#include "gametypes/game_type.h"
#include "gametypes/game_type_registry.h"
#include "gametypes/session_runs.h"
#include "shell/screens/run_state.h"
#include "shell/screens/transition_screen.h"
#include "shell/windows/message_box.h"
#include "state/hero_state.h"
#include "tests/gametypes/session_driver.h"
#include "world/current_world.h"
#include "world/encounter_triggers.h"
#include "world/world_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Compares addresses first and falls back to dynamic_cast, so a battle's own screens get their
// specific names before the general "transition" or "box: " can apply. The scripts and the
// expected sequences both depend on these strings.
std::string battle_screen_name(Screen* screen)
{
    if (!screen)
        return "none";
    if (screen == current_world)
        return "world";
    // Outside a battle this pointer is null, and the screens compared below are reached through
    // it.
    if (battle_screen) {
        BattleOutcome& outcome = battle_screen->outcome();
        if (screen == battle_screen)
            return "battle";
        if (screen == &battle_screen->start_transition)
            return "sweep";
        if (screen == &battle_screen->action_menu)
            return "action menu";
        if (screen == &battle_screen->no_escape_box)
            return "couldn't escape";
        if (screen == &outcome.got_away_window)
            return "got away";
        if (screen == &outcome.leave_transition)
            return "wipe";
        if (screen == &outcome.died_window.death_fade)
            return "death fade";
        if (screen == &outcome.died_window)
            return "died";
    }
    if (dynamic_cast<TransitionScreen*>(screen))
        return "transition";
    // A box may have no text, and adding a null pointer to a std::string is undefined, hence the
    // empty fallback.
    if (auto* box = dynamic_cast<MessageBox*>(screen))
        return std::string("box: ") + (box->text ? box->text : "");
    return "other";
}

// Drops the screens that can come again while the player retries an escape, so that the order
// of the rest can be compared.
std::vector<std::string> without_retries(const std::vector<std::string>& seen)
{
    // For example battle, action menu, couldn't escape, battle, action menu, got away becomes
    // battle, got away.
    std::vector<std::string> kept;
    for (const std::string& name : seen) {
        if (name == "couldn't escape" || name == "action menu")
            continue;
        // Dropping the menu and the refusal box leaves repeated battles side by side, and these
        // merge into one.
        if (name == "battle" && !kept.empty() && kept.back() == "battle")
            continue;
        kept.push_back(name);
    }
    return kept;
}

class SessionBattleTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the framework skip the test body, so no session runs on a
        // driver that did not start.
        ASSERT_TRUE(session.started());
        session.name_of = battle_screen_name;
        // A fixed seed gives the random draws the same start in each test.
        seed_random(2468);
        // A global that outlasts a test. It is cleared on both sides because the escape test
        // expects exactly 1.
        flee_count = 0;
    }
    void TearDown() override { flee_count = 0; }
    // The cast is to a reference, so a title that belongs to another kind of game type throws
    // std::bad_cast rather than giving null.
    const StorylessGameType& storyless_type(const char* title) const
    {
        for (int i = 0; i < registry.count(); ++i)
            if (std::string(registry.at(i)->title()) == title)
                return dynamic_cast<const StorylessGameType&>(*registry.at(i));
        ADD_FAILURE() << title;
        return dynamic_cast<const StorylessGameType&>(*registry.at(0));
    }

    SessionDriver session;
    GameTypeRegistry registry;
};

TEST_F(SessionBattleTest, AnEncounterInTheForestIsEscapedThroughTheActionMenuBackToTheWorld)
{
    int battles = 0;
    bool quitting = false;
    int32_t health_in_battle = 0;
    // The driver passes in the current screen, and the script answers with a key, or 0 for none.
    // The captured flags tell the first visit to the world from the return after the battle.
    session.script = [&](Screen* current) -> int {
        const std::string name = battle_screen_name(current);
        if (name == "world" && battles == 0) {
            battles = 1;
            EXPECT_TRUE(request_encounter());
            return 0;
        }
        // The flag keeps the quit key from being sent again if the world comes up once more.
        if (name == "world" && battles == 1 && !quitting) {
            quitting = true;
            return SDLK_RETURN; // the storyless hero's quit item
        }
        // Escape is pressed only while no escape is pending; after a refusal this branch opens the
        // menu again.
        if (name == "battle" && battle_screen->escape_pending == 0) {
            // Copied out now because the battle screen is gone by the time the session returns.
            health_in_battle = battle_screen->battle->hero().health();
            return SDLK_ESCAPE;
        }
        if (name == "action menu")
            return SDLK_RETURN; // "Run", the first entry
        if (name == "couldn't escape" || name == "got away" || name.rfind("box: ", 0) == 0)
            return SDLK_SPACE;
        if (name == "other")
            return SDLK_RETURN;
        return 0;
    };
    start_storyless_session(storyless_type("Storyless: Hiragana"));

    // Only the first seven names are compared, up to the return to the world; what follows belongs
    // to quitting.
    const std::vector<std::string> seen = without_retries(session.screens_seen);
    ASSERT_GE(seen.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 7),
        (std::vector<std::string> { "transition", "world", "sweep", "battle", "got away", "wipe", "world" }));
    EXPECT_EQ(flee_count, 1) << "one recent escape";
    EXPECT_GT(health_in_battle, 0);
    EXPECT_EQ(current_screen, nullptr);
    EXPECT_EQ(battle_screen, nullptr) << "the session freed its battles";
}

// Dying is forced by setting the hero's health to 0, so this test does not depend on how a fight
// goes. No escape is tried, so the full list of screens can be compared without filtering.
TEST_F(SessionBattleTest, DeathInAStorylessGameEndsTheSessionAfterTheQuip)
{
    bool started = false;
    int keys_on_died = 0;
    session.script = [&](Screen* current) -> int {
        const std::string name = battle_screen_name(current);
        if (name == "world" && !started) {
            started = true;
            EXPECT_TRUE(request_encounter());
            return 0;
        }
        if (name == "battle") {
            battle_screen->battle->hero().set_health(0);
            return 0;
        }
        if (name == "died") {
            // Counts how often the script is asked for a key on this screen, which shows that one
            // key press is not enough to leave it.
            ++keys_on_died;
            return 'x';
        }
        return 0;
    };
    start_storyless_session(storyless_type("Storyless: Katakana"));
    EXPECT_EQ(session.screens_seen,
        (std::vector<std::string> { "transition", "world", "sweep", "battle", "death fade", "died" }));
    EXPECT_EQ(keys_on_died, 2) << "the first key shows a quip, the second ends the session";
    // The stored health ends at 1 although the hero in the battle was set to 0.
    EXPECT_EQ(hero_state.word(HeroState::health_word), 1);
    EXPECT_EQ(current_screen, nullptr);
    EXPECT_EQ(battle_screen, nullptr);
}

}
