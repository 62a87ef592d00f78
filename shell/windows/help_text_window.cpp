/*
 * Turns a long text window into a help page: ESC closes it, other characters go to TextWindow, and
 * the ornament is drawn last.
 */
#include "shell/windows/help_text_window.h"

bool HelpTextWindow::is_help_window() const { return true; }

void HelpTextWindow::on_char(int character)
{
    if (character == 27)
        close();
    else
        TextWindow::on_char(character);
}

void HelpTextWindow::draw()
{
    Window::draw();
    extra();
}

int HelpTextWindow::rows() const { return 8; }

int HelpTextWindow::columns() const { return 40; }

void HelpTextWindow::extra() { draw_corner_ornament(); }
