#pragma once

#include <cstdint>

// One record of the item table: what an item is and what it is called.
struct ItemTableEntry {
    int32_t key_item; // key items are never dropped
    int32_t tool; // tools go to the toolbag, can be selected and are used with ENTER
    int32_t reserved; // always 0
    int32_t usable; // informational only
    const char* name;
    const char* description;

    bool is_key_item() const { return key_item != 0; }
    bool is_tool() const { return tool != 0; }
};

// The 83 items of the game, ids 0 to 82; id 0 is the empty inventory word.
struct ItemTable {
    static constexpr int item_count = 83;

    ItemTableEntry records[item_count];

    // The record of an item id; an id outside the table gives the empty record 0.
    const ItemTableEntry& record(int id) const { return records[id >= 0 && id < item_count ? id : 0]; }
};

extern const ItemTable item_table;

// The name of an item id ("" for 0 and for ids outside the table).
inline const char* item_name(int id) { return item_table.record(id).name; }
