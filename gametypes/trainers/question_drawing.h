#pragma once

#include <cstdint>

class AnswerBox;

// The extras that trainer screens draw beside their question: framed boxes at the top right
// of the frame and outlined lines above the current answer box.

// Right edges the boxes and lines keep to.
constexpr int framed_box_text_right = 752;
constexpr int grammar_line_right = 784;
constexpr int kana_intro_line_right = 792;
constexpr uint32_t question_line_colour = 0xFFFFFFFF;

// A text's width in a framed box: 16 per two-byte character of the 16x16 glyph table, else
// the proportional width of the byte.
int framed_text_width(const char* text);

// One framed line of n cells (its characters, a two-byte one counting once) ending at the
// right of the frame: left corner at (47 - n) x 16, top at y. Nothing for a null text.
void draw_framed_line(const char* text, int y);

// One or two proportional lines (the second only when it is not empty) in a frame whose
// text ends at 752: top row at top, text from top + 16. Returns the frame's left x, or -1
// when nothing was drawn.
int draw_framed_lines(const char* first, const char* second, int top);

// A reading in 24-pixel glyphs from (x, y), 24 apart and 6 per space, pulled left so that
// it ends by 784; katakana are shown as hiragana.
void draw_reading_as_hiragana(const char* katakana, int x, int y);

// The box's place: its x, and its top (its y less its height).
struct BoxTop {
    int x;
    int top;
};
BoxTop box_top(AnswerBox& box);

// A line of outlined cells, 16 pixels a character, centred on x at line_y; when right_limit is
// above 0 and the line would pass it, it ends there instead.
void draw_centred_line(const char* text, int x, int line_y, int right_limit);

// The hiragana and katakana of a kana row in strips 1 and 3, the katakana standing on
// base centred on x and the hiragana 160 pixels left of it, each labelled above.
void draw_kana_strips(const char* hiragana, const char* katakana, int x, int base);
