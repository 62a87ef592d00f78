/*
 * Runs the encounter builders against real decks and checks which items they pick. Items are
 * compared by their position in the deck, so a level or spell is right when the positions of its
 * enemies fall in the expected range. The same builders also serve decks as range providers,
 * telling them which items to introduce or whether to hold back, and these answers change with the
 * story stage, the spells learned and two settings. Decks, settings and hero state are global, so
 * the fixture resets them around each test, and tests that loop over cases set again whatever an
 * earlier case changed.
 */
#include "battle/katakana_encounter_builder.h"
#include "battle/story_encounter_builders.h"
#include "encounter_fixtures.h"
#include "learning/kana_recognition_deck.h"
#include "learning/kanji_decks.h"
#include "learning/vocabulary_decks.h"
#include "learning/word_decks.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// The decks the story builders draw from, in their slots.
class EncounterBuilderClassesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Must come before the installs, because the reset destroys all current decks.
        reset_encounter_environment();
        // The slot in current_decks takes ownership and install hands back a plain pointer. The
        // fixture's pointers are therefore good only until the slot is refilled or TearDown
        // destroys the decks.
        kanji = current_decks.install<DeckKind::kanji_keyword>(std::make_unique<KanjiKeywordDeck>());
        readings = current_decks.install<DeckKind::kanji_reading>(std::make_unique<KanjiReadingDeck>());
        special = current_decks.install<DeckKind::unhinted_special_reading>(
            std::make_unique<UnhintedSpecialReadingDeck>());
        regular = current_decks.install<DeckKind::unhinted_regular_reading>(
            std::make_unique<UnhintedRegularReadingDeck>());
        katakana = current_decks.install<DeckKind::katakana>(std::make_unique<KatakanaDeck>());
        hiragana = current_decks.install<DeckKind::hiragana>(std::make_unique<HiraganaDeck>());
        vocabulary
            = current_decks.install<DeckKind::starter_vocabulary>(std::make_unique<StarterVocabularyDeck>());
    }
    void TearDown() override { reset_encounter_environment(); }

    // The first item of part u of a deck of n items cut into 40 or 80 parts.
    static int part_start(int u, int parts, int n)
    {
        // The last index already stands for the end of the deck, so the part before it takes the
        // remainder. With 40 parts of 1972 items, part 38 starts at 1873 and its end,
        // part_start(39), is 1972.
        if (u >= parts - 1)
            return n;
        // The product is formed in 64 bits before the division, which rounds down: part 25 of 40
        // in a deck of 1972 starts at 49300 / 40 = 1232.
        return u < 1 ? 0 : static_cast<int>(static_cast<int64_t>(u) * n / parts);
    }
    // Units hold 25 kanji, except that the cap shortens the last: unit 78 starts at 1950, and unit
    // 79 would start at 1975 but is cut to 1972, leaving unit 78 with 22.
    static int kanji_unit_start(int u) { return std::min(25 * u, 1972); }

    KanjiKeywordDeck* kanji = nullptr;
    KanjiReadingDeck* readings = nullptr;
    UnhintedSpecialReadingDeck* special = nullptr;
    UnhintedRegularReadingDeck* regular = nullptr;
    KatakanaDeck* katakana = nullptr;
    HiraganaDeck* hiragana = nullptr;
    StarterVocabularyDeck* vocabulary = nullptr;
};

using BuilderFactory = std::function<std::unique_ptr<StoryEncounterBuilder>()>;
// Wraps a builder type so that differing types fit in one table. Each call of the factory makes a
// new builder, so no state passes from one case to the next.
template <typename Builder> BuilderFactory make()
{
    return [] { return std::make_unique<Builder>(); };
}

