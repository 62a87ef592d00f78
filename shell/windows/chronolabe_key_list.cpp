/*
 * Lists the held world keys and answers a choice with a message about where the key leads. The
 * layout turns hero state into row texts, and a choice maps its row back to a key by the same
 * count, so both follow the keys held at that moment.
 */
#include "shell/windows/chronolabe_key_list.h"

#include "shell/windows/world_operations.h"
#include "state/hero_state.h"

#include <algorithm>

ChronolabeKeyList chronolabe_key_list;

const char* world_key_name_of(int key)
{
    if (key == 0)
        return "";
    return key == 1 ? "Vellumin" : "Key is Error";
}

Direction chronolabe_rule(int key, int map)
{
    if (key != 1)
        return Direction::none;
    switch (map) {
    case 0:
    case 23:
        return Direction::down;
    case 54:
    case 79:
        return Direction::right;
    case 78:
        return Direction::left;
    default:
        return Direction::none;
    }
}

ChronolabeKeyList::ChronolabeKeyList() { entries = row_texts; }

int ChronolabeKeyList::count_world_keys() const
{
    int count = 0;
    for (int k = 1; k <= HeroState::world_key_count; ++k)
        count += hero_state.holds_world_key(k);
    return count;
}

int ChronolabeKeyList::nth_world_key(int n) const
{
    int held = 0;
    // The counter rises only on held keys: with keys 2 and 5 held, n = 1 passes 2 and returns 5.
    for (int k = 1; k <= HeroState::world_key_count; ++k)
        if (hero_state.holds_world_key(k) && held++ == n)
            return k;
    return 0;
}

const char* ChronolabeKeyList::world_key_name(int row) const { return world_key_name_of(nth_world_key(row)); }

void ChronolabeKeyList::layout(int n)
{
    entry_count = count_world_keys();
    for (int row = 0; row < max_rows; ++row)
        row_texts[row] = row < entry_count ? world_key_name(row) : nullptr;
    entries = row_texts;
    // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs ordered
    // bounds. With 3 keys, n = 7 selects row 2.
    selection = std::clamp(n, 0, std::max(entry_count - 1, 0));
    rows = max_rows;
    columns = width();
    x = 438;
    y = 92;
}

void ChronolabeKeyList::on_choice(int row)
{
    const int key = nth_world_key(row);
    hero_state.set_chronolabe_jump(key);
    const Direction leads = chronolabe_rule(key, world_current_map());
    const Direction facing = world_hero_facing();
    MessageBox* box = &nothing_box;
    // Key 1 on map 54 leads right, so a hero facing left gets the back box.
    if (!is_direction(leads))
        box = &nothing_box;
    else if (leads == facing)
        box = &forward_box;
    else if (leads == opposite_direction(facing))
        box = &back_box;
    else if (leads == turn_left(facing))
        box = &left_box;
    else if (leads == turn_right(facing))
        box = &right_box;
    box->open_over(parent);
}
