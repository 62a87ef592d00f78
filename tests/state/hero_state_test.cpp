/*
 * Checks the rules that work on the global `hero_state`: a new game's values, losing and gaining
 * gold, suggestion accuracy, story progress, errands, sprite sets and the boat. There is no
 * fixture, so the words one test leaves behind are still there in the next. Tests that depend on
 * the whole state therefore call new_hero_state() first, while the others set just the words their
 * functions read. Most tests are tables of inputs and expected results, with the inputs printed on
 * a failure.
 */
#include "state/hero_state.h"

#include "base/random_range.h"
#include "state/inventory.h"
#include "state/item_ids.h"
#include "state/save_files.h"

#include <gtest/gtest.h>

TEST(HeroState, ANewGameHasItsStartingValues)
{
    // Two words are made dirty first, so the loop shows that new_hero_state() resets old values
    // and does not merely fill in its own.
    hero_state.set_word(700, 5);
    hero_state.set_word(900, 5);
    new_hero_state();
    for (int i = 0; i < HeroState::word_count; ++i) {
        int32_t expected = 0;
        switch (i) {
        case HeroState::health_word:
            expected = 50;
            break;
        case HeroState::maximum_health_word:
            expected = 100;
            break;
        case HeroState::gold_cap_word:
        case HeroState::first_lost_gold_word:
            expected = 99999;
            break;
        case HeroState::second_lost_gold_word:
            expected = 200;
            break;
        case HeroState::suggestion_accuracy_word:
            expected = 30;
            break;
        default:
            // Container flags start at 1, which means not yet opened; every remaining word starts
            // at 0.
            expected = i >= HeroState::first_container_flag_word && i < HeroState::first_quest_flag_word;
        }
        EXPECT_EQ(hero_state.word(i), expected) << "word " << i;
    }
}

// The loss is limited to the gold carried, so taking 30 from 20 moves 20. It fills the first chest
// up to 99999, then the second up to the same limit: with 99950 in the first, a loss of 100 puts
// 49 there and 51 in the second.
TEST(HeroState, TakenGoldGoesToTheLostGoldChests)
{
    struct Case {
        uint32_t gold;
        bool boat;
        uint32_t amount;
        int32_t first_chest, second_chest; // before
        uint32_t gold_after;
        int32_t first_after, second_after;
    };
    // The exception at exactly 10000 gold without a boat spares the hero a loss of 50, but not a
    // loss of the whole 10000.
    const Case cases[] = {
        { 100, false, 30, 0, 0, 70, 30, 0 }, { 20, false, 30, 0, 0, 0, 20, 0 }, // never below 0
        { 10000, false, 50, 0, 0, 10000, 0, 0 }, // exactly 10000 without a boat: nothing
        { 10000, true, 50, 0, 0, 9950, 50, 0 }, { 10000, false, 10000, 0, 0, 0, 10000, 0 },
        { 500, false, 100, 99999, 200, 400, 99999, 300 }, // a new game's full first chest
        { 500, false, 100, 99950, 0, 400, 99999, 51 },
        { 500, false, 300, 99999, 99900, 200, 99999, 99999 }, // beyond both chests it is lost
        { 0xFFFFFFF0u, false, 0xFFFFFFFFu, 99999, 99999, 0, 99999, 99999 }, // compared unsigned
    };
    for (const Case& c : cases) {
        new_hero_state();
        // These writes must follow new_hero_state(), which itself fills the chests with 99999 and
        // 200.
        hero_state.set_gold(c.gold);
        hero_state.set_word(HeroState::boat_owned_word, c.boat);
        hero_state.set_word(HeroState::first_lost_gold_word, c.first_chest);
        hero_state.set_word(HeroState::second_lost_gold_word, c.second_chest);
        (void)take_gold(c.amount);
        EXPECT_EQ(hero_state.gold(), c.gold_after) << c.gold << " - " << c.amount;
        EXPECT_EQ(hero_state.word(HeroState::first_lost_gold_word), c.first_after)
            << c.gold << " - " << c.amount;
        EXPECT_EQ(hero_state.word(HeroState::second_lost_gold_word), c.second_after)
            << c.gold << " - " << c.amount;
    }
}

TEST(HeroState, VictoryGoldStopsAtTheCap)
{
    new_hero_state();
    hero_state.set_gold(99990);
    add_gold_capped(5);
    EXPECT_EQ(hero_state.gold(), 99995u);
    // In 32 bits 99995 + 0xFFFFFFFF wraps to 99994, which is below the cap. Only a check that
    // allows for the wrap gives 99999.
    add_gold_capped(0xFFFFFFFFu);
    EXPECT_EQ(hero_state.gold(), 99999u);
}

// The sum is clamped after the change is applied: 68 + 5 = 73 becomes 70, and 30 - 40 = -10
// becomes 10.
TEST(HeroState, ComputedAccuracyStaysWithinTenToSeventy)
{
    struct Case {
        int32_t from;
        int delta;
        int32_t to;
    };
    const Case cases[] = {
        { 30, -40, 10 }, // negative becomes 10
        { 45, -40, 10 }, // 5 becomes 10
        { 40, -40, 10 }, // a computed 0 is clamped like any other low value
        { 70, 5, 70 },
        { 68, 5, 70 },
        { 30, 1, 31 },
        { 15, -5, 10 },
    };
    for (const Case& c : cases) {
        hero_state.set_word(HeroState::suggestion_accuracy_word, c.from);
        adjust_suggestion_accuracy(c.delta);
        EXPECT_EQ(suggestion_accuracy(), c.to) << c.from << " + " << c.delta;
    }
    // The named steps share the same limits: 10 + 5 + 1 = 16, then 11, then 11 - 40 = -29, which
    // becomes 10.
    hero_state.set_word(HeroState::suggestion_accuracy_word, 10);
    raise_suggestion_accuracy_5();
    raise_suggestion_accuracy_1();
    EXPECT_EQ(suggestion_accuracy(), 16);
    lower_suggestion_accuracy_5();
    EXPECT_EQ(suggestion_accuracy(), 11);
    lower_suggestion_accuracy_40();
    EXPECT_EQ(suggestion_accuracy(), 10);
}

