// Time per frame of every frame scaler on an 800x600 frame, beside a plain
// memcpy of the same output frame; both are the best of many runs.

#include "shell/frame_scaler.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

struct Scaler {
    const char* name;
    int size;
    bool scanlines;
    int width;
    int height;
};

const Scaler scalers[] = {
    { "scale_half", 1, false, 400, 300 },
    { "scale_two_thirds", 2, false, 533, 400 },
    { "scale_three_quarters", 3, false, 600, 450 },
    { "scale_six_fifths", 5, false, 960, 720 },
    { "scale_six_fifths_scanlines", 5, true, 960, 720 },
    { "scale_five_quarters", 6, false, 1000, 750 },
    { "scale_five_quarters_scanlines", 6, true, 1000, 750 },
    { "scale_three_halves", 7, false, 1200, 900 },
    { "scale_three_halves_scanlines", 7, true, 1200, 900 },
    { "scale_five_thirds", 8, false, 1333, 1000 },
    { "scale_five_thirds_scanlines", 8, true, 1333, 1000 },
};

using Clock = std::chrono::steady_clock;

// The shortest of many timed runs: the machine is shared, and other work only
// ever makes a run slower.
template <typename Work> double best_microseconds(Work&& work)
{
    work();
    double best = 1e30;
    int runs = 0;
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < std::chrono::milliseconds(80) || runs < 10) {
        const Clock::time_point before = Clock::now();
        work();
        const double took = std::chrono::duration<double, std::micro>(Clock::now() - before).count();
        best = took < best ? took : best;
        ++runs;
    }
    return best;
}

struct Timing {
    double scaled;
    double copied;
};

// Both best times over several rounds that take turns, so that a slow spell
// of the machine does not fall on only one of the two.
template <typename Scale, typename Copy> Timing best_of_rounds(Scale&& scale, Copy&& copy)
{
    Timing best { 1e30, 1e30 };
    for (int round = 0; round < 6; ++round) {
        const double scaled = best_microseconds(scale);
        const double copied = best_microseconds(copy);
        best.scaled = scaled < best.scaled ? scaled : best.scaled;
        best.copied = copied < best.copied ? copied : best.copied;
    }
    return best;
}

}

int main()
{
    std::vector<uint32_t> frame(800 * 600);
    std::mt19937 generator(1);
    for (uint32_t& pixel : frame)
        pixel = generator();
    const PixelFrame source { frame.data(), 800, 800, 600 };

    // Reading the source alone costs about this much; the reductions read more
    // than they write.
    std::vector<uint32_t> frame_copy(frame.size());
    const double source_copy = best_microseconds(
        [&] { memcpy(frame_copy.data(), frame.data(), frame.size() * sizeof(uint32_t)); });
    printf("memcpy of the 800x600 source frame: %.1f us\n", source_copy);
    printf("%-32s %12s %12s %8s\n", "scaler", "us/frame", "memcpy us", "ratio");
    double worst = 0;
    for (const Scaler& scaler : scalers) {
        std::vector<uint32_t> out(static_cast<size_t>(scaler.width) * scaler.height);
        std::vector<uint32_t> copy(out.size());
        const PixelFrame destination { out.data(), scaler.width, scaler.width, scaler.height };
        const Timing timing
            = best_of_rounds([&] { scale_pixels(source, destination, scaler.size, scaler.scanlines); },
                [&] { memcpy(copy.data(), out.data(), out.size() * sizeof(uint32_t)); });
        const double scaled = timing.scaled;
        const double copied = timing.copied;
        const double ratio = scaled / copied;
        worst = ratio > worst ? ratio : worst;
        printf("%-32s %12.1f %12.1f %8.2f\n", scaler.name, scaled, copied, ratio);
    }
    printf("largest ratio to memcpy: %.2f (goal: at most 4)\n", worst);
    return 0;
}
