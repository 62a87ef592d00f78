/*
 * Keeps one shared value that each create call overwrites and the free call resets to none.
 */
#include "gametypes/session_stand_ins.h"

StandInBattles stand_in_battles = StandInBattles::none;

void create_stand_in_battles() { stand_in_battles = StandInBattles::terrain; }

void create_stand_in_story_battles() { stand_in_battles = StandInBattles::story; }

void free_stand_in_battles() { stand_in_battles = StandInBattles::none; }
