// The world screen: its keys, the action and the object list, the step's order of moves, the
// refusal of maps the world lacks, and what it draws.

#include "world/world_screen.h"

#include "base/seams.h"
#include "render/assets/data_files.h"
#include "render/draw_target.h"
#include "render/interface_pictures.h"
#include "render/world_graphics.h"
#include "shell/screens/keyboard.h"
#include "shell/video/display.h"
#include "state/hero_state.h"
#include "tests/render/surface_helpers.h"
#include "tests/shell/screens/driver/screen_driver.h"
#include "tests/support/player_folder.h"
#include "world/map_content.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// An object that answers as a test sets it up and writes what happens to it into a log.
class ProbeObject : public TileObject {
public:
    // The log is held by reference and is written to even by the destructor, so it must outlive
    // the probe. The place is assigned in the body because column and row belong to the base
    // class.
    ProbeObject(std::string name, int64_t at_column, int64_t at_row, std::vector<std::string>& log)
        : name(std::move(name))
        , log(log)
    {
        column = at_column;
        row = at_row;
    }
    // Logging the deletion lets a test tell when the world frees a map's objects, not just that
    // they left the list.
    ~ProbeObject() override { log.push_back("delete " + name); }

    // The sign of the layer picks the pass: negative is below, positive is above, and 0 answers
    // false to both questions and so falls in the middle.
    bool draw_below() const override { return layer < 0; }
    bool draw_above() const override { return layer > 0; }
    bool activatable_at(int64_t at_column, int64_t at_row) const override
    {
        return occupies(at_column, at_row);
    }
    bool is_walking() const override { return walking; }
    void activate(WorldScreen& world) override
    {
        // The line is written before the callback runs, so the activation is on record even if the
        // callback moves the hero to another map.
        log.push_back("activate " + name);
        if (on_activate)
            on_activate(world);
    }
    void update(WorldScreen&) override { ++updates; }
    void draw(WorldScreen&) override { log.push_back("draw " + name); }

    std::string name;
    std::vector<std::string>& log;
    int layer = 0;
    bool walking = false;
    int updates = 0;
    std::function<void(WorldScreen&)> on_activate;
};

// Story content for the tests: each map's objects come from a function of the test.
class ProbeContent : public MapContent {
public:
    void create_objects(const Map& map, std::vector<std::unique_ptr<MapObject>>& objects) override
    {
        // Logged before the lookup, so a map without a maker still shows that the world asked for
        // its objects.
        log.push_back("create " + std::to_string(map.number));
        if (const auto found = makers.find(map.number); found != makers.end())
            found->second(objects);
    }

    // Holds the "create" lines only. What happens to the probes goes into the fixture's own log,
    // so a test can check and clear the two separately.
    std::vector<std::string> log;
    std::map<int, std::function<void(std::vector<std::unique_ptr<MapObject>>&)>> makers;
};

// Gives each test a new hero state and content that it can fill. Constructing a WorldScreen
// already enters map 9 and asks for that map's objects, so probes for map 9 have to be placed
// before the world is built.
class WorldScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        new_hero_state();
        map_content = &content;
        // A global that a step counts down; a value left over from another test would give the
        // objects extra updates.
        whistle_ticks = 0;
    }
    // The global points at a member of this fixture and must not outlast it.
    void TearDown() override { map_content = nullptr; }

    // Places probes on a map; they are built at every entry of the map.
    void place(int map, std::vector<std::tuple<std::string, int64_t, int64_t>> probes,
        std::function<void(ProbeObject&)> setup = nullptr)
    {
        // The probe list and the setup are captured by value because the maker is kept and called
        // long after place() has returned, once for each entry of the map.
        content.makers[map] = [this, probes, setup](std::vector<std::unique_ptr<MapObject>>& objects) {
            for (const auto& [name, column, row] : probes) {
                auto probe = std::make_unique<ProbeObject>(name, column, row, log);
                if (setup)
                    setup(*probe);
                objects.push_back(std::move(probe));
            }
        };
    }

    ProbeObject& probe(WorldScreen& world, int index)
    {
        // The index counts the map's own objects, without hero or boat. The cast holds because the
        // objects come from place(), and the reference is good only until the map is left.
        return static_cast<ProbeObject&>(*world.map_objects()[index]);
    }

    ProbeContent content;
    std::vector<std::string> log;
};

} // namespace

