// Moves between maps: walking off a map's edges, warp tiles, the cross-fade and the quicksave
// of warps, the colour fades of the scripted warps, sailing past the edges of the sea maps, a
// move into a map the world lacks, and the health rules of every step.

#include "walk_fixture.h"

#include "shell/windows/text_window.h"
#include "tests/support/player_folder.h"
#include "world/hero_world.h"
#include "world/running_world.h"

#include <cstdio>
#include <functional>

namespace {

constexpr int farmhouse = 9;
constexpr int home_island = 0;

// The words of a save file, or none when it does not exist.
std::vector<int32_t> saved_words(const std::string& path)
{
    // Sized to a whole save up front, because fread fills it in place. A file with fewer words
    // than word_count gives an empty vector, just as a missing one does, so callers can't tell the
    // two apart.
    std::vector<int32_t> words(HeroState::word_count);
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return {};
    const size_t read = fread(words.data(), 4, words.size(), file);
    fclose(file);
    return read == words.size() ? words : std::vector<int32_t> {};
}

// A world whose step-end health changes are fixed by the test.
class FixedHealthWorld : public WorldScreen {
public:
    // Fixed answers take the inventory and the random numbers out of the step, leaving only the
    // arithmetic on health to be tested.
    int32_t heal_amount() const override { return heal; }
    int32_t drain_amount() const override { return drain; }
    int32_t heal = 0;
    int32_t drain = 0;
};

// A world whose chronolabe and encounter builder answer as the test says.
class SeaWorld : public WorldScreen {
public:
    int64_t chronolabe_target_map(int32_t key, int64_t map, Direction facing) const override
    {
        // With no function set the answer is -1, which means the chronolabe leads nowhere and the
        // ordinary exits of the map apply.
        return chronolabe ? chronolabe(key, map, facing) : -1;
    }
    bool builder_accepts() const override { return accepts; }
    std::function<int64_t(int32_t, int64_t, Direction)> chronolabe;
    bool accepts = false;
};

} // namespace

TEST_F(WalkTest, WalkingOffEachEdgeOfAMapLeadsToItsExitWithACrossFade)
{
    // Each start is a border tile of the farmhouse, so a single step in its direction ends outside
    // the map. From 0, 3 a step left would end at column -1.
    const struct {
        int64_t column, row;
        Direction way;
    } edges[] = {
        { 0, 3, Direction::left },
        { 6, 3, Direction::right },
        { 3, 0, Direction::up },
        { 3, 5, Direction::down },
    };
    for (const auto& e : edges) {
        WorldScreen world;
        current_screen = &world;
        ASSERT_TRUE(world.enter_map({ farmhouse, e.column, e.row }));
        world.hero.facing = e.way;
        // The helper stops as soon as the hero's tile differs from the start. As the warp happens
        // in the tick that ends the step, the first new tile it sees is already 8, 14 on the
        // island, and the fade has not been ticked yet.
        const int ticks = ticks_to_next_tile(world, e.way);
        // The tick that ends the step outside the map warps at once.
        EXPECT_EQ(world.current_map, home_island) << direction_number(e.way);
        EXPECT_EQ(world.hero_column(), 8);
        EXPECT_EQ(world.hero_row(), 14);
        EXPECT_EQ(world.hero_facing(), e.way);
        EXPECT_EQ(current_screen, &world.warp_fade) << direction_number(e.way);
        EXPECT_EQ(world.warp_fade.parent, &world);
        EXPECT_EQ(ticks, 21);
        // 40 ticks of cross-fade, then the world again, the hero on the warp tile he arrived on.
        for (int i = 0; i < 39; ++i)
            world.warp_fade.update();
        EXPECT_EQ(current_screen, &world.warp_fade);
        world.warp_fade.update();
        EXPECT_EQ(current_screen, &world);
        // The arrival tile 8, 14 is itself a warp back to the farmhouse when stepped on. Ticking
        // on with no key held shows that merely standing there does not send the hero back.
        run_until_still(world);
        EXPECT_EQ(world.current_map, home_island);
    }
}

