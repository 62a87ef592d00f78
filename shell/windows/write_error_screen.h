#pragma once

#include "shell/screens/window.h"

// Tells that the settings file could not be written. SPACE or ESC ends the
// session and closes it.
class WriteErrorScreen : public Window {
public:
    static constexpr int line_count = 3;
    static constexpr const char* const error_lines[line_count]
        = { "Error:  Can't write files.", "This game probably needs to be unpacked", "to the hard drive." };
    // Top-left corner of the frame; the box holds line_count lines of 40 cells.
    static constexpr int frame_x = 64;
    static constexpr int frame_y = 260;
    static constexpr int columns = 40;

    void on_char(int character) override;
    void draw_window() override;

    const char* const* lines = error_lines;
};
