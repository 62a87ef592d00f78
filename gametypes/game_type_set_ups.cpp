#include "gametypes/game_type_set_ups.h"

#include "battle/encounter_builder.h"
#include "battle/katakana_encounter_builder.h"
#include "battle/story_encounter_builders.h"
#include "learning/current_decks.h"
#include "learning/kana_decks.h"
#include "learning/kana_recognition_deck.h"
#include "learning/kana_word_decks.h"
#include "learning/kanji_decks.h"
#include "learning/vocabulary_decks.h"
#include "learning/word_decks.h"

#include <initializer_list>
#include <memory>

namespace {

using BuilderMaker = std::unique_ptr<EncounterBuilder> (*)();
template <typename Builder> std::unique_ptr<EncounterBuilder> make_builder()
{
    return std::make_unique<Builder>();
}

// One deck of a set-up's construction order; a kanji-gated word deck offers only words whose
// kanji the player knows, through the kanji keyword deck.
struct DeckStep {
    DeckKind kind;
    bool kanji_gated = false;
};

// What a story-pattern set-up builds: its decks in construction order, its builder and the decks
// the builder paces.
struct StorySetUp {
    std::initializer_list<DeckStep> decks;
    BuilderMaker builder;
    std::initializer_list<DeckKind> paced;
};

std::unique_ptr<Deck> make_deck(DeckKind kind, const KanjiProvider* provider)
{
    switch (kind) {
    case DeckKind::hiragana_syllable:
        return std::make_unique<HiraganaSyllableDeck>();
    case DeckKind::special_reading:
        return std::make_unique<SpecialReadingDeck>(provider);
    case DeckKind::regular_reading:
        return std::make_unique<RegularReadingDeck>(provider);
    case DeckKind::special_meaning:
        return std::make_unique<SpecialMeaningDeck>(provider);
    case DeckKind::regular_meaning:
        return std::make_unique<RegularMeaningDeck>(provider);
    case DeckKind::unhinted_special_reading:
        return std::make_unique<UnhintedSpecialReadingDeck>(provider);
    case DeckKind::unhinted_regular_reading:
        return std::make_unique<UnhintedRegularReadingDeck>(provider);
    case DeckKind::word_reading:
        return std::make_unique<WordReadingDeck>();
    case DeckKind::kanji_reading:
        return std::make_unique<KanjiReadingDeck>(provider);
    case DeckKind::kanji_keyword:
        return std::make_unique<KanjiKeywordDeck>();
    case DeckKind::kana_typing:
        return std::make_unique<KanaTypingDeck>();
    case DeckKind::romaji_entry:
        return std::make_unique<RomajiEntryDeck>();
    case DeckKind::katakana:
        return std::make_unique<KatakanaDeck>();
    case DeckKind::hiragana:
        return std::make_unique<HiraganaDeck>();
    case DeckKind::starter_vocabulary:
        return std::make_unique<StarterVocabularyDeck>();
    case DeckKind::grammar_form:
        return std::make_unique<GrammarFormDeck>();
    case DeckKind::verb_form:
        return std::make_unique<VerbFormDeck>();
    case DeckKind::grammar_primer:
        return std::make_unique<GrammarPrimerDeck>();
    case DeckKind::katakana_primer:
        return std::make_unique<KatakanaPrimerDeck>();
    case DeckKind::hiragana_primer:
        return std::make_unique<HiraganaPrimerDeck>();
    case DeckKind::kana_sound:
        return std::make_unique<KanaSoundDeck>();
    case DeckKind::kana_intro:
        return std::make_unique<KanaIntroDeck>();
    case DeckKind::katakana_fill:
        return std::make_unique<KatakanaFillDeck>();
    case DeckKind::loanword_fill:
        return std::make_unique<LoanwordFillDeck>();
    case DeckKind::hiragana_fill:
        return std::make_unique<HiraganaFillDeck>();
    }
    return nullptr;
}

// Builds each deck into its slot at once, before the next; true when every one exists.
bool build_decks(std::initializer_list<DeckStep> decks)
{
    bool all_built = true;
    for (const DeckStep& step : decks) {
        const KanjiKeywordDeck* keywords = current_decks.of<DeckKind::kanji_keyword>();
        const KanjiProvider* provider = step.kanji_gated && keywords ? keywords->kanji_provider() : nullptr;
        current_decks.set(step.kind, make_deck(step.kind, provider));
        all_built = all_built && current_decks.at(step.kind);
    }
    return all_built;
}

void pace_decks(std::initializer_list<DeckKind> paced)
{
    for (DeckKind kind : paced) {
        if (Deck* deck = current_decks.at(kind))
            deck->set_range_provider(encounter_builder.get());
    }
}

// The study-record book and the registries come with the book's part of the engine; until then
// no set-up can publish its material, and the session goes to its teardown.
bool publish_material() { return false; }

// The storyless pattern: a question deck and a second deck.
bool set_up_storyless(DeckKind question, DeckKind second)
{
    return build_decks({ { question }, { second } }) && publish_material();
}

// A hard mode of the storyless pattern: its builder paces the question deck.
bool set_up_storyless_with_builder(DeckKind question, DeckKind second, BuilderMaker builder)
{
    const bool built = build_decks({ { question }, { second } });
    encounter_builder = builder();
    if (!built)
        return false;
    pace_decks({ question });
    return publish_material();
}

// The story pattern: the decks in order, the kanji keyword deck first where there is one, then
// the builder (kept for the teardown even when a deck is missing), which paces its decks unless
// the session teaches the whole material.
bool set_up_story(const StorySetUp& set_up, Pacing pacing = Pacing::story)
{
    const bool built = build_decks(set_up.decks);
    encounter_builder = set_up.builder();
    if (!built || !encounter_builder)
        return false;
    if (pacing == Pacing::story)
        pace_decks(set_up.paced);
    return publish_material();
}

constexpr DeckKind kanji_keyword = DeckKind::kanji_keyword;
constexpr DeckKind katakana = DeckKind::katakana;
constexpr DeckKind hiragana = DeckKind::hiragana;
constexpr DeckKind kanji_reading = DeckKind::kanji_reading;
constexpr DeckKind special_reading = DeckKind::special_reading;
constexpr DeckKind regular_reading = DeckKind::regular_reading;
constexpr DeckKind special_meaning = DeckKind::special_meaning;
constexpr DeckKind regular_meaning = DeckKind::regular_meaning;
constexpr DeckKind unhinted_special = DeckKind::unhinted_special_reading;
constexpr DeckKind unhinted_regular = DeckKind::unhinted_regular_reading;
constexpr DeckKind kana_intro = DeckKind::kana_intro;
constexpr DeckKind kana_sound = DeckKind::kana_sound;
constexpr DeckKind katakana_fill = DeckKind::katakana_fill;
constexpr DeckKind hiragana_fill = DeckKind::hiragana_fill;
constexpr DeckKind loanword_fill = DeckKind::loanword_fill;
constexpr bool gated = true;

} // namespace

