#include "world/boat.h"

#include "state/hero_state.h"
#include "world/world_screen.h"

namespace {

// Walking sets of the boat: empty, and with the hero aboard in each of his outfits.
constexpr int empty_boat_look = 55;
constexpr int boat_look_by_outfit[3] = { 26, 34, 51 };

} // namespace

Boat::Boat()
    : frame_table(character_frame_tables[empty_boat_look].data())
{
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

void Boat::draw(WorldScreen& world)
{
    if (!ridden)
        draw_sprite(world);
}

void Boat::draw_sprite(WorldScreen& world)
{
    draw_walking_frame(frame_table, world.step_counter, facing, screen_x(world), screen_y(world));
}

void Boat::draw_with_rider(WorldScreen& world, const WalkingObject& rider)
{
    draw_walking_frame(
        sprite_set(), world.step_counter, rider.facing, rider.screen_x(world), rider.screen_y(world));
}

FrameTable Boat::sprite_set() const
{
    const int32_t outfit = hero_state.word(HeroState::outfit_word);
    return character_frame_tables[boat_look_by_outfit[outfit == 1 || outfit == 2 ? outfit : 0]].data();
}
