// The set-ups of the 33 game types: the decks, book, builder and registry each one builds and
// publishes, the failures that publish nothing, and the teardown that leaves no session global
// behind.

#include "battle/katakana_encounter_builder.h"
#include "battle/story_encounter_builders.h"
#include "gametypes/deck_set_up.h"
#include "gametypes/game_type_registry.h"
#include "gametypes/game_type_set_ups.h"
#include "learning/deck.h"
#include "learning/kana_decks.h"
#include "learning/story_registries.h"
#include "learning/study_log_line.h"
#include "learning/study_logger.h"
#include "learning/study_record_book.h"
#include "learning/study_registry.h"
#include "tests/learning/learning_fixtures.h"
#include "tests/support/player_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using B = EncounterBuilderClass;

// Lies outside the story registry numbers, which start at 0, so it can share a field with them.
constexpr int storyless = -1;

// What one game type's set-up builds, as its deck ids. "simphira" names both the starter
// vocabulary (1,065 items) and the hiragana primer (103 items).
struct Expected {
    // The key of the row: the test finds the expectation by comparing this with the game type's
    // title, so a renamed title has to be changed here as well.
    const char* title;
    const char* decks; // in the order they are built
    const char* members; // of the book, in order
    // B::none means that the set-up leaves encounter_builder null.
    B builder;
    // A builder can exist while this is empty, as for "Storyless: Katakana"; then no deck may have
    // a provider.
    const char* paced; // the decks whose range provider the builder is
    // Independent of paced: in "Standard (with kana)" nhcomprd is gated but not paced, so it has
    // one filter and no provider.
    const char* gated; // the word decks built with the kanji keyword deck's provider
    // The value storyless describes the registry, not the kind of game type: the hard modes for
    // special and regular readings are story types that publish the storyless registry.
    int registry; // storyless, or the story registry's number
    // Storyless: the question deck and the second deck. Story: each category's deck list.
    const char* lists[4];
    // Left out in most rows, where it defaults to false; only the touchtyping and romaji entry
    // rows set it.
    bool ignores_input_mode = false;
};

