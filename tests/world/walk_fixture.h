#pragma once

// A world for the walking tests: the real maps, story content that places the objects a test
// asks for, and helpers that press keys and run ticks as the frame loop would.

#include "base/random_range.h"
#include "shell/screens/keyboard.h"
#include "shell/screens/run_state.h"
#include "state/hero_state.h"
#include "state/save_files.h"
#include "world/map_content.h"
#include "world/map_object_kinds.h"
#include "world/script_action.h"
#include "world/world_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// An action that counts its runs.
class CountingAction : public ScriptAction {
public:
    void run(WorldScreen& context) override
    {
        ++runs;
        if (then)
            then(context);
    }

    int runs = 0;
    std::function<void(WorldScreen&)> then;
};

// Each map's objects come from the builders a test placed on it, in order.
class PlacedContent : public MapContent {
public:
    using Builder = std::function<std::unique_ptr<MapObject>()>;

    void create_objects(const Map& map, std::vector<std::unique_ptr<MapObject>>& objects) override
    {
        if (const auto found = builders.find(map.number); found != builders.end())
            for (const Builder& build : found->second)
                objects.push_back(build());
    }

    std::map<int, std::vector<Builder>> builders;
};

// A world whose encounter call points count their calls; a pending encounter holds while
// `pending` is set and starts (clearing it) when asked at an idle moment.
class CountingWorld : public WorldScreen {
public:
    bool run_pending_encounter() override
    {
        ++idle_asks;
        if (!pending)
            return false;
        pending = false;
        ++encounters;
        return true;
    }
    bool encounter_pending() const override { return pending; }
    bool maybe_encounter() override
    {
        ++after_step_asks;
        return false;
    }
    bool statue_battle(int32_t statue, int32_t* word) override
    {
        battles.push_back({ statue, word });
        return true;
    }
    bool start_spell_battle(int32_t spell, int32_t* word) override
    {
        spells.push_back({ spell, word });
        return true;
    }

    bool pending = false;
    int idle_asks = 0;
    int after_step_asks = 0;
    int encounters = 0;
    std::vector<std::pair<int32_t, int32_t*>> battles;
    std::vector<std::pair<int32_t, int32_t*>> spells;
};

class WalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        new_hero_state();
        map_content = &content;
        whistle_ticks = 0;
        story_variant = 1;
        save_number = -1;
        seed_random(12345);
        current_screen = nullptr;
    }
    void TearDown() override
    {
        map_content = nullptr;
        current_screen = nullptr;
        save_number = -1;
        for (int& button : direction_buttons)
            button = 0;
    }

    template <typename Object, typename... Arguments> void place(int map, Arguments... arguments)
    {
        content.builders[map].push_back([=]() { return std::make_unique<Object>(arguments...); });
    }

    // One tick of whatever is current: the world's step, or a transition over it.
    static void tick(WorldScreen& world)
    {
        if (current_screen && current_screen != &world)
            current_screen->update();
        else
            world.step();
    }

    // Ticks until the hero stands still on the current world with nothing pending; the ticks run.
    static int run_until_still(WorldScreen& world, int limit = 600)
    {
        int ticks = 0;
        while (ticks < limit) {
            tick(world);
            ++ticks;
            const bool world_current = !current_screen || current_screen == &world;
            if (world_current && !world.hero.walking && world.hero.pause == 0 && !world.busy())
                break;
        }
        return ticks;
    }

    // A direction key pressed and let go at once: its button is set for the next tick.
    static int press(WorldScreen& world, Direction direction)
    {
        direction_buttons[direction_number(direction)] = 1;
        return run_until_still(world);
    }

    // Ticks until the hero's tile changes (or the limit); the ticks it took.
    static int ticks_to_next_tile(WorldScreen& world, Direction held, int limit = 100)
    {
        const int64_t column = world.hero.column;
        const int64_t row = world.hero.row;
        int ticks = 0;
        while (ticks < limit && world.hero.column == column && world.hero.row == row) {
            direction_buttons[direction_number(held)] = 1;
            tick(world);
            ++ticks;
        }
        direction_buttons[direction_number(held)] = 0;
        return ticks;
    }

    static void give(int slot, int32_t item) { hero_state.set_inventory_item(slot, item); }

    // The boat is owned and lies on a map at a tile.
    static void own_boat(int32_t map, int32_t column, int32_t row, Direction facing = Direction::right)
    {
        hero_state.set_word(HeroState::boat_owned_word, 1);
        hero_state.set_word(HeroState::boat_map_word, map);
        hero_state.set_word(HeroState::boat_column_word, column);
        hero_state.set_word(HeroState::boat_row_word, row);
        hero_state.set_word(HeroState::boat_facing_word, direction_number(facing));
    }

    PlacedContent content;
};
