/*
 * Builds the learning decks and checks the material they hold: item counts, ids, unique names,
 * lookups, entry keys and accepted answers. A table with one row per deck class drives the general
 * test, which walks from the item index to the registry and back by name. The other tests look at
 * single decks for kana order, level limits, alternative readings and the kanji provider. Japanese
 * text in the test source goes through euc() before it is compared with deck data, because names
 * and answers are matched in that encoding.
 */
#include "deck_fixtures.h"
#include "learning/kana_decks.h"
#include "learning/kana_recognition_deck.h"
#include "learning/kana_word_decks.h"
#include "learning/kanji_decks.h"
#include "learning/vocabulary_decks.h"
#include "learning/word_decks.h"
#include "learning/word_kanji_reading_item.h"
#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// One row of expected values for a deck class. Adding a deck means adding a row and raising the
// row count that the general test asserts.
struct Material {
    // Not a unique key: two deck classes share the id "simphira" and differ in their item counts,
    // 1065 and 103.
    const char* id;
    // A factory rather than a finished deck, so that each deck is built after SetUp has reset the
    // environment and is destroyed before the next row.
    std::function<std::unique_ptr<Deck>()> make;
    int items;
    // The two keys are those expected of the deck's queue entries, and they are read from entry 0.
    int kind_key;
    int look_key;
    bool held_back; // without a provider, with the default settings
};

const std::vector<Material>& materials()
{
    // Built once on the first call and shared afterwards; it holds factories and numbers but no
    // deck, so no study state passes from one test to another.
    static const std::vector<Material> all = {
        { "readings", [] { return std::make_unique<KanjiReadingDeck>(); }, 1972, 10, 2, false },
        { "kanjikey", [] { return std::make_unique<KanjiKeywordDeck>(); }, 1972, 4, 2, false },
        { "specread", [] { return std::make_unique<SpecialReadingDeck>(); }, 1414, 8, 2, false },
        { "specmean", [] { return std::make_unique<SpecialMeaningDeck>(); }, 1414, 8, 2, false },
        { "nhspecrd", [] { return std::make_unique<UnhintedSpecialReadingDeck>(); }, 1385, 8, 2, false },
        { "compread", [] { return std::make_unique<RegularReadingDeck>(); }, 1401, 12, 2, false },
        { "compmean", [] { return std::make_unique<RegularMeaningDeck>(); }, 1401, 12, 2, false },
        { "nhcomprd", [] { return std::make_unique<UnhintedRegularReadingDeck>(); }, 1399, 12, 2, false },
        { "pureread", [] { return std::make_unique<WordReadingDeck>(); }, 6071, 9, 2, false },
        { "hiraroma", [] { return std::make_unique<HiraganaDeck>(); }, 73, 3, 2, false },
        { "kataroma", [] { return std::make_unique<KatakanaDeck>(); }, 74, 2, 2, false },
        { "kanatype", [] { return std::make_unique<KanaTypingDeck>(); }, 62, 11, 5, true },
        { "wapuro", [] { return std::make_unique<RomajiEntryDeck>(); }, 168, 2, 5, false },
        { "textfill", [] { return std::make_unique<KanaSoundDeck>(); }, 37, 11, 5, true },
        { "katafill", [] { return std::make_unique<KatakanaFillDeck>(); }, 355, 2, 5, true },
        { "loanfill", [] { return std::make_unique<LoanwordFillDeck>(); }, 355, 2, 2, true },
        { "hirafill", [] { return std::make_unique<HiraganaFillDeck>(); }, 1065, 3, 5, true },
        { "kanaintr", [] { return std::make_unique<KanaIntroDeck>(); }, 168, 11, 5, true },
        { "simphira", [] { return std::make_unique<StarterVocabularyDeck>(); }, 1065, 8, 2, false },
        { "simphira", [] { return std::make_unique<HiraganaPrimerDeck>(); }, 103, 8, 2, false },
        { "easykata", [] { return std::make_unique<KatakanaPrimerDeck>(); }, 129, 6, 2, false },
        { "gramform", [] { return std::make_unique<GrammarFormDeck>(); }, 455, 5, 2, false },
        { "verbform", [] { return std::make_unique<VerbFormDeck>(); }, 507, 5, 2, false },
        { "gramprmr", [] { return std::make_unique<GrammarPrimerDeck>(); }, 168, 5, 2, false },
        { "logihira", [] { return std::make_unique<HiraganaSyllableDeck>(); }, 113, 4, 2, false },
    };
    return all;
}