// The order of the rows is free, because they are looked up by title. Where decks and members
// differ, as in "Standard (with kana)", the keyword deck is built first, since the gated decks
// take its provider, but it comes third in the book.
const Expected expected_set_ups[] = {
    { "Storyless: Unhinted Special Readings", "nhspecrd hirafill", "nhspecrd hirafill", B::none, "", "",
        storyless, { "nhspecrd", "hirafill" } },
    { "Hard Mode - Special Word Readings", "nhspecrd hirafill", "nhspecrd hirafill", B::hard_special_readings,
        "nhspecrd", "", storyless, { "nhspecrd", "hirafill" } },
    { "Storyless: Unhinted Regular Readings", "nhcomprd katafill", "nhcomprd katafill", B::none, "", "",
        storyless, { "nhcomprd", "katafill" } },
    { "Hard Mode - Regular Reading Words", "nhcomprd katafill", "nhcomprd katafill", B::hard_regular_readings,
        "nhcomprd", "", storyless, { "nhcomprd", "katafill" } },
    { "Storyless: Starter Vocabulary", "simphira loanfill", "simphira loanfill", B::none, "", "", storyless,
        { "simphira", "loanfill" } },
    { "Storyless: Grammar Patterns", "gramform hirafill", "gramform hirafill", B::none, "", "", storyless,
        { "gramform", "hirafill" } },
    { "Storyless: Verb Forms", "verbform hirafill", "verbform hirafill", B::none, "", "", storyless,
        { "verbform", "hirafill" } },
    { "Storyless: Special Readings Vocabulary", "specread hirafill", "specread hirafill", B::none, "", "",
        storyless, { "specread", "hirafill" } },
    { "Storyless: Regular Reading Words", "compread katafill", "compread katafill", B::none, "", "",
        storyless, { "compread", "katafill" } },
    { "Special Reading Vocabulary (Keywords)", "specmean hirafill", "specmean hirafill", B::none, "", "",
        storyless, { "specmean", "hirafill" } },
    { "Regular Reading Words (Keywords)", "compmean katafill", "compmean katafill", B::none, "", "",
        storyless, { "compmean", "katafill" } },
    { "Storyless: Hiragana", "hiraroma textfill", "hiraroma textfill", B::none, "", "", storyless,
        { "hiraroma", "textfill" } },
    { "Storyless: Unhinted Word Readings", "pureread hirafill", "pureread hirafill", B::none, "", "",
        storyless, { "pureread", "hirafill" } },
    { "Storyless: Katakana Word Primer", "easykata katafill", "easykata katafill", B::none, "", "", storyless,
        { "easykata", "katafill" } },
    { "Storyless: Hiragana Word Primer", "simphira hirafill", "simphira hirafill", B::none, "", "", storyless,
        { "simphira", "hirafill" } },
    { "Storyless: Text Entry Grammar", "gramprmr hirafill", "gramprmr hirafill", B::none, "", "", storyless,
        { "gramprmr", "hirafill" } },
    { "Storyless: Katakana", "kataroma textfill", "kataroma textfill", B::katakana, "", "", storyless,
        { "kataroma", "textfill" } },
    { "Storyless: Kana Touchtyping", "kanatype textfill", "kanatype textfill", B::none, "", "", storyless,
        { "kanatype", "textfill" }, true },
    { "Storyless: Romaji-Kana Entry", "wapuro katafill", "wapuro katafill", B::none, "", "", storyless,
        { "wapuro", "katafill" }, true },

    { "Original Easy Mode", "simphira loanfill gramform verbform", "simphira loanfill gramform verbform",
        B::language_basics, "", "", 8, { "simphira", "verbform", "gramform", "" } },
    { "Standard (with kana)",
        "kanjikey kataroma hiraroma nhspecrd nhcomprd readings kanaintr textfill katafill hirafill",
        "kataroma hiraroma kanjikey nhspecrd nhcomprd readings textfill kanaintr katafill hirafill",
        B::standard_with_kana, "kataroma hiraroma kanjikey nhspecrd readings", "nhspecrd nhcomprd readings",
        5, { "kataroma hiraroma kanjikey", "nhspecrd", "nhcomprd", "readings" } },
    { "Normal (kanji first)",
        "kanjikey kataroma hiraroma specread compread readings kanaintr textfill katafill hirafill",
        "kataroma hiraroma kanjikey specread compread readings textfill kanaintr katafill hirafill",
        B::kanji_first, "kanjikey specread compread readings", "specread compread readings", 4,
        { "kanjikey", "hiraroma specread", "kataroma compread", "" } },
    // Storyless: all the material, so the builder paces nothing.
    { "Storyless: Kanji Recognition",
        "kanjikey kataroma hiraroma specread compread readings kanaintr textfill katafill hirafill",
        "kataroma hiraroma kanjikey specread compread readings textfill kanaintr katafill hirafill",
        B::kanji_first, "", "specread compread readings", 4,
        { "kanjikey", "hiraroma specread", "kataroma compread", "" } },
    { "Standard (no kana)", "kanjikey nhspecrd nhcomprd readings katafill hirafill",
        "kanjikey nhspecrd nhcomprd readings katafill hirafill", B::standard_no_kana,
        "kanjikey nhspecrd readings", "nhspecrd nhcomprd readings", 6,
        { "kanjikey", "nhspecrd", "nhcomprd", "readings" } },
    { "Hard Mode - Kanji Recognition", "kanjikey nhspecrd nhcomprd readings katafill hirafill",
        "kanjikey nhspecrd nhcomprd readings katafill hirafill", B::hard_kanji_recognition,
        "kanjikey nhspecrd readings", "nhspecrd nhcomprd readings", 6,
        { "kanjikey", "nhspecrd", "nhcomprd", "readings" } },
    { "Hard (kanji best-guess readings)", "readings nhspecrd nhcomprd hirafill katafill loanfill",
        "readings nhspecrd nhcomprd hirafill katafill loanfill", B::best_guess_readings,
        "nhspecrd nhcomprd readings", "", 9, { "readings", "nhspecrd", "nhcomprd", "" } },
    { "Storyless: Best-Guess Kanji Readings", "readings nhspecrd nhcomprd hirafill katafill loanfill",
        "readings nhspecrd nhcomprd hirafill katafill loanfill", B::best_guess_readings, "", "", 9,
        { "readings", "nhspecrd", "nhcomprd", "" } },
    { "Hard Mode - Best-Guess Kanji Readings", "readings nhspecrd nhcomprd hirafill katafill loanfill",
        "readings nhspecrd nhcomprd hirafill katafill loanfill", B::hard_kanji_readings,
        "nhspecrd nhcomprd readings", "", 9, { "readings", "nhspecrd", "nhcomprd", "" } },
    { "Normal (no kana intro)", "kanjikey specread compread readings katafill hirafill",
        "kanjikey specread compread readings katafill hirafill", B::no_kana,
        "kanjikey specread compread readings", "specread compread readings", 3,
        { "kanjikey", "specread", "compread", "" } },
    { "Normal (kana before kanji)",
        "kanjikey kataroma hiraroma specread compread kanaintr textfill katafill hirafill",
        "kataroma hiraroma kanjikey specread compread textfill kanaintr katafill hirafill",
        B::kana_before_kanji, "kataroma hiraroma kanjikey specread compread", "specread compread", 7,
        { "kataroma hiraroma kanjikey", "specread", "compread", "" } },
    { "Easy (kana before kanji)",
        "kanjikey kataroma hiraroma specmean compmean kanaintr textfill katafill hirafill",
        "kataroma hiraroma kanjikey specmean compmean textfill kanaintr katafill hirafill",
        B::easy_kana_before_kanji, "kataroma hiraroma kanjikey specmean compmean", "specmean compmean", 2,
        { "kataroma hiraroma kanjikey", "specmean", "compmean", "" } },
    { "Easy (kanji first)",
        "kanjikey kataroma hiraroma specmean compmean readings kanaintr textfill katafill hirafill",
        "kataroma hiraroma kanjikey specmean compmean readings textfill kanaintr katafill hirafill",
        B::easy_kanji_first, "kanjikey specmean compmean readings", "specmean compmean readings", 1,
        { "kanjikey", "hiraroma specmean", "kataroma compmean", "" } },
    { "Easy (no kana intro)", "kanjikey specmean compmean readings katafill hirafill",
        "kanjikey specmean compmean readings katafill hirafill", B::easy_no_kana,
        "kanjikey specmean compmean readings", "specmean compmean readings", 0,
        { "kanjikey", "specmean", "compmean", "" } },
};

