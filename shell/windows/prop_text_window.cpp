/*
 * Makes a long text window that wraps proportional text at 20 columns, or 320 pixels, and shows
 * every line at its owner's chosen place.
 */
#include "shell/windows/prop_text_window.h"

PropTextWindow::PropTextWindow(int left, int top)
    : left(left)
    , top(top)
{
}

bool PropTextWindow::uses_prop_font() const { return true; }

int PropTextWindow::columns() const { return 20; }

int PropTextWindow::window_x() const { return left; }

int PropTextWindow::window_y() const { return top; }

bool PropTextWindow::shows_whole_page() const { return true; }

bool PropTextWindow::single_page() const { return true; }
