/*
 * Draws an item's description and the inventory's names in framed boxes. The description is first
 * broken at blanks into lines measured in characters, not bytes, because a two-byte character
 * fills one cell. The box then draws all its rows, blank where there is no line, so a shorter
 * description leaves nothing of a longer one.
 */
#include "shell/windows/item_boxes.h"

#include "shell/windows/frame_style.h"
#include "shell/windows/framed_text.h"
#include "state/hero_state.h"
#include "state/item_table.h"

#include <cstdint>

namespace {

constexpr int description_line_count = 3;
constexpr int description_line_length = 29;

// Characters of a text; a two-byte character counts once.
int character_count(const std::string& text)
{
    int count = 0;
    // A high byte takes the next byte with it; as the last byte of the text it counts alone.
    for (size_t i = 0; i < text.size(); ++i, ++count)
        if (static_cast<uint8_t>(text[i]) >= 0x80 && i + 1 < text.size())
            ++i;
    return count;
}

// The first n characters of a text, never half a two-byte character.
std::string first_characters(const std::string& text, int n)
{
    size_t end = 0;
    for (int count = 0; end < text.size() && count < n; ++count)
        end += static_cast<uint8_t>(text[end]) >= 0x80 && end + 1 < text.size() ? 2 : 1;
    return text.substr(0, end);
}

} // namespace

std::vector<std::string> item_description_lines(int item)
{
    const std::string description = item_table.record(item).description;
    std::vector<std::string> lines;
    std::string line;
    bool line_started = false;
    size_t at = 0;
    while (at < description.size()) {
        size_t end = description.find(' ', at);
        // The last word has no blank after it and runs to the end of the text.
        if (end == std::string::npos)
            end = description.size();
        const std::string word = description.substr(at, end - at);
        at = end + 1;
        // Blanks in a row give empty words; skipping them leaves one blank between words.
        if (word.empty())
            continue;
        // The 1 is the joining blank: a line of 20 characters takes a word of up to 8, as 20 + 1 +
        // 8 = 29.
        if (line_started && character_count(line) + 1 + character_count(word) <= description_line_length) {
            line += " " + word;
            continue;
        }
        if (line_started)
            lines.push_back(line);
        // A word is left over but the lines are used up, so the rest of the description is
        // dropped.
        if (static_cast<int>(lines.size()) == description_line_count)
            return lines;
        line = first_characters(word, description_line_length);
        line_started = true;
    }
    // The line in progress has not been stored yet when the words run out.
    if (line_started && static_cast<int>(lines.size()) < description_line_count)
        lines.push_back(line);
    return lines;
}

void item_description_box(int item, int x, int y)
{
    const std::vector<std::string> lines = item_description_lines(item);
    // 31 x 5 tiles leave 29 x 3 cells inside the border, the limits of the line breaking.
    draw_tile_frame(current_frame_style, 31, 5, x, y);
    for (int r = 0; r < description_line_count; ++r)
        draw_cell_row(x + 16, y + 16 + 16 * r,
            r < static_cast<int>(lines.size()) ? lines[r].c_str() : nullptr, description_line_length);
}

void inventory_list_window()
{
    draw_tile_frame(current_frame_style, 18, 18, 480, 32);
    for (int slot = 0; slot < HeroState::inventory_size; ++slot)
        draw_cell_row(496, 48 + 16 * slot, item_name(hero_state.inventory_item(slot)), 16);
}
