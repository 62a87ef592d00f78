#pragma once

class HeroStatusWindow;

// The names the status window gives the weapon (hero state word 40, 0 to 3) and the outfit
// (word 43, 0 to 2); "" for a value outside them.
const char* weapon_name(int weapon);
const char* outfit_name(int outfit);

// Fills the status window: health, gold, the learning level, experience, weapon, outfit and
// tool, then up to eight count lines of the study material.
void fill_hero_status(
    HeroStatusWindow& window, long level, const char* const* study_lines, int study_line_count);
