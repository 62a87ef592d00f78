/*
 * Checks where a battle can happen and how often a step brings one. A case puts the hero on a map
 * and tile with stand and sets words of the hero state; the zone, cave and place lookups answer
 * from that, and encounter_roll is tested after them. The random generator is scripted, so a roll
 * has a known result, and the draws are counted as well. In numbered zones the fixture's builder
 * decides the roll instead.
 */
#include "encounter_world_fixtures.h"

#include <gtest/gtest.h>

namespace {

using EncounterZones = EncounterWorldTest;

TEST_F(EncounterZones, MapsGiveTheirZoneLevels)
{
    // Level 0 means no zone, which is why in_encounter_zone is expected to be true just for levels
    // above 0. Maps 83 and 153 stand here with 0 because their battles wait for a condition tested
    // below.
    const std::pair<int64_t, int> levels[] = { { 10, 1 }, { 13, 4 }, { 18, 5 }, { 21, 8 }, { 29, 9 },
        { 31, 11 }, { 55, 12 }, { 56, 12 }, { 57, 13 }, { 58, 14 }, { 60, 15 }, { 61, 16 }, { 73, 17 },
        { 59, 18 }, { 74, 18 }, { 75, 19 }, { 76, 20 }, { 77, 20 }, { 152, 21 }, { 83, 0 }, { 153, 0 },
        { 106, 28 }, { 136, 29 }, { 138, 29 }, { 139, 30 }, { 142, 30 }, { 107, 31 }, { 108, 31 },
        { 134, 32 }, { 135, 32 }, { 109, 33 }, { 113, 33 }, { 0, 0 }, { 9, 0 }, { 14, 0 }, { 43, 0 },
        { 85, 0 }, { 114, 0 }, { 154, 0 }, { 155, 0 } };
    for (const auto& [map, level] : levels) {
        stand(map, land_tile);
        EXPECT_EQ(encounter_zone(), level) << "map " << map;
        EXPECT_EQ(in_encounter_zone(), level > 0) << "map " << map;
    }
    // Map 55 turns into level 20 while item 61 is carried; map 83 has battles only once the
    // headdress is carried or word 99 is set.
    give_item(61);
    stand(55, land_tile);
    EXPECT_EQ(encounter_zone(), 20);
    stand(83, land_tile);
    EXPECT_EQ(encounter_zone(), 0);
    give_item(77);
    EXPECT_EQ(encounter_zone(), 27);
    // Emptying the state takes away item 77, so on map 153 word 99 must open the zone by itself.
    clear_hero_state();
    hero_state.set_word(99, 1);
    stand(153, land_tile);
    EXPECT_EQ(encounter_zone(), 27);
}

TEST_F(EncounterZones, CavesRescuedCavesAndWhereBattlesArePossible)
{
    const std::pair<int64_t, int> caves[] = { { 85, 2 }, { 86, 0 }, { 87, 3 }, { 89, 4 }, { 91, 5 },
        { 93, 6 }, { 95, 7 }, { 96, 0 }, { 97, 1 } };
    for (const auto& [map, cave] : caves) {
        stand(map, land_tile);
        EXPECT_EQ(cave_number(), cave) << "map " << map;
    }
    // Map 11 needs word 17 to count as rescued; map 14 does not count even with the word set.
    stand(11, land_tile);
    EXPECT_FALSE(rescue_cave_rule());
    hero_state.set_word(17, 1);
    EXPECT_TRUE(rescue_cave_rule());
    stand(14, land_tile);
    EXPECT_FALSE(rescue_cave_rule());

    // Word 17 is still set from the lines above, and the row for map 12 depends on it.
    const struct {
        int64_t map;
        uint32_t tile;
        bool possible;
    } cases[] = {
        { 18, land_tile, true }, // a zone
        { 18, hill_tile, false },
        { 87, water_tile, true }, // a cave
        { 12, land_tile, true }, // a rescued cave
        { 0, land_tile, true },
        { 1, forest_tile, true },
        { 23, land_tile, true },
        { 40, land_tile, true },
        { 43, forest_tile, true },
        { 54, land_tile, true },
        { 78, land_tile, true },
        { 79, land_tile, true },
        { 80, water_tile, true },
        { 80, hill_tile, false },
        { 2, land_tile, false },
        { 9, forest_tile, false },
        { 86, land_tile, false },
    };
    for (const auto& c : cases) {
        stand(c.map, c.tile);
        EXPECT_EQ(encounters_possible_here(), c.possible) << "map " << c.map << " tile " << c.tile;
    }
    encounter_ground = nullptr;
    EXPECT_FALSE(encounters_possible_here());
}

// One roll per step: a scripted next state s makes random_range (n) give s % n + 1.
TEST_F(EncounterZones, TheStepsRollByGoldRepelEscapesAndTerrain)
{
    // A draw at or below the chance is a hit. With 100 gold and 19 escapes the chance is 5 * 19 +
    // 1 = 96 in 100: state 95 draws 96 and hits, state 96 draws 97 and misses. With 4999 gold and
    // 2 escapes it is 10 * 2 + 1 = 21.
    const struct {
        const char* name;
        int64_t map;
        uint32_t tile;
        uint32_t gold;
        int32_t repel;
        int32_t flees;
        // Several states are picked to tell two odds apart. 150 hits at 1 in 50 (150 % 50 + 1 = 1)
        // but would draw 51 in 100; 1050 would hit at 1 in 50 but draws 51 in 1000, above the 21
        // allowed there.
        int64_t next_state;
        bool expected;
        // 0 where the roll is settled without the generator, as with no gold on open land.
        int draws;
    } cases[] = {
        { "no gold", 0, land_tile, 0, 0, 5, 1, false, 0 },
        { "no gold, forest: 1 in 4", 0, forest_tile, 0, 0, 0, 4, true, 1 },
        { "no gold, forest: 1 in 4, miss", 0, forest_tile, 0, 0, 0, 2, false, 1 },
        { "forest with repel: 1 in 32", 43, forest_tile, 0, 9, 0, 32, true, 1 },
        { "forest with repel: 1 in 32, miss", 43, forest_tile, 0, 9, 0, 16, false, 1 },
        { "up to 99 gold: (f + 1) in 100", 0, land_tile, 50, 0, 0, 100, true, 1 },
        { "up to 99 gold: miss", 0, land_tile, 99, 0, 0, 1, false, 1 },
        { "up to 99 gold, one escape", 0, land_tile, 99, 0, 1, 1, true, 1 },
        { "up to 99 gold, repel", 0, land_tile, 50, 3, 0, 100, false, 0 },
        { "100 gold: 1 in 100", 0, land_tile, 100, 0, 0, 1, false, 1 },
        { "100 gold, 19 escapes: 96 in 100", 0, land_tile, 100, 0, 19, 95, true, 1 },
        { "100 gold, 19 escapes: miss", 0, land_tile, 100, 0, 19, 96, false, 1 },
        { "up to 999 gold, repel", 0, land_tile, 999, 1, 4, 100, false, 0 },
        { "1000 gold, repel: 1 in 1000", 0, land_tile, 1000, 1, 0, 1000, true, 1 },
        { "1000 gold, repel: not 1 in 100", 0, land_tile, 1000, 1, 0, 100, false, 1 },
        { "4999 gold, 2 escapes: 21 in 100", 0, land_tile, 4999, 0, 2, 20, true, 1 },
        { "4999 gold, 2 escapes: miss", 0, land_tile, 4999, 0, 2, 21, false, 1 },
        { "5000 gold: 1 in 50", 0, land_tile, 5000, 0, 0, 150, true, 1 },
        { "5000 gold: miss", 0, land_tile, 5000, 0, 0, 49, false, 1 },
        { "5000 gold, repel, 1 escape: 21 in 1000", 0, land_tile, 5000, 2, 1, 20, true, 1 },
        { "5000 gold, repel, 1 escape: not in 50", 0, land_tile, 5000, 2, 1, 1050, false, 1 },
        { "gold read unsigned", 0, land_tile, 0x80000000u, 0, 0, 150, true, 1 },
        { "water in open country", 0, water_tile, 5000, 0, 0, 150, false, 0 },
        { "a hill", 0, hill_tile, 5000, 0, 0, 150, false, 0 },
        { "a map without encounters", 2, forest_tile, 5000, 0, 0, 4, false, 0 },
        { "cave water: 1 in 32", 85, water_tile, 0, 0, 0, 32, true, 1 },
        { "cave water with repel: 1 in 32", 85, water_tile, 0, 5, 0, 16, false, 1 },
        { "cave land: by gold", 85, land_tile, 0, 0, 0, 32, false, 0 },
        { "rescued cave: 1 in 16", 10, land_tile, 0, 0, 0, 16, true, 1 },
        { "rescued cave: miss", 10, land_tile, 0, 0, 0, 8, false, 1 },
        { "rescued cave with repel: 1 in 32", 10, water_tile, 0, 1, 0, 16, false, 1 },
        { "rescued cave forest: 1 in 4", 10, forest_tile, 0, 0, 0, 4, true, 1 },
    };
    for (const auto& c : cases) {
        stand(c.map, c.tile);
        hero_state.set_word(17, c.map == 10 ? 1 : 0);
        // The cast keeps the bits, so 0x80000000 is stored as a negative word; its row passes when
        // the roll reads it back as a large amount, over 5000.
        hero_state.set_word(HeroState::gold_word, static_cast<int32_t>(c.gold));
        hero_state.set_word(HeroState::repel_word, c.repel);
        flee_count = c.flees;
        script_next_state(c.next_state);
        const int64_t before = random_state;
        EXPECT_EQ(encounter_roll(), c.expected) << c.name;
        EXPECT_EQ(draws_since(before), c.draws) << c.name;
    }
    EXPECT_TRUE(builder->asked_levels.empty()) << "the rescued caves roll as open country";
}

// encounters_possible_here turns down a hill on map 18, but the roll does not let the terrain
// decide there and takes the builder's answer.
TEST_F(EncounterZones, ZonesRollWithTheBuilderEvenOnHills)
{
    hero_state.set_word(HeroState::gold_word, 0);
    for (uint32_t tile : { land_tile, hill_tile, water_tile }) {
        stand(18, tile);
        builder->zone_roll = true;
        EXPECT_TRUE(encounter_roll());
        builder->zone_roll = false;
        EXPECT_FALSE(encounter_roll());
    }
    // Three tiles with two rolls each, and map 18 has level 5.
    EXPECT_EQ(builder->asked_levels, std::vector<int>(6, 5));
    encounter_builder.reset();
    EXPECT_FALSE(encounter_roll());
}

} // namespace
