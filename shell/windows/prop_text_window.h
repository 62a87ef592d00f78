#pragma once

#include "shell/windows/long_text_window.h"

// A framed box of proportional text, 20 columns wide, that shows all its lines at once
// on one page and grows with them; its owner chooses the place (the description boxes
// of menus stand at x 432, y 80).
class PropTextWindow : public LongTextWindow {
public:
    explicit PropTextWindow(int left = 432, int top = 80);

    bool uses_prop_font() const override;
    int columns() const override;
    int window_x() const override;
    int window_y() const override;
    bool shows_whole_page() const override;
    bool single_page() const override;

    int left;
    int top;
};
