#pragma once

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
// Where all drawing goes; normally default_draw_target.
extern SDL_Surface* draw_target;
// The 800x600 back buffer, or the window surface when drawing goes straight there.
extern SDL_Surface* default_draw_target;
extern int frame_width;
extern int frame_height;
// In pixels.
extern int frame_pitch;

bool init_sdl();
bool init_timer();
uint32_t wake_timer_callback(uint32_t interval, void* parameter);
bool video_init();
bool set_mode();
bool allocate_screen();
void video_shutdown();
void video_quit();

void set_draw_target(SDL_Surface* surface);
SDL_Surface* restore_draw_target();

// Brings the finished frame to the display, scaled when the display is not 800x600.
void present_frame();

int largest_size_within(int max_width, int max_height);
// The largest size that fits the desktop less 50 pixels each way.
int largest_window_size();
int next_window_size(int size);
int previous_window_size(int size);
// Mode changes while running; false only when the fallback to the old mode fails too.
bool set_window_size(int size);
bool toggle_fullscreen();

// 32-bit ARGB (alpha in bits 24-31) based on the draw target's format.
void make_argb_format(SDL_PixelFormat* format);
void clear_draw_target();
void fill_rect_colour(uint32_t colour);
