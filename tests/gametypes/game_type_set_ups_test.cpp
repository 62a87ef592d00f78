/*
 * Runs the set-up functions behind rows of game_type_rows and checks what they publish through
 * globals: the deck slots, the encounter builder, the record book with its logger pointer, and the
 * study registry. The tests mostly find a row by its title, call set_up(-1), and compare deck
 * slots as DeckKind values, so the expected results can be written as tables. These globals
 * outlive a test, so a finished session goes through tear_down_decks() before the next set-up, and
 * the fixture clears both before and after each test. The cases cover story game types, storyless
 * twins of story types, and storyless types with just two decks.
 */
#include "gametypes/game_type_set_ups.h"

#include "battle/katakana_encounter_builder.h"
#include "battle/story_encounter_builders.h"
#include "gametypes/game_types.h"
#include "learning/current_decks.h"
#include "learning/kana_decks.h"
#include "learning/story_registries.h"
#include "learning/study_record_book.h"
#include "learning/study_registry.h"
#include "tests/battle/encounter_fixtures.h"
#include "tests/support/player_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <typeindex>

namespace {

// Shared helpers that translate between deck pointers and DeckKind. The set-returning ones drop
// order, so they answer which decks exist but not in what sequence; categories_of keeps the order.
class GameTypeSetUps : public testing::Test {
protected:
    void SetUp() override
    {
        reset_encounter_environment();
        tear_down_decks();
    }
    // A failing ASSERT leaves a test body at once and skips the tear_down_decks() further down, so
    // whatever is still up has to be cleared here. The two steps run in the reverse order of
    // SetUp.
    void TearDown() override
    {
        tear_down_decks();
        reset_encounter_environment();
    }

    // The main decks of a story registry's four categories, as deck kinds.
    static std::vector<std::vector<DeckKind>> categories_of(StoryStudyRegistry& registry)
    {
        // There is one list for each source group even when it stays empty. An expected table must
        // therefore spell out its empty groups: "Original Easy Mode" fills three and ends with {}.
        std::vector<std::vector<DeckKind>> kinds(source_group_count);
        for (int group = 0; group < source_group_count; ++group) {
            for (Deck* deck : registry.main_decks(static_cast<SourceGroup>(group)))
                kinds[group].push_back(kind_of(deck));
        }
        return kinds;
    }
    // Searches the slots for the same pointer and returns the index of the match as the kind. Pass
    // a real deck, since a null pointer would compare equal to the first empty slot.
    static DeckKind kind_of(const Deck* deck)
    {
        for (int k = 0; k < deck_kind_count; ++k) {
            if (current_decks.at(static_cast<DeckKind>(k)) == deck)
                return static_cast<DeckKind>(k);
        }
        // ADD_FAILURE records the failure and carries on, which is needed here because the ASSERT
        // macros work only in functions returning void. The value returned afterwards just
        // satisfies the signature; the test has already failed.
        ADD_FAILURE() << "a deck of no slot";
        return DeckKind::hiragana_syllable;
    }
    // Everything a set-up published is gone.
    static void expect_torn_down()
    {
        // EXPECT rather than ASSERT, so one run reports each global that was left set and not just
        // the first.
        EXPECT_TRUE(current_decks.empty());
        EXPECT_FALSE(encounter_builder);
        EXPECT_EQ(study_record_book, nullptr);
        // The logger is a second pointer to the record book while a session is up, so clearing
        // study_record_book alone would not be enough.
        EXPECT_EQ(study_logger, nullptr);
        EXPECT_EQ(current_study_registry, nullptr);
    }

    // As a fixture member it is constructed before SetUp and destroyed after TearDown, so it
    // exists through both rounds of clean-up as well as the test body.
    PlayerFolder folder;

