/*
 * Takes the program from its command line to exit. start_up brings up settings, clock, video and
 * interface data, runs the given loop above a loading screen and tears down after it. main_loop
 * shows one start menu after another and steps frames until a quit is requested. end_session and
 * quit_game write the settings and set shared flags, which the running loop sees at its next test.
 */
#include "shell/start_up.h"

#include "gametypes/start_menu.h"
#include "render/data_files.h"
#include "render/interface_pictures.h"
#include "shell/display.h"
#include "shell/frame_style.h"
#include "shell/game_clock.h"
#include "shell/legacy_save.h"
#include "shell/loading_screen.h"
#include "shell/random_range.h"
#include "shell/screen.h"
#include "shell/seams.h"
#include "shell/settings.h"
#include "shell/write_error_screen.h"

#include <cstring>

void read_command_line(int argument_count, const char* const* arguments)
{
    // The count includes the program name, so options are read only when exactly one is given.
    if (argument_count != 2)
        return;
    if (strcmp(arguments[1], "-fullscreen") == 0) {
        fullscreen_option = 1;
    } else if (strcmp(arguments[1], "-triplebuffer") == 0) {
        fullscreen_option = 1;
        triple_buffer_option = 1;
    }
}

bool start_up(void (*loop)())
{
    read_settings();
    refresh_game_clock();
    seed_random(static_cast<int64_t>(wall_clock()));
    if (!init_sdl())
        return false;
    // A missing or damaged "qmd.wad" ends start-up; the reader has said why.
    if (!load_interface_wad()) {
        video_quit();
        return false;
    }
    // Needs video running, since interface pictures are converted to the display format.
    build_interface_resources();

    LoadingScreen loading_screen;
    current_screen = &loading_screen;
    draw_frame_now(&loading_screen);
    last_drawn_screen = &loading_screen;
    publish_frame_styles();

    loop();

    close_interface_wad();
    video_quit();
    write_settings();
    // loading_screen dies on return, so neither global may keep its address.
    current_screen = nullptr;
    last_drawn_screen = nullptr;
    return true;
}

bool check_writable()
{
    WriteErrorScreen error_screen;
    if (write_settings())
        return true;
    error_screen.open_over(current_screen);
    while (current_screen && quit_requested == 0)
        run_frame_step();
    return false;
}

void main_loop()
{
    if (!check_writable())
        return;
    // Kept because end_session sets current_screen to null, while the next menu still needs a
    // screen to open over.
    Screen* const below = current_screen;
    quit_requested = 0;
    below->update();
    if (quit_requested)
        return;

    for (;;) {
        {
            StartMenu menu;
            menu.open_over(below);
            migrate_legacy_save();
            menu.build_items();
            session_ended = 0;
            while (current_screen && current_screen != below && quit_requested == 0)
                run_frame_step();
            // The next menu may be built at the same address: it must still count as new.
            if (last_drawn_screen == &menu)
                last_drawn_screen = nullptr;
        }
        if (quit_requested)
            return;
    }
}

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
