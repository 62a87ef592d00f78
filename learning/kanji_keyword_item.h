#pragma once

#include "learning/english_answer_item.h"
#include "learning/study_tables.h"

// Asks the English keyword of a kanji. Its synonyms are list A, its other
// meanings list B; a reading of the kanji typed in romaji is also close to list B.
class KanjiKeywordItem : public EnglishAnswerItem {
public:
    // Room for the katakana of a typed romaji text.
    static constexpr int conversion_buffer_size = 136;

    explicit KanjiKeywordItem(const KanjiRecord* record);

    const char* answer() const override { return kanji_record->keyword; }
    int list_a_count() const override { return kanji_record->keyword_synonyms.count; }
    const char* list_a_at(int index) const override;
    int list_b_count() const override { return kanji_record->other_meanings.count; }
    const char* list_b_at(int index) const override;
    bool accepts_romaji() const override { return true; }
    bool close_to_list_b(const char* typed) const override;
    const char* name() const override { return kanji_record->kanji; }
    const char* deck_id() const override { return "kanjikey"; }

    virtual const char* kanji() const { return kanji_record->kanji; }
    virtual int mnemonic_count() const { return kanji_record->mnemonic.count; }
    virtual const char* mnemonic_line(int index) const;
    virtual int usage_note_count() const { return kanji_record->usage_notes.count; }
    virtual const char* usage_note_line(int index) const;
    virtual int further_mnemonic_count() const { return kanji_record->further_mnemonic.count; }
    virtual const char* further_mnemonic_line(int index) const;
    const KanjiRecord* record() const { return kanji_record; }

private:
    bool is_reading(const char* katakana) const;

    const KanjiRecord* kanji_record;
};
