// Unpacks every entry of both data files and prints the output rate and the
// total time (best of several runs).

#include "render/wad_file.h"

#include <chrono>
#include <cstdio>
#include <string>

int main()
{
    WadFile files[2];
    const char* names[2] = { "qmd.wad", "jad.wad" };
    uint64_t bytes = 0;
    uint32_t entries = 0;
    for (int f = 0; f < 2; ++f) {
        if (!files[f].load(std::string(QM_BUILD_DIR) + "/" + names[f], names[f]))
            return 1;
        entries += files[f].entry_count();
    }
    double best_ms = 1e9;
    for (int run = 0; run < 60; ++run) {
        bytes = 0;
        const auto start = std::chrono::steady_clock::now();
        for (WadFile& file : files)
            for (uint32_t i = 0; i < file.entry_count(); ++i) {
                if (!file.unpack_entry(i))
                    return 1;
                bytes += file.last_unpacked_size();
            }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (ms < best_ms)
            best_ms = ms;
    }
    printf("unpack: %u entries, %.2f MB in %.2f ms, %.0f MB/s\n", entries, bytes / 1e6, best_ms,
           bytes / 1e6 / (best_ms / 1000));

    // Loading checks every block too: the time a session start spends on it.
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < 2; ++f)
        if (!files[f].load(std::string(QM_BUILD_DIR) + "/" + names[f], names[f]))
            return 1;
    printf("load and check both files: %.2f ms\n",
           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return 0;
}
