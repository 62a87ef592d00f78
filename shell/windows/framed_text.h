#pragma once

struct FrameStyle;

// Window text in a grid of 16x16 cells: a character takes one cell, an ASCII byte from
// the 16x16 font or a two-byte character of the 16x16 glyph table. Everything is drawn
// onto the draw target, and every cell is painted opaquely.

// Longest cell row, in cells.
constexpr int max_cell_row = 131;

// Exactly n cells from (x, y): the first n characters of the text (null is empty), then
// spaces.
void draw_cell_row(int x, int y, const char* text, int n);
// The text from (x, y) with the proportional font, without trailing blanks.
void draw_prop_row(int x, int y, const char* text);
// The frame around n x m cells whose top-left tile is at (x, y); the cells are not drawn.
void draw_cell_frame(const FrameStyle* style, int x, int y, int n, int m);
// A frame of w x h tiles, border included, at (x, y).
void draw_tile_frame(const FrameStyle* style, int w, int h, int x, int y);
// The frame around n x m cells at (x, y) and the first m lines in its cells.
void draw_framed_text(
    const FrameStyle* style, const char* const* lines, int line_count, int x, int y, int n, int m);
// Blanks n x m cells at (x, y), then draws the lines proportionally, one per row.
void draw_text_block(
    const FrameStyle* style, const char* const* lines, int line_count, int x, int y, int n, int m);

// One entry of a two-line list: the first line in cells, the second proportional.
struct TextPair {
    const char* first = nullptr;
    const char* second = nullptr;
};
// A framed list of m two-line entries with a cursor column marking the entry at
// cursor_row.
void draw_pair_list(const FrameStyle* style, int cursor_row, const TextPair* entries, int entry_count, int x,
    int y, int n, int m);
