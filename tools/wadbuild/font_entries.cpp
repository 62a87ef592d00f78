#include "tools/wadbuild/font_entries.h"
#include "base/little_endian.h"

#include <algorithm>

#include "tools/wadbuild/art_source.h"

#include <algorithm>

std::vector<std::vector<uint8_t>> latin_glyphs16()
{
    std::vector<std::vector<uint8_t>> glyphs(128, std::vector<uint8_t>(16 * 16, 0));
    for (const TextPicture& picture : art_pictures("font.txt")) {
        const int code = picture.name == "space" ? ' ' : picture.name.size() == 1 ? picture.name[0] : -1;
        if (code < 0 || code > 127 || picture.width() != 8 || picture.height() != 8)
            continue;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                glyphs[code][y * 16 + x] = picture.rows[y / 2][x / 2] != '.';
    }
    return glyphs;
}

std::vector<uint8_t> ascii_font_entry(const std::vector<std::vector<uint8_t>>& glyphs16)
{
    std::vector<uint8_t> out;
    for (int c = 0; c < 128; ++c)
        for (int y = 0; y < 16; ++y) {
            uint16_t row = 0;
            for (int x = 0; x < 16; ++x)
                if (glyphs16[c][y * 16 + x])
                    row = static_cast<uint16_t>(row | 0x8000 >> x);
            out.push_back(static_cast<uint8_t>(row));
            out.push_back(static_cast<uint8_t>(row >> 8));
        }
    return out;
}

std::vector<uint8_t> prop_font_entry(const std::vector<std::vector<uint8_t>>& glyphs16)
{
    std::vector<uint8_t> out;
    for (int c = 0; c < 128; ++c) {
        int left = 16, right = -1;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (glyphs16[c][y * 16 + x]) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        uint32_t width = 0;
        if (c == ' ')
            width = 8;
        else if (right >= left)
            width = static_cast<uint32_t>(right - left + 3);
        put_u32(out, width);
        for (int y = 0; y < 16; ++y) {
            uint32_t row = 0;
            for (int x = left; x <= right; ++x)
                if (glyphs16[c][y * 16 + x])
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
