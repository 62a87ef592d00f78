#pragma once

#include "base/direction.h"

#include <cstdint>

class Screen;

// What the items, tools and rests ask of the running world: where the hero stands, what lies
// there, and the requests they place on it. The world screen implements it and publishes itself
// in hero_world while a session runs.
class HeroWorld {
public:
    // The world screen, to open windows over.
    virtual Screen* world_screen() = 0;
    virtual int current_map() const = 0;
    virtual int hero_column() const = 0;
    virtual int hero_row() const = 0;
    virtual Direction hero_facing() const = 0;
    // Riding the boat.
    virtual bool hero_aboard() const = 0;
    // The terrain bits (tile_flags) at a tile of the current map; the default tile's outside it.
    virtual uint32_t terrain_at(int column, int row) const = 0;
    // The escape rule of the current map: the twine is blocked, or leads to its escape point.
    virtual bool escape_blocked() const = 0;
    virtual bool escape_allowed() const = 0;
    // Moves the hero to the current map's escape point, with the cross-fade and quicksave of
    // every warp.
    virtual void warp_to_escape_point() = 0;
    // Whether a battle can start where the hero stands.
    virtual bool encounters_possible_here() const = 0;
    // Asks for a battle at the hero's next idle moment.
    virtual void request_encounter() = 0;
    // The prize that the victory window of the next battle hands over.
    virtual void set_battle_reward(int item, const char* text) = 0;
    // The willow switch: nudges the objects on the tile in front of the hero.
    virtual void nudge_objects_in_front() = 0;

protected:
    ~HeroWorld() = default;
};

// The running world; null while none runs.
extern HeroWorld* hero_world;
