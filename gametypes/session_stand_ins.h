#pragma once

// What a session uses of parts of the game that are not built yet, each standing in for the
// part it names until that part exists.

// The battle screen and the five prepared battles. Until battles exist there is nothing to
// build: making them only records which set a session asked for, and freeing forgets it.
enum class StandInBattles { none, terrain, story };
extern StandInBattles stand_in_battles;
// create_battles (storyless sessions) and create_story_battles.
void create_stand_in_battles();
void create_stand_in_story_battles();
// free_battles.
void free_stand_in_battles();
