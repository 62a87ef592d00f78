/*
 * Reads the encounter ground from the hero's present tile at each call; without a world the
 * terrain tests are all false.
 */
#include "world/world_ground.h"

#include "world/world_screen.h"

int64_t WorldGround::map_number() const { return world ? world->current_map : -1; }

bool WorldGround::is_forest() const
{
    return world && world->is_forest(world->hero_column(), world->hero_row());
}

bool WorldGround::is_water() const
{
    return world && world->is_water(world->hero_column(), world->hero_row());
}

bool WorldGround::is_hill() const { return world && world->is_hill(world->hero_column(), world->hero_row()); }
