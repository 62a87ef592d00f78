/*
 * Supplies what a concrete builder inherits when it paces no deck: nothing withheld, both range
 * flags off, no spell battles, and statue enemies taken from its own build_random_list.
 */
#include "battle/encounter_builder.h"

#include "base/random_range.h"

std::unique_ptr<EncounterBuilder> encounter_builder;

bool chance_in(uint32_t n) { return random_range(n) == 1; }

bool EncounterBuilder::withholds_deck(const DeckBase&) { return false; }
// An override that turns a range on has to supply its bounds too, or it keeps 0 to 10000.
bool EncounterBuilder::has_range_a(const DeckBase&) { return false; }
bool EncounterBuilder::has_range_b(const DeckBase&) { return false; }
int EncounterBuilder::range_a_start(const DeckBase&) { return 0; }
int EncounterBuilder::range_a_end(const DeckBase&) { return 10000; }
int EncounterBuilder::range_b_start(const DeckBase&) { return 0; }
int EncounterBuilder::range_b_end(const DeckBase&) { return 10000; }

bool EncounterBuilder::has_spell_battles() { return false; }
EnemyList* EncounterBuilder::build_spell_list(int) { return nullptr; }
EnemyList* EncounterBuilder::build_boss_list(int level) { return build_random_list(level); }
bool EncounterBuilder::zone_encounter_roll(int) { return chance_in(4); }
bool EncounterBuilder::has_zone_battles(int) { return true; }
