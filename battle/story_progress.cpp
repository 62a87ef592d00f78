#include "battle/story_progress.h"

#include "state/hero_state.h"

namespace {

constexpr int toolbag_item = 22;
constexpr int headdress_item = 77;

int inventory_copies(int item)
{
    int copies = 0;
    for (int slot = 0; slot < HeroState::inventory_size; ++slot) {
        if (hero_state.word(HeroState::first_inventory_word + slot) == item)
            ++copies;
    }
    return copies;
}

// Copies in the inventory, and in the toolbag while the toolbag is carried.
int hero_item_count(int item)
{
    int copies = inventory_copies(item);
    if (inventory_copies(toolbag_item) > 0) {
        for (int slot = 0; slot < HeroState::toolbag_size; ++slot) {
            if (hero_state.word(HeroState::first_toolbag_word + slot) == item)
                ++copies;
        }
    }
    return copies;
}

int hero_story_stage()
{
    const auto set = [](int word) { return hero_state.word(word) != 0; };
    if (set(100))
        return 8;
    if (hero_item_count(headdress_item) > 0 || set(99))
        return 7;
    if (set(77))
        return 6;
    if (set(74))
        return 5;
    if (set(69))
        return 4;
    if (set(17))
        return 3;
    if (set(18))
        return 2;
    if (set(40))
        return 1;
    return 0;
}

int hero_cave_stage()
{
    for (int spell = 7; spell >= 1; --spell) {
        if (hero_state.word(HeroState::first_spell_word + spell - 1) != 0)
            return spell;
    }
    return 0;
}

} // namespace

StoryProgress story_progress = { hero_story_stage, hero_cave_stage, hero_item_count };

void reset_story_progress() { story_progress = { hero_story_stage, hero_cave_stage, hero_item_count }; }
