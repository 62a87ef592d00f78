#include "shell/write_error_screen.h"

#include "shell/display.h"

void WriteErrorScreen::on_char(int character)
{
    if (character == ' ' || character == 27) {
        session_ended = 1;
        close();
    }
}

void WriteErrorScreen::draw_window()
{
    // The framed text is drawn here once framed text drawing is in place;
    // until then the box is a plain dark panel where the frame goes.
    if (!draw_target)
        return;
    SDL_Rect box;
    box.x = frame_x;
    box.y = frame_y;
    box.w = static_cast<Uint16>(16 * (columns + 2));
    box.h = static_cast<Uint16>(16 * (line_count + 2));
    SDL_FillRect(draw_target, &box, SDL_MapRGB(draw_target->format, 0, 0, 96));
}
