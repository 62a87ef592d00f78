#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <memory>

// Frees an SDL surface when its owner lets go of it.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Pixel masks of every 32-bit surface: alpha 24-31, red 16-23, green 8-15, blue 0-7.
constexpr uint32_t red_mask = 0x00FF0000;
constexpr uint32_t green_mask = 0x0000FF00;
constexpr uint32_t blue_mask = 0x000000FF;
constexpr uint32_t alpha_mask = 0xFF000000;

// The two colours of glyph and font pictures: ink and the opaque paper around it.
constexpr uint32_t glyph_ink = 0xFFFFFFFF;
constexpr uint32_t glyph_paper = 0xFF000000;

// Row y of a 32-bit surface.
inline uint32_t* pixel_row(SDL_Surface* surface, int y)
{
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
}

// A new software surface of width x height at 32 bits; without alpha the alpha mask is 0
// and blending is off. Null for an empty or too large size.
SurfaceHandle make_surface(int width, int height, bool with_alpha);
