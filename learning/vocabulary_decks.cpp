/*
 * Sets up the table-driven decks and maps lesson ranges of the starter vocabulary to item
 * positions. Each constructor hands its table, id and entry class to the base, then calls build.
 * The tested check and the lesson test both take their range from lesson_start and lesson_end,
 * whose matching overrun checks make them fall back together to the whole deck.
 */
#include "learning/vocabulary_decks.h"

#include <algorithm>
#include <cstdint>

StarterVocabularyDeck::StarterVocabularyDeck()
    : TableDeck(StarterVocabularyTable, "simphira", EntryClass::starter_vocabulary)
{
    build();
}

int StarterVocabularyDeck::first_of_lesson(int a) const
{
    if (a < 0)
        return 0;
    if (a >= StarterVocabularyLessons.count)
        return item_index().count();
    return StarterVocabularyLessons.records[a].first_index;
}

int StarterVocabularyDeck::lesson_start(int a, int b) const
{
    // The sum is widened to 64 bits so that two large arguments cannot overflow it.
    if (static_cast<int64_t>(a) + b > StarterVocabularyLessons.count)
        return 0;
    return first_of_lesson(a);
}

int StarterVocabularyDeck::lesson_end(int a, int b) const
{
    const int lessons = StarterVocabularyLessons.count;
    if (static_cast<int64_t>(a) + b > lessons)
        return item_index().count() - 1;
    int64_t end = first_of_lesson(a);
    // With a = 0, b = 2 and lesson counts of 10 and 12, end reaches 22 and the inclusive result is
    // 21.
    for (int l = std::max(a, 0); l < a + b && l < lessons; ++l)
        end += StarterVocabularyLessons.records[l].count;
    return static_cast<int>(end - 1);
}

bool StarterVocabularyDeck::lessons_tested(int a, int b, int c) const
{
    return all_tested_between(lesson_start(a, b), lesson_end(a, b), c);
}

QuestionEntry* StarterVocabularyDeck::add_lesson_test(int a, int b, bool untested_only)
{
    // A full level batch is refused before an item is drawn.
    if (level_batch().entries_in_use() >= DeckBatch::capacity)
        return nullptr;
    return add_to_level_batch(
        item_registry().random_in_range(lesson_start(a, b), lesson_end(a, b), true, untested_only));
}

HiraganaPrimerDeck::HiraganaPrimerDeck()
    : TableDeck(HiraganaPrimerTable, "simphira", EntryClass::hiragana_primer)
{
    build();
}

KatakanaPrimerDeck::KatakanaPrimerDeck()
    : TableDeck(KatakanaPrimerTable, "easykata", EntryClass::katakana_primer)
{
    build();
}

GrammarFormDeck::GrammarFormDeck()
    : TableDeck(GrammarFormTable, "gramform", EntryClass::grammar_form)
{
    build();
}

VerbFormDeck::VerbFormDeck()
    : TableDeck(VerbFormTable, "verbform", EntryClass::verb_form)
{
    build();
}

GrammarPrimerDeck::GrammarPrimerDeck()
    : TableDeck(GrammarPrimerTable, "gramprmr", EntryClass::grammar_primer)
{
    build();
}
