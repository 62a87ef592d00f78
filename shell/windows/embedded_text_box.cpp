/*
 * Refills, reveals and paints the first page within a single draw.
 */
#include "shell/windows/embedded_text_box.h"

void EmbeddedTextBox::on_char(int character)
{
    if (character == 27)
        close();
    else
        TextWindow::on_char(character);
}

void EmbeddedTextBox::draw()
{
    first_page();
    // The reveal restarts for the refilled page and must be completed before the window is
    // painted.
    reset_reveal();
    blink_phase = 0;
    reveal_page();
    draw_window();
    extra();
}

int EmbeddedTextBox::rows() const { return 8; }

int EmbeddedTextBox::columns() const { return 40; }

int EmbeddedTextBox::window_y() const { return 48; }

void EmbeddedTextBox::extra() { draw_corner_ornament(); }
