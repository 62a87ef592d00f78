// The object kinds of the maps: where they stand, what SPACE and stepping on them do, how
// people turn and wander, and which frame each one draws.

#include "walk_fixture.h"

#include "render/draw_target.h"
#include "render/world_graphics.h"
#include "tests/render/surface_helpers.h"
#include "tests/shell/screens/driver/screen_driver.h"

#include <set>

namespace {

// In the farmhouse: the hero at (4,3) facing right, floor all around him but for the table
// below him.
constexpr int farmhouse = 9;

} // namespace

// A walk claims its target tile at once and gives up the old one only on arrival. Nobody else can
// therefore step into either tile meanwhile, while SPACE finds the person at the target alone. The
// person starts at (2,2) and heads for (3,2).
TEST_F(WalkTest, AWalkingPersonStandsOnBothTilesAndIsMetOnlyWhereItGoes)
{
    WorldScreen world;
    NpcObject person(2, 2, Direction::right, nullptr, nullptr);
    person.start_walk(Direction::right);
    EXPECT_TRUE(person.occupies(2, 2));
    EXPECT_TRUE(person.occupies(3, 2));
    EXPECT_FALSE(person.occupies(1, 2));
    EXPECT_TRUE(person.activatable_at(3, 2));
    EXPECT_FALSE(person.activatable_at(2, 2));
    // One pixel an update: 40 updates to the next tile.
    for (int i = 0; i < 39; ++i)
        person.update(world);
    // After 39 updates one pixel of the 40 is still missing, so the walk goes on; the next update
    // completes it and column becomes 3.
    EXPECT_TRUE(person.is_walking());
    person.update(world);
    EXPECT_FALSE(person.is_walking());
    EXPECT_EQ(person.column, 3);
    EXPECT_TRUE(person.activatable_at(3, 2));
    EXPECT_FALSE(person.occupies(2, 2));
    // A facing outside the four starts no walk.
    person.start_walk(Direction::none);
    // The refused walk must leave the facing alone too, so the person still looks right from the
    // walk before.
    EXPECT_FALSE(person.is_walking());
    EXPECT_EQ(person.facing, Direction::right);
}

// Talking turns a person opposite to the hero's facing, not toward his position. The plain person
// returns to the facing it was placed with, here up, at its next update; a wanderer keeps the new
// one, having no fixed facing to return to.
TEST_F(WalkTest, APersonTurnsToTheHeroForTheTalkAndBackAtItsNextUpdateAWandererDoesNot)
{
    CountingAction talk;
    place<NpcObject>(farmhouse, int64_t { 5 }, int64_t { 3 }, Direction::up, FrameTable { nullptr }, &talk);
    place<WanderingNpc>(farmhouse, int64_t { 4 }, int64_t { 2 }, Direction::left, FrameTable { nullptr },
        &talk, int64_t { 4 }, int64_t { 2 }, int64_t { 4 }, int64_t { 2 });
    WorldScreen world;
    // The list keeps the order of placing, so the person is 0 and the wanderer 1; swapping the two
    // place calls would make these casts throw.
    auto& person = dynamic_cast<NpcObject&>(*world.map_objects()[0]);
    auto& wanderer = dynamic_cast<WanderingNpc&>(*world.map_objects()[1]);
    const struct {
        Direction hero_facing;
        Direction turned;
    } cases[] = {
        { Direction::right, Direction::left }, { Direction::left, Direction::right },
        { Direction::up, Direction::down }, { Direction::down, Direction::up },
        { Direction::none, Direction::up }, // no facing to turn to: it keeps its own
    };
    for (const auto& c : cases) {
        world.hero.facing = c.hero_facing;
        // Called directly, so the hero's position and the tile in front of him play no part; only
        // his facing counts.
        person.activate(world);
        EXPECT_EQ(person.facing, c.turned) << direction_number(c.hero_facing);
        person.update(world);
        EXPECT_EQ(person.facing, Direction::up) << direction_number(c.hero_facing);
    }
    // One run for each of the five rows, including the one where the person does not turn.
    EXPECT_EQ(talk.runs, 5);
    // SPACE at the wanderer above the hero: it faces him and stays so.
    world.hero.facing = Direction::up;
    // Stands in for the key: the next step acts on the request and looks at the tile the hero
    // faces. From (4,3) facing up that is (4,2), where the wanderer's one-tile box holds it.
    world.action_requested = 1;
    world.step();
    EXPECT_EQ(talk.runs, 6);
    EXPECT_EQ(wanderer.facing, Direction::down);
    // Keeps the countdown away from its end, so this update picks no new random direction. What is
    // tested is only that no turn back happens.
    wanderer.wander_countdown = 5;
    wanderer.update(world);
    EXPECT_EQ(wanderer.facing, Direction::down);
}

