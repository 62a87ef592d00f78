#pragma once

#include "learning/kana_recognition_item.h"
#include "learning/lesson_group_deck.h"
#include "learning/study_tables.h"

// A kana recognition deck: the 48 basic kana (items 0 to 47, in the order of
// their lesson groups), then the voiced and half-voiced kana. New kana come a
// lesson group at a time, or at random; the deck counts learned and tested
// kana per part and draws kana tests into its level batch.
class KanaRecognitionDeck : public MaterialDeck<LessonGroupDeck<RandomIntroDeck>, KanaRecognitionItem> {
public:
    DeckItemIndex* identity() override { return nullptr; }
    const char* deck_id() const override { return id; }
    // The items come from merge_kana_items; this only indexes their names.
    void build_items() override { build_name_index(); }
    void merge_kana_items(const KanaRecognitionRecord* basic, int basic_count,
        const KanaRecognitionRecord* voiced, int voiced_count) override;
    DeckBatch* build_mixed_batch(QuestionSource* other, DeckBatch& batch) override;

    // Within range B, free and not introduced.
    bool can_introduce(const char* kana) override
    {
        return ready_at(item_index().character_position(kana), true);
    }
    int lesson_group_count() const override { return group_count; }
    int group_size(int group) const override;
    const char* group_text(int group, int element) const override;

    int count_learned_basic() const { return count_learned(0, basic_count - 1); }
    int count_learned_voiced() const { return count_learned(basic_count, total_count - 1); }
    int count_learned_kana() const { return count_learned(0, total_count - 1); }
    bool basic_learned() const { return count_learned_basic() > basic_count - 1; }
    bool voiced_learned() const { return count_learned_voiced() > total_count - basic_count - 1; }
    bool kana_learned() const { return count_learned_kana() > total_count - 1; }
    // Every kana of the part tested more than c times.
    bool basic_tested(int c) const { return count_tested_between(0, basic_count - 1, c) > basic_count - 1; }
    bool voiced_tested(int c) const
    {
        return count_tested_between(basic_count, total_count - 1, c) > total_count - basic_count - 1;
    }
    bool kana_tested(int c) const { return count_tested_between(0, total_count - 1, c) > total_count - 1; }
    // A random kana of the part (only a never-tested one when asked), taken as
    // a test into the level batch with tag 3; null when none is left or the
    // level batch is full.
    [[nodiscard]] QuestionEntry* add_basic_test(bool untested_only)
    {
        return add_test(0, basic_count - 1, untested_only);
    }
    [[nodiscard]] QuestionEntry* add_voiced_test(bool untested_only)
    {
        return add_test(basic_count, total_count - 1, untested_only);
    }
    [[nodiscard]] QuestionEntry* add_kana_test(bool untested_only)
    {
        return add_test(0, total_count - 1, untested_only);
    }

    int basic_kana_count() const { return basic_count; }
    int total_kana_count() const { return total_count; }

protected:
    KanaRecognitionDeck(const KanaRecognitionList& material, const char* deck_id, EntryClass entry_class);

private:
    QuestionEntry* add_test(int first, int last, bool untested_only);

    const char* id;
    const KanaLessonGroup* lesson_groups;
    int group_count;
    int basic_count;
    int total_count;
};

// "kataroma": katakana shown, romaji asked.
class KatakanaDeck final : public KanaRecognitionDeck {
public:
    KatakanaDeck();
};

// "hiraroma": hiragana shown, romaji asked.
class HiraganaDeck final : public KanaRecognitionDeck {
public:
    HiraganaDeck();
};
