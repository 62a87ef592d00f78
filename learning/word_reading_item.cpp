/*
 * Serves list A with the kanji part's reading first, so index 1 is entry 0 of other_readings.
 */
#include "learning/word_reading_item.h"

#include "learning/record_text.h"

WordReadingItem::WordReadingItem(const WordReadingRecord* record)
    : reading_record(record)
{
}

const char* WordReadingItem::list_a_at(int index) const
{
    if (index == 0)
        return reading_record->kanji_reading;
    return list_text(reading_record->other_readings, index - 1);
}