// The last four numbers of each wanderer are the box's lowest column and row, then its highest
// column and row. The boxes of the second and third overlap at (4,2) and (4,3), and the hero
// stands on (4,3), so they can get in each other's way as well as his.
TEST_F(WalkTest, WanderersStayInTheirBoxOffOthersAndOffTheHeroAndTurnEvenWhenTheyCannotMove)
{
    // A one-tile box, a box of the room's middle, and a box the hero stands in.
    place<WanderingNpc>(farmhouse, int64_t { 1 }, int64_t { 3 }, Direction::down, FrameTable { nullptr },
        nullptr, int64_t { 1 }, int64_t { 3 }, int64_t { 1 }, int64_t { 3 });
    place<WanderingNpc>(farmhouse, int64_t { 2 }, int64_t { 2 }, Direction::down, FrameTable { nullptr },
        nullptr, int64_t { 2 }, int64_t { 1 }, int64_t { 4 }, int64_t { 3 });
    place<WanderingNpc>(farmhouse, int64_t { 5 }, int64_t { 3 }, Direction::down, FrameTable { nullptr },
        nullptr, int64_t { 4 }, int64_t { 2 }, int64_t { 5 }, int64_t { 3 });
    WorldScreen world;
    const auto& objects = world.map_objects();
    auto& still = dynamic_cast<WanderingNpc&>(*objects[0]);
    auto& roamer = dynamic_cast<WanderingNpc&>(*objects[1]);
    auto& neighbour = dynamic_cast<WanderingNpc&>(*objects[2]);
    std::set<Direction> facings;
    std::set<std::pair<int64_t, int64_t>> roamed;
    // Wandering is random, so the loop runs 25,200 steps: enough for the first to have looked all
    // four ways and the second to have walked through its box. The limits are checked after each
    // step, so even a brief overstep fails.
    for (int tick = 0; tick < 63 * 400; ++tick) {
        world.step();
        facings.insert(still.facing);
        roamed.insert({ roamer.column, roamer.row });
        for (const WanderingNpc* npc : { &roamer, &neighbour }) {
            ASSERT_GE(npc->column, npc->lowest_column);
            ASSERT_LE(npc->column, npc->highest_column);
            ASSERT_GE(npc->row, npc->lowest_row);
            ASSERT_LE(npc->row, npc->highest_row);
            // A walking person occupies two tiles, so this also rules out a walk that is only
            // heading for the hero's tile.
            ASSERT_FALSE(npc->occupies(world.hero_column(), world.hero_row()));
        }
        // Asks the roamer for both of its tiles against the neighbour's own, which catches two
        // walks crossing as well as two figures on one tile.
        ASSERT_FALSE(roamer.occupies(neighbour.column, neighbour.row));
    }
    EXPECT_EQ(still.column, 1);
    EXPECT_EQ(still.row, 3);
    // The one-tile box leaves no room to move, yet the facing must still change: all four
    // directions have to turn up.
    EXPECT_EQ(facings.size(), 4u);
    // The fireplace at (3,1) is never entered; the rest of the box is.
    EXPECT_EQ(roamed.count({ 3, 1 }), 0u);
    // The box spans columns 2 to 4 and rows 1 to 3, nine tiles. Without the fireplace and the
    // hero's tile seven are left, and the test asks for six of them.
    EXPECT_GE(roamed.size(), 6u);
}

