/*
 * Plays a long walk with the real encounter rules and kanji deck and records the battles, to check
 * that the random seed decides what is met. seeded_walk points the encounter globals at a
 * registry, a recorder and a ground on its own stack, steps through the places, copies out the
 * battles and clears those pointers before the objects die. The test compares two walks of one
 * seed, then looks at the kinds and number of battles, then walks with another seed.
 */
#include "battle/story_encounter_builders.h"
#include "encounter_world_fixtures.h"
#include "learning/kanji_decks.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A walk of 1,000 steps through open country, forest, zones, a cave's water and an egg
// nest's zone, with a find every 100 steps, from a seed: every battle it meets.
std::vector<StartedBattle> seeded_walk(int64_t seed)
{
    reset_encounter_environment();
    // Seeding comes before the deck, builder and registry are made, so any draw during their
    // set-up repeats as well.
    seed_random(seed);
    KanjiKeywordDeck* kanji
        = current_decks.install<DeckKind::kanji_keyword>(std::make_unique<KanjiKeywordDeck>());
    encounter_builder = std::make_unique<KanjiFirstEncounterBuilder>();
    kanji->set_range_provider(encounter_builder.get());
    TestRegistry sources;
    BattleRecorder battles;
    TestGround ground;
    current_study_registry = &sources;
    prepared_battles = &battles;
    encounter_ground = &ground;
    encounter_pending = 0;
    clear_battle_reward();
    hero_state.set_word(HeroState::gold_word, 3000);

    const struct {
        int64_t map;
        uint32_t tile;
    } places[] = { { 0, land_tile }, { 43, forest_tile }, { 18, land_tile }, { 85, water_tile },
        { 29, land_tile }, { 0, water_tile }, { 110, land_tile }, { 2, land_tile } };
    constexpr int place_count = sizeof places / sizeof places[0];
    for (int step = 0; step < 1000; ++step) {
        // Each place lasts 25 steps, so a round of eight takes 200 steps and the walk makes five
        // rounds.
        const auto& place = places[(step / 25) % place_count];
        ground.map = place.map;
        ground.flags = place.tile;
        // Finds come at steps 50, 150 and so on to 950: step 50 gives index 2 (map 18), step 150
        // index 6 (map 110), and so on in turn.
        if (step % 100 == 50) {
            battle_reward_item = 1;
            encounter_pending = 1;
        }
        if (!maybe_encounter())
            (void)run_pending_encounter();
    }

    std::vector<StartedBattle> met = battles.starts;
    current_study_registry = nullptr;
    prepared_battles = nullptr;
    encounter_ground = nullptr;
    clear_battle_reward();
    reset_encounter_environment();
    return met;
}

TEST(EncounterWalk, ASeededWalkMeetsTheSameEncountersEveryTime)
{
    const std::vector<StartedBattle> first = seeded_walk(20240611);
    const std::vector<StartedBattle> again = seeded_walk(20240611);
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(first[i] == again[i]) << "encounter " << i;

    // The walk meets every kind of battle it passes, and another seed meets others.
    std::set<PreparedBattle> kinds;
    size_t zone_enemies = 0;
    for (const StartedBattle& battle : first) {
        kinds.insert(battle.battle);
        zone_enemies += battle.types.size();
    }
    EXPECT_EQ(kinds,
        (std::set<PreparedBattle> {
            PreparedBattle::plain, PreparedBattle::forest, PreparedBattle::water, PreparedBattle::zone }));
    EXPECT_GT(zone_enemies, 0u);
    EXPECT_GT(first.size(), 50u);
    const std::vector<StartedBattle> other = seeded_walk(7);
    // The sizes are compared first, because this form of std::equal would read past the end of a
    // shorter first walk.
    EXPECT_FALSE(other.size() == first.size() && std::equal(other.begin(), other.end(), first.begin()));
}

} // namespace