TEST(HeroState, TheFirstSuggestionIsRightAsOftenAsTheAccuracySays)
{
    // A fixed seed makes the count repeatable. At 30 percent, 10000 rolls have a standard
    // deviation of about 46, so the tolerance of 250 leaves more than five of them on either side.
    seed_random(12345);
    hero_state.set_word(HeroState::suggestion_accuracy_word, 30);
    int right = 0;
    for (int i = 0; i < 10000; ++i)
        right += roll_suggestion_right();
    EXPECT_NEAR(right, 3000, 250);
}

// Lower marks need not be set for a higher one to count: the rescue word alone gives 3. Where
// several are set the highest wins, so boat and weapon give 2. Stage 7 can be reached in two ways,
// by carrying the headdress or by its word.
TEST(HeroState, StoryStageTakesTheHighestMark)
{
    struct Case {
        std::initializer_list<int> set_words;
        bool headdress;
        int stage;
    };
    const Case cases[] = {
        { {}, false, 0 },
        { { HeroState::weapon_word }, false, 1 },
        { { HeroState::boat_owned_word, HeroState::weapon_word }, false, 2 },
        { { HeroState::rescue_done_word }, false, 3 },
        { { HeroState::stage_4_word, HeroState::rescue_done_word }, false, 4 },
        { { HeroState::stage_5_word }, false, 5 },
        { { HeroState::first_world_key_word }, false, 6 },
        { {}, true, 7 },
        { { HeroState::stage_7_word }, false, 7 },
        { { HeroState::story_end_word, HeroState::weapon_word }, true, 8 },
    };
    for (const Case& c : cases) {
        // Marks add up in the shared state, so one left from an earlier case could hide a lower
        // stage.
        new_hero_state();
        for (int word : c.set_words)
            hero_state.set_word(word, 1);
        if (c.headdress)
            add_item(item_id::headdress);
        EXPECT_EQ(story_stage(), c.stage);
    }
    new_hero_state();
    EXPECT_EQ(cave_stage(), 0);
    // The cave stage is the index of the highest spell word set, plus one: index 2 gives 3. That
    // word stays set below, where index 6 then gives 7.
    hero_state.set_word(HeroState::first_spell_word + 2, 1);
    EXPECT_EQ(cave_stage(), 3);
    hero_state.set_word(HeroState::first_spell_word + 6, 1);
    EXPECT_EQ(cave_stage(), 7);
}

TEST(HeroState, ErrandsAreReadInsideTheirTables)
{
    struct Case {
        int32_t stage;
        int item, amount;
    };
    // Stage 6 still has an errand. Stages 7, -1 and -2 must give 0 for both item and amount
    // instead of reading beside the tables.
    const Case cases[]
        = { { 0, 11, 10 }, { 1, 12, 50 }, { 6, 17, 5000 }, { 7, 0, 0 }, { -1, 0, 0 }, { -2, 0, 0 } };
    for (const Case& c : cases) {
        hero_state.set_word(HeroState::errand_stage_word, c.stage);
        EXPECT_EQ(errand_item(), c.item) << c.stage;
        EXPECT_EQ(errand_amount(), c.amount) << c.stage;
    }
}

TEST(HeroState, SpriteSetsFollowOutfitAndWeapon)
{
    struct Case {
        int32_t outfit, weapon;
        int hero, boat;
    };
    // The boat set depends on the outfit alone: 2, 1 and 0 give 0, 1 and 2. The hero set depends
    // on the pair, and weapon 0 takes the last number of its outfit's group, as in 0/0 giving 7.
    const Case cases[] = { { 2, 3, 0, 0 }, { 2, 0, 1, 0 }, { 1, 1, 2, 1 }, { 1, 2, 3, 1 }, { 1, 3, 4, 1 },
        { 0, 1, 5, 2 }, { 0, 2, 6, 2 }, { 0, 0, 7, 2 } };
    for (const Case& c : cases) {
        hero_state.set_word(HeroState::outfit_word, c.outfit);
        hero_state.set_word(HeroState::weapon_word, c.weapon);
        EXPECT_EQ(hero_sprite_set(), c.hero) << c.outfit << "/" << c.weapon;
        EXPECT_EQ(boat_sprite_set(), c.boat) << c.outfit;
    }
}

TEST(HeroState, TheBoatStartsOnMapZero)
{
    new_hero_state();
    // A new game's boat words are all 0, and that alone must not count as a boat standing on map
    // 0.
    EXPECT_FALSE(boat_is_on_map(0));
    place_boat();
    EXPECT_TRUE(boat_is_on_map(0));
    EXPECT_FALSE(boat_is_on_map(1));
    EXPECT_EQ(hero_state.word(HeroState::boat_column_word), 4);
    EXPECT_EQ(hero_state.word(HeroState::boat_row_word), 5);
    EXPECT_EQ(hero_state.word(HeroState::boat_facing_word), 4);
}
