/*
 * Gives map objects their default answers and the walking, talking and triggering behaviour that
 * concrete kinds build on. A walker scans the world's object list to decide whether a tile is
 * free, then walking_step carries it across in pixels and moves its tile only at the end. Mover
 * adds bounds and reserved-tile checks through virtual calls, so try_step follows whatever rule
 * the derived kind sets. The facing steers the step, the drawing offset and the destination alike,
 * so they stay in agreement during a walk.
 */
#include "world/map_object.h"

#include "base/random_range.h"
#include "world/script_action.h"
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
    // Only the tile changes: a walker moved in mid-step keeps its facing and pixels_walked and
    // goes on from the new place.
    column = new_column;
    row = new_row;
}

bool WalkingObject::occupies(int64_t at_column, int64_t at_row) const
{
    // Both tiles count until the step ends, so another walker can neither take the destination
    // first nor move into the tile being left.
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

int WalkingObject::walk_speed(const WorldScreen&) const { return 1; }

bool WalkingObject::tile_taken(WorldScreen& world, int64_t at_column, int64_t at_row)
{
    if (at_column == world.hero_column() && at_row == world.hero_row())
        return true;
    const int count = world.object_count();
    for (int i = 0; i < count; ++i)
        if (MapObject* other = world.object_at(i); other != this && other->occupies(at_column, at_row))
            return true;
    return false;
}

bool WalkingObject::passage_here(WorldScreen& world, int64_t at_column, int64_t at_row)
{
    const int count = world.object_count();
    for (int i = 0; i < count; ++i)
        if (MapObject* other = world.object_at(i); other != this && other->gives_passage(at_column, at_row))
            return true;
    return false;
}

bool WalkingObject::may_enter(WorldScreen& world, int64_t at_column, int64_t at_row)
{
    // The taken test comes first, so a passage never lets a walker onto an occupied tile; it only
    // overrides water and blocking terrain.
    if (tile_taken(world, at_column, at_row))
        return false;
    if (world.is_land(at_column, at_row) && !world.blocks(at_column, at_row))
        return true;
    return passage_here(world, at_column, at_row);
}

bool WalkingObject::try_step(WorldScreen& world, Direction direction)
{
    return is_direction(direction)
        && may_enter(world, column + direction_dx(direction, 1), row + direction_dy(direction, 1));
}

void WalkingObject::start_walk(Direction direction)
{
    // Nothing here tests the tile ahead; a caller that cares asks try_step first.
    if (!is_direction(direction))
        return;
    facing = direction;
    walking = true;
}

void WalkingObject::walking_step(WorldScreen& world)
{
    if (walking)
        pixels_walked += walk_speed(world);
    const int tile = is_horizontal(facing) ? world.tile_width() : world.tile_height();
    // Pixels beyond the tile are dropped, not carried over: with a 16-pixel tile and a speed of 3,
    // the sixth update reaches 18, the tile advances by one and the count returns to 0.
    if (pixels_walked >= tile) {
        pixels_walked = 0;
        column += direction_dx(facing, 1);
        row += direction_dy(facing, 1);
        walking = false;
    }
}

// ----------------------------------------------------------------- mixins

bool Mover::can_enter(WorldScreen& world, int64_t at_column, int64_t at_row)
{
    return WalkingObject::may_enter(world, at_column, at_row) && !world.is_reserved_tile(at_column, at_row)
        && world.in_bounds(at_column, at_row);
}

bool Mover::is_at(int64_t at_column, int64_t at_row) const
{
    return at_column == dest_column() && at_row == dest_row();
}

void Mover::face_hero_and_run(WorldScreen& world)
{
    // Saved before the turn below overwrites it; walk_step puts it back.
    saved_facing = facing;
    // Turned toward the hero; a hero facing none of the four leaves the facing as it was.
    if (const Direction toward = opposite_direction(world.hero_facing()); is_direction(toward))
        facing = toward;
    restore_facing = true;
    if (action)
        action->run(world);
}

void Mover::walk_step(WorldScreen& world)
{
    // Turning back comes before walking_step, which uses the facing to move the tile. A kind
    // updated by wander_step skips this and stays turned until its next random turn.
    if (restore_facing) {
        if (is_direction(saved_facing))
            facing = saved_facing;
        restore_facing = false;
    }
    walking_step(world);
}

void Mover::wander_step(WorldScreen& world)
{
    walking_step(world);
    // From 63, the first 62 updates leave 62 down to 1 and return; the 63rd reaches 0 and goes on.
    if (wander_countdown > 0 && --wander_countdown != 0)
        return;
    // Restarted before the checks below, so a turn missed because the world is busy costs a whole
    // further wait.
    wander_countdown = 63;
    if (world.busy() || walking)
        return;
    if (random_range(4) > 1)
        return;
    // The facing changes even if the step is then refused, so a hemmed-in wanderer turns on the
    // spot.
    facing = direction_from_number(static_cast<int>(random_range(4)));
    if (try_step(world, facing))
        walking = true;
}

// The leading :: is needed because this method hides the global function of the same name.
int SpriteMixin::frame_phase(const WorldScreen& world) const { return ::frame_phase(world.step_counter); }

void SpriteMixin::draw_frame(WorldScreen& world)
{
    draw_walking_frame(frame_table, world.step_counter, facing, screen_x(world), screen_y(world));
}

bool PositionTrigger::is_at(int64_t at_column, int64_t at_row) const
{
    return at_column == trigger_column && at_row == trigger_row;
}

void PositionTrigger::run(WorldScreen& world)
{
    if (action)
        action->run(world);
}
