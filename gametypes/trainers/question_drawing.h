#pragma once

#include <cstdint>
#include <string>

class AnswerBox;

// The extras that trainer screens draw beside their question: framed boxes at the top right
// of the frame and outlined lines above the current answer box.

// Right edges the boxes and lines keep to.
constexpr int framed_box_text_right = 752;
constexpr int grammar_line_right = 784;
constexpr int fill_line_right = 784;
constexpr int kana_intro_line_right = 792;
constexpr uint32_t question_line_colour = 0xFFFFFFFF;

// A text's width in a framed box: 16 per two-byte character of the 16x16 glyph table, else
// the proportional width of the byte.
int framed_text_width(const char* text);

// Where a framed box stands: its left corner cell at x, n text cells across and the given
// number of text rows.
struct FramedBox {
    int x = 0;
    int cells = 0;
    int rows = 0;
};

// The most cells a framed line has: with more its left edge would leave the frame, so a longer
// text is cut.
constexpr int framed_line_most_cells = 47;

// One framed line of n cells (its characters, a two-byte one counting once) whose frame ends
// at 784: left corner at (47 - n) x 16.
FramedBox framed_line_box(const char* text);
// Draws that box at top y. Nothing for a null text.
void draw_framed_line(const char* text, int y);

// One or two proportional lines (the second only when it is not empty) in a frame whose
// text ends at 752: n cells for the wider line, left corner at 752 less its width.
FramedBox framed_lines_box(const char* first, const char* second);
// Draws that box with its top row at top and the text from top + 16. Returns the frame's left
// x, or -1 when nothing was drawn (no first line).
int draw_framed_lines(const char* first, const char* second, int top);

// A katakana reading as hiragana: the lead byte 0xA5 becomes 0xA4, except for ヴ, ヵ and ヶ,
// which have no hiragana of their own and stay.
std::string hiragana_of(const char* katakana);
// Where a reading of 24-pixel glyphs (24 apart, 6 per space) starts that should start at x:
// pulled left so that it ends by 784.
int reading_start_x(const char* reading, int x);
// The reading drawn as hiragana from there, at y.
void draw_reading_as_hiragana(const char* katakana, int x, int y);

// The box's place: its x, and its top (its y less its height).
struct BoxTop {
    int x;
    int top;
};
BoxTop box_top(AnswerBox& box);

// The left of a line of outlined cells, 16 pixels a character (a two-byte one counting once),
// centred on x; when right_limit is above 0 and the line would pass it, it ends there instead.
int centred_line_left(const char* text, int x, int right_limit);
// Draws that line at line_y.
void draw_centred_line(const char* text, int x, int line_y, int right_limit);

// The hiragana and katakana of a kana row in strips 1 and 3, the katakana standing on
// base centred on x and the hiragana 160 pixels left of it, each labelled above.
void draw_kana_strips(const char* hiragana, const char* katakana, int x, int base);
