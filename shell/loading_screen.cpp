#include "shell/loading_screen.h"

#include "shell/display.h"

void LoadingScreen::update() { loading = 0; }

void LoadingScreen::draw() { draw_loading_screen(*this); }

void draw_loading_screen(const LoadingScreen&)
{
    // The title picture and the two text lines are drawn over this once the
    // picture and text drawing are in place.
    clear_draw_target();
}
