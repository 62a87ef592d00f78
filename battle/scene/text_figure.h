#pragma once

#include "battle/scene/battle_figure.h"

#include <cstdint>

// A line of outlined text centred on its foot point: the numbers and words that rise over
// hurt figures. The text is not owned.
class TextFigure : public BattleFigure {
public:
    static constexpr uint32_t white = 0xFFFFFFFF;

    void draw() const override;
    // A null text keeps the one the figure has.
    void place_with_text(const GroundPoint& point, const char* new_text, uint32_t new_colour);
    // The foot point given on the screen, at depth 0.
    void set(int32_t screen_x, int32_t screen_y, const char* new_text, uint32_t new_colour);

    // Characters of a text: a byte with its top bit set counts with the byte after it.
    static int character_count(const char* text);

    const char* text = nullptr;
    uint32_t colour = white;
};
