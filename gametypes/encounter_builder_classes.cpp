/*
 * Turns a builder class into a new builder that the caller owns. The set-ups reach it through
 * game_makers, and the builder it returns is then kept in encounter_builder. Null is an ordinary
 * answer here, and each set-up decides what it means: the story pattern fails on it, while the
 * storyless one doesn't ask for a builder when its class is `none`.
 */
#include "gametypes/encounter_builder_classes.h"

#include "battle/katakana_encounter_builder.h"
#include "battle/story_encounter_builders.h"

std::unique_ptr<EncounterBuilder> make_encounter_builder(EncounterBuilderClass builder_class)
{
    // Without a default case, a compiler that checks switches over enums can point out a class
    // added to the enum but not here.
    switch (builder_class) {
    case EncounterBuilderClass::none:
        return nullptr;
    case EncounterBuilderClass::katakana:
        return std::make_unique<KatakanaEncounterBuilder>();
    case EncounterBuilderClass::hard_special_readings:
        return std::make_unique<HardSpecialReadingsEncounterBuilder>();
    case EncounterBuilderClass::hard_regular_readings:
        return std::make_unique<HardRegularReadingsEncounterBuilder>();
    case EncounterBuilderClass::language_basics:
        return std::make_unique<LanguageBasicsEncounterBuilder>();
    case EncounterBuilderClass::standard_with_kana:
        return std::make_unique<StandardWithKanaEncounterBuilder>();
    case EncounterBuilderClass::kanji_first:
        return std::make_unique<KanjiFirstEncounterBuilder>();
    case EncounterBuilderClass::standard_no_kana:
        return std::make_unique<StandardNoKanaEncounterBuilder>();
    case EncounterBuilderClass::hard_kanji_recognition:
        return std::make_unique<HardKanjiRecognitionEncounterBuilder>();
    case EncounterBuilderClass::best_guess_readings:
        return std::make_unique<BestGuessReadingsEncounterBuilder>();
    case EncounterBuilderClass::hard_kanji_readings:
        return std::make_unique<HardKanjiReadingsEncounterBuilder>();
    case EncounterBuilderClass::no_kana:
        return std::make_unique<NoKanaEncounterBuilder>();
    case EncounterBuilderClass::kana_before_kanji:
        return std::make_unique<KanaBeforeKanjiEncounterBuilder>();
    case EncounterBuilderClass::easy_kana_before_kanji:
        return std::make_unique<EasyKanaBeforeKanjiEncounterBuilder>();
    case EncounterBuilderClass::easy_kanji_first:
        return std::make_unique<EasyKanjiFirstEncounterBuilder>();
    case EncounterBuilderClass::easy_no_kana:
        return std::make_unique<EasyNoKanaEncounterBuilder>();
    }
    // Reached only by a value outside the cases above, such as a number cast to the enum; it gets
    // the same answer as `none`.
    return nullptr;
}