    // The match is exact, so a title in the case tables has to agree with its row in every
    // character, spaces and brackets included. An unknown title fails the test and falls back to
    // the first row, because a reference must refer to something.
    static const GameTypeRow& row_titled(const char* title)
    {
        for (const GameTypeRow& row : game_type_rows) {
            if (std::strcmp(row.title, title) == 0)
                return row;
        }
        ADD_FAILURE() << "no game type " << title;
        return game_type_rows[0];
    }
    // A slot counts as built when its pointer is not null.
    static std::set<DeckKind> built_kinds()
    {
        std::set<DeckKind> kinds;
        for (int k = 0; k < deck_kind_count; ++k) {
            if (current_decks.at(static_cast<DeckKind>(k)))
                kinds.insert(static_cast<DeckKind>(k));
        }
        return kinds;
    }
    // Collects the decks that have a range provider and also checks that each provider is the
    // current encounter builder. With no builder, get() is null, so a deck that still had a
    // provider would fail that check.
    static std::set<DeckKind> paced_kinds()
    {
        std::set<DeckKind> kinds;
        for (int k = 0; k < deck_kind_count; ++k) {
            const Deck* deck = current_decks.at(static_cast<DeckKind>(k));
            if (deck && deck->provider()) {
                EXPECT_EQ(deck->provider(), encounter_builder.get());
                kinds.insert(static_cast<DeckKind>(k));
            }
        }
        return kinds;
    }
};

using K = DeckKind;

// Each case is one row of the story games, plus the two hard modes that use the storyless
// registry. The table is the specification: a change to a set-up's decks, pacing or categories
// needs the matching change here.
TEST_F(GameTypeSetUps, EveryStoryGameTypeBuildsItsBuilderAndPacesItsDecks)
{
    const struct {
        const char* title;
        // std::type_info cannot be copied or stored by value, so the expected class is kept as a
        // type_index.
        std::type_index builder;
        std::set<DeckKind> decks;
        // Always a subset of decks. A deck may be built yet unpaced: "Normal (kanji first)" builds
        // katakana and hiragana but leaves both out of this set.
        std::set<DeckKind> paced;
        // Used as an index into story_registries. Two game types may share a registry: both rows
        // with 6 expect the same decks, pacing and categories and differ only in their builder,
        // and the same holds for the two rows with 9.
        int registry; // -1: the storyless registry
        // Compared list by list and in order, so { katakana, hiragana } is not the same as {
        // hiragana, katakana }. A paced deck need not appear: "Normal (kanji first)" paces
        // kanji_reading but has it in no category. Rows with registry -1 leave this empty because
        // it is not compared for them.
        std::vector<std::vector<DeckKind>> categories;
    } cases[] = {
        { "Original Easy Mode", typeid(LanguageBasicsEncounterBuilder),
            { K::starter_vocabulary, K::loanword_fill, K::grammar_form, K::verb_form }, {}, 8,
            { { K::starter_vocabulary }, { K::verb_form }, { K::grammar_form }, {} } },
        { "Standard (with kana)", typeid(StandardWithKanaEncounterBuilder),
            { K::kanji_keyword, K::katakana, K::hiragana, K::unhinted_special_reading,
                K::unhinted_regular_reading, K::kanji_reading, K::kana_intro, K::kana_sound, K::katakana_fill,
                K::hiragana_fill },
            // The unhinted regular readings have no range provider.
            { K::katakana, K::hiragana, K::kanji_keyword, K::unhinted_special_reading, K::kanji_reading }, 5,
            { { K::katakana, K::hiragana, K::kanji_keyword }, { K::unhinted_special_reading },
                { K::unhinted_regular_reading }, { K::kanji_reading } } },
        { "Normal (kanji first)", typeid(KanjiFirstEncounterBuilder),
            { K::kanji_keyword, K::katakana, K::hiragana, K::special_reading, K::regular_reading,
                K::kanji_reading, K::kana_intro, K::kana_sound, K::katakana_fill, K::hiragana_fill },
            { K::kanji_keyword, K::special_reading, K::regular_reading, K::kanji_reading }, 4,
            { { K::kanji_keyword }, { K::hiragana, K::special_reading }, { K::katakana, K::regular_reading },
                {} } },
        { "Standard (no kana)", typeid(StandardNoKanaEncounterBuilder),
            { K::kanji_keyword, K::unhinted_special_reading, K::unhinted_regular_reading, K::kanji_reading,
                K::katakana_fill, K::hiragana_fill },
            { K::kanji_keyword, K::unhinted_special_reading, K::kanji_reading }, 6,
            { { K::kanji_keyword }, { K::unhinted_special_reading }, { K::unhinted_regular_reading },
                { K::kanji_reading } } },
        { "Hard Mode - Kanji Recognition", typeid(HardKanjiRecognitionEncounterBuilder),
            { K::kanji_keyword, K::unhinted_special_reading, K::unhinted_regular_reading, K::kanji_reading,
                K::katakana_fill, K::hiragana_fill },
            { K::kanji_keyword, K::unhinted_special_reading, K::kanji_reading }, 6,
            { { K::kanji_keyword }, { K::unhinted_special_reading }, { K::unhinted_regular_reading },
                { K::kanji_reading } } },
        { "Hard (kanji best-guess readings)", typeid(BestGuessReadingsEncounterBuilder),
            { K::kanji_reading, K::unhinted_special_reading, K::unhinted_regular_reading, K::hiragana_fill,
                K::katakana_fill, K::loanword_fill },
            { K::unhinted_special_reading, K::unhinted_regular_reading, K::kanji_reading }, 9,
            { { K::kanji_reading }, { K::unhinted_special_reading }, { K::unhinted_regular_reading }, {} } },
        { "Hard Mode - Best-Guess Kanji Readings", typeid(HardKanjiReadingsEncounterBuilder),
            { K::kanji_reading, K::unhinted_special_reading, K::unhinted_regular_reading, K::hiragana_fill,
                K::katakana_fill, K::loanword_fill },
            { K::unhinted_special_reading, K::unhinted_regular_reading, K::kanji_reading }, 9,
            { { K::kanji_reading }, { K::unhinted_special_reading }, { K::unhinted_regular_reading }, {} } },
        { "Normal (no kana intro)", typeid(NoKanaEncounterBuilder),
            { K::kanji_keyword, K::special_reading, K::regular_reading, K::kanji_reading, K::katakana_fill,
                K::hiragana_fill },
            { K::kanji_keyword, K::special_reading, K::regular_reading, K::kanji_reading }, 3,
            { { K::kanji_keyword }, { K::special_reading }, { K::regular_reading }, {} } },
        { "Normal (kana before kanji)", typeid(KanaBeforeKanjiEncounterBuilder),
            { K::kanji_keyword, K::katakana, K::hiragana, K::special_reading, K::regular_reading,
                K::kana_intro, K::kana_sound, K::katakana_fill, K::hiragana_fill },
            { K::katakana, K::hiragana, K::kanji_keyword, K::special_reading, K::regular_reading }, 7,
            { { K::katakana, K::hiragana, K::kanji_keyword }, { K::special_reading }, { K::regular_reading },
                {} } },
        { "Easy (kana before kanji)", typeid(EasyKanaBeforeKanjiEncounterBuilder),
            { K::kanji_keyword, K::katakana, K::hiragana, K::special_meaning, K::regular_meaning,
                K::kana_intro, K::kana_sound, K::katakana_fill, K::hiragana_fill },
            { K::katakana, K::hiragana, K::kanji_keyword, K::special_meaning, K::regular_meaning }, 2,
            { { K::katakana, K::hiragana, K::kanji_keyword }, { K::special_meaning }, { K::regular_meaning },
                {} } },
        { "Easy (kanji first)", typeid(EasyKanjiFirstEncounterBuilder),
            { K::kanji_keyword, K::katakana, K::hiragana, K::special_meaning, K::regular_meaning,
                K::kanji_reading, K::kana_intro, K::kana_sound, K::katakana_fill, K::hiragana_fill },
            { K::kanji_keyword, K::special_meaning, K::regular_meaning, K::kanji_reading }, 1,
            { { K::kanji_keyword }, { K::hiragana, K::special_meaning }, { K::katakana, K::regular_meaning },
                {} } },
        { "Easy (no kana intro)", typeid(EasyNoKanaEncounterBuilder),
            { K::kanji_keyword, K::special_meaning, K::regular_meaning, K::kanji_reading, K::katakana_fill,
                K::hiragana_fill },
            { K::kanji_keyword, K::special_meaning, K::regular_meaning, K::kanji_reading }, 0,
            { { K::kanji_keyword }, { K::special_meaning }, { K::regular_meaning }, {} } },
        { "Hard Mode - Special Word Readings", typeid(HardSpecialReadingsEncounterBuilder),
            { K::unhinted_special_reading, K::hiragana_fill }, { K::unhinted_special_reading }, -1, {} },
        { "Hard Mode - Regular Reading Words", typeid(HardRegularReadingsEncounterBuilder),
            { K::unhinted_regular_reading, K::katakana_fill }, { K::unhinted_regular_reading }, -1, {} },
    };
    for (const auto& c : cases) {
        // Twice, as two sessions of one program run: each deck is listed once.
        for (int session = 0; session < 2; ++session) {
            // ASSERT here and on the next line, because the checks below dereference the builder
            // and the record book.
            ASSERT_TRUE(row_titled(c.title).set_up(-1)) << c.title;
            ASSERT_TRUE(encounter_builder) << c.title;
            // typeid on the dereferenced pointer gives the object's dynamic type. The comparison
            // is exact, so a base or derived class of the expected builder would fail.
            EXPECT_EQ(std::type_index(typeid(*encounter_builder)), c.builder) << c.title;
            EXPECT_EQ(built_kinds(), c.decks) << c.title;
            EXPECT_EQ(paced_kinds(), c.paced) << c.title;
            ASSERT_NE(study_record_book, nullptr);
            EXPECT_EQ(study_logger, study_record_book);
            // Catches members left over from the first session: "Original Easy Mode" has 4 decks,
            // so a book that still held the earlier ones would count 8 the second time round.
            EXPECT_EQ(study_record_book->count(), static_cast<int>(c.decks.size())) << c.title;
            if (c.registry < 0) {
                EXPECT_EQ(current_study_registry, &storyless_registry) << c.title;
            } else {
                // Checks the pointer before the categories are read, so that a wrong registry
                // stops the test instead of producing a confusing list mismatch.
                ASSERT_EQ(current_study_registry, story_registries[c.registry]) << c.title;
                EXPECT_EQ(categories_of(*story_registries[c.registry]), c.categories) << c.title;
            }
            tear_down_decks();
            expect_torn_down();
        }
    }
    // The book's members keep the set-up's order: the kana decks first here.
    ASSERT_TRUE(set_up_characters_and_readings(-1));
    // The sets above cannot show order, so this list pins it down: kana_sound comes before
    // kana_intro, and the two fill decks come last. This session is left up for TearDown to clear.
    const DeckKind members[] = { K::katakana, K::hiragana, K::kanji_keyword, K::unhinted_special_reading,
        K::unhinted_regular_reading, K::kanji_reading, K::kana_sound, K::kana_intro, K::katakana_fill,
        K::hiragana_fill };
    // The bound is the length of members; change both together.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(study_record_book->member(i), current_decks.at(members[i])) << i;
}

// Sets up a story game and then its storyless counterpart. Both must have the same builder class
// and the same decks, but in the storyless one no deck may have a provider limiting it.
TEST_F(GameTypeSetUps, StorylessSessionsTeachTheWholeMaterial)
{
    const struct {
        const char* storyless;
        const char* story;
        std::type_index builder;
    } cases[] = {
        { "Storyless: Kanji Recognition", "Normal (kanji first)", typeid(KanjiFirstEncounterBuilder) },
        { "Storyless: Best-Guess Kanji Readings", "Hard (kanji best-guess readings)",
            typeid(BestGuessReadingsEncounterBuilder) },
    };
    // A storyless hero stays at stage 0; its decks still reach every item.
    set_story_stage(0);
    for (const auto& c : cases) {
        ASSERT_TRUE(row_titled(c.story).set_up(-1));
        // Kinds are kept, not pointers, because these decks are torn down before the storyless
        // ones are built.
        const std::set<DeckKind> story_decks = built_kinds();
        // Shows that the story version does pace some decks, so the empty set expected below marks
        // a real difference between the two.
        EXPECT_FALSE(paced_kinds().empty());
        tear_down_decks();

        ASSERT_TRUE(row_titled(c.storyless).set_up(-1));
        ASSERT_TRUE(encounter_builder) << c.storyless;
        EXPECT_EQ(std::type_index(typeid(*encounter_builder)), c.builder) << c.storyless;
        EXPECT_EQ(built_kinds(), story_decks) << c.storyless;
        EXPECT_TRUE(paced_kinds().empty()) << c.storyless;
        // kanji_reading serves as the sample because both pairs of game types build it.
        Deck* deck = current_decks.at(K::kanji_reading);
        EXPECT_FALSE(deck->has_range_b());
        // Without a second range the upper bound falls back to the number of active items, so the
        // whole deck is within reach even at stage 0.
        EXPECT_EQ(deck->range_b_high(), deck->active_count());
        tear_down_decks();
    }
}

// Each of these game types has exactly one question deck and one second deck, and both the
// storyless registry and the record book must list them in that order.
TEST_F(GameTypeSetUps, StorylessPatternSetUpsBuildTwoDecksAndNoBuilder)
{
    const struct {
        const char* title;
        // The order matters: question is expected as member 0 of the record book and second as
        // member 1. Second decks repeat between rows, kana_sound and hiragana_fill twice each.
        DeckKind question, second;
    } cases[] = {
        { "Storyless: Unhinted Special Readings", K::unhinted_special_reading, K::hiragana_fill },
        { "Storyless: Unhinted Regular Readings", K::unhinted_regular_reading, K::katakana_fill },
        { "Storyless: Starter Vocabulary", K::starter_vocabulary, K::loanword_fill },
        { "Storyless: Hiragana Word Primer", K::hiragana_primer, K::hiragana_fill },
        { "Storyless: Katakana", K::katakana, K::kana_sound },
        { "Storyless: Kana Touchtyping", K::kana_typing, K::kana_sound },
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(row_titled(c.title).set_up(-1)) << c.title;
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(built_kinds(), (std::set<DeckKind> { c.question, c.second })) << c.title;
        EXPECT_TRUE(paced_kinds().empty()) << c.title;
        EXPECT_EQ(current_study_registry, &storyless_registry) << c.title;
        EXPECT_EQ(storyless_registry.question_deck(), current_decks.at(c.question)) << c.title;
        EXPECT_EQ(storyless_registry.second_deck(), current_decks.at(c.second)) << c.title;
        EXPECT_EQ(study_record_book->member(0), current_decks.at(c.question)) << c.title;
        EXPECT_EQ(study_record_book->member(1), current_decks.at(c.second)) << c.title;
        // Only "Storyless: Katakana" has a builder, and it paces no deck.
        if (c.question == K::katakana) {
            ASSERT_TRUE(encounter_builder) << c.title;
            EXPECT_EQ(std::type_index(typeid(*encounter_builder)),
                std::type_index(typeid(KatakanaEncounterBuilder)));
        } else {
            EXPECT_FALSE(encounter_builder) << c.title;
        }
        tear_down_decks();
        expect_torn_down();
        // expect_torn_down() looks only at the shared globals, so the registry's own deck pointer
        // is checked separately.
        EXPECT_EQ(storyless_registry.question_deck(), nullptr);
    }
    // The input drills take part whatever the kana input mode.
    ASSERT_TRUE(set_up_kanatype(-1));
    EXPECT_TRUE(current_decks.of<DeckKind::kana_typing>()->ignores_input_mode());
    tear_down_decks();
    ASSERT_TRUE(set_up_wapuro(-1));
    EXPECT_TRUE(current_decks.of<DeckKind::romaji_entry>()->ignores_input_mode());
    // Safe with nothing built, and twice.
    tear_down_decks();
    // The call before this one takes down the romaji_entry session, which makes this second call
    // the one that runs with nothing built.
    tear_down_decks();
    expect_torn_down();
}

} // namespace
