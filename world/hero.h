#pragma once

#include "world/frame_tables.h"
#include "world/map_object.h"

class Vehicle;

// The player's figure, embedded in the world: it keeps its place across map changes and is
// never in a map's object list. On land he walks 2 pixels an update (3 with the fast boots),
// aboard the boat 4; he boards by walking onto the boat's tile and leaves it by steering into
// land.
class Hero : public SpriteMixin {
public:
    // The boat's speed aboard, else 3 with item 56, else 2.
    int walk_speed(const WorldScreen& world) const override;
    // Something else of the world's full list stands in his way there.
    bool tile_taken(WorldScreen& world, int64_t at_column, int64_t at_row) override;
    // The first vehicle of the full list standing on the tile, or none.
    Vehicle* vehicle_at(WorldScreen& world, int64_t at_column, int64_t at_row);
    // Free land or a passage; aboard, open water; on foot, the tile of a vehicle.
    bool may_enter(WorldScreen& world, int64_t at_column, int64_t at_row) override;
    // Aboard, the boat draws him; otherwise his walking frame.
    void draw(WorldScreen& world) override;
    // Leaves the boat on his tile, facing his way.
    void dismount();
    // Faces the direction and walks; aboard, toward land, he leaves the boat first.
    void start_walk(WorldScreen& world, Direction direction);
    // After each completed step: pauses on a slow tile, boards a vehicle, then the world's
    // rules; true when they started something.
    bool arrived(WorldScreen& world);
    // Standing: a pending encounter starts.
    bool idle(WorldScreen& world);
    // The hero's part of the world's step: walking, arriving, reading the direction keys.
    void step(WorldScreen& world);
    void update(WorldScreen& world) override { step(world); }
    // His walking set by his outfit and weapon (words 43 and 40).
    void draw_sprite(WorldScreen& world) override;

    Vehicle* boat = nullptr; // what he rides, or none
    int32_t pause = 0; // ticks left to stand still
};
