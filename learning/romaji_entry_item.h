#pragma once

#include "learning/study_item.h"

// One kana of the romaji-kana table with its romaji, the answer.
class RomajiEntryItem : public StudyItem {
public:
    RomajiEntryItem(const char* kana, const char* romaji);

    const char* answer() const override { return romaji_text; }
    const char* name() const override { return kana_text; }
    const char* deck_id() const override { return "wapuro"; }

    virtual const char* kana() const { return kana_text; }
    virtual const char* extra_text() const { return ""; }

private:
    const char* kana_text;
    const char* romaji_text;
};
