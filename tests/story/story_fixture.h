#pragma once

// The real world screen with the story's content: a new story game of save number 7 in a fresh
// player folder at a fixed wall-clock time, the hero in the farm house at (4,3) facing right.
// Helpers press keys and run ticks as the frame loop would and read the windows a player reads.

#include "base/random_range.h"
#include "base/seams.h"
#include "shell/screens/keyboard.h"
#include "shell/screens/run_state.h"
#include "shell/windows/long_text_window.h"
#include "shell/windows/message_box.h"
#include "shell/windows/talk_window.h"
#include "state/game_clock.h"
#include "state/hero_state.h"
#include "state/save_files.h"
#include "state/settings.h"
#include "story/story_content.h"
#include "tests/shell/screens/driver/screen_driver.h"
#include "tests/state/fake_wall_clock.h"
#include "tests/support/player_folder.h"
#include "world/map_content.h"
#include "world/running_world.h"
#include "world/world_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace story_fixture {

constexpr time_t start_time = 1766000000;

// The story's content, and after it on each map what a test adds.
class ContentWithExtras : public MapContent {
public:
    using Builder = std::function<std::unique_ptr<MapObject>()>;

    void create_objects(const Map& map, std::vector<std::unique_ptr<MapObject>>& objects) override
    {
        story_content.create_objects(map, objects);
        for (const auto& [number, build] : extras)
            if (number == map.number)
                objects.push_back(build());
    }

    std::vector<std::pair<int, Builder>> extras;
};

class StoryWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clear_settings();
        start_fake_game_clock(start_time);
        new_hero_state();
        save_number = 7;
        story_variant = 1;
        whistle_ticks = 0;
        seed_random(12345);
        install_story_content();
        map_content = &content;
        current_screen = nullptr;
        world = std::make_unique<WorldScreen>();
        attach_world_screen(*world);
        current_screen = world.get();
    }
    void TearDown() override
    {
        detach_world_screen();
        world.reset();
        map_content = nullptr;
        current_screen = nullptr;
        save_number = -1;
        for (int& button : direction_buttons)
            button = 0;
        reset_seams();
    }

    // One tick of whatever is current: the world's step, or a window's update.
    void tick()
    {
        if (current_screen && current_screen != world.get())
            current_screen->update();
        else
            world->step();
    }

    // Ticks until the hero stands still with nothing pending, or a window opened.
    void run_until_still(int limit = 600)
    {
        for (int ticks = 0; ticks < limit; ++ticks) {
            tick();
            if (current_screen != world.get())
                return;
            if (!world->hero.walking && world->hero.pause == 0 && !world->busy())
                return;
        }
    }

    // A direction key pressed and let go: the hero walks one tile.
    void walk(Direction direction)
    {
        direction_buttons[direction_number(direction)] = 1;
        tick();
        direction_buttons[direction_number(direction)] = 0;
        run_until_still();
    }

    // SPACE on the world: the objects in front of the hero act at its next step.
    void press_space()
    {
        world->on_char(' ');
        world->step();
    }

    // The hero stands on a tile of the current map, facing a way.
    void stand_at(int64_t column, int64_t row, Direction facing)
    {
        world->hero.column = column;
        world->hero.row = row;
        world->hero.facing = facing;
    }

    // The text window on top, or null.
    static TextWindow* text_window() { return dynamic_cast<TextWindow*>(current_screen); }

    // Every line of the text window on top, page by page, as the player reads them with SPACE
    // until it closes; each page's lines end with "|". The window that follows it is not read.
    static std::vector<std::string> read_speech()
    {
        std::vector<std::string> lines;
        TextWindow* const window = text_window();
        for (int guard = 0; window && current_screen == window && guard < 100; ++guard) {
            window->on_char(' '); // shows the page whole
            for (int i = 0; i < window->page_line_count(); ++i)
                lines.push_back(window->page_lines()[i]);
            lines.push_back("|");
            window->on_char(' '); // the next page, or closes
        }
        return lines;
    }

    // Ticks until a text window is on top (after a warp's fade); false when none came.
    bool tick_until_text_window(int limit = 600)
    {
        for (int ticks = 0; ticks < limit && !text_window(); ++ticks)
            tick();
        return text_window() != nullptr;
    }

    // The lines of a speech as one text: lines joined by a blank, pages by " | ".
    static std::string speech_text()
    {
        std::string text;
        for (const std::string& line : read_speech()) {
            if (line.empty())
                continue; // the padding of a page
            if (!text.empty())
                text += " ";
            text += line;
        }
        if (text.size() >= 2 && text.compare(text.size() - 2, 2, " |") == 0)
            text.resize(text.size() - 2);
        else if (text == "|")
            text.clear();
        return text;
    }

    static std::string message()
    {
        const auto* box = dynamic_cast<MessageBox*>(current_screen);
        return box && box->text ? box->text : "";
    }

    ScreenDriver driver;
    PlayerFolder folder;
    ContentWithExtras content;
    std::unique_ptr<WorldScreen> world;
};

}
