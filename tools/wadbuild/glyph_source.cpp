/*
 * Lists characters with iconv and takes their bitmaps from font files with FreeType. Both glyph
 * readers look up each code in a face owned by a local FontLibrary and copy the rendered bitmap
 * into a square grid through blit_bitmap. The 16-pixel reader looks up by JIS code, the 48-pixel
 * one by Unicode through euc_to_unicode. Either stops at the first missing character, leaving in
 * glyphs the ones finished before it.
 */
#include "tools/wadbuild/glyph_source.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <iconv.h>

#include <algorithm>
#include <cstring>

namespace {

// Owns the library and the face that open returns, so callers must neither free the face nor keep
// it longer than this object. The face goes first, because closing the library destroys its faces
// too.
class FontLibrary {
public:
    FontLibrary() { ok_ = FT_Init_FreeType(&library_) == 0; }
    ~FontLibrary()
    {
        if (face_)
            FT_Done_Face(face_);
        if (ok_)
            FT_Done_FreeType(library_);
    }
    FT_Face open(const std::string& path, std::string& error)
    {
        if (!ok_ || FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
            // Keeps the destructor from freeing a face that was never opened.
            face_ = nullptr;
            error = "cannot open font " + path;
        }
        return face_;
    }

    // A bitmap font at its first size, with its own charmap selected: bitmap
    // fonts carry one charmap of their own encoding, not selected by default.
    FT_Face open_bitmap_font(const std::string& path, std::string& error)
    {
        FT_Face face = open(path, error);
        // Selecting the size also sets the metrics that read_glyphs16 takes its ascent from.
        if (face && face->num_fixed_sizes > 0)
            FT_Select_Size(face, 0);
        if (face && !face->charmap && face->num_charmaps > 0)
            FT_Set_Charmap(face, face->charmaps[0]);
        return face;
    }

private:
    FT_Library library_ {};
    FT_Face face_ = nullptr;
    bool ok_ = false;
};

// Gives 0 unless the two bytes make exactly one code point. The low byte goes in first: 0xA2A4 is
// the text A4 A2 and gives 0x3042.
uint32_t euc_to_unicode(iconv_t converter, uint16_t code)
{
    char in[2] = { static_cast<char>(code & 0xFF), static_cast<char>(code >> 8) };
    uint32_t out = 0;
    char* in_pointer = in;
    char* out_pointer = reinterpret_cast<char*>(&out);
    size_t in_left = 2;
    size_t out_left = 4;
    // Resets the converter, so a failed earlier code can't affect this one.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &in_pointer, &in_left, &out_pointer, &out_left) == static_cast<size_t>(-1)
        || in_left != 0 || out_left != 0)
        return 0;
    return out;
}

// Copies a rendered FreeType bitmap into an ink grid at (x0, y0), clipped.
void blit_bitmap(const FT_Bitmap& bitmap, int x0, int y0, int size, std::vector<uint8_t>& ink)
{
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // pitch is signed and counts padding bytes; the cast keeps the product signed.
        const uint8_t* line = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
        for (unsigned column = 0; column < bitmap.width; ++column) {
            // Mono rows hold eight pixels a byte, top bit first: column 10 is bit 5 of byte 1.
            const bool set = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                ? (line[column >> 3] >> (7 - (column & 7)) & 1)
                : line[column] >= 128;
            const int x = x0 + static_cast<int>(column);
            const int y = y0 + static_cast<int>(row);
            if (set && x >= 0 && y >= 0 && x < size && y < size)
                ink[y * size + x] = 1;
        }
    }
}

}

std::vector<uint16_t> jis_x0208_codes()
{
    std::vector<uint16_t> codes;
    // Naming the byte order keeps iconv from writing a byte-order mark, which would fill the
    // four-byte output.
    iconv_t converter = iconv_open("UTF-32LE", "EUC-JP");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return codes;
    for (int first = 0xA1; first <= 0xFE; ++first)
        for (int second = 0xA1; second <= 0xFE; ++second) {
            // The order is that of the text bytes, not of the numbers: A1 A2 (0xA2A1) comes before
            // A2 A1 (0xA1A2).
            const uint16_t code = static_cast<uint16_t>(first | second << 8);
            if (euc_to_unicode(converter, code))
                codes.push_back(code);
        }
    iconv_close(converter);
    return codes;
}