TEST_F(EncounterBuilderClassesTest, EveryStoryBuilderTakesALevelFromItsOwnUnits)
{
    const int basic = katakana->basic_kana_count();
    const int all_kana = katakana->total_kana_count();
    const int hira_basic = hiragana->basic_kana_count();
    const int hira_all = hiragana->total_kana_count();
    const int n_kanji = kanji->item_index().count();
    const int n_special = special->item_index().count();
    const int n_regular = regular->item_index().count();
    const auto p40 = [](int u, int n) { return part_start(u, 40, n); };
    const auto p80 = [](int u, int n) { return part_start(u, 80, n); };
    // Ranges are half open. Level 10 of the first builder covers units 10 to 13, so kanji 250 to
    // 349. In the classes that start with kana, four units go to kana, so their kanji units are
    // counted from 4 less: level 20 is units 27 and 28, which are kanji units 23 and 24, positions
    // 575 to 624. The vocabulary row adds 1 because lesson_end is itself the last position of the
    // lesson.
    const struct {
        const char* name;
        BuilderFactory factory;
        int level;
        Deck* deck;
        int first, end; // item positions first .. end - 1
    } cases[] = {
        { "kanji first, level 1", make<KanjiFirstEncounterBuilder>(), 1, kanji, 0, 25 },
        { "kanji first, level 10 (4 units)", make<KanjiFirstEncounterBuilder>(), 10, kanji, 250, 350 },
        { "no kana, level 21 (3 units)", make<NoKanaEncounterBuilder>(), 21, kanji, 625, 700 },
        { "easy kanji first, level 33", make<EasyKanjiFirstEncounterBuilder>(), 33, kanji, 975, 1000 },
        { "easy no kana, level 12", make<EasyNoKanaEncounterBuilder>(), 12, kanji, 400, 425 },
        { "standard no kana, level 20", make<StandardNoKanaEncounterBuilder>(), 20, kanji, 600, 625 },
        { "hard kanji, level 1 (40 units)", make<HardKanjiRecognitionEncounterBuilder>(), 1, kanji, 0,
            p40(1, n_kanji) },
        { "hard kanji, level 21", make<HardKanjiRecognitionEncounterBuilder>(), 21, kanji, p40(25, n_kanji),
            p40(28, n_kanji) },
        { "kana before kanji, level 1: basic katakana", make<KanaBeforeKanjiEncounterBuilder>(), 1, katakana,
            0, basic },
        { "kana before kanji, level 2: voiced katakana", make<KanaBeforeKanjiEncounterBuilder>(), 2, katakana,
            basic, all_kana },
        { "easy kana first, level 3: basic hiragana", make<EasyKanaBeforeKanjiEncounterBuilder>(), 3,
            hiragana, 0, hira_basic },
        { "standard with kana, level 4: voiced hiragana", make<StandardWithKanaEncounterBuilder>(), 4,
            hiragana, hira_basic, hira_all },
        { "kana before kanji, level 5: the first kanji", make<KanaBeforeKanjiEncounterBuilder>(), 5, kanji, 0,
            25 },
        { "kana before kanji, level 20 (2 units)", make<KanaBeforeKanjiEncounterBuilder>(), 20, kanji,
            kanji_unit_start(23), kanji_unit_start(25) },
        { "standard with kana, level 33", make<StandardWithKanaEncounterBuilder>(), 33, kanji,
            kanji_unit_start(39), kanji_unit_start(40) },
        { "hard readings, level 10", make<HardKanjiReadingsEncounterBuilder>(), 10, readings,
            p40(10, n_kanji), p40(14, n_kanji) },
        { "best guess, level 9", make<BestGuessReadingsEncounterBuilder>(), 9, readings, p80(8, n_kanji),
            p80(10, n_kanji) },
        { "hard special words, level 3", make<HardSpecialReadingsEncounterBuilder>(), 3, special,
            p40(2, n_special), p40(3, n_special) },
        { "hard regular words, level 11", make<HardRegularReadingsEncounterBuilder>(), 11, regular,
            p40(14, n_regular), p40(16, n_regular) },
        { "language basics, level 6", make<LanguageBasicsEncounterBuilder>(), 6, vocabulary,
            vocabulary->lesson_start(5, 1), vocabulary->lesson_end(5, 1) + 1 },
    };
    for (const auto& c : cases) {
        std::unique_ptr<StoryEncounterBuilder> builder = c.factory();
        builder->reset_decks();
        EnemyList* list = builder->build_boss_list(c.level);
        ASSERT_NE(list, nullptr) << c.name;
        // Together with the range and no-duplicate checks below, this size means that a range
        // which fits the capacity is listed completely, each item once.
        EXPECT_EQ(list->size(), std::min(c.end - c.first, EnemyList::capacity)) << c.name;
        std::set<int> positions;
        for (int i = 0; i < list->size(); ++i) {
            const EnemyEntry& enemy = list->at(i);
            EXPECT_EQ(enemy.slime_type(), StoryEncounterBuilder::slime_type_of_level(c.level)) << c.name;
            const int position = position_of(*c.deck, enemy.question()->item());
            EXPECT_GE(position, c.first) << c.name;
            EXPECT_LT(position, c.end) << c.name;
            positions.insert(position);
        }
        EXPECT_EQ(static_cast<int>(positions.size()), list->size()) << c.name << ": no item twice";
    }
}

