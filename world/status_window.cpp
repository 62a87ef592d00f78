/*
 * Turns the hero's numbers into the text rows of the status window. Seven fixed rows come first
 * and the study lines after them, and the window's line count is set to match.
 */
#include "world/status_window.h"

#include "shell/windows/hero_status_window.h"
#include "state/hero_state.h"
#include "state/item_table.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* weapon_names[4] = { "farm hoe", "battle axe", "ceremonial glaive", "black mattock" };
constexpr const char* outfit_names[3] = { "farm clothes", "royal pants", "rune armor" };
// Must equal the number of put calls in fill_hero_status, since line_count is built from it.
constexpr int hero_line_count = 7;
constexpr int max_study_lines = 8;

}

const char* weapon_name(int weapon) { return weapon >= 0 && weapon < 4 ? weapon_names[weapon] : ""; }

const char* outfit_name(int outfit) { return outfit >= 0 && outfit < 3 ? outfit_names[outfit] : ""; }

void fill_hero_status(
    HeroStatusWindow& window, long level, const char* const* study_lines, int study_line_count)
{
    char line[HeroStatusWindow::line_size];
    int k = 0;
    // Sends the shared buffer to the next row, so the order of the calls is the order of the rows.
    const auto put = [&] { window.set_line(k++, line); };
    snprintf(line, sizeof line, "  Health: %u/%u", hero_state.health(), hero_state.maximum_health());
    put();
    snprintf(line, sizeof line, "    Gold: %u", hero_state.gold());
    put();
    snprintf(line, sizeof line, "   Level: %ld", level);
    put();
    snprintf(line, sizeof line, "     Exp: %u", hero_state.experience());
    put();
    snprintf(line, sizeof line, "  Weapon: %s", weapon_name(hero_state.weapon()));
    put();
    snprintf(line, sizeof line, "  Outfit: %s", outfit_name(hero_state.outfit()));
    put();
    snprintf(line, sizeof line, "    Tool: %s", item_name(hero_state.selected_tool()));
    put();
    // A count of 12 is cut to 8 and a negative one to 0; 3 lines give 7 + 3 = 10 rows.
    const int study = std::clamp(study_line_count, 0, max_study_lines);
    for (int i = 0; i < study; ++i)
        window.set_line(k++, study_lines[i]);
    window.line_count = hero_line_count + study;
}