// Each kind reads its word in its own way. A chest shows frame 1 once its word is 0. A door opens
// at exactly 1, so 0, 2 and a missing word keep it shut. A statue still stands at 1 but is gone at
// 2 or without a word. A shrine never blocks and counts any of its tested nonzero words, here 7,
// as learned.
TEST_F(WalkTest, PropsDoorsStatuesAndWordPropsStandAndAnswerByTheirWords)
{
    WorldScreen world;
    CountingAction action;
    int32_t word = 1;
    const struct {
        const char* name;
        // Builds a fresh object for each row. The captures are references, so every object with a
        // word points at the one local variable that the loop sets.
        std::function<std::unique_ptr<PropObject>()> make;
        int32_t word;
        // Standing covers both occupying the tile and blocking the hero, which must agree for each
        // kind here.
        bool stands, activatable;
        int frame;
        bool below;
    } cases[] = {
        { "chest full", [&] { return std::make_unique<PropObject>(1, 1, nullptr, &word, &action); }, 1, true,
            true, 0, false },
        { "chest empty", [&] { return std::make_unique<PropObject>(1, 1, nullptr, &word, &action); }, 0, true,
            true, 1, false },
        { "sign", [&] { return std::make_unique<PropObject>(1, 1, nullptr, nullptr, &action); }, 0, true,
            true, 0, false },
        { "door closed", [&] { return std::make_unique<DoorObject>(1, 1, nullptr, &word, &action); }, 0, true,
            true, 0, false },
        { "door other", [&] { return std::make_unique<DoorObject>(1, 1, nullptr, &word, &action); }, 2, true,
            true, 0, false },
        { "door open", [&] { return std::make_unique<DoorObject>(1, 1, nullptr, &word, &action); }, 1, false,
            false, 1, false },
        { "door without flag", [&] { return std::make_unique<DoorObject>(1, 1, nullptr, nullptr, &action); },
            1, true, true, 0, false },
        { "statue cracked", [&] { return std::make_unique<StatueObject>(1, 1, nullptr, &word, 3); }, 1, true,
            true, 0, false },
        { "statue gone", [&] { return std::make_unique<StatueObject>(1, 1, nullptr, &word, 3); }, 2, false,
            false, 0, true },
        { "statue without word", [&] { return std::make_unique<StatueObject>(1, 1, nullptr, nullptr, 3); }, 0,
            false, false, 0, true },
        { "shrine unlearned", [&] { return std::make_unique<SpellShrine>(1, 1, nullptr, &word, 2); }, 0,
            false, false, 0, true },
        { "shrine learned", [&] { return std::make_unique<SpellShrine>(1, 1, nullptr, &word, 2); }, 7, false,
            false, 1, true },
        { "passage", [&] { return std::make_unique<PassageObject>(1, 1, nullptr); }, 0, false, false, 0,
            true },
    };
    for (const auto& c : cases) {
        // Written through the shared variable before the object is made and questioned, as the
        // last row's value would otherwise decide the answers.
        word = c.word;
        action.runs = 0;
        const std::unique_ptr<PropObject> prop = c.make();
        EXPECT_EQ(prop->occupies(1, 1), c.stands) << c.name;
        EXPECT_FALSE(prop->occupies(2, 1)) << c.name;
        EXPECT_EQ(prop->blocks_hero_at(1, 1), c.stands) << c.name;
        EXPECT_EQ(prop->activatable_at(1, 1), c.activatable) << c.name;
        EXPECT_EQ(prop->frame_index(), c.frame) << c.name;
        EXPECT_EQ(prop->draw_below(), c.below) << c.name;
        prop->draw(world); // without a frame table nothing is drawn
    }
    // Word props show frame 1 while their word is 0; a word past the hero state reads as 0.
    WordProp flag_prop(1, 1, nullptr, nullptr, 70);
    // This prop gets the number of a hero word instead of a pointer. It looks the word up when
    // asked, so the same object changes its frame after the word is set to 4.
    EXPECT_EQ(flag_prop.frame_index(), 1);
    hero_state.set_word(70, 4);
    EXPECT_EQ(flag_prop.frame_index(), 0);
    EXPECT_EQ(WordProp(1, 1, nullptr, nullptr, 5000).frame_index(), 1);
}

