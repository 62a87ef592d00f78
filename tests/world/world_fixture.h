#pragma once

#include "base/seams.h"
#include "shell/screens/run_state.h"
#include "shell/screens/screen.h"
#include "shell/windows/message_box.h"
#include "state/game_clock.h"
#include "state/hero_state.h"
#include "state/save_files.h"
#include "state/settings.h"
#include "tests/shell/screens/driver/screen_driver.h"
#include "tests/state/fake_wall_clock.h"
#include "tests/support/player_folder.h"
#include "world/hero_world.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace world_fixture {

// A world of one map whose tiles the test sets, and a record of what was asked of it.
class FakeWorld : public HeroWorld, public Screen {
public:
    Screen* world_screen() override { return this; }
    int current_map() const override { return map; }
    int hero_column() const override { return column; }
    int hero_row() const override { return row; }
    Direction hero_facing() const override { return facing; }
    bool hero_aboard() const override { return aboard; }
    uint32_t terrain_at(int c, int r) const override
    {
        const auto found = tiles.find({ c, r });
        return found == tiles.end() ? 0 : found->second;
    }
    bool escape_blocked() const override { return blocked; }
    bool escape_allowed() const override { return allowed; }
    void warp_to_escape_point() override { ++escapes; }
    bool encounters_possible_here() const override { return encounters; }
    void request_encounter() override { ++encounter_requests; }
    void set_battle_reward(int item, const char* text) override
    {
        reward_item = item;
        reward_text = text;
    }
    void nudge_objects_in_front() override { ++nudges; }
    void draw() override { }

    int map = 5;
    int column = 10;
    int row = 8;
    Direction facing = Direction::down;
    bool aboard = false;
    std::map<std::pair<int, int>, uint32_t> tiles;
    bool blocked = false;
    bool allowed = false;
    bool encounters = true;
    int escapes = 0;
    int encounter_requests = 0;
    int reward_item = 0;
    std::string reward_text;
    int nudges = 0;
};

constexpr time_t start_time = 1766000000;

// A story game of save number 7 in a fresh player folder, at a fixed wall-clock time, with the
// fake world current.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clear_settings();
        start_fake_game_clock(start_time);
        new_hero_state();
        save_number = 7;
        hero_world = &world;
        current_screen = &world;
    }
    void TearDown() override
    {
        hero_world = nullptr;
        reset_seams();
    }

    // The text of the message box on top, or "" when no message box is current.
    static std::string message()
    {
        const auto* box = dynamic_cast<MessageBox*>(current_screen);
        return box && box->text ? box->text : "";
    }
    // Closes message boxes with SPACE as a player reads them, and returns their texts in order.
    static std::vector<std::string> read_messages()
    {
        std::vector<std::string> texts;
        for (int guard = 0; guard < 20; ++guard) {
            auto* box = dynamic_cast<MessageBox*>(current_screen);
            if (!box)
                break;
            texts.push_back(box->text);
            box->on_char(' ');
        }
        return texts;
    }

    ScreenDriver driver;
    PlayerFolder folder;
    FakeWorld world;
};

}
