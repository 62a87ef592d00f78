/*
 * Wraps a LoanwordRecord as a study item whose name comes from the katakana word alone. The name
 * goes through build_name(), with compose_name() overridden to supply that word.
 */
#pragma once

#include "learning/item_name_parts.h"
#include "learning/study_item.h"
#include "learning/study_tables.h"

// Asks a loanword in katakana; named by the katakana word itself.
class KatakanaFillItem : public StudyItem, public ItemNameParts {
public:
    explicit KatakanaFillItem(const LoanwordRecord* record);

    // The expected answer is a separate field from the katakana that word() and the name use, so
    // the two may differ.
    const char* answer() const override { return loanword_record->katakana_answer; }
    const char* name() const override { return build_name(); }
    const char* deck_id() const override { return "katafill"; }

    const char* word() const override { return loanword_record->katakana; }
    const char* answer_part() const override { return answer(); }

    virtual const char* katakana() const { return loanword_record->katakana; }
    virtual const char* english() const { return loanword_record->english; }
    virtual const char* extra_text() const { return ""; }
    virtual const char* name_text() const { return build_name(); }
    const LoanwordRecord* record() const { return loanword_record; }

protected:
    std::string compose_name() const override;

private:
    // Not owned; the record must outlive the item.
    const LoanwordRecord* loanword_record;
};
