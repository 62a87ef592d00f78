#include "gametypes/start_menu.h"

#include "shell/video/display.h"

StartMenu::StartMenu() = default;

StartMenu::~StartMenu() = default;

void StartMenu::build_items() { }

void StartMenu::open_over(Screen* below)
{
    selection = 0;
    blink_phase = 1;
    blink_countdown = ticks_per_30th * 8;
    Window::open_over(below);
}

void StartMenu::draw_window()
{
    if (!draw_target)
        return;
    SDL_Rect box;
    box.x = 16;
    box.y = 16;
    box.w = 16 * 42;
    box.h = 16 * 18;
    SDL_FillRect(draw_target, &box, SDL_MapRGB(draw_target->format, 0, 0, 96));
}
