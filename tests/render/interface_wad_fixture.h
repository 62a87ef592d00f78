#pragma once

#include "tests/render/assets/wad_builder.h"
#include "tests/render/glyph_builders.h"

#include <cstdint>
#include <string>
#include <vector>

// 2x2 frames; frame f is one opaque colour, f << 8 | 0x11.
inline std::vector<uint8_t> sheet_entry(uint32_t frames)
{
    Bytes bytes;
    bytes.u32(2).u32(2).u32(frames).u32(frames);
    for (uint32_t f = 0; f < frames; ++f)
        bytes.u8(0).u8(f).u8(0x11).u8(0xFF); // red, green, blue, alpha
    for (uint32_t f = 0; f < frames; ++f)
        bytes.u8(0x84).u8(f);
    return bytes.data;
}

inline uint32_t frame_colour(uint32_t frame) { return frame << 8 | 0x11; }

// A small "qmd.wad": character c of both Latin fonts has a bar in column c % 16, ア has a
// diagonal in both glyph tables, and every sheet entry holds 2x2 frames.
inline bool write_interface_fixture(const std::string& path)
{
    WadBuilder builder;
    builder.add_entry(ascii_font_entry([](int c, int x, int) { return x == c % 16; }).data);
    builder.add_entry(prop_font_entry([](int c) { return c % 8 + 1u; },
        [](int c, int x, int) {
            return x == c % 16;
        }).data);
    Bytes glyphs16;
    add_glyph16(glyphs16, 0xA2A5, [](int x, int y) { return x == y; }); // ア
    builder.add_entry(glyphs16.data);
    Bytes glyphs48;
    add_glyph48(glyphs48, 0xA2A5, [](int x, int y) { return x == y; }); // ア
    builder.add_entry(glyphs48.data);
    for (uint32_t entry = 4; entry <= 34; ++entry)
        builder.add_entry(sheet_entry(entry >= 7 && entry <= 9 ? 8 : entry - 3));
    return builder.write(path);
}
