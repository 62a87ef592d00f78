#pragma once

#include "gametypes/encounter_builder_classes.h"
#include "learning/current_decks.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Deck;
class KanjiProvider;

// How every set-up builds a game type's study material: the book, the decks, the encounter
// builder, the registry they are published in, and the teardown that frees them again.

// What a set-up builds its decks and its builder with. Either may answer null, and the set-up
// then fails.
struct SetUpMakers {
    std::unique_ptr<Deck> (*deck)(DeckKind kind, const KanjiProvider* provider);
    std::unique_ptr<EncounterBuilder> (*builder)(EncounterBuilderClass builder_class);
};

// A new deck of the kind's class; the provider reaches only the kanji-gated word decks.
std::unique_ptr<Deck> make_deck(DeckKind kind, const KanjiProvider* provider);
// The makers of the game: every deck and every builder is built.
inline constexpr SetUpMakers game_makers = { make_deck, make_encounter_builder };

// A set-up of two decks in the storyless registry: the question deck and the second deck.
struct StorylessSetUp {
    DeckKind question_deck;
    DeckKind second_deck;
    // Built in hard mode only, as the question deck's range provider.
    EncounterBuilderClass hard_mode_builder = EncounterBuilderClass::none;
    // Built once the registry is published; it paces no deck.
    EncounterBuilderClass unlinked_builder = EncounterBuilderClass::none;
    // The question deck takes part in the questions whatever kana input mode the settings hold.
    bool question_ignores_input_mode = false;
};

// A deck of a story-pattern set-up; a kanji-gated one asks the kanji keyword deck which words
// the player may be asked.
struct StoryDeck {
    DeckKind kind;
    bool kanji_gated = false;
};

constexpr int category_count = 4;

// A set-up of several decks in one of the story registries.
struct StorySetUp {
    int registry; // 0 to 9
    // In the order they are built, the kanji keyword deck first where there is one.
    std::vector<StoryDeck> construction;
    EncounterBuilderClass builder;
    EncounterBuilderClass hard_mode_builder;
    // The decks whose range provider the builder becomes.
    std::vector<DeckKind> paced;
    // The members of the book, in the order its pickers consult them.
    std::vector<DeckKind> members;
    // Per category (1 to 4 at 0 to 3), the decks of its deck list and first source list.
    std::array<std::vector<DeckKind>, category_count> categories;
};

// Whether the builder of a story-pattern set-up paces its decks. A storyless game type that
// borrows the pattern teaches all its material: its hero never leaves the first story stage,
// whose ranges would hold it to the first few kanji.
enum class Pacing { story, whole_material };

// Build, read the logs into, and publish the material of a set-up for the save number (-1 for
// none). False when the book, a deck or (story pattern) the builder is missing: nothing is
// published then, and what was built waits for tear_down_decks. Called only while every
// session global is null.
[[nodiscard]] bool set_up_storyless_pattern(const StorylessSetUp& set_up, int32_t save_number, bool hard_mode,
    const SetUpMakers& makers = game_makers);
[[nodiscard]] bool set_up_story_pattern(const StorySetUp& set_up, int32_t save_number, bool hard_mode,
    Pacing pacing, const SetUpMakers& makers = game_makers);

// Frees whatever a set-up built (the book, every deck in slot order, the builder), empties the
// registries' lists, and clears every session global. Safe after a failed set-up and twice.
void tear_down_decks();
