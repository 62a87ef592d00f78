#pragma once

#include "learning/study_item.h"
#include "learning/study_tables.h"

#include <string>

// Shows a verb in one form and asks it in the form that the matching form of
// suru names. Named reference form "+" target form "+" verb.
class VerbFormItem : public StudyItem {
public:
    explicit VerbFormItem(const VerbFormRecord* record);

    const char* answer() const override { return form_record->target_verb; }
    const char* name() const override { return build_name(); }
    const char* deck_id() const override { return "verbform"; }

    virtual const char* build_name() const;
    virtual const char* target_form() const { return form_record->target_suru; }
    virtual const char* reference_form() const { return form_record->reference_suru; }
    virtual const char* reference_verb() const { return form_record->reference_verb; }
    const VerbFormRecord* record() const { return form_record; }

private:
    const VerbFormRecord* form_record;
    mutable std::string name_text;
    mutable bool name_built = false;
};
