/*
 * Binds an item to its table row without copying it.
 */
#include "learning/kana_intro_item.h"

KanaIntroItem::KanaIntroItem(const KanaRow* row)
    : kana_row(row)
{
}
