// Loads "jad.wad" and builds every world picture, sprite set and figure table, then frees
// them, round after round; prints the best and the median time of each step and of the
// whole session start against its goal of 60 ms.

#include "render/world_graphics.h"
#include "base/seams.h"
#include "render/assets/data_files.h"
#include "render/draw_target.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int rounds = 30;

double now_ms()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Times {
    std::vector<double> values;
    void add(double ms) { values.push_back(ms); }
    double best() const { return *std::min_element(values.begin(), values.end()); }
    double median() const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

}

int main()
{
    // The pictures are converted to the format of the 800x600 back buffer.
    SurfaceHandle back_buffer = make_surface(800, 600, false);
    set_draw_target(back_buffer.get());
    set_data_folder(QM_BUILD_DIR);

    Times read, build, free, total;
    for (int round = 0; round < rounds; ++round) {
        const double start = now_ms();
        if (!load_world_wad())
            return 1;
        const double loaded = now_ms();
        if (!load_world_graphics()) {
            fprintf(stderr, "jad.wad: a picture could not be built\n");
            return 1;
        }
        const double built = now_ms();
        close_world_wad();
        const double freed = now_ms();
        read.add(loaded - start);
        build.add(built - loaded);
        free.add(freed - built);
        total.add(built - start);
    }
    printf("%-46s %9s %9s\n", "step (jad.wad)", "best ms", "median ms");
    printf("%-46s %9.2f %9.2f\n", "load_world_wad (read and check every block)", read.best(), read.median());
    printf(
        "%-46s %9.2f %9.2f\n", "load_world_graphics (pictures, sprite sets)", build.best(), build.median());
    printf("%-46s %9.2f %9.2f\n", "close_world_wad", free.best(), free.median());
    printf("%-46s %9.2f %9.2f   goal < 60 ms\n", "session start: load_world_wad + graphics", total.best(),
        total.median());
    return 0;
}
