/*
 * Checks where battle actors may stand, how they take and leave places, and what a frame's draw
 * list holds. Some tests build grids, layouts or stages directly; the StageTest ones use a forest
 * stage already reset and begun with a fixed seed. The motion tests put a slime on a place, start
 * an effect, tick until it finishes and compare the slime's anchor and point with the occupant and
 * reserver of the places involved.
 */
#include "battle/scene/battle_stage.h"
#include "tests/battle/scene/stage_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(PlaceGrids, PlacesStandWhereTheGridsPutThem)
{
    // Both grids step 130 in x for a column and 135 in z for a row: column 2, row 1 of the
    // three-by-three grid is 115 + 2 * 130 = 375 and 187 + 135 = 322, with index 3 * 1 + 2 = 5.
    // The four rows have just columns 1 and 2 in row 0, so row 1 starts at index 2 and column 3 of
    // row 3 is 2 + 2 * 4 + 3 = 13.
    ThreeByThreeGrid grid;
    FourRowGrid rows;
    const struct {
        PlaceGrid& grid;
        int column, row, index;
        GroundPoint point;
    } cases[] = {
        { grid, 0, 0, 0, { 115, 187, 0 } },
        { grid, 2, 1, 5, { 375, 322, 0 } },
        { grid, 2, 2, 8, { 375, 457, 0 } },
        { rows, 1, 0, 0, { 180, 120, 0 } },
        { rows, 2, 0, 1, { 310, 120, 0 } },
        { rows, 0, 1, 2, { 50, 255, 0 } },
        { rows, 3, 3, 13, { 440, 525, 0 } },
    };
    for (const auto& c : cases) {
        BattlePlace* place = c.grid.place_at(c.column, c.row);
        ASSERT_EQ(place, c.grid.place(c.index)) << c.column << "," << c.row;
        EXPECT_EQ(place->position(), c.point) << c.column << "," << c.row;
    }
    // Cells just outside each grid, and the two corners that row 0 of the four rows lacks. A
    // missing place is a null pointer.
    const struct {
        PlaceGrid& grid;
        int column, row;
    } missing[]
        = { { grid, 3, 0 }, { grid, 0, -1 }, { rows, 0, 0 }, { rows, 3, 0 }, { rows, 4, 1 }, { rows, 0, 4 } };
    for (const auto& m : missing)
        EXPECT_EQ(m.grid.place_at(m.column, m.row), nullptr) << m.column << "," << m.row;
    EXPECT_EQ(grid.place(9), nullptr);
    EXPECT_EQ(rows.place(-1), nullptr);

    // The sets are numbered as one run: 0 to 8 are the three-by-three grid, 9 to 22 the four rows.
    // The layout below puts two single places in front, so its indexes are 2 higher and it has 25
    // places.
    PlaceSets sets;
    EXPECT_EQ(sets.total_count(), 23);
    EXPECT_EQ(sets.place(8), sets.grid_set().place(8));
    EXPECT_EQ(sets.place(9), sets.rows_set().place(0));
    EXPECT_EQ(sets.place(23), nullptr);
    EXPECT_EQ(sets.place(-1), nullptr);
    EXPECT_EQ(sets.set(2), nullptr);

    GridLayout layout;
    EXPECT_EQ(layout.place_count(), 25);
    EXPECT_EQ(layout.place(0)->position(), (GroundPoint { 678, 500, 0 }));
    EXPECT_EQ(layout.place(1)->position(), (GroundPoint { 505, 457, 0 }));
    EXPECT_EQ(layout.place(2), layout.place_sets().place(0));
    EXPECT_EQ(layout.place(25), nullptr);
}

TEST(SlimeLook, EffectiveKindComesFromTheColourForKindZero)
{
    // A kind other than 0 is returned as it is, whatever the colour. For kind 0, colours 0 to 5
    // give 1, 2, 3, 4, 2, 4, and a colour outside that range, such as 9 or -1, gives 3.
    const struct {
        int kind, colour, effective;
    } cases[] = { { 0, 0, 1 }, { 0, 1, 2 }, { 0, 2, 3 }, { 0, 3, 4 }, { 0, 4, 2 }, { 0, 5, 4 }, { 0, 9, 3 },
        { 0, -1, 3 }, { 2, 0, 2 }, { 7, 4, 7 } };
    for (const auto& c : cases)
        EXPECT_EQ(effective_kind(c.kind, c.colour), c.effective) << c.kind << " " << c.colour;
}

