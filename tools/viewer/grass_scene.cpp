/*
 * Fills the draw target with 20 by 15 squares of 40 pixels, 800 by 600 in all, in two alternating
 * shades, row 7 and column 9 in path colours.
 */
#include "tools/viewer/grass_scene.h"

#include "render/draw_target.h"

#include <SDL/SDL.h>

#include <cstdint>

void GrassScene::draw()
{
    for (int ty = 0; ty < 15; ++ty)
        for (int tx = 0; tx < 20; ++tx) {
            SDL_Rect tile { static_cast<Sint16>(40 * tx), static_cast<Sint16>(40 * ty), 40, 40 };
            const bool path = ty == 7 || tx == 9;
            const uint32_t colour
                = path ? ((tx + ty) % 2 ? 0xB89A68 : 0xC4A674) : ((tx + ty) % 2 ? 0x3C8C3C : 0x449A44);
            SDL_FillRect(draw_target, &tile, colour);
        }
}
