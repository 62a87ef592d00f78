/*
 * Binds an item to its sound record without copying it.
 */
#include "learning/kana_sound_item.h"

KanaSoundItem::KanaSoundItem(const KanaSoundRecord* record)
    : sound_record(record)
{
}
