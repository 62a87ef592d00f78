#pragma once

#include "learning/item_name_parts.h"
#include "learning/study_item.h"
#include "learning/study_tables.h"

// Asks the reading of the kanji part of a word (katakana). List A holds the
// reading of the whole word, then the record's other readings. One body
// serves the four word-reading decks.
class WordKanjiReadingItem : public StudyItem, public ItemNameParts {
public:
    WordKanjiReadingItem(const WordRecord* record, const char* deck_id);

    const char* answer() const override { return word_record->kanji_reading_katakana; }
    int list_a_count() const override { return 1 + word_record->other_readings.count; }
    const char* list_a_at(int index) const override;
    const char* name() const override { return build_name(); }
    const char* deck_id() const override { return deck; }

    const char* word() const override { return word_record->word; }
    const char* answer_part() const override { return answer(); }

    virtual const char* word_reading() const { return word_record->word_reading; }
    virtual const char* hint() const { return word_record->hint; }
    virtual const char* hint2() const { return word_record->hint2; }
    virtual const char* meaning() const { return word_record->meaning; }
    virtual const char* meaning2() const { return word_record->meaning2; }
    const WordRecord* record() const { return word_record; }

private:
    const WordRecord* word_record;
    const char* deck;
};
