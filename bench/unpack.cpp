// Unpacks every entry of both data files and prints the output rate and the
// time of each file and of both (best of several rounds, so a busy machine
// shows the decoder's own speed).

#include "render/wad_file.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int rounds = 60;

double now_ms()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Best time of one pass over every entry of the file; false when an entry fails.
bool best_unpack_ms(WadFile& file, double* best_ms, uint64_t* bytes)
{
    *best_ms = 1e9;
    for (int round = 0; round < rounds; ++round) {
        uint64_t total = 0;
        const double start = now_ms();
        for (uint32_t i = 0; i < file.entry_count(); ++i) {
            if (!file.unpack_entry(i))
                return false;
            total += file.last_unpacked_size();
        }
        const double ms = now_ms() - start;
        if (ms < *best_ms)
            *best_ms = ms;
        *bytes = total;
    }
    return true;
}

}

int main()
{
    WadFile files[2];
    const char* names[2] = { "qmd.wad", "jad.wad" };
    for (int f = 0; f < 2; ++f)
        if (!files[f].load(std::string(QM_BUILD_DIR) + "/" + names[f], names[f]))
            return 1;

    uint64_t all_bytes = 0;
    double all_ms = 0;
    uint32_t all_entries = 0;
    for (int f = 0; f < 2; ++f) {
        double ms = 0;
        uint64_t bytes = 0;
        if (!best_unpack_ms(files[f], &ms, &bytes)) {
            fprintf(stderr, "%s: %s\n", names[f], files[f].error().c_str());
            return 1;
        }
        printf("unpack %s: %u entries, %.2f MB in %.2f ms, %.0f MB/s\n", names[f], files[f].entry_count(),
               bytes / 1e6, ms, bytes / 1e6 / (ms / 1000));
        all_bytes += bytes;
        all_ms += ms;
        all_entries += files[f].entry_count();
    }
    printf("unpack: %u entries, %.2f MB in %.2f ms, %.0f MB/s\n", all_entries, all_bytes / 1e6, all_ms,
           all_bytes / 1e6 / (all_ms / 1000));

    // Loading checks every block too: the time a session start spends on it.
    double best_load_ms = 1e9;
    for (int round = 0; round < 10; ++round) {
        const double start = now_ms();
        for (int f = 0; f < 2; ++f)
            if (!files[f].load(std::string(QM_BUILD_DIR) + "/" + names[f], names[f]))
                return 1;
        const double ms = now_ms() - start;
        if (ms < best_load_ms)
            best_load_ms = ms;
    }
    printf("load and check both files: %.2f ms\n", best_load_ms);
    return 0;
}
