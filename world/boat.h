#pragma once

#include "world/frame_tables.h"
#include "world/map_object.h"

// The one vehicle of the world, embedded in the world. HeroState words 18 to 22 keep it: it
// exists, its map, column, row and facing.
class Boat : public WalkingObject {
public:
    Boat();

    // Stores the place and writes it, with the facing, to words 20 to 22.
    void set_tile(int64_t new_column, int64_t new_row) override;
    // Nothing while ridden: the rider draws it.
    void draw(WorldScreen& world) override;
    void draw_sprite(WorldScreen& world) override;
    // The boat with the rider aboard, at the rider's place.
    void draw_with_rider(WorldScreen& world, const WalkingObject& rider);
    // The walking set of the boat with the hero aboard, by his outfit (word 43).
    FrameTable sprite_set() const;

    bool ridden = false;
    FrameTable frame_table; // the empty boat
};
