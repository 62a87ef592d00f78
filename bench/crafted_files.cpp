// How long crafted data files take to be refused: an entry and a whole file that unpack past
// the caps, and a sheet whose frame is far larger than a scaled picture takes. Each is the
// best of several runs; the largest file within the caps is loaded for comparison.

#include "render/assets/block_decoder.h"
#include "render/assets/wad_entry_stream.h"
#include "render/assets/wad_file.h"
#include "render/draw_target.h"
#include "render/picture.h"
#include "render/sprite_sheet.h"
#include "tests/render/assets/wad_fixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

constexpr int rounds = 10;

double best_ms(const std::function<bool()>& run, bool* result)
{
    double best = 1e9;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        *result = run();
        best = std::min(best,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

std::vector<uint8_t> repeated(const std::vector<uint8_t>& entry, size_t times)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < times; ++i)
        bytes.insert(bytes.end(), entry.begin(), entry.end());
    return bytes;
}

// A one-colour sheet of one frame as a data-file entry of literal blocks.
std::vector<uint8_t> sheet_entry(uint32_t width, uint32_t height)
{
    std::vector<uint8_t> sheet;
    for (uint32_t word : { width, height, 1u, 1u })
        put_u32(sheet, word);
    sheet.insert(sheet.end(), { 0xFF, 0, 0, 0xFF });
    uint64_t left = uint64_t(width) * height;
    for (; left >= 127; left -= 127)
        sheet.insert(sheet.end(), { 0xFF, 0x00 });
    if (left > 0)
        sheet.insert(sheet.end(), { static_cast<uint8_t>(0x80 | left), 0x00 });
    std::vector<std::vector<uint8_t>> blocks;
    for (size_t start = 0; start < sheet.size(); start += block_output_limit)
        blocks.push_back(literal_block(std::vector<uint8_t>(sheet.begin() + start,
            sheet.begin() + std::min<size_t>(sheet.size(), start + block_output_limit))));
    return make_entry(blocks, static_cast<uint32_t>(sheet.size()));
}

}

int main()
{
    // The reader says why it refuses each file; the figures alone go to standard output.
    if (!freopen("/dev/null", "w", stderr))
        return 1;
    const uint32_t blocks_within = max_entry_unpacked_size / block_output_limit;
    const std::vector<uint8_t> largest = copy_entry(blocks_within);
    const size_t entries_within = max_file_unpacked_size / (uint64_t(blocks_within) * block_output_limit);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        { "one entry past the entry cap", copy_entry(blocks_within + 1) },
        { "entries past the file cap", repeated(largest, entries_within + 1) },
        { "the largest file within the caps", repeated(largest, entries_within) },
    };
    for (const Case& c : cases) {
        bool loaded = false;
        const double ms = best_ms(
            [&] {
                WadFile file;
                return file.load_bytes(c.bytes, "crafted.wad");
            },
            &loaded);
        printf("%s (%.1f MB of file): %s in %.2f ms\n", c.name, c.bytes.size() / 1e6,
            loaded ? "loaded" : "refused", ms);
    }

    SurfaceHandle target = make_surface(64, 64, false);
    set_draw_target(target.get());
    WadFile file;
    if (!file.load_bytes(sheet_entry(4095, 4095), "crafted.wad"))
        return 1;
    bool decoded = false;
    const double ms = best_ms(
        [&] {
            WadEntryStream stream;
            ScaledPicture picture;
            return stream.open_entry(file, 0) && decode_first_frame(picture, stream);
        },
        &decoded);
    printf("a 4095x4095 sheet as a scaled picture: %s in %.3f ms\n", decoded ? "decoded" : "refused", ms);
    set_draw_target(nullptr);
    return 0;
}
