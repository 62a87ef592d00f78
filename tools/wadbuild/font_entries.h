#pragma once

#include "tools/wadbuild/glyph_source.h"

#include <cstdint>
#include <vector>

// The font entries of the interface data file.

// 16x16 ASCII font: 32 bytes per character, rows as 16-bit little-endian words
// whose bit 15 is the leftmost pixel. Glyphs are 8x16 sources centred in the
// cell; the back-quote is drawn as the menus' pointer mark.
std::vector<uint8_t> ascii_font_entry(const std::vector<std::vector<uint8_t>>& glyphs8x16);

// Proportional font: per character a 32-bit width and 16 rows of 32 bits, bit
// 31 leftmost; the width is the glyph's ink and one pixel of spacing.
std::vector<uint8_t> prop_font_entry(const std::vector<std::vector<uint8_t>>& glyphs8x16);

// Glyph records: the 16-bit code (little-endian) and size rows of size / 8
// bytes, bit 7 leftmost.
std::vector<uint8_t> glyph_table_entry(const std::vector<GlyphBitmap>& glyphs, int size);
