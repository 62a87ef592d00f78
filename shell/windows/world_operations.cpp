/*
 * Passes the menus' questions to the published world, with fixed answers while there is none.
 */
#include "shell/windows/world_operations.h"

WorldOperations* world_operations = nullptr;

int world_current_map() { return world_operations ? world_operations->current_map() : -1; }

Direction world_hero_facing() { return world_operations ? world_operations->hero_facing() : Direction::none; }
