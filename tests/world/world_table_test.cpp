// The compiled world table and the maps the world builds from it.

#include "world/map.h"
#include "world/world_screen.h"
#include "world/world_table.h"

#include "state/hero_state.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Pass only numbers that have a map. The expectation records a null result without ending the
// test, and the last line still dereferences the pointer.
const Map& map_of(const WorldScreen& world, int number)
{
    const Map* map = world.map(number);
    EXPECT_NE(map, nullptr) << number;
    return *map;
}

} // namespace

TEST(WorldTable, EveryMapHasTheSlotOfItsNumberAndTheMissingNumbersNone)
{
    // The hero state is global, so it is put back to its defaults before the world is built;
    // otherwise values left by another test could reach the maps.
    hero_state = HeroState {};
    const WorldScreen world;
    // The slots include the gaps: 8 single numbers and the 20 from 114 to 133 have no map, which
    // leaves 128 maps in 156 slots.
    EXPECT_EQ(world.map_slot_count(), 156);
    std::set<int> missing = { 81, 86, 88, 90, 92, 94, 96, 98 };
    for (int number = 114; number <= 133; ++number)
        missing.insert(number);
    // The loop runs on past the last slot, to 255, so a number beyond the table must give null
    // just as a gap does.
    for (int number = 0; number < 256; ++number) {
        const Map* map = world.map(number);
        if (missing.count(number) || number >= 156) {
            EXPECT_EQ(map, nullptr) << number;
            continue;
        }
        // An assertion, not an expectation, because the next line reads through the pointer.
        ASSERT_NE(map, nullptr) << number;
        EXPECT_EQ(map->number, number);
    }
    EXPECT_EQ(world.map(-1), nullptr);
    for (const MapSize& size : world_map_sizes) {
        EXPECT_EQ(map_of(world, size.number).width, size.width) << size.number;
        EXPECT_EQ(map_of(world, size.number).height, size.height) << size.number;
    }
}

TEST(WorldTable, TileFlagsAreTheTerrainOfEachTile)
{
    // Each group gives the whole flags value, not a mask: 18 is 16 + 2, 33 is 32 + 1 and 65 is 64
    // + 1, so a tile with one extra bit fails.
    const struct {
        uint32_t flags;
        std::vector<int> tiles;
    } groups[] = {
        { 0, { 0, 4, 5, 6, 7, 8, 10, 12, 13, 38, 40, 41, 42, 45, 67, 69 } },
        { 4, { 9, 15, 16, 17, 18, 19, 20, 21, 22 } },
        { 8, { 1, 11 } },
        { 18, { 2 } },
        { 33, { 3, 14 } },
        { 65, { 39, 64 } },
        { 128, { 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 43, 44, 53, 57, 60 } },
    };
    // Collects the tiles checked by group, so that the last loop can hold the rest to 1; tile 46,
    // for example, is in no group and must have flags 1.
    std::set<int> listed;
    for (const auto& group : groups)
        for (const int tile : group.tiles) {
            EXPECT_EQ(tile_records[tile].flags, group.flags) << tile;
            listed.insert(tile);
        }
    // Every other tile blocks.
    for (int tile = 0; tile < tile_count; ++tile)
        if (!listed.count(tile)) {
            EXPECT_EQ(tile_records[tile].flags, 1u) << tile;
        }
}

