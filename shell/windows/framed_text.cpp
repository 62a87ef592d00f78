/*
 * Paints text and frames in steps of 16 pixels. A cell row splits its text into cells and pads it
 * with blanks, so it covers whatever stood there before; a proportional row advances by glyph
 * width and pads nothing, so the functions that combine the two blank the area with cell rows
 * first. Frames and text meet by offset: a frame at (x, y) has its first inner cell at (x + 16, y
 * + 16).
 */
#include "shell/windows/framed_text.h"

#include "base/euc_text.h"
#include "render/glyph_font.h"
#include "render/text_font.h"
#include "shell/windows/frame_style.h"

#include <algorithm>

namespace {

// A laid-out cell: one byte, or the first of the two bytes of a glyph.
struct Cell {
    const char* text;
    bool two_byte;
};

void draw_tile(const Picture* tile, int x, int y)
{
    // A style may have no picture for a place; what is already there then stays.
    if (tile)
        tile->draw(x, y);
}

// An ASCII byte, or a blank for a byte no font has.
const Picture& ascii_picture(char byte)
{
    // Where char is signed, a byte from 0x80 up is negative and would pass the test against 128
    // without this cast.
    const auto c = static_cast<uint8_t>(byte);
    return text_font.ascii_pictures[c < 128 ? c : ' '];
}

void draw_two_byte(int x, int y, const char* text) { glyph_font.draw_glyph(x, y, text, 2, 0, nullptr); }

} // namespace

void draw_cell_row(int x, int y, const char* text, int n)
{
    // Keeps the writes below inside the array; a negative n draws nothing.
    n = std::clamp(n, 0, max_cell_row);
    Cell cells[max_cell_row];
    static const char space[] = " ";
    int filled = 0;
    const char* p = text;
    // Ends at n cells, at the terminator or at once for null. An "A" and one two-byte glyph with n
    // = 4 fill cells 0 and 1 from three bytes, and the next loop adds two blanks.
    while (filled < n && p && *p != 0) {
        const bool two_byte = has_glyph16(p);
        cells[filled++] = Cell { p, two_byte };
        p += two_byte ? 2 : 1;
    }
    while (filled < n)
        cells[filled++] = Cell { space, false };
    for (int k = 0; k < n; ++k) {
        if (cells[k].two_byte)
            draw_two_byte(x + 16 * k, y, cells[k].text);
        else
            ascii_picture(cells[k].text[0]).draw(x + 16 * k, y);
    }
}

void draw_prop_row(int x, int y, const char* text)
{
    if (!text)
        return;
    for (const char* p = text; *p != 0;) {
        if (has_glyph16(p)) {
            draw_two_byte(x, y, p);
            x += 16;
            p += 2;
            continue;
        }
        auto c = static_cast<uint8_t>(*p);
        // Keeps the table index within 0 to 127.
        if (c >= 128)
            c = ' ';
        text_font.prop_font_pictures[c].draw(x, y);
        x += static_cast<int>(text_font.prop_font_widths[c]);
        ++p;
    }
}

namespace {

// Corner tiles at (x, y) and 16 (n + 1), 16 (m + 1) further on, n edge tiles
// across and m down between them.
void draw_frame_tiles(const FrameStyle* style, int x, int y, int n, int m)
{
    if (!style)
        return;
    // The border takes one tile on each side: n = 3 puts the edge tiles at x + 16 to x + 48 and
    // the right column at x + 64.
    const int right = x + 16 * (n + 1);
    const int bottom = y + 16 * (m + 1);
    draw_tile(style->top_left, x, y);
    for (int i = 1; i <= n; ++i)
        draw_tile(style->top, x + 16 * i, y);
    draw_tile(style->top_right, right, y);
    for (int j = 1; j <= m; ++j) {
        draw_tile(style->left, x, y + 16 * j);
        draw_tile(style->right, right, y + 16 * j);
    }
    draw_tile(style->bottom_left, x, bottom);
    for (int i = 1; i <= n; ++i)
        draw_tile(style->bottom, x + 16 * i, bottom);
    draw_tile(style->bottom_right, right, bottom);
}

}

void draw_cell_frame(const FrameStyle* style, int x, int y, int n, int m)
{
    draw_frame_tiles(style, x, y, std::max(n, 0), std::max(m, 0));
}

void draw_tile_frame(const FrameStyle* style, int w, int h, int x, int y)
{
    // The border counts in w and h, so 18 x 18 tiles leave 16 x 16 cells inside.
    draw_frame_tiles(style, x, y, w - 2, h - 2);
}

void draw_framed_text(
    const FrameStyle* style, const char* const* lines, int line_count, int x, int y, int n, int m)
{
    draw_cell_frame(style, x, y, n, m);
    for (int r = 0; r < m; ++r)
        draw_cell_row(x + 16, y + 16 + 16 * r, lines && r < line_count ? lines[r] : "", n);
}

void draw_text_block(const FrameStyle*, const char* const* lines, int line_count, int x, int y, int n, int m)
{
    // Without this, the ends of longer lines drawn earlier would stay visible behind shorter ones.
    for (int r = 0; r < m; ++r)
        draw_cell_row(x, y + 16 * r, "", n);
    for (int i = 0; lines && i < line_count; ++i)
        draw_prop_row(x, y + 16 * i, lines[i]);
}

void draw_pair_list(const FrameStyle* style, int cursor_row, const TextPair* entries, int entry_count, int x,
    int y, int n, int m)
{
    // An entry takes two rows, hence 2 * m, and the cursor has a column of its own, hence n + 1.
    draw_cell_frame(style, x, y, n + 1, 2 * m);
    // The mark goes on an entry's first row: cursor_row 2 marks row 4, at y + 80. The blanks in
    // the other rows wipe the former mark.
    for (int r = 0; r < 2 * m; ++r)
        draw_cell_row(x + 16, y + 16 + 16 * r, r == 2 * cursor_row ? "`" : " ", 1);
    const int shown = entries ? std::clamp(entry_count, 0, m) : 0;
    for (int k = 0; k < shown; ++k) {
        draw_cell_row(x + 32, y + 16 + 32 * k, entries[k].first, n);
        draw_cell_row(x + 32, y + 32 + 32 * k, "", n);
        if (entries[k].second)
            draw_prop_row(x + 32, y + 32 + 32 * k, entries[k].second);
    }
    // Blanks the rows without an entry: with m = 4 and three entries, rows 6 and 7.
    for (int r = 2 * shown; r < 2 * m; ++r)
        draw_cell_row(x + 32, y + 16 + 16 * r, "", n);
}