class DeckMaterialsTest : public testing::Test {
protected:
    void SetUp() override { reset_learning_environment(); }
};

TEST_F(DeckMaterialsTest, EveryDeckBuildsItemsNameIndexAndRecords)
{
    ASSERT_EQ(materials().size(), 25u);
    for (const Material& material : materials()) {
        SCOPED_TRACE(material.id);
        const std::unique_ptr<Deck> deck = material.make();
        const DeckItemIndex& index = deck->item_index();
        // Stops the test on a wrong count, since the loop below uses the table's number as its
        // bound.
        ASSERT_EQ(index.count(), material.items);
        EXPECT_STREQ(index.deck_id(), material.id);
        // The whole material is reachable: the ranges cover every item.
        EXPECT_EQ(deck->active_count(), material.items);
        EXPECT_EQ(deck->range_a_high(), material.items);
        EXPECT_EQ(deck->range_b_high(), material.items);
        // Positions just outside the deck, unknown names and a null name all give null, so callers
        // can test the result instead of checking the range first.
        EXPECT_EQ(index.item_at(-1), nullptr);
        EXPECT_EQ(index.item_at(material.items), nullptr);
        EXPECT_EQ(index.find_by_name("no such item"), nullptr);
        EXPECT_EQ(index.find_by_name(nullptr), nullptr);

        ItemRegistry& registry = deck->item_registry();
        // The registry has one record more than the deck has items, because item i belongs to
        // record i + 1. The first item is in record 1 and the last in the record numbered like the
        // item count.
        ASSERT_EQ(registry.count(), material.items + 1);
        std::set<std::string> names;
        for (int i = 0; i < material.items; ++i) {
            StudyItem* item = index.item_at(i);
            ASSERT_NE(item, nullptr) << i;
            // The null check has to stop the test, because the name is turned into a std::string
            // further down.
            ASSERT_NE(item->name(), nullptr) << i;
            EXPECT_STREQ(item->deck_id(), material.id) << i;
            EXPECT_EQ(registry.record(i + 1).item, item) << i;
            // Looking the name up must lead back to the same item. A repeated name would find just
            // one of its two items, and logged answers, which carry the item's name, could not be
            // told apart.
            EXPECT_EQ(index.find_by_name(item->name()), item) << i;
            EXPECT_EQ(registry.find_by_name(item->name()), &registry.record(i + 1)) << i;
            EXPECT_TRUE(names.insert(item->name()).second) << "name repeated: " << item->name();
            // Every name goes into a study-log line as it is, and so replays.
            EXPECT_EQ(log_field_text(item->name(), longest_item_name), item->name()) << i;
        }

        EXPECT_EQ(deck->queued(), 0);
        // Entry 0 can be read although nothing is queued; its keys are set when the deck is built.
        EXPECT_EQ(deck->queue_entry(0).kind_key(), material.kind_key);
        EXPECT_EQ(deck->queue_entry(0).look_key(), material.look_key);
        EXPECT_EQ(deck->own_batch().questions(), 0);
        EXPECT_EQ(deck->partner(), nullptr);
        EXPECT_EQ(deck->provider(), nullptr);
        EXPECT_EQ(deck->is_held_back(), material.held_back);
        EXPECT_FALSE(deck->any_introduced());
    }
}