TEST_F(WorldScreenTest, ANewWorldStandsTheHeroInTheFarmhouse)
{
    // These words are written before the world exists because its constructor reads the boat from
    // them. The jump word is set to 5 so that the 0 found later must come from entering the map.
    hero_state.set_word(HeroState::boat_column_word, 7);
    hero_state.set_word(HeroState::boat_row_word, 2);
    hero_state.set_word(HeroState::boat_facing_word, 3);
    hero_state.set_word(HeroState::chronolabe_jump_word, 5);
    WorldScreen world;
    EXPECT_EQ(world.current_map, 9);
    EXPECT_EQ(world.hero_column(), 4);
    EXPECT_EQ(world.hero_row(), 3);
    EXPECT_EQ(world.hero_facing(), Direction::right);
    EXPECT_EQ(hero_state.word(HeroState::entry_column_word), 4);
    EXPECT_EQ(hero_state.word(HeroState::entry_row_word), 3);
    EXPECT_EQ(hero_state.word(HeroState::chronolabe_jump_word), 0);
    EXPECT_EQ(content.log, (std::vector<std::string> { "create 9" }));
    EXPECT_EQ(world.boat.column, 7);
    EXPECT_EQ(world.boat.row, 2);
    // The stored facing 3 stands for up.
    EXPECT_EQ(world.boat.facing, Direction::up);
    EXPECT_FALSE(world.boat.ridden);
}

TEST_F(WorldScreenTest, AStoredBoatFacingOutsideTheFourFacesRight)
{
    for (const int32_t stored : { 0, 5, -1, 1000 }) {
        hero_state.set_word(HeroState::boat_facing_word, stored);
        WorldScreen world;
        EXPECT_EQ(world.boat.facing, Direction::right) << stored;
        // The hero state is repaired along with the boat: a word of 1000 becomes 4, the number for
        // right, so the bad value is not read again.
        EXPECT_EQ(hero_state.word(HeroState::boat_facing_word), 4) << stored;
    }
}

TEST_F(WorldScreenTest, KeysOpenTheMenuSelectAndUseToolsAndAskForTheAction)
{
    // Static because the handlers below capture nothing. Statics keep their contents when the test
    // is repeated in one process, hence the reset that follows.
    static int selections = 0;
    static std::vector<int32_t> used;
    selections = 0;
    used.clear();
    class Menu : public ModalScreen {
    public:
        void draw() override { }
    } menu;
    WorldScreen world;
    current_screen = &world;

    // Without the game's parts behind them the keys do nothing.
    for (const int character : { 27, 9, 13 })
        world.on_char(character);
    EXPECT_EQ(current_screen, &world);

    world.in_game_menu = &menu;
    world.select_next_tool = [] { ++selections; };
    world.use_item = [](int32_t item) { used.push_back(item); };
    world.on_char(13); // no tool selected
    // The tab key calls the tool selector once; the earlier tab came before the handler was
    // connected and is not counted.
    world.on_char(9);
    hero_state.set_word(HeroState::selected_tool_word, 57);
    // Now that the tool word is 57, return passes 57 to the handler. The return pressed without a
    // tool made no call, so the list ends with one entry.
    world.on_char(13);
    world.on_char('a');
    EXPECT_EQ(world.action_requested, 0);
    // Space only records the request; the action itself is carried out by a later step.
    world.on_char(32);
    EXPECT_EQ(world.action_requested, 1);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(used, (std::vector<int32_t> { 57 }));
    world.on_char(27);
    EXPECT_EQ(current_screen, &menu);
    EXPECT_EQ(menu.parent, &world);
    // Menu and world are locals of this test, so the global must not go on pointing at either.
    current_screen = nullptr;
}

TEST_F(WorldScreenTest, TheActionReachesAcrossCountersAndActivatesEveryMatchInListOrder)
{
    // Map 9 has no counters, so the hero acts from where he stands toward the probes.
    place(9, { { "a", 4, 2 }, { "b", 4, 2 }, { "c", 3, 3 }, { "d", 5, 3 } });
    // The hero starts on column 4, row 3. Facing up he reaches (4,2), where both a and b stand;
    // left is (3,3), right is (5,3), and down is (4,4), which is empty.
    WorldScreen world;
    const struct {
        Direction facing;
        std::vector<std::string> activated;
    } cases[] = {
        { Direction::up, { "activate a", "activate b" } },
        { Direction::left, { "activate c" } },
        { Direction::right, { "activate d" } },
        { Direction::down, {} },
    };
    for (const auto& c : cases) {
        log.clear();
        world.hero.facing = c.facing;
        world.action_requested = 1;
        world.step();
        EXPECT_EQ(log, c.activated) << direction_number(c.facing);
        // The request is used up even when nothing stood on the target, as in the case facing
        // down.
        EXPECT_EQ(world.action_requested, 0);
    }
}

