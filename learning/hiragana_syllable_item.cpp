/*
 * Stores only the record pointer, through which the accessors read their texts.
 */
#include "learning/hiragana_syllable_item.h"

HiraganaSyllableItem::HiraganaSyllableItem(const HiraganaSyllableRecord* record)
    : syllable_record(record)
{
}
