/*
 * The constructor stores the record pointer untested, and the getters dereference it on each call.
 */
#include "learning/loanword_fill_item.h"

LoanwordFillItem::LoanwordFillItem(const LoanwordRecord* record)
    : loanword_record(record)
{
}
