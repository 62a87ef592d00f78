#pragma once

#include "learning/study_tables.h"

// Entry i of a record's list field, or null past its end.
inline const char* list_text(const TextList& list, int index)
{
    return index >= 0 && index < list.count ? list.texts[index] : nullptr;
}
