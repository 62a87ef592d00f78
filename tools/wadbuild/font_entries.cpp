#include "tools/wadbuild/font_entries.h"
#include "base/little_endian.h"

#include <algorithm>

namespace {

// The pointer mark: a triangle pointing right, 16x16.
std::vector<uint8_t> pointer_mark()
{
    std::vector<uint8_t> ink(16 * 16, 0);
    for (int y = 2; y <= 13; ++y) {
        const int reach = y <= 7 ? y - 2 : 13 - y;
        for (int x = 3; x <= 3 + reach * 2 && x < 16; ++x)
            ink[y * 16 + x] = 1;
    }
    return ink;
}

}

std::vector<uint8_t> ascii_font_entry(const std::vector<std::vector<uint8_t>>& glyphs8x16)
{
    std::vector<uint8_t> out;
    const std::vector<uint8_t> mark = pointer_mark();
    for (int c = 0; c < 128; ++c) {
        for (int y = 0; y < 16; ++y) {
            uint16_t row = 0;
            for (int x = 0; x < 16; ++x) {
                bool set;
                if (c == '`')
                    set = mark[y * 16 + x];
                else
                    set = x >= 4 && x < 12 && glyphs8x16[c][y * 8 + x - 4];
                if (set)
                    row = static_cast<uint16_t>(row | 0x8000 >> x);
            }
            out.push_back(static_cast<uint8_t>(row));
            out.push_back(static_cast<uint8_t>(row >> 8));
        }
    }
    return out;
}

std::vector<uint8_t> prop_font_entry(const std::vector<std::vector<uint8_t>>& glyphs8x16)
{
    std::vector<uint8_t> out;
    for (int c = 0; c < 128; ++c) {
        int left = 8, right = -1;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x)
                if (glyphs8x16[c][y * 8 + x]) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        uint32_t width = 0;
        if (c == ' ')
            width = 5;
        else if (right >= left)
            width = static_cast<uint32_t>(right - left + 2);
        put_u32(out, width);
        for (int y = 0; y < 16; ++y) {
            uint32_t row = 0;
            for (int x = left; x <= right; ++x)
                if (glyphs8x16[c][y * 8 + x])
                    row |= 0x80000000u >> (x - left);
            put_u32(out, row);
        }
    }
    return out;
}

std::vector<uint8_t> glyph_table_entry(const std::vector<GlyphBitmap>& glyphs, int size)
{
    std::vector<uint8_t> out;
    out.reserve(glyphs.size() * (2 + size * size / 8));
    for (const GlyphBitmap& glyph : glyphs) {
        out.push_back(static_cast<uint8_t>(glyph.code));
        out.push_back(static_cast<uint8_t>(glyph.code >> 8));
        for (int y = 0; y < size; ++y)
            for (int x0 = 0; x0 < size; x0 += 8) {
                uint8_t byte = 0;
                for (int k = 0; k < 8; ++k)
                    if (glyph.ink[y * size + x0 + k])
                        byte = static_cast<uint8_t>(byte | 0x80 >> k);
                out.push_back(byte);
            }
    }
    return out;
}
