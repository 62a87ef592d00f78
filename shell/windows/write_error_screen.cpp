/*
 * Draws the error box; SPACE or ESC sets session_ended before closing it, and other keys do
 * nothing.
 */
#include "shell/windows/write_error_screen.h"

#include "shell/windows/frame_style.h"
#include "shell/windows/framed_text.h"

void WriteErrorScreen::on_char(int character)
{
    if (character == ' ' || character == 27) {
        session_ended = 1;
        close();
    }
}

void WriteErrorScreen::draw_window()
{
    draw_framed_text(current_frame_style, lines, line_count, frame_x, frame_y, columns, line_count);
}
