#pragma once

#include "shell/windows/blinking_window.h"

// A window that shows text page by page: the lines of a page appear one character per
// tick, a blinking "^" under the text says that a further page follows, and SPACE
// first completes the page, then turns it, and on the last page closes the window.
// Kinds say where the pages come from and may change the geometry.
class TextWindow : public BlinkingWindow {
public:
    // The row under the page is built here; columns must stay below it.
    static constexpr int prompt_line_size = 64;

    // Only SPACE acts; ESC does nothing.
    void on_char(int character) override;
    // One character more, then the blink and direction repeat.
    void update() override;
    // First page, nothing revealed, blink on, no callback.
    void open_over(Screen* below) override;
    void draw_window() override;

    // Single bytes drawn and measured with the proportional font.
    virtual bool uses_prop_font() const;
    virtual bool no_prompt_on_last_page() const;
    virtual const char* const* page_lines() const = 0;
    virtual int page_line_count() const = 0;
    // Goes to the first page; kinds with fixed content fill their pages here.
    virtual void first_page() = 0;
    virtual void next_page() = 0;
    virtual bool on_last_page() const = 0;
    virtual void reset_reveal();
    virtual bool page_revealed() const;
    virtual void reveal_next_char();
    virtual int rows() const;
    // The lines of one page.
    virtual int text_rows() const;
    // Text rows and, unless the whole page shows at once, the "^" row.
    virtual int window_rows() const;
    // Rows of 16-pixel cells inside the frame.
    virtual int height_rows() const;
    // Cells per row.
    virtual int columns() const;
    // Bytes a row can hold.
    virtual int width_units() const;
    // Top-left tile of the frame: centred on x 400, ending at y 584.
    virtual int window_x() const;
    virtual int window_y() const;
    virtual bool is_frameless() const;
    virtual bool shows_whole_page() const;
    virtual void draw_text();
    virtual void draw_frame();
    virtual void reveal_page();

    // The line of the page being revealed; lines before it show whole.
    int reveal_line = 0;
    // Characters shown of that line.
    int reveal_char = 0;
    char prompt_line[prompt_line_size] = {};
};
