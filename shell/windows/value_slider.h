#pragma once

#include "shell/windows/blinking_window.h"

#include <cstdint>
#include <string>

// A setting of 1 to 10 chosen on a scale: a framed box of 38 x 3 cells at (112, 480) with
// the label, an empty line and the values 1 to 10, the blinking mark before the current one.
// Left or down lower the value, up or right raise it (within 1 to 10), TAB steps up and
// wraps from 10 to 1, Enter or SPACE stores it in the word and closes, ESC closes without a
// change.
class ValueSlider : public BlinkingWindow {
public:
    static constexpr int value_count = 10;
    static constexpr const char* values_text = "    1  2  3  4  5  6  7  8  9  10";

    explicit ValueSlider(const char* label = "", int32_t* word = nullptr);

    void on_char(int character) override;
    // Opens with the word's value shown; a value outside 1 to 10 shows the nearest end.
    void open_over(Screen* below) override;
    void draw_window() override;

    // The values line with the mark before the current value, or without a mark.
    std::string values_line(bool marked) const;
    int value() const { return value_index + 1; }

    const char* label;
    int32_t* word;
    // 0 to 9; the value shown is index + 1.
    int value_index = 0;
};
