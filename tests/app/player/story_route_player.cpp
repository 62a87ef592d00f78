/*
 * Walks one fixed route through the story: out of the farmhouse, one battle won, back home and
 * into bed. From the second session on it only notes where the hero woke and quits. The stage
 * moves forward in look_at_world, except for the last change, which look() makes when the rest
 * prompt appears. Paths are searched afresh for each step, so people who move are taken into
 * account. The base class still handles menus and battles and keeps the counts used here.
 */
#include "tests/app/player/story_route_player.h"

#include "gametypes/opening_dialogue_window.h"
#include "state/hero_state.h"
#include "story/story_windows.h"
#include "world/current_world.h"
#include "world/map.h"
#include "world/world_screen.h"
#include "world/world_table.h"

#include <SDL/SDL.h>

#include <array>
#include <deque>
#include <memory>
#include <utility>

namespace {

constexpr int64_t farmhouse_map = 9;
// The hero's bed in the farmhouse.
constexpr int64_t bed_column = 1;
constexpr int64_t bed_row = 2;

// Directions 1 left, 2 down, 3 up, 4 right as column and row steps.
constexpr int column_step[5] = { 0, -1, 0, 0, 1 };
constexpr int row_step[5] = { 0, 0, 1, -1, 0 };

}

StoryRoutePlayer::StoryRoutePlayer(const GameType& game_type, std::vector<SessionPlan> plan, uint32_t seed)
    : ScriptedPlayer(game_type, "Story", std::move(plan))
    , steps_(seed)
{
    // Two ticks see the arrow down: the hero starts one step, and the next is chosen once he
    // stands.
    step_hold_ms = 30;
}

void StoryRoutePlayer::look(Screen* current)
{
    // No return here: the base class still has to turn the dialogue's pages.
    if (dynamic_cast<OpeningDialogueWindow*>(current))
        opening_seen = true;
    if (dynamic_cast<RestPrompt*>(current)) {
        // Only the bed he walked to is rested in.
        if (stage_ == Stage::bed && current_world) {
            // The place is recorded before RETURN is queued, so it holds the hero's values from
            // before the rest.
            went_to_bed = place(*current_world);
            rested = true;
            stage_ = Stage::done;
            tap(SDLK_RETURN);
        } else {
            tap(SDLK_ESCAPE);
        }
        return;
    }
    ScriptedPlayer::look(current);
}

// The words always come in the same order, four hero values and then 16 pairs of inventory and
// toolbag words, so two places can be compared word by word.
HeroPlace StoryRoutePlayer::place(const WorldScreen& world) const
{
    HeroPlace here { world.current_map, world.hero_column(), world.hero_row(), {} };
    for (const int word : { HeroState::health_word, HeroState::maximum_health_word, HeroState::gold_word,
             HeroState::experience_word })
        here.words.push_back(hero_state.word(word));
    for (int i = 0; i < 16; ++i) {
        here.words.push_back(hero_state.word(HeroState::first_inventory_word + i));
        here.words.push_back(hero_state.word(HeroState::first_toolbag_word + i));
    }
    return here;
}

// Such tiles are kept out of paths and random walks, since stepping on one would move the hero
// elsewhere or set something off.
bool StoryRoutePlayer::is_warp_or_spot(const WorldScreen& world, int64_t column, int64_t row) const
{
    for (const Warp& warp : world.current().warps)
        if (warp.warp_column == column && warp.warp_row == row)
            return true;
    for (const std::unique_ptr<MapObject>& object : world.map_objects())
        if (object->triggers_at(column, row))
            return true;
    return false;
}

bool StoryRoutePlayer::walkable(const WorldScreen& world, int64_t column, int64_t row) const
{
    // The bounds are tested first, so the world is not asked about tiles outside the map.
    const Map& map = world.current();
    if (column < 0 || column >= map.width || row < 0 || row >= map.height || world.blocks(column, row)
        || !world.is_land(column, row))
        return false;
    // Props and people stand in the way; a wandering one is walked around where he stands now.
    for (const std::unique_ptr<MapObject>& object : world.map_objects())
        if (object->blocks_hero_at(column, row))
            return false;
    return true;
}

