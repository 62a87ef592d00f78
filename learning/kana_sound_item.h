/*
 * Wraps one KanaSoundRecord as a study item that shows full-width romaji and expects the plain
 * romaji. Texts, including the pronunciation note, are read from the record on request, and name()
 * is whatever build_name() returns.
 */
#pragma once

#include "learning/item_name_parts.h"
#include "learning/study_item.h"
#include "learning/study_tables.h"

// Shows a sound in full-width romaji and asks it in romaji.
class KanaSoundItem : public StudyItem, public ItemNameParts {
public:
    explicit KanaSoundItem(const KanaSoundRecord* record);

    const char* answer() const override { return sound_record->romaji; }
    const char* name() const override { return build_name(); }
    // The same id that KanaSoundDeck passes to its TableDeck; keep the two in step.
    const char* deck_id() const override { return "textfill"; }

    const char* word() const override { return sound_record->full_width_romaji; }
    const char* answer_part() const override { return answer(); }

    virtual const char* full_width_romaji() const { return sound_record->full_width_romaji; }
    virtual const char* pronunciation_note() const { return sound_record->note; }
    virtual const char* extra_text() const { return ""; }
    const KanaSoundRecord* record() const { return sound_record; }

private:
    // Not owned; the record must outlive the item.
    const KanaSoundRecord* sound_record;
};
