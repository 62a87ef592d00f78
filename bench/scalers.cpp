// Time per frame of every frame scaler on an 800x600 frame, beside a plain
// memcpy of the same output frame; both are the best of many runs.

#include "bench/timing.h"
#include "shell/video/frame_scaler.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Each figure is the best of at least 10 runs over at least 80 ms.
constexpr std::chrono::milliseconds least_time { 80 };
constexpr int least_runs = 10;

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

// All the words or-ed together, sixteen bytes at a time where SSE2 is there.
uint32_t fold_words(const uint32_t* words, size_t count)
{
#if defined(__SSE2__)
    __m128i first = _mm_setzero_si128(), second = first;
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        first = _mm_or_si128(first, _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + i)));
        second = _mm_or_si128(second, _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + i + 4)));
    }
    uint32_t lanes[4];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), _mm_or_si128(first, second));
    uint32_t folded = lanes[0] | lanes[1] | lanes[2] | lanes[3];
#else
    uint32_t folded = 0;
    size_t i = 0;
#endif
    for (; i < count; ++i)
        folded |= words[i];
    return folded;
}

struct BestPair {
    double scaled;
    double copied;
};

// Both best times over several rounds that take turns, so that a slow spell
// of the machine does not fall on only one of the two.
template <typename Scale, typename Copy> BestPair best_of_rounds(Scale&& scale, Copy&& copy)
{
    BestPair best { 1e30, 1e30 };
    for (int round = 0; round < 6; ++round) {
        const double scaled = best_microseconds(scale, least_time, least_runs);
        const double copied = best_microseconds(copy, least_time, least_runs);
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
    const double source_copy
        = best_microseconds([&] { memcpy(frame_copy.data(), frame.data(), frame.size() * sizeof(uint32_t)); },
            least_time, least_runs);
    printf("memcpy of the 800x600 source frame: %.1f us\n", source_copy);
    // Only reading the source, as every reduction must; next to the memcpy of
    // the half-size output this is the floor under scale_half's ratio.
    volatile uint32_t source_sum = 0;
    const BestPair read_only = best_of_rounds([&] { source_sum = fold_words(frame.data(), frame.size()); },
        [&] { memcpy(frame_copy.data(), frame.data(), 400 * 300 * sizeof(uint32_t)); });
    printf("reading the source alone: %.1f us, %.2f times a memcpy of the 400x300 output frame\n",
        read_only.scaled, read_only.scaled / read_only.copied);
    printf("%-32s %12s %12s %8s\n", "scaler", "us/frame", "memcpy us", "ratio");
    double worst = 0;
    for (const Scaler& scaler : scalers) {
        std::vector<uint32_t> out(static_cast<size_t>(scaler.width) * scaler.height);
        std::vector<uint32_t> copy(out.size());
        const PixelFrame destination { out.data(), scaler.width, scaler.width, scaler.height };
        const BestPair timing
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
