/*
 * Reveals a page character by character, draws it and turns pages on SPACE. Derived kinds supply
 * the lines and the page position; reveal_line and reveal_char record how far the current page has
 * come. update() advances them, on_char() completes or resets them, and draw_window() turns them
 * into whole, partial and blank rows. Both are reset on opening and on each page turn, since they
 * count within one page only.
 */
#include "shell/windows/text_window.h"

#include "base/euc_text.h"
#include "shell/windows/frame_style.h"
#include "shell/windows/framed_text.h"

#include <algorithm>
#include <cstdint>

namespace {

// Bytes of the character at p as the reveal counts them: a byte of 0x80 or more
// starts a two-byte character unless the text ends after it.
int reveal_char_size(const char* p) { return static_cast<uint8_t>(p[0]) >= 0x80 && p[1] != 0 ? 2 : 1; }

// The first count characters of text, at most what a cell row holds.
void copy_characters(char* out, int out_size, const char* text, int count)
{
    int length = 0;
    for (const char* p = text; p && *p != 0 && count > 0; --count) {
        const int size = reveal_char_size(p);
        if (length + size > out_size - 1)
            break;
        for (int i = 0; i < size; ++i)
            out[length++] = p[i];
        p += size;
    }
    out[length] = 0;
}

} // namespace

void TextWindow::on_char(int character)
{
    if (character != ' ')
        return;
    if (!page_revealed()) {
        reveal_page();
    } else if (!on_last_page()) {
        reset_reveal();
        next_page();
    } else {
        close();
    }
}

void TextWindow::update()
{
    reveal_next_char();
    BlinkingWindow::update();
}

void TextWindow::open_over(Screen* below)
{
    first_page();
    reset_reveal();
    BlinkingWindow::open_over(below);
}

void TextWindow::draw_window()
{
    draw_text();
    draw_frame();
}

bool TextWindow::uses_prop_font() const { return false; }

bool TextWindow::no_prompt_on_last_page() const { return true; }

void TextWindow::reset_reveal()
{
    reveal_line = 0;
    reveal_char = 0;
}

bool TextWindow::page_revealed() const { return reveal_line >= page_line_count(); }

void TextWindow::reveal_next_char()
{
    if (page_revealed())
        return;
    ++reveal_char;
    // The step past the last character moves to the next line, so a line of 3 characters takes 4
    // ticks and an empty line takes one.
    if (reveal_char > euc_char_count(page_lines()[reveal_line])) {
        ++reveal_line;
        reveal_char = 0;
    }
}

int TextWindow::rows() const { return 6; }

// With the defaults this is 5 text rows, and window_rows() adds the "^" row back to make 6; a
// window that shows the whole page uses all 6 for text.
int TextWindow::text_rows() const { return shows_whole_page() ? rows() : rows() - 1; }

int TextWindow::window_rows() const { return shows_whole_page() ? text_rows() : text_rows() + 1; }

int TextWindow::height_rows() const { return window_rows(); }

int TextWindow::columns() const { return 29; }

int TextWindow::width_units() const { return 2 * columns(); }

// With 29 columns this gives 384 - 232 = 152. The frame is 29 + 2 tiles or 496 pixels wide, so its
// middle stays at 400 for any column count.
int TextWindow::window_x() const { return 384 - 8 * columns(); }

int TextWindow::window_y() const { return 552 - 16 * height_rows(); }

bool TextWindow::is_frameless() const { return false; }

bool TextWindow::shows_whole_page() const { return is_frameless(); }

void TextWindow::draw_text()
{
    // Marking every line as revealed here also makes page_revealed() true, so the next SPACE turns
    // the page or closes the window at once.
    if (shows_whole_page())
        reveal_line = page_line_count();
    const char* const* lines = page_lines();
    const int line_count = page_line_count();
    const int text_row_count = text_rows();
    const int cells = std::clamp(columns(), 0, max_cell_row);

    const bool prompt_row = !shows_whole_page();
    if (prompt_row) {
        // One byte is kept for the terminator. At 29 cells the mark lands at index 14, the middle
        // of the row.
        const int width = std::min(cells, prompt_line_size - 1);
        std::fill(prompt_line, prompt_line + width, ' ');
        prompt_line[width] = 0;
        const bool more = !on_last_page() || !no_prompt_on_last_page();
        if (page_revealed() && more && mark_shown() && width > 0)
            prompt_line[width / 2] = '^';
    }

    // Room for two bytes per cell and the terminator. One buffer is enough because only the row at
    // reveal_line is ever partial.
    char partial[2 * max_cell_row + 1];
    auto row_text = [&](int r) -> const char* {
        if (r < text_row_count) {
            if (r < reveal_line && r < line_count)
                return lines[r];
            if (r == reveal_line && r < line_count) {
                copy_characters(partial, sizeof partial, lines[r], std::min(reveal_char, cells));
                return partial;
            }
            return nullptr;
        }
        return prompt_row && r == text_row_count ? prompt_line : nullptr;
    };

    const int x = is_frameless() ? window_x() : window_x() + 16;
    const int y = is_frameless() ? window_y() : window_y() + 16;
    const int row_count = height_rows();
    if (!uses_prop_font()) {
        for (int r = 0; r < row_count; ++r)
            draw_cell_row(x, y + 16 * r, row_text(r), cells);
        return;
    }
    // The cells of all rows are drawn first, without text, and the proportional text goes on top
    // of them.
    for (int r = 0; r < row_count; ++r)
        draw_cell_row(x, y + 16 * r, nullptr, cells);
    for (int r = 0; r < row_count; ++r)
        if (const char* text = row_text(r))
            draw_prop_row(x, y + 16 * r, text);
}

void TextWindow::draw_frame()
{
    if (!is_frameless())
        draw_cell_frame(current_frame_style, window_x(), window_y(), columns(), height_rows());
}

void TextWindow::reveal_page()
{
    while (!page_revealed())
        reveal_next_char();
}