// The items of each material; the recognition and romaji-entry decks are counted from their
// tables and only checked to hold some.
const std::map<std::string, int> item_counts = { { "readings", 1972 }, { "nhspecrd", 1385 },
    { "nhcomprd", 1399 }, { "specread", 1414 }, { "compread", 1401 }, { "specmean", 1414 },
    { "compmean", 1401 }, { "kanjikey", 1972 }, { "pureread", 6071 }, { "kanatype", 62 }, { "textfill", 37 },
    { "kanaintr", 168 }, { "katafill", 355 }, { "loanfill", 355 }, { "hirafill", 1065 }, { "easykata", 129 },
    { "gramform", 455 }, { "verbform", 507 }, { "gramprmr", 168 } };

// Splits on whitespace. An empty text gives an empty list, which is how a row says "no decks"; a
// null pointer is not allowed, so the list entries a storyless row leaves out must not be passed
// in.
std::vector<std::string> words(const char* text)
{
    std::istringstream stream(text);
    std::vector<std::string> found;
    for (std::string word; stream >> word;)
        found.push_back(word);
    return found;
}

// The class of a builder, by its type.
B class_of(const EncounterBuilder* builder)
{
    // Must come before typeid, which throws std::bad_typeid when given a dereferenced null pointer
    // to a polymorphic class.
    if (!builder)
        return B::none;
    // Yields the dynamic type of the object. The comparison below is exact, so a class derived
    // from a listed builder does not count as that builder.
    const std::type_info& type = typeid(*builder);
    // Holds references because std::type_info cannot be copied. A new builder class needs a line
    // here, or the lookup ends in the failure below.
    const std::pair<const std::type_info&, B> classes[] = {
        { typeid(KatakanaEncounterBuilder), B::katakana },
        { typeid(HardSpecialReadingsEncounterBuilder), B::hard_special_readings },
        { typeid(HardRegularReadingsEncounterBuilder), B::hard_regular_readings },
        { typeid(LanguageBasicsEncounterBuilder), B::language_basics },
        { typeid(StandardWithKanaEncounterBuilder), B::standard_with_kana },
        { typeid(KanjiFirstEncounterBuilder), B::kanji_first },
        { typeid(StandardNoKanaEncounterBuilder), B::standard_no_kana },
        { typeid(HardKanjiRecognitionEncounterBuilder), B::hard_kanji_recognition },
        { typeid(BestGuessReadingsEncounterBuilder), B::best_guess_readings },
        { typeid(HardKanjiReadingsEncounterBuilder), B::hard_kanji_readings },
        { typeid(NoKanaEncounterBuilder), B::no_kana },
        { typeid(KanaBeforeKanjiEncounterBuilder), B::kana_before_kanji },
        { typeid(EasyKanaBeforeKanjiEncounterBuilder), B::easy_kana_before_kanji },
        { typeid(EasyKanjiFirstEncounterBuilder), B::easy_kanji_first },
        { typeid(EasyNoKanaEncounterBuilder), B::easy_no_kana },
    };
    for (const auto& [class_type, builder_class] : classes)
        if (type == class_type)
            return builder_class;
    // Records the failure itself, so that an unknown builder is noticed even where the row expects
    // B::none.
    ADD_FAILURE() << "a builder of no known class";
    return B::none;
}

