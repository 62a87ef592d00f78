/*
 * Gives modal windows their common behaviour: ESC closes them and drawing starts with the parent.
 */
#include "shell/screens/window.h"

Window::Window()
{
    parent = nullptr;
    callback = nullptr;
}

void Window::on_char(int character)
{
    if (character == 27)
        close();
}

void Window::draw()
{
    if (parent)
        parent->draw();
    draw_window();
}
