#pragma once

#include "state/world_table_sizes.h"
#include "world/tile.h"

#include <cstdint>

// The constant world table, compiled from the map files of world/maps/ (tools/mapconv checks
// them first). The world screen builds its maps from it.

// Where a move between maps goes: map number, column, row.
struct ArrivalRecord {
    int64_t map;
    int64_t column;
    int64_t row;

    bool operator==(const ArrivalRecord& other) const
    {
        return map == other.map && column == other.column && row == other.row;
    }
};

// A warp tile of a map: stepping onto (warp_column, warp_row) moves the hero to the target.
struct Warp {
    int64_t map;
    int64_t column;
    int64_t row;
    int64_t warp_column;
    int64_t warp_row;

    ArrivalRecord arrival() const { return { map, column, row }; }
};

// A grid cell without a tile: it shows the map's default tile.
inline constexpr uint8_t empty_cell = 255;

struct MapDefinition {
    int32_t number;
    int32_t width;
    int32_t height;
    const uint8_t* grid; // width x height tile numbers, row-major, or empty_cell
    uint8_t default_tile; // shown for empty cells and everywhere outside the map
    const Warp* warps;
    uint32_t warp_count;
    ArrivalRecord edge_exit; // zero on maps with edge travel and where the hero never leaves
    ArrivalRecord escape_point;
    int32_t escape_allowed;
    int32_t retreat_to_entry;
    int32_t escape_blocked;
    bool has_objects; // story content places objects on it
};

// In the order of map numbers.
extern const MapDefinition map_definitions[world_map_count];

// By map number: the column and row at which the hero sails in from beyond an edge; zero for
// missing map numbers.
struct SailInPoint {
    int32_t column;
    int32_t row;
};
extern const SailInPoint map_index_table[world_map_slot_count];

// 1 for each map number 0 to 105 that has edge travel.
extern const int32_t edge_travel_flags[edge_travel_flag_count];
