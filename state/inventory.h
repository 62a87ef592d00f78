#pragma once

// The inventory (hero state words 24 to 39) and the toolbag (words 44 to 59): 16 item ids
// each, 0 = empty. After every add, remove and compaction both lists hold their items first,
// in order, without gaps; while the toolbag (item 22) is carried every tool is in it unless a
// copy is already there or it is full; the selected tool is carried or 0.

// Copies of the item in the inventory, and in the toolbag while the toolbag is carried.
int item_count(int item);
// Copies in the toolbag; 0 while the toolbag is not carried.
int bag_stored_count(int item);
// True when the item would go into the toolbag or an inventory word is free.
bool has_room_for(int item);
// The toolbag is carried, the item is a tool not yet in it, and a toolbag word is free.
bool goes_to_toolbag(int item);
// Into the first free toolbag word when it goes there, else into the first free inventory word;
// nothing when the inventory is full. The lists are compacted afterwards.
void add_item(int item);
// Clears the first inventory word holding the item, else the first toolbag word holding it,
// and compacts; then, found or not, deselects a tool no longer carried and gives the book back
// when it was lost.
void remove_item(int item);
// Moves tools into the carried toolbag and closes up both lists (the toolbag's only while it is
// carried), keeping the order; then deselects a tool no longer carried.
void compact_inventory();
// The selected tool := 0 when none of it is carried.
void drop_selected_tool_if_gone();
// The book (item 53) comes back while its chest has been opened, story word 69 is 0, it is not
// carried and there is room for it.
void return_book_if_lost();
// The next carried tool above the selected one (wrapping to the lowest); stays when there is
// none other, or when 0 or 1 is selected and no tool is above.
void select_next_tool();
