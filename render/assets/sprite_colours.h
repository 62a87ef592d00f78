#pragma once

#include <cstdint>

// The colour rows of the sprite sets: light, middle and dark colours (ARGB) of each of the
// 13 rows that colour the shape streams of the world data file.
inline constexpr int sprite_colour_rows = 13;
inline constexpr uint32_t sprite_colour_table[sprite_colour_rows][3] = {
    { 0xFFF2E07E, 0xFFCCBB4F, 0xFF9E8F3D },
    { 0xFFE3BA56, 0xFFA77600, 0xFF5F4300 },
    { 0xFF8CE4FF, 0xFF2BB3E5, 0xFF4C747F },
    { 0xFFFFA393, 0xFFFF4300, 0xFFBC2803 },
    { 0xFFA0FFB6, 0xFF15D849, 0xFF539B65 },
    { 0xFFAE86F9, 0xFF813FFF, 0xFF5119BA },
    { 0xFF4141FF, 0xFF0000FF, 0xFF0000C0 },
    { 0xFFFFFF00, 0xFFE6E600, 0xFFB0B000 },
    { 0xFFEA0000, 0xFFC00000, 0xFF860000 },
    { 0xFFFFC891, 0xFFFF7F00, 0xFFB65B00 },
    { 0xFF59CF74, 0xFF0E9031, 0xFF325E3D },
    { 0xFFF2F2F2, 0xFFCCCCCC, 0xFF9E9E9E },
    { 0xFFA0C0FF, 0xFF6988C6, 0xFF44577F },
};
