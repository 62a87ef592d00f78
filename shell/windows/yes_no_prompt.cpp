/*
 * Asks a question and hands the answer to on_yes() or on_no(), which derived prompts override.
 * Direction keys and TAB only change `choice`; Enter or SPACE acts on it. The variants share this
 * key handling and differ in how they draw: a fixed box, one of variable width, or the fixed box
 * with an explanation above.
 */
#include "shell/windows/yes_no_prompt.h"

#include "shell/windows/frame_style.h"
#include "shell/windows/framed_text.h"
#include "shell/windows/message_box.h"

#include <cstdint>

YesNoPrompt::YesNoPrompt(const char* question) { set_text(question); }

void YesNoPrompt::on_char(int character)
{
    // Keys queued behind the answering one still reach the prompt; it answers once.
    if (current_screen != this)
        return;
    if (character == '\t') {
        choice = choice == yes ? no : yes;
    } else if (character == '\r' || character == ' ') {
        if (choice == yes)
            on_yes();
        else
            on_no();
    } else if (character == 27) {
        // ESC closes directly and calls neither on_yes() nor on_no(), so an override of on_no()
        // does not see it.
        close();
    } else {
        const Direction direction = direction_of_key(character);
        if (direction == Direction::left || direction == Direction::up)
            choice = yes;
        else if (direction == Direction::down || direction == Direction::right)
            choice = no;
    }
}

void YesNoPrompt::open_over(Screen* below) { open_with_choice(below, yes); }

void YesNoPrompt::draw_window()
{
    const char* lines[3] = { text, "", standard_options_line() };
    draw_framed_text(current_frame_style, lines, 3, 224, 260, 20, 3);
}

void YesNoPrompt::on_yes() { close(); }

void YesNoPrompt::on_no() { close(); }

void YesNoPrompt::open_with_choice(Screen* below, int initial_choice)
{
    BlinkingWindow::open_over(below);
    // Set on each opening, so the choice left from the last time does not carry over.
    choice = initial_choice;
}

void YesNoPrompt::set_text(const char* question)
{
    int length = 0;
    for (const char* p = question; p && *p != 0;) {
        const int size = static_cast<uint8_t>(*p) >= 0x80 && p[1] != 0 ? 2 : 1;
        if (length + size > text_size - 1)
            break;
        for (int i = 0; i < size; ++i)
            text[length++] = p[i];
        p += size;
    }
    text[length] = 0;
}

const char* YesNoPrompt::standard_options_line() const
{
    if (!mark_shown())
        return "    Yes       No    ";
    return choice == yes ? "   `Yes       No    " : "    Yes      `No    ";
}

WideYesNoPrompt::WideYesNoPrompt(const char* question, int cells)
    : YesNoPrompt(question)
{
    width = cells;
}

std::string WideYesNoPrompt::options_line(bool marked) const
{
    // A negative width becomes 0, as it would otherwise turn into a huge string size.
    const int w = std::max(width, 0);
    std::string line(w, ' ');
    const auto put = [&](int at, const char* text) {
        // Characters that fall outside the line are dropped, so a narrow box shows cut words
        // instead of writing out of range.
        for (int i = 0; text[i] != 0; ++i)
            if (at + i >= 0 && at + i < w)
                line[at + i] = text[i];
    };
    // For w = 20, "Yes" starts at 3 and "No" at 14, with the mark one cell before, at 2 or 13.
    put(w / 2 - 7, "Yes");
    put(w / 2 + 4, "No");
    if (marked)
        put(choice == yes ? w / 2 - 8 : w / 2 + 3, "`");
    return line;
}

void WideYesNoPrompt::draw_window()
{
    // The string must live until the draw call is done, since `lines` points into it.
    const std::string options = options_line(mark_shown());
    const char* lines[3] = { text, "", options.c_str() };
    const int cells = std::min(std::max(width, 0), max_message_cells);
    draw_framed_text(current_frame_style, lines, 3, centred_box_x(cells), 260, cells, 3);
}

QuitPrompt::QuitPrompt()
    : YesNoPrompt("Quit without saving?")
{
}

void QuitPrompt::draw_window()
{
    YesNoPrompt::draw_window();
    draw_framed_text(current_frame_style, explanation, explanation_line_count, 112, 84, 34, 9);
}
