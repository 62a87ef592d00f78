/*
 * Lets the player set one settings word by a two-way choice. Opening reads the word to place the
 * mark, and answering writes 0 or 1 through the same pointer before closing. Each draw builds its
 * lines again from the current choice, and a null first option selects the Yes/No look instead of
 * named options.
 */
#include "shell/windows/option_prompt.h"

#include "base/euc_text.h"
#include "shell/windows/frame_style.h"
#include "shell/windows/framed_text.h"
#include "shell/windows/message_box.h"

#include <algorithm>

#include <vector>

OptionPrompt::OptionPrompt(const char* question, int32_t* word)
    : YesNoPrompt(question)
    , word(word)
{
}

OptionPrompt::OptionPrompt(const char* question, int32_t* word, const char* first_option,
    const char* second_option, int x, int cells, int rows, const char* const* lead_lines, int lead_line_count)
    : YesNoPrompt(question)
    , word(word)
    , first_option(first_option)
    , second_option(second_option)
    , box_x(x)
    , box_cells(cells)
    , box_rows(rows)
    , lead_lines(lead_lines)
    , lead_line_count(lead_line_count)
{
}

// Any nonzero word marks the second option, though on_no stores exactly 1: a word of 5 opens on
// the second and becomes 1 once that is confirmed. A null word opens on the first.
void OptionPrompt::open_over(Screen* below) { open_with_choice(below, word && *word != 0 ? no : yes); }

void OptionPrompt::on_yes()
{
    if (word)
        *word = 0;
    close();
}

void OptionPrompt::on_no()
{
    if (word)
        *word = 1;
    close();
}

// The mark replaces the space just before its option, so all three forms have the same length and
// the options stay in place when the mark moves or disappears.
std::string OptionPrompt::options_line(bool marked) const
{
    const std::string first = first_option ? first_option : "";
    const std::string second = second_option ? second_option : "";
    if (marked && choice == yes)
        return " `" + first + "   " + second + "  ";
    if (marked)
        return "  " + first + "  `" + second + "  ";
    return "  " + first + "   " + second + "  ";
}

std::string OptionPrompt::yes_no_line(int cells, bool marked) const
{
    std::string line(static_cast<size_t>(std::max(cells, 0)), ' ');
    // Characters that fall outside the line are dropped, so a narrow box shortens the words
    // instead of writing past the string.
    const auto put = [&line](int at, const char* part) {
        for (int i = 0; part[i] != 0; ++i)
            if (at + i >= 0 && at + i < static_cast<int>(line.size()))
                line[static_cast<size_t>(at + i)] = part[i];
    };
    // With 30 cells, "Yes" starts at 8 and "No" at 19; the mark goes to 7 or 18.
    put(cells / 2 - 7, "Yes");
    put(cells / 2 + 4, "No");
    if (marked)
        put(choice == yes ? cells / 2 - 8 : cells / 2 + 3, "`");
    return line;
}

void OptionPrompt::draw_window()
{
    if (!first_option) {
        // A question longer than the standard box gets a box that holds it, centred, with
        // Yes and No about its middle.
        const int cells = std::min(euc_char_count(text) + 2, max_message_cells);
        // Two cells were added to the question's length, so up to 18 characters keep the standard
        // box, while 30 get a box of 32 cells.
        if (cells <= 20) {
            YesNoPrompt::draw_window();
            return;
        }
        const std::string question = " " + std::string(text);
        const std::string options = yes_no_line(cells, mark_shown());
        // The array holds bare pointers, so both strings must stay alive until the drawing call
        // returns.
        const char* lines[3] = { question.c_str(), "", options.c_str() };
        draw_framed_text(current_frame_style, lines, 3, centred_box_x(cells), 260, cells, 3);
        return;
    }
    const std::string options = options_line(mark_shown());
    // Without lead lines this range is empty and the question comes first. The box's rows are set
    // separately and have to count the lead lines: three of them make 6 rows.
    std::vector<const char*> lines(lead_lines, lead_lines + lead_line_count);
    lines.insert(lines.end(), { text, "", options.c_str() });
    draw_framed_text(
        current_frame_style, lines.data(), static_cast<int>(lines.size()), box_x, 260, box_cells, box_rows);
}
