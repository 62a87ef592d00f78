// The world screen's call points into the encounter rules. The rules read where the hero stands
// from the encounter ground of the running world.

#include "battle/battle_rewards.h"
#include "world/encounter_triggers.h"
#include "world/world_screen.h"

bool WorldScreen::maybe_encounter() { return ::maybe_encounter(); }

bool WorldScreen::run_pending_encounter() { return ::run_pending_encounter(); }

bool WorldScreen::encounter_pending() const { return ::encounter_pending != 0; }

bool WorldScreen::statue_battle(int32_t statue, int32_t* flag_word)
{
    return ::statue_battle(statue, flag_word);
}

bool WorldScreen::start_spell_battle(int32_t spell, int32_t* flag_word)
{
    return ::start_spell_battle(spell, flag_word);
}

bool WorldScreen::builder_accepts() const { return ::builder_accepts(); }

void WorldScreen::reset_flee_count() { flee_count = 0; }
