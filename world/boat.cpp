/*
 * Keeps the world's boat: where it may sail, how it looks and where its place is recorded. Empty,
 * it draws itself; ridden, it leaves that to the rider, who gets the picture with the hero aboard
 * through draw_with_rider. A tile change goes to the object and the hero state together, so the
 * two agree.
 */
#include "world/boat.h"

#include "state/hero_state.h"
#include "world/world_screen.h"

namespace {

// Walking sets of the boat: empty, and with the hero aboard in the order of boat_sprite_set
// (outfit 2, outfit 1, any other).
constexpr int empty_boat_look = 55;
constexpr int boat_looks[3] = { 51, 34, 26 };
constexpr int boat_speed = 4;

} // namespace

void Vehicle::draw(WorldScreen& world)
{
    if (!ridden)
        draw_sprite(world);
}

Boat::Boat()
{
    // The place is set directly and not through set_tile, so building a boat does not overwrite
    // the place kept in the hero state.
    frame_table = character_frame_tables[empty_boat_look].data();
    column = 4;
    row = 5;
}

void Boat::set_tile(int64_t new_column, int64_t new_row)
{
    TileObject::set_tile(new_column, new_row);
    hero_state.set_word(HeroState::boat_column_word, static_cast<int32_t>(new_column));
    hero_state.set_word(HeroState::boat_row_word, static_cast<int32_t>(new_row));
    hero_state.set_word(HeroState::boat_facing_word, direction_number(facing));
}

int Boat::walk_speed(const WorldScreen&) const { return boat_speed; }

bool Boat::may_enter(WorldScreen& world, int64_t at_column, int64_t at_row)
{
    return !tile_taken(world, at_column, at_row) && world.is_water(at_column, at_row)
        && !world.blocks(at_column, at_row);
}

void Boat::draw_with_rider(WorldScreen& world, const WalkingObject& rider)
{
    draw_walking_frame(
        sprite_set(), world.step_counter, rider.facing, rider.screen_x(world), rider.screen_y(world));
}

FrameTable Boat::sprite_set() const
{
    const int set = boat_sprite_set();
    // A set outside 0 to 2 has no walking set and gives null instead of reading past boat_looks.
    return set >= 0 && set < 3 ? character_frame_tables[boat_looks[set]].data() : nullptr;
}
