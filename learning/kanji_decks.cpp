/*
 * Builds the reading and keyword decks over the same kanji table and lesson table. Each deck makes
 * its items, then enters every kanji under its table position; lookups by character return that
 * position, which also selects the study record. Mixed batches try priority questions, then a
 * ready lesson, then review. The keyword deck also answers whether a kanji is known or introduced.
 */
#include "learning/kanji_decks.h"

namespace {

// Null for a group outside the table; lesson_size and lesson_text rely on this for their own range
// checks.
const KanjiLesson* lesson_at(int group)
{
    return group >= 0 && group < KanjiLessonTable.count ? &KanjiLessonTable.lessons[group] : nullptr;
}

int lesson_size(int group)
{
    const KanjiLesson* lesson = lesson_at(group);
    return lesson ? lesson->count : 0;
}

const char* lesson_text(int group, int element)
{
    const KanjiLesson* lesson = lesson_at(group);
    if (!lesson || element < 0 || element >= lesson->count)
        return nullptr;
    return lesson->kanji[element]->kanji;
}

}

// Kanji reading deck

KanjiReadingDeck::KanjiReadingDeck(const KanjiProvider* provider)
    : TableDeck(KanjiTable, "readings", EntryClass::kanji_reading, true)
{
    build();
    use_kanji_provider(item_registry(), provider_list, provider);
}

void KanjiReadingDeck::build_items()
{
    make_table_items();
    // The index must hold the item's own position, because take_by_name uses it for both the
    // record and the item.
    for (int i = 0; i < table.count; ++i)
        enter_character(record_at(i).kanji, i);
    build_name_index();
}

int KanjiReadingDeck::group_size(int group) const { return lesson_size(group); }

const char* KanjiReadingDeck::group_text(int group, int element) const { return lesson_text(group, element); }

DeckBatch* KanjiReadingDeck::build_mixed_batch(QuestionSource* other, DeckBatch& batch)
{
    if (DeckBatch* filled = add_by_priority_or_group(other, batch))
        return filled;
    return build_review_batch(other, batch);
}

// Kanji keyword deck

KanjiKeywordDeck::KanjiKeywordDeck()
    : TableDeck(KanjiTable, "kanjikey", EntryClass::kanji_keyword, EntryClass::kanji_keyword_level, true)
{
    build();
}

void KanjiKeywordDeck::build_items()
{
    make_table_items();
    for (int i = 0; i < table.count; ++i)
        enter_character(record_at(i).kanji, i);
    build_name_index();
}

int KanjiKeywordDeck::split_point(int a, int b) const
{
    // Only a cut into 80 levels has the fixed size of 25 kanji.
    if (b != 80)
        return Deck::split_point(a, b);
    // Computed in 64 bits so that a large a cannot overflow before the limits apply. For a = 3 the
    // start is 75, or 60 if only 60 items are active.
    const int64_t start = static_cast<int64_t>(kanji_per_level) * a;
    if (start > active_count())
        return active_count();
    return start < INT32_MIN ? INT32_MIN : static_cast<int>(start);
}

DeckBatch* KanjiKeywordDeck::build_mixed_batch(QuestionSource* other, DeckBatch& batch)
{
    if (DeckBatch* filled = add_by_priority_or_group(other, batch))
        return filled;
    return build_review_batch(other, batch);
}

int KanjiKeywordDeck::record_number(const char* kanji) const
{
    if (!kanji)
        return 0;
    // A kanji that is not found has position -1 and so gives 0, which callers treat as unlisted.
    return item_index().character_position(kanji) + 1;
}

bool KanjiKeywordDeck::knows_kanji(const char* kanji) const
{
    const int number = record_number(kanji);
    if (number <= 0)
        return false;
    return record_of(number - 1).never_missed();
}

bool KanjiKeywordDeck::introduced_or_unlisted(const char* kanji) const
{
    const int number = record_number(kanji);
    // Unlisted counts as introduced here, whereas knows_kanji answers false for the same text.
    if (number <= 0)
        return true;
    return record_of(number - 1).is_introduced();
}

int KanjiKeywordDeck::group_size(int group) const { return lesson_size(group); }

const char* KanjiKeywordDeck::group_text(int group, int element) const { return lesson_text(group, element); }