TEST_F(DeckMaterialsTest, KanjiDecksFindTheirKanjiByNameAndCharacter)
{
    KanjiReadingDeck readings;
    KanjiKeywordDeck keywords;
    const std::string one = euc("一");
    EXPECT_EQ(readings.find_by_name(one.c_str()), readings.item_at(0));
    EXPECT_EQ(keywords.find_by_name(one.c_str()), keywords.item_at(0));
    EXPECT_EQ(readings.character_position(one.c_str()), 0);
    EXPECT_EQ(keywords.character_position(one.c_str()), 0);
    // The last of the 1972 table records is found at position 1971, so the keyword deck follows
    // the order of the table.
    EXPECT_EQ(keywords.character_position(KanjiTable.records[1971].kanji), 1971);
    EXPECT_STREQ(keywords.item_at(0)->deck_id(), "kanjikey");
    // The level batch of the keyword deck is of its own entry class.
    EXPECT_EQ(keywords.level_batch().push_tagged(keywords.item_at(0), 3)->entry_class(),
        EntryClass::kanji_keyword_level);
    // identity() is null for the keyword deck, while the reading deck gives its own item index.
    EXPECT_EQ(keywords.identity(), nullptr);
    EXPECT_EQ(readings.identity(), &readings.item_index());
}