// Storyless pattern.

bool set_up_special_readings(int32_t, bool hard_mode)
{
    if (hard_mode)
        return set_up_storyless_with_builder(
            unhinted_special, hiragana_fill, make_builder<HardSpecialReadingsEncounterBuilder>);
    return set_up_storyless(unhinted_special, hiragana_fill);
}

bool set_up_regular_readings(int32_t, bool hard_mode)
{
    if (hard_mode)
        return set_up_storyless_with_builder(
            unhinted_regular, katakana_fill, make_builder<HardRegularReadingsEncounterBuilder>);
    return set_up_storyless(unhinted_regular, katakana_fill);
}

bool set_up_simphira(int32_t) { return set_up_storyless(DeckKind::starter_vocabulary, loanword_fill); }
bool set_up_gramform(int32_t) { return set_up_storyless(DeckKind::grammar_form, hiragana_fill); }
bool set_up_verbform(int32_t) { return set_up_storyless(DeckKind::verb_form, hiragana_fill); }
bool set_up_specread(int32_t) { return set_up_storyless(special_reading, hiragana_fill); }
bool set_up_compread(int32_t) { return set_up_storyless(regular_reading, katakana_fill); }
bool set_up_specmean(int32_t) { return set_up_storyless(special_meaning, hiragana_fill); }
bool set_up_compmean(int32_t) { return set_up_storyless(regular_meaning, katakana_fill); }
bool set_up_hiraroma(int32_t) { return set_up_storyless(hiragana, kana_sound); }
bool set_up_pureread(int32_t) { return set_up_storyless(DeckKind::word_reading, hiragana_fill); }
bool set_up_kataprmr(int32_t) { return set_up_storyless(DeckKind::katakana_primer, katakana_fill); }
bool set_up_hiraprmr(int32_t) { return set_up_storyless(DeckKind::hiragana_primer, hiragana_fill); }
bool set_up_gramprmr(int32_t) { return set_up_storyless(DeckKind::grammar_primer, hiragana_fill); }

bool set_up_kataroma(int32_t)
{
    if (!set_up_storyless(katakana, kana_sound))
        return false;
    // Made once the registry is published, and pacing no deck.
    encounter_builder = std::make_unique<KatakanaEncounterBuilder>();
    return true;
}

bool set_up_kanatype(int32_t)
{
    if (!set_up_storyless(DeckKind::kana_typing, kana_sound))
        return false;
    current_decks.of<DeckKind::kana_typing>()->set_ignores_input_mode(true);
    return true;
}

