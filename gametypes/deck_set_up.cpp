/*
 * Builds, publishes and frees the study material of a running game. Both set-ups make the book,
 * the decks and any builder that paces them, and only after a check for null do they read the logs
 * and set study_logger and current_study_registry. The parts refer to each other by raw pointer,
 * while session_book, the deck slots and encounter_builder own them. tear_down_decks therefore
 * clears the shared pointers first and frees the owners after.
 */
#include "gametypes/deck_set_up.h"

#include "learning/kana_decks.h"
#include "learning/kana_recognition_deck.h"
#include "learning/kana_word_decks.h"
#include "learning/kanji_decks.h"
#include "learning/story_registries.h"
#include "learning/study_logger.h"
#include "learning/study_record_book.h"
#include "learning/study_registry.h"
#include "learning/vocabulary_decks.h"
#include "learning/word_decks.h"

namespace {

// The only owner of the running game's book; study_record_book points at it.
std::unique_ptr<StudyRecordBook> session_book;

StudyRecordBook* create_book()
{
    session_book = std::make_unique<StudyRecordBook>();
    study_record_book = session_book.get();
    return study_record_book;
}

// The deck's slot is written as soon as the deck exists, so a failed set-up leaves it to the
// teardown.
Deck* create_deck(DeckKind kind, const KanjiProvider* provider, const SetUpMakers& makers)
{
    std::unique_ptr<Deck> deck = makers.deck(kind, provider);
    // Taken before the move, which leaves `deck` empty. When the maker answers null, the caller
    // gets null here and reports the failure once its other parts are made.
    Deck* const built = deck.get();
    current_decks.set(kind, std::move(deck));
    return built;
}

// encounter_builder owns a single builder: a further call replaces the one before, so no deck may
// still be paced by that one.
EncounterBuilder* create_builder(EncounterBuilderClass builder_class, const SetUpMakers& makers)
{
    encounter_builder = makers.builder(builder_class);
    return encounter_builder.get();
}

// The save number is set before the first deck is added, and the decks are indexed once, after the
// last. The order of `members` is the order in which the book gets them.
void read_logs_into(StudyRecordBook& book, int32_t save_number, const std::vector<Deck*>& members)
{
    book.set_log_save_number(save_number);
    for (Deck* member : members)
        book.add(member);
    book.index_decks();
}

}

std::unique_ptr<Deck> make_deck(DeckKind kind, const KanjiProvider* provider)
{
    // The kanji keyword deck is made without a provider because it is the source of the one the
    // gated decks receive.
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
    // Reached only by a value that matches no case; the set-up takes the null as a failed deck.
    return nullptr;
}

bool set_up_storyless_pattern(
    const StorylessSetUp& set_up, int32_t save_number, bool hard_mode, const SetUpMakers& makers)
{
    StudyRecordBook* const book = create_book();
    Deck* const question = create_deck(set_up.question_deck, nullptr, makers);
    Deck* const second = create_deck(set_up.second_deck, nullptr, makers);
    // The builder is made after the question deck, which has to exist to be given its range
    // provider. Outside hard mode the question deck gets no range provider here.
    if (hard_mode && set_up.hard_mode_builder != EncounterBuilderClass::none) {
        EncounterBuilder* const builder = create_builder(set_up.hard_mode_builder, makers);
        if (question)
            question->set_range_provider(builder);
    }
    // Checked only after both decks have been tried, and before the registry or the logger is
    // touched, so a failure publishes nothing.
    if (!book || !question || !second)
        return false;

    read_logs_into(*book, save_number, { question, second });
    current_study_registry = &storyless_registry;
    study_logger = book;
    storyless_registry.set_question_deck(question);
    storyless_registry.set_second_deck(second);

    // Only these two deck classes have the switch. For a question deck of another class both casts
    // give null and the setting has no effect.
    if (set_up.question_ignores_input_mode) {
        if (auto* typing = dynamic_cast<KanaTypingDeck*>(question))
            typing->set_ignores_input_mode(true);
        if (auto* entry = dynamic_cast<RomajiEntryDeck*>(question))
            entry->set_ignores_input_mode(true);
    }
    // The result is dropped because no deck is linked to this builder; the set-up succeeds whether
    // or not one was made.
    if (set_up.unlinked_builder != EncounterBuilderClass::none)
        (void)create_builder(set_up.unlinked_builder, makers);
    return true;
}

bool set_up_story_pattern(
    const StorySetUp& set_up, int32_t save_number, bool hard_mode, Pacing pacing, const SetUpMakers& makers)
{
    StudyRecordBook* const book = create_book();
    bool decks_built = true;
    for (const StoryDeck& deck : set_up.construction) {
        // Looked up anew for each deck, since the slot is filled only once the keyword deck's own
        // turn has passed. With kanji_keyword first and a gated special_reading second, the first
        // pass finds no keyword deck and the second passes its provider on; a gated deck built
        // ahead of it would get null.
        const KanjiKeywordDeck* const keywords = current_decks.of<DeckKind::kanji_keyword>();
        const KanjiProvider* const provider
            = deck.kanji_gated && keywords ? keywords->kanji_provider() : nullptr;
        if (!create_deck(deck.kind, provider, makers))
            decks_built = false;
    }
    // One builder is made, of the class for the mode. Here a null one fails the set-up, so with
    // game_makers the chosen class must not be `none`.
    EncounterBuilder* const builder
        = create_builder(hard_mode ? set_up.hard_mode_builder : set_up.builder, makers);
    if (!book || !decks_built || !builder)
        return false;

    // Each paced kind must also be in `construction`, as its slot is dereferenced here. With
    // Pacing::whole_material the builder still exists, but no deck is given it as range provider.
    if (pacing == Pacing::story) {
        for (const DeckKind kind : set_up.paced)
            current_decks.at(kind)->set_range_provider(builder);
    }
    std::vector<Deck*> members;
    for (const DeckKind kind : set_up.members)
        members.push_back(current_decks.at(kind));
    read_logs_into(*book, save_number, members);
    study_logger = book;

    StoryStudyRegistry& registry = *story_registries[set_up.registry];
    // Emptied first, so the lists end up with this set-up's decks alone.
    registry.clear_lists();
    // The index doubles as the SourceGroup value: category 1 sits at index 0 and its decks are
    // added under the group of value 0. A kind listed in two categories is added to both.
    for (int category = 0; category < category_count; ++category) {
        for (const DeckKind kind : set_up.categories[static_cast<size_t>(category)])
            registry.add_deck(static_cast<SourceGroup>(category), current_decks.at(kind));
    }
    // Set last, when the lists are already filled.
    current_study_registry = &registry;
    return true;
}

void tear_down_decks()
{
    // Nothing may point into the material once it is gone.
    study_logger = nullptr;
    current_study_registry = nullptr;
    clear_study_registries();

    study_record_book = nullptr;
    // The book goes before the decks, whose pointers it was given.
    session_book.reset();
    // Slot order destroys the word decks that ask the kanji keyword deck before it.
    current_decks.destroy_all();
    // The builder goes after the decks, since they may hold it as their range provider.
    encounter_builder.reset();
}
