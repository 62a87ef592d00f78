#include "gametypes/session_stand_ins.h"

StandInBattles stand_in_battles = StandInBattles::none;
int stand_in_key_cap_drawings = 0;

void create_stand_in_battles() { stand_in_battles = StandInBattles::terrain; }

void create_stand_in_story_battles() { stand_in_battles = StandInBattles::story; }

void free_stand_in_battles() { stand_in_battles = StandInBattles::none; }

void draw_stand_in_key_caps() { ++stand_in_key_cap_drawings; }