// A missing deck turns into a readable text, so a comparison fails with a message instead of
// crashing on null.
std::string id_of(const Deck* deck) { return deck ? deck->item_index().deck_id() : "(none)"; }

// Keeps the order of the list; callers that do not care about order sort the result themselves.
std::vector<std::string> ids_of(const std::vector<Deck*>& decks)
{
    std::vector<std::string> ids;
    for (const Deck* deck : decks)
        ids.push_back(id_of(deck));
    return ids;
}

// The same for a source list. It serves both the lists of the story registries and the record
// book, whose members are read in this way.
std::vector<std::string> ids_of(const QuestionSourceList& list)
{
    std::vector<std::string> ids;
    for (int i = 0; i < list.count(); ++i)
        ids.push_back(id_of(list.member(i)));
    return ids;
}

// Collects the filled slots in the order of the deck kinds, not in the order the decks were built.
// Empty slots are skipped, so the pointers returned are never null.
std::vector<Deck*> built_decks()
{
    std::vector<Deck*> decks;
    for (int kind = 0; kind < deck_kind_count; ++kind)
        if (Deck* deck = current_decks.at(static_cast<DeckKind>(kind)))
            decks.push_back(deck);
    return decks;
}

// Calls the set-up through the class that declares it, since the two kinds are reached by separate
// casts. Hard mode types take the story branch.
bool set_up(const GameType& game_type, int save_number)
{
    if (const auto* story = dynamic_cast<const StoryGameType*>(&game_type))
        return story->set_up_decks(save_number);
    // A cast to a reference throws std::bad_cast for a type of neither kind, so such a type cannot
    // pass unnoticed as a failed set-up.
    return dynamic_cast<const StorylessGameType&>(game_type).set_up_decks(save_number);
}

// Every global a session publishes is null, and no registry lists a deck.
void expect_nothing_published(const std::string& name)
{
    // The checks here are non-fatal, so one call reports all the leftovers at once, each labelled
    // with the name passed in.
    EXPECT_TRUE(current_decks.empty()) << name;
    EXPECT_EQ(study_record_book, nullptr) << name;
    EXPECT_EQ(study_logger, nullptr) << name;
    EXPECT_EQ(current_study_registry, nullptr) << name;
    EXPECT_EQ(encounter_builder, nullptr) << name;
    EXPECT_EQ(storyless_registry.question_deck(), nullptr) << name;
    EXPECT_EQ(storyless_registry.second_deck(), nullptr) << name;
    // Goes through all the story registries and not just the current one, because they outlive a
    // session and could still list decks that the teardown has freed.
    for (StoryStudyRegistry* registry : story_registries)
        for (int group = 0; group < category_count; ++group) {
            const auto source_group = static_cast<SourceGroup>(group);
            EXPECT_TRUE(registry->main_decks(source_group).empty()) << name;
            EXPECT_EQ(registry->first_list(source_group).count(), 0) << name;
            EXPECT_EQ(registry->second_list(source_group).count(), 0) << name;
            EXPECT_EQ(registry->third_list(source_group).count(), 0) << name;
        }
}

