#pragma once

#include "shell/windows/blinking_window.h"

// The vertical menu of the system: a framed column of entries with the blinking
// backquote mark before the selected one. Direction keys and TAB move the selection,
// wrapping at both ends; Enter or SPACE hands the selected entry to the kind's choice;
// ESC closes.
class ListMenu : public BlinkingWindow {
public:
    void on_char(int character) override;
    void on_direction_repeat(Direction direction) override;
    // Every opening starts on the first entry.
    void open_over(Screen* below) override;
    void draw_window() override;

    virtual void on_choice(int entry) = 0;
    virtual bool uses_prop_font() const;
    virtual void wrap_selection();
    // Left or up one entry back, down or right one on.
    virtual void move_selection(Direction direction);

    // The row that shows the mark in this frame: the selection, or rows + 2 (no row)
    // while the mark blinks off.
    int mark_row() const;
    // Shows all `count` texts as the entries, the frame's top-left tile at (frame_x, frame_y)
    // and the text column `text_columns` cells wide.
    void lay_out(const char* const* texts, int count, int frame_x, int frame_y, int text_columns);

    int entry_count = 0;
    // Rows shown; entries from rows on are not drawn.
    int rows = 0;
    int selection = 0;
    const char* const* entries = nullptr;
    // Top-left tile of the frame.
    int x = 0;
    int y = 0;
    // Width of the text column in cells.
    int columns = 0;
};

// A list whose entries are rebuilt from the game state each time it opens.
class FilledListMenu : public ListMenu {
public:
    // fill (1), then opens as every list does.
    void open_over(Screen* below) override;
    virtual void fill(int n) = 0;
};

// A list that opens its member windows over itself.
class MemberWindowMenu : public ListMenu {
public:
    // The member becomes current over this menu with the blink on and no callback.
    void open_member(BlinkingWindow& member);
};
