#pragma once

#include "battle/battle_outcome.h"
#include "battle/battle_rewards.h"
#include "battle/battle_world.h"
#include "learning/study_registry.h"
#include "render/draw_target.h"
#include "shell/screens/run_state.h"
#include "state/hero_state.h"
#include "tests/shell/screens/driver/screen_driver.h"
#include "tests/support/player_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The ends of battles over stand-ins of the world and the battle screen: screens that fill the
// frame with one colour, a world that records the moves the outcome asks for, and a registry
// whose progress level a test sets.
namespace outcome_fixture {

constexpr uint32_t battle_colour = 0x305070;
constexpr uint32_t world_colour = 0x207020;
constexpr uint32_t entry_tile_colour = 0x70A0F0;

class ColourScreen : public ModalScreen {
public:
    explicit ColourScreen(uint32_t colour)
        : colour(colour)
    {
    }
    void draw() override { fill_rect_colour(0xFF000000 | colour); }
    void update() override { ++updates; }

    uint32_t colour;
    int updates = 0;
};

class StandInWorld final : public BattleWorld {
public:
    Screen* world_screen() override { return &screen; }
    bool retreats_to_entry() const override { return retreat; }
    void return_to_entry_tile() override
    {
        ++entry_returns;
        closed_window_at_return = current_screen == battle;
        flee_count = 0;
        screen.colour = entry_tile_colour;
    }
    void wake_after_death() override
    {
        map = 9;
        dream.open_over(&screen);
    }
    void reset(ModalScreen* battle_screen)
    {
        battle = battle_screen;
        screen.colour = world_colour;
        retreat = false;
        map = 20;
        entry_returns = 0;
        closed_window_at_return = false;
    }

    ColourScreen screen { world_colour };
    MessageBox dream { "You had a strange dream." };
    ModalScreen* battle = nullptr;
    bool retreat = false;
    int64_t map = 20;
    int entry_returns = 0;
    bool closed_window_at_return = false;
};

class LevelRegistry final : public StudyRegistry {
public:
    Deck* deck_a() override { return nullptr; }
    StudyRecordBook* book() override { return nullptr; }
    long level() override { return level_value; }

    long level_value = 1;
};

inline bool is_death_quip(const std::string& line)
{
    for (int i = 0; i < death_quip_count; ++i)
        if (line == battle_messages[i])
            return true;
    return false;
}

class OutcomeTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(driver.started());
        battle_world = &world;
        current_study_registry = &registry;
    }
    void TearDown() override
    {
        battle_world = nullptr;
        current_study_registry = nullptr;
        clear_battle_reward();
        battle_reward_text = nullptr;
        victory_hook_text = nullptr;
        flee_count = 0;
    }

    // A battle screen over the world, as a story or a storyless session shows it.
    void start_battle(bool story)
    {
        story_ = story;
        new_hero_state();
        hero_state.set_health(30);
        hero_state.set_word(HeroState::experience_word, 20);
        session_ended = 0;
        clear_battle_reward();
        flee_count = 0;
        world.reset(&battle_screen);
        battle_screen.updates = 0;
        current_screen = &world.screen;
        battle_screen.open_over(&world.screen);
        outcome().note_start_level();
    }
    BattleOutcome& outcome()
    {
        if (story_)
            return story_outcome;
        return storyless_outcome;
    }
    bool is_outcome_window(const Screen* screen)
    {
        return screen == &outcome().died_window || screen == &outcome().won_window
            || screen == &outcome().got_away_window;
    }
    // The line of each window in turn, SPACE on each, until no window of the outcome is current;
    // the fade before "You died." runs first.
    std::vector<std::string> read_every_line()
    {
        std::vector<std::string> lines;
        while (current_screen == &outcome().died_window.death_fade)
            current_screen->update();
        for (int guard = 0; guard < 50 && is_outcome_window(current_screen); ++guard) {
            MessageBox* box = static_cast<MessageBox*>(static_cast<ModalScreen*>(current_screen));
            lines.push_back(box->text);
            box->on_char(' ');
            if (current_screen == box)
                box->update();
        }
        return lines;
    }
    // Ticks while a transition is current.
    void run_transitions()
    {
        for (int guard = 0; guard < 1000 && current_screen && dynamic_cast<TransitionScreen*>(current_screen);
             ++guard)
            current_screen->update();
    }
    // Ticks the current screen until the screen is current; how many ticks that took.
    int ticks_until_current(const Screen* screen, int limit = 1000)
    {
        for (int i = 0; i < limit; ++i) {
            if (current_screen == screen)
                return i;
            current_screen->update();
        }
        return -1;
    }

    ScreenDriver driver;
    PlayerFolder folder;
    StandInWorld world;
    LevelRegistry registry;
    ColourScreen battle_screen { battle_colour };
    StorylessBattleOutcome storyless_outcome;
    StoryBattleOutcome story_outcome;

private:
    bool story_ = false;
};

}
