#pragma once

#include "shell/windows/framed_text.h"
#include "shell/windows/list_menu.h"

// A list of two-line entries (the saved-games lists): the first line in cells, the
// second in the proportional font, the mark before the first line.
class PairListMenu : public ListMenu {
public:
    void draw_window() override;

    const TextPair* pairs = nullptr;
};

// A two-line list that shows rows entries a page: left and right turn to the same row
// of the previous or next page, wrapping to the last or first page; up and down move
// by one entry.
class PagedPairListMenu : public PairListMenu {
public:
    void move_selection(Direction direction) override;
    void draw_window() override;

    // Entries on the last page, and the first of them.
    int last_page_rows() const;
    int last_page_start() const;
    int row_in_page() const;

private:
    int page_rows() const;
};

// A list with a description box beside it for the selected entry (all but the last).
class DescribedListMenu : public ListMenu {
public:
    // The refresh, the list, then the box of the selected entry.
    void draw_window() override;

    // Brings the descriptions up to date before they are drawn.
    virtual void refresh();
    // The box of an entry; null when it has none.
    virtual Screen* description(int entry) = 0;
};
