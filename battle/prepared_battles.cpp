/*
 * Defines the one pointer through which the session's battles are reached.
 */
#include "battle/prepared_battles.h"

PreparedBattles* prepared_battles = nullptr;