bool set_up_wapuro(int32_t)
{
    if (!set_up_storyless(DeckKind::romaji_entry, katakana_fill))
        return false;
    current_decks.of<DeckKind::romaji_entry>()->set_ignores_input_mode(true);
    return true;
}

// Story pattern.

bool set_up_language_basics(int32_t)
{
    return set_up_story({ { { DeckKind::starter_vocabulary }, { loanword_fill }, { DeckKind::grammar_form },
                              { DeckKind::verb_form } },
        make_builder<LanguageBasicsEncounterBuilder>, {} });
}

bool set_up_characters_and_readings(int32_t)
{
    return set_up_story({ { { kanji_keyword }, { katakana }, { hiragana }, { unhinted_special, gated },
                              { unhinted_regular, gated }, { kanji_reading, gated }, { kana_intro },
                              { kana_sound }, { katakana_fill }, { hiragana_fill } },
        make_builder<StandardWithKanaEncounterBuilder>,
        { katakana, hiragana, kanji_keyword, unhinted_special, kanji_reading } });
}

bool set_up_kanji_recognition(int32_t, bool, Pacing pacing)
{
    return set_up_story({ { { kanji_keyword }, { katakana }, { hiragana }, { special_reading, gated },
                              { regular_reading, gated }, { kanji_reading, gated }, { kana_intro },
                              { kana_sound }, { katakana_fill }, { hiragana_fill } },
                            make_builder<KanjiFirstEncounterBuilder>,
                            { kanji_keyword, special_reading, regular_reading, kanji_reading } },
        pacing);
}

bool set_up_kanji_and_readings(int32_t, bool hard_mode)
{
    return set_up_story({ { { kanji_keyword }, { unhinted_special, gated }, { unhinted_regular, gated },
                              { kanji_reading, gated }, { katakana_fill }, { hiragana_fill } },
        hard_mode ? make_builder<HardKanjiRecognitionEncounterBuilder>
                  : make_builder<StandardNoKanaEncounterBuilder>,
        { kanji_keyword, unhinted_special, kanji_reading } });
}

bool set_up_best_guess_readings(int32_t, bool hard_mode, Pacing pacing)
{
    return set_up_story({ { { kanji_reading }, { unhinted_special }, { unhinted_regular }, { hiragana_fill },
                              { katakana_fill }, { loanword_fill } },
                            hard_mode ? make_builder<HardKanjiReadingsEncounterBuilder>
                                      : make_builder<BestGuessReadingsEncounterBuilder>,
                            { unhinted_special, unhinted_regular, kanji_reading } },
        pacing);
}

bool set_up_normal_no_kana(int32_t)
{
    return set_up_story({ { { kanji_keyword }, { special_reading, gated }, { regular_reading, gated },
                              { kanji_reading, gated }, { katakana_fill }, { hiragana_fill } },
        make_builder<NoKanaEncounterBuilder>,
        { kanji_keyword, special_reading, regular_reading, kanji_reading } });
}

bool set_up_katakana_hiragana_kanji(int32_t)
{
    return set_up_story({ { { kanji_keyword }, { katakana }, { hiragana }, { special_reading, gated },
                              { regular_reading, gated }, { kana_intro }, { kana_sound }, { katakana_fill },
                              { hiragana_fill } },
        make_builder<KanaBeforeKanjiEncounterBuilder>,
        { katakana, hiragana, kanji_keyword, special_reading, regular_reading } });
}

bool set_up_easy_kana_first(int32_t)
{
    return set_up_story({ { { kanji_keyword }, { katakana }, { hiragana }, { special_meaning, gated },
                              { regular_meaning, gated }, { kana_intro }, { kana_sound }, { katakana_fill },
                              { hiragana_fill } },
        make_builder<EasyKanaBeforeKanjiEncounterBuilder>,
        { katakana, hiragana, kanji_keyword, special_meaning, regular_meaning } });
}

bool set_up_easy_sidekana(int32_t)
{
    return set_up_story({ { { kanji_keyword }, { katakana }, { hiragana }, { special_meaning, gated },
                              { regular_meaning, gated }, { kanji_reading, gated }, { kana_intro },
                              { kana_sound }, { katakana_fill }, { hiragana_fill } },
        make_builder<EasyKanjiFirstEncounterBuilder>,
        { kanji_keyword, special_meaning, regular_meaning, kanji_reading } });
}

bool set_up_easy_no_kana(int32_t)
{
    return set_up_story({ { { kanji_keyword }, { special_meaning, gated }, { regular_meaning, gated },
                              { kanji_reading, gated }, { katakana_fill }, { hiragana_fill } },
        make_builder<EasyNoKanaEncounterBuilder>,
        { kanji_keyword, special_meaning, regular_meaning, kanji_reading } });
}

void tear_down_decks()
{
    // The word decks that ask the kanji keyword deck about kanji go first (slot order).
    current_decks.destroy_all();
    encounter_builder.reset();
}
