/*
 * Shows up to 15 stored lines in a box at a fixed place. set_line copies a text but leaves
 * line_count alone, so the caller must also set how many rows are drawn.
 */
#include "shell/windows/hero_status_window.h"

#include "shell/windows/frame_style.h"
#include "shell/windows/framed_text.h"

#include <algorithm>

void HeroStatusWindow::on_char(int) { close(); }

void HeroStatusWindow::draw_window()
{
    const int count = std::clamp(line_count, 0, max_lines);
    draw_cell_frame(current_frame_style, 200, 32, 32, count);
    for (int k = 0; k < count; ++k)
        draw_cell_row(216, 48 + 16 * k, lines[k], 32);
}

void HeroStatusWindow::set_line(int k, const char* text)
{
    if (k < 0 || k >= max_lines)
        return;
    char* line = lines[k];
    int length = 0;
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); p && *p != 0;) {
        const int size = (*p >= 0x80 && p[1] != 0) ? 2 : 1;
        // Leaves room for the terminator: at length 62 a two-byte character ends the copy, while a
        // single byte still fits.
        if (length + size > line_size - 1)
            break;
        for (int i = 0; i < size; ++i)
            line[length++] = static_cast<char>(p[i]);
        p += size;
    }
    line[length] = 0;
}