TEST_F(WalkTest, AWarpTileWarpsBeforeAnyStepOnSpotOnIt)
{
    // The stairs out of the first cave, with a step-on spot on them.
    CountingAction spot;
    // Placed before the world exists, since the builders run when a map's objects are created. The
    // trigger holds a plain pointer to the action, so the action is declared ahead of the world
    // and outlives it.
    place<TileTrigger>(10, int64_t { 3 }, int64_t { 1 }, &spot);
    WorldScreen world;
    current_screen = &world;
    ASSERT_TRUE(world.enter_map({ 10, 3, 2 }));
    // One step up from 3, 2 lands on the stairs at 3, 1. The helper also ticks through the
    // cross-fade, so a spot that fired late would still be counted.
    press(world, Direction::up);
    EXPECT_EQ(world.current_map, home_island);
    EXPECT_EQ(world.hero_column(), 27);
    EXPECT_EQ(world.hero_row(), 14);
    EXPECT_EQ(spot.runs, 0);
}

TEST_F(WalkTest, OnlyAWarpWritesTheQuicksaveAndAFailedWriteDoesNotStopTheMove)
{
    const PlayerFolder folder;
    save_number = 7;
    std::string quicksave;
    ASSERT_TRUE(quicksave_file_name(7, quicksave));
    WorldScreen world;
    current_screen = &world;

    // Moves that write nothing: a scheduled warp, a scripted warp, entering a map, sailing.
    world.schedule_warp(farmhouse, 2, 2, Direction::none);
    run_until_still(world);
    world.request_scripted_warp_3();
    run_until_still(world);
    // Column 100 lies far enough out in the sea that one step right leaves the map. The hero state
    // has no rescue yet, so the way leads to map 1.
    ASSERT_TRUE(world.enter_map({ home_island, 100, 9 }));
    own_boat(home_island, 4, 5);
    // Riding is recorded on both sides, in the hero's pointer and in the boat's flag. A test that
    // sets them by hand must change the two together, as it does again before the hero walks.
    world.hero.boat = &world.boat;
    world.boat.ridden = true;
    press(world, Direction::right);
    EXPECT_EQ(world.current_map, 1);
    EXPECT_TRUE(saved_words(quicksave).empty());

    // The warp records its arrival as a quicksave rest and writes the file.
    hero_state.set_word(HeroState::rest_kind_word, 1);
    world.hero.boat = nullptr;
    world.boat.ridden = false;
    ASSERT_TRUE(world.enter_map({ home_island, 8, 15 }));
    // The step from 8, 15 onto the warp tile 8, 14 leads to 3, 5 in the farmhouse, and it is this
    // arrival tile that the file holds, not the tile he left.
    press(world, Direction::up);
    ASSERT_EQ(world.current_map, farmhouse);
    const std::vector<int32_t> words = saved_words(quicksave);
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words[HeroState::rest_kind_word], 9);
    EXPECT_EQ(words[HeroState::rest_map_word], farmhouse);
    EXPECT_EQ(words[HeroState::rest_column_word], 3);
    EXPECT_EQ(words[HeroState::rest_row_word], 5);

    // Without the folder the write fails; the hero still moves, with the fade, and the last
    // good file stays.
    ASSERT_EQ(std::remove(quicksave.c_str()), 0);
    ASSERT_EQ(rmdir(folder.path("playerdata").c_str()), 0);
    // From 3, 5 a step down leaves the farmhouse by its lower edge. The helper runs the fade to
    // its end, which is why the world is current again afterwards.
    press(world, Direction::down);
    EXPECT_EQ(world.current_map, home_island);
    EXPECT_EQ(world.hero_row(), 14);
    EXPECT_EQ(current_screen, &world);

    // A storyless game writes none.
    ASSERT_EQ(mkdir(folder.path("playerdata").c_str(), 0755), 0);
    // The folder is back by now, so a missing file can only come from the save number -1. The warp
    // still reports success, because saving is no condition for moving.
    save_number = -1;
    ASSERT_TRUE(world.warp_to({ farmhouse, 3, 5 }));
    EXPECT_TRUE(saved_words(quicksave).empty());
}