TEST_F(WorldScreenTest, TheActionWaitsForAPersonWalkingOntoTheTarget)
{
    // The walker already occupies the tile in front of the hero, so its walking flag alone is what
    // holds the action back.
    place(9, { { "walker", 5, 3 } }, [](ProbeObject& probe) { probe.walking = true; });
    WorldScreen world;
    world.hero.facing = Direction::right;
    world.action_requested = 1;
    world.step();
    world.step();
    EXPECT_TRUE(log.empty());
    // The request survives both steps and keeps the world busy; dropping it would lose the
    // player's key press.
    EXPECT_EQ(world.action_requested, 1);
    EXPECT_TRUE(world.busy());
    probe(world, 0).walking = false;
    world.step();
    EXPECT_EQ(log, (std::vector<std::string> { "activate walker" }));
    EXPECT_EQ(world.action_requested, 0);
    EXPECT_FALSE(world.busy());
}

TEST_F(WorldScreenTest, TheActionReachesAcrossARowOfCounters)
{
    // The inn's counter runs down column 3 from row 2 to row 5 and turns left at row 5.
    place(38, { { "keeper", 2, 3 }, { "on the counter", 3, 4 }, { "wall", 3, 1 }, { "corner", 2, 4 } });
    WorldScreen world;
    const struct {
        int64_t column, row;
        Direction facing;
        std::vector<std::string> activated;
    } cases[] = {
        { 4, 3, Direction::left, { "activate keeper" } }, // across one counter
        { 3, 6, Direction::up, { "activate wall" } }, // across four
        { 2, 6, Direction::up, { "activate corner" } },
        { 4, 4, Direction::left, { "activate corner" } }, // what stands on a counter is passed over
    };
    for (const auto& c : cases) {
        // Entering the same map again rebuilds its probes and puts the hero on the case's start
        // tile. From (3,6) facing up, the reach passes the counters in rows 5, 4, 3 and 2 and ends
        // at "wall" in row 1.
        ASSERT_TRUE(world.enter_map({ 38, c.column, c.row }));
        log.clear();
        world.hero.facing = c.facing;
        world.action_requested = 1;
        world.step();
        // The step also frees the probes of the previous entry, which adds "delete" lines to the
        // log, so the activations are picked out before comparing.
        std::vector<std::string> activated;
        for (const std::string& line : log)
            if (line.rfind("activate", 0) == 0)
                activated.push_back(line);
        EXPECT_EQ(activated, c.activated) << c.column << "," << c.row;
    }
}

TEST_F(WorldScreenTest, TheObjectListPutsTheBoatFirstOnItsMapThenTheHero)
{
    place(2, { { "x", 10, 10 }, { "y", 11, 10 } });
    WorldScreen world;
    ASSERT_TRUE(world.enter_map({ 2, 30, 26 }));
    // The hero and the two probes. The boat is not counted, as it is not owned yet.
    EXPECT_EQ(world.object_count(), 3);
    EXPECT_EQ(world.object_at(0), &world.hero);
    EXPECT_EQ(world.object_at(1), &probe(world, 0));
    hero_state.set_word(HeroState::boat_owned_word, 1);
    hero_state.set_word(HeroState::boat_map_word, 2);
    // The boat is listed once it is owned and its stored map is the current one. It takes index 0
    // and moves the others up by one, so an index must not be kept across such a change.
    EXPECT_EQ(world.object_count(), 4);
    EXPECT_EQ(world.object_at(0), &world.boat);
    EXPECT_EQ(world.object_at(1), &world.hero);
    EXPECT_EQ(world.object_at(3), &probe(world, 1));
    // An index just past the end gives null.
    EXPECT_EQ(world.object_at(4), nullptr);
    hero_state.set_word(HeroState::boat_map_word, 0);
    EXPECT_EQ(world.object_count(), 3);
}

