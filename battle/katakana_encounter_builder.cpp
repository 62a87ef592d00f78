/*
 * Fills the inherited enemy list with tests added by the katakana deck, the level choosing both
 * the kind of test and the slime type. Building and resetting each look the deck up anew and do
 * nothing to it when there is none.
 */
#include "battle/katakana_encounter_builder.h"

#include "base/random_range.h"
#include "learning/current_decks.h"
#include "learning/kana_recognition_deck.h"

int KatakanaEncounterBuilder::egg_chance_code(int) { return 1; }

EnemyList* KatakanaEncounterBuilder::build_random_list(int level)
{
    list.clear();
    const int n = static_cast<int>(random_range(4)) + 4;
    while (list.size() < n) {
        // Stops at the first refusal: without a deck the size would never reach n and the loop
        // would not end.
        if (!add_enemy_of_kind(level))
            break;
    }
    return &list;
}

void KatakanaEncounterBuilder::reset_decks()
{
    if (Deck* deck = current_decks.at(DeckKind::katakana))
        deck->reset_session();
}

bool KatakanaEncounterBuilder::add_enemy_of_kind(int kind)
{
    KatakanaDeck* deck = current_decks.of<DeckKind::katakana>();
    if (!deck)
        return false;
    switch (kind) {
    case 0:
        return list.push(deck->add_basic_test(false), 1);
    case 1:
        return list.push(deck->add_voiced_test(false), 2);
    default:
        return list.push(deck->add_kana_test(false), 6);
    }
}
