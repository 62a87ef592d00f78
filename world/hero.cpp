#include "world/hero.h"

#include "world/boat.h"
#include "world/world_screen.h"

void Hero::draw(WorldScreen& world)
{
    if (boat)
        boat->draw_with_rider(world, *this);
    else
        draw_sprite(world);
}

void Hero::draw_sprite(WorldScreen& world)
{
    draw_walking_frame(frame_table, world.step_counter, facing, screen_x(world), screen_y(world));
}

void Hero::step(WorldScreen&) { }
