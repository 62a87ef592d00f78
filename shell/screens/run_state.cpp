/*
 * Holds the top of the screen stack and the end flags, and writes the settings before raising
 * those flags.
 */
#include "shell/screens/run_state.h"

#include "state/settings.h"

Screen* current_screen = nullptr;
Screen* last_drawn_screen = nullptr;
int session_ended = 0;
int quit_requested = 0;

bool end_session()
{
    const bool written = write_settings();
    current_screen = nullptr;
    session_ended = 1;
    return written;
}

bool quit_game()
{
    const bool written = end_session();
    quit_requested = 1;
    return written;
}
