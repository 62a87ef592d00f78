#pragma once

#include "shell/windows/long_text_window.h"

// The kanji a KanjiDetailsWindow steps through, with what it shows of each. The game
// types answer it from the study tables.
class KanjiDetailsList {
public:
    virtual int kanji_count() const = 0;
    // The kanji of entry index, in 48x48 glyphs above the window.
    virtual const char* kanji(int index) const = 0;
    virtual const char* keyword(int index) const = 0;
    virtual const char* main_reading(int index) const = 0;
    // The lines under the heading, each after an empty line: the mnemonic, the usage
    // notes and the further mnemonic lines, in that order.
    virtual int note_count(int index) const = 0;
    virtual const char* note(int index, int k) const = 0;

protected:
    ~KanjiDetailsList() = default;
};

// The details of one kanji of a list, with the list's kanji drawn large above the
// window and the shown one framed. Left and right step to the nearest accepted kanji,
// TAB to the next one with wrap; every other key goes on to the screens that the
// window's parent holds as children, so typing into an answer box below goes on.
class KanjiDetailsWindow : public LongTextWindow {
public:
    // Pixels of a kanji glyph and of a space in the row above the window.
    static constexpr int glyph_advance = 48;
    static constexpr int space_advance = 12;

    void open(Screen* below, const KanjiDetailsList* list, int index);

    void on_char(int character) override;
    // The parent's lighter update first, so that a battle below goes on.
    void update() override;
    void draw() override;
    bool uses_prop_font() const override;
    int rows() const override;
    int columns() const override;
    int window_x() const override;
    int window_y() const override;
    bool shows_whole_page() const override;
    bool single_page() const override;
    // The heading "  keyword -- reading", then each note after an empty line.
    void refill() override;
    void extra() override;

    // Whether the window may step to entry index; every entry by default.
    virtual bool member_accepted(int index) const;

    const KanjiDetailsList* kanji_list = nullptr;
    int kanji_index = 0;

private:
    // The accepted entry nearest from index in steps of step, or -1; with wrap it goes
    // round the list once.
    int accepted_from(int index, int step, bool wrap) const;
    void show_entry(int index);
};
