#pragma once

#include "shell/windows/text_window.h"

#include <cstdint>
#include <memory>
#include <vector>

// A text window over a growing list of lines that it word-wraps itself: texts of any
// length are broken into lines of the window's width (at spaces and after hyphens; a
// run of Japanese without spaces is cut where a line is full), and a page is text_rows
// consecutive lines.
class LongTextWindow : public TextWindow {
public:
    static constexpr uint32_t initial_capacity = 16;

    LongTextWindow();

    const char* const* page_lines() const override;
    int page_line_count() const override;
    // Refills, then shows the first page.
    void first_page() override;
    void next_page() override;
    bool on_last_page() const override;
    // All lines when they share one page.
    int text_rows() const override;

    // Appends a line; the window owns it from now on.
    virtual void add_line(std::unique_ptr<char[]> line);
    // Kinds with fixed content clear the lines and add their texts here, so that each
    // opening starts from fresh content.
    virtual void refill();
    virtual bool single_page() const;
    virtual int first_line_of_page() const;
    virtual void add_wrapped_text(const char* text);
    // Pads the page with empty lines so that the next text starts a new one; in a
    // window that shows everything at once, one empty line.
    virtual void end_page();
    // A text is wrapped into lines; null ends the page. Returns the window for chains.
    virtual LongTextWindow& add_text(const char* text);
    virtual void clear_lines();
    // The corner ornament or the follow-up of the kinds that have one.
    virtual void extra();

    uint32_t line_count() const { return static_cast<uint32_t>(line_texts_.size()); }
    // Lines the list holds before it grows; doubles when full.
    uint32_t capacity() const { return capacity_; }
    const char* line(uint32_t index) const { return index < line_count() ? lines_[index] : nullptr; }

    int page_index = 0;

protected:
    // The ornament of the kinds that have one, 34 pixels left of and above the frame.
    void draw_corner_ornament() const;

private:
    // What the pages read, beside the lines that own the texts.
    std::vector<const char*> lines_;
    std::vector<std::unique_ptr<char[]>> line_texts_;
    uint32_t capacity_ = initial_capacity;
};