TEST_F(WorldScreenTest, ObjectsCatchUpAndTheWhistleGivesThemMoreUpdates)
{
    place(9, { { "p", 1, 1 }, { "q", 2, 1 } });
    WorldScreen world;
    probe(world, 0).catch_up = 2;
    world.step();
    // One step with catch-up left runs 30 updates and uses up one unit, so 2 becomes 1. The other
    // probe, with none, gets its single update.
    EXPECT_EQ(probe(world, 0).updates, 30);
    EXPECT_EQ(probe(world, 0).catch_up, 1);
    EXPECT_EQ(probe(world, 1).updates, 1);
    whistle_ticks = 1;
    world.step();
    // One update from the first step, then seven extra and the usual one under the whistle, 9 in
    // all. The step also takes the tick count from 1 to 0.
    EXPECT_EQ(probe(world, 1).updates, 1 + 7 + 1);
    EXPECT_EQ(whistle_ticks, 0);
    // Item 34 nudges what stands in front of the hero.
    world.hero.column = 2;
    world.hero.row = 2;
    world.hero.facing = Direction::up;
    world.nudge_objects_in_front();
    // The probe at (2,1) is directly in front of the hero. The one at (1,1) used its last unit in
    // the step before and stays at 0, so the nudge did not reach it.
    EXPECT_EQ(probe(world, 1).catch_up, 30);
    EXPECT_EQ(probe(world, 0).catch_up, 0);
}

TEST_F(WorldScreenTest, TheStepCarriesOutOneMoveATickInItsOrder)
{
    WorldScreen world;
    hero_state.set_word(HeroState::repel_word, 2);
    // Everything is requested at once, so the order of the results shows the step's own
    // priorities: the scheduled warp, four scripted warps, the outfit change, then the last
    // scripted warp.
    for (int k = 0; k < 5; ++k)
        world.scripted_warp_requests[k] = 1;
    world.request_outfit_change();
    world.schedule_warp(0, 8, 14, Direction::none);
    const struct {
        int64_t map, column, row;
        Direction facing;
    } expected[] = {
        { 0, 8, 14, Direction::right }, // the scheduled warp keeps the facing
        { 15, 4, 5, Direction::up },
        { 9, 1, 2, Direction::down },
        { 2, 60, 10, Direction::up },
        { 15, 4, 5, Direction::up },
        { 15, 4, 5, Direction::up }, // the outfit changes
        { 33, 47, 44, Direction::left },
    };
    for (const auto& e : expected) {
        // The world stays busy as long as one request is left, and each step takes just one from
        // the pile.
        EXPECT_TRUE(world.busy());
        world.step();
        EXPECT_EQ(world.current_map, e.map);
        EXPECT_EQ(world.hero_column(), e.column);
        EXPECT_EQ(world.hero_row(), e.row);
        EXPECT_EQ(world.hero_facing(), e.facing);
    }
    EXPECT_EQ(hero_state.word(HeroState::outfit_word), 1);
    // The count began at 2 and seven steps have run, so it stops at 0 and does not go below.
    EXPECT_EQ(hero_state.word(HeroState::repel_word), 0);
    EXPECT_FALSE(world.busy());
    EXPECT_EQ(world.step_counter, 7u);
}

TEST_F(WorldScreenTest, ANegativeRepelCountFromADamagedSaveIsNotCountedFurther)
{
    WorldScreen world;
    // Taking one from the smallest 32-bit value would overflow, so the step has to leave a
    // negative count alone.
    hero_state.set_word(HeroState::repel_word, INT32_MIN);
    world.step();
    EXPECT_EQ(hero_state.word(HeroState::repel_word), INT32_MIN);
}

TEST_F(WorldScreenTest, TheSecondScriptedWarpLeavesTheBoatFirst)
{
    WorldScreen world;
    ASSERT_TRUE(world.enter_map({ 0, 3, 7 }));
    // Riding is recorded on both sides, as the hero's pointer and the boat's flag, and leaving the
    // boat has to clear both.
    world.hero.boat = &world.boat;
    world.boat.ridden = true;
    world.hero.facing = Direction::left;
    world.request_scripted_warp_2();
    world.step();
    EXPECT_EQ(world.hero.boat, nullptr);
    EXPECT_FALSE(world.boat.ridden);
    // The boat stays on the tile and with the facing the hero had before the warp: column 3, row
    // 7, left stored as 1. Saving these after the move would put it at the hero's new place.
    EXPECT_EQ(hero_state.word(HeroState::boat_column_word), 3);
    EXPECT_EQ(hero_state.word(HeroState::boat_row_word), 7);
    EXPECT_EQ(hero_state.word(HeroState::boat_facing_word), 1);
    EXPECT_EQ(world.current_map, 9);
}

