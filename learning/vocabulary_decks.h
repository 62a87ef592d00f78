#pragma once

#include "learning/grammar_form_item.h"
#include "learning/primer_word_item.h"
#include "learning/starter_vocabulary_item.h"
#include "learning/table_deck.h"
#include "learning/verb_form_item.h"

// "simphira": the starter vocabulary, taught in 45 lessons.
class StarterVocabularyDeck final : public TableDeck<Deck, StarterVocabularyItem, StarterVocabularyRecord> {
public:
    StarterVocabularyDeck();

    // The first item of lesson a; 0 when lessons a to a + b - 1 run past the
    // last lesson, so such a request covers the whole deck.
    int lesson_start(int a, int b) const;
    // The last item of lesson a + b - 1 (one before lesson a when b is 0);
    // the last item of the deck when the lessons run past the last one.
    int lesson_end(int a, int b) const;
    // Every item of lessons a to a + b - 1 tested more than c times.
    bool lessons_tested(int a, int b, int c) const;
    // A random item of those lessons (only a never-tested one when asked),
    // taken as a test into the level batch with tag 3.
    [[nodiscard]] QuestionEntry* add_lesson_test(int a, int b, bool untested_only);

private:
    // The first item of lesson a; the item count for a past the last lesson.
    int first_of_lesson(int a) const;
};

// The primer word decks: "simphira" (hiragana words; it shares the starter
// vocabulary's id) and "easykata" (katakana words).
class HiraganaPrimerDeck final : public TableDeck<Deck, PrimerWordItem, HiraganaPrimerRecord> {
public:
    HiraganaPrimerDeck();
};

class KatakanaPrimerDeck final : public TableDeck<Deck, PrimerWordItem, HiraganaPrimerRecord> {
public:
    KatakanaPrimerDeck();
};

// "gramform": grammar forms asked from their English gloss.
class GrammarFormDeck final : public TableDeck<Deck, GrammarFormItem, GrammarFormRecord> {
public:
    GrammarFormDeck();
};

// "verbform": a verb asked in another form.
class VerbFormDeck final : public TableDeck<Deck, VerbFormItem, VerbFormRecord> {
public:
    VerbFormDeck();
};

// "gramprmr": the grammar primer.
class GrammarPrimerDeck final : public TableDeck<Deck, GrammarFormItem, GrammarFormRecord> {
public:
    GrammarPrimerDeck();
};
