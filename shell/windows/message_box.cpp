/*
 * Shows one line of text in a centred frame until a key closes it. The chained kind overrides
 * close, which on_char calls, so the same keys lead on to its follow-up.
 */
#include "shell/windows/message_box.h"

#include "base/euc_text.h"
#include "shell/windows/frame_style.h"
#include "shell/windows/framed_text.h"

#include <algorithm>

// The frame adds a 16-pixel cell on each side: 10 cells give x 304 and an outer width of 192,
// centred on 400.
int centred_box_x(int cells) { return std::max((48 - cells) * 8, 0); }

MessageBox::MessageBox(const char* text)
    : text(text)
{
}

void MessageBox::on_char(int character)
{
    if (character == ' ' || character == 27)
        close();
}

void MessageBox::draw_window()
{
    // A text wider than the frame is cut; its box starts at x 0.
    const int cells = std::min(euc_char_count(text), max_message_cells);
    const char* lines[1] = { text };
    draw_framed_text(current_frame_style, lines, 1, centred_box_x(cells), 276, cells, 1);
}

ChainedMessageBox::ChainedMessageBox(const char* text)
    : MessageBox(text)
{
}

void ChainedMessageBox::close()
{
    // Without this check, a close while another screen is current would open the follow-up over
    // it.
    if (current_screen != this)
        return;
    if (follow_up)
        follow_up->open_over(parent);
    else
        MessageBox::close();
}
