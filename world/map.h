#pragma once

#include "world/tile.h"
#include "world/world_table.h"

#include <cstdint>
#include <memory>
#include <vector>

class MapObject;

// One tile map of the world, built from its row of the world table. A cell without a tile
// shows the default tile, and so does every place outside the map: the sea, the woods or a
// wall surround a map as far as the hero may go.
class Map {
public:
    explicit Map(const MapDefinition& definition);

    int tile_width() const { return tile_pixels; }
    int tile_height() const { return tile_pixels; }
    bool contains(int64_t column, int64_t row) const
    {
        return column >= 0 && column < width && row >= 0 && row < height;
    }
    // The tile at a place: the grid's, or the default tile for an empty cell and outside.
    const Tile& tile_at(int64_t column, int64_t row) const
    {
        if (contains(column, row)) {
            const uint8_t cell = grid[row * width + column];
            if (cell != empty_cell)
                return tile_records[cell];
        }
        return *default_tile;
    }
    // The only way the world reads terrain: whether the tile has any of the mask's bits.
    bool tile_has_flags(int64_t column, int64_t row, uint32_t mask) const
    {
        return tile_at(column, row).has_flags(mask);
    }

    // Appends the map's objects, newly built by the story content, in list order; none on a
    // map without content.
    void create_objects(std::vector<std::unique_ptr<MapObject>>& objects) const;

    int32_t number;
    int32_t width;
    int32_t height;
    const uint8_t* grid;
    const Tile* default_tile;
    std::vector<Warp> warps;
    ArrivalRecord edge_exit; // where walking off the map leads
    ArrivalRecord escape_point; // where the escape twine leads
    int32_t escape_allowed;
    int32_t retreat_to_entry; // after getting away from a battle, back to the entry tile
    int32_t escape_blocked;
    bool has_objects;
};
