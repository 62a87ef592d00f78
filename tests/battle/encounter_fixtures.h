#pragma once

#include "battle/encounter_builder.h"
#include "battle/story_progress.h"
#include "learning/current_decks.h"
#include "state/hero_state.h"
#include "state/settings.h"
#include "tests/learning/deck_fixtures.h"
#include "tests/support/random_script.h"

#include <memory>

// Default settings, a fixed seed and clock, a cleared hero state, no decks and no builder.
inline void reset_encounter_environment()
{
    reset_learning_environment();
    clear_hero_state();
    reset_story_progress();
    current_decks.destroy_all();
    encounter_builder.reset();
}

// The hero-state words that give a story stage (0 to 8) and nothing above it.
inline void set_story_stage(int stage)
{
    // The word each stage is reached by, from stage 1 up.
    constexpr int stage_words[] = { 40, 18, 17, 69, 74, 77, 99, 100 };
    for (int s = 1; s <= 8; ++s)
        hero_state.set_word(stage_words[s - 1], s <= stage ? 1 : 0);
}

// Spells 1 .. caves learned.
inline void set_cave_stage(int caves)
{
    for (int spell = 1; spell <= 7; ++spell)
        hero_state.set_word(HeroState::first_spell_word + spell - 1, spell <= caves ? 1 : 0);
}

// Puts the item into the first free inventory word.
inline void give_item(int item)
{
    for (int slot = 0; slot < HeroState::inventory_size; ++slot) {
        if (hero_state.word(HeroState::first_inventory_word + slot) == 0) {
            hero_state.set_word(HeroState::first_inventory_word + slot, item);
            return;
        }
    }
}

// Every item of positions first .. end - 1 of the deck tested `tests` times.
inline void set_tests(Deck& deck, int first, int end, uint32_t tests)
{
    for (int i = first; i < end && i < deck.item_index().count(); ++i)
        deck.item_registry().record(i + 1).tests = tests;
}
