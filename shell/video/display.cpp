/*
 * Sets up the display through SDL and shows finished 800x600 frames on it, in a window of eight
 * possible sizes or full screen. video_init reads the size and toggle globals, sets the mode and
 * then chooses the surface to draw on: the screen itself when size, options and pixel format
 * allow, else a back buffer. present_frame flips, blits or scales from there to the screen. A mode
 * change shuts video down and runs the same start again, so surface pointers and pitches taken
 * before it no longer hold.
 */
#include "shell/video/display.h"

#include "render/interface_pictures.h"
#include "render/surface.h"

#include "base/seams.h"
#include "shell/video/frame_scaler.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Ratio of each size number; entries 0 and 9 are never selected.
constexpr int size_ratio_numerator[10] = { 1, 1, 2, 3, 1, 6, 5, 3, 5, 1 };
constexpr int size_ratio_denominator[10] = { 1, 2, 3, 4, 1, 5, 4, 2, 3, 1 };

constexpr uint32_t window_flags = SDL_ANYFORMAT;
constexpr uint32_t buffered_window_flags = SDL_HWSURFACE | SDL_DOUBLEBUF | SDL_ANYFORMAT;
// With SDL_ANYFORMAT SDL may return a surface of the display's own depth instead of the 32 bits
// asked for, hence the check in screen_is_work_format.
constexpr uint32_t fullscreen_flags = SDL_HWSURFACE | SDL_DOUBLEBUF | SDL_ANYFORMAT | SDL_FULLSCREEN;

// These two own the work surfaces. scaled_surface and default_draw_target are plain pointers to
// them and must be reset or replaced whenever a holder is.
SurfaceHandle scaled_holder;
SurfaceHandle back_buffer_holder;
bool quit_registered = false;

bool valid_size(int size) { return size >= 1 && size <= 8; }

// Work surfaces are 32-bit ARGB whatever the display gives; blits to the
// screen convert.
SurfaceHandle make_work_surface(int width, int height)
{
    SurfaceHandle surface = make_surface(width, height, false);
    if (surface)
        SDL_FillRect(surface.get(), nullptr, 0);
    return surface;
}

bool screen_is_work_format()
{
    const SDL_PixelFormat* format = screen_surface->format;
    return format->BitsPerPixel == 32 && format->Rmask == red_mask && format->Gmask == green_mask
        && format->Bmask == blue_mask;
}

int position_of(int size)
{
    for (int i = 0; i < 8; ++i)
        if (window_size_modes[i] == size)
            return i;
    // An unknown size counts as position 3, which is size 4, so the next size is 5 and the
    // previous one 3.
    return 3;
}

void mark_modifiers_stale()
{
    alt_modifier_stale = 1;
    meta_modifier_stale = 1;
}

// Restarts video with the window size and full-screen toggle given; when that
// mode fails, with the old ones again. Interface pictures are converted to the
// display format, so a new mode needs new ones.
bool restart_video(int size, int toggle)
{
    mark_modifiers_stale();
    video_shutdown();
    const int old_size = window_size_index;
    const int old_toggle = fullscreen_toggle;
    // Set before video_init, because set_mode and is_fullscreen read these globals.
    window_size_index = size;
    fullscreen_toggle = toggle;
    if (!video_init()) {
        window_size_index = old_size;
        fullscreen_toggle = old_toggle;
        // The failed start may have got part of the way, so it is undone before the old mode is
        // tried.
        video_shutdown();
        if (!video_init())
            return false;
    }
    // Also needed after falling back to the old mode, since its display surface is new too. A
    // result of true therefore means that video runs, not that the requested mode was taken.
    reload_interface_graphics_if_loaded();
    return true;
}

}

