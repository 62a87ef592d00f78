#pragma once

#include "learning/deck_range_provider.h"

#include <memory>

// The encounter builder classes that the set-ups build, one per story game type and for three
// storyless ones.
enum class EncounterBuilderClass : int {
    none,
    katakana,
    hard_special_readings,
    hard_regular_readings,
    language_basics,
    standard_with_kana,
    kanji_first,
    standard_no_kana,
    hard_kanji_recognition,
    best_guess_readings,
    hard_kanji_readings,
    no_kana,
    kana_before_kanji,
    easy_kana_before_kanji,
    easy_kanji_first,
    easy_no_kana,
};

// Holds the place of the session's encounter builder until the builders exist: it knows which
// class it stands for and paces nothing (no deck withheld, no ranges), so the decks it is
// linked to offer all their items.
class StandInEncounterBuilder final : public DeckRangeProvider {
public:
    explicit StandInEncounterBuilder(EncounterBuilderClass builder_class)
        : builder_class_(builder_class)
    {
    }

    EncounterBuilderClass builder_class() const { return builder_class_; }

    bool withholds_deck(const DeckBase&) override { return false; }
    bool has_range_a(const DeckBase&) override { return false; }
    bool has_range_b(const DeckBase&) override { return false; }
    int range_a_start(const DeckBase&) override { return 0; }
    int range_a_end(const DeckBase&) override { return 0; }
    int range_b_start(const DeckBase&) override { return 0; }
    int range_b_end(const DeckBase&) override { return 0; }

private:
    EncounterBuilderClass builder_class_;
};

// The builder of the running game, or null; only a set-up makes one and only the teardown
// destroys it.
extern std::unique_ptr<StandInEncounterBuilder> stand_in_encounter_builder;
