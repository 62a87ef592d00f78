#pragma once

#include <string>
#include <vector>

// The boxes that the item menus and the shops draw beside their lists.

// An item's description broken into at most 3 lines of at most 29 characters, at blanks; a
// word longer than a line is cut.
std::vector<std::string> item_description_lines(int item);
// The description of an item in a frame of 31 x 5 tiles with its top-left corner at (x, y).
void item_description_box(int item, int x, int y);
// The names of the 16 inventory words in a frame of 18 x 18 tiles at (480, 32).
void inventory_list_window();