// A word shown without a hint accepts every reading the language commonly uses
// for it (明日 is アシタ, アス and ミョウニチ); a word shown with its meaning as a
// hint accepts the common readings that mean what the hint says (抱く "hold in
// one's arms" is イダク and ダク, 今日 "today" キョウ and コンニチ).
TEST_F(DeckMaterialsTest, WordReadingDecksAcceptTheWordsOtherCommonReadings)
{
    const struct {
        const char* id;
        std::unique_ptr<Deck> deck;
        const char* name;
        std::vector<const char*> accepted; // beside the asked reading
        const char* missed;
    } cases[] = {
        { "nhcomprd", std::make_unique<UnhintedRegularReadingDeck>(), "明日=アシタ", { "アス", "ミョウニチ" },
            "キョウ" },
        { "nhspecrd", std::make_unique<UnhintedSpecialReadingDeck>(), "獣=ケダモノ", { "ケモノ" }, "ジュウ" },
        { "compread", std::make_unique<RegularReadingDeck>(), "今日=キョウ", { "コンニチ" }, "コンジツ" },
        { "specread", std::make_unique<SpecialReadingDeck>(), "抱く=イダ", { "イダク", "ダ", "ダク" },
            "ウダク" },
        { "specread", std::make_unique<SpecialReadingDeck>(), "埋める=ウズ", { "ウ", "ウメル" }, "イケル" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An item's name is the word, an equals sign and the asked reading, so one word can have
        // several items, one for each asked reading.
        const StudyItem* item = c.deck->item_index().find_by_name(euc(c.name).c_str());
        ASSERT_NE(item, nullptr);
        EXPECT_STREQ(item->deck_id(), c.id);
        // Takes the part after the equals sign: "抱く=イダ" gives イダ, which is graded perfect, while
        // the full form イダク is only an accepted variant.
        const std::string asked = euc(std::strchr(c.name, '=') + 1);
        EXPECT_EQ(item->grade_answer(asked.c_str()), AnswerGrade::perfect);
        for (const char* reading : c.accepted)
            EXPECT_EQ(item->grade_answer(euc(reading).c_str()), AnswerGrade::list_a) << reading;
        // A reading outside the accepted ones must count as a miss, which shows that the item does
        // not simply take any reading.
        EXPECT_TRUE(is_miss_grade(item->grade_answer(euc(c.missed).c_str())));

        // Every other reading a record lists is an accepted answer of its item.
        int with_others = 0;
        for (int i = 0; i < c.deck->item_index().count(); ++i) {
            // The cast is unchecked and holds because the four deck classes used in the cases
            // consist of WordKanjiReadingItem objects; a case with another kind of deck would make
            // it undefined behaviour.
            const auto* word = static_cast<const WordKanjiReadingItem*>(c.deck->item_index().item_at(i));
            const TextList& others = word->record()->other_readings;
            with_others += others.count > 0;
            for (int j = 0; j < others.count; ++j)
                EXPECT_TRUE(is_right_grade(word->grade_answer(others.texts[j]))) << word->name();
        }
        // Without this the inner loop could pass by never running, if no record listed another
        // reading.
        EXPECT_GT(with_others, 0);
    }
}

TEST_F(DeckMaterialsTest, KanaRecognitionDecksHoldBasicThenVoicedKana)
{
    HiraganaDeck hiragana;
    KatakanaDeck katakana;
    ASSERT_EQ(hiragana.count(), 73);
    ASSERT_EQ(katakana.count(), 74);
    EXPECT_EQ(hiragana.item_at(0)->name(), euc("の"));
    // The 48 basic kana fill positions 0 to 47, so the first voiced one is at 48.
    EXPECT_EQ(hiragana.item_at(48)->name(), euc("が"));
    EXPECT_EQ(katakana.item_at(73)->name(), euc("ヴ"));
    EXPECT_EQ(hiragana.character_position(euc("が").c_str()), 48);
    // A katakana character is not matched to its hiragana counterpart; the position is -1.
    EXPECT_EQ(hiragana.character_position(euc("ア").c_str()), -1);
    EXPECT_EQ(hiragana.basic_kana_count(), 48);
    EXPECT_EQ(katakana.total_kana_count(), 74);
    EXPECT_EQ(hiragana.identity(), nullptr);
}

TEST_F(DeckMaterialsTest, RomajiEntryDeckKeepsTheFirstRomajiOfEachShortKana)
{
    RomajiEntryDeck deck;
    ASSERT_EQ(deck.count(), 168);
    const struct {
        const char* kana;
        const char* romaji;
    } cases[] = { { "ッ", "xtu" }, { "ン", "nn" } };
    for (const auto& c : cases) {
        const StudyItem* item = deck.find_by_name(euc(c.kana).c_str());
        ASSERT_NE(item, nullptr) << c.kana;
        EXPECT_STREQ(item->answer(), c.romaji) << c.kana;
    }
    // A kana takes two bytes in EUC-JP, so four bytes allow names of at most two kana.
    for (int i = 0; i < deck.count(); ++i)
        EXPECT_LE(std::strlen(deck.item_at(i)->name()), 4u) << i;
}

TEST_F(DeckMaterialsTest, UnhintedSpecialReadingLevelStarts)
{
    UnhintedSpecialReadingDeck deck;
    // One end for each level from 0 to 8; the last one equals the deck's item count of 1385.
    const int expected[] = { 1, 99, 220, 346, 477, 603, 707, 798, 1385 };
    for (int level = 0; level < 9; ++level)
        EXPECT_EQ(deck.level_end(level), expected[level]) << level;
    // Levels outside 0 .. 8 read as the nearest one.
    EXPECT_EQ(deck.level_end(-3), 1);
    EXPECT_EQ(deck.level_end(12), 1385);
    // Pairs of level and expected threshold. The first and last lie outside the levels and take
    // the nearest one's value: -1 reads as level 0 and 20 as level 8.
    const int thresholds[][2]
        = { { -1, 0 }, { 0, 0 }, { 1, 100 }, { 2, 250 }, { 7, 1000 }, { 8, 10000 }, { 20, 10000 } };
    for (const auto& t : thresholds)
        EXPECT_EQ(UnhintedSpecialReadingDeck::level_threshold(t[0]), t[1]) << t[0];
}

TEST_F(DeckMaterialsTest, WordDecksAcceptEveryItemWithOrWithoutTheKanjiProvider)
{
    // Declared before the filtered deck, which receives its provider, so that it is destroyed
    // after that deck.
    KanjiKeywordDeck keywords;
    // Capturing starts before the two decks are built, so a message printed during their
    // construction would fail the test as well.
    testing::internal::CaptureStderr();
    SpecialReadingDeck unfiltered;
    SpecialReadingDeck filtered(keywords.kanji_provider());
    // Both decks get the same introductions, so the provider is the only difference between them.
    introduce_all(unfiltered, 1000000);
    introduce_all(filtered, 1000000);
    // accepts() takes record numbers, so the loop runs from 1 up to and including the item count.
    for (int i = 1; i <= filtered.count(); ++i) {
        EXPECT_TRUE(unfiltered.item_registry().accepts(i));
        EXPECT_TRUE(filtered.item_registry().accepts(i));
    }
    EXPECT_NE(filtered.pick_review_item(), nullptr);
    // Reading the captured text also ends the capture, so this call has to be reached; the checks
    // above are EXPECTs, which do not leave the test early.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
}
