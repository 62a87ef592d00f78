// One cross-fade frame at 800x600 beside a memcpy of the same 1.92 MB frame, both the best
// of many runs; the goal is within 3x of the copy. The colour fade and the path through the
// work picture (for a draw target of another format) are shown too.

#include "bench/timing.h"
#include "render/draw_target.h"
#include "shell/screens/transition_screen.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Each figure is the best of at least 20 runs over at least 300 ms.
constexpr std::chrono::milliseconds least_time { 300 };
constexpr int least_runs = 20;

void fill_random(Picture& picture, uint32_t seed)
{
    std::mt19937 random(seed);
    auto* pixels = static_cast<uint32_t*>(picture.surface()->pixels);
    for (int i = 0; i < 800 * 600; ++i)
        pixels[i] = random() & 0x00FFFFFF;
}

class Still : public Screen {
public:
    void draw() override { }
};

}

int main()
{
    fill_random(below_picture, 1);
    fill_random(over_picture, 2);
    // The back buffer the frame step draws into.
    SurfaceHandle back_buffer = make_surface(800, 600, false);
    SurfaceHandle argb_target = make_surface(800, 600, true);
    set_draw_target(back_buffer.get());

    Still still;
    BlendTransition fade(120);
    fade.parent = &still;
    fade.tick = 53;
    ColourFadeTransition colour_fade(0x000000, 60);
    colour_fade.parent = &still;
    colour_fade.tick = 31;

    std::vector<uint32_t> source(800 * 600, 0x123456), destination(800 * 600);
    const double copy_us = best_microseconds(
        [&] {
            std::memcpy(destination.data(), source.data(), source.size() * 4);
            asm volatile("" : : "r"(destination.data()) : "memory");
        },
        least_time, least_runs);
    const double fade_us = best_microseconds([&] { fade.draw(); }, least_time, least_runs);
    const double colour_us = best_microseconds([&] { colour_fade.draw(); }, least_time, least_runs);
    set_draw_target(argb_target.get());
    const double via_work_us = best_microseconds([&] { fade.draw(); }, least_time, least_runs);
    set_draw_target(back_buffer.get());

    printf("%-52s %9s %9s\n", "800x600 frame", "best us", "x memcpy");
    printf("%-52s %9.1f %9.2f\n", "memcpy of the frame (1.92 MB)", copy_us, 1.0);
    printf("%-52s %9.1f %9.2f   goal <= 3x\n", "cross-fade frame into the back buffer", fade_us,
        fade_us / copy_us);
    printf("%-52s %9.1f %9.2f\n", "colour-fade frame into the back buffer", colour_us, colour_us / copy_us);
    printf("%-52s %9.1f %9.2f\n", "cross-fade frame through the work picture and a blit", via_work_us,
        via_work_us / copy_us);
    return 0;
}
