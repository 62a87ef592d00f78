// Unpacks every entry of both data files and prints the output rate and the
// time of each file and of both (best of several rounds, so a busy machine
// shows the decoder's own speed).

#include "render/assets/wad_file.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int rounds = 150;

double now_ms()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One pass over every entry of the file, timed; false when an entry fails.
bool unpack_all(WadFile& file, double* ms, uint64_t* bytes)
{
    uint64_t total = 0;
    const double start = now_ms();
    for (uint32_t i = 0; i < file.entry_count(); ++i) {
        if (!file.unpack_entry(i))
            return false;
        total += file.last_unpacked_size();
    }
    *ms = now_ms() - start;
    *bytes = total;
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

    // The files take turns round after round, so a busy spell of the machine
    // spoils a few rounds of both rather than every round of one.
    double best_ms[2] = { 1e9, 1e9 };
    uint64_t bytes[2] = { 0, 0 };
    for (int round = 0; round < rounds; ++round)
        for (int f = 0; f < 2; ++f) {
            double ms = 0;
            if (!unpack_all(files[f], &ms, &bytes[f])) {
                fprintf(stderr, "%s: %s\n", names[f], files[f].error().c_str());
                return 1;
            }
            if (ms < best_ms[f])
                best_ms[f] = ms;
        }
    for (int f = 0; f < 2; ++f)
        printf("unpack %s: %u entries, %.2f MB in %.2f ms, %.0f MB/s\n", names[f], files[f].entry_count(),
            bytes[f] / 1e6, best_ms[f], bytes[f] / 1e6 / (best_ms[f] / 1000));
    const uint64_t all_bytes = bytes[0] + bytes[1];
    const double all_ms = best_ms[0] + best_ms[1];
    printf("unpack: %u entries, %.2f MB in %.2f ms, %.0f MB/s\n",
        files[0].entry_count() + files[1].entry_count(), all_bytes / 1e6, all_ms,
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