bool read_glyphs16(const std::string& pcf_path, const std::vector<uint16_t>& codes,
    std::vector<GlyphBitmap>& glyphs, std::string& error)
{
    FontLibrary library;
    FT_Face face = library.open_bitmap_font(pcf_path, error);
    if (!face)
        return false;
    // FreeType metrics are in 1/64 pixel.
    const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    glyphs.clear();
    for (const uint16_t code : codes) {
        // The font is indexed by JIS code: each EUC-JP byte less 0x80.
        const FT_ULong jis = static_cast<FT_ULong>(((code & 0xFF) - 0x80) << 8 | ((code >> 8) - 0x80));
        const FT_UInt index = FT_Get_Char_Index(face, jis);
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
            char text[64];
            snprintf(text, sizeof text, "16x16 font lacks the character %02X%02X", code & 0xFF, code >> 8);
            error = text;
            return false;
        }
        GlyphBitmap glyph;
        glyph.code = code;
        glyph.ink.assign(16 * 16, 0);
        const FT_GlyphSlot slot = face->glyph;
        // bitmap_top counts up from the baseline: with ascent 14 and top 12, the bitmap starts at
        // row 2.
        blit_bitmap(slot->bitmap, slot->bitmap_left, ascent - slot->bitmap_top, 16, glyph.ink);
        glyphs.push_back(std::move(glyph));
    }
    return true;
}

bool render_glyphs48(const std::string& font_path, const std::vector<uint16_t>& codes,
    std::vector<GlyphBitmap>& glyphs, std::string& error)
{
    FontLibrary library;
    FT_Face face = library.open(font_path, error);
    if (!face)
        return false;
    iconv_t converter = iconv_open("UTF-32LE", "EUC-JP");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        error = "no EUC-JP converter";
        return false;
    }
    constexpr int cell = 48;
    // The baseline splits the cell as the font splits its em box.
    const double ascender = face->ascender;
    const double descender = -static_cast<double>(face->descender);
    // With ascender 880 and descender -120, 42.24 rounds to row 42.
    const int baseline = static_cast<int>(cell * ascender / (ascender + descender) + 0.5);
    glyphs.clear();
    // From here a failure must leave by break, not return, so that the converter is closed.
    bool ok = true;
    for (const uint16_t code : codes) {
        const uint32_t unicode = euc_to_unicode(converter, code);
        const FT_UInt index = unicode ? FT_Get_Char_Index(face, unicode) : 0;
        if (index == 0) {
            char text[64];
            snprintf(text, sizeof text, "48x48 font lacks the character %02X%02X", code & 0xFF, code >> 8);
            error = text;
            ok = false;
            break;
        }
        GlyphBitmap glyph;
        glyph.code = code;
        glyph.ink.assign(cell * cell, 0);
        // Takes the largest size from 48 down to 24 whose bitmap fits; if none does, the glyph is
        // added blank.
        for (int pixels = cell; pixels >= cell / 2; --pixels) {
            FT_Set_Pixel_Sizes(face, pixels, pixels);
            if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
                continue;
            const FT_GlyphSlot slot = face->glyph;
            const int width = static_cast<int>(slot->bitmap.width);
            const int height = static_cast<int>(slot->bitmap.rows);
            if (width > cell || height > cell)
                continue;
            // Centres the smaller em box: at 40 pixels the offset is 4, and a baseline of 42
            // becomes 4 + 35 = 39.
            const int offset = (cell - pixels) / 2;
            int x0 = offset + slot->bitmap_left;
            int y0 = offset + baseline * pixels / cell - slot->bitmap_top;
            // The size test above keeps the upper bounds from going negative, which std::clamp
            // needs; after this blit_bitmap has nothing to clip.
            x0 = std::clamp(x0, 0, cell - width);
            y0 = std::clamp(y0, 0, cell - height);
            blit_bitmap(slot->bitmap, x0, y0, cell, glyph.ink);
            break;
        }
        glyphs.push_back(std::move(glyph));
    }
    iconv_close(converter);
    return ok;
}
