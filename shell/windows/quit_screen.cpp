#include "shell/windows/quit_screen.h"

#include "render/draw_target.h"
#include "shell/screens/blank_screen.h"
#include "shell/screens/run_state.h"

QuitScreen::QuitScreen(const char* message)
    : MessageBox(message)
{
}

void QuitScreen::open_over(Screen* below)
{
    MessageBox::open_over(below);
    fade.present_transition_pair(below, this, &blank_screen);
}

void QuitScreen::close()
{
    if (current_screen != this)
        return;
    // A failed write cannot be told here; the session ends all the same.
    (void)end_session();
}

void QuitScreen::draw()
{
    clear_draw_target();
    draw_window();
}
