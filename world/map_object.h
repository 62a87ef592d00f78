#pragma once

#include "base/direction.h"
#include "world/frame_tables.h"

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
    // The walking step: on with walk_speed pixels, and onto the next tile once a tile is walked.
    void update(WorldScreen& world) override { walking_step(world); }
    void draw(WorldScreen& world) override { draw_sprite(world); }

    // Where the object is drawn: its tile and the pixels walked, in screen pixels.
    virtual int screen_x(const WorldScreen& world) const;
    virtual int screen_y(const WorldScreen& world) const;
    // The tile it walks to, or its own while it stands.
    virtual int64_t dest_column() const;
    virtual int64_t dest_row() const;
    // Pixels per update.
    virtual int walk_speed(const WorldScreen& world) const;
    // Another object of the world's full list stands on the tile, or the hero does.
    virtual bool tile_taken(WorldScreen& world, int64_t at_column, int64_t at_row);
    // Another object of the full list lets walkers onto the tile.
    virtual bool passage_here(WorldScreen& world, int64_t at_column, int64_t at_row);
    // Free land that does not block, or a passage; never a taken tile.
    virtual bool may_enter(WorldScreen& world, int64_t at_column, int64_t at_row);
    // Whether the tile one step away may be entered; it does not start walking.
    virtual bool try_step(WorldScreen& world, Direction direction);
    // Faces the direction and walks; a facing outside the four is never taken.
    virtual void start_walk(Direction direction);
    virtual void draw_sprite(WorldScreen& world) = 0;

    // The step's part shared by every walker.
    void walking_step(WorldScreen& world);

    Direction facing = Direction::right;
    bool walking = false;
    int32_t pixels_walked = 0;
};

class ScriptAction;

// A scripted person: SPACE turns it to the hero and runs its action; a standing person turns
// back at its next update, a wanderer steps now and then inside its box.
class Mover : public virtual WalkingObject {
public:
    // Its destination tile: its own while it stands, the next one while it walks.
    bool activatable_at(int64_t at_column, int64_t at_row) const override { return is_at(at_column, at_row); }
    void activate(WorldScreen& world) override { face_hero_and_run(world); }
    bool may_enter(WorldScreen& world, int64_t at_column, int64_t at_row) override
    {
        return can_enter(world, at_column, at_row);
    }
    void update(WorldScreen& world) override { walk_step(world); }

    // A free tile inside the map.
    virtual bool can_enter(WorldScreen& world, int64_t at_column, int64_t at_row);
    virtual bool is_at(int64_t at_column, int64_t at_row) const;
    // Remembers the facing, faces the hero and runs the action.
    virtual void face_hero_and_run(WorldScreen& world);
    // Turns back after a talk, then walks.
    virtual void walk_step(WorldScreen& world);
    // Walks, and once every 63 updates, with a chance of 1 in 4, turns at random and steps
    // that way when it can.
    virtual void wander_step(WorldScreen& world);

    ScriptAction* action = nullptr;
    Direction saved_facing = Direction::none;
    bool restore_facing = false;
    // The wanderer's box, inclusive.
    int64_t lowest_column = 0;
    int64_t lowest_row = 0;
    int64_t highest_column = 0;
    int64_t highest_row = 0;
    int64_t wander_countdown = 63;
};

// Draws the object from a walking frame table (none draws nothing).
class SpriteMixin : public virtual WalkingObject {
public:
    void draw_sprite(WorldScreen& world) override { draw_frame(world); }

    // 0 for 32 ticks, then 1 for 32: every figure steps in place, walking or not.
    virtual int frame_phase(const WorldScreen& world) const;
    // The frame of the phase and the facing at the object's place.
    virtual void draw_frame(WorldScreen& world);

    FrameTable frame_table = nullptr;
};

// An action bound to one tile: the hero's step onto it runs the action.
class PositionTrigger : public virtual MapObject {
public:
    bool triggers_at(int64_t at_column, int64_t at_row) const override { return is_at(at_column, at_row); }
    void stepped_on(WorldScreen& world) override { run(world); }

    virtual bool is_at(int64_t at_column, int64_t at_row) const;
    virtual void run(WorldScreen& world);

    int64_t trigger_column = 0;
    int64_t trigger_row = 0;
    ScriptAction* action = nullptr;
};
