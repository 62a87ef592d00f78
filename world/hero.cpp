/*
 * Moves the hero tile by tile, on foot or aboard, and draws him. A step call first serves a pause
 * or a walk in progress, then runs the arrival rules, then reads the keys; only a hero left
 * standing reaches idle, where a pending encounter can start. The boat pointer switches speed,
 * entry rules and drawing between him and the vehicle; arrived sets it and dismount clears it,
 * each changing the vehicle's ridden flag with it.
 */
#include "world/hero.h"

#include "shell/screens/keyboard.h"
#include "shell/screens/screen.h"
#include "state/hero_state.h"
#include "state/inventory.h"
#include "world/boat.h"
#include "world/world_screen.h"

namespace {

constexpr int foot_speed = 2;
constexpr int boots_speed = 3;
// The running shoe.
constexpr int running_shoe_item = 56;
// Ticks he stands still after stepping onto a slow tile.
constexpr int32_t slow_tile_pause = 3 * ticks_per_30th;

// His eight walking sets, in the order of hero_sprite_set: rune armour with the mattock, rune
// armour, the royal clothes with the axe, with the glaive, alone, the farm clothes with the axe,
// with the glaive, alone.
constexpr int hero_looks[8] = { 36, 39, 37, 38, 42, 45, 46, 44 };

} // namespace

int Hero::walk_speed(const WorldScreen& world) const
{
    if (boat)
        return boat->walk_speed(world);
    return item_count(running_shoe_item) > 0 ? boots_speed : foot_speed;
}

bool Hero::tile_taken(WorldScreen& world, int64_t at_column, int64_t at_row)
{
    const int count = world.object_count();
    for (int i = 0; i < count; ++i)
        if (MapObject* other = world.object_at(i); other != this && other->blocks_hero_at(at_column, at_row))
            return true;
    return false;
}

Vehicle* Hero::vehicle_at(WorldScreen& world, int64_t at_column, int64_t at_row)
{
    const int count = world.object_count();
    for (int i = 0; i < count; ++i)
        if (Vehicle* vehicle = world.object_at(i)->as_vehicle();
            vehicle && vehicle->column == at_column && vehicle->row == at_row)
            return vehicle;
    return nullptr;
}

bool Hero::may_enter(WorldScreen& world, int64_t at_column, int64_t at_row)
{
    const bool open_ground = (world.is_land(at_column, at_row) && !world.blocks(at_column, at_row))
        || passage_here(world, at_column, at_row);
    // A reserved tile lets him in even when an object stands on it or the ground is closed.
    if ((!tile_taken(world, at_column, at_row) && open_ground) || world.is_reserved_tile(at_column, at_row))
        return true;
    // Land is tested before the boat's own rule, so aboard he may step ashore as well as sail on.
    if (boat)
        return boat->may_enter(world, at_column, at_row);
    return vehicle_at(world, at_column, at_row) != nullptr;
}

void Hero::draw(WorldScreen& world)
{
    if (boat)
        boat->draw_with_rider(world, *this);
    else
        draw_sprite(world);
}

void Hero::draw_sprite(WorldScreen& world)
{
    const int set = hero_sprite_set();
    frame_table = set >= 0 && set < 8 ? character_frame_tables[hero_looks[set]].data() : nullptr;
    draw_frame(world);
}

void Hero::dismount()
{
    if (!boat)
        return;
    boat->ridden = false;
    boat->facing = facing;
    boat->set_tile(column, row);
    boat = nullptr;
}

void Hero::start_walk(WorldScreen& world, Direction direction)
{
    if (!is_direction(direction))
        return;
    // Set before dismount, which copies this facing to the boat.
    facing = direction;
    if (boat
        && !boat->may_enter(world, column + direction_dx(direction, 1), row + direction_dy(direction, 1)))
        dismount();
    walking = true;
}

bool Hero::arrived(WorldScreen& world)
{
    if (!boat) {
        if (world.tile_flag_2(column, row))
            pause = slow_tile_pause;
        // Boarding comes before hero_arrived, so the world's rules already find him aboard.
        if (Vehicle* vehicle = vehicle_at(world, column, row)) {
            boat = vehicle;
            vehicle->ridden = true;
        }
    }
    return world.hero_arrived();
}

bool Hero::idle(WorldScreen& world) { return world.run_pending_encounter(); }

void Hero::step(WorldScreen& world)
{
    // A pause set on arrival counts from the next call; a step begun in the arrival call waits
    // until it runs out.
    if (pause > 0) {
        --pause;
        return;
    }
    const bool was_walking = walking;
    if (walking) {
        walking_step(world);
        // Still walking means he is between tiles. When the step is complete and arrived starts
        // nothing, control goes on to the keys in the same call, so a held key chains steps
        // without a standing tick.
        if (walking || arrived(world))
            return;
    }
    if (!world.busy() && !world.encounter_pending()) {
        if (const Direction direction = held_direction(world.uses_alternate_keys());
            is_direction(direction)) {
            // He turns even when the step is refused, so he can face a hill or an object he cannot
            // enter.
            facing = direction;
            if (try_step(world, direction))
                start_walk(world, direction);
        }
    }
    if (walking) {
        // Fires only when he sets off from standing, not for each further tile of a chained walk.
        if (!was_walking)
            world.on_hero_start_walk();
        return;
    }
    (void)idle(world);
}