const int window_size_modes[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
int window_size_index = 4;
int fullscreen_option = 0;
int triple_buffer_option = 0;
int fullscreen_toggle = 0;
int scanlines_enabled = 0;
int alt_modifier_stale = 0;
int meta_modifier_stale = 0;
int desktop_width = 0;
int desktop_height = 0;

SDL_Surface* screen_surface = nullptr;
int screen_width = 0;
int screen_height = 0;
int screen_pitch = 0;
SDL_Surface* scaled_surface = nullptr;
int frame_width = 800;
int frame_height = 600;
int frame_pitch = 800;

int window_width_for_size(int size)
{
    if (size < 0 || size > 9)
        size = 4;
    // Multiplies first, so only the final result is truncated: size 8 gives 800 x 5 / 3 = 1333.
    return 800 * size_ratio_numerator[size] / size_ratio_denominator[size];
}

int window_height_for_size(int size)
{
    if (size < 0 || size > 9)
        size = 4;
    // Can divide first because 600 is a multiple of every denominator in the table: size 8 gives
    // 600 / 3 x 5 = 1000.
    return 600 / size_ratio_denominator[size] * size_ratio_numerator[size];
}

bool fullscreen_possible()
{
    return desktop_width >= window_width_for_size(1) && desktop_height >= window_height_for_size(1);
}

// With the option at 1 and the toggle at 0 the display is full screen; setting the toggle to 1
// then gives a window.
bool is_fullscreen() { return fullscreen_toggle != fullscreen_option && fullscreen_possible(); }

bool needs_back_buffer()
{
    if (triple_buffer_option || is_fullscreen() || window_size_index != 4)
        return true;
    // Looks at the actual screen surface, so the answer is complete only after set_mode.
    return screen_surface && !screen_is_work_format();
}

bool init_timer()
{
    if (SDL_Init(SDL_INIT_TIMER) < 0) {
        printf("Failed on init: %s\n", SDL_GetError());
        return false;
    }
    if (!quit_registered) {
        atexit(SDL_Quit);
        quit_registered = true;
    }
    return true;
}

uint32_t wake_timer_callback(uint32_t interval, void*)
{
    // Keeps the blocking wait of the frame pump returning every millisecond.
    if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) == 0) {
        SDL_Event wake {};
        wake.type = SDL_USEREVENT;
        wake.user.code = 0;
        SDL_PushEvent(&wake);
    }
    // Returning the interval keeps the timer running; 0 would cancel it.
    return interval;
}

bool init_sdl()
{
    if (!init_timer())
        return false;
    if (!video_init())
        return false;
    // Added once, after the timer and video subsystems are up. Mode changes restart only video, so
    // they do not add a second timer.
    if (!SDL_AddTimer(1, wake_timer_callback, nullptr))
        return false;
    SDL_EnableUNICODE(1);
    return true;
}

bool video_init()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) {
        printf("Failed on video init: %s\n", SDL_GetError());
        return false;
    }
    // Read before set_mode, which needs the desktop size to decide on full screen. If the reader
    // leaves 0x0, the next video start asks again.
    if (desktop_width == 0 && desktop_height == 0)
        desktop_size_reader(&desktop_width, &desktop_height);
    SDL_WM_SetCaption("Project Vokt: Quillmoor", "Vokt");
    if (!set_mode() || !allocate_screen())
        return false;
    SDL_ShowCursor(0);
    // Repeated here because a mode change passes through video_init but not through init_sdl.
    SDL_EnableUNICODE(1);
    return true;
}