// One word carries a statue through its states: 0 intact, 1 cracked, 2 fallen. SPACE on an intact
// one only starts the battle and hands over the word's address, so that a victory can write to it;
// SPACE on a cracked one moves it to 2 with no further battle.
TEST_F(WalkTest, StatuesFightWhileIntactAndFallOnceCracked)
{
    CountingWorld world;
    int32_t state = 0;
    StatueObject statue(1, 1, nullptr, &state, 4);
    statue.activate(world);
    ASSERT_EQ(world.battles.size(), 1u);
    EXPECT_EQ(world.battles[0].first, 4);
    EXPECT_EQ(world.battles[0].second, &state);
    EXPECT_EQ(state, 0) << "the battle's victory cracks it";
    // Plays the part of the won battle, as the counting world only records the request.
    state = 1;
    statue.activate(world);
    EXPECT_EQ(state, 2);
    EXPECT_EQ(world.battles.size(), 1u);
    EXPECT_TRUE(statue.draw_below());
    EXPECT_FALSE(statue.occupies(1, 1));
}

TEST_F(WalkTest, BlinkingPropsAlternateEveryFourUpdates)
{
    WorldScreen world;
    BlinkingProp lamp(1, 1, nullptr, nullptr);
    std::string frames;
    for (int i = 0; i < 12; ++i) {
        // Taken before the update, so the first digit is the frame of a new object. The frame then
        // changes after updates 4 and 8, and twelve digits show both the change to 1 and the one
        // back to 0.
        frames += static_cast<char>('0' + lamp.frame_index());
        lamp.update(world);
    }
    EXPECT_EQ(frames, "000011110000");
}

// The hero starts at (4,3). Left takes him to (3,3), where two triggers share the tile and the one
// placed first wins; up takes him to the shrine at (3,2). Down and up again repeat both arrivals
// with the spell learned.
TEST_F(WalkTest, StepOnSpotsRunTheFirstOnlyAndShrinesTeachOnlyTheUnlearned)
{
    CountingAction first;
    CountingAction second;
    place<TileTrigger>(farmhouse, int64_t { 3 }, int64_t { 3 }, &first);
    place<TileTrigger>(farmhouse, int64_t { 3 }, int64_t { 3 }, &second);
    // The shrine holds a pointer into the hero state and passes the same pointer on with spell
    // number 2, so the teaching marks the very word the shrine checks.
    int32_t* spell_word = &hero_state.words[HeroState::first_spell_word + 1];
    place<SpellShrine>(
        farmhouse, int64_t { 3 }, int64_t { 2 }, FrameTable { nullptr }, spell_word, int32_t { 2 });
    CountingWorld world;
    current_screen = &world;
    press(world, Direction::left);
    EXPECT_EQ(first.runs, 1);
    EXPECT_EQ(second.runs, 0);
    EXPECT_EQ(world.after_step_asks, 0) << "a step-on action ends the arrival";
    press(world, Direction::up);
    ASSERT_EQ(world.spells.size(), 1u);
    EXPECT_EQ(world.spells[0].first, 2);
    EXPECT_EQ(world.spells[0].second, spell_word);
    // Learned: the shrine lets him pass without a word.
    *spell_word = 1;
    // Going back down crosses the triggers again, which is why the first one ends at two runs
    // while the shrine adds no second lesson.
    press(world, Direction::down);
    press(world, Direction::up);
    EXPECT_EQ(world.spells.size(), 1u);
    EXPECT_EQ(first.runs, 2);
}

// The passage lies on a tile that is otherwise impassable. While word 99 is 0 the press only turns
// the hero; once it is 1 the same press moves him from row 2 to row 1.
TEST_F(WalkTest, APassageOpensAWallOrTheSeaOnceTheStoryWordIsSet)
{
    // The fireplace above the hero.
    place<PassageObject>(farmhouse, int64_t { 3 }, int64_t { 1 }, FrameTable { nullptr });
    WorldScreen world;
    current_screen = &world;
    ASSERT_TRUE(world.enter_map({ farmhouse, 3, 2 }));
    press(world, Direction::up);
    EXPECT_EQ(world.hero_row(), 2);
    EXPECT_EQ(world.hero_facing(), Direction::up);
    // Set without entering the map again, so the passage has to look at the word at the time of
    // the step.
    hero_state.set_word(99, 1);
    press(world, Direction::up);
    EXPECT_EQ(world.hero_row(), 1);
}

