/*
 * Owns the game type objects and finds them by menu position, by group or by identifier. The
 * constructor lists their addresses in menu order, and the position and group queries work from
 * that list at once. Lookup by identifier also needs build_index, which copies the identifiers and
 * enters them in a hash table; before that, find and game_type answer null. The pointers handed
 * out aim into this registry, so they are valid only while it lives.
 */
#include "gametypes/game_type_registry.h"

#include "base/name_hash.h"
#include "state/save_slot_record.h"

#include <tuple>

// Turns the tuple of differently typed objects into an array of base pointers that can be indexed
// at run time.
GameTypeRegistry::GameTypeRegistry()
{
    // The comma fold runs from left to right, so tuple order becomes menu order. The tuple must
    // hold game_type_count elements: more would write past the array, and fewer would leave null
    // entries that the group loops dereference. The addresses are those of this object's own
    // game_types_ and hold while the registry stays where it is.
    std::apply(
        [this](const auto&... game_types) {
            size_t position = 0;
            ((menu_order_[position++] = &game_types), ...);
        },
        game_types_);
}

const GameType* GameTypeRegistry::at(int index) const
{
    // A negative index passes this test and is clamped to 0 below, so null means past the end and
    // nothing else.
    if (index >= count())
        return nullptr;
    return menu_order_[static_cast<size_t>(index < 0 ? 0 : index)];
}

// Clears the table before filling it, so a repeated call gives the same result. With 33 entries in
// 65536 slots there is room to spare, which guarantees that the probing loops here and in find
// reach an empty slot.
void GameTypeRegistry::build_index()
{
    slots_.assign(index_slots, 0);
    for (int position = 0; position < count(); ++position) {
        std::string& key = keys_[static_cast<size_t>(position)];
        // Builds a string from the raw pointer, so a registered type must have an identifier that
        // is not null.
        key = at(position)->identifier();
        size_t slot = name_hash(key) % index_slots;
        // On a collision the entry moves to the next free slot. If two identifiers both hash to
        // slot 100, the earlier in menu order takes 100 and the later takes 101; from slot 65535
        // the search goes on at 0.
        while (slots_[slot] != 0)
            slot = (slot + 1) % index_slots;
        // Position 0 is stored as 1, because 0 marks an empty slot. A byte limits the table to 255
        // game types.
        slots_[slot] = static_cast<uint8_t>(position + 1);
    }
}

const GameType* GameTypeRegistry::find(std::string_view identifier) const
{
    // An index that has not been built has no slots at all, and the loop below would read outside
    // the vector.
    if (slots_.empty())
        return nullptr;
    // Follows the same path as build_index: start at the hash and step on until an empty slot. For
    // two identifiers that share slot 100, the later one fails the comparison at 100 and matches
    // at 101. An unknown identifier ends at the first empty slot.
    for (size_t slot = name_hash(identifier) % index_slots; slots_[slot] != 0;
         slot = (slot + 1) % index_slots) {
        // The loop condition has ruled out 0, so the subtraction cannot wrap around.
        const size_t position = slots_[slot] - 1u;
        // The whole text is compared, since different identifiers can share a hash or be displaced
        // into each other's slots.
        if (keys_[position] == identifier)
            return menu_order_[position];
    }
    return nullptr;
}

int GameTypeRegistry::count_in_group(MenuGroup group) const
{
    int members = 0;
    // The comparison counts as 1 or 0, so the sum is the number of members.
    for (const GameType* game_type : menu_order_)
        members += game_type->menu_group() == group;
    return members;
}

const GameType* GameTypeRegistry::at_in_group(MenuGroup group, int n) const
{
    int skipped = 0;
    for (const GameType* game_type : menu_order_) {
        if (game_type->menu_group() != group)
            continue;
        // With n = 2 the first two members are skipped and the third is returned. The test is "at
        // least" rather than "equal", so a negative n returns the first member.
        if (skipped >= n)
            return game_type;
        ++skipped;
    }
    return nullptr;
}

const GameType* GameTypeRegistry::game_type(const SaveSlotRecord& record) const
{
    // The number is tested first, so a record with a bad save number gives null even if its
    // identifier is known.
    return record.has_valid_number() ? find(record.identifier()) : nullptr;
}
