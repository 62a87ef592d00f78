/*
 * Keeps the surface that drawing goes to and fills it on request. Restoring goes straight to the
 * default surface; earlier targets are not remembered.
 */
#include "render/draw_target.h"

#include "render/surface.h"

SDL_Surface* draw_target = nullptr;
SDL_Surface* default_draw_target = nullptr;

void set_draw_target(SDL_Surface* surface) { draw_target = surface; }

SDL_Surface* restore_draw_target()
{
    draw_target = default_draw_target;
    return draw_target;
}

void make_argb_format(SDL_PixelFormat* format)
{
    // The copy supplies the fields not set below, such as the palette; without a target they keep
    // the caller's values.
    if (draw_target)
        *format = *draw_target->format;
    format->BitsPerPixel = 32;
    format->BytesPerPixel = 4;
    format->Rloss = format->Gloss = format->Bloss = format->Aloss = 0;
    format->Rshift = 16;
    format->Gshift = 8;
    format->Bshift = 0;
    format->Ashift = 24;
    format->Rmask = red_mask;
    format->Gmask = green_mask;
    format->Bmask = blue_mask;
    format->Amask = alpha_mask;
}

void clear_draw_target() { fill_rect_colour(0); }

void fill_rect_colour(uint32_t colour)
{
    if (draw_target)
        SDL_FillRect(draw_target, nullptr, colour);
}
