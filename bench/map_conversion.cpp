// Time the build takes to check and convert all map files of world/maps/: the map converter
// as the build runs it, best and mean of several runs (goal: under 1 s).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main()
{
    using Clock = std::chrono::steady_clock;
    const std::string command = "'" QM_BUILD_DIR "/tools/mapconv/mapconv' '" QM_SOURCE_DIR
                                "/world/maps' '" QM_BUILD_DIR "/bench_world_table.cpp'";
    double best = 1e30;
    double total = 0;
    const int runs = 10;
    for (int run = 0; run < runs; ++run) {
        // A removed output makes every run write the whole table.
        std::remove(QM_BUILD_DIR "/bench_world_table.cpp");
        const Clock::time_point start = Clock::now();
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "mapconv failed\n");
            return 1;
        }
        const double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        best = std::min(best, took);
        total += took;
    }
    std::remove(QM_BUILD_DIR "/bench_world_table.cpp");
    std::printf("converting all map files: best %.1f ms, mean %.1f ms over %d runs (goal: under 1000 ms)\n",
        best, total / runs, runs);
    return 0;
}
