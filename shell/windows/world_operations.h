#pragma once

#include "base/direction.h"

// What the world's menus and the shops ask of the running world: the inventory rules and
// where the hero stands. The world implements it and publishes itself in world_operations
// while a game runs.
class WorldOperations {
public:
    // Moves tools into the toolbag and closes the gaps of both lists.
    virtual void compact_inventory() = 0;
    virtual bool has_room_for(int item) = 0;
    virtual void add_item(int item) = 0;
    // Deselects the selected tool when it is no longer carried.
    virtual void drop_selected_tool_if_gone() = 0;
    virtual int current_map() const = 0;
    virtual Direction hero_facing() const = 0;

protected:
    ~WorldOperations() = default;
};

// The running world; null while none runs.
extern WorldOperations* world_operations;

// The same through world_operations; without a world nothing changes, nothing has room,
// the map is -1 and the hero faces no direction.
void world_compact_inventory();
bool world_has_room_for(int item);
void world_add_item(int item);
void world_drop_selected_tool_if_gone();
int world_current_map();
Direction world_hero_facing();
