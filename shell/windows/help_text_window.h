#pragma once

#include "shell/windows/long_text_window.h"

// A help page: a long text window of 8 rows of 40 columns with the corner ornament.
// SPACE reveals, turns and on the last page closes; ESC closes at once. F1 opens no
// help over it.
class HelpTextWindow : public LongTextWindow {
public:
    bool is_help_window() const override;
    void on_char(int character) override;
    // The parent, the window, then the ornament.
    void draw() override;
    int rows() const override;
    int columns() const override;
    void extra() override;
};
