/*
 * Wraps one KanaRow as a study item that shows full-width romaji and expects the plain romaji. Its
 * texts are read from the row on request, and name() is whatever build_name() returns.
 */
#pragma once

#include "learning/item_name_parts.h"
#include "learning/study_item.h"
#include "learning/study_tables.h"

// One row of the kana introduction: asks the romaji of the row.
class KanaIntroItem : public StudyItem, public ItemNameParts {
public:
    explicit KanaIntroItem(const KanaRow* row);

    const char* answer() const override { return kana_row->romaji; }
    const char* name() const override { return build_name(); }
    const char* deck_id() const override { return "kanaintr"; }

    const char* word() const override { return kana_row->full_width_romaji; }
    const char* answer_part() const override { return answer(); }

    virtual const char* full_width_romaji() const { return kana_row->full_width_romaji; }
    virtual const char* extra_text() const { return ""; }
    const KanaRow* record() const { return kana_row; }

private:
    // Not owned; the row must outlive the item.
    const KanaRow* kana_row;
};