using ScenePlaces = StageTest;

TEST_F(ScenePlaces, KindsOtherThanOneStandOnlyOnTheThreeByThreeGrid)
{
    PlaceSets& sets = stage->layout().place_sets();
    std::set<BattlePlace*> grid_places;
    for (int i = 0; i < 9; ++i)
        grid_places.insert(sets.grid_set().place(i));
    std::set<BattlePlace*> seen_for_one;
    // Choosing a place does not take it, so the same free places are on offer in each round. The
    // many rounds let the random choice for kind 1 reach all 23 places at least once.
    for (int round = 0; round < 400; ++round) {
        for (int kind : { 2, 3, 4, 0 })
            EXPECT_EQ(grid_places.count(scene().choose_place(kind)), 1u) << kind;
        seen_for_one.insert(scene().choose_place(1));
    }
    EXPECT_EQ(seen_for_one.size(), 23u);
}

TEST_F(ScenePlaces, TakenAndReservedPlacesAreNotChosenAndAFullGridSpawnsNothing)
{
    PlaceSets& sets = stage->layout().place_sets();
    // A reserved place counts as taken though nobody stands on it.
    sets.grid_set().place(0)->reserver = &hero();
    EXPECT_FALSE(sets.grid_set().place(0)->is_free());
    // With place 0 reserved and 1 to 7 occupied, place 8 is the one left, so the random choice has
    // a single possible result.
    for (int i = 1; i < 8; ++i)
        sets.grid_set().place(i)->occupant = &hero();
    for (int round = 0; round < 20; ++round)
        EXPECT_EQ(scene().choose_place(2), sets.grid_set().place(8));
    sets.grid_set().place(8)->occupant = &hero();
    EXPECT_EQ(scene().choose_place(3), nullptr);

    // The actor takes its look but stays off the stage.
    EXPECT_EQ(scene().spawn_slime(2, 4, 0, 0), nullptr);
    SlimeActor* actor = scene().slime_actor(0);
    EXPECT_EQ(actor->colour(), 2);
    EXPECT_EQ(actor->frame(), 4);
    EXPECT_FALSE(actor->is_placed());
    // Kind 1 may still stand on the four rows.
    EXPECT_EQ(scene().spawn_slime(0, 0, 1, 0), actor);
    EXPECT_TRUE(actor->is_placed());
    for (int i = 0; i < 9; ++i)
        sets.grid_set().place(i)->release();
}

TEST_F(ScenePlaces, AttachedSlimesGetSmallOffsetsAndLeapIn)
{
    int32_t lowest = 0, highest = 0;
    // 60 rounds give 120 offsets, enough with the fixture's seed to hit both ends of -14 to 14.
    // The slime has to leave at the end of a round, because 23 places would not last for 60
    // slimes.
    for (int round = 0; round < 60; ++round) {
        SlimeActor* slime = scene().spawn_slime(round % 6, 0, 1, 0);
        ASSERT_NE(slime, nullptr) << round;
        const GroundPoint offsets = slime->offsets();
        EXPECT_GE(offsets.x, -14);
        EXPECT_LE(offsets.x, 14);
        EXPECT_GE(offsets.z, -14);
        EXPECT_LE(offsets.z, 14);
        EXPECT_EQ(offsets.height, 0);
        lowest = std::min({ lowest, offsets.x, offsets.z });
        highest = std::max({ highest, offsets.x, offsets.z });
        EXPECT_EQ(slime->anchor()->occupant, slime);
        ASSERT_NE(slime->motion(), nullptr);
        EXPECT_EQ(slime->motion(), &slime->arrival());
        slime->leave_places();
    }
    EXPECT_EQ(lowest, -14);
    EXPECT_EQ(highest, 14);
}

TEST_F(ScenePlaces, PoolsRunOutAndSpawnsThenFail)
{
    int spawned = 0;
    while (scene().spawn_slime(0, 0, 1, 0) != nullptr)
        ++spawned;
    EXPECT_EQ(spawned, 23); // every place of both grids
    stage->reset();
    stage->begin();
    int clashes = 0;
    // The reset has freed the 23 places, so here the pool is the tighter limit. Values go round 0,
    // 1, 2, 3, which gives the fourth slime, actor 3, the value 3.
    while (scene().spawn_clash_slime(clashes % 4) != nullptr)
        ++clashes;
    EXPECT_EQ(clashes, 20); // the pool of three-way slimes ends first
    EXPECT_EQ(scene().clash_slime_actor(3)->value(), 3);
}

