#pragma once

#include "render/assets/data_files.h"
#include "tests/render/assets/wad_builder.h"
#include "tests/render/shape_builders.h"
#include "tests/render/surface_helpers.h"

#include <functional>
#include <string>
#include <vector>

// A sprite sheet of width x height frames, pixel colours (ARGB) from a function of the frame
// and position, stored without a palette in literal packets.
inline std::vector<uint8_t> sheet_bytes(uint32_t width, uint32_t height, uint32_t frames,
    const std::function<uint32_t(uint32_t, uint32_t, uint32_t)>& colour)
{
    Bytes bytes;
    bytes.u32(width).u32(height).u32(frames).u32(0);
    std::vector<uint32_t> pixels;
    for (uint32_t f = 0; f < frames; ++f)
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x)
                pixels.push_back(colour(f, x, y));
    for (size_t start = 0; start < pixels.size(); start += 127) {
        const size_t count = std::min<size_t>(127, pixels.size() - start);
        bytes.u8(static_cast<uint32_t>(count));
        for (size_t i = start; i < start + count; ++i) {
            const uint32_t c = pixels[i];
            bytes.u8(c >> 16).u8(c >> 8).u8(c).u8(c >> 24);
        }
    }
    return bytes.data;
}

// The frames each entry of "jad.wad" needs.
inline uint32_t world_entry_frames(uint32_t entry)
{
    if (entry >= 308 && entry <= 376)
        return 8;
    if (entry >= 377 && entry <= 389)
        return 2;
    if (entry >= 390)
        return 4;
    return 1;
}

// The entries of a small but complete "jad.wad": 2x2 pictures whose colour names the entry
// and frame, 128x128 sprite sources and all-blank shapes. A test may replace any entry.
inline std::vector<std::vector<uint8_t>> small_world_entries()
{
    std::vector<std::vector<uint8_t>> entries(world_entry_total);
    for (uint32_t e = 0; e < world_entry_total; ++e) {
        if (e >= 19 && e <= 24) {
            entries[e] = shape_stream_bytes(512 * 512, {});
        } else if (e >= 13 && e <= 18) {
            entries[e] = sheet_bytes(
                128, 128, 1, [](uint32_t, uint32_t x, uint32_t y) { return x == y ? 0xFF804020 : 0; });
        } else {
            entries[e] = sheet_bytes(2, 2, world_entry_frames(e),
                [e](uint32_t f, uint32_t, uint32_t) { return 0xFF000000 | e << 8 | f; });
        }
    }
    return entries;
}

inline bool write_world_wad(const std::string& path, const std::vector<std::vector<uint8_t>>& entries)
{
    WadBuilder builder;
    for (const auto& entry : entries)
        builder.add_entry(entry);
    return builder.write(path);
}
