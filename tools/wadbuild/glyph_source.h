#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One-bit glyph bitmaps taken from the system's fonts with FreeType.
struct GlyphBitmap {
    uint16_t code = 0; // EUC-JP bytes in text order, first byte low
    std::vector<uint8_t> ink; // size x size, 1 for ink, rows top first
};

// Every two-byte EUC-JP character of JIS X 0208 (rows 1 to 94), in code order:
// those that iconv maps to Unicode.
std::vector<uint16_t> jis_x0208_codes();

// 16x16 glyphs from a JIS X 0208 bitmap font (PCF); false when the font can't
// be read or lacks one of the codes.
bool read_glyphs16(const std::string& pcf_path, const std::vector<uint16_t>& codes,
    std::vector<GlyphBitmap>& glyphs, std::string& error);

// 48x48 glyphs rendered from an outline font, each moved (or rendered smaller)
// so that it lies wholly inside the cell.
bool render_glyphs48(const std::string& font_path, const std::vector<uint16_t>& codes,
    std::vector<GlyphBitmap>& glyphs, std::string& error);
