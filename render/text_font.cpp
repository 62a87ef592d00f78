/*
 * Turns 1-bit glyph rows into ready pictures and into 32x32-bit cells with outlines, and draws
 * outlined text from those cells. build_cells and build_ascii_pictures both read ascii_font_rows
 * through ascii_row, so the ASCII font must be loaded before either. draw_outlined_text composes
 * one character at a time in the font's shared scratch picture and draws it before starting the
 * next.
 */
#include "render/text_font.h"

#include "render/draw_target.h"
#include "render/glyph_font.h"

#include <algorithm>

TextFont text_font;

namespace {

// Writes a picture from 1-bit rows, the leftmost pixel at the given top bit. The picture
// stays 32-bit ARGB, opaque, and is drawn by copying: SDL's same-format copy blit is several
// times slower for cells this small than the ARGB-to-target one, and the pixels drawn are
// the same.
void fill_from_rows(Picture& picture, const uint32_t* rows, int width, int top_bit)
{
    SDL_Surface* surface = picture.surface();
    if (!surface)
        return;
    SDL_LockSurface(surface);
    // The picture must be 16 rows high and at least width wide, and width may not exceed top_bit +
    // 1, or the shift would go negative.
    for (int r = 0; r < 16; ++r) {
        auto* out = pixel_row(surface, r);
        for (int x = 0; x < width; ++x)
            out[x] = (rows[r] >> (top_bit - x)) & 1 ? glyph_ink : glyph_paper;
    }
    SDL_UnlockSurface(surface);
    SDL_SetAlpha(surface, 0, SDL_ALPHA_OPAQUE);
}

} // namespace

TextFont::TextFont()
    : outline_scratch(32, 32, true)
{
    for (Picture& picture : ascii_pictures)
        picture.create(16, 16, true);
}

uint32_t TextFont::ascii_row(int c, int r) const
{
    // Each word packs two rows, the even one in the low half: row 5 of character 65 is the high
    // half of word 522.
    const uint32_t word = ascii_font_rows[8 * c + r / 2];
    return r % 2 == 0 ? word & 0xFFFF : word >> 16;
}

void TextFont::build_cells(const GlyphFont& glyphs)
{
    for (int c = 0; c < 128; ++c) {
        std::fill(std::begin(ascii_cells[c]), std::end(ascii_cells[c]), 0u);
        // The glyph lands in rows 8 to 23 and columns 8 to 23, which leaves a margin for the
        // outline.
        for (int r = 0; r < 16; ++r)
            ascii_cells[c][8 + r] = ascii_row(c, r) << 8;
    }
    for (int k = 0; k < 128; ++k) {
        uint32_t* cell = ascii_cells[128 + k];
        std::fill(cell, cell + 32, 0u);
        // The first text byte is the low byte of the code, so k = 1 asks for 0xA5 0x81 and fills
        // cell 129. A glyph missing from the table leaves its cell blank.
        const GlyphCode code = k == 0 ? GlyphCode(0xA1 | 0xBC << 8) : GlyphCode(0xA5 | (0x80 + k) << 8);
        const Glyph16Record* record = glyphs.glyph16(code);
        if (!record)
            continue;
        for (int r = 0; r < 16; ++r) {
            const uint32_t word = record->bits[r / 2];
            // Here the even row is in the high half, the reverse of the ASCII words.
            const uint32_t row = r % 2 == 0 ? word >> 16 : word & 0xFFFF;
            cell[8 + r] = row << 8;
        }
    }
    // The outline is the glyph widened by one pixel left, right, up and down.
    for (int c = 0; c < 256; ++c) {
        const uint32_t* cell = ascii_cells[c];
        for (int y = 0; y < 32; ++y) {
            // A row of 0x00010000 becomes 0x00038000. The rows above and below are added
            // unshifted, so diagonal neighbours stay clear.
            uint32_t row = cell[y] | cell[y] << 1 | cell[y] >> 1;
            if (y > 0)
                row |= cell[y - 1];
            if (y < 31)
                row |= cell[y + 1];
            ascii_outline_cells[c][y] = row;
        }
    }
}

void TextFont::build_ascii_pictures()
{
    for (int c = 0; c < 128; ++c) {
        Picture& picture = ascii_pictures[c];
        picture.create(16, 16, true);
        uint32_t rows[16];
        for (int r = 0; r < 16; ++r)
            rows[r] = ascii_row(c, r);
        fill_from_rows(picture, rows, 16, 15);
    }
}

void TextFont::set_prop_font(const uint32_t* words)
{
    for (int c = 0; c < 128; ++c) {
        const uint32_t* record = words + 17 * c;
        const uint32_t width = std::min(record[0], max_prop_width);
        prop_font_widths[c] = width;
        // Both extremes start at 16 and only move outward: widths from 5 to 12 give a minimum of 5
        // and a maximum of 16. Zero widths do not count towards the minimum.
        if (width > prop_font_max_width)
            prop_font_max_width = width;
        if (width != 0 && width < prop_font_min_width)
            prop_font_min_width = width;
        Picture& picture = prop_font_pictures[c];
        // Freed before the width test, so a character of width 0 keeps no picture from an earlier
        // font.
        picture.free_surface();
        if (width == 0)
            continue;
        picture.create(width, 16, true);
        fill_from_rows(picture, record + 1, width, 31);
    }
}

int draw_outlined_text(TextFont& font, int x, int y, const char* text, uint32_t colour)
{
    if (!text)
        return 0;
    SDL_Surface* scratch = font.outline_scratch.surface();
    const auto* p = reinterpret_cast<const uint8_t*>(text);
    int drawn = 0;
    while (*p != 0) {
        int cell;
        if (*p == 0xA1 || *p == 0xA5) {
            // A lead byte at the very end stops the walk, since stepping two bytes would pass the
            // terminator.
            if (p[1] == 0)
                break;
            cell = *p == 0xA1 ? 128 : p[1];
            p += 2;
        } else {
            cell = *p;
            p += 1;
        }
        // The cell starts 8 pixels left of its glyph: with x = 100 the third cell starts at 124
        // and its glyph at 132. Neighbouring cells overlap by 16 pixels, which works because their
        // empty pixels are transparent.
        const int cell_x = x - 8 + 16 * drawn;
        // A cell wholly outside the draw target is counted but not built.
        const bool visible = draw_target && cell_x < draw_target->w && cell_x + 32 > 0
            && y - 8 < draw_target->h && y - 8 + 32 > 0;
        if (scratch && visible) {
            SDL_LockSurface(scratch);
            for (int row = 0; row < 32; ++row) {
                auto* out = pixel_row(scratch, row);
                const uint32_t ink = font.ascii_cells[cell][row];
                const uint32_t outline = font.ascii_outline_cells[cell][row];
                for (int column = 0; column < 32; ++column) {
                    const uint32_t mask = 0x80000000u >> column;
                    // Ink is tested first because the outline bits include the glyph itself.
                    out[column] = ink & mask ? colour : outline & mask ? glyph_paper : 0x00000000;
                }
            }
            SDL_UnlockSurface(scratch);
            font.outline_scratch.draw(cell_x, y - 8);
        }
        ++drawn;
    }
    return drawn;
}
