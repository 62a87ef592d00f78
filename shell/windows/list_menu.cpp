/*
 * Handles the keys and the drawing of vertical menus. A movement may put the selection one past
 * either end, and wrap_selection then brings it back, so the two belong together. Enter and SPACE
 * pass the selection to on_choice of the derived menu. Opening puts the selection on the first
 * entry, and filled lists rebuild their entries just before that.
 */
#include "shell/windows/list_menu.h"

#include "shell/windows/frame_style.h"
#include "shell/windows/framed_text.h"

#include <algorithm>

void ListMenu::on_char(int character)
{
    // Keys queued behind the one that closed the menu still reach it; a menu that is
    // no longer current must not choose again.
    if (current_screen != this)
        return;
    if (const Direction direction = direction_of_key(character); is_direction(direction)) {
        move_selection(direction);
    } else if (character == '\t') {
        ++selection;
    } else if (character == '\r' || character == ' ') {
        // An empty list has no entry to hand over.
        if (entry_count > 0)
            on_choice(selection);
    } else if (character == 27) {
        close();
    }
    // Also runs after a choice, which may have changed the number of entries.
    wrap_selection();
}

void ListMenu::on_direction_repeat(Direction direction)
{
    move_selection(direction);
    wrap_selection();
}

void ListMenu::open_over(Screen* below)
{
    selection = 0;
    BlinkingWindow::open_over(below);
}

void ListMenu::lay_out(const char* const* texts, int count, int frame_x, int frame_y, int text_columns)
{
    entries = texts;
    entry_count = count;
    rows = count;
    x = frame_x;
    y = frame_y;
    columns = text_columns;
}

int ListMenu::mark_row() const { return mark_shown() ? selection : rows + 2; }

void ListMenu::draw_window()
{
    const int mark = mark_row();
    draw_cell_frame(current_frame_style, x, y, columns + 1, rows);
    // Every row of the mark column is painted, so the mark vanishes from a row it has left.
    for (int r = 0; r < rows; ++r)
        draw_cell_row(x + 16, y + 16 + 16 * r, r == mark ? "`" : " ", 1);
    const int shown = entries ? std::clamp(entry_count, 0, rows) : 0;
    if (!uses_prop_font()) {
        for (int r = 0; r < rows; ++r)
            draw_cell_row(x + 32, y + 16 + 16 * r, r < shown ? entries[r] : nullptr, columns);
        return;
    }
    // Proportional text does not cover its whole row, so the rows are blanked first.
    for (int r = 0; r < rows; ++r)
        draw_cell_row(x + 32, y + 16 + 16 * r, nullptr, columns);
    for (int r = 0; r < shown; ++r)
        draw_prop_row(x + 32, y + 16 + 16 * r, entries[r]);
}

bool ListMenu::uses_prop_font() const { return false; }

void ListMenu::wrap_selection()
{
    // With 3 entries, 3 becomes 0 and -1 becomes 2; an empty list stays at 0.
    if (selection >= entry_count)
        selection = 0;
    else if (selection < 0)
        selection = std::max(entry_count - 1, 0);
}

void ListMenu::move_selection(Direction direction)
{
    if (direction == Direction::left || direction == Direction::up)
        --selection;
    else if (direction == Direction::down || direction == Direction::right)
        ++selection;
}

void FilledListMenu::open_over(Screen* below)
{
    // The selection that fill sets does not last: ListMenu::open_over sets it to 0.
    fill(1);
    ListMenu::open_over(below);
}

void MemberWindowMenu::open_member(BlinkingWindow& member)
{
    // Links the member by hand instead of through open_over, so the selection reset and the refill
    // done there do not run. enter comes last, when the member is already current and its parent
    // is set.
    member.parent = this;
    member.callback = nullptr;
    member.restart_blink();
    current_screen = &member;
    member.enter();
}
