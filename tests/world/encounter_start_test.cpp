/*
 * Follows a battle from the moment it is asked for to its start and its reward. start_encounter
 * chooses the prepared battle from map, tile and hero state, and hands over either a deck with its
 * three lists or the builder's enemy list; statues, spells, egg nests and pending finds come in by
 * their own calls. Rewards wait in globals, victory_hook or battle_reward_item, until a victory,
 * and must be dropped when the battle does not start. The fixture's battles, sources and builder
 * record what they were asked for, and the tests read the outcome from them.
 */
#include "encounter_world_fixtures.h"
#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

namespace {

using EncounterStarts = EncounterWorldTest;

TEST_F(EncounterStarts, OpenCountryBattlesAreChosenByTerrainAndPlace)
{
    // Zone can play this part because no row expects a zone battle.
    const PreparedBattle none = PreparedBattle::zone; // stands for "no battle" below
    // Category 1 is open country, 2 a cave, 3 a rescued cave and 4 the book, and a cave goes
    // before the book (map 87). When the wanted category has no deck, land falls back to a plain
    // battle of category 1, while water starts nothing: map 11 with category 3 empty shows both.
    const struct {
        const char* name;
        int64_t map;
        uint32_t tile;
        bool rescued;
        bool book;
        int empty_category; // 0: every category has a deck
        PreparedBattle battle;
        int category;
    } cases[] = {
        { "plain land", 0, land_tile, false, false, 0, PreparedBattle::plain, 1 },
        { "forest", 43, forest_tile, false, false, 0, PreparedBattle::forest, 1 },
        { "water outside the caves", 0, water_tile, false, false, 0, none, 0 },
        { "cave land", 85, land_tile, false, false, 0, PreparedBattle::plain, 2 },
        { "cave water", 85, water_tile, false, false, 0, PreparedBattle::water, 2 },
        { "cave water, category 2 empty", 85, water_tile, false, false, 2, none, 0 },
        { "cave land, category 2 empty", 97, land_tile, false, false, 2, PreparedBattle::plain, 1 },
        { "rescued cave", 11, water_tile, true, false, 0, PreparedBattle::boat, 3 },
        { "rescued cave, category 3 empty, water", 11, water_tile, true, false, 3, none, 0 },
        { "rescued cave, category 3 empty, land", 11, land_tile, true, false, 3, PreparedBattle::plain, 1 },
        { "book", 0, land_tile, false, true, 0, PreparedBattle::plain, 4 },
        { "book in the forest", 1, forest_tile, false, true, 0, PreparedBattle::forest, 4 },
        { "book, category 4 empty", 0, land_tile, false, true, 4, PreparedBattle::plain, 1 },
        { "cave before book", 87, land_tile, false, true, 0, PreparedBattle::plain, 2 },
        { "a hill", 0, hill_tile, false, false, 0, none, 0 },
        { "a map without encounters", 2, land_tile, false, false, 0, none, 0 },
    };
    for (const auto& c : cases) {
        stand(c.map, c.tile);
        hero_state.set_word(17, c.rescued);
        hero_state.set_word(HeroState::selected_tool_word, c.book ? 82 : 0);
        // Index k stands for category k + 1, so an empty_category of 2 clears present[1], and 0
        // matches none of them.
        for (int k = 0; k < 4; ++k)
            sources.present[k] = k + 1 != c.empty_category;
        battles.starts.clear();
        last_opened_screen = nullptr;
        const int prepares = sources.prepares;
        const bool started = start_encounter();
        EXPECT_EQ(started, c.battle != none) << c.name;
        if (!started) {
            EXPECT_TRUE(battles.starts.empty()) << c.name;
            EXPECT_EQ(last_opened_screen, nullptr) << c.name;
            // A refused row has category 0 and no recorded start, so the lookups below would index
            // out of range.
            continue;
        }
        ASSERT_EQ(battles.starts.size(), 1u) << c.name;
        const StartedBattle& start = battles.starts[0];
        EXPECT_EQ(start.battle, c.battle) << c.name;
        Deck* deck = sources.decks[c.category - 1].get();
        EXPECT_EQ(start.sources.deck, deck) << c.name;
        EXPECT_EQ(start.sources.first, &sources.lists[c.category - 1][0]) << c.name;
        EXPECT_EQ(start.sources.second, &sources.lists[c.category - 1][1]) << c.name;
        EXPECT_EQ(start.sources.third, &sources.lists[c.category - 1][2]) << c.name;
        // The battle gets the batch the deck built with its first list as partner.
        EXPECT_EQ(start.sources.batch, &deck->own_batch()) << c.name;
        EXPECT_EQ(deck->partner(), start.sources.first) << c.name;
        EXPECT_EQ(sources.prepares, prepares + 1) << c.name;
        EXPECT_EQ(last_opened_screen, &battles.screen) << c.name;
    }
    EXPECT_TRUE(builder->calls.empty()) << "the rescued caves are open country";
}

TEST_F(EncounterStarts, MissingBattlesOrRegistryStartNothing)
{
    stand(0, land_tile);
    // One thing is missing at a time: the screen, the plain battle, the registry, then the battles
    // themselves. What was removed is put back before the next step, so a refusal has a single
    // cause.
    battles.screen_present = false;
    EXPECT_FALSE(start_encounter());
    hero_state.set_word(HeroState::selected_tool_word, 82);
    EXPECT_FALSE(start_encounter());
    battles.screen_present = true;
    battles.battle_present[static_cast<int>(PreparedBattle::plain)] = false;
    EXPECT_FALSE(start_encounter());
    battles.battle_present[static_cast<int>(PreparedBattle::plain)] = true;
    current_study_registry = nullptr;
    EXPECT_FALSE(start_encounter());
    EXPECT_TRUE(battles.starts.empty());
    prepared_battles = nullptr;
    current_study_registry = &sources;
    EXPECT_FALSE(start_encounter());
}

TEST_F(EncounterStarts, ZonesFightTheBuildersListEvenWhenEmpty)
{
    // Map 19 is a zone of level 6, and the hill does not prevent the battle there.
    stand(19, hill_tile);
    ASSERT_TRUE(start_encounter());
    EXPECT_EQ(builder->calls, (std::vector<std::string> { "reset", "random 6" }));
    ASSERT_EQ(battles.starts.size(), 1u);
    EXPECT_EQ(battles.starts[0].battle, PreparedBattle::zone);
    EXPECT_EQ(battles.list_given, &builder->enemy_list());
    EXPECT_EQ(last_opened_screen, &battles.screen);
    // Without the zone battle the list is built all the same, and nothing starts.
    battles.battle_present[static_cast<int>(PreparedBattle::zone)] = false;
    EXPECT_FALSE(start_encounter());
    EXPECT_EQ(builder->calls.size(), 4u);
    EXPECT_EQ(battles.starts.size(), 1u);
}

TEST_F(EncounterStarts, AStatueCracksOnlyWhenItsBattleIsWon)
{
    stand(114, land_tile);
    // The word is passed by address: the reward writes 1 into it, and a word already at 1 refuses
    // another battle.
    int32_t* word = &hero_state.words[HeroState::first_statue_word + 2];
    ASSERT_TRUE(statue_battle(2, word));
    // Statue 2 asks for boss 24 and statue 0, in the next test, for boss 22, so the number is 22
    // plus the statue.
    EXPECT_EQ(builder->calls, (std::vector<std::string> { "reset", "boss 24" }));
    ASSERT_EQ(battles.starts.size(), 1u);
    EXPECT_EQ(battles.starts[0].battle, PreparedBattle::zone);
    EXPECT_EQ(victory_hook, &statue_reward);
    EXPECT_STREQ(victory_hook_text, "The statue cracked!");
    EXPECT_EQ(*word, 0) << "a lost battle leaves the statue intact";
    // The victory window runs the hook.
    victory_hook->reward();
    EXPECT_EQ(*word, 1);
    // With the hook cleared, the null check after the refused call shows that the refusal sets no
    // new one.
    clear_battle_reward();
    // A cracked statue fights no more.
    EXPECT_FALSE(statue_battle(2, word));
    EXPECT_EQ(victory_hook, nullptr);
    EXPECT_EQ(battles.starts.size(), 1u);
    EXPECT_FALSE(statue_battle(0, nullptr));
}

TEST_F(EncounterStarts, AHookForABattleThatDoesNotStartIsDropped)
{
    int32_t* statue = &hero_state.words[HeroState::first_statue_word];
    int32_t* spell = &hero_state.words[HeroState::first_spell_word + 5];
    battles.screen_present = false;
    EXPECT_FALSE(statue_battle(0, statue));
    EXPECT_EQ(victory_hook, nullptr);
    // Restored so that the builder's refusal is the sole reason the spell battle fails.
    battles.screen_present = true;
    // A builder without spell battles: the shrine starts nothing, and no later victory
    // teaches the spell.
    EXPECT_FALSE(start_spell_battle(6, spell));
    EXPECT_EQ(victory_hook, nullptr);
    // The third entry is from the shrine: the builder is reset before it turns the spell down, and
    // no spell call is recorded.
    EXPECT_EQ(builder->calls, (std::vector<std::string> { "reset", "boss 22", "reset" }));
    stand(0, land_tile);
    // A battle that does start is the real test: a hook left over from the two refusals would be
    // paid out by this victory.
    ASSERT_TRUE(start_encounter());
    EXPECT_EQ(victory_hook, nullptr);
    EXPECT_EQ(*spell, 0);
    EXPECT_EQ(*statue, 0);
}

TEST_F(EncounterStarts, SpellBattlesTeachTheSpellOnVictory)
{
    builder->spells = true;
    EXPECT_TRUE(builder_accepts());
    const struct {
        int spell;
        const char* message;
    } cases[] = {
        { 1, "You learned the spell ニチ!" },
        { 5, "You learned the spell モク!" },
        { 6, "You learned the spell キン!" },
        { 7, "You learned the spell ド!" },
    };
    for (const auto& c : cases) {
        // Spells count from 1 and their words from 0, so spell 5 uses first_spell_word + 4.
        int32_t* word = &hero_state.words[HeroState::first_spell_word + c.spell - 1];
        builder->calls.clear();
        ASSERT_TRUE(start_spell_battle(c.spell, word));
        EXPECT_EQ(builder->calls, (std::vector<std::string> { "reset", "spell " + std::to_string(c.spell) }));
        EXPECT_EQ(battles.starts.back().battle, PreparedBattle::zone);
        EXPECT_EQ(std::string(victory_hook_text), euc(c.message));
        EXPECT_EQ(*word, 0);
        victory_hook->reward();
        EXPECT_EQ(*word, 1);
        clear_battle_reward();
    }
    EXPECT_STREQ(spell_name(0), "ERROR");
    EXPECT_STREQ(spell_name(8), "ERROR");
    encounter_builder.reset();
    EXPECT_FALSE(builder_accepts());
    EXPECT_FALSE(start_spell_battle(3, &hero_state.words[HeroState::first_spell_word + 2]));
}

TEST_F(EncounterStarts, EggNestsFightForTheEggUnlessOneIsCarried)
{
    stand(110, land_tile);
    const struct {
        const char* name;
        int code;
        // The draws the nest is expected to make, as range and result. A result of 1 wins the egg,
        // so { 50, 1 } is the hit of 1 in 50 and { 3, 3 } a miss of 1 in 3.
        std::vector<ScriptedDraw> script;
        bool egg;
    } cases[] = {
        { "code 0: no egg", 0, {}, false },
        { "code 1: 1 in 50", 1, { { 50, 1 } }, true },
        { "code 1: miss", 1, { { 50, 2 } }, false },
        { "code 2: 1 in 10", 2, { { 10, 1 } }, true },
        { "code 3: 1 in 3", 3, { { 3, 1 } }, true },
        { "code 3: miss", 3, { { 3, 3 } }, false },
    };
    for (const auto& c : cases) {
        builder->egg_code = c.code;
        builder->calls.clear();
        battles.starts.clear();
        clear_battle_reward();
        // Sets the generator so that it gives the wanted draws; without such a state the row would
        // prove nothing, so the test stops.
        ASSERT_TRUE(seed_for_draws(c.script)) << c.name;
        const int64_t before = random_state;
        EXPECT_EQ(visit_egg_nest(), NestVisit::battle_started) << c.name;
        EXPECT_EQ(draws_since(before), static_cast<int>(c.script.size())) << c.name;
        // The battle starts with or without an egg; the draw decides just whether item 81 waits as
        // its reward.
        EXPECT_EQ(battle_reward_item, c.egg ? 81 : 0) << c.name;
        if (c.egg) {
            EXPECT_STREQ(battle_reward_text, "Found an egg!");
        }
        EXPECT_EQ(builder->calls, (std::vector<std::string> { "reset", "random 33" })) << c.name;
        EXPECT_EQ(battles.starts.size(), 1u) << c.name;
    }
    EXPECT_EQ(builder->asked_levels.back(), 33);

    // While an egg is carried: "Empty!", and no battle.
    give_item(81);
    builder->egg_code = 3;
    clear_battle_reward();
    battles.starts.clear();
    const int64_t before = random_state;
    EXPECT_EQ(visit_egg_nest(), NestVisit::egg_carried);
    // An unchanged generator state shows that the nest is refused before the egg is drawn.
    EXPECT_EQ(random_state, before);
    EXPECT_TRUE(battles.starts.empty());
    EXPECT_EQ(battle_reward_item, 0);
    EXPECT_EQ(encounter_pending, 0);
    EXPECT_STREQ(empty_nest_text, "Empty!");

    // A nest whose battle cannot start keeps no egg for a later victory.
    clear_hero_state();
    battles.screen_present = false;
    // The seed makes the egg draw a win, so the 0 below cannot be put down to a missed draw.
    ASSERT_TRUE(seed_for_draws({ { 3, 1 } }));
    EXPECT_EQ(visit_egg_nest(), NestVisit::no_battle);
    EXPECT_EQ(battle_reward_item, 0);
    EXPECT_EQ(encounter_pending, 0);
}

TEST_F(EncounterStarts, APendingFindStartsAtTheNextIdleMomentAndPaysOnlyOnVictory)
{
    // Static because battle_reward_text keeps the pointer, and the check further down compares
    // addresses, not letters.
    static const char find_text[] = "You found a herb!";
    stand(0, land_tile);
    // An item find: the reward and the request only.
    battle_reward_item = 1;
    battle_reward_text = find_text;
    encounter_pending = 1;
    EXPECT_TRUE(battles.starts.empty());
    // The hero moved on before the idle tick; the battle is where he stands then.
    stand(43, forest_tile);
    EXPECT_TRUE(run_pending_encounter());
    EXPECT_EQ(encounter_pending, 0);
    ASSERT_EQ(battles.starts.size(), 1u);
    EXPECT_EQ(battles.starts[0].battle, PreparedBattle::forest);
    // The victory window hands the item over; until then it waits.
    EXPECT_EQ(battle_reward_item, 1);
    EXPECT_EQ(battle_reward_text, find_text);
    // Nothing is pending now: the next idle tick starts nothing.
    EXPECT_FALSE(run_pending_encounter());
    EXPECT_EQ(battles.starts.size(), 1u);

    // A find pending where no battle can start is lost.
    encounter_pending = 1;
    // Water in open country has no battle, so the tick uses up the request and drops the reward
    // with it.
    stand(0, water_tile);
    EXPECT_FALSE(run_pending_encounter());
    EXPECT_EQ(encounter_pending, 0);
    EXPECT_EQ(battle_reward_item, 0);
    EXPECT_EQ(battles.starts.size(), 1u);
}

TEST_F(EncounterStarts, AStepThatRollsABattleStartsIt)
{
    stand(0, forest_tile);
    // State 4 draws 4 % 4 + 1 = 1 in the forest's 1 in 4 and hits; state 5 draws 2 and misses.
    script_next_state(4);
    EXPECT_TRUE(maybe_encounter());
    EXPECT_EQ(battles.starts.size(), 1u);
    EXPECT_EQ(encounter_pending, 0);
    script_next_state(5);
    EXPECT_FALSE(maybe_encounter());
    EXPECT_EQ(battles.starts.size(), 1u);
    // A rolled battle that cannot start leaves nothing pending.
    battles.screen_present = false;
    script_next_state(4);
    // True reports the roll, not the start: the battle was due, but without a screen none was
    // recorded.
    EXPECT_TRUE(maybe_encounter());
    EXPECT_EQ(encounter_pending, 0);
    EXPECT_EQ(battles.starts.size(), 1u);
}

} // namespace