TEST_F(WalkTest, AWarpIntoAMapTheWorldLacksIsRefusedAndNothingMoves)
{
    const PlayerFolder folder;
    // A valid save number with a folder to write to, so that a refused warp would leave a file
    // behind if it saved before checking the map.
    save_number = 2;
    std::string quicksave;
    ASSERT_TRUE(quicksave_file_name(2, quicksave));
    WorldScreen world;
    current_screen = &world;
    for (const int64_t missing : { -1LL, 81LL, 120LL, 156LL, 300LL }) {
        EXPECT_FALSE(world.warp_to({ missing, 1, 1 })) << missing;
        EXPECT_EQ(current_screen, &world);
        EXPECT_EQ(world.current_map, farmhouse);
        // Column 4, row 3 of the farmhouse is where a new WorldScreen puts the hero. No map is
        // entered here, so each refusal in the loop must leave him there.
        EXPECT_EQ(world.hero_column(), 4);
        EXPECT_EQ(world.hero_row(), 3);
    }
    EXPECT_TRUE(saved_words(quicksave).empty());
}

TEST_F(WalkTest, ScriptedWarpsFadeThroughTheirColourOver240TicksIntoTheSpeech)
{
    // A speech of a single page. The test looks only at which window is opened and at its parent,
    // so the page methods do nothing.
    class Speech : public TextWindow {
    public:
        const char* const* page_lines() const override { return lines; }
        int page_line_count() const override { return 1; }
        void first_page() override { }
        void next_page() override { }
        bool on_last_page() const override { return true; }
        const char* lines[1] = { "What a strange dream!" };
    } dream, thanks;
    // These globals point at locals of this test and the fixture does not reset them, so they are
    // set back to null at the end, before the windows go out of scope.
    strange_dream_speech = &dream;
    rescue_thanks_speech = &thanks;
    const struct {
        void (WorldScreen::*request)();
        // Null means that no speech follows and the fade gives way to the world itself.
        TextWindow* speech;
        int64_t map;
        bool white;
    } cases[] = {
        { &WorldScreen::request_scripted_warp_1, &thanks, 15, true },
        { &WorldScreen::request_scripted_warp_2, &dream, 9, false },
        { &WorldScreen::request_scripted_warp_5, nullptr, 33, false },
    };
    for (const auto& c : cases) {
        WorldScreen world;
        current_screen = &world;
        (world.*c.request)();
        world.step();
        // The map has already changed when the fade opens. The 240 ticks only cover the move and
        // do not delay it.
        EXPECT_EQ(world.current_map, c.map);
        ColourFadeTransition& fade = c.white ? world.fade_to_white : world.fade_to_black;
        ASSERT_EQ(current_screen, &fade) << c.map;
        // A fade hands over to its parent when it ends, so the order of the screens is fade,
        // speech, world. The casts give both branches of the conditional the common type Screen
        // pointer.
        EXPECT_EQ(fade.parent, c.speech ? static_cast<Screen*>(c.speech) : &world);
        EXPECT_EQ(fade.duration(), 240);
        for (int i = 0; i < 240; ++i)
            fade.update();
        EXPECT_EQ(current_screen, c.speech ? static_cast<Screen*>(c.speech) : &world);
        if (c.speech) {
            EXPECT_EQ(c.speech->parent, &world);
        }
    }
    strange_dream_speech = nullptr;
    rescue_thanks_speech = nullptr;
}

