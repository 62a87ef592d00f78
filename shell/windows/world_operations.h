#pragma once

#include "base/direction.h"

// What the world's menus ask of the running world: where the hero stands (the inventory rules
// are the hero state's own). The world implements it and publishes itself in world_operations
// while a game runs.
class WorldOperations {
public:
    virtual int current_map() const = 0;
    virtual Direction hero_facing() const = 0;

protected:
    ~WorldOperations() = default;
};

// The running world; null while none runs.
extern WorldOperations* world_operations;

// The same through world_operations; without a world the map is -1 and the hero faces no
// direction.
int world_current_map();
Direction world_hero_facing();
