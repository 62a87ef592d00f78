#pragma once

#include "shell/screens/window.h"

// The world's hero status box: up to 15 lines in a frame of 32 cells. Any character
// closes it.
class HeroStatusWindow : public Window {
public:
    static constexpr int max_lines = 15;
    static constexpr int line_size = 64;

    void on_char(int character) override;
    void draw_window() override;

    // Copies the text into line k, cut to fit without splitting a two-byte character.
    void set_line(int k, const char* text);

    char lines[max_lines][line_size] = {};
    int line_count = 0;
};
