#include "shell/windows/world_operations.h"

WorldOperations* world_operations = nullptr;

void world_compact_inventory()
{
    if (world_operations)
        world_operations->compact_inventory();
}

bool world_has_room_for(int item) { return world_operations && world_operations->has_room_for(item); }

void world_add_item(int item)
{
    if (world_operations)
        world_operations->add_item(item);
}

void world_drop_selected_tool_if_gone()
{
    if (world_operations)
        world_operations->drop_selected_tool_if_gone();
}

int world_current_map() { return world_operations ? world_operations->current_map() : -1; }

Direction world_hero_facing() { return world_operations ? world_operations->hero_facing() : Direction::none; }
