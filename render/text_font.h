#pragma once

#include "render/picture.h"

#include <algorithm>
#include <cstdint>

class GlyphFont;

// The Latin fonts as ready pictures, and 256 character cells of 32x32 bits with their
// outlines for outlined text: cells 0-127 ASCII, 128 the long-vowel mark, 129-255 the
// katakana 0xA5 0x81 .. 0xA5 0xFF where the 16x16 table has them.
class TextFont {
public:
    static constexpr uint32_t max_prop_width = 32;

    TextFont();

    // The loaders read any input stream with read_u32le, size and skip_to_end; an entry
    // shorter than its font leaves the missing words 0.

    // Reads the 1,024 words of the 16x16 ASCII font.
    template <typename Stream> void load_ascii_font(Stream& stream)
    {
        read_words(stream, ascii_font_rows, 1024);
    }
    // Fills the cells from the ASCII font and the katakana of the 16x16 table, then the
    // outline cells.
    void build_cells(const GlyphFont& glyphs);
    // Makes the 128 ASCII pictures: opaque white ink on black, drawn by copying.
    void build_ascii_pictures();
    // Reads the proportional font: per character a width, then 16 rows. Widths above
    // 32 pixels (a row word holds 32) are cut to 32.
    template <typename Stream> void load_prop_font(Stream& stream)
    {
        uint32_t words[128 * 17];
        read_words(stream, words, 128 * 17);
        set_prop_font(words);
    }
    // The proportional font from its 2,176 words.
    void set_prop_font(const uint32_t* words);

    // Row r of ASCII character c, bit 15 leftmost.
    uint32_t ascii_row(int c, int r) const;

    uint32_t prop_font_max_width = 16;
    uint32_t prop_font_min_width = 16;
    uint32_t prop_font_widths[128] = {};
    Picture prop_font_pictures[128];
    Picture outline_scratch;
    Picture ascii_pictures[128];
    uint32_t ascii_font_rows[1024] = {};
    // A row word has column 0 in bit 31.
    uint32_t ascii_cells[256][32] = {};
    uint32_t ascii_outline_cells[256][32] = {};

private:
    template <typename Stream> static void read_words(Stream& stream, uint32_t* words, uint32_t count)
    {
        const uint32_t available = std::min(count, stream.size() / 4);
        for (uint32_t i = 0; i < available; ++i)
            words[i] = stream.read_u32le();
        std::fill(words + available, words + count, 0u);
        stream.skip_to_end();
    }
};

extern TextFont text_font;

// Draws a single-byte string in 32x32 cells, 16 pixels apart, in the colour (0xAARRGGBB)
// with a black outline, blended onto the draw target; the glyph of character k covers
// x + 16k to x + 16k + 15. 0xA1 with any second byte draws the long-vowel mark and 0xA5
// with a second byte the katakana of that cell; bytes 0x80-0xFF draw the 8-bit katakana
// set. Returns the characters drawn.
int draw_outlined_text(TextFont& font, int x, int y, const char* text, uint32_t colour);
