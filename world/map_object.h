#pragma once

#include "base/direction.h"

#include <cstdint>

class Vehicle;
class WorldScreen;

// Everything that stands on a map: people, props, doors, step-on spots, the hero and the boat.
// The world holds the current map's objects in a list, updates them every tick, draws them in
// three layers, asks them whether a tile is taken or passable, activates those in front of
// the hero on SPACE and tells the one under him when he steps onto its tile. The base answers
// no to every question and does nothing.
class MapObject {
public:
    virtual ~MapObject() = default;

    // Drawn in the first layer, under everything else / in the last, over everything else.
    virtual bool draw_below() const { return false; }
    virtual bool draw_above() const { return false; }
    // The object stands on the tile.
    virtual bool occupies(int64_t column, int64_t row) const;
    // Walkers may enter the tile even if it is water or blocks.
    virtual bool gives_passage(int64_t column, int64_t row) const;
    virtual bool blocks_hero_at(int64_t column, int64_t row) const { return occupies(column, row); }
    // Stepping onto the tile runs stepped_on.
    virtual bool triggers_at(int64_t column, int64_t row) const;
    virtual void stepped_on(WorldScreen& world);
    // SPACE aimed at the tile reaches the object.
    virtual bool activatable_at(int64_t column, int64_t row) const;
    virtual void activate(WorldScreen& world);
    virtual bool is_walking() const { return false; }
    virtual Vehicle* as_vehicle() { return nullptr; }
    // Once per tick (30 times while catching up).
    virtual void update(WorldScreen& world);
    virtual void draw(WorldScreen& world);

    // While above 0 the world gives the object 30 updates per tick.
    int32_t catch_up = 0;
};

// An object bound to one tile.
class TileObject : public MapObject {
public:
    bool occupies(int64_t column, int64_t row) const override;
    virtual void set_tile(int64_t new_column, int64_t new_row);

    int64_t column = 0;
    int64_t row = 0;
};

// An object that walks from tile to tile: while walking it is pixels_walked on the way from
// its tile toward the next one in its facing, and it stands on both.
class WalkingObject : public TileObject {
public:
    bool occupies(int64_t column, int64_t row) const override;
    bool is_walking() const override { return walking; }
    void draw(WorldScreen& world) override { draw_sprite(world); }

    // Where the object is drawn: its tile and the pixels walked, in screen pixels.
    virtual int screen_x(const WorldScreen& world) const;
    virtual int screen_y(const WorldScreen& world) const;
    // The tile it walks to, or its own while it stands.
    virtual int64_t dest_column() const;
    virtual int64_t dest_row() const;
    virtual void start_walk(Direction direction);
    virtual void draw_sprite(WorldScreen& world) = 0;

    Direction facing = Direction::right;
    bool walking = false;
    int32_t pixels_walked = 0;
};
