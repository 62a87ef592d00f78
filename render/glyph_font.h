#pragma once

#include "base/euc_text.h"
#include "render/picture.h"

#include <array>
#include <cstdint>

// One 48x48 glyph: pixel (x, y) is bit 48y + x of the words, most significant bit first.
struct Glyph48Record {
    GlyphCode code = 0;
    uint32_t bits[72] = {};
};

// One 16x16 glyph: pixel (x, y) is bit 16y + x, two rows per word.
struct Glyph16Record {
    GlyphCode code = 0;
    uint32_t bits[8] = {};
};

// The two glyph tables by glyph code, the working pictures glyphs are rendered into and
// the grey ramps of the reduced sizes.
class GlyphFont {
public:
    static constexpr int max_records = 8192;

    GlyphFont();

    // Draws one two-byte character with its top-left corner at (x, y), at size 0 (48 px),
    // 1 (24 px), 2 (16 px) or any other value (12 px); the four turned marks turn a
    // quarter turn when rotate is 1. Onto the target when given, else onto the draw
    // target. A character without a glyph draws nothing.
    void draw_glyph(int x, int y, const char* text, int size, int rotate, Picture* target);
    // Fill the working pictures of each size from a record.
    void render_glyph48(const Glyph48Record& record);
    void render_glyph24(const Glyph48Record& record);
    void render_glyph16(const Glyph16Record& record);
    void render_glyph12(const Glyph48Record& record);

    // Read the records of a glyph entry until its end, at most max_records of them; a
    // later record of a code replaces the earlier one in the index. A partial record at
    // the end is dropped. Any input stream with read_u8, read_u16le, size, at_end and
    // skip_to_end will do.
    template <typename Stream> void load_glyph48_table(Stream& stream)
    {
        load_table<72>(stream, glyph48_records, glyph48_index);
    }
    template <typename Stream> void load_glyph16_table(Stream& stream)
    {
        load_table<8>(stream, glyph16_records, glyph16_index);
    }

    const Glyph48Record* glyph48(GlyphCode code) const { return glyph48_index[code]; }
    const Glyph16Record* glyph16(GlyphCode code) const { return glyph16_index[code]; }

    Picture picture48;
    Picture picture24;
    Picture picture16;
    Picture picture12;
    Picture rotated48;
    Picture rotated24;
    Picture rotated16;
    Picture rotated12;
    uint32_t grey_ramp5[5] = {};
    uint32_t grey_ramp17[17] = {};
    std::array<Glyph48Record, max_records> glyph48_records;
    std::array<Glyph16Record, max_records> glyph16_records;
    std::array<const Glyph48Record*, 65536> glyph48_index;
    std::array<const Glyph16Record*, 65536> glyph16_index;

private:
    template <size_t WordCount, typename Stream, typename Record>
    static void load_table(
        Stream& stream, std::array<Record, max_records>& records, std::array<const Record*, 65536>& index)
    {
        constexpr uint32_t record_size = 2 + WordCount * 4;
        uint32_t left = stream.size();
        for (int i = 0; i < max_records && !stream.at_end() && left >= record_size; ++i) {
            Record& record = records[i];
            record.code = stream.read_u16le();
            for (size_t w = 0; w < WordCount; ++w) {
                uint32_t word = 0;
                for (int b = 0; b < 4; ++b)
                    word = word << 8 | stream.read_u8();
                record.bits[w] = word;
            }
            index[record.code] = &record;
            left -= record_size;
        }
        stream.skip_to_end();
    }
};

extern GlyphFont glyph_font;

// True when the 16x16 table has a glyph for the two bytes at text (never across a 0 byte).
bool has_glyph16(const char* text);
// 2 when has_glyph16 holds at text, else 1: the step by which window text advances.
int euc_char_size(const char* text);
