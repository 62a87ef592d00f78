/*
 * Binds clocks, keyboard, desktop size and application state to replaceable function pointers, and
 * keeps the folder prefix that data_path puts before relative paths. reset_seams restores the
 * pointers alone: the folder and the recorded desktop size survive it.
 */
#include "base/seams.h"

#include <SDL/SDL.h>

namespace {

uint32_t real_millisecond_clock() { return SDL_GetTicks(); }

time_t real_wall_clock() { return time(nullptr); }

const uint8_t* real_key_state(int* count) { return SDL_GetKeyState(count); }

int recorded_desktop_width = 0;
int recorded_desktop_height = 0;
bool desktop_recorded = false;

void real_desktop_size(int* width, int* height)
{
    // SDL 1.2 only reports the desktop mode before the first SDL_SetVideoMode.
    if (!desktop_recorded) {
        const SDL_VideoInfo* info = SDL_GetVideoInfo();
        // Without video info nothing is recorded: the caller gets 0 by 0 and the next call asks
        // again.
        if (info) {
            recorded_desktop_width = info->current_w;
            recorded_desktop_height = info->current_h;
            desktop_recorded = true;
        }
    }
    *width = recorded_desktop_width;
    *height = recorded_desktop_height;
}

uint8_t real_app_state() { return SDL_GetAppState(); }

std::string folder;

}

MillisecondClock millisecond_clock = real_millisecond_clock;
WallClock wall_clock = real_wall_clock;
KeyStateReader key_state_reader = real_key_state;
DesktopSizeReader desktop_size_reader = real_desktop_size;
AppStateReader app_state_reader = real_app_state;

const std::string& data_folder() { return folder; }

void set_data_folder(const std::string& new_folder)
{
    folder = new_folder;
    // data_path joins by plain concatenation, so "data" must become "data/"; an empty folder stays
    // empty, or relative paths would turn into root paths.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
}

std::string data_path(const char* relative) { return folder + relative; }

void reset_seams()
{
    millisecond_clock = real_millisecond_clock;
    wall_clock = real_wall_clock;
    key_state_reader = real_key_state;
    desktop_size_reader = real_desktop_size;
    app_state_reader = real_app_state;
}
