/*
 * Looks up single synonyms and other meanings through list_text(), which gives null for an index
 * below 0 or past the list's end.
 */
#include "learning/primer_word_item.h"

#include "learning/record_text.h"

PrimerWordItem::PrimerWordItem(const HiraganaPrimerRecord* record, const char* deck_id)
    : primer_record(record)
    , deck(deck_id)
{
}

const char* PrimerWordItem::list_a_at(int index) const { return list_text(primer_record->synonyms, index); }

const char* PrimerWordItem::list_b_at(int index) const
{
    return list_text(primer_record->other_meanings, index);
}
