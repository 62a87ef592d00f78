#pragma once

class BattleScreen;
class GridBattle;
class WaterBattle;
class ZoneBattle;

// The battle screen and the five prepared battles of the running session; null outside a
// session. The same six objects serve every battle of the session.
extern BattleScreen* battle_screen;
extern GridBattle* forest_battle; // open country, forest tiles
extern GridBattle* plain_battle; // open country, other land
extern GridBattle* boat_battle; // on the boat on maps 10 to 13
extern WaterBattle* water_battle; // water tiles of the caves
extern ZoneBattle* zone_battle; // enemies listed by the encounter builder

// Builds the battle screen (a death ends the session) and the five battles, and publishes them
// as the prepared battles the world starts; true when all six exist. A set built before is
// freed first.
bool create_battles();
// The same with the story's battle screen (a dead hero wakes in his bed).
bool create_story_battles();
// Deletes the screen and the five battles; every global, the prepared battles too, is null
// afterwards.
void free_battles();
