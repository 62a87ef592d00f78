// Time to draw one world frame at 800x600 while the camera moves: the hero walks a loop round
// the home island and out over the sea, one pixel per frame, with the built data files'
// pictures. Prints the mean and the slowest frame, and the frame's floor: copying 800x600
// pixels once. Run with SDL_VIDEODRIVER=dummy for the drawing alone, or under a display.

#include "base/seams.h"
#include "bench/timing.h"
#include "render/assets/data_files.h"
#include "render/draw_target.h"
#include "render/interface_pictures.h"
#include "render/world_graphics.h"
#include "shell/video/display.h"
#include "state/hero_state.h"
#include "tools/viewer/viewer.h"
#include "world/frame_tables.h"
#include "world/world_screen.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

} // namespace

int main()
{
    if (!start_viewer(WorldData::required))
        return 1;
    new_hero_state();
    hero_state.set_word(HeroState::gold_word, 1234);
    double mean = 0;
    double slowest = 0;
    int frames = 0;
    {
        WorldScreen world;
        world.hero.frame_table = character_frame_tables[44].data();
        if (!world.enter_map({ 0, -10, 2 }))
            return 1;
        // Right along row 2, down, left along row 17, up: 40 pixels a tile, one pixel a frame.
        const struct {
            Direction facing;
            int tiles;
        } legs[] = { { Direction::right, 60 }, { Direction::down, 15 }, { Direction::left, 60 },
            { Direction::up, 15 } };
        std::vector<double> times;
        for (int lap = 0; lap < 3; ++lap)
            for (const auto& leg : legs)
                for (int tile = 0; tile < leg.tiles; ++tile) {
                    world.hero.facing = leg.facing;
                    world.hero.walking = true;
                    for (int pixel = 0; pixel < 40; ++pixel) {
                        world.hero.pixels_walked = pixel;
                        ++world.step_counter;
                        const Clock::time_point start = Clock::now();
                        world.draw();
                        times.push_back(us_since(start));
                    }
                    world.hero.walking = false;
                    world.hero.pixels_walked = 0;
                    world.hero.column += direction_dx(leg.facing, 1);
                    world.hero.row += direction_dy(leg.facing, 1);
                }
        // The first lap warms the caches.
        times.erase(times.begin(), times.begin() + static_cast<long>(times.size() / 3));
        for (const double t : times)
            mean += t;
        frames = static_cast<int>(times.size());
        mean /= frames;
        std::sort(times.begin(), times.end());
        slowest = times.back();
        std::printf(
            "world frame, 800x600, camera moving: mean %.1f us, median %.1f us, slowest %.1f us over %d "
            "frames (goal: under 1000 us)\n",
            mean, times[times.size() / 2], slowest, frames);
    }
    // The floor: one copy of a frame's pixels.
    std::vector<uint32_t> a(800 * 600, 1), b(800 * 600);
    double best_copy = 1e30;
    for (int i = 0; i < 200; ++i) {
        const Clock::time_point start = Clock::now();
        std::memcpy(b.data(), a.data(), a.size() * 4);
        best_copy = std::min(best_copy, us_since(start));
    }
    std::printf(
        "copying 800x600 pixels once: %.1f us (the frame takes %.1fx that)\n", best_copy, mean / best_copy);
    stop_viewer();
    return 0;
}
