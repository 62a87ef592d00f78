#pragma once

#include "shell/windows/text_window.h"

// One page of a talk window: five lines of at most 29 bytes.
struct TalkPage {
    static constexpr int max_lines = 5;
    static constexpr int line_size = 30;

    TalkPage();
    // The line pointers point into the page itself.
    TalkPage(const TalkPage&) = delete;
    TalkPage& operator=(const TalkPage&) = delete;

    // Copies the text into the next line, cut at 29 bytes without splitting a two-byte
    // character; a sixth line is ignored.
    TalkPage& add_line(const char* text);
    void clear();

    char lines[max_lines][line_size] = {};
    const char* line_ptrs[max_lines];
    int line_count = 0;
};

// What a person or a sign says: fixed pages that the speech fills once.
class TalkWindow : public TextWindow {
public:
    TalkWindow();

    bool no_prompt_on_last_page() const override;
    const char* const* page_lines() const override;
    int page_line_count() const override;
    void first_page() override;
    void next_page() override;
    bool on_last_page() const override;

    // Fills the lines afresh and shows the window's own pages.
    virtual void prepare();
    // The speech writes its lines into `page` with TalkPage::add_line.
    virtual void fill_lines() = 0;
    // Page index of the pages shown; null outside them or before the window is prepared.
    virtual const TalkPage* talk_page(int index) const;

    // The pages shown, page_count of them in a row; null until prepared.
    TalkPage* pages = nullptr;
    int page_count = 0;
    int page_index = 0;
    // No "^" on the last page while set.
    int last_page_quiet = 1;
    TalkPage page;
};

// A speech of two pages: fill_lines writes `page`, then `second_page`.
class TwoPageTalkWindow : public TalkWindow {
public:
    void prepare() override;
    const TalkPage* talk_page(int index) const override;

    TalkPage second_page;
};
