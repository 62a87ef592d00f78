#pragma once

#include "shell/screens/window.h"

// The start menu over the saved-games list. ESC closes it; the main loop then
// builds a fresh one.
class StartMenu : public Window {
public:
    StartMenu();
    ~StartMenu() override;

    // Reads the saved-games list and chooses the entries.
    void build_items();
    // Opens as a list menu opens: first entry selected, selection mark shown.
    void open_over(Screen* below) override;
    void draw_window() override;

    int selection = 0;
    int blink_phase = 0;
    int blink_countdown = 0;
};
