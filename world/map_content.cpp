/*
 * Holds the shared content pointer, null until a game sets it.
 */
#include "world/map_content.h"

MapContent* map_content = nullptr;
