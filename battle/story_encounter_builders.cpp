/*
 * Supplies the starter vocabulary's questions, test results and range positions to the shared
 * story rules, treating a unit as a lesson. The deck is looked up on each call, and its absence
 * gives null, false or 0.
 */
#include "battle/story_encounter_builders.h"

#include "learning/vocabulary_decks.h"

QuestionEntry* LanguageBasicsEncounterBuilder::take_entry(int unit, int span, bool untested_only)
{
    StarterVocabularyDeck* deck = current_decks.of<DeckKind::starter_vocabulary>();
    return deck ? deck->add_lesson_test(unit, span, untested_only) : nullptr;
}

bool LanguageBasicsEncounterBuilder::units_mastered(int unit, int span, int threshold)
{
    const StarterVocabularyDeck* deck = current_decks.of<DeckKind::starter_vocabulary>();
    return deck && deck->lessons_tested(unit, span, threshold);
}

int LanguageBasicsEncounterBuilder::unit_start(int unit)
{
    const StarterVocabularyDeck* deck = current_decks.of<DeckKind::starter_vocabulary>();
    // The cut of 40 must match the units the 33 levels add up to.
    return deck ? deck->split_point(unit, 40) : 0;
}

void LanguageBasicsEncounterBuilder::reset_decks()
{
    if (Deck* deck = current_decks.at(DeckKind::starter_vocabulary))
        deck->reset_session();
}
