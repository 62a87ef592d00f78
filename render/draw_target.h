#pragma once

#include <SDL/SDL.h>

#include <cstdint>

// Where all drawing goes; normally default_draw_target. Off-screen drawing points it at a
// picture's surface and puts it back afterwards.
extern SDL_Surface* draw_target;
// The 800x600 back buffer, or the window surface when drawing goes straight there; set by
// the display when video starts.
extern SDL_Surface* default_draw_target;

void set_draw_target(SDL_Surface* surface);
SDL_Surface* restore_draw_target();

// 32-bit ARGB (alpha in bits 24-31) based on the draw target's format.
void make_argb_format(SDL_PixelFormat* format);
void clear_draw_target();
void fill_rect_colour(uint32_t colour);
