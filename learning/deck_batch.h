#pragma once

#include "learning/question_entry.h"

#include <array>
#include <cstdint>

// A set of at most 100 questions that a battle reads in order. It lists either
// entries of its own (made by push_tagged) or entries of a deck's question
// queue (appended by push_item).
class DeckBatch {
public:
    static constexpr int capacity = 100;

    explicit DeckBatch(EntryClass entry_class);
    DeckBatch(const DeckBatch&) = delete;
    DeckBatch& operator=(const DeckBatch&) = delete;

    // The question at the read position, which then advances; null at the end.
    QuestionEntry* next();
    bool is_done() const { return read_position >= question_count; }
    void rewind() { read_position = 0; }
    void clear();
    // Appends a question; a full batch ignores it.
    void push_item(QuestionEntry* entry);
    // The next own entry gets the item and tag and is appended; null once all
    // 100 own entries are in use. Returns the entry even when a full batch
    // could not list it.
    QuestionEntry* push_tagged(StudyItem* item, int32_t tag);

    int questions() const { return question_count; }
    int entries_in_use() const { return entry_count; }
    int position() const { return read_position; }
    QuestionEntry* question_at(int index) const
    {
        return index >= 0 && index < question_count ? question_list[index] : nullptr;
    }
    // Room for one more question of either kind.
    bool has_room() const { return question_count < capacity && entry_count < capacity; }

private:
    std::array<QuestionEntry, capacity> entries;
    int32_t entry_count = 0;
    std::array<QuestionEntry*, capacity> question_list {};
    int32_t read_position = 0;
    int32_t question_count = 0;
};
