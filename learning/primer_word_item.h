/*
 * Serves a primer record as a question with two lists of further English texts, plus an optional
 * context that is set after construction. The record is read at each call without a null test, so
 * it must exist for as long as the item does.
 */
#pragma once

#include "learning/english_answer_item.h"
#include "learning/item_name_parts.h"
#include "learning/study_tables.h"

// Shows a primer word and asks its English meaning; list A holds synonyms,
// list B other meanings. One body serves the hiragana and katakana primers.
class PrimerWordItem : public EnglishAnswerItem, public ItemNameParts {
public:
    PrimerWordItem(const HiraganaPrimerRecord* record, const char* deck_id);

    const char* answer() const override { return primer_record->english; }
    int list_a_count() const override { return primer_record->synonyms.count; }
    const char* list_a_at(int index) const override;
    int list_b_count() const override { return primer_record->other_meanings.count; }
    const char* list_b_at(int index) const override;
    const char* name() const override { return build_name(); }
    const char* deck_id() const override { return deck; }

    const char* word() const override { return primer_record->word; }
    const char* answer_part() const override { return answer(); }
    // Gives the context text alone; the context word is reached only through context_word(). It is
    // null until set_context_text() is called, and a text once set stays until it is replaced.
    const char* context() const override { return context_text_value; }

    // Context texts are not owned.
    virtual void set_context_word(const char* word) { context_word_value = word; }
    virtual void set_context_text(const char* text) { context_text_value = text; }
    virtual const char* context_text() const { return context_text_value; }
    virtual const char* context_word() const { return context_word_value; }
    const HiraganaPrimerRecord* record() const { return primer_record; }

private:
    const HiraganaPrimerRecord* primer_record;
    // Chosen for each item at construction, because the record does not supply the deck's id here.
    const char* deck;
    const char* context_word_value = nullptr;
    const char* context_text_value = nullptr;
};
