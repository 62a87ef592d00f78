#pragma once

#include "world/frame_tables.h"
#include "world/map_object.h"

// What the hero can ride. While ridden it draws nothing itself: the rider draws it with him
// aboard.
class Vehicle : public virtual WalkingObject {
public:
    Vehicle* as_vehicle() override { return this; }
    void draw(WorldScreen& world) override;
    // The vehicle with the rider aboard, at the rider's place.
    virtual void draw_with_rider(WorldScreen& world, const WalkingObject& rider) = 0;

    bool ridden = false;
};

// The one vehicle of the world, embedded in the world. HeroState words 18 to 22 keep it: it
// exists, its map, column, row and facing. It sails on water only, at 4 pixels an update.
class Boat : public Vehicle, public SpriteMixin {
public:
    Boat();

    // Stores the place and writes it, with the facing, to words 20 to 22.
    void set_tile(int64_t new_column, int64_t new_row) override;
    int walk_speed(const WorldScreen& world) const override;
    // Open water that nobody else stands on.
    bool may_enter(WorldScreen& world, int64_t at_column, int64_t at_row) override;
    void draw_with_rider(WorldScreen& world, const WalkingObject& rider) override;
    // The walking set of the boat with the hero aboard, by his outfit (word 43).
    FrameTable sprite_set() const;
};
