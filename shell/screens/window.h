#pragma once

#include "shell/screens/modal_screen.h"

// A modal screen drawn over its parent: menus, prompts, message boxes, text windows.
class Window : public ModalScreen {
public:
    Window();
    ~Window() override = default;

    // ESC closes a plain window.
    void on_char(int character) override;
    // The parent's own drawing (not its children), then this window.
    void draw() override;
    virtual void draw_window() = 0;
};