using StageCycle = StageTest;

TEST_F(StageCycle, BeginPutsTheHeroOnHisPlaceInTheHeroStateLook)
{
    const struct {
        int32_t outfit_word, weapon_word, outfit, weapon;
    } cases[] = { { 1, 1, 1, 1 }, { 2, 3, 2, 3 }, { 3, 4, 0, 0 }, { -1, -1, 0, 0 }, { 0, 2, 0, 2 } };
    for (const auto& c : cases) {
        hero_state.set_word(HeroState::outfit_word, c.outfit_word);
        hero_state.set_word(HeroState::weapon_word, c.weapon_word);
        // Old offsets must not survive the restart, or the hero would stand at x 683 and z 505
        // instead of exactly on his place.
        hero().set_offsets({ 5, 5, 5 });
        stage->reset();
        stage->begin();
        EXPECT_EQ(hero().outfit(), c.outfit);
        EXPECT_EQ(hero().weapon(), c.weapon);
        EXPECT_EQ(hero().anchor(), &stage->layout().hero_place());
        EXPECT_EQ(stage->layout().hero_place().occupant, &hero());
        EXPECT_EQ(hero().current_point(), (GroundPoint { 678, 500, 0 }));
    }
}

TEST_F(StageCycle, ResetTakesEveryActorOffAndFreesEveryPlace)
{
    // The walk makes the slime the occupant of one place and the reserver of another, so reset has
    // both kinds of mark to clear.
    SlimeActor& slime = standing_slime(*stage->layout().place_sets().place(3));
    (void)slime.walk_to_keeping_place(&stage->layout().second_place());
    stage->reset();
    EXPECT_FALSE(slime.is_placed());
    EXPECT_FALSE(slime.has_motion());
    EXPECT_EQ(slime.reserved_place(), nullptr);
    EXPECT_FALSE(hero().is_placed());
    for (int i = 0; i < stage->layout().place_count(); ++i) {
        EXPECT_TRUE(stage->layout().place(i)->is_free()) << i;
        EXPECT_FALSE(stage->layout().place(i)->is_occupied()) << i;
    }
}

TEST_F(StageCycle, ActorsWithoutAPlaceAreNeitherAnimatedNorDrawn)
{
    SlimeActor& slime = standing_slime(*stage->layout().place_sets().place(0));
    // The jump starts before the slime leaves, so there is an unfinished effect that the ticks
    // would advance if actors off the stage were still animated.
    TimedEffect& jump = slime.jump();
    slime.leave_places();
    tick(100);
    EXPECT_FALSE(jump.is_finished());
    EXPECT_FALSE(is_drawn(slime.figure()));
    EXPECT_TRUE(is_drawn(hero().figure()));
    EXPECT_TRUE(is_drawn(stage->background()));
    // The layout's background, the hero and nothing else.
    EXPECT_EQ(stage->collect().count(), 2);
}

TEST_F(StageCycle, WalksKeepAndGiveBackTheSlimesPlace)
{
    BattlePlace& home = *stage->layout().place_sets().place(4);
    SlimeActor& slime = standing_slime(home);
    BattlePlace& front = stage->layout().second_place();

    // The places change hands when the walk starts, not when it ends: the slime occupies its goal
    // at once, and the reservation keeps its old place from being given to another slime
    // meanwhile.
    TimedEffect& out = slime.walk_to_keeping_place(&front);
    EXPECT_EQ(slime.anchor(), &front);
    EXPECT_EQ(front.occupant, &slime);
    EXPECT_EQ(home.occupant, nullptr);
    EXPECT_EQ(home.reserver, &slime);
    EXPECT_FALSE(home.is_free());
    EXPECT_FALSE(slime.is_idle());
    // While walking, the slime's point is the path's.
    tick();
    const GroundPoint start = slime.current_point();
    EXPECT_EQ(start, home.position());
    EXPECT_GT(tick_until_finished(out), 5);
    EXPECT_TRUE(slime.is_idle());
    const GroundPoint arrived = slime.current_point();
    EXPECT_LE(std::abs(arrived.x - front.x), 14);
    EXPECT_LE(std::abs(arrived.z - front.z), 14);

    TimedEffect& back = slime.walk_to_releasing_place();
    EXPECT_EQ(slime.anchor(), &home);
    EXPECT_EQ(home.occupant, &slime);
    EXPECT_EQ(home.reserver, nullptr);
    EXPECT_EQ(front.occupant, nullptr);
    EXPECT_EQ(slime.reserved_place(), nullptr);
    EXPECT_GT(tick_until_finished(back), 5);

    // Without a kept place the slime stays where it is for one tick.
    TimedEffect& nowhere = slime.walk_to_releasing_place();
    EXPECT_EQ(slime.anchor(), &home);
    EXPECT_EQ(tick_until_finished(nowhere), 2);
}

