#pragma once

#include "battle/encounter_builder.h"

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

// A new builder of the class, with an empty enemy list; null for none.
std::unique_ptr<EncounterBuilder> make_encounter_builder(EncounterBuilderClass builder_class);
