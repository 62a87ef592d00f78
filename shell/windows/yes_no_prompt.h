#pragma once

#include "shell/windows/blinking_window.h"

#include <string>

// A question with "Yes" and "No", one of them marked: the direction keys mark one
// (left or up "Yes", down or right "No"), TAB flips, Enter or SPACE answers and ESC
// closes without an answer. The standard box is 20 x 3 cells at (224, 260).
class YesNoPrompt : public BlinkingWindow {
public:
    static constexpr int text_size = 1024;
    static constexpr int yes = 1;
    static constexpr int no = 0;

    explicit YesNoPrompt(const char* question = "");

    void on_char(int character) override;
    // Opens on "Yes".
    void open_over(Screen* below) override;
    void draw_window() override;

    // What the kind does with the answer; both close the prompt here.
    virtual void on_yes();
    virtual void on_no();
    virtual void open_with_choice(Screen* below, int initial_choice);

    // Copies the question in, cut at 1,023 bytes without splitting a character.
    void set_text(const char* question);
    // The options line of the standard box, with the mark where the blink rule puts it.
    const char* standard_options_line() const;

    char text[text_size] = {};
    // yes (the first option) or no.
    int choice = yes;
    // Cells across, for the kinds drawn with a variable width.
    int width = 0;
};

// A prompt of `width` cells, centred across the frame.
class WideYesNoPrompt : public YesNoPrompt {
public:
    explicit WideYesNoPrompt(const char* question = "", int cells = 20);

    void draw_window() override;
    // w spaces with "Yes" and "No" about the middle and the mark before the chosen one.
    std::string options_line(bool marked) const;
};

// "Quit without saving?", drawn with a box that explains what quitting loses.
class QuitPrompt : public YesNoPrompt {
public:
    static constexpr int explanation_line_count = 9;
    static constexpr const char* const explanation[explanation_line_count] = {
        "This won't save your game.",
        "",
        "The normal way to exit and save is",
        "to go to sleep in a bed.",
        "",
        "This will revert your game to the",
        "last time you saved normally.  Use",
        "it if you get stuck because of a",
        "bug.",
    };

    QuitPrompt();

    void draw_window() override;
};
