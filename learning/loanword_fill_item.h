/*
 * Presents one table record as a question without copying its text: the getters read the record at
 * each call. The record must therefore be non-null and outlive the item.
 */
#pragma once

#include "learning/item_name_parts.h"
#include "learning/study_item.h"
#include "learning/study_tables.h"

// Shows a loanword in katakana and asks its English meaning, compared exactly.
class LoanwordFillItem : public StudyItem, public ItemNameParts {
public:
    explicit LoanwordFillItem(const LoanwordRecord* record);

    const char* answer() const override { return loanword_record->english; }
    const char* name() const override { return build_name(); }
    const char* deck_id() const override { return "loanfill"; }

    const char* word() const override { return loanword_record->katakana; }
    // Goes through the virtual answer(), so a subclass that overrides answer() changes this part
    // too, whereas word() and katakana() read the same field independently.
    const char* answer_part() const override { return answer(); }

    virtual const char* katakana() const { return loanword_record->katakana; }
    virtual const char* extra_text() const { return ""; }
    const LoanwordRecord* record() const { return loanword_record; }

private:
    const LoanwordRecord* loanword_record;
};