TEST_F(WorldScreenTest, AMoveToAMapTheWorldLacksIsRefused)
{
    place(9, { { "brother", 5, 3 } });
    WorldScreen world;
    world.hero.facing = Direction::up;
    // The values cover a negative number, gaps between existing maps and numbers past the end. The
    // last needs 64 bits: cut to 32 bits, 1 shifted by 40 becomes 0, which is an existing map.
    for (const int64_t missing : { -1LL, 81LL, 114LL, 133LL, 156LL, 255LL, 256LL, 1LL << 40 }) {
        content.log.clear();
        log.clear();
        EXPECT_FALSE(world.enter_map({ missing, 3, 3 })) << missing;
        EXPECT_FALSE(world.enter_map_alias({ missing, 3, 3 })) << missing;
        world.schedule_warp(missing, 3, 3, Direction::left);
        world.step();
        // Scheduling accepts the number and the step refuses it. The pending flag is cleared all
        // the same, or the warp would be tried again on each tick.
        EXPECT_EQ(world.warp_pending, 0);
        EXPECT_EQ(world.current_map, 9) << missing;
        EXPECT_EQ(world.hero_column(), 4);
        EXPECT_EQ(world.hero_row(), 3);
        // The refusal comes before any change: no objects are asked for and none are deleted.
        EXPECT_TRUE(content.log.empty());
        EXPECT_TRUE(log.empty()) << "the brother stays";
        EXPECT_EQ(world.map_objects().size(), 1u);
    }
}

TEST_F(WorldScreenTest, ASavedRestPlaceOnAMapTheWorldLacksLeavesTheHeroAtHome)
{
    // Resuming reads the game clock, which may write the settings file.
    const PlayerFolder folder;
    const struct {
        int32_t map, column, row;
        bool resumed;
        int64_t at_map, at_column, at_row;
    } cases[] = {
        { 0, 8, 15, true, 0, 8, 15 },
        { 81, 3, 3, false, 9, 4, 3 },
        { -7, 3, 3, false, 9, 4, 3 },
        { 200, 1, 1, false, 9, 4, 3 },
    };
    for (const auto& c : cases) {
        // Each case starts from a new state, so a rest place from the case before cannot leak in.
        new_hero_state();
        hero_state.set_word(HeroState::rest_map_word, c.map);
        hero_state.set_word(HeroState::rest_column_word, c.column);
        hero_state.set_word(HeroState::rest_row_word, c.row);
        WorldScreen world;
        // The constructor has already put the hero on map 9 at (4,3), so a refused resume leaves
        // him there. He faces down in either case, although a new world has him facing right.
        EXPECT_EQ(world.resume(), c.resumed) << c.map;
        EXPECT_EQ(world.current_map, c.at_map) << c.map;
        EXPECT_EQ(world.hero_column(), c.at_column) << c.map;
        EXPECT_EQ(world.hero_row(), c.at_row) << c.map;
        EXPECT_EQ(world.hero_facing(), Direction::down);
    }
}

TEST_F(WorldScreenTest, EnteringAMapRebuildsItsObjectsAndRecordsTheEntryTile)
{
    place(9, { { "brother", 5, 3 } });
    WorldScreen world;
    // Set after the world is built, so the 0 expected below comes from this entry and not from the
    // constructor's.
    hero_state.set_word(HeroState::chronolabe_jump_word, 3);
    world.hero.facing = Direction::left;
    ASSERT_TRUE(world.enter_map({ 0, 8, 14 }));
    world.step(); // the old map's objects are gone by the next step
    EXPECT_EQ(log, (std::vector<std::string> { "delete brother" }));
    EXPECT_EQ(hero_state.word(HeroState::entry_column_word), 8);
    EXPECT_EQ(hero_state.word(HeroState::entry_row_word), 14);
    EXPECT_EQ(hero_state.word(HeroState::chronolabe_jump_word), 0);
    EXPECT_EQ(world.hero_facing(), Direction::left);
    EXPECT_TRUE(world.map_objects().empty());
    // Map 43 has no content: the factory is not asked.
    content.log.clear();
    ASSERT_TRUE(world.enter_map({ 43, 0, 0 }));
    EXPECT_TRUE(content.log.empty());
    ASSERT_TRUE(world.enter_map({ 9, 3, 5 }));
    EXPECT_EQ(content.log, (std::vector<std::string> { "create 9" }));
    EXPECT_EQ(world.map_objects().size(), 1u);
}

