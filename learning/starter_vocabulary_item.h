/*
 * Wraps one starter vocabulary record as a gradable question, with the grading inherited and the
 * getters here supplying the record's texts. The same texts feed the item's name through word(),
 * context() and answer_part().
 */
#pragma once

#include "learning/english_answer_item.h"
#include "learning/item_name_parts.h"
#include "learning/study_tables.h"

// Shows a starter word in hiragana and asks its English meaning; list A holds
// synonyms, list B near meanings. Named hiragana ">" topic "=" English.
class StarterVocabularyItem : public EnglishAnswerItem, public ItemNameParts {
public:
    explicit StarterVocabularyItem(const StarterVocabularyRecord* record);

    const char* answer() const override { return vocabulary_record->english; }
    int list_a_count() const override { return vocabulary_record->synonyms.count; }
    const char* list_a_at(int index) const override;
    int list_b_count() const override { return vocabulary_record->near_meanings.count; }
    const char* list_b_at(int index) const override;
    const char* name() const override { return build_name(); }
    const char* deck_id() const override { return "simphira"; }

    const char* word() const override { return vocabulary_record->hiragana; }
    // Passing on answer() keeps the English in the name the same text that is graded.
    const char* answer_part() const override { return answer(); }
    // Null when the record has no category, because topic() is.
    const char* context() const override { return topic(); }

    virtual const char* hiragana() const { return vocabulary_record->hiragana; }
    virtual const char* topic() const;
    virtual const char* word_class() const;
    const StarterVocabularyRecord* record() const { return vocabulary_record; }

private:
    // Borrowed and never deleted here; it has to outlive the item.
    const StarterVocabularyRecord* vocabulary_record;
};
