/*
 * Serves one word record through two bases: StudyItem asks for the answer and name, and
 * ItemNameParts builds that name by calling compose_name and keeps it.
 */
#pragma once

#include "learning/item_name_parts.h"
#include "learning/study_item.h"
#include "learning/study_tables.h"

// Shows a hiragana word and asks it in katakana; named hiragana "=" English.
class HiraganaFillItem : public StudyItem, public ItemNameParts {
public:
    explicit HiraganaFillItem(const HiraganaWordRecord* record);

    const char* answer() const override { return word_record->katakana; }
    const char* name() const override { return build_name(); }
    const char* deck_id() const override { return "hirafill"; }

    const char* word() const override { return word_record->hiragana; }
    const char* answer_part() const override { return answer(); }

    virtual const char* hiragana() const { return word_record->hiragana; }
    virtual const char* english() const { return word_record->english; }
    virtual const char* extra_text() const { return ""; }
    virtual const char* name_text() const { return build_name(); }
    const HiraganaWordRecord* record() const { return word_record; }

protected:
    // Replaces the base format with its reading and context; it runs once per item, at the first
    // build_name.
    std::string compose_name() const override;

private:
    // Not owned and read without a null check, so the record has to outlive the item.
    const HiraganaWordRecord* word_record;
};
