#pragma once

#include "learning/deck.h"

// A deck that brings in new material a lesson group at a time: its items are
// found by their character, and a group's elements are the characters of its
// records in teaching order.
template <typename Level> class LessonGroupDeck : public Level {
public:
    // The item of the text can be introduced now.
    virtual bool can_introduce(const char* text) = 0;

    // Takes the record of the text's item (kind 0) when it is free; the item
    // is not presented.
    [[nodiscard]] StudyItem* take_by_name(const char* text)
    {
        const int position = this->item_index().character_position(text);
        if (position < 0)
            return nullptr;
        ItemRecord& record = this->record_of(position);
        if (record.taken)
            return nullptr;
        record.take(0);
        return this->item_index().item_at(position);
    }

    bool group_has_ready(int group)
    {
        for (int k = 0; k < group_size(group); ++k) {
            if (can_introduce(group_text(group, k)))
                return true;
        }
        return false;
    }

    // Every ready item of the group into the batch as a new item (tag 4). A
    // full batch takes no more.
    DeckBatch* add_group(int group, DeckBatch& batch)
    {
        for (int k = 0; k < group_size(group) && batch.has_room(); ++k) {
            const char* text = group_text(group, k);
            if (!can_introduce(text))
                continue;
            if (StudyItem* item = take_by_name(text))
                batch.push_tagged(item, QuestionEntry::tag_new_item);
        }
        return &batch;
    }

    // add_group of the first group that has a ready item; null when none has.
    DeckBatch* add_first_ready_group(DeckBatch& batch)
    {
        for (int group = 0; group < lesson_group_count(); ++group) {
            if (group_has_ready(group))
                return add_group(group, batch);
        }
        return nullptr;
    }

    // The number of groups worked through.
    virtual int lesson_group_count() const = 0;
    // Elements of a group; 0 for a group that does not exist.
    virtual int group_size(int group) const = 0;
    virtual const char* group_text(int group, int element) const = 0;

protected:
    using Level::Level;

    // The item at the position is free and not introduced; with the range
    // test, its record number (position + 1) must also lie within range B.
    bool ready_at(int position, bool within_range_b) const
    {
        if (position < 0)
            return false;
        const int record_number = position + 1;
        if (within_range_b && (record_number < this->range_b_low() || record_number > this->range_b_high()))
            return false;
        const ItemRecord& record = this->record_of(position);
        return !record.taken && !record.is_introduced();
    }

    // Builds mixed batches: questions by priority first; when the batch is
    // still empty, the first ready lesson group.
    DeckBatch* add_by_priority_or_group(QuestionSource* other, DeckBatch& batch)
    {
        int n = Level::question_set_size();
        this->add_by_priority(other, batch, n);
        if (batch.questions() > 0)
            return &batch;
        return add_first_ready_group(batch);
    }
};