TEST(WorldTable, PlacesOutsideAMapAndEmptyCellsShowTheDefaultTile)
{
    hero_state = HeroState {};
    const WorldScreen world;
    const Map& farm = map_of(world, 9);
    const Map& island = map_of(world, 0);
    // Each row asks one map about one place; the last field is the answer expected for that mask.
    const struct {
        const Map* map;
        int64_t column, row;
        uint32_t mask;
        bool has;
    } cases[] = {
        { &island, -1, 5, tile_flags::water, true },
        { &island, 40, 5, tile_flags::water, true },
        { &island, 10, -60, tile_flags::water, true },
        { &island, 10, 20 + 60, tile_flags::water, true },
        { &island, 27, 14, tile_flags::blocks | tile_flags::water, false }, // the cave mouth
        { &island, 27, 13, tile_flags::mountain, true },
        { &island, 4, 5, tile_flags::water, true }, // where the boat starts
        { &farm, 3, 5, tile_flags::blocks | tile_flags::water, false }, // the open doorway
        { &farm, 3, 6, tile_flags::blocks | tile_flags::water, false }, // one step out: the floor goes on
        { &farm, 2, 5, tile_flags::blocks, true },
        { &farm, -1, 2, tile_flags::blocks, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.map->tile_has_flags(c.column, c.row, c.mask), c.has)
            << c.map->number << " (" << c.column << "," << c.row << ")";
    // Addresses are compared because many tiles share flags 0: only this shows that the doorway
    // and a far-off place both give record 45 itself.
    EXPECT_EQ(&farm.tile_at(3, 5), &tile_records[45]);
    EXPECT_EQ(&farm.tile_at(100, -100), &tile_records[45]);

    // The storyless forest is forest everywhere.
    const Map& forest = map_of(world, 43);
    // The columns and rows mix small, negative and distant values, 30 pairs in all, and each must
    // give the very same record.
    for (const int64_t column : { -1000, -1, 0, 1, 2, 5000 })
        for (const int64_t row : { -70, 0, 1, 2, 90 })
            EXPECT_EQ(&forest.tile_at(column, row), &tile_records[1]) << column << "," << row;
}

TEST(WorldTable, TheHomeMapsLinkAsTheGameNeeds)
{
    hero_state = HeroState {};
    const WorldScreen world;
    const Map& island = map_of(world, 0);
    // The loop below indexes four warps, so a different count must end the test here.
    ASSERT_EQ(island.warps.size(), 4u);
    // The first three numbers are the arrival (map, column, row), the last two the tile that holds
    // the warp: tile (8, 14) of the island leads to map 9 at (3, 5). Order counts, as warps are
    // compared by index.
    const Warp expected[]
        = { { 9, 3, 5, 8, 14 }, { 14, 18, 37, 29, 4 }, { 2, 30, 26, 8, 6 }, { 10, 3, 1, 27, 14 } };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(island.warps[i].arrival(), expected[i].arrival()) << i;
        EXPECT_EQ(island.warps[i].warp_column, expected[i].warp_column) << i;
        EXPECT_EQ(island.warps[i].warp_row, expected[i].warp_row) << i;
    }
    // The way back matches the first warp: leaving map 9 over its edge arrives on island tile (8,
    // 14), where that warp lies.
    EXPECT_EQ(map_of(world, 9).edge_exit, (ArrivalRecord { 0, 8, 14 }));
    EXPECT_EQ(island.edge_exit, (ArrivalRecord { 0, 0, 0 }));
    for (int number = 10; number <= 13; ++number) {
        const Map& cave = map_of(world, number);
        // All four maps share one escape point, the island tile that holds the warp to map 10.
        EXPECT_EQ(cave.escape_point, (ArrivalRecord { 0, 27, 14 })) << number;
        EXPECT_EQ(cave.escape_allowed, 1) << number;
        EXPECT_EQ(cave.retreat_to_entry, 1) << number;
        EXPECT_EQ(cave.escape_blocked, 0) << number;
    }
    const std::set<int> edge_travel
        = { 0, 1, 23, 40, 54, 78, 79, 80, 84, 85, 87, 89, 91, 93, 95, 97, 99, 100, 101, 102, 103, 104, 105 };
    // Every flag is compared, so one set for a map outside the list fails as surely as one that is
    // absent.
    for (int number = 0; number < edge_travel_flag_count; ++number)
        EXPECT_EQ(edge_travel_flags[number], edge_travel.count(number) ? 1 : 0) << number;
    const struct {
        int map;
        SailInPoint point;
    } sail_in[] = { { 0, { 19, 9 } }, { 1, { 24, 18 } }, { 23, { 21, 22 } }, { 40, { 10, 12 } },
        { 54, { 32, 34 } }, { 78, { 24, 18 } }, { 79, { 8, 46 } }, { 80, { 17, 22 } }, { 97, { 16, 12 } } };
    // The table is indexed by map number directly, without going through a built map.
    for (const auto& s : sail_in) {
        EXPECT_EQ(map_index_table[s.map].column, s.point.column) << s.map;
        EXPECT_EQ(map_index_table[s.map].row, s.point.row) << s.map;
    }
    // Number 81 has no map, yet it keeps its row in the table, with both coordinates zero.
    EXPECT_EQ(map_index_table[81].column, 0);
    EXPECT_EQ(map_index_table[81].row, 0);
    // The maps that stand empty whatever the story.
    int empty = 0;
    // This counts the compiled definitions, not the built maps, so the hero state has no part in
    // the total.
    for (const MapDefinition& definition : map_definitions)
        empty += definition.has_objects ? 0 : 1;
    EXPECT_EQ(empty, 45);
    EXPECT_FALSE(map_of(world, 43).has_objects);
    EXPECT_TRUE(map_of(world, 9).has_objects);
}