TEST_F(EncounterBuilderClassesTest, LinkedDecksGetTheRangesOfTheStoryStage)
{
    KanjiFirstEncounterBuilder builder;
    // Linking once is enough: the deck's answers follow the stage and setting that the loop
    // changes afterwards.
    kanji->set_range_provider(&builder);
    struct Ranges {
        bool has_a;
        int a_low, a_high, b_low, b_high;
    };
    // Settings word 26 at 1: training not focused on the next cave.
    const struct {
        // Range a is the current stage's own units, and range b runs from the first kanji to the
        // same end. Stage 4 is units 16 to 24, which gives 400 to 625 for a and 0 to 625 for b.
        int stage;
        bool all_items;
        Ranges expected;
    } cases[] = {
        { 0, false, { true, 0, 50, 0, 50 } },
        { 1, false, { true, 50, 100, 0, 100 } },
        { 4, false, { true, 400, 625, 0, 625 } },
        { 7, false, { true, 850, 1000, 0, 1000 } },
        // The finished story, and training without focus: the whole deck.
        { 8, false, { false, 0, 1972, 0, 1972 } },
        { 0, true, { false, 0, 1972, 0, 1972 } },
    };
    for (const auto& c : cases) {
        set_story_stage(c.stage);
        settings.set_word(Settings::cave_training_focus_word, c.all_items);
        const Ranges got = { kanji->has_range_a(), kanji->range_a_low(), kanji->range_a_high(),
            kanji->range_b_low(), kanji->range_b_high() };
        EXPECT_EQ(got.has_a, c.expected.has_a) << "stage " << c.stage;
        // Compared with has_a on purpose: the two ranges are present or absent together.
        EXPECT_EQ(kanji->has_range_b(), c.expected.has_a) << "stage " << c.stage;
        EXPECT_EQ(got.a_low, c.expected.a_low) << "stage " << c.stage;
        EXPECT_EQ(got.a_high, c.expected.a_high) << "stage " << c.stage;
        EXPECT_EQ(got.b_low, c.expected.b_low) << "stage " << c.stage;
        EXPECT_EQ(got.b_high, c.expected.b_high) << "stage " << c.stage;
        EXPECT_FALSE(kanji->is_held_back());
    }
    // A stage-0 deck introduces only the first two units' kanji.
    set_story_stage(0);
    // The last row left this word at 1, which would open the whole deck and let kanji beyond
    // position 49 in.
    settings.set_word(Settings::cave_training_focus_word, 0);
    DeckBatch* batch = kanji->set_partner(nullptr);
    // An empty batch would let the loop below pass without checking anything.
    ASSERT_GT(batch->questions(), 0);
    for (int i = 0; i < batch->questions(); ++i)
        EXPECT_LT(position_of(*kanji, batch->question_at(i)->item()), 50);
}

