#pragma once

#include "learning/study_item.h"
#include "learning/study_tables.h"

#include <string>

// Shows an English gloss and asks the grammar form in katakana; list A holds
// the other accepted forms. Named by the gloss and style note, blanks as "+".
class GrammarFormItem : public StudyItem {
public:
    GrammarFormItem(const GrammarFormRecord* record, const char* deck_id);

    const char* answer() const override { return form_record->katakana_form; }
    int list_a_count() const override { return form_record->other_forms.count; }
    const char* list_a_at(int index) const override;
    const char* name() const override { return build_name(); }
    const char* deck_id() const override { return deck; }

    virtual const char* build_name() const;
    virtual const char* gloss() const { return form_record->english_gloss; }
    virtual const char* style_note() const { return form_record->style_note; }
    virtual int64_t flag() const { return form_record->flag; }
    const GrammarFormRecord* record() const { return form_record; }

private:
    const GrammarFormRecord* form_record;
    const char* deck;
    mutable std::string name_text;
    mutable bool name_built = false;
};
