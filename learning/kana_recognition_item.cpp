/*
 * Compares typed romaji with the item's kana by turning both into katakana, so that another
 * spelling of the same kana counts as close.
 */
#include "learning/kana_recognition_item.h"

#include "base/euc_text.h"
#include "base/kana_romaji_table.h"

#include <cstring>

KanaRecognitionItem::KanaRecognitionItem(const KanaRecognitionRecord* record, const char* deck_id)
    : kana_record(record)
    , deck(deck_id)
{
}

bool KanaRecognitionItem::close_to_list_b(const char* typed) const
{
    if (!typed || !kana_record->kana)
        return false;
    char converted[conversion_buffer_size];
    // Zero means nothing could be converted; a partly converted text goes on to the comparison.
    if (romaji_to_kana(typed, converted, sizeof converted) == 0)
        return false;
    // The item's kana as katakana.
    char katakana[conversion_buffer_size];
    // The conversion works in place, so it needs a copy of the record's text; strncpy adds no
    // terminator when it fills the space.
    std::strncpy(katakana, kana_record->kana, sizeof katakana - 1);
    katakana[sizeof katakana - 1] = '\0';
    hiragana_to_katakana(katakana);
    return std::strcmp(converted, katakana) == 0;
}