TEST_F(EncounterBuilderClassesTest, KanaClassesWithholdTheirDecksAsTheStoryMovesOn)
{
    KanaBeforeKanjiEncounterBuilder builder;
    // The casts give the list a single element type, as the four decks are of different classes.
    // The readings deck is linked too, to show that this builder does not withhold it at these
    // stages.
    for (Deck* deck : { static_cast<Deck*>(katakana), static_cast<Deck*>(hiragana), static_cast<Deck*>(kanji),
             static_cast<Deck*>(readings) })
        deck->set_range_provider(&builder);
    // Settings words 25 and 26 at 1: tested kana may be reviewed; training is not focused on
    // the next cave.
    const struct {
        int stage;
        bool kana_review, all_items;
        bool katakana, hiragana, kanji;
    } cases[] = {
        { 0, false, false, false, true, true },
        { 0, false, true, false, false, false },
        { 1, false, false, false, false, true },
        { 1, true, true, false, false, false },
        { 2, false, false, true, true, false },
        { 2, true, false, false, false, false },
        { 5, false, true, true, true, false },
        { 8, true, true, false, false, false },
    };
    for (const auto& c : cases) {
        set_story_stage(c.stage);
        // A 1 here keeps the kana decks open from stage 2 on, and a 0 holds them back, as the rows
        // for stages 2 and 5 show.
        settings.set_word(Settings::kana_review_blocked_word, c.kana_review);
        settings.set_word(Settings::cave_training_focus_word, c.all_items);
        EXPECT_EQ(katakana->is_held_back(), c.katakana) << "stage " << c.stage;
        EXPECT_EQ(hiragana->is_held_back(), c.hiragana) << "stage " << c.stage;
        EXPECT_EQ(kanji->is_held_back(), c.kanji) << "stage " << c.stage;
        EXPECT_FALSE(readings->is_held_back());
        // The kana decks never get ranges.
        EXPECT_FALSE(katakana->has_range_a());
        EXPECT_FALSE(hiragana->has_range_b());
    }
    // Kanji units start after the four kana units: stage 2 (levels 5 to 8) is kanji 0 to 99.
    set_story_stage(2);
    settings.set_word(Settings::cave_training_focus_word, 0);
    EXPECT_EQ(kanji->range_a_low(), 0);
    EXPECT_EQ(kanji->range_a_high(), 100);
    // Taking off the four kana units leaves kanji units 12 to 24, so the range is 300 to 625.
    set_story_stage(4);
    // Stage 4: levels 12 to 20 are units 16 to 28 (levels 12, 19 and 20 have more units here).
    EXPECT_EQ(kanji->range_a_low(), kanji_unit_start(16 - 4));
    EXPECT_EQ(kanji->range_a_high(), kanji_unit_start(29 - 4));
}

TEST_F(EncounterBuilderClassesTest, SpellBattlesTakeTheSpellsGroupOfTheSpecialDeck)
{
    const BuilderFactory with_spells[]
        = { make<StandardNoKanaEncounterBuilder>(), make<StandardWithKanaEncounterBuilder>() };
    for (const BuilderFactory& factory : with_spells) {
        std::unique_ptr<StoryEncounterBuilder> builder = factory();
        ASSERT_TRUE(builder->has_spell_battles());
        for (int spell = 1; spell <= 7; ++spell) {
            builder->reset_decks();
            EnemyList* list = builder->build_spell_list(spell);
            ASSERT_NE(list, nullptr);
            const int first = special->level_end(spell - 1);
            // Both bounds are inclusive, hence the + 1 in the size: level ends of 30 and 42 give
            // 13 positions, and 42 also opens the next spell's group. The cap keeps the last group
            // inside the deck.
            const int last = std::min(special->level_end(spell), special->item_index().count() - 1);
            EXPECT_EQ(list->size(), std::min(last - first + 1, EnemyList::capacity)) << "spell " << spell;
            for (int i = 0; i < list->size(); ++i) {
                EXPECT_EQ(list->at(i).slime_type(), StoryEncounterBuilder::spell_slime_type(spell));
                const int position = position_of(*special, list->at(i).question()->item());
                EXPECT_GE(position, first);
                EXPECT_LE(position, last);
            }
        }
        // The spell deck's ranges follow the caves passed, whatever the story stage.
        special->set_range_provider(builder.get());
        for (int caves : { 0, 3, 7 }) {
            set_cave_stage(caves);
            // Stage 8 takes the ranges away from the kanji deck, so finding one here proves that
            // this deck does not follow the story stage.
            set_story_stage(8);
            EXPECT_TRUE(special->has_range_a());
            // The range starts after the groups of the spells learned, and falls back to 0 when no
            // active item lies beyond them. With 3 learned it runs from level_end(3) to
            // level_end(4), the group of spell 4.
            EXPECT_EQ(special->range_a_low(),
                special->level_end(caves) < special->active_count() ? special->level_end(caves) : 0);
            EXPECT_EQ(builder->range_a_end(*special), special->level_end(caves + 1));
            EXPECT_EQ(builder->range_b_start(*special), 0);
        }
        settings.set_word(Settings::cave_training_focus_word, 1);
        EXPECT_FALSE(special->has_range_a());
        settings.set_word(Settings::cave_training_focus_word, 0);
        // The builder is destroyed at the end of this pass while the deck lives on, so the deck
        // must let go of it first.
        special->set_range_provider(nullptr);
    }
    // Without the special deck, and in the other classes, there are no spell battles.
    KanjiFirstEncounterBuilder plain;
    EXPECT_FALSE(plain.has_spell_battles());
    EXPECT_FALSE(plain.is_special_deck(*special));
    // Emptying the slot gives up the deck, so the check above that still needs `special` has to
    // come first.
    current_decks.install<DeckKind::unhinted_special_reading>(nullptr);
    StandardNoKanaEncounterBuilder standard;
    EXPECT_FALSE(standard.has_spell_battles());
    // A story builder without its spell deck answers with an empty list, not with null as the
    // katakana builder does.
    EXPECT_EQ(standard.build_spell_list(2)->size(), 0);
}

