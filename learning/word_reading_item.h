#pragma once

#include "learning/item_name_parts.h"
#include "learning/study_item.h"
#include "learning/study_tables.h"

// Asks the reading of a whole word (katakana). List A holds the reading of its
// kanji part, then the record's other readings.
class WordReadingItem : public StudyItem, public ItemNameParts {
public:
    explicit WordReadingItem(const WordReadingRecord* record);

    const char* answer() const override { return reading_record->word_reading; }
    int list_a_count() const override { return 1 + reading_record->other_readings.count; }
    const char* list_a_at(int index) const override;
    const char* name() const override { return build_name(); }
    const char* deck_id() const override { return "pureread"; }

    const char* word() const override { return reading_record->word; }
    const char* answer_part() const override { return answer(); }
    const WordReadingRecord* record() const { return reading_record; }

private:
    const WordReadingRecord* reading_record;
};
