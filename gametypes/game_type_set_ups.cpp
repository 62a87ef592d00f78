#include "gametypes/game_type_set_ups.h"

#include "battle/encounter_builder.h"
#include "battle/katakana_encounter_builder.h"
#include "battle/story_encounter_builders.h"
#include "learning/current_decks.h"
#include "learning/kana_decks.h"
#include "learning/kana_recognition_deck.h"
#include "learning/kana_word_decks.h"
#include "learning/kanji_decks.h"
#include "learning/story_registries.h"
#include "learning/study_record_book.h"
#include "learning/study_registry.h"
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
// the builder paces, the book's members in their order, and the story registry it fills with
// the main decks of categories 1 to 4.
struct StorySetUp {
    std::initializer_list<DeckStep> decks;
    BuilderMaker builder;
    std::initializer_list<DeckKind> paced;
    std::initializer_list<DeckKind> members;
    int registry;
    std::initializer_list<DeckKind> categories[source_group_count];
};

// The only owner of the running game's book; study_record_book points at it.
std::unique_ptr<StudyRecordBook> session_book;

void create_book()
{
    session_book = std::make_unique<StudyRecordBook>();
    study_record_book = session_book.get();
}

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

// The book takes its members in order, then reads and replays the study logs of the save
// number into their records; only then is it published for logging.
void index_book(int32_t save_number, std::initializer_list<DeckKind> members)
{
    study_record_book->set_log_save_number(save_number);
    for (DeckKind kind : members)
        study_record_book->add(current_decks.at(kind));
    study_record_book->index_decks();
    study_logger = study_record_book;
}

// The storyless pattern: a question deck and a second deck, in the storyless registry. A hard
// mode's builder paces the question deck.
bool set_up_storyless(int32_t save_number, DeckKind question, DeckKind second, BuilderMaker builder = nullptr)
{
    create_book();
    const bool built = build_decks({ { question }, { second } });
    if (builder) {
        encounter_builder = builder();
        pace_decks({ question });
    }
    if (!built)
        return false;
    index_book(save_number, { question, second });
    storyless_registry.set_question_deck(current_decks.at(question));
    storyless_registry.set_second_deck(current_decks.at(second));
    current_study_registry = &storyless_registry;
    return true;
}

