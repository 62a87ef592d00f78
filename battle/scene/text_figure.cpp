#include "battle/scene/text_figure.h"

#include "render/text_font.h"

int TextFigure::character_count(const char* text)
{
    int count = 0;
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); p != nullptr && *p != 0; ++count)
        p += *p >= 0x80 && p[1] != 0 ? 2 : 1;
    return count;
}

// Cell i of n has its top-left corner at (x - 8n - 8 + 16i, y - 24); the outlined cells are
// drawn 8 pixels up and left of the point they are given.
void TextFigure::draw() const
{
    if (text == nullptr)
        return;
    draw_outlined_text(text_font, x - 8 * character_count(text), y - 16, text, colour);
}

void TextFigure::place_with_text(const GroundPoint& point, const char* new_text, uint32_t new_colour)
{
    place(point);
    if (new_text != nullptr)
        text = new_text;
    colour = new_colour;
}

void TextFigure::set(int32_t screen_x, int32_t screen_y, const char* new_text, uint32_t new_colour)
{
    set_screen_point(screen_x, screen_y, 0);
    if (new_text != nullptr)
        text = new_text;
    colour = new_colour;
}
