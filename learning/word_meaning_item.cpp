/*
 * Passes list A indexes unshifted to the record's accepted keywords, since no extra entry precedes
 * them.
 */
#include "learning/word_meaning_item.h"

#include "learning/record_text.h"

WordMeaningItem::WordMeaningItem(const WordRecord* record, const char* deck_id)
    : word_record(record)
    , deck(deck_id)
{
}

const char* WordMeaningItem::list_a_at(int index) const
{
    return list_text(word_record->accepted_keywords, index);
}
