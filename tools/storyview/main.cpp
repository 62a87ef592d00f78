// storyview [FOLDER]: with the built data files, plays the farm house of a new story game on the
// world screen and writes each frame into FOLDER (default: the working directory) as a BMP file:
// the house with its objects, the brother's speech that his script opens, the fire's meal, the
// brother's bed, the bed's rest prompt, and the waking after a death. Run it under a real display
// (Xvfb) to see the frames as the window shows them.

#include "shell/screens/keyboard.h"
#include "shell/screens/run_state.h"
#include "shell/windows/text_window.h"
#include "state/hero_state.h"
#include "state/inventory.h"
#include "story/story_content.h"
#include "tools/viewer/viewer.h"
#include "world/map_object_kinds.h"
#include "world/world_screen.h"

#include <cstdio>
#include <string>

namespace {

// Ticks of whatever is current, as the frame loop runs them.
void run_ticks(WorldScreen& world, int ticks, Direction held = Direction::none)
{
    for (int i = 0; i < ticks; ++i) {
        if (held != Direction::none)
            direction_buttons[direction_number(held)] = 1;
        if (current_screen && current_screen != &world)
            current_screen->update();
        else
            world.step();
    }
    if (held != Direction::none)
        direction_buttons[direction_number(held)] = 0;
}

// Reads the window on top to its end with SPACE, as the player would.
void read_to_end()
{
    for (int guard = 0; guard < 50; ++guard) {
        auto* window = dynamic_cast<TextWindow*>(current_screen);
        if (!window)
            return;
        window->on_char(' ');
    }
}

void stand(WorldScreen& world, int64_t column, int64_t row, Direction facing)
{
    world.hero.column = column;
    world.hero.row = row;
    world.hero.facing = facing;
}

// The brother, held in place for a talk.
void fetch_brother(WorldScreen& world, int64_t column, int64_t row)
{
    auto* brother = dynamic_cast<WanderingNpc*>(world.map_objects().back().get());
    if (!brother)
        return;
    brother->walking = false;
    brother->pixels_walked = 0;
    brother->wander_countdown = 100000;
    brother->set_tile(column, row);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        frame_folder = argv[1];
    if (!start_viewer(WorldData::required))
        return 1;
    install_story_content();
    new_hero_state();
    hero_state.set_gold(35);
    add_item(11); // the kitchen oil the brother wants first
    {
        WorldScreen world;
        current_screen = &world;
        run_ticks(world, 40);
        fetch_brother(world, 5, 3);
        shoot("farm_house");

        // SPACE at the brother: his script opens his speech over the world.
        stand(world, 4, 3, Direction::right);
        world.on_char(' ');
        run_ticks(world, 1);
        run_ticks(world, 400);
        shoot("brother_speech");
        read_to_end();

        // The fire serves breakfast.
        stand(world, 3, 3, Direction::up);
        world.on_char(' ');
        run_ticks(world, 1);
        run_ticks(world, 400);
        shoot("meals_speech");
        read_to_end();

        // The brother's bed.
        fetch_brother(world, 4, 4);
        stand(world, 5, 3, Direction::up);
        run_ticks(world, 40, Direction::up);
        run_ticks(world, 400);
        shoot("brothers_bed");
        read_to_end();

        // The hero's bed asks to rest.
        stand(world, 1, 3, Direction::up);
        run_ticks(world, 40, Direction::up);
        run_ticks(world, 20);
        shoot("rest_prompt");
        if (current_screen != &world && current_screen)
            current_screen->on_char(27);

        // Waking after a death.
        current_screen = &world;
        world.request_scripted_warp_2();
        run_ticks(world, 200);
        run_ticks(world, 400);
        shoot("waking_speech");
        current_screen = nullptr;
    }
    stop_viewer();
    return 0;
}
