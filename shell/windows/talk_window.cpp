/*
 * Holds the fixed pages of a speech and steps through them for the text window's reveal and
 * drawing. prepare() empties the window's own page, has fill_lines() write it and points `pages`
 * at it; before that no page is found and the line count is 0. next_page() has no upper bound, so
 * on_last_page() must be asked first.
 */
#include "shell/windows/talk_window.h"

#include <cstdint>

TalkPage::TalkPage()
{
    for (int i = 0; i < max_lines; ++i)
        line_ptrs[i] = lines[i];
}

TalkPage& TalkPage::add_line(const char* text)
{
    if (line_count >= max_lines)
        return *this;
    char* line = lines[line_count++];
    int length = 0;
    for (const char* p = text; p && *p != 0;) {
        // A high byte that ends the text counts as one byte, so the copy never steps past the
        // terminator.
        const int size = static_cast<uint8_t>(*p) >= 0x80 && p[1] != 0 ? 2 : 1;
        if (length + size > line_size - 1)
            break;
        for (int i = 0; i < size; ++i)
            line[length++] = p[i];
        p += size;
    }
    line[length] = 0;
    return *this;
}

void TalkPage::clear()
{
    line_count = 0;
    for (auto& line : lines)
        line[0] = 0;
}

TalkWindow::TalkWindow() = default;

bool TalkWindow::no_prompt_on_last_page() const { return last_page_quiet != 0; }

const char* const* TalkWindow::page_lines() const
{
    const TalkPage* shown = talk_page(page_index);
    return shown ? shown->line_ptrs : page.line_ptrs;
}

int TalkWindow::page_line_count() const
{
    const TalkPage* shown = talk_page(page_index);
    return shown ? shown->line_count : 0;
}

void TalkWindow::first_page() { page_index = 0; }

void TalkWindow::next_page() { ++page_index; }

bool TalkWindow::on_last_page() const { return page_index >= page_count - 1; }

void TalkWindow::prepare()
{
    page.clear();
    fill_lines();
    pages = &page;
    page_count = 1;
}

const TalkPage* TalkWindow::talk_page(int index) const
{
    return pages && index >= 0 && index < page_count ? pages + index : nullptr;
}

void TwoPageTalkWindow::prepare()
{
    second_page.clear();
    // The base call runs fill_lines(), so second_page has to be empty by now; it also sets
    // page_count to 1, so the 2 must come after it.
    TalkWindow::prepare();
    page_count = 2;
}

const TalkPage* TwoPageTalkWindow::talk_page(int index) const
{
    // Pages a speech set up itself lie in a row.
    if (pages != &page)
        return TalkWindow::talk_page(index);
    if (index < 0 || index >= page_count)
        return nullptr;
    return index == 0 ? &page : index == 1 ? &second_page : nullptr;
}
