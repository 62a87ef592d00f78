/*
 * Joins the basic and voiced kana into one item sequence and serves it by lesson group, by
 * priority or as random tests. The constructor merges, then registers the items. From then on a
 * position stands for the same kana in the item list, the character index and the ranges that the
 * counts and tests use.
 */
#include "learning/kana_recognition_deck.h"

KanaRecognitionDeck::KanaRecognitionDeck(
    const KanaRecognitionList& material, const char* deck_id, EntryClass entry_class)
    : MaterialDeck(material.basic_count + material.voiced_count, entry_class, true)
    , id(deck_id)
    , lesson_groups(material.groups)
    , group_count(material.group_count)
    , basic_count(material.basic_count)
    , total_count(material.basic_count + material.voiced_count)
{
    merge_kana_items(material.basic, material.basic_count, material.voiced, material.voiced_count);
    register_items();
}

void KanaRecognitionDeck::merge_kana_items(const KanaRecognitionRecord* basic, int basic_count,
    const KanaRecognitionRecord* voiced, int voiced_count)
{
    // Items keep the address of their record and the id pointer, so both must outlive the deck.
    for (int i = 0; i < basic_count; ++i)
        items.emplace_back(&basic[i], id);
    for (int i = 0; i < voiced_count; ++i)
        items.emplace_back(&voiced[i], id);
    // Positions run on across both parts: with 48 basic kana, the first voiced one is entered at
    // 48.
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        enter_character(items[i].kana(), i);
    build_name_index();
}

DeckBatch* KanaRecognitionDeck::build_mixed_batch(QuestionSource* other, DeckBatch& batch)
{
    // Null means that no priority question was found and no lesson group has a ready kana.
    if (DeckBatch* filled = add_by_priority_or_group(other, batch))
        return filled;
    return Deck::build_mixed_batch(other, batch);
}

int KanaRecognitionDeck::group_size(int group) const
{
    return group >= 0 && group < group_count ? lesson_groups[group].count : 0;
}

const char* KanaRecognitionDeck::group_text(int group, int element) const
{
    // group_size gives 0 for a group out of range, so this one test covers both indices.
    if (element < 0 || element >= group_size(group))
        return nullptr;
    return lesson_groups[group].members[element]->kana;
}

QuestionEntry* KanaRecognitionDeck::add_test(int first, int last, bool untested_only)
{
    if (level_batch().entries_in_use() >= DeckBatch::capacity)
        return nullptr;
    return add_to_level_batch(item_registry().random_in_range(first, last, true, untested_only));
}

KatakanaDeck::KatakanaDeck()
    : KanaRecognitionDeck(KatakanaRecognitionTable, "kataroma", EntryClass::katakana)
{
}

HiraganaDeck::HiraganaDeck()
    : KanaRecognitionDeck(HiraganaRecognitionTable, "hiraroma", EntryClass::hiragana)
{
}