TEST_F(StageCycle, RunningAwayLeavesEightHundredPixelsLeftAndKeepsTheAnchor)
{
    BattlePlace& home = *stage->layout().place_sets().place(2);
    SlimeActor& slime = standing_slime(home);
    (void)slime.walk_to_keeping_place(&stage->layout().second_place());
    tick_until_finished(*slime.motion());
    const GroundPoint from = slime.current_point();
    TimedEffect& away = slime.run_away();
    EXPECT_TRUE(home.is_free());
    EXPECT_EQ(slime.reserved_place(), nullptr);
    EXPECT_EQ(slime.anchor(), &stage->layout().second_place());
    const PathEffect& path = slime.path();
    EXPECT_EQ(path.to(), (GroundPoint { from.x - 800, from.z, from.height }));
    EXPECT_EQ(path.length(), 37);
    // Going left, the slime is drawn mirrored.
    tick();
    // Collecting brings the figure up to date for this frame, so it has to come before mirrored is
    // read.
    stage->collect();
    EXPECT_EQ(slime.figure().mirrored, 1);
    // One tick has passed already, so the path of length 37 is seen as finished on tick 38, one
    // after its length, just as a one-tick wait is finished on tick 2.
    EXPECT_EQ(tick_until_finished(away), 37);
    // The run moves the slime's point but not its anchor, so once the path is over the point is
    // back where the run began.
    EXPECT_EQ(slime.current_point().x, from.x);
}

TEST(Layouts, TheWaterBattleDrawsItsSurfaceAndTheClosingPictureFalls)
{
    hero_state = HeroState {};
    WaterBattleStage water;
    water.reset();
    water.begin();
    // The background, 18 rows of 26 tiles, the two shore pictures and the hero.
    const DrawList& list = water.collect();
    EXPECT_EQ(list.count(), 1 + 18 * 26 + 2 + 1);
    EXPECT_EQ(list.head(), &water.background());
    int shore = 0;
    for (const BattleFigure* f = list.head(); f != nullptr; f = DrawList::next(*f)) {
        if (f->x == 672 && f->y == 600) {
            EXPECT_TRUE(f->depth == 237 || f->depth == 235);
            ++shore;
        }
        // Tile c of row 1: x 32c - 4, z 105, height 32.
        if (f->x == -4 && f->depth == 631) {
            EXPECT_EQ(f->y, 380);
        }
    }
    EXPECT_EQ(shore, 2);

    EndingStage ending;
    EndingLayout& layout = ending.ending_layout();
    // The figure takes its position from the counter when the stage is collected, hence the second
    // collect after counting. Over 120 counts it goes from x -800 to 400 and y 0 to 600, on
    // average 10 right and 5 down for a count.
    ending.collect();
    EXPECT_EQ(layout.falling_figure().x, -800);
    EXPECT_EQ(layout.falling_figure().y, 0);
    EXPECT_EQ(layout.falling_figure().depth, 256);
    EXPECT_TRUE(layout.counter_at_start());
    for (int i = 0; i < 130; ++i)
        layout.count_up();
    EXPECT_EQ(layout.counter(), 120);
    EXPECT_TRUE(layout.counter_at_end());
    ending.collect();
    EXPECT_EQ(layout.falling_figure().x, 400);
    EXPECT_EQ(layout.falling_figure().y, 600);
    layout.count_down();
    EXPECT_EQ(layout.counter(), 119);
    layout.clear_counter();
    layout.count_down();
    EXPECT_EQ(layout.counter(), 0);
}

} // namespace