TEST_F(WorldScreenTest, AnObjectWhoseActionMovesTheHeroAtOnceEndsTheActionSafely)
{
    place(9, { { "door", 4, 2 }, { "second", 4, 2 } }, [](ProbeObject& probe) {
        if (probe.name == "door")
            probe.on_activate = [](WorldScreen& world) { (void)world.enter_map_alias({ 0, 8, 14 }); };
    });
    // This probe is directly in front of the hero when he arrives at (8,14) facing up. An action
    // that went on with the new map's list would activate it.
    place(0, { { "outside", 8, 13 } });
    WorldScreen world;
    world.hero.facing = Direction::up;
    world.action_requested = 1;
    world.step();
    // The door ran and was deleted with its map; the second object of the old list was not
    // reached, and the new map's objects were not activated.
    EXPECT_EQ(log, (std::vector<std::string> { "activate door" }));
    EXPECT_EQ(world.current_map, 0);
    EXPECT_EQ(world.action_requested, 0);
    // The old objects are freed one step later, in list order. The door's callback is still
    // running when the map changes, so deleting the door at once would destroy the function being
    // executed.
    world.step();
    EXPECT_EQ(log, (std::vector<std::string> { "activate door", "delete door", "delete second" }));
}

// ----------------------------------------------------------------- drawing

namespace {

// Tile n is drawn in one colour of its own.
constexpr uint32_t tile_colour(int tile) { return 0x010203u * static_cast<uint32_t>(tile + 1); }

// Adds a video driver and plain coloured tile pictures, so that a single pixel tells which tile
// was drawn there.
class WorldDrawingTest : public WorldScreenTest {
protected:
    void SetUp() override
    {
        WorldScreenTest::SetUp();
        // The driver has to be running before the tile surfaces are created.
        ASSERT_TRUE(driver.started());
        for (int tile = 0; tile < tile_count; ++tile) {
            tile_pictures[tile].create(40, 40, false);
            // Tile 23, for example, is filled with 24 times 0x010203, which is 0x183048.
            SDL_FillRect(tile_pictures[tile].surface(), nullptr, tile_colour(tile));
        }
    }
    void TearDown() override
    {
        // The pictures are global, so they are freed here while the driver, a member of the
        // fixture, still exists.
        for (Picture& picture : tile_pictures)
            picture.free_surface();
        WorldScreenTest::TearDown();
    }

    uint32_t pixel(int x, int y) { return rgb_at(draw_target, x, y); }

    ScreenDriver driver;
};

} // namespace

