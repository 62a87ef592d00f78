// worldview FOLDER [MAP COLUMN ROW NAME]...: with the built data files, builds the world screen
// of a new game, stands the hero on each place in turn and writes the frame into FOLDER
// (default: the working directory) as NAME.bmp. Without places it draws the storyless forest,
// the farmhouse and two views of the home island. Run it under a real display (Xvfb) to see
// the frames as the window shows them.

#include "base/seams.h"
#include "render/assets/data_files.h"
#include "render/draw_target.h"
#include "render/interface_pictures.h"
#include "render/world_graphics.h"
#include "shell/video/display.h"
#include "state/hero_state.h"
#include "world/frame_tables.h"
#include "world/world_screen.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The hero's walking set in his farm clothes.
constexpr int farm_clothes_look = 44;

struct View {
    int64_t map;
    int64_t column;
    int64_t row;
    std::string name;
};

bool save(const std::string& folder, const std::string& name)
{
    present_frame();
    const std::string path = folder + "/" + name + ".bmp";
    if (SDL_SaveBMP(draw_target, path.c_str()) != 0) {
        std::fprintf(stderr, "could not write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ".";
    std::vector<View> views;
    for (int i = 2; i + 3 < argc; i += 4)
        views.push_back(
            { std::atoll(argv[i]), std::atoll(argv[i + 1]), std::atoll(argv[i + 2]), argv[i + 3] });
    if (views.empty())
        views = { { 43, 0, 0, "world_map43" }, { 9, 4, 3, "world_map9" }, { 0, 9, 9, "world_map0_west" },
            { 0, 26, 10, "world_map0_east" } };

    set_data_folder(QM_BUILD_DIR);
    if (!init_sdl() || !load_interface_wad())
        return 1;
    build_interface_resources();
    if (!load_world_wad() || !load_world_graphics()) {
        std::fprintf(stderr, "jad.wad could not be loaded\n");
        return 1;
    }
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
        world.hero.frame_table = character_frame_tables[farm_clothes_look].data();
        world.hero.facing = Direction::down;
        for (const View& view : views) {
            if (!world.enter_map({ view.map, view.column, view.row })) {
                std::fprintf(stderr, "the world has no map %lld\n", static_cast<long long>(view.map));
                continue;
            }
            world.draw();
            save(folder, view.name);
        }
    }
    close_world_wad();
    close_interface_wad();
    video_quit();
    return 0;
}