// Surrounds each test with a reset and a teardown. TearDown also runs when a fatal check leaves
// the test early, so decks built up to then do not reach the next test.
class GameTypeSetUpTest : public testing::Test {
protected:
    void SetUp() override { reset_learning_environment(); }
    void TearDown() override { tear_down_decks(); }

    // Constructed before SetUp and destroyed after TearDown, so the folder is there for as long as
    // decks and book exist.
    PlayerFolder folder;
    // Used without build_index, because the test reads it by position only.
    GameTypeRegistry registry;
};

}

// Runs through the whole registry and compares what each set-up leaves in the session globals with
// its row, from the decks to the registry lists, then tears down and checks that the globals are
// empty again.
TEST_F(GameTypeSetUpTest, EveryGameTypeBuildsAndPublishesItsMaterial)
{
    // With equal sizes and a row found for each type, and titles that are all different, no row
    // can be left over unused.
    ASSERT_EQ(std::size(expected_set_ups), static_cast<size_t>(game_type_count));
    for (int index = 0; index < registry.count(); ++index) {
        const GameType& game_type = *registry.at(index);
        const std::string title = game_type.title();
        const Expected* expected = nullptr;
        // Compares contents, not pointers, because title was copied into a std::string.
        for (const Expected& row : expected_set_ups)
            if (title == row.title)
                expected = &row;
        ASSERT_NE(expected, nullptr) << title;
        // Guards the starting point, so that something left by the previous type is not taken for
        // the work of this one.
        expect_nothing_published(title + " (before)");

        // The 7 is an arbitrary save number that must turn up again as the book's log number
        // below.
        ASSERT_TRUE(set_up(game_type, 7)) << title;

        // The decks, each in its kind's slot, with all the items of its material.
        const std::vector<Deck*> decks = built_decks();
        std::vector<std::string> ids = ids_of(decks);
        std::vector<std::string> wanted = words(expected->decks);
        // Both sides are sorted because built_decks returns slot order while the row lists
        // building order. This compares which decks exist, not the sequence they were built in.
        std::sort(ids.begin(), ids.end());
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(ids, wanted) << title;
        for (Deck* deck : decks) {
            const std::string id = id_of(deck);
            const int count = deck->item_index().count();
            // This id cannot be looked up by count alone, as two materials share it. Of the types
            // that build it, only "Storyless: Hiragana Word Primer" has "Primer" in its title and
            // expects 103 items; "Original Easy Mode", for one, expects 1,065.
            if (id == "simphira")
                EXPECT_EQ(count, title.find("Primer") != std::string::npos ? 103 : 1065) << title;
            else if (item_counts.count(id))
                EXPECT_EQ(count, item_counts.at(id)) << title << " " << id;
            else
                EXPECT_GT(count, 0) << title << " " << id;
            // No set-up links two decks as partners.
            EXPECT_EQ(deck->partner(), nullptr) << title << " " << id;
        }

        // The book: its members in order, the save number of its logs, and the logger.
        ASSERT_NE(study_record_book, nullptr) << title;
        // Not sorted, unlike the decks above: the order of the members is part of the expectation.
        EXPECT_EQ(ids_of(*study_record_book), words(expected->members)) << title;
        EXPECT_EQ(study_record_book->log_save_number(), 7) << title;
        // The book is itself the logger, so both globals have to point at the same object.
        EXPECT_EQ(study_logger, static_cast<StudyLogger*>(study_record_book)) << title;

        // The builder and the decks it paces.
        const EncounterBuilder* builder = encounter_builder.get();
        EXPECT_EQ(class_of(builder), expected->builder) << title;
        const std::vector<std::string> paced = words(expected->paced);
        for (Deck* deck : decks) {
            const bool is_paced = std::find(paced.begin(), paced.end(), id_of(deck)) != paced.end();
            // A paced deck must have this very builder as its provider, and any other deck none at
            // all.
            EXPECT_EQ(deck->provider(), is_paced ? builder : nullptr) << title << " " << id_of(deck);
        }

        // The kanji gate of the word decks: their one filter.
        const std::vector<std::string> gated = words(expected->gated);
        for (Deck* deck : decks) {
            const bool is_gated = std::find(gated.begin(), gated.end(), id_of(deck)) != gated.end();
            EXPECT_EQ(deck->item_registry().filter_count(), is_gated ? 1 : 0) << title << " " << id_of(deck);
        }

        // The input-mode exception of the two typing game types.
        if (auto* typing = current_decks.of<DeckKind::kana_typing>()) {
            // Reached only when the set-up built this deck; for the other game types the slot is
            // empty and there is nothing to check.
            EXPECT_EQ(typing->ignores_input_mode(), expected->ignores_input_mode) << title;
        }
        if (auto* entry = current_decks.of<DeckKind::romaji_entry>()) {
            EXPECT_EQ(entry->ignores_input_mode(), expected->ignores_input_mode) << title;
        }

        // The registry and what it lists.
        if (expected->registry == storyless) {
            EXPECT_EQ(current_study_registry, &storyless_registry) << title;
            // Only the first two list entries are filled in for these rows, and only those two are
            // read.
            EXPECT_EQ(id_of(storyless_registry.question_deck()), expected->lists[0]) << title;
            EXPECT_EQ(id_of(storyless_registry.second_deck()), expected->lists[1]) << title;
        } else {
            StoryStudyRegistry* const story_registry = story_registries[expected->registry];
            EXPECT_EQ(current_study_registry, story_registry) << title;
            for (int group = 0; group < category_count; ++group) {
                const auto source_group = static_cast<SourceGroup>(group);
                const std::vector<std::string> listed = words(expected->lists[group]);
                // The decks of a category must appear twice in the same order: as main decks and
                // as the registry's first list. An empty expected text demands an empty category.
                EXPECT_EQ(ids_of(story_registry->main_decks(source_group)), listed) << title << " " << group;
                EXPECT_EQ(ids_of(story_registry->first_list(source_group)), listed) << title << " " << group;
                EXPECT_EQ(story_registry->third_list(source_group).count(), 0) << title << " " << group;
            }
        }

        // Belongs inside the loop: the next type must start from empty globals, and the check
        // after it shows that this teardown was complete.
        tear_down_decks();
        expect_nothing_published(title + " (after)");
    }
}