TEST_F(EncounterBuilderClassesTest, MasteryComesFromTheDecksTests)
{
    KanjiFirstEncounterBuilder builder;
    // Level 33 (unit 39): its earlier material is units 1 to 38, kanji 25 to 974.
    EXPECT_EQ(builder.egg_chance_code(33), 0);
    // Unit 0 (kanji 0 to 24) is not part of it.
    set_tests(*kanji, 25, 975, 2);
    // Mastery here equals the number of tests given to each kanji of the earlier units.
    EXPECT_EQ(builder.earlier_mastery(33), 2);
    EXPECT_EQ(builder.egg_chance_code(33), 0) << "level 33's own kanji untested";
    set_tests(*kanji, 975, 1000, 3);
    EXPECT_EQ(builder.level_mastery(33), 3);
    EXPECT_EQ(builder.egg_chance_code(33), 3);
    // The code stays at 3 when the earlier mastery drops from 2 to 1, so here it follows the
    // level's own mastery of 3.
    set_tests(*kanji, 25, 975, 1);
    EXPECT_EQ(builder.egg_chance_code(33), 3);
    // Clears the counts set above, since the next part needs a deck with nothing tested.
    set_tests(*kanji, 0, kanji->item_index().count(), 0);

    // A level whose earlier material is untested opens with review enemies of units 1 to 3.
    builder.reset_decks();
    EnemyList* list = builder.build_random_list(5);
    // The minimum also keeps the loop from passing on an empty list. Positions 25 to 99 are units
    // 1 to 3, and every enemy listed has to come from them.
    ASSERT_GE(list->size(), 5);
    for (int i = 0; i < list->size(); ++i) {
        const int position = position_of(*kanji, list->at(i).question()->item());
        EXPECT_GE(position, 25);
        EXPECT_LT(position, 100);
    }
}

TEST_F(EncounterBuilderClassesTest, KatakanaBuilderListsFiveToEightKanaOfTheLevelsKind)
{
    KatakanaEncounterBuilder builder;
    const int basic = katakana->basic_kana_count();
    // Kind 0 takes the basic kana, kind 1 those after them, and kind 7 both groups together.
    const struct {
        int kind;
        int32_t type;
        int first, end;
    } cases[] = {
        { 0, 1, 0, basic },
        { 1, 2, basic, katakana->total_kana_count() },
        { 7, 6, 0, katakana->total_kana_count() },
    };
    for (const auto& c : cases) {
        for (uint32_t drawn : { 1u, 4u }) {
            // Picks a seed whose first draw out of 4 is the wanted number, as the list's size is
            // that draw plus 4: 1 gives the shortest list of 5 and 4 the longest of 8.
            ASSERT_TRUE(seed_for_draws({ { 4, drawn } }));
            builder.reset_decks();
            EnemyList* list = builder.build_random_list(c.kind);
            ASSERT_EQ(list->size(), static_cast<int>(drawn) + 4);
            for (int i = 0; i < list->size(); ++i) {
                EXPECT_EQ(list->at(i).slime_type(), c.type);
                const int position = position_of(*katakana, list->at(i).question()->item());
                EXPECT_GE(position, c.first);
                EXPECT_LT(position, c.end);
            }
        }
    }
    // No kana has been tested here, yet the code is 1, where the story builder above gives 0 for
    // the same level with an untested deck.
    EXPECT_EQ(builder.egg_chance_code(33), 1);
    EXPECT_FALSE(builder.has_spell_battles());
    EXPECT_EQ(builder.build_spell_list(1), nullptr);
    EXPECT_TRUE(builder.has_zone_battles(5));
}

} // namespace
