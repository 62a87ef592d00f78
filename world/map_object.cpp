#include "world/map_object.h"

#include "world/world_screen.h"

bool MapObject::occupies(int64_t, int64_t) const { return false; }
bool MapObject::gives_passage(int64_t, int64_t) const { return false; }
bool MapObject::triggers_at(int64_t, int64_t) const { return false; }
void MapObject::stepped_on(WorldScreen&) { }
bool MapObject::activatable_at(int64_t, int64_t) const { return false; }
void MapObject::activate(WorldScreen&) { }
void MapObject::update(WorldScreen&) { }
void MapObject::draw(WorldScreen&) { }

bool TileObject::occupies(int64_t at_column, int64_t at_row) const
{
    return at_column == column && at_row == row;
}

void TileObject::set_tile(int64_t new_column, int64_t new_row)
{
    column = new_column;
    row = new_row;
}

bool WalkingObject::occupies(int64_t at_column, int64_t at_row) const
{
    return TileObject::occupies(at_column, at_row) || (at_column == dest_column() && at_row == dest_row());
}

int WalkingObject::screen_x(const WorldScreen& world) const
{
    return world.tile_to_screen_x(column, direction_dx(facing, pixels_walked));
}

int WalkingObject::screen_y(const WorldScreen& world) const
{
    return world.tile_to_screen_y(row, direction_dy(facing, pixels_walked));
}

int64_t WalkingObject::dest_column() const { return walking ? column + direction_dx(facing, 1) : column; }
int64_t WalkingObject::dest_row() const { return walking ? row + direction_dy(facing, 1) : row; }

void WalkingObject::start_walk(Direction direction)
{
    facing = direction;
    walking = true;
}
