/*
 * Joins three texts of the record into a name on first request, then serves the cached string.
 */
#include "learning/verb_form_item.h"

VerbFormItem::VerbFormItem(const VerbFormRecord* record)
    : form_record(record)
{
}

const char* VerbFormItem::build_name() const
{
    if (!name_built) {
        // A std::string cannot be built from null, so missing texts count as empty.
        auto text_or_empty = [](const char* text) { return text ? text : ""; };
        name_text = std::string(text_or_empty(form_record->reference_suru)) + "+"
            + text_or_empty(form_record->target_suru) + "+" + text_or_empty(form_record->reference_verb);
        name_built = true;
    }
    return name_text.c_str();
}
