#pragma once

#include "learning/study_item.h"
#include "learning/study_tables.h"

// Shows a kana and asks its romaji. Any other spelling that converts to the
// same kana is close to list B; letters after the convertible beginning of the
// typed text play no part. One body serves the hiragana and katakana decks.
class KanaRecognitionItem : public StudyItem {
public:
    static constexpr int conversion_buffer_size = 64;

    KanaRecognitionItem(const KanaRecognitionRecord* record, const char* deck_id);

    const char* answer() const override { return kana_record->romaji; }
    bool accepts_romaji() const override { return true; }
    bool close_to_list_b(const char* typed) const override;
    const char* name() const override { return kana_record->kana; }
    const char* deck_id() const override { return deck; }

    virtual const char* kana() const { return kana_record->kana; }
    const KanaRecognitionRecord* record() const { return kana_record; }

private:
    const KanaRecognitionRecord* kana_record;
    const char* deck;
};
