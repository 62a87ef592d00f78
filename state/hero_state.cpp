/*
 * Creates and changes the story progress of the running game, which lives in the word array of one
 * global hero_state. Most functions read or write a few named words, while the stage and sprite
 * functions derive their answers from those words on each call and store nothing. A new hero
 * starts from cleared words, and items are added only after that, through the inventory code. Gold
 * and accuracy changes are computed in 64 bits and limited before they go back into a 32-bit word.
 */
#include "state/hero_state.h"

#include "base/random_range.h"
#include "state/game_clock.h"
#include "state/inventory.h"
#include "state/item_ids.h"
#include "state/save_files.h"

#include <algorithm>

HeroState hero_state;

namespace {

// The lost-gold store: two chests of the story, each holding up to this much.
constexpr uint32_t lost_gold_chest_capacity = 99999;

// The home errands: the item and the amount wanted at errand stage s are entry s + 1.
constexpr int errand_items[8] = { 0, 11, 12, 13, 14, 15, 16, 17 };
constexpr int errand_amounts[8] = { 0, 10, 50, 100, 500, 1000, 2000, 5000 };

// A story stage s is reached when its test holds and no higher one does.
bool word_set(int index) { return hero_state.story_word_set(index); }

// Stage 0 reads entry 1, which is item 11 and amount 10. Stage 6 reads entry 7, the last one.
// Stage 7 gives entry 8, which is outside the tables, so both errand functions return 0.
int errand_entry() { return hero_state.errand_stage() + 1; }
bool errand_entry_in_table() { return errand_entry() >= 0 && errand_entry() < 8; }

}

void clear_hero_state() { hero_state = HeroState {}; }

void new_hero_state()
{
    // Clearing has to come first, because it would wipe the starting values set below.
    clear_hero_state();
    int32_t* words = hero_state.words;
    words[HeroState::health_word] = 50;
    words[HeroState::maximum_health_word] = 100;
    words[HeroState::gold_cap_word] = 99999;
    words[HeroState::first_lost_gold_word] = 99999;
    words[HeroState::second_lost_gold_word] = 200;
    words[HeroState::suggestion_accuracy_word] = 30;
    for (int i = 0; i < HeroState::container_flag_count; ++i)
        words[HeroState::first_container_flag_word + i] = 1;
}

void clear_transient_hero_words()
{
    for (int i = HeroState::first_transient_word; i <= HeroState::last_transient_word; ++i)
        hero_state.words[i] = 0;
}

void new_storyless_hero()
{
    // The state is reset before the item is added, since the reset also empties the inventory and
    // the toolbag.
    save_number = -1;
    new_hero_state();
    hero_state.set_health(50);
    add_item(item_id::quit_item);
    hero_state.set_selected_tool(item_id::quit_item);
    new_game_started = 0;
}

void new_storyless_hero_with_kit()
{
    save_number = -1;
    new_hero_state();
    hero_state.set_health(250);
    // The toolbag goes in first, so the two tools after it land inside it and take no inventory
    // slot. The toolbag and the fifteen potions then fill the 16 inventory slots exactly.
    add_item(item_id::toolbag);
    add_item(item_id::quit_item);
    add_item(item_id::slime_shaker);
    for (int i = 0; i < 15; ++i)
        add_item(item_id::potion);
    // Selected only once it is carried, because the compaction after each add deselects a tool the
    // hero does not have.
    hero_state.set_selected_tool(item_id::quit_item);
    new_game_started = 0;
}

void place_boat()
{
    int32_t* words = hero_state.words;
    words[HeroState::boat_owned_word] = 1;
    words[HeroState::boat_map_word] = 0;
    words[HeroState::boat_column_word] = 4;
    words[HeroState::boat_row_word] = 5;
    words[HeroState::boat_facing_word] = 4; // right
}

bool boat_is_on_map(int map)
{
    return hero_state.boat_owned() && hero_state.word(HeroState::boat_map_word) == map;
}

void add_gold_capped(uint32_t amount)
{
    // The 64-bit sum cannot wrap before it is compared with the cap. Gold already above the cap is
    // brought down to it, even when the amount is 0.
    const uint64_t sum = static_cast<uint64_t>(hero_state.gold()) + amount;
    hero_state.set_gold(static_cast<uint32_t>(std::min<uint64_t>(sum, hero_state.gold_cap())));
}

