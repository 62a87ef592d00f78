#pragma once

#include "learning/kanji_keyword_item.h"
#include "learning/kanji_provider.h"
#include "learning/kanji_reading_item.h"
#include "learning/lesson_group_deck.h"
#include "learning/table_deck.h"

// Answers whether a kanji has been introduced, for the kanji details of the
// trainer; true for a text that is no kanji of the deck.
class IntroducedKanjiCheck {
public:
    virtual ~IntroducedKanjiCheck() = default;
    virtual bool introduced_or_unlisted(const char* kanji) const = 0;
};

// "readings": the main reading of each kanji, introduced a lesson at a time
// through all 300 lessons.
class KanjiReadingDeck final : public TableDeck<LessonGroupDeck<Deck>, KanjiReadingItem, KanjiRecord> {
public:
    explicit KanjiReadingDeck(const KanjiProvider* provider = nullptr);

    void build_items() override;
    DeckBatch* build_mixed_batch(QuestionSource* other, DeckBatch& batch) override;

    // The kanji is an item whose record is free and not introduced.
    bool can_introduce(const char* kanji) override
    {
        return ready_at(item_index().character_position(kanji), false);
    }
    int lesson_group_count() const override { return KanjiLessonTable.count; }
    int group_size(int group) const override;
    const char* group_text(int group, int element) const override;

private:
    KanjiProviderList provider_list;
};

// "kanjikey": the English keyword of each kanji. Knows which kanji the player
// knows (for the word decks' filters) and which are introduced.
class KanjiKeywordDeck final : public TableDeck<LessonGroupDeck<Deck>, KanjiKeywordItem, KanjiRecord>,
                               public KanjiProvider,
                               public IntroducedKanjiCheck {
public:
    // Kanji per level when the deck is cut into 80 levels.
    static constexpr int kanji_per_level = 25;

    KanjiKeywordDeck();

    DeckItemIndex* identity() override { return nullptr; }
    void build_items() override;
    int split_point(int a, int b) const override;
    DeckBatch* build_mixed_batch(QuestionSource* other, DeckBatch& batch) override;

    // Every lesson: the whole material is taught.
    int lesson_count() const { return KanjiLessonTable.count; }
    // The kanji's record number (position + 1); 0 for a null text or one that
    // names no item.
    int record_number(const char* kanji) const;
    // The kanji's record is seen and every sighting was a counted right answer.
    bool knows_kanji(const char* kanji) const override;
    // Within range B, free and not introduced.
    bool can_introduce(const char* kanji) override
    {
        return ready_at(item_index().character_position(kanji), true);
    }
    bool introduced_or_unlisted(const char* kanji) const override;
    int lesson_group_count() const override { return lesson_count(); }
    int group_size(int group) const override;
    const char* group_text(int group, int element) const override;

    const KanjiProvider* kanji_provider() const { return this; }
    const IntroducedKanjiCheck* introduced_check() const { return this; }
};
