/*
 * Packs font pictures and ink grids into the byte layouts of the font entries. A picture is
 * matched to a character by picture_code; one with no code or the wrong size is skipped without an
 * error and adds nothing. latin_glyphs16 makes the unpacked grids that ascii_font_entry takes,
 * while prop_font_entry reads and packs in one pass.
 */
#include "tools/wadbuild/font_entries.h"
#include "base/little_endian.h"
#include "tools/wadbuild/art_source.h"

namespace {

// The ASCII code a font picture is named for: "space" or the character itself; -1 for others.
int picture_code(const TextPicture& picture)
{
    if (picture.name == "space")
        return ' ';
    // Where char is signed, a byte of 0x80 or more is negative and gives -1, so codes stay within
    // the 128-entry tables.
    return picture.name.size() == 1 && picture.name[0] > 0 ? picture.name[0] : -1;
}

}

std::vector<std::vector<uint8_t>> latin_glyphs16()
{
    std::vector<std::vector<uint8_t>> glyphs(128, std::vector<uint8_t>(16 * 16, 0));
    for (const TextPicture& picture : art_pictures("font.txt")) {
        const int code = picture_code(picture);
        if (code < 0 || picture.width() != 8 || picture.height() != 8)
            continue;
        // Halving the coordinates doubles each pixel: grid columns 6 and 7 both read picture
        // column 3.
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
            // A leftmost pixel alone, 0x8000, is written as the bytes 00 80.
            out.push_back(static_cast<uint8_t>(row));
            out.push_back(static_cast<uint8_t>(row >> 8));
        }
    return out;
}

std::vector<uint8_t> prop_font_entry()
{
    uint32_t widths[128] = {};
    uint32_t rows[128][16] = {};
    for (const TextPicture& picture : art_pictures("prop_font.txt")) {
        const int code = picture_code(picture);
        // Column 30, the last allowed, lands in bit 1, and the stored width reaches at most 32.
        if (code < 0 || picture.height() != 16 || picture.width() < 1 || picture.width() > 31)
            continue;
        widths[code] = static_cast<uint32_t>(picture.width() + 1);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.rows[static_cast<size_t>(y)][static_cast<size_t>(x)] != '.')
                    rows[code][y] |= 0x80000000u >> x;
    }
    std::vector<uint8_t> out;
    for (int c = 0; c < 128; ++c) {
        put_u32(out, widths[c]);
        for (const uint32_t row : rows[c])
            put_u32(out, row);
    }
    return out;
}

std::vector<uint8_t> glyph_table_entry(const std::vector<GlyphBitmap>& glyphs, int size)
{
    std::vector<uint8_t> out;
    // size must be a multiple of 8, since a row is taken eight pixels at a time; a record is 2 +
    // 32 bytes at size 16.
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
