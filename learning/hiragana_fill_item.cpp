/*
 * Composes the name from the word's two texts; a missing one counts as empty, but the "=" stays.
 */
#include "learning/hiragana_fill_item.h"

HiraganaFillItem::HiraganaFillItem(const HiraganaWordRecord* record)
    : word_record(record)
{
}

std::string HiraganaFillItem::compose_name() const
{
    std::string name = word_record->hiragana ? word_record->hiragana : "";
    name += '=';
    if (word_record->english)
        name += word_record->english;
    return name;
}