// The story registries live longer than one session, so a list that was not emptied would show up
// in the second round as "hiraroma specread hiraroma specread".
TEST_F(GameTypeSetUpTest, AStoryTypeSetUpTwiceListsEachDeckOnce)
{
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(set_up_kanji_recognition(-1, false));
        EXPECT_EQ(ids_of(story_registries[4]->main_decks(SourceGroup::b)), words("hiraroma specread"))
            << round;
        EXPECT_EQ(ids_of(story_registries[4]->first_list(SourceGroup::b)), words("hiraroma specread"))
            << round;
        tear_down_decks();
    }
    // Twice is as safe as once.
    tear_down_decks();
    expect_nothing_published("second teardown");
}

namespace {

// The maker receives only a deck kind and a provider, so the kind that should fail is passed
// through this variable. Its initial value is a kind that neither set-up below asks for, which
// means that no deck fails.
DeckKind failing_kind = DeckKind::hiragana_syllable;

// Stands in for make_deck and behaves like it, except that it gives null for the chosen kind.
std::unique_ptr<Deck> deck_or_none(DeckKind kind, const KanjiProvider* provider)
{
    return kind == failing_kind ? nullptr : make_deck(kind, provider);
}

// Fails for any builder class, so the decks are the only thing a set-up can still build.
std::unique_ptr<EncounterBuilder> no_builder(EncounterBuilderClass) { return nullptr; }

}