TEST_F(WalkTest, SailingPastASeaMapsEdgeArrivesOutsideTheNextMap)
{
    constexpr int32_t first_compass = 19, second_compass = 20, chronolabe = 21;
    const struct {
        const char* name;
        int64_t map;
        Direction way;
        bool rescued;
        // The items decide the way out of map 0 after the rescue. Going right, the first compass
        // and the chronolabe together lead to 78, while either one alone leads to 40. Going up,
        // the second compass leads to 23 and empty hands lead to 40. Before the rescue both cases
        // lead to map 1, whatever is carried.
        std::vector<int32_t> items;
        // The arrival tile lies in the sea around the new map, on the side the boat comes from.
        // Sailing up or left arrives at a coordinate with 60 added, such as row 25 + 60 = 85, and
        // sailing down or right arrives at a negative one, such as column -45.
        int64_t to_map, column, row;
    } cases[] = {
        { "before the rescue", 0, Direction::up, false, {}, 1, 24, 25 + 60 },
        { "before the rescue, right", 0, Direction::right, false, { first_compass, chronolabe }, 1, -45, 18 },
        { "north with a compass", 0, Direction::up, true, { second_compass }, 23, 21, 43 + 60 },
        { "south with a compass", 0, Direction::down, true, { first_compass }, 54, 32, -60 },
        { "east with the chronolabe", 0, Direction::right, true, { first_compass, chronolabe }, 78, -60, 18 },
        { "west with the chronolabe", 0, Direction::left, true, { first_compass, chronolabe }, 79, 13 + 60,
            46 },
        { "east without it", 0, Direction::right, true, { first_compass }, 40, -60, 12 },
        { "east without a compass", 0, Direction::right, true, { chronolabe }, 40, -60, 12 },
        { "no compass north", 0, Direction::up, true, {}, 40, 10, 25 + 60 },
        { "54 north", 54, Direction::up, true, {}, 0, 19, 20 + 60 },
        { "54 south", 54, Direction::down, true, {}, 40, 10, -60 },
        { "78 west", 78, Direction::left, true, {}, 0, 40 + 60, 9 },
        { "78 east", 78, Direction::right, true, {}, 40, -60, 12 },
        { "79 east", 79, Direction::right, true, {}, 0, -58, 9 },
        { "23 south", 23, Direction::down, true, {}, 0, 19, -58 },
        { "23 west", 23, Direction::left, true, {}, 40, 21 + 60, 12 },
        { "the caves' sea", 97, Direction::left, true, {}, 0, 40 + 60, 9 },
        { "map 1", 1, Direction::right, true, {}, 0, -58, 9 },
        { "map 1 south", 1, Direction::down, true, {}, 0, 19, -58 },
    };
    for (const auto& c : cases) {
        // A new state for each case, so that items given to an earlier one don't open a way here.
        new_hero_state();
        hero_state.set_word(HeroState::rescue_done_word, c.rescued ? 1 : 0);
        for (size_t i = 0; i < c.items.size(); ++i)
            give(static_cast<int>(i), c.items[i]);
        // The saved place starts on the map being left. Finding the new map's number in the same
        // word later shows that the crossing moves the boat's record along with the hero.
        own_boat(static_cast<int32_t>(c.map), 0, 0);
        SeaWorld world;
        current_screen = &world;
        const Map& from = *world.map(c.map);
        // One tile short of 60 past the edge.
        const int64_t column = c.way == Direction::right ? from.width + 59
            : c.way == Direction::left                   ? -59
                                                         : 5;
        const int64_t row = c.way == Direction::down ? from.height + 59 : c.way == Direction::up ? -59 : 5;
        ASSERT_TRUE(world.enter_map({ c.map, column, row }));
        world.hero.boat = &world.boat;
        world.boat.ridden = true;
        world.hero.facing = c.way;
        // Going left, this press takes the hero from -59 to -60, which still belongs to the old
        // map, and the next press crosses. Going right, the last column is width + 60 in the same
        // way.
        press(world, c.way);
        ASSERT_EQ(world.current_map, c.map) << c.name << ": 60 tiles out is still this map's sea";
        press(world, c.way);
        EXPECT_EQ(world.current_map, c.to_map) << c.name;
        EXPECT_EQ(world.hero_column(), c.column) << c.name;
        EXPECT_EQ(world.hero_row(), c.row) << c.name;
        EXPECT_EQ(world.hero_facing(), c.way) << c.name;
        EXPECT_EQ(world.hero.boat, &world.boat) << c.name;
        EXPECT_EQ(hero_state.word(HeroState::boat_map_word), c.to_map) << c.name;
        EXPECT_EQ(current_screen, &world) << c.name << ": sailing shows no fade";
        // Sailing on into the new map's sea starts nothing.
        press(world, c.way);
        EXPECT_EQ(world.current_map, c.to_map) << c.name;
    }
}

