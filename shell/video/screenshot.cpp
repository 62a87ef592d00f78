/*
 * Saves the draw target as a BMP; the final 1 makes SDL close the file itself.
 */
#include "shell/video/screenshot.h"

#include "base/seams.h"
#include "render/draw_target.h"

#include <SDL/SDL.h>

bool write_screenshot()
{
    if (!draw_target)
        return false;
    SDL_RWops* file = SDL_RWFromFile(data_path("screenshot.bmp").c_str(), "wb");
    if (!file)
        return false;
    return SDL_SaveBMP_RW(draw_target, file, 1) == 0;
}
