/*
 * Wraps a KanjiRecord as a study item named by the kanji and answered by its main reading, both
 * read from the record on request.
 */
#pragma once

#include "learning/study_item.h"
#include "learning/study_tables.h"

// Asks the main reading (katakana) of a kanji.
class KanjiReadingItem : public StudyItem {
public:
    explicit KanjiReadingItem(const KanjiRecord* record);

    const char* answer() const override { return kanji_record->main_reading; }
    const char* name() const override { return kanji_record->kanji; }
    const char* deck_id() const override { return "readings"; }

    virtual const char* kanji() const { return kanji_record->kanji; }
    const KanjiRecord* record() const { return kanji_record; }

private:
    // Not owned; the record must outlive the item.
    const KanjiRecord* kanji_record;
};
