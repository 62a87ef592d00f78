/*
 * Stores both pointers without copying the characters, so the strings must outlive the item.
 */
#include "learning/romaji_entry_item.h"

RomajiEntryItem::RomajiEntryItem(const char* kana, const char* romaji)
    : kana_text(kana)
    , romaji_text(romaji)
{
}
