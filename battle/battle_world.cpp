/*
 * Defines the shared pointer to the running world, initially null.
 */
#include "battle/battle_world.h"

BattleWorld* battle_world = nullptr;
