/*
 * Keeps one shared BlankScreen whose draw just clears the draw target.
 */
#include "shell/screens/blank_screen.h"

#include "render/draw_target.h"

BlankScreen blank_screen;

void BlankScreen::draw() { clear_draw_target(); }