// The story pattern: the decks in order, the kanji keyword deck first where there is one, then
// the builder (kept for the teardown even when a deck is missing), which paces its decks unless
// the session teaches the whole material; then the book, and the registry's lists emptied and
// filled with the main decks.
bool set_up_story(int32_t save_number, const StorySetUp& set_up, Pacing pacing = Pacing::story)
{
    create_book();
    const bool built = build_decks(set_up.decks);
    encounter_builder = set_up.builder();
    if (!built || !encounter_builder)
        return false;
    if (pacing == Pacing::story)
        pace_decks(set_up.paced);
    index_book(save_number, set_up.members);
    StoryStudyRegistry* registry = story_registries[set_up.registry];
    registry->clear_lists();
    for (int group = 0; group < source_group_count; ++group) {
        for (DeckKind kind : set_up.categories[group])
            registry->add_deck(static_cast<SourceGroup>(group), current_decks.at(kind));
    }
    current_study_registry = registry;
    return true;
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

bool set_up_special_readings(int32_t save_number, bool hard_mode)
{
    return set_up_storyless(save_number, unhinted_special, hiragana_fill,
        hard_mode ? make_builder<HardSpecialReadingsEncounterBuilder> : nullptr);
}

bool set_up_regular_readings(int32_t save_number, bool hard_mode)
{
    return set_up_storyless(save_number, unhinted_regular, katakana_fill,
        hard_mode ? make_builder<HardRegularReadingsEncounterBuilder> : nullptr);
}

bool set_up_simphira(int32_t save_number)
{
    return set_up_storyless(save_number, DeckKind::starter_vocabulary, loanword_fill);
}
bool set_up_gramform(int32_t save_number)
{
    return set_up_storyless(save_number, DeckKind::grammar_form, hiragana_fill);
}
bool set_up_verbform(int32_t save_number)
{
    return set_up_storyless(save_number, DeckKind::verb_form, hiragana_fill);
}
bool set_up_specread(int32_t save_number)
{
    return set_up_storyless(save_number, special_reading, hiragana_fill);
}
bool set_up_compread(int32_t save_number)
{
    return set_up_storyless(save_number, regular_reading, katakana_fill);
}
bool set_up_specmean(int32_t save_number)
{
    return set_up_storyless(save_number, special_meaning, hiragana_fill);
}
bool set_up_compmean(int32_t save_number)
{
    return set_up_storyless(save_number, regular_meaning, katakana_fill);
}
bool set_up_hiraroma(int32_t save_number) { return set_up_storyless(save_number, hiragana, kana_sound); }
bool set_up_pureread(int32_t save_number)
{
    return set_up_storyless(save_number, DeckKind::word_reading, hiragana_fill);
}
bool set_up_kataprmr(int32_t save_number)
{
    return set_up_storyless(save_number, DeckKind::katakana_primer, katakana_fill);
}
bool set_up_hiraprmr(int32_t save_number)
{
    return set_up_storyless(save_number, DeckKind::hiragana_primer, hiragana_fill);
}
bool set_up_gramprmr(int32_t save_number)
{
    return set_up_storyless(save_number, DeckKind::grammar_primer, hiragana_fill);
}

bool set_up_kataroma(int32_t save_number)
{
    if (!set_up_storyless(save_number, katakana, kana_sound))
        return false;
    // Made once the registry is published; it paces no deck.
    encounter_builder = std::make_unique<KatakanaEncounterBuilder>();
    return true;
}

// The two input drills take part in the questions whatever kana input mode the settings hold.
bool set_up_kanatype(int32_t save_number)
{
    if (!set_up_storyless(save_number, DeckKind::kana_typing, kana_sound))
        return false;
    current_decks.of<DeckKind::kana_typing>()->set_ignores_input_mode(true);
    return true;
}

bool set_up_wapuro(int32_t save_number)
{
    if (!set_up_storyless(save_number, DeckKind::romaji_entry, katakana_fill))
        return false;
    current_decks.of<DeckKind::romaji_entry>()->set_ignores_input_mode(true);
    return true;
}

// Story pattern.

bool set_up_language_basics(int32_t save_number)
{
    return set_up_story(save_number,
        { { { DeckKind::starter_vocabulary }, { loanword_fill }, { DeckKind::grammar_form },
              { DeckKind::verb_form } },
            make_builder<LanguageBasicsEncounterBuilder>, {},
            { DeckKind::starter_vocabulary, loanword_fill, DeckKind::grammar_form, DeckKind::verb_form }, 8,
            { { DeckKind::starter_vocabulary }, { DeckKind::verb_form }, { DeckKind::grammar_form }, {} } });
}

bool set_up_characters_and_readings(int32_t save_number)
{
    return set_up_story(save_number,
        { { { kanji_keyword }, { katakana }, { hiragana }, { unhinted_special, gated },
              { unhinted_regular, gated }, { kanji_reading, gated }, { kana_intro }, { kana_sound },
              { katakana_fill }, { hiragana_fill } },
            make_builder<StandardWithKanaEncounterBuilder>,
            // Not the unhinted regular readings.
            { katakana, hiragana, kanji_keyword, unhinted_special, kanji_reading },
            { katakana, hiragana, kanji_keyword, unhinted_special, unhinted_regular, kanji_reading,
                kana_sound, kana_intro, katakana_fill, hiragana_fill },
            5,
            { { katakana, hiragana, kanji_keyword }, { unhinted_special }, { unhinted_regular },
                { kanji_reading } } });
}

bool set_up_kanji_recognition(int32_t save_number, bool, Pacing pacing)
{
    return set_up_story(save_number,
        { { { kanji_keyword }, { katakana }, { hiragana }, { special_reading, gated },
              { regular_reading, gated }, { kanji_reading, gated }, { kana_intro }, { kana_sound },
              { katakana_fill }, { hiragana_fill } },
            make_builder<KanjiFirstEncounterBuilder>,
            { kanji_keyword, special_reading, regular_reading, kanji_reading },
            { katakana, hiragana, kanji_keyword, special_reading, regular_reading, kanji_reading, kana_sound,
                kana_intro, katakana_fill, hiragana_fill },
            4, { { kanji_keyword }, { hiragana, special_reading }, { katakana, regular_reading }, {} } },
        pacing);
}

bool set_up_kanji_and_readings(int32_t save_number, bool hard_mode)
{
    return set_up_story(save_number,
        { { { kanji_keyword }, { unhinted_special, gated }, { unhinted_regular, gated },
              { kanji_reading, gated }, { katakana_fill }, { hiragana_fill } },
            hard_mode ? make_builder<HardKanjiRecognitionEncounterBuilder>
                      : make_builder<StandardNoKanaEncounterBuilder>,
            { kanji_keyword, unhinted_special, kanji_reading },
            { kanji_keyword, unhinted_special, unhinted_regular, kanji_reading, katakana_fill,
                hiragana_fill },
            6, { { kanji_keyword }, { unhinted_special }, { unhinted_regular }, { kanji_reading } } });
}

bool set_up_best_guess_readings(int32_t save_number, bool hard_mode, Pacing pacing)
{
    return set_up_story(save_number,
        { { { kanji_reading }, { unhinted_special }, { unhinted_regular }, { hiragana_fill },
              { katakana_fill }, { loanword_fill } },
            hard_mode ? make_builder<HardKanjiReadingsEncounterBuilder>
                      : make_builder<BestGuessReadingsEncounterBuilder>,
            { unhinted_special, unhinted_regular, kanji_reading },
            { kanji_reading, unhinted_special, unhinted_regular, hiragana_fill, katakana_fill,
                loanword_fill },
            9, { { kanji_reading }, { unhinted_special }, { unhinted_regular }, {} } },
        pacing);
}

bool set_up_normal_no_kana(int32_t save_number)
{
    return set_up_story(save_number,
        { { { kanji_keyword }, { special_reading, gated }, { regular_reading, gated },
              { kanji_reading, gated }, { katakana_fill }, { hiragana_fill } },
            make_builder<NoKanaEncounterBuilder>,
            { kanji_keyword, special_reading, regular_reading, kanji_reading },
            { kanji_keyword, special_reading, regular_reading, kanji_reading, katakana_fill, hiragana_fill },
            3, { { kanji_keyword }, { special_reading }, { regular_reading }, {} } });
}

bool set_up_katakana_hiragana_kanji(int32_t save_number)
{
    return set_up_story(save_number,
        { { { kanji_keyword }, { katakana }, { hiragana }, { special_reading, gated },
              { regular_reading, gated }, { kana_intro }, { kana_sound }, { katakana_fill },
              { hiragana_fill } },
            make_builder<KanaBeforeKanjiEncounterBuilder>,
            { katakana, hiragana, kanji_keyword, special_reading, regular_reading },
            { katakana, hiragana, kanji_keyword, special_reading, regular_reading, kana_sound, kana_intro,
                katakana_fill, hiragana_fill },
            7, { { katakana, hiragana, kanji_keyword }, { special_reading }, { regular_reading }, {} } });
}

bool set_up_easy_kana_first(int32_t save_number)
{
    return set_up_story(save_number,
        { { { kanji_keyword }, { katakana }, { hiragana }, { special_meaning, gated },
              { regular_meaning, gated }, { kana_intro }, { kana_sound }, { katakana_fill },
              { hiragana_fill } },
            make_builder<EasyKanaBeforeKanjiEncounterBuilder>,
            { katakana, hiragana, kanji_keyword, special_meaning, regular_meaning },
            { katakana, hiragana, kanji_keyword, special_meaning, regular_meaning, kana_sound, kana_intro,
                katakana_fill, hiragana_fill },
            2, { { katakana, hiragana, kanji_keyword }, { special_meaning }, { regular_meaning }, {} } });
}

bool set_up_easy_sidekana(int32_t save_number)
{
    return set_up_story(save_number,
        { { { kanji_keyword }, { katakana }, { hiragana }, { special_meaning, gated },
              { regular_meaning, gated }, { kanji_reading, gated }, { kana_intro }, { kana_sound },
              { katakana_fill }, { hiragana_fill } },
            make_builder<EasyKanjiFirstEncounterBuilder>,
            { kanji_keyword, special_meaning, regular_meaning, kanji_reading },
            { katakana, hiragana, kanji_keyword, special_meaning, regular_meaning, kanji_reading, kana_sound,
                kana_intro, katakana_fill, hiragana_fill },
            1, { { kanji_keyword }, { hiragana, special_meaning }, { katakana, regular_meaning }, {} } });
}

bool set_up_easy_no_kana(int32_t save_number)
{
    return set_up_story(save_number,
        { { { kanji_keyword }, { special_meaning, gated }, { regular_meaning, gated },
              { kanji_reading, gated }, { katakana_fill }, { hiragana_fill } },
            make_builder<EasyNoKanaEncounterBuilder>,
            { kanji_keyword, special_meaning, regular_meaning, kanji_reading },
            { kanji_keyword, special_meaning, regular_meaning, kanji_reading, katakana_fill, hiragana_fill },
            0, { { kanji_keyword }, { special_meaning }, { regular_meaning }, {} } });
}

void tear_down_decks()
{
    // Nothing may reach the session's decks once they are gone.
    study_logger = nullptr;
    current_study_registry = nullptr;
    clear_study_registries();
    study_record_book = nullptr;
    session_book.reset();
    // The word decks that ask the kanji keyword deck about kanji go before it (slot order).
    current_decks.destroy_all();
    encounter_builder.reset();
}
