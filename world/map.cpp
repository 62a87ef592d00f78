/*
 * Builds a map from its table row and fills it with objects through the global content hook. Warps
 * are copied, but the grid stays a pointer into the definition's data, which must outlive the map.
 */
#include "world/map.h"

#include "world/map_content.h"

Map::Map(const MapDefinition& definition)
    : number(definition.number)
    , width(definition.width)
    , height(definition.height)
    , grid(definition.grid)
    , default_tile(&tile_records[definition.default_tile])
    , warps(definition.warps, definition.warps + definition.warp_count)
    , edge_exit(definition.edge_exit)
    , escape_point(definition.escape_point)
    , escape_allowed(definition.escape_allowed)
    , retreat_to_entry(definition.retreat_to_entry)
    , escape_blocked(definition.escape_blocked)
    , has_objects(definition.has_objects)
{
}

void Map::create_objects(std::vector<std::unique_ptr<MapObject>>& objects) const
{
    // Without content the caller's list is left untouched.
    if (has_objects && map_content)
        map_content->create_objects(*this, objects);
}
