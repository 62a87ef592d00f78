/*
 * Edits one settings word through an index of 0 to 9. Opening reads the word into the index, keys
 * move only the index, and Enter or SPACE writes it back, so ESC needs no undo.
 */
#include "shell/windows/value_slider.h"

#include "shell/windows/frame_style.h"
#include "shell/windows/framed_text.h"

#include <algorithm>

ValueSlider::ValueSlider(const char* label, int32_t* word)
    : label(label)
    , word(word)
{
}

void ValueSlider::on_char(int character)
{
    // After closing, a further key must not move the index or store the value again.
    if (current_screen != this)
        return;
    if (character == '\t') {
        value_index = (value_index + 1) % value_count;
    } else if (character == '\r' || character == ' ') {
        if (word)
            *word = value();
        close();
    } else if (character == 27) {
        close();
    } else {
        const Direction direction = direction_of_key(character);
        if (direction == Direction::left || direction == Direction::down)
            value_index = std::max(value_index - 1, 0);
        else if (direction == Direction::up || direction == Direction::right)
            value_index = std::min(value_index + 1, value_count - 1);
    }
}

void ValueSlider::open_over(Screen* below)
{
    BlinkingWindow::open_over(below);
    // The word is only shown through the index, so a stray value never reaches the line.
    value_index = std::clamp(word ? *word - 1 : 0, 0, value_count - 1);
}

std::string ValueSlider::values_line(bool marked) const
{
    std::string line = values_text;
    // Each value takes three columns, and the mark replaces the space before it: index 0 marks
    // column 3 before the "1", index 9 column 30 before the "10".
    if (marked)
        line[static_cast<size_t>(3 + 3 * std::clamp(value_index, 0, value_count - 1))] = '`';
    return line;
}

void ValueSlider::draw_window()
{
    const std::string values = values_line(mark_shown());
    const char* lines[3] = { label, "", values.c_str() };
    draw_framed_text(current_frame_style, lines, 3, 112, 480, 38, 3);
}
