#pragma once

#include "shell/windows/long_text_window.h"

// A description box that its owning screen draws directly each frame and never opens:
// every draw refills it and shows its first page whole, with the corner ornament.
// 8 rows of 40 columns, its top at y 48.
class EmbeddedTextBox : public LongTextWindow {
public:
    // SPACE as in every text window; ESC closes.
    void on_char(int character) override;
    void draw() override;
    int rows() const override;
    int columns() const override;
    int window_y() const override;
    void extra() override;
};