TEST_F(WorldDrawingTest, TheCameraKeepsTheHeroInTheMiddleOnEveryMapAndBeyondItsEdges)
{
    // The camera is the hero's pixel place less (379, 279). On column 4, row 3 that is 160 - 379 =
    // -219 and 120 - 279 = -159. The tile at the frame's left edge is -219 / 40 rounded down, so
    // -6; rounding toward zero would give -5 and shift the map left of its edge.
    const struct {
        int map;
        int64_t column, row;
        Direction facing;
        int walked;
        int64_t camera_x, camera_y;
        // The map place drawn at the frame's top-left pixel and at its bottom-right one.
        int64_t top_left_column, top_left_row, bottom_right_column, bottom_right_row;
    } cases[] = {
        { 9, 4, 3, Direction::right, 0, -219, -159, -6, -4, 14, 11 },
        { 9, 0, 0, Direction::left, 10, -389, -279, -10, -7, 10, 8 },
        { 9, 6, 5, Direction::down, 39, -139, -40, -4, -1, 16, 13 },
        { 43, 0, 0, Direction::up, 1, -379, -280, -10, -7, 10, 7 },
        { 43, 1, 1, Direction::right, 39, -300, -239, -8, -6, 12, 9 },
        { 0, 19, 9, Direction::up, 20, 381, 61, 9, 1, 29, 16 },
        { 0, -61, 5, Direction::left, 4, -2823, -79, -71, -2, -51, 13 },
        { 0, 100, 25, Direction::down, 0, 3621, 721, 90, 18, 110, 33 },
        { 13, 120, 16, Direction::right, 20, 4441, 361, 111, 9, 131, 24 },
        { 12, 0, 56, Direction::none, 30, -379, 1961, -10, 49, 10, 64 },
    };
    for (const auto& c : cases) {
        WorldScreen world;
        ASSERT_TRUE(world.enter_map({ c.map, c.column, c.row }));
        world.hero.facing = c.facing;
        world.hero.pixels_walked = c.walked;
        // In the case with no direction the hero counts as walking 30 pixels, but the offset is
        // zero both ways and the camera stays on his tile.
        world.hero.walking = c.walked != 0;
        EXPECT_EQ(world.camera_x(), c.camera_x) << c.map << " " << c.column << "," << c.row;
        EXPECT_EQ(world.camera_y(), c.camera_y) << c.map << " " << c.column << "," << c.row;
        // The hero's place in the frame, as he is drawn.
        const int hero_x = world.tile_to_screen_x(c.column, direction_dx(c.facing, c.walked));
        const int hero_y = world.tile_to_screen_y(c.row, direction_dy(c.facing, c.walked));
        EXPECT_EQ(hero_x, 379);
        EXPECT_EQ(hero_y, 279);
        world.draw();
        const Map& map = world.current();
        // tile_at returns a reference into the tile table, also for places outside the map, so the
        // distance from the table's start is the tile's number.
        const uint32_t top_left
            = tile_colour(static_cast<int>(&map.tile_at(c.top_left_column, c.top_left_row) - tile_records));
        const uint32_t bottom_right = tile_colour(
            static_cast<int>(&map.tile_at(c.bottom_right_column, c.bottom_right_row) - tile_records));
        EXPECT_EQ(pixel(0, 0), top_left) << c.map << " " << c.column << "," << c.row;
        EXPECT_EQ(pixel(799, 599), bottom_right) << c.map << " " << c.column << "," << c.row;
    }
}

TEST_F(WorldDrawingTest, TheTilesUnderTheHeroAreTheMapsOwn)
{
    // Around the farmhouse door on the island: the door, the wall left of it, the path below.
    WorldScreen world;
    ASSERT_TRUE(world.enter_map({ 0, 8, 14 }));
    world.draw();
    // The hero's tile covers 379 to 418 across and 279 to 318 down, so this pixel is inside it,
    // and 40 pixels either way is the same spot in the neighbouring tile.
    EXPECT_EQ(pixel(399, 299), tile_colour(23));
    EXPECT_EQ(pixel(399 - 40, 299), tile_colour(56));
    EXPECT_EQ(pixel(399, 299 + 40), tile_colour(5));
    // Up to the edge of a small map, then its default tile.
    ASSERT_TRUE(world.enter_map({ 9, 3, 5 }));
    world.draw();
    EXPECT_EQ(pixel(399, 299), tile_colour(45)); // the open doorway
    EXPECT_EQ(pixel(399 - 40, 299), tile_colour(56));
    EXPECT_EQ(pixel(399, 299 + 40), tile_colour(45)); // outside, the floor goes on
    // Five tiles to the left of column 3 is column -2, well outside the map.
    EXPECT_EQ(pixel(399 - 200, 299), tile_colour(45));
}

TEST_F(WorldDrawingTest, TheWorldFrameIsTheSameAtEveryWindowSize)
{
    WorldScreen world;
    ASSERT_TRUE(world.enter_map({ 0, 20, 9 }));
    std::vector<uint32_t> first;
    for (int size = 1; size <= 8; ++size) {
        ASSERT_TRUE(set_window_size(size)) << size;
        ASSERT_EQ(draw_target->w, 800);
        ASSERT_EQ(draw_target->h, 600);
        world.draw();
        std::vector<uint32_t> frame;
        // 7 shares no factor with the tile size of 40, so the samples fall on different spots
        // within the tiles and not on the same one each time.
        for (int y = 0; y < 600; y += 7)
            for (int x = 0; x < 800; x += 7)
                frame.push_back(pixel(x, y));
        // The frame at size 1 becomes the reference for the other sizes.
        if (first.empty())
            first = frame;
        EXPECT_EQ(frame, first) << size;
    }
    // The window size outlives this test, so it is not left at the last size tried.
    ASSERT_TRUE(set_window_size(4));
}

