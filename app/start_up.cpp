#include "app/start_up.h"

#include "base/file_access.h"
#include "base/random_range.h"
#include "base/seams.h"
#include "gametypes/start_menu.h"
#include "render/assets/data_files.h"
#include "render/graphics_resources.h"
#include "render/interface_pictures.h"
#include "render/picture.h"
#include "shell/screens/keyboard.h"
#include "shell/screens/screen.h"
#include "shell/video/display.h"
#include "shell/windows/frame_style.h"
#include "shell/windows/help_window.h"
#include "shell/windows/loading_screen.h"
#include "shell/windows/write_error_screen.h"
#include "state/game_clock.h"
#include "state/settings.h"
#include "story/story_content.h"

#include <csignal>
#include <cstring>

void read_command_line(int argument_count, const char* const* arguments)
{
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
    // Under a file-size limit a write past it must fail and be reported, not end the program.
    signal(SIGXFSZ, SIG_IGN);
    remove_abandoned_temporaries(data_path("playerdata"));
    // A missing or unreadable settings file leaves the defaults.
    (void)read_settings();
    set_opaque_pictures_forced(settings.word(Settings::picture_format_word) != 0);
    help_opener = open_help;
    refresh_game_clock();
    seed_random(static_cast<int64_t>(wall_clock()));
    if (!init_sdl())
        return false;
    // A missing or damaged "qmd.wad" ends start-up; the reader has said why.
    if (!load_interface_wad()) {
        video_quit();
        return false;
    }
    build_interface_resources();

    LoadingScreen loading_screen;
    current_screen = &loading_screen;
    draw_frame_now(&loading_screen);
    last_drawn_screen = &loading_screen;
    publish_frame_styles();
    // The maps' objects and the two speeches the world opens after its scripted warps.
    install_story_content();
    const GraphicsResourcesScope skin;

    loop();

    close_interface_wad();
    video_quit();
    // Nothing is left to tell about a failed write at shut-down.
    (void)write_settings();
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
    Screen* const below = current_screen;
    quit_requested = 0;
    below->update();
    if (quit_requested)
        return;

    for (;;) {
        {
            // Opening the menu converts an old single save and reads the saved-games list.
            StartMenu menu;
            menu.open_over(below);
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
