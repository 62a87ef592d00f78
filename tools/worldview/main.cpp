// worldview FOLDER [MAP COLUMN ROW NAME]...: with the built data files, builds the world screen
// of a new game, stands the hero on each place in turn and writes the frame into FOLDER
// (default: the working directory) as NAME.bmp. Without places it draws the storyless forest,
// the farmhouse and two views of the home island, then plays three moves with the world's own
// steps and keys: the hero half-way along the farm path, aboard the boat off the west coast,
// and a warp through the farmhouse door half-way through its cross-fade. Run it under a real
// display (Xvfb) to see the frames as the window shows them.

#include "shell/screens/keyboard.h"
#include "state/hero_state.h"
#include "tools/viewer/viewer.h"
#include "world/frame_tables.h"
#include "world/world_screen.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct View {
    int64_t map;
    int64_t column;
    int64_t row;
    std::string name;
};

// Holds a direction for a number of ticks of the world (or of the transition over it).
void hold(WorldScreen& world, Direction direction, int ticks)
{
    for (int i = 0; i < ticks; ++i) {
        direction_buttons[direction_number(direction)] = 1;
        if (current_screen && current_screen != &world)
            current_screen->update();
        else
            world.step();
    }
    direction_buttons[direction_number(direction)] = 0;
}

// The three moves, each from a fresh new game with its own world.
void draw_moves()
{
    {
        WorldScreen world;
        current_screen = &world;
        (void)world.enter_map({ 0, 12, 8 });
        // One tick to start, ten updates of 2 pixels: half a tile toward the village.
        hold(world, Direction::right, 11);
        world.draw();
        present_and_write_frame("hero_walking");
    }
    {
        WorldScreen world;
        current_screen = &world;
        (void)world.enter_map({ 0, 6, 5 });
        // Two tiles west onto the boat, then five updates of sailing.
        hold(world, Direction::left, 21 + 20 + 5);
        world.draw();
        present_and_write_frame("hero_on_boat");
    }
    {
        WorldScreen world;
        current_screen = &world;
        (void)world.enter_map({ 0, 8, 15 });
        // Up onto the farmhouse door, then 20 of the cross-fade's 40 ticks.
        hold(world, Direction::up, 21);
        hold(world, Direction::none, 20);
        if (current_screen)
            current_screen->draw();
        present_and_write_frame("warp_crossfade");
        current_screen = nullptr;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        frame_folder = argv[1];
    std::vector<View> views;
    for (int i = 2; i + 3 < argc; i += 4)
        views.push_back(
            { std::atoll(argv[i]), std::atoll(argv[i + 1]), std::atoll(argv[i + 2]), argv[i + 3] });
    const bool default_views = views.empty();
    if (default_views)
        views = { { 43, 0, 0, "world_map43" }, { 9, 4, 3, "world_map9" }, { 0, 9, 9, "world_map0_west" },
            { 0, 26, 10, "world_map0_east" } };

    if (!start_viewer(WorldData::required))
        return 1;
    // A ship owner's new game: the boat lies off the island's west coast.
    new_hero_state();
    hero_state.set_word(HeroState::gold_word, 120);
    hero_state.set_word(HeroState::boat_owned_word, 1);
    hero_state.set_word(HeroState::boat_map_word, 0);
    hero_state.set_word(HeroState::boat_column_word, 4);
    hero_state.set_word(HeroState::boat_row_word, 5);
    hero_state.set_word(HeroState::boat_facing_word, 4);
    {
        WorldScreen world;
        world.hero.facing = Direction::down;
        for (const View& view : views) {
            if (!world.enter_map({ view.map, view.column, view.row })) {
                std::fprintf(stderr, "the world has no map %lld\n", static_cast<long long>(view.map));
                continue;
            }
            world.draw();
            present_and_write_frame(view.name);
        }
    }
    if (default_views)
        draw_moves();
    stop_viewer();
    return 0;
}
