/*
 * Builds the item's name from the record on the first call and keeps it, so later calls return the
 * same text.
 */
#include "learning/grammar_form_item.h"

#include "learning/record_text.h"

GrammarFormItem::GrammarFormItem(const GrammarFormRecord* record, const char* deck_id)
    : form_record(record)
    , deck(deck_id)
{
}

const char* GrammarFormItem::list_a_at(int index) const { return list_text(form_record->other_forms, index); }

const char* GrammarFormItem::build_name() const
{
    if (!name_built) {
        std::string text = form_record->english_gloss ? form_record->english_gloss : "";
        const char* note = form_record->style_note;
        if (note && *note) {
            text += '+';
            text += note;
        }
        // Runs after the note is joined, so blanks in both parts change: "to eat" with the note
        // "very polite" becomes "to+eat+very+polite".
        for (char& c : text) {
            if (c == ' ')
                c = '+';
        }
        name_text = text;
        name_built = true;
    }
    return name_text.c_str();
}