// Replaces the makers to let one part of a set-up fail. The set-up must return false and publish
// neither registry nor logger, while the parts already built stay in their globals until the
// teardown removes them.
TEST_F(GameTypeSetUpTest, AMissingDeckOrBuilderPublishesNothingAndTheTeardownFreesWhatWasBuilt)
{
    const StorylessSetUp kataroma = { DeckKind::katakana, DeckKind::kana_sound, B::none, B::katakana };
    // A reduced story set-up with three decks, enough to let the middle one fail and see what
    // happens to the deck after it. The leading 4 selects the registry that is checked for being
    // empty further down.
    const StorySetUp kanji_first = { 4,
        { { DeckKind::kanji_keyword }, { DeckKind::special_reading, true }, { DeckKind::hiragana_fill } },
        B::kanji_first, B::kanji_first, { DeckKind::kanji_keyword }, { DeckKind::kanji_keyword },
        { { { DeckKind::kanji_keyword }, {}, {}, {} } } };
    // Each pair breaks one maker and keeps the real other one, so a failure can be traced to a
    // single cause.
    const SetUpMakers failing_deck = { deck_or_none, make_encounter_builder };
    const SetUpMakers failing_builder = { make_deck, no_builder };
    struct Case {
        const char* name;
        DeckKind missing;
        bool story;
        const SetUpMakers* makers;
        std::vector<DeckKind> left; // the decks built before the set-up gave up
        // Whether a builder is expected after the failure. It is true only for the missing story
        // deck, where the builder is made all the same.
        bool builder_left;
    };
    // A missing deck does not stop the building of the others: without special_reading the story
    // set-up still leaves hiragana_fill behind, and without the question deck the storyless one
    // still leaves the second deck. The builder case names hiragana_syllable so that all its decks
    // succeed.
    const Case cases[] = {
        { "storyless question deck", DeckKind::katakana, false, &failing_deck, { DeckKind::kana_sound },
            false },
        { "storyless second deck", DeckKind::kana_sound, false, &failing_deck, { DeckKind::katakana },
            false },
        { "story deck", DeckKind::special_reading, true, &failing_deck,
            { DeckKind::kanji_keyword, DeckKind::hiragana_fill }, true },
        { "story builder", DeckKind::hiragana_syllable, true, &failing_builder,
            { DeckKind::kanji_keyword, DeckKind::special_reading, DeckKind::hiragana_fill }, false },
    };
    for (const Case& c : cases) {
        // Has to be set before the set-up runs, because deck_or_none reads it at each call.
        failing_kind = c.missing;
        const bool built = c.story ? set_up_story_pattern(kanji_first, 3, false, Pacing::story, *c.makers)
                                   : set_up_storyless_pattern(kataroma, 3, false, *c.makers);
        EXPECT_FALSE(built) << c.name;
        EXPECT_EQ(current_study_registry, nullptr) << c.name;
        EXPECT_EQ(study_logger, nullptr) << c.name;
        // The book already exists when the set-up gives up, but it is still empty: decks join it
        // only once all the parts are there.
        EXPECT_NE(study_record_book, nullptr) << c.name;
        EXPECT_EQ(study_record_book->count(), 0) << c.name << ": no deck joined the book";
        for (const DeckKind kind : c.left)
            EXPECT_NE(current_decks.at(kind), nullptr) << c.name;
        // Together with the loop above this proves that the listed decks, and no others, were
        // left.
        EXPECT_EQ(built_decks().size(), c.left.size()) << c.name;
        EXPECT_EQ(encounter_builder != nullptr, c.builder_left) << c.name;
        EXPECT_TRUE(story_registries[4]->main_decks(SourceGroup::a).empty()) << c.name;
        // The point of the case: the teardown has to cope with a half-built session in which
        // registry and logger were never published.
        tear_down_decks();
        expect_nothing_published(c.name);
    }
}

