/*
 * Binds an item to its loanword record and names it by the katakana.
 */
#include "learning/katakana_fill_item.h"

KatakanaFillItem::KatakanaFillItem(const LoanwordRecord* record)
    : loanword_record(record)
{
}

std::string KatakanaFillItem::compose_name() const
{
    // A std::string must not be built from a null pointer, so a missing word gives an empty name.
    return loanword_record->katakana ? loanword_record->katakana : "";
}
