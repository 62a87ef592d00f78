#pragma once

#include "shell/windows/yes_no_prompt.h"

#include <cstdint>
#include <string>

// A Yes/No prompt that edits one settings word: it opens with the first option marked when
// the word is 0 and the second otherwise, and answering stores 0 for the first option and
// 1 for the second. ESC closes without a change. Without option names it draws the standard
// Yes/No box ("Yes" the first option), widened and centred when the question is longer than
// it; with them it draws its own box: lead lines (if any), the question, an empty line and
// the options line.
class OptionPrompt : public YesNoPrompt {
public:
    // A prompt with the standard Yes/No box.
    OptionPrompt(const char* question, int32_t* word);
    // A prompt that names its options, in a box of cells x rows cells at (x, 260).
    OptionPrompt(const char* question, int32_t* word, const char* first_option, const char* second_option,
        int x, int cells, int rows, const char* const* lead_lines = nullptr, int lead_line_count = 0);

    void open_over(Screen* below) override;
    void on_yes() override;
    void on_no() override;
    void draw_window() override;

    // " `First   Second  ", "  First  `Second  " or, unmarked, "  First   Second  ".
    std::string options_line(bool marked) const;
    // The Yes/No line of a box of that many cells, "Yes" and "No" about its middle.
    std::string yes_no_line(int cells, bool marked) const;

    int32_t* word;
    const char* first_option = nullptr;
    const char* second_option = nullptr;
    int box_x = 224;
    int box_cells = 20;
    int box_rows = 3;
    const char* const* lead_lines = nullptr;
    int lead_line_count = 0;
};
