// One cross-fade frame at 800x600 beside a memcpy of the same 1.92 MB frame, both the best
// of many runs; the goal is within 3x of the copy. The colour fade and the path through the
// work picture (for a draw target of another format) are shown too.

#include "render/draw_target.h"
#include "shell/screens/transition_screen.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The shortest of many timed runs: the machine is shared, and other work only ever makes a
// run slower.
template <typename Work> double best_microseconds(Work&& work)
{
    work();
    double best = 1e30;
    int runs = 0;
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < std::chrono::milliseconds(300) || runs < 20) {
        const Clock::time_point before = Clock::now();
        work();
        const double took = std::chrono::duration<double, std::micro>(Clock::now() - before).count();
        best = took < best ? took : best;
        ++runs;
    }
    return best;
}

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
    const double copy_us = best_microseconds([&] {
        std::memcpy(destination.data(), source.data(), source.size() * 4);
        asm volatile("" : : "r"(destination.data()) : "memory");
    });
    const double fade_us = best_microseconds([&] { fade.draw(); });
    const double colour_us = best_microseconds([&] { colour_fade.draw(); });
    set_draw_target(argb_target.get());
    const double via_work_us = best_microseconds([&] { fade.draw(); });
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