// A breadth-first search from the hero that returns the first direction of a shortest path to the
// target or, with off_the_edge, to any tile outside the map. It gives 0 when there is no path or
// the hero is off the map. If he already stands on the target, the path found leads one step away
// and back.
int StoryRoutePlayer::step_toward(
    const WorldScreen& world, bool off_the_edge, int64_t target_column, int64_t target_row) const
{
    const Map& map = world.current();
    const int64_t width = map.width;
    const auto index
        = [width](int64_t column, int64_t row) { return static_cast<size_t>(row * width + column); };
    // The first direction taken toward each tile reached.
    std::vector<int> first(static_cast<size_t>(map.width * map.height), -1);
    std::deque<std::array<int64_t, 2>> open;
    const int64_t start_column = world.hero_column();
    const int64_t start_row = world.hero_row();
    if (!map.contains(start_column, start_row))
        return 0;
    // In this table -1 means not reached, 0 the start, and 1 to 4 the direction of the first step.
    first[index(start_column, start_row)] = 0;
    open.push_back({ start_column, start_row });
    while (!open.empty()) {
        const auto [column, row] = open.front();
        open.pop_front();
        for (int direction = 1; direction <= 4; ++direction) {
            const int64_t next_column = column + column_step[direction];
            const int64_t next_row = row + row_step[direction];
            // Leaving the start, the direction itself is the first step; later tiles inherit
            // theirs. From (3,3) to (5,3) on open ground, tile (4,3) gets 4, and reaching the
            // target from it returns 4.
            const int taken = first[index(column, row)] == 0 ? direction : first[index(column, row)];
            if (!map.contains(next_column, next_row)) {
                if (off_the_edge)
                    return taken;
                continue;
            }
            // Tested before walkable() and is_warp_or_spot(), because the target may itself be a
            // warp or a blocked tile, which would otherwise never be reached.
            if (!off_the_edge && next_column == target_column && next_row == target_row)
                return taken;
            if (first[index(next_column, next_row)] >= 0 || !walkable(world, next_column, next_row)
                || is_warp_or_spot(world, next_column, next_row))
                continue;
            first[index(next_column, next_row)] = taken;
            open.push_back({ next_column, next_row });
        }
    }
    return 0;
}

void StoryRoutePlayer::quit_at_once() { tap(SDLK_F4, KMOD_LALT); }

// Replaces the base version, so the plan's steps and play_ms do not end a session here. A stage
// change returns without a step, and the new stage acts at the next look.
void StoryRoutePlayer::look_at_world(WorldScreen& world)
{
    // Adds a map only when it differs from the last one, so going back to a map lists it again.
    if (maps_walked.empty() || maps_walked.back() != world.current_map)
        maps_walked.push_back(world.current_map);
    // A step chosen in mid-walk would start from a tile the hero is about to leave.
    if (world.hero.walking)
        return;
    if (sessions_begun_ > 1) {
        // A negative map marks the place as not yet filled in, so only the first look after waking
        // is kept.
        if (woke.map < 0)
            woke = place(world);
        quit_at_once();
        return;
    }
    switch (stage_) {
    case Stage::out:
        if (world.current_map != farmhouse_map) {
            stage_ = Stage::fight;
            return;
        }
        if (const int direction = step_toward(world, true, -1, -1))
            step(direction);
        return;
    case Stage::fight: {
        if (session_victories_ >= 1) {
            stage_ = Stage::home;
            return;
        }
        // A random walk over the open country, never onto a warp.
        std::vector<int> ways;
        // Warps and trigger spots are left out of the choice. When all four ways are closed
        // nothing is queued, and the next look tries again.
        for (int direction = 1; direction <= 4; ++direction) {
            const int64_t column = world.hero_column() + column_step[direction];
            const int64_t row = world.hero_row() + row_step[direction];
            if (walkable(world, column, row) && !is_warp_or_spot(world, column, row))
                ways.push_back(direction);
        }
        if (!ways.empty())
            step(ways[steps_() % ways.size()]);
        return;
    }
    case Stage::home:
        if (world.current_map == farmhouse_map) {
            stage_ = Stage::bed;
            return;
        }
        // Only the first warp to the farmhouse is tried; if no path leads there now, the hero
        // waits for the next look.
        for (const Warp& warp : world.current().warps) {
            if (warp.map == farmhouse_map) {
                if (const int direction = step_toward(world, false, warp.warp_column, warp.warp_row))
                    step(direction);
                return;
            }
        }
        return;
    case Stage::bed:
        // The search stops at the bed's tile even if it blocks the hero, so he walks against it if
        // need be; the rest prompt then ends this stage in look().
        if (const int direction = step_toward(world, false, bed_column, bed_row))
            step(direction);
        return;
    case Stage::done:
        return;
    }
}