bool set_mode()
{
    scaled_holder.reset();
    scaled_surface = nullptr;
    if (!valid_size(window_size_index))
        window_size_index = 4;

    int width = window_width_for_size(window_size_index);
    int height = window_height_for_size(window_size_index);
    uint32_t flags = window_flags;
    if (is_fullscreen()) {
        width = desktop_width;
        height = desktop_height;
        flags = fullscreen_flags;
    } else if (window_size_index != 4 || triple_buffer_option) {
        flags = buffered_window_flags;
    }

    screen_surface = SDL_SetVideoMode(width, height, 32, flags);
    if (!screen_surface) {
        printf("Failed on set_mode: %s\n", SDL_GetError());
        return false;
    }
    screen_width = screen_surface->w;
    screen_height = screen_surface->h;
    // Uses the real pixel size, as the screen may not be 32-bit; frame_pitch can divide by 4
    // because the draw target is.
    screen_pitch = screen_surface->pitch / screen_surface->format->BytesPerPixel;
    scaled_holder = make_work_surface(screen_width, screen_height);
    scaled_surface = scaled_holder.get();
    return true;
}

bool allocate_screen()
{
    back_buffer_holder.reset();
    if (needs_back_buffer()) {
        back_buffer_holder = make_work_surface(800, 600);
        if (!back_buffer_holder) {
            printf("Failed on allocate_screen: %s\n", SDL_GetError());
            return false;
        }
        default_draw_target = back_buffer_holder.get();
    } else {
        default_draw_target = screen_surface;
    }
    // Drops any other target set meanwhile, so drawing starts on the new surface.
    draw_target = default_draw_target;
    frame_pitch = default_draw_target->pitch / 4;
    frame_width = 800;
    frame_height = 600;
    return true;
}

void video_shutdown()
{
    // Work surfaces are freed while video is still up. The cleared pointers make present_frame
    // return early until the next start.
    back_buffer_holder.reset();
    scaled_holder.reset();
    draw_target = nullptr;
    default_draw_target = nullptr;
    scaled_surface = nullptr;
    screen_surface = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void video_quit()
{
    video_shutdown();
    SDL_Quit();
}

void present_frame()
{
    if (!screen_surface || !default_draw_target)
        return;
    if (default_draw_target == screen_surface) {
        SDL_Flip(screen_surface);
        return;
    }
    // Same size but a separate back buffer, as with triple buffering or another pixel format: the
    // blit converts and no scaling is needed.
    if (screen_width == 800 && screen_height == 600) {
        SDL_BlitSurface(default_draw_target, nullptr, screen_surface, nullptr);
        SDL_Flip(screen_surface);
        return;
    }
    if (scaled_surface) {
        // The size comes from the real screen, not window_size_index. A 1280x1024 full screen
        // takes size 7 (1200x900), centred with margins of 40 and 62 pixels.
        scale_frame(default_draw_target, scaled_surface, largest_size_within(screen_width, screen_height),
            scanlines_enabled != 0);
        SDL_BlitSurface(scaled_surface, nullptr, screen_surface, nullptr);
    }
    SDL_Flip(screen_surface);
}

int largest_size_within(int max_width, int max_height)
{
    // Sizes grow with their number, so the first fit from the top is the largest.
    for (int i = 7; i >= 0; --i) {
        const int size = window_size_modes[i];
        if (window_width_for_size(size) <= max_width && window_height_for_size(size) <= max_height)
            return size;
    }
    return 1;
}

// A 1024x768 desktop leaves 974x718: size 5 (960x720) is two rows too high, so the result is 4.
int largest_window_size() { return largest_size_within(desktop_width - 50, desktop_height - 50); }

int next_window_size(int size)
{
    const int position = position_of(size);
    return window_size_modes[position < 7 ? position + 1 : 7];
}

int previous_window_size(int size)
{
    const int position = position_of(size);
    return window_size_modes[position > 0 ? position - 1 : 0];
}

bool set_window_size(int size)
{
    if (!valid_size(size))
        size = 4;
    // Flipping the toggle while in full screen makes choosing a size return to a window.
    return restart_video(size, is_fullscreen() ? !fullscreen_toggle : fullscreen_toggle);
}

bool toggle_fullscreen()
{
    // A desktop too small for full screen counts as success, with nothing changed.
    if (!fullscreen_possible())
        return true;
    return restart_video(window_size_index, !fullscreen_toggle);
}