// ----------------------------------------------------------------- drawing

namespace {

// Gives the drawing tests eight frames, each filled with one flat colour of its own, so a single
// pixel read back from the screen tells which frame was drawn.
class ObjectDrawingTest : public WalkTest {
protected:
    void SetUp() override
    {
        WalkTest::SetUp();
        // A failure here leaves SetUp at once; GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(driver.started());
        for (int i = 0; i < 8; ++i) {
            frames[i].create(40, 40, false);
            SDL_FillRect(frames[i].surface(), nullptr, colour(i));
            table[i] = &frames[i];
        }
    }
    void TearDown() override
    {
        for (Picture& picture : frames)
            picture.free_surface();
        WalkTest::TearDown();
    }
    // Adding 1 keeps frame 0 from being black, the colour the target is cleared to. The values run
    // from 0x102030 to 0x810180 and so stay distinct within 24 bits.
    static uint32_t colour(int frame) { return 0x102030u * static_cast<uint32_t>(frame + 1); }
    // Draws the world on black.
    static void draw(WorldScreen& world)
    {
        // Wipes the last picture, so a figure left undrawn cannot be mistaken for one drawn by an
        // earlier call.
        SDL_FillRect(draw_target, nullptr, 0);
        world.draw();
    }
    // The frame drawn at the top-left pixel of a tile, or -1.
    int frame_at(const WorldScreen& world, int64_t column, int64_t row)
    {
        const uint32_t drawn
            = rgb_at(draw_target, world.tile_to_screen_x(column, 0) + 1, world.tile_to_screen_y(row, 0) + 1);
        for (int i = 0; i < 8; ++i)
            if (drawn == colour(i))
                return i;
        return -1;
    }

    ScreenDriver driver;
    Picture frames[8];
    const Picture* table[8] = {};
};

} // namespace

// Figures use two frames per facing: left 0 and 1, down 2 and 3, up 4 and 5, right 6 and 7. The
// second of a pair shows while step_counter / 32 is odd. At 100 the quotient is 3, so a person
// facing down draws 2 + 1 = 3; at 200 it is 6, so one facing right draws 6.
TEST_F(ObjectDrawingTest, FiguresStepInPlaceEvery32TicksAndPropsShowTheirFrame)
{
    place<NpcObject>(farmhouse, int64_t { 2 }, int64_t { 2 }, Direction::up, FrameTable { table }, nullptr);
    // Static, as the placed prop keeps its address and the variable must not vanish with the test
    // body. It is set to 0 separately because a static keeps its value if the test is repeated.
    static int32_t chest = 0;
    chest = 0;
    place<PropObject>(farmhouse, int64_t { 5 }, int64_t { 2 }, FrameTable { table }, &chest, nullptr);
    WorldScreen world;
    auto& person = dynamic_cast<NpcObject&>(*world.map_objects()[0]);
    const struct {
        uint32_t step_counter;
        Direction facing;
        int frame;
    } cases[] = {
        { 0, Direction::up, 4 },
        { 31, Direction::up, 4 },
        { 32, Direction::up, 5 },
        { 63, Direction::up, 5 },
        { 64, Direction::left, 0 },
        { 100, Direction::down, 3 },
        { 200, Direction::right, 6 },
        { 230, Direction::right, 7 },
    };
    for (const auto& c : cases) {
        world.step_counter = c.step_counter;
        // No update runs between this and the drawing, so the person cannot turn back to the
        // facing it was placed with.
        person.facing = c.facing;
        draw(world);
        EXPECT_EQ(frame_at(world, 2, 2), c.frame) << c.step_counter;
        EXPECT_EQ(frame_at(world, 5, 2), 1) << "the emptied chest";
    }
    chest = 1;
    draw(world);
    EXPECT_EQ(frame_at(world, 5, 2), 0);
    // A facing that is none of the four draws no frame at all.
    person.facing = Direction::none;
    draw(world);
    EXPECT_EQ(frame_at(world, 2, 2), -1);
}
