#pragma once

#include <array>
#include <cstdint>

class QuestionEntry;

// Slime type codes: the figure each enemy shows.
constexpr int32_t first_slime_type = 1;
constexpr int32_t last_slime_type = 84;

// One enemy of a list: its slime type and the question it carries (an entry of a deck's
// battle batch, not owned).
class EnemyEntry {
public:
    QuestionEntry* question() const { return question_entry; }
    int32_t slime_type() const { return type; }

private:
    friend class EnemyList;
    int32_t type = 0;
    QuestionEntry* question_entry = nullptr;
};

// The enemies of one zone, statue, spell or egg-nest battle, read in order by the battle.
// Each build empties the list first; its entries stay valid until the next build.
class EnemyList {
public:
    static constexpr int capacity = 100;

    // The entry at the read position, which then advances; null at the end.
    const EnemyEntry* next();
    bool at_end() const { return read_index >= count; }
    void rewind() { read_index = 0; }
    void clear()
    {
        read_index = 0;
        count = 0;
    }
    // Stores an enemy; refused (false) when the list is full, the question is null or the
    // type is not a slime type.
    [[nodiscard]] bool push(QuestionEntry* question, int32_t slime_type);

    int size() const { return count; }
    int position() const { return read_index; }
    const EnemyEntry& at(int index) const { return entries[index]; }

private:
    std::array<EnemyEntry, capacity> entries {};
    int32_t read_index = 0;
    int32_t count = 0;
};
