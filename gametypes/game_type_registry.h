#pragma once

#include "gametypes/game_types.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct SaveSlotRecord;

// The 33 game types by value in menu order, and an index from identifier to game type. Built
// with every start menu; its index is filled once, by build_index.
class GameTypeRegistry {
public:
    static constexpr size_t index_slots = 65536;

    GameTypeRegistry();

    int count() const { return game_type_count; }
    // Menu position i; any i below 0 gives position 0, any i past the last gives null.
    const GameType* at(int index) const;
    // The game type with exactly this identifier, or null.
    const GameType* find(std::string_view identifier) const;
    // Enters the 33 identifiers into the index.
    void build_index();
    int count_in_group(MenuGroup group) const;
    // The n-th member of the group in menu order (n below 0 gives the first); null when the group
    // has n or fewer members.
    const GameType* at_in_group(MenuGroup group, int n) const;

    // The game type a saved game is played with; null when the record names none, or when its
    // save number is not four digits (such a record can never be started).
    const GameType* game_type(const SaveSlotRecord& record) const;

private:
    AllGameTypes game_types_;
    std::array<const GameType*, game_type_count> menu_order_ {};
    // Slot h holds 1 + the menu position of a game type (0 = empty), keyed by the copy of its
    // identifier; linear probing from the djb2 hash, wrapping to slot 0.
    std::vector<uint8_t> slots_;
    std::array<std::string, game_type_count> keys_;
};