uint32_t take_gold(uint32_t amount)
{
    const uint32_t gold = hero_state.gold();
    // A hero with exactly 10000 gold and no boat is not robbed of small amounts.
    if (gold == 10000 && amount <= 9999 && !hero_state.boat_owned())
        return 0;
    const uint32_t taken = std::min(gold, amount);
    hero_state.set_gold(gold - taken);

    int32_t* words = hero_state.words;
    // In a new game the first chest already holds 99999 and the second 200. Taking 500 gives
    // 100499 here, so the first stays at 99999 and the second becomes 500 + 200 = 700.
    const uint64_t first = static_cast<uint32_t>(words[HeroState::first_lost_gold_word]) + uint64_t { taken };
    if (first <= lost_gold_chest_capacity) {
        words[HeroState::first_lost_gold_word] = static_cast<int32_t>(first);
    } else {
        words[HeroState::first_lost_gold_word] = static_cast<int32_t>(lost_gold_chest_capacity);
        const int64_t second = static_cast<int64_t>(first - lost_gold_chest_capacity)
            + words[HeroState::second_lost_gold_word];
        words[HeroState::second_lost_gold_word]
            = static_cast<int32_t>(std::min<int64_t>(second, lost_gold_chest_capacity));
    }
    // This is what the hero lost, including any part that no longer fitted into the chests.
    return taken;
}

void clear_meal_flags()
{
    hero_state.set_word(HeroState::meals_word, 0);
    hero_state.set_stewpot_used(false);
}

int errand_item() { return errand_entry_in_table() ? errand_items[errand_entry()] : 0; }

int errand_amount() { return errand_entry_in_table() ? errand_amounts[errand_entry()] : 0; }

int story_stage()
{
    // The tests run from the highest stage down and the first that holds wins, so a later story
    // word counts even when earlier ones are unset. Reordering them would change the result.
    if (word_set(HeroState::story_end_word))
        return 8;
    if (item_count(item_id::headdress) > 0 || word_set(HeroState::stage_7_word))
        return 7;
    if (word_set(HeroState::first_world_key_word))
        return 6;
    if (word_set(HeroState::stage_5_word))
        return 5;
    if (word_set(HeroState::stage_4_word))
        return 4;
    if (word_set(HeroState::rescue_done_word))
        return 3;
    if (word_set(HeroState::boat_owned_word))
        return 2;
    if (word_set(HeroState::weapon_word))
        return 1;
    return 0;
}

int cave_stage()
{
    // Counts down to find the highest spell, whatever is missing below it: with only spells 1 and
    // 5 learned, the stage is 5.
    for (int spell = HeroState::spell_count; spell >= 1; --spell)
        if (word_set(HeroState::first_spell_word + spell - 1))
            return spell;
    return 0;
}

int has_world_key(int key) { return key == 1 ? hero_state.word(HeroState::first_world_key_word) : 0; }

void give_world_key(int key)
{
    if (key == 1)
        hero_state.set_word(HeroState::first_world_key_word, 1);
}

int hero_sprite_set()
{
    const int weapon = hero_state.weapon();
    // Weapon 0 shares the last value with weapon 3. With outfit 1, weapon 2 gives set 2 + 1 = 3;
    // with outfit 0, weapon 0 gives set 5 + 2 = 7.
    const int by_weapon = weapon == 1 ? 0 : weapon == 2 ? 1 : 2;
    switch (hero_state.outfit()) {
    case 2:
        return weapon == 3 ? 0 : 1;
    case 1:
        return 2 + by_weapon;
    default:
        return 5 + by_weapon;
    }
}

int boat_sprite_set()
{
    const int outfit = hero_state.outfit();
    return outfit == 2 ? 0 : outfit == 1 ? 1 : 2;
}

int suggestion_accuracy() { return hero_state.suggestion_accuracy(); }

bool roll_suggestion_right()
{
    // With an accuracy of 30, the draws 1 to 30 succeed, which is 30 in 100.
    return random_range(100) <= static_cast<uint32_t>(hero_state.suggestion_accuracy());
}

void adjust_suggestion_accuracy(int delta)
{
    // Widened so that a large delta cannot overflow. From 30, a delta of -40 gives -10, which is
    // kept at 10.
    const int64_t value = int64_t { hero_state.suggestion_accuracy() } + delta;
    hero_state.set_word(
        HeroState::suggestion_accuracy_word, static_cast<int32_t>(std::clamp<int64_t>(value, 10, 70)));
}

void raise_suggestion_accuracy_5() { adjust_suggestion_accuracy(5); }
void raise_suggestion_accuracy_1() { adjust_suggestion_accuracy(1); }
void lower_suggestion_accuracy_5() { adjust_suggestion_accuracy(-5); }
void lower_suggestion_accuracy_40() { adjust_suggestion_accuracy(-40); }

void validate_suggestion_accuracy()
{
    int32_t& word = hero_state.words[HeroState::suggestion_accuracy_word];
    // A negative word becomes a huge unsigned value and so ends up as 70, not 10.
    const uint32_t value = static_cast<uint32_t>(word);
    if (value == 0)
        word = 30;
    else if (value < 10)
        word = 10;
    else if (value > 70)
        word = 70;
}

void record_rest(RestKind kind)
{
    // Reading the clock can re-base it and write the settings file. The place of the rest is not
    // touched here; set_rest_place records it.
    hero_state.set_rest_time(static_cast<uint32_t>(game_now()));
    hero_state.set_rest_kind(kind);
}
