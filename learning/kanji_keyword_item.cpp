/*
 * Serves a kanji's keyword, meanings and notes from its record, and judges near answers. A typed
 * text is first tried as English, then as romaji for one of the kanji's readings.
 */
#include "learning/kanji_keyword_item.h"

#include "base/kana_romaji_table.h"
#include "learning/record_text.h"

#include <cstring>

KanjiKeywordItem::KanjiKeywordItem(const KanjiRecord* record)
    : kanji_record(record)
{
}

const char* KanjiKeywordItem::list_a_at(int index) const
{
    return list_text(kanji_record->keyword_synonyms, index);
}

const char* KanjiKeywordItem::list_b_at(int index) const
{
    return list_text(kanji_record->other_meanings, index);
}

const char* KanjiKeywordItem::mnemonic_line(int index) const
{
    return list_text(kanji_record->mnemonic, index);
}

const char* KanjiKeywordItem::usage_note_line(int index) const
{
    return list_text(kanji_record->usage_notes, index);
}

const char* KanjiKeywordItem::further_mnemonic_line(int index) const
{
    return list_text(kanji_record->further_mnemonic, index);
}

bool KanjiKeywordItem::is_reading(const char* katakana) const
{
    // The main reading is stored apart from the others, so it needs its own test.
    if (texts_equal(katakana, kanji_record->main_reading))
        return true;
    for (int i = 0; i < kanji_record->other_readings.count; ++i) {
        if (texts_equal(katakana, kanji_record->other_readings.texts[i]))
            return true;
    }
    return false;
}

bool KanjiKeywordItem::close_to_list_b(const char* typed) const
{
    if (EnglishAnswerItem::close_to_list_b(typed))
        return true;
    if (!typed)
        return false;
    // A text whose katakana would not fit the buffer converts only in part and so never matches.
    char katakana[conversion_buffer_size];
    const int converted = romaji_to_kana(typed, katakana, sizeof katakana);
    // Every typed letter must have been converted: if 4 of 5 letters convert, the text is refused
    // even when those 4 spell a reading.
    if (converted != static_cast<int>(std::strlen(typed)))
        return false;
    return is_reading(katakana);
}