TEST_F(WalkTest, TheChronolabesJumpAndTheFallbackToTheFirstCave)
{
    // The jump needs three things: the chronolabe in the inventory, a jump set, and a target that
    // is not -1. The way to map 97 needs a builder that accepts, variant 1 and the first spell
    // unlearned. Each case ending in 40 breaks just one condition of its group, and 40 is where
    // map 54 leads otherwise.
    const struct {
        const char* name;
        bool chronolabe_carried;
        int32_t jump;
        int64_t jump_target;
        bool accepts;
        int32_t variant;
        int32_t first_spell;
        int64_t to_map;
    } cases[] = {
        { "the jump", true, 1, 80, false, 1, 0, 80 },
        { "a jump to nowhere", true, 1, -1, false, 1, 0, 40 },
        { "a jump without the chronolabe", false, 1, 80, false, 1, 0, 40 },
        { "the first cave", false, 0, -1, true, 1, 0, 97 },
        { "its spell learned", false, 0, -1, true, 1, 1, 40 },
        { "a hard story", false, 0, -1, true, 2, 0, 40 },
        { "no spell battles", false, 0, -1, false, 1, 0, 40 },
    };
    for (const auto& c : cases) {
        new_hero_state();
        story_variant = c.variant;
        hero_state.set_word(HeroState::first_spell_word, c.first_spell);
        if (c.chronolabe_carried)
            give(0, 21);
        own_boat(54, 0, 0);
        SeaWorld world;
        world.accepts = c.accepts;
        // Answers only for the expected key, map 54 and facing right, so a world that passed on
        // any other argument would get -1 and end on map 40.
        world.chronolabe = [&c](int32_t key, int64_t map, Direction facing) {
            return key == c.jump && map == 54 && facing == Direction::right ? c.jump_target : -1;
        };
        current_screen = &world;
        // Column 78 + 60 is the last one of this map's sea, so a single press crosses.
        ASSERT_TRUE(world.enter_map({ 54, 78 + 60, 5 }));
        hero_state.set_chronolabe_jump(c.jump);
        world.hero.boat = &world.boat;
        world.boat.ridden = true;
        press(world, Direction::right);
        EXPECT_EQ(world.current_map, c.to_map) << c.name;
        // The jump is used up by the crossing even when it had no effect, as in the cases with no
        // target or no chronolabe carried.
        EXPECT_EQ(hero_state.chronolabe_jump(), 0) << c.name;
    }
}

TEST_F(WalkTest, TheStorylessForestGoesOnForEverInEveryDirection)
{
    CountingWorld world;
    current_screen = &world;
    ASSERT_TRUE(world.enter_map({ 43, 0, 0 }));
    // The four legs of 70 steps cancel out, so the hero must end at 0, 0 again. The world asks for
    // an encounter once a step, 4 * 70 = 280 times, and this world always declines, so no battle
    // breaks the walk.
    for (const Direction way : { Direction::left, Direction::up, Direction::right, Direction::down }) {
        for (int i = 0; i < 70; ++i)
            press(world, way);
        EXPECT_EQ(world.current_map, 43);
    }
    EXPECT_EQ(world.hero_column(), 0);
    EXPECT_EQ(world.hero_row(), 0);
    EXPECT_EQ(world.after_step_asks, 280);
}