TEST_F(WorldDrawingTest, ObjectsAreDrawnInThreeLayers)
{
    // The list order is the reverse of the drawing order, so drawing straight through the list
    // would fail.
    place(9, { { "top", 1, 1 }, { "middle", 2, 1 }, { "bottom", 3, 1 } }, [](ProbeObject& probe) {
        probe.layer = probe.name == "top" ? 1 : probe.name == "bottom" ? -1 : 0;
    });
    WorldScreen world;
    world.draw();
    EXPECT_EQ(log, (std::vector<std::string> { "draw bottom", "draw middle", "draw top" }));
}

TEST_F(WorldDrawingTest, ARedFlashShowsOnlyRedForOneFrame)
{
    place(9, { { "brother", 5, 3 } });
    WorldScreen world;
    world.red_flash = 1;
    EXPECT_TRUE(world.busy());
    world.draw();
    EXPECT_EQ(pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(pixel(400, 300), 0xFF0000u);
    // The flash replaces the whole frame, objects included. Drawing it counts red_flash down to 0,
    // which makes the next frame a normal one.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(world.red_flash, 0);
    world.draw();
    // The top-left pixel lies outside this small map and shows its default tile.
    EXPECT_EQ(pixel(0, 0), tile_colour(45));
    EXPECT_EQ(log, (std::vector<std::string> { "draw brother" }));
}

TEST_F(WorldDrawingTest, TheStatusShowsHealthGoldAndToolWhileTheHeroStands)
{
    set_data_folder(QM_BUILD_DIR);
    build_interface_resources();
    // Whether a colour is drawn in the cells of a right-aligned text of n cells ending at right.
    const auto shown = [this](int right, int y, int cells, uint32_t colour) {
        // A cell is 16 by 16 pixels. Two cells ending at 784 cover columns 752 to 783. The widest
        // health text here, three cells, starts at 736 and so keeps clear of the gold that ends at
        // 720.
        for (int py = y; py < y + 16; ++py)
            for (int px = right - 16 * cells; px < right; ++px)
                if (pixel(px, py) == (colour & 0xFFFFFF))
                    return true;
        return false;
    };
    // Health is red at 20 of 100, white at 50 and at 100, and cyan when it exceeds the maximum, as
    // 21 of 20 does. The colour in the walking case is not used, because that case ends before the
    // comparison.
    const struct {
        int32_t health, maximum, gold;
        int32_t tool;
        bool walking;
        uint32_t health_colour;
    } cases[] = {
        { 50, 100, 0, 0, false, 0xFFFFFF },
        { 20, 100, 7, 0, false, 0xFF0000 },
        { 21, 20, 123, 5, false, 0x00FFFF },
        { 100, 100, 99999, 5, false, 0xFFFFFF },
        { 50, 100, 40, 5, true, 0 },
    };
    for (const auto& c : cases) {
        new_hero_state();
        hero_state.set_word(HeroState::health_word, c.health);
        hero_state.set_word(HeroState::maximum_health_word, c.maximum);
        hero_state.set_word(HeroState::gold_word, c.gold);
        hero_state.set_word(HeroState::selected_tool_word, c.tool);
        WorldScreen world;
        // The same three-letter name is given for any item, which matches the three cells searched
        // for the tool below.
        world.item_name = [](int32_t) -> const char* { return "Axe"; };
        world.hero.walking = c.walking;
        world.draw();
        const int health_cells = static_cast<int>(std::to_string(c.health).size());
        const int gold_cells = static_cast<int>(std::to_string(c.gold).size());
        if (c.walking) {
            // While the hero walks neither number may appear, although the health and gold of this
            // case are not 0.
            EXPECT_FALSE(shown(784, 568, health_cells, 0xFFFFFF));
            EXPECT_FALSE(shown(720, 568, gold_cells, 0xFFD600));
            continue;
        }
        EXPECT_TRUE(shown(784, 568, health_cells, c.health_colour)) << c.health;
        // Gold of 0 is left out altogether and not drawn as a digit; likewise no name is shown for
        // tool 0.
        EXPECT_EQ(shown(720, 568, gold_cells, 0xFFD600), c.gold != 0) << c.gold;
        EXPECT_EQ(shown(784, 544, 3, 0xFFFFFF), c.tool != 0) << c.tool;
    }
    close_interface_wad();
}
