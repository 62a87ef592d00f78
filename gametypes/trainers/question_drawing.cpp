/*
 * Measures and draws the framed boxes, outlined lines, readings and kana strips that stand around
 * a question. Placement is kept in functions of its own that draw nothing, and the drawing
 * functions call them, so a layout can be asked for without drawing. Text is walked as EUC, where
 * a two-byte character must be stepped over whole.
 */
#include "gametypes/trainers/question_drawing.h"

#include "base/euc_text.h"
#include "gametypes/trainers/answer_box.h"
#include "gametypes/trainers/question_art.h"
#include "render/balloon_renderer.h"
#include "render/caption_banner.h"
#include "render/glyph_font.h"
#include "render/text_font.h"
#include "render/text_walk.h"
#include "shell/windows/frame_style.h"
#include "shell/windows/framed_text.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr int reading_right = 784;

} // namespace

std::string hiragana_of(const char* katakana)
{
    std::string text = katakana ? katakana : "";
    // The bound keeps text[i + 1] inside the string, so a lone lead byte at the end stays as it
    // is. Stepping by two keeps a second byte from being read as a lead byte. For example A5 AB
    // (カ) becomes A4 AB (か).
    for (size_t i = 0; i + 1 < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const auto cell = static_cast<uint8_t>(text[i + 1]);
        if (lead == 0xA5 && cell < 0xF4)
            text[i] = static_cast<char>(0xA4);
        i += 2;
    }
    return text;
}

int framed_text_width(const char* text)
{
    int width = 0;
    for (const char* p = text; p && *p != 0;) {
        if (has_glyph16(p)) {
            width += 16;
            p += 2;
            continue;
        }
        const auto c = static_cast<uint8_t>(*p);
        // The width table is read only for bytes below 128; other bytes without a 16x16 glyph
        // count as a space.
        width += static_cast<int>(text_font.prop_font_widths[c < 128 ? c : ' ']);
        ++p;
    }
    return width;
}

FramedBox framed_line_box(const char* text)
{
    // Ten characters give x = 37 * 16 = 592; 47 or more give x = 0.
    const int n = std::min(euc_char_count(text), framed_line_most_cells);
    return { (framed_line_most_cells - n) * 16, n, 1 };
}

void draw_framed_line(const char* text, int y)
{
    if (!text)
        return;
    const FramedBox box = framed_line_box(text);
    draw_framed_text(current_frame_style, &text, 1, box.x, y, box.cells, box.rows);
}

FramedBox framed_lines_box(const char* first, const char* second)
{
    const int rows = second && second[0] != 0 ? 2 : 1;
    const int width = std::max(framed_text_width(first), rows == 2 ? framed_text_width(second) : 0);
    // The cell count is rounded up so a partly filled cell still has room: a width of 100 gives 7
    // cells and x = 652.
    return { framed_box_text_right - width, (width + 15) / 16, rows };
}

int draw_framed_lines(const char* first, const char* second, int top)
{
    if (!first)
        return -1;
    const char* lines[2] = { first, second };
    const FramedBox box = framed_lines_box(first, second);
    // The two extra cells and rows are the border, one tile of 16 on each side, which is why the
    // text starts 16 further in.
    draw_tile_frame(current_frame_style, box.cells + 2, box.rows + 2, box.x, top);
    draw_text_block(current_frame_style, lines, box.rows, box.x + 16, top + 16, box.cells, box.rows);
    return box.x;
}

int reading_start_x(const char* reading, int x)
{
    // The measure used for the height of balloon text serves here as a width. A width of 96 at x =
    // 700 would end at 796, so the reading starts at 688.
    const int width = balloon_text_height(reading);
    return x + width > reading_right ? reading_right - width : x;
}

void draw_reading_as_hiragana(const char* katakana, int x, int y)
{
    if (!katakana)
        return;
    const std::string hiragana = hiragana_of(katakana);
    int gx = reading_start_x(hiragana.c_str(), x);
    walk_text(
        hiragana.c_str(),
        [&](const char* character) {
            glyph_font.draw_glyph(gx, y, character, 1, 0, nullptr);
            gx += 24;
        },
        [&] { gx += 6; });
}

BoxTop box_top(AnswerBox& box) { return { box.centre_x(), box.centre_y() - box.height() }; }

int centred_line_left(const char* text, int x, int right_limit)
{
    const int n = euc_char_count(text);
    // Half of 16 pixels per character. Ten characters centred on 750 would span 670 to 830; with a
    // limit of 784 they start at 624.
    const int left = x - 8 * n;
    return right_limit > 0 && left + 16 * n > right_limit ? right_limit - 16 * n : left;
}

void draw_centred_line(const char* text, int x, int line_y, int right_limit)
{
    if (text)
        draw_outlined_text(
            text_font, centred_line_left(text, x, right_limit), line_y, text, question_line_colour);
}

void draw_kana_strips(const char* hiragana, const char* katakana, int x, int base)
{
    const struct {
        const char* kana;
        int strip;
        int x;
        const char* label;
    } strips[] = { { katakana, 3, x, "Katakana" }, { hiragana, 1, x - 160, "Hiragana" } };
    for (const auto& strip : strips) {
        // A missing kana drops its label too, while a missing banner leaves the label standing.
        if (!strip.kana)
            continue;
        if (const CaptionBanner* banner = horizontal_strip(strip.strip))
            banner->draw(strip.x, base, strip.kana);
        draw_centred_line(strip.label, strip.x, base - 128, 0);
    }
}
