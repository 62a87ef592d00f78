/*
 * Keeps the hero's items in two lists of 16 words inside hero_state, the inventory and the
 * toolbag. Adding and removing end in compact_inventory, which moves tools into a carried toolbag,
 * closes the gaps and clears a selection that is no longer carried. Toolbag contents count only
 * while the toolbag itself is in the inventory, so losing it hides every tool inside.
 */
#include "state/inventory.h"

#include "state/hero_state.h"
#include "state/item_ids.h"
#include "state/item_table.h"

namespace {

constexpr int slots = HeroState::inventory_size;
static_assert(HeroState::toolbag_size == slots);
// The container flag of the chest that holds the book in the story.
constexpr int book_chest_flag = 84;

bool toolbag_carried()
{
    for (int i = 0; i < slots; ++i)
        if (hero_state.inventory_item(i) == item_id::toolbag)
            return true;
    return false;
}

// Also counts free slots when asked for item 0, which has_room_for relies on.
int inventory_count(int item)
{
    int count = 0;
    for (int i = 0; i < slots; ++i)
        count += hero_state.inventory_item(i) == item;
    return count;
}

int toolbag_count(int item)
{
    int count = 0;
    for (int i = 0; i < slots; ++i)
        count += hero_state.toolbag_item(i) == item;
    return count;
}

int first_free_toolbag_slot()
{
    for (int i = 0; i < slots; ++i)
        if (hero_state.toolbag_item(i) == 0)
            return i;
    return -1;
}

// Closes up the 16 words from `first`, keeping the order of the non-zero ones.
void close_up(int first)
{
    // Works in place: kept never passes i, so no word is overwritten before it is read. For
    // example 5, 0, 7 becomes 5, 7, 0.
    int32_t* words = hero_state.words + first;
    int kept = 0;
    for (int i = 0; i < slots; ++i)
        if (words[i] != 0)
            words[kept++] = words[i];
    for (int i = kept; i < slots; ++i)
        words[i] = 0;
}

}

int item_count(int item) { return inventory_count(item) + bag_stored_count(item); }

int bag_stored_count(int item) { return toolbag_carried() ? toolbag_count(item) : 0; }

bool goes_to_toolbag(int item)
{
    // The toolbag takes one copy of each tool, so a second shovel stays in the inventory.
    return toolbag_carried() && item_table.record(item).is_tool() && toolbag_count(item) == 0
        && first_free_toolbag_slot() >= 0;
}

bool has_room_for(int item) { return goes_to_toolbag(item) || inventory_count(0) > 0; }

void add_item(int item)
{
    if (goes_to_toolbag(item)) {
        hero_state.set_toolbag_item(first_free_toolbag_slot(), item);
    } else {
        for (int i = 0; i < slots; ++i) {
            if (hero_state.inventory_item(i) == 0) {
                hero_state.set_inventory_item(i, item);
                break;
            }
        }
    }
    compact_inventory();
}

void remove_item(int item)
{
    bool removed = false;
    for (int i = 0; i < slots && !removed; ++i) {
        if (hero_state.inventory_item(i) == item) {
            hero_state.set_inventory_item(i, 0);
            removed = true;
        }
    }
    for (int i = 0; i < slots && !removed; ++i) {
        if (hero_state.toolbag_item(i) == item) {
            hero_state.set_toolbag_item(i, 0);
            removed = true;
        }
    }
    if (removed)
        compact_inventory();
    // Removing the toolbag itself can make the selected tool uncarried, though that tool was not
    // the item removed.
    drop_selected_tool_if_gone();
    // Runs after the compaction, so the slot just freed can take the book.
    return_book_if_lost();
}

void compact_inventory()
{
    // Still valid after the loop, because the toolbag is not a tool and so never moves into
    // itself.
    const bool bag = toolbag_carried();
    if (bag) {
        for (int i = 0; i < slots; ++i) {
            const int item = hero_state.inventory_item(i);
            // Asked again for each slot, since every move changes which tools are inside and how
            // many words are free.
            if (item != 0 && goes_to_toolbag(item)) {
                hero_state.set_toolbag_item(first_free_toolbag_slot(), item);
                hero_state.set_inventory_item(i, 0);
            }
        }
    }
    close_up(HeroState::first_inventory_word);
    if (bag)
        close_up(HeroState::first_toolbag_word);
    drop_selected_tool_if_gone();
}

void drop_selected_tool_if_gone()
{
    const int tool = hero_state.selected_tool();
    if (tool != 0 && item_count(tool) == 0)
        hero_state.set_selected_tool(0);
}

void return_book_if_lost()
{
    if (hero_state.container_flag(book_chest_flag) == 0 && item_count(item_id::book) == 0
        && !hero_state.story_word_set(HeroState::stage_4_word) && has_room_for(item_id::book))
        add_item(item_id::book);
}

void select_next_tool()
{
    const int current = hero_state.selected_tool();
    const auto usable = [](int item) { return item_table.record(item).is_tool() && item_count(item) > 0; };
    // With tools 5 and 54 carried and 5 selected, this loop picks 54. From 54 it finds nothing,
    // and the loop below wraps round to 5.
    for (int item = current + 1; item < ItemTable::item_count; ++item) {
        if (usable(item)) {
            hero_state.set_selected_tool(item);
            return;
        }
    }
    if (current <= 1)
        return;
    for (int item = 1; item < current; ++item) {
        if (usable(item)) {
            hero_state.set_selected_tool(item);
            return;
        }
    }
}