TEST_F(WalkTest, EachStepHealsWithTheCharmAndDrainsWithTheCurseNeverBelowOne)
{
    // Healing stops at the maximum but never lowers a value above it. Draining stops at 1: 4 - 3
    // and 3 - 3 both end at 1. The floor comes last, as health 0 with heal 1 and drain 2 shows: 0
    // + 1 - 2 = -1 becomes 1, where flooring before the heal would give 2.
    const struct {
        int32_t health, maximum, heal, drain;
        int32_t expected;
    } cases[] = {
        { 99, 100, 1, 0, 100 },
        { 100, 100, 1, 0, 100 },
        { 150, 100, 1, 0, 150 }, // above the maximum it is not lowered
        { 50, 100, 1, 0, 51 },
        { -5, 100, 1, 0, 1 }, // a negative health counts as 0
        { 1, 100, 0, 3, 1 },
        { 3, 100, 0, 3, 1 },
        { 4, 100, 0, 3, 1 },
        { 50, 100, 0, 3, 47 },
        { -7, 100, 0, 2, 1 },
        { 0, 100, 1, 2, 1 },
    };
    for (const auto& c : cases) {
        hero_state.set_word(HeroState::health_word, c.health);
        hero_state.set_word(HeroState::maximum_health_word, c.maximum);
        FixedHealthWorld world;
        world.heal = c.heal;
        world.drain = c.drain;
        current_screen = &world;
        // Stops at the first change of tile, so the health rules are applied for exactly one step.
        ticks_to_next_tile(world, Direction::left);
        EXPECT_EQ(hero_state.word(HeroState::health_word), c.expected)
            << c.health << " " << c.heal << c.drain;
        // The flash follows the drain and not the health really lost: with health 1 and drain 3
        // the health stays 1, yet the screen flashes.
        EXPECT_EQ(world.red_flash != 0, c.drain != 0);
    }
}

TEST_F(WalkTest, TheCharmAndTheCurseActOnlyOnFootAndTheCurseDrainsOneToThreeOneStepInThree)
{
    WorldScreen world;
    EXPECT_EQ(world.heal_amount(), 0);
    EXPECT_EQ(world.drain_amount(), 0);
    give(0, 77);
    give(1, 36);
    EXPECT_EQ(world.heal_amount(), 1);
    int drained_steps = 0;
    int drained[4] = {};
    // Every call draws afresh. The fixture seeds the generator with a fixed number, so the 3000
    // draws are the same on each run.
    for (int i = 0; i < 3000; ++i) {
        const int32_t d = world.drain_amount();
        ASSERT_GE(d, 0);
        ASSERT_LE(d, 3);
        ++drained[d];
        drained_steps += d != 0;
    }
    // One step in three gives about 1000 drains, with a standard deviation near 26, so 120 is a
    // wide margin. Split evenly over 1, 2 and 3 that makes about 333 of each, well above the 200
    // asked for.
    EXPECT_NEAR(drained_steps, 1000, 120);
    EXPECT_GT(drained[1], 200);
    EXPECT_GT(drained[3], 200);
    // Both items are still carried, so the zeros below come from the boat alone.
    world.hero.boat = &world.boat;
    EXPECT_EQ(world.heal_amount(), 0);
    EXPECT_EQ(world.drain_amount(), 0);
}

TEST_F(WalkTest, TheEscapeTwineWarpsToTheCaveEntranceWithTheCrossFade)
{
    WorldScreen world;
    current_screen = &world;
    // Attaching makes hero_world act on this world. The base fixture does not detach, so the test
    // does it itself before the world goes out of scope.
    attach_world_screen(world);
    ASSERT_TRUE(world.enter_map({ 12, 5, 5 }));
    hero_world->warp_to_escape_point();
    EXPECT_EQ(world.current_map, home_island);
    EXPECT_EQ(world.hero_column(), 27);
    EXPECT_EQ(world.hero_row(), 14);
    // Nothing has ticked since the warp, so the fade is still in front.
    EXPECT_EQ(current_screen, &world.warp_fade);
    detach_world_screen();
}
