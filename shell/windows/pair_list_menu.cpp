/*
 * Draws lists of two-line entries, whole or by pages, and lists with a description box. Paging
 * stores no page number: the selection counts through all entries, and the page and the row within
 * it are worked out from it by remainder.
 */
#include "shell/windows/pair_list_menu.h"

#include "shell/windows/frame_style.h"

#include <algorithm>

void PairListMenu::draw_window()
{
    draw_pair_list(current_frame_style, mark_row(), pairs, pairs ? entry_count : 0, x, y, columns, rows);
}

// At least 1, because the paging code divides by it.
int PagedPairListMenu::page_rows() const { return std::max(rows, 1); }

int PagedPairListMenu::last_page_rows() const
{
    // A remainder of 0 means a full last page: with 4 rows, 10 entries leave 2 on it and 8 leave
    // 4.
    const int left = entry_count % page_rows();
    return left == 0 ? page_rows() : left;
}

int PagedPairListMenu::last_page_start() const { return entry_count - last_page_rows(); }

int PagedPairListMenu::row_in_page() const { return selection % page_rows(); }

void PagedPairListMenu::move_selection(Direction direction)
{
    const int step = page_rows();
    if (direction == Direction::left) {
        if (selection - step >= 0) {
            selection -= step;
        } else {
            const int row = row_in_page();
            // With 10 entries and 4 rows, row 1 of the first page goes to 8 + 1 = 9; row 3 does
            // not exist on the last page, so the last entry is taken.
            selection = row < last_page_rows() ? last_page_start() + row : entry_count - 1;
        }
    } else if (direction == Direction::right) {
        selection = selection + step < entry_count ? selection + step : row_in_page();
    } else if (direction == Direction::up) {
        --selection;
    } else if (direction == Direction::down) {
        ++selection;
    }
}

void PagedPairListMenu::draw_window()
{
    const int step = page_rows();
    const int start = std::max(selection - selection % step, 0);
    // A row below the last one hides the mark.
    const int mark = mark_shown() ? selection % step : rows + 2;
    const int shown = pairs ? std::clamp(entry_count - start, 0, rows) : 0;
    draw_pair_list(current_frame_style, mark, pairs ? pairs + start : nullptr, shown, x, y, columns, rows);
}

void DescribedListMenu::draw_window()
{
    // Comes first so that the description box shows current content.
    refresh();
    ListMenu::draw_window();
    if (selection >= 0 && selection < entry_count - 1)
        if (Screen* box = description(selection))
            box->draw();
}

void DescribedListMenu::refresh() { }
