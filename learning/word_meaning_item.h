#pragma once

#include "learning/english_answer_item.h"
#include "learning/item_name_parts.h"
#include "learning/study_tables.h"

// Asks the English keyword of a word; list A holds the accepted keywords. Its
// name carries the hiragana reading and, when one was set before the name was
// first asked for, the context text.
class WordMeaningItem : public EnglishAnswerItem, public ItemNameParts {
public:
    WordMeaningItem(const WordRecord* record, const char* deck_id);

    const char* answer() const override { return word_record->keyword; }
    int list_a_count() const override { return word_record->accepted_keywords.count; }
    const char* list_a_at(int index) const override;
    const char* name() const override { return build_name(); }
    const char* deck_id() const override { return deck; }

    const char* word() const override { return word_record->word; }
    bool has_reading() const override { return true; }
    const char* reading() const override { return word_record->kanji_reading_hiragana; }
    const char* answer_part() const override { return answer(); }
    const char* context() const override { return context_text_value; }

    // Context texts are not owned.
    virtual void set_context_word(const char* word) { context_word_value = word; }
    virtual void set_context_text(const char* text) { context_text_value = text; }
    virtual const char* context_text() const { return context_text_value; }
    virtual const char* context_word() const { return context_word_value; }
    virtual const char* hiragana_reading() const { return word_record->kanji_reading_hiragana; }
    const WordRecord* record() const { return word_record; }

private:
    const WordRecord* word_record;
    const char* deck;
    const char* context_word_value = nullptr;
    const char* context_text_value = nullptr;
};
