/*
 * Answers from one table record without copying or building any text.
 */
#pragma once

#include "learning/study_item.h"
#include "learning/study_tables.h"

// Shows a hiragana syllable and asks its romaji.
class HiraganaSyllableItem : public StudyItem {
public:
    explicit HiraganaSyllableItem(const HiraganaSyllableRecord* record);

    const char* answer() const override { return syllable_record->romaji; }
    // The question text doubles as the name, so a lookup by name takes the syllable itself.
    const char* name() const override { return syllable_record->hiragana; }
    const char* deck_id() const override { return "logihira"; }

    virtual const char* hiragana() const { return syllable_record->hiragana; }
    virtual const char* extra_text() const { return ""; }
    const HiraganaSyllableRecord* record() const { return syllable_record; }

private:
    // Not owned and read without a null check; the record has to outlive the item.
    const HiraganaSyllableRecord* syllable_record;
};
