#include "shell/windows/long_text_window.h"

#include "render/glyph_font.h"
#include "render/interface_pictures.h"
#include "render/text_font.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Pixel width and byte size of the character at p: a two-byte character of the 16x16
// table is 16 pixels; a single byte is 16, or its proportional width. A byte the
// proportional font lacks is measured as the blank it draws.
struct Measured {
    int width;
    int size;
};

Measured measure_char(const char* p, bool prop)
{
    if (has_glyph16(p))
        return { 16, 2 };
    if (!prop)
        return { 16, 1 };
    auto c = static_cast<uint8_t>(*p);
    if (c >= 128)
        c = ' ';
    return { static_cast<int>(text_font.prop_font_widths[c]), 1 };
}

// A word from start: it carries the space before it, a hyphen ends it, and it stops
// before the character that would make it wider than the budget. It always takes one
// character, so a character wider than any line still moves the wrap on.
struct Word {
    const char* end;
    int width;
};

Word measure_word(const char* start, int budget, bool prop)
{
    const char* p = start;
    int width = 0;
    while (*p != 0) {
        if (p != start && *p == ' ')
            break;
        const Measured c = measure_char(p, prop);
        if (p != start && width + c.width > budget)
            break;
        width += c.width;
        p += c.size;
        if (c.size == 1 && p[-1] == '-')
            break;
    }
    return { p, width };
}

std::unique_ptr<char[]> copy_line(const std::string& text)
{
    auto line = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(line.get(), text.c_str(), text.size() + 1);
    return line;
}

} // namespace

LongTextWindow::LongTextWindow()
{
    lines_.reserve(capacity_);
    line_texts_.reserve(capacity_);
}

const char* const* LongTextWindow::page_lines() const
{
    static const char* const no_lines[1] = { "" };
    const auto first = static_cast<uint32_t>(std::max(first_line_of_page(), 0));
    return first < line_count() ? lines_.data() + first : no_lines;
}

int LongTextWindow::page_line_count() const
{
    const int left = static_cast<int>(line_count()) - first_line_of_page();
    return std::clamp(left, 0, std::max(text_rows(), 0));
}

void LongTextWindow::first_page()
{
    refill();
    page_index = 0;
}

void LongTextWindow::next_page() { ++page_index; }

bool LongTextWindow::on_last_page() const
{
    return static_cast<int64_t>(text_rows()) * (page_index + 1) >= line_count();
}

int LongTextWindow::text_rows() const
{
    return single_page() ? static_cast<int>(line_count()) : TextWindow::text_rows();
}

void LongTextWindow::add_line(std::unique_ptr<char[]> line)
{
    if (line_count() == capacity_) {
        capacity_ *= 2;
        lines_.reserve(capacity_);
        line_texts_.reserve(capacity_);
    }
    lines_.push_back(line.get());
    line_texts_.push_back(std::move(line));
}

void LongTextWindow::refill() { }

bool LongTextWindow::single_page() const { return false; }

int LongTextWindow::first_line_of_page() const { return text_rows() * page_index; }

void LongTextWindow::add_wrapped_text(const char* text)
{
    const bool prop = uses_prop_font();
    const int limit = 16 * columns();
    const int widest = prop ? static_cast<int>(text_font.prop_font_max_width) : 16;
    std::string current;
    int line_px = 0;
    const char* start = text ? text : "";
    while (*start != 0) {
        Word word = measure_word(start, 10000, prop);
        if (word.width > limit) {
            // No line holds it: cut it where the current line ends, or a full line.
            const int budget = limit - line_px >= widest ? limit - line_px : limit;
            word = measure_word(start, budget, prop);
        }
        if (line_px + word.width <= limit) {
            current.append(start, word.end);
            line_px += word.width;
            start = word.end;
            continue;
        }
        add_line(copy_line(current));
        current.clear();
        line_px = 0;
        while (start < word.end && *start == ' ')
            ++start;
        if (start == word.end) {
            while (*word.end == ' ')
                ++word.end;
        } else {
            current.append(start, word.end);
            for (const char* p = start; p < word.end;) {
                const Measured c = measure_char(p, prop);
                line_px += c.width;
                p += c.size;
            }
        }
        start = word.end;
    }
    add_line(copy_line(current));
}

void LongTextWindow::end_page()
{
    if (single_page() || shows_whole_page()) {
        add_line(copy_line(""));
        return;
    }
    const int per_page = text_rows();
    if (per_page <= 0)
        return;
    while (line_count() % per_page != 0)
        add_line(copy_line(""));
}

LongTextWindow& LongTextWindow::add_text(const char* text)
{
    if (text)
        add_wrapped_text(text);
    else
        end_page();
    return *this;
}

void LongTextWindow::clear_lines()
{
    lines_.clear();
    line_texts_.clear();
}

void LongTextWindow::extra() { }

void LongTextWindow::draw_corner_ornament() const
{
    corner_ornament_picture.draw(window_x() - 34, window_y() - 34);
}
