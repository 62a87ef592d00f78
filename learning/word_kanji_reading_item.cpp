/*
 * Serves list A from two sources: index 0 is the whole-word reading, and index 3 reads
 * other_readings entry 2.
 */
#include "learning/word_kanji_reading_item.h"

#include "learning/record_text.h"

WordKanjiReadingItem::WordKanjiReadingItem(const WordRecord* record, const char* deck_id)
    : word_record(record)
    , deck(deck_id)
{
}

const char* WordKanjiReadingItem::list_a_at(int index) const
{
    if (index == 0)
        return word_record->word_reading;
    return list_text(word_record->other_readings, index - 1);
}
