#pragma once

#include "tools/wadbuild/glyph_source.h"

#include <cstdint>
#include <vector>

// The font entries of the interface data file.

// The 128 Latin glyphs of the interface font, 16x16 each (1 for ink, rows top
// first): the bold 8x8 design of the art folder drawn at double size. Codes the
// design lacks are empty.
std::vector<std::vector<uint8_t>> latin_glyphs16();

// 16x16 ASCII font: 32 bytes per character, rows as 16-bit little-endian words
// whose bit 15 is the leftmost pixel.
std::vector<uint8_t> ascii_font_entry(const std::vector<std::vector<uint8_t>>& glyphs16);

// Proportional font, drawn in "prop_font.txt": per character a 32-bit width and
// 16 rows of 32 bits, bit 31 leftmost. The width is the picture's and one
// pixel of spacing; codes without a picture of 16 rows and 1 to 31 columns
// have width 0.
std::vector<uint8_t> prop_font_entry();

// Glyph records: the 16-bit code (little-endian) and size rows of size / 8
// bytes, bit 7 leftmost.
std::vector<uint8_t> glyph_table_entry(const std::vector<GlyphBitmap>& glyphs, int size);
