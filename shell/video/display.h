#pragma once

#include "render/draw_target.h"

#include <SDL/SDL.h>

#include <cstdint>

// Window sizes are numbered 1 to 8 (400x300 ... 1333x1000); 4 is 800x600.
int window_width_for_size(int size);
int window_height_for_size(int size);
extern const int window_size_modes[8];
// The current size number: 4 at start, never saved.
extern int window_size_index;

extern int fullscreen_option;
extern int triple_buffer_option;
// Full screen is on when the toggle differs from the option.
extern int fullscreen_toggle;
extern int scanlines_enabled;
// Set by every change of window size or full screen; cleared by the next key-down of that
// modifier key. A stale modifier is no hotkey modifier.
extern int alt_modifier_stale;
extern int meta_modifier_stale;
// Taken once, the first time video starts.
extern int desktop_width;
extern int desktop_height;

// Full screen needs a desktop that holds the smallest size; smaller or unknown
// (0x0) desktops stay in a window.
bool fullscreen_possible();
bool is_fullscreen();
bool needs_back_buffer();

// What SDL_SetVideoMode returned (owned by SDL).
extern SDL_Surface* screen_surface;
extern int screen_width;
extern int screen_height;
// In pixels.
extern int screen_pitch;
// The screen-sized surface the scalers write into; null before video starts.
extern SDL_Surface* scaled_surface;
extern int frame_width;
extern int frame_height;
// In pixels.
extern int frame_pitch;

[[nodiscard]] bool init_sdl();
[[nodiscard]] bool init_timer();
uint32_t wake_timer_callback(uint32_t interval, void* parameter);
[[nodiscard]] bool video_init();
[[nodiscard]] bool set_mode();
[[nodiscard]] bool allocate_screen();
void video_shutdown();
void video_quit();

// Brings the finished frame to the display, scaled when the display is not 800x600.
void present_frame();

int largest_size_within(int max_width, int max_height);
// The largest size that fits the desktop less 50 pixels each way.
int largest_window_size();
int next_window_size(int size);
int previous_window_size(int size);
// Mode changes while running; false only when the fallback to the old mode fails too.
[[nodiscard]] bool set_window_size(int size);
[[nodiscard]] bool toggle_fullscreen();
