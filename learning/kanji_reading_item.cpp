/*
 * Binds an item to its kanji record without copying it.
 */
#include "learning/kanji_reading_item.h"

KanjiReadingItem::KanjiReadingItem(const KanjiRecord* record)
    : kanji_record(record)
{
}