// Runs the same two set-ups with both pacings. Story pacing ties the main deck to the builder;
// whole-material pacing builds the same builder but leaves the decks free of it.
TEST_F(GameTypeSetUpTest, TheStorylessKanjiTypesOfferAllTheirMaterialWhileTheirStoryTypesArePaced)
{
    struct Case {
        // Default arguments are not available through a function pointer, so the pacing is passed
        // explicitly in both calls.
        bool (*set_up)(int32_t save_number, bool hard_mode, Pacing pacing);
        DeckKind main_deck;
    };
    for (const Case& c : { Case { set_up_kanji_recognition, DeckKind::kanji_keyword },
             Case { set_up_best_guess_readings, DeckKind::kanji_reading } }) {
        ASSERT_TRUE(c.set_up(-1, false, Pacing::story));
        EXPECT_NE(current_decks.at(c.main_deck)->provider(), nullptr);
        // The two set-ups use the same globals, so the paced decks have to go before the unpaced
        // ones are built.
        tear_down_decks();

        ASSERT_TRUE(c.set_up(-1, false, Pacing::whole_material));
        EXPECT_NE(encounter_builder, nullptr) << "the builder is still built";
        for (Deck* deck : built_decks()) {
            // Three views of the same freedom: no provider, no range set, and not held back by a
            // provider.
            EXPECT_EQ(deck->provider(), nullptr) << id_of(deck);
            EXPECT_FALSE(deck->has_range_a()) << id_of(deck);
            EXPECT_FALSE(deck->is_held_back() && deck->provider_holds_back()) << id_of(deck);
        }
        // The last item of the main deck can be asked at once.
        Deck& main = *current_decks.at(c.main_deck);
        // Positions start at 0. Both main decks hold 1,972 items, so last is 1,971, the item that
        // a paced deck would reach latest.
        const int last = main.item_index().count() - 1;
        // With both bounds equal there is only one candidate, so the random choice is fixed and a
        // null would mean that this item is not on offer yet.
        EXPECT_NE(main.present_random_between(last, last), nullptr);
        tear_down_decks();
    }
}

// Writes log files by hand and sets up the hiragana type with different save numbers. The
// sightings of one item then tell which logs were replayed.
TEST_F(GameTypeSetUpTest, TheBookReplaysThePerSaveAndAllGamesLogsWhileItIndexesItsDecks)
{
    // One answer of the first hiragana in the per-save log, two in the all-games log; save -1
    // and a save without a log of its own read only the all-games log.
    ASSERT_TRUE(set_up_hiraroma(-1));
    // This first set-up serves only to learn the name of an existing item, since a log line refers
    // to its item by deck id and name.
    StudyItem* item = current_decks.at(DeckKind::hiragana)->item_index().item_at(0);
    // Copied before the teardown, which frees the deck and leaves the item pointer dangling.
    const std::string name = item->name();
    tear_down_decks();
    StudyLogLine logged;
    logged.time = 1000;
    logged.kind = log_kind_index("trn", 3);
    logged.deck_id = "hiraroma";
    logged.item_name = name;
    logged.answer = "a";
    logged.grade = AnswerGrade::perfect;
    logged.counted = true;
    std::string line;
    // The formatted text brings its own line ending, which is why line + line below counts as two
    // answers.
    format_log_line(logged, line);
    // The file name carries the save number padded to four digits, so this log belongs to save 5
    // alone.
    folder.write_text("playerdata/record0005.txt", line);
    folder.write_text("playerdata/record_all.txt", line + line);
    struct Case {
        int save_number;
        uint32_t sightings;
    };
    // Save 5 reads its own log and the shared one, 1 + 2 = 3 sightings. Save -1 has no log of its
    // own and save 6 has no file, so both see just the 2 shared ones.
    for (const Case& c : { Case { 5, 3 }, Case { -1, 2 }, Case { 6, 2 } }) {
        ASSERT_TRUE(set_up_hiraroma(c.save_number));
        // Records are numbered from 1 while item_at counts from 0, so record 1 belongs to the item
        // whose name was logged.
        const ItemRecord& record = current_decks.at(DeckKind::hiragana)->item_registry().record(1);
        EXPECT_EQ(record.sightings, c.sightings) << c.save_number;
        // The next case must build a fresh deck and replay the logs from the start, or the
        // sightings of this case could be counted in.
        tear_down_decks();
    }
}
