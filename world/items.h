#pragma once

#include "base/direction.h"

#include <cstdint>

// What using each item does: the handlers behind the inventory's use menu and behind ENTER on
// the world screen (the selected tool), the finds of the harvesting tools, the world keys of the
// chronolabe and the compass. Messages open over the current screen.

// The item id that takes the used item's inventory word after a use that used it up: 0 when
// the item is gone, a herb with one dose less for the many-dose herbs. 0 before every use.
extern int herb_replacement;

// Runs the item's handler; true when the item is used up.
[[nodiscard]] bool use_item(int item);

// One of the four find tables of the harvesting tools.
enum class FindTable { harvest, mining, wood, digging };
// A weighted pick of the table that becomes the prize of a battle started where one can start;
// where none can, the find is lost without a word.
void find_random_item(FindTable table);
void find_herb();
void find_ore();
void find_wood();
void find_stone();

// The map that the next crossing of a map edge leads to under the chronolabe's key, or -1.
int chronolabe_target_map(int key, int map, Direction facing);

// The whistle's extra object updates, and the willow switch.
void set_catch_up_steps();
void nudge_objects_in_front();

// The use menu's choice of inventory row i: tools are used with ENTER, not here; any other
// item is used, and when it is used up its word takes herb_replacement, unless the use changed
// the inventory itself (the drowsy potion takes itself out and saves without it).
void use_inventory_row(int row);
// The drop menu's choice of inventory row i: key items stay; anything else is dropped, the
// lists compacted, a dropped selected tool deselected and a lost book given back.
void drop_inventory_row(int row);
