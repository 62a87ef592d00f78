/*
 * Follows a rest from lying down to waking, with the screens and files it leaves behind. A rest
 * records its kind, time and place in the hero state, most kinds then write the save and open a
 * farewell, prompt or scene, and waking reads the record back to settle health, gold, items and
 * messages. The tests talk to that code through shared globals such as the hero state, the current
 * screen and the game clock, and through a folder of save files. Kind, time and place must
 * therefore be set before waking or the rent check is called.
 */
#include "world/rest.h"

#include "base/random_range.h"
#include "shell/screens/transition_screen.h"
#include "state/inventory.h"
#include "state/item_ids.h"
#include "tests/support/file_size_limit.h"
#include "tests/world/world_fixture.h"
#include "world/rest_windows.h"

#include <optional>

namespace {

using namespace world_fixture;

constexpr uint32_t minute = 60;
constexpr uint32_t hour = 3600;

class Rest : public WorldTest {
protected:
    // Dates the last rest back from the time the test clock starts at. It writes to the hero
    // state, so it has to follow any reset of that state.
    void rested_ago(uint32_t seconds)
    {
        hero_state.set_rest_time(static_cast<uint32_t>(start_time) - seconds);
    }
};

// The closing scene of the story, as the battle system will supply it.
class FakeScene : public SceneScreen {
public:
    void restart_scene() override { ++restarts; }
    void draw() override { }
    int restarts = 0;
};

// Leaves out empty slots, which hold 0, and keeps slot order, so the tests compare the items
// without caring about gaps.
std::vector<int> inventory()
{
    std::vector<int> items;
    for (int i = 0; i < HeroState::inventory_size; ++i)
        if (hero_state.inventory_item(i) != 0)
            items.push_back(hero_state.inventory_item(i));
    return items;
}

}

// Rent is 20 gold for each full day, but nothing up to 40 hours. So 72 hours cost 60, while 47 and
// 41 hours both cost 20. A guest whose gold is below the rent has his rest place moved outside, to
// a fixed tile for each inn; gold equal to the rent is enough.
TEST_F(Rest, RentMovesAnUnpaidInnGuestOutside)
{
    struct Case {
        int kind;
        uint32_t hours_ago;
        int32_t gold;
        // Signed, so the row with gold -1 can be written plainly; the cast further down turns it
        // into 4294967295, which covers any rent.
        int32_t map, column, row; // the rest place afterwards; it starts at map 7, tile (3, 2)
    };
    const Case cases[] = {
        { 2, 72, 50, 2, 23, 22 }, // rent 60 > 50
        { 2, 72, 60, 7, 3, 2 }, // rent 60 is covered
        { 4, 72, 10, 33, 36, 41 }, { 4, 47, 19, 33, 36, 41 }, // one full day: 20 > 19
        { 4, 41, 19, 33, 36, 41 }, { 2, 41, 20, 7, 3, 2 }, { 4, 40, 0, 7, 3, 2 }, // 40 hours are free
        { 2, 72, -1, 7, 3, 2 }, // gold is compared unsigned
        { 1, 500, 0, 7, 3, 2 }, // only the paid inns move
    };
    for (const Case& c : cases) {
        hero_state = HeroState {};
        rested_ago(c.hours_ago * hour);
        hero_state.set_rest_kind(static_cast<RestKind>(c.kind));
        hero_state.set_gold(static_cast<uint32_t>(c.gold));
        hero_state.set_rest_place(7, 3, 2);
        // Works from the kind, time, gold and place set just above, and may change only the place.
        rent_due_since_last_sleep();
        const std::string label = std::to_string(c.kind) + " " + std::to_string(c.hours_ago);
        EXPECT_EQ(hero_state.rest_map(), c.map) << label;
        EXPECT_EQ(hero_state.rest_column(), c.column) << label;
        EXPECT_EQ(hero_state.rest_row(), c.row) << label;
        EXPECT_EQ(hero_state.gold(), static_cast<uint32_t>(c.gold)) << "the rent itself is charged on waking";
    }
}

// The two inns record a fixed bed, (3,2) on map 5 and (4,5) on map 39, wherever the hero stands.
// The other kinds record his own place, (10,8) on map 5.
TEST_F(Rest, ARestRecordsItsPlaceWritesTheSaveAndSaysGoodbye)
{
    struct Case {
        RestKind kind;
        int map, column, row;
        const char* farewell; // null: the camp prompt
    };
    const Case cases[] = {
        { RestKind::free_bed, 5, 10, 8, "Thanks for playing.  Come back soon!" },
        { RestKind::inn, 5, 3, 2, "Thanks for playing.  Come back soon!" },
        { RestKind::second_inn, 39, 4, 5, "Thanks for playing.  Come back soon!" },
        { RestKind::safe_bed, 5, 10, 8, "Thanks for playing.  Come back soon!" },
        { RestKind::blanket_bed, 5, 10, 8, "Thanks for playing.  Come back soon!" },
        { RestKind::sleeping_potion, 5, 10, 8, "Can't... stay... awake..." },
        { RestKind::camp, 5, 10, 8, nullptr },
    };
    int seconds = 0;
    for (const Case& c : cases) {
        // An older quicksave has to be there beforehand, as a successful rest is expected to
        // delete it.
        folder.write("playerdata/quicksave0007.qm", std::vector<uint8_t>(4096, 0));
        current_screen = &world;
        // Gives each round its own amount, kind plus 100, so a save left over from the round
        // before would not pass the check of the file.
        hero_state.set_gold(static_cast<uint32_t>(c.kind) + 100);
        // Moves the clock on by 10 seconds a round, so a rest time left from the last round is
        // noticed; the seventh rest must store the start time plus 70.
        fake_wall_time = start_time + (seconds += 10);
        rest_and_save(c.kind);
        const int label = static_cast<int>(c.kind);
        EXPECT_EQ(hero_state.rest_kind(), c.kind) << label;
        EXPECT_EQ(hero_state.rest_time(), static_cast<uint32_t>(start_time + seconds)) << label;
        EXPECT_EQ(hero_state.rest_map(), c.map) << label;
        EXPECT_EQ(hero_state.rest_column(), c.column) << label;
        EXPECT_EQ(hero_state.rest_row(), c.row) << label;

        const std::vector<uint8_t> save = folder.read("playerdata/savestate0007.qm");
        ASSERT_EQ(save.size(), 4096u) << label;
        EXPECT_EQ(word_at(save, HeroState::rest_kind_word), label);
        EXPECT_EQ(word_at(save, HeroState::gold_word), label + 100);
        EXPECT_FALSE(folder.exists("playerdata/quicksave0007.qm")) << label;

        if (!c.farewell) {
            auto* prompt = dynamic_cast<SaveQuitPrompt*>(current_screen);
            ASSERT_NE(prompt, nullptr);
            EXPECT_STREQ(prompt->text, "Game saved.  Quit?");
            // Yes is chosen beforehand, so confirming at once means quitting.
            EXPECT_EQ(prompt->choice, YesNoPrompt::yes);
            continue;
        }
        // The farewell is not the current screen yet. It waits as the target of the fade and takes
        // over when that has run out.
        auto* fade = dynamic_cast<BlendTransition*>(current_screen);
        ASSERT_NE(fade, nullptr) << label;
        EXPECT_EQ(fade->duration(), 120);
        auto* farewell = dynamic_cast<QuitScreen*>(fade->target());
        ASSERT_NE(farewell, nullptr) << label;
        EXPECT_STREQ(farewell->text, c.farewell);
        EXPECT_EQ(farewell->parent, &world);
    }
}

TEST_F(Rest, TheFarewellFadesToBlackAndEndsTheSessionOnAKey)
{
    rest_and_save(RestKind::free_bed);
    ScreenDriver::run_for(1500);
    auto* farewell = dynamic_cast<QuitScreen*>(current_screen);
    ASSERT_NE(farewell, nullptr) << "the fade has ended";
    EXPECT_EQ(session_ended, 0);
    // Other keys must not close the farewell; only the space that follows ends the session.
    farewell->on_char('x');
    EXPECT_EQ(current_screen, farewell);
    farewell->on_char(' ');
    EXPECT_EQ(current_screen, nullptr);
    EXPECT_EQ(session_ended, 1);
}

// Tab moves the choice from yes to no, and space confirms it. No returns to the world, yes takes
// the same fade and farewell as the other rests.
TEST_F(Rest, TheCampPromptQuitsOnYesAndPlaysOnOnNo)
{
    rest_and_save(RestKind::camp);
    auto* prompt = dynamic_cast<SaveQuitPrompt*>(current_screen);
    ASSERT_NE(prompt, nullptr);
    prompt->on_char('\t');
    prompt->on_char(' ');
    EXPECT_EQ(current_screen, &world);

    rest_and_save(RestKind::camp);
    // Uses the pointer from the first rest, so both rests must show the same prompt object. Its
    // choice must also be back on yes, since the Tab before had moved it to no.
    prompt->on_char(' ');
    auto* fade = dynamic_cast<BlendTransition*>(current_screen);
    ASSERT_NE(fade, nullptr);
    auto* farewell = dynamic_cast<QuitScreen*>(fade->target());
    ASSERT_NE(farewell, nullptr);
    EXPECT_STREQ(farewell->text, "Thanks for playing.  Come back soon!");
    EXPECT_EQ(farewell->parent, &world);
}

TEST_F(Rest, AQuicksaveRestRecordsThePlaceOnly)
{
    // A different place beforehand, so the check of (10,8) on map 5 cannot pass on old values.
    hero_state.set_rest_place(1, 1, 1);
    rest_and_save(RestKind::quicksave);
    EXPECT_EQ(hero_state.rest_kind(), RestKind::quicksave);
    EXPECT_EQ(hero_state.rest_map(), 5);
    EXPECT_EQ(hero_state.rest_column(), 10);
    EXPECT_EQ(hero_state.rest_row(), 8);
    EXPECT_FALSE(folder.exists("playerdata/savestate0007.qm")) << "no save is written";
    EXPECT_EQ(current_screen, &world);
}

// Unlike a rest of the quicksave kind, this call writes the file itself. The file must carry kind
// 9 and the hero's map and tile, as waking from it goes by them.
TEST_F(Rest, AWarpsQuicksaveHoldsTheHerosPlace)
{
    ASSERT_TRUE(quicksave_at_hero_place());
    const std::vector<uint8_t> save = folder.read("playerdata/quicksave0007.qm");
    ASSERT_EQ(save.size(), 4096u);
    EXPECT_EQ(word_at(save, HeroState::rest_kind_word), 9);
    EXPECT_EQ(word_at(save, HeroState::rest_map_word), 5);
    EXPECT_EQ(word_at(save, HeroState::rest_column_word), 10);
    EXPECT_EQ(word_at(save, HeroState::rest_row_word), 8);
    // A negative save number marks a game without a save of its own; the call then reports false.
    save_number = -1;
    EXPECT_FALSE(quicksave_at_hero_place()) << "a storyless game writes none";
}

// Of the two items only the egg goes, leaving the herb, whose number is 1. The story's end must be
// set before the save is written, as the file already holds it.
TEST_F(Rest, TheClosingRestGivesTheEggAwayAndOpensTheClosingScene)
{
    FakeScene scene;
    // The rest code reaches the scene through this global pointer, so it must be set before the
    // rest.
    battle_scene_screen = &scene;
    add_item(item_id::herb);
    add_item(item_id::egg);
    rest_and_save(RestKind::closing_rest);
    EXPECT_EQ(inventory(), std::vector<int>({ 1 }));
    EXPECT_EQ(story_stage(), 8);
    const std::vector<uint8_t> save = folder.read("playerdata/savestate0007.qm");
    ASSERT_EQ(save.size(), 4096u);
    EXPECT_EQ(word_at(save, HeroState::story_end_word), 1);
    EXPECT_EQ(current_screen, &sweep_transition);
    EXPECT_EQ(sweep_transition.target(), &scene);
    EXPECT_EQ(scene.parent, &world);
    // The scene is a local of this test, and the global must not point to it after the test
    // returns.
    battle_scene_screen = nullptr;
}

// A failed write must cost the player nothing: the old save stays byte for byte, the quicksave is
// not deleted, and closing the box leads back to the world with the session running. The closing
// rest differs, since its scene follows even then.
TEST_F(Rest, AFailedSaveShowsTheWriteErrorAndPlayGoesOn)
{
    const std::vector<uint8_t> old_save(4096, 7);
    folder.write("playerdata/savestate0007.qm", old_save);
    folder.write("playerdata/quicksave0007.qm", std::vector<uint8_t>(4096, 0));
    for (RestKind kind : { RestKind::free_bed, RestKind::camp, RestKind::inn, RestKind::sleeping_potion }) {
        current_screen = &world;
        {
            // 1000 bytes are too few for a save of 4096, so the write breaks off. The limit ends
            // with the block, before the files are read back.
            const FileSizeLimit limit(1000);
            rest_and_save(kind);
        }
        const int label = static_cast<int>(kind);
        auto* error = dynamic_cast<SaveErrorBox*>(current_screen);
        ASSERT_NE(error, nullptr) << label;
        EXPECT_STREQ(error->lines[0], "Error:  Can't write files.");
        EXPECT_EQ(folder.read("playerdata/savestate0007.qm"), old_save) << label;
        EXPECT_TRUE(folder.exists("playerdata/quicksave0007.qm")) << label;
        error->on_char(' ');
        EXPECT_EQ(current_screen, &world) << label;
        EXPECT_EQ(session_ended, 0) << label;
    }

    FakeScene scene;
    battle_scene_screen = &scene;
    {
        const FileSizeLimit limit(1000);
        rest_and_save(RestKind::closing_rest);
    }
    auto* error = dynamic_cast<SaveErrorBox*>(current_screen);
    ASSERT_NE(error, nullptr);
    // Character 27 is Escape, which closes the box just as space did above.
    error->on_char(27);
    EXPECT_EQ(current_screen, &sweep_transition) << "the story's end still shows";
    battle_scene_screen = nullptr;
}

// A refusal at 19 gold must leave gold, rest kind and screen untouched, as no rest took place.
// With 20 the price is taken in full, and 0 is left.
TEST_F(Rest, AnInnGuestPaysTwentyGold)
{
    hero_state.set_gold(19);
    EXPECT_FALSE(rest_at_inn(RestKind::inn));
    EXPECT_EQ(hero_state.gold(), 19u);
    EXPECT_EQ(hero_state.rest_kind(), RestKind::none);
    EXPECT_EQ(current_screen, &world);

    hero_state.set_gold(20);
    EXPECT_TRUE(rest_at_inn(RestKind::second_inn));
    EXPECT_EQ(hero_state.gold(), 0u);
    EXPECT_EQ(hero_state.rest_kind(), RestKind::second_inn);
    EXPECT_EQ(hero_state.rest_map(), 39);
}

TEST_F(Rest, WakingUp)
{
    constexpr const char* gm = "Good morning!";
    constexpr const char* very_well = "You slept very well.";
    constexpr const char* rested = "You feel somewhat rested.";
    constexpr const char* sore = "You still feel sore.";
    constexpr const char* poor = "You couldn't rest in these conditions.";
    constexpr const char* stolen = "Slimes stole some gold!";
    constexpr const char* kicked = "Not enough... got kicked out!";
    constexpr uint32_t times[5] = { 10 * minute, 30 * minute, 5 * hour, 100 * hour, 300 * hour };
    // Indexes the times array above, so the order of both must match.
    enum Time { m10, m30, h5, h100, h300 };
    struct Case {
        // A plain number, so that a value outside the known kinds, such as -3, can be tried as
        // well.
        int kind;
        Time time;
        uint32_t gold;
        std::vector<int> items;
        uint32_t health; // of 100
        uint32_t health_after;
        std::optional<uint32_t> gold_after; // none: 1 to 50 less (a theft)
        std::vector<int> items_after;
        std::vector<std::string> messages;
    };
    // Short naps heal nothing in most kinds, but an inn heals fully from 30 minutes on.
    // Overstaying is charged up to the gold there is: a charge of 10 with 5 gold leaves 0, a
    // kick-out message and health 70, while a charge of 4 with 4 gold leaves 0 and health 100.
    // Kind 3 heals only with item 31 or 73, and kind 6 first adds a 73 if there is room. Health is
    // set rather than added, so it can fall from 250 to 100.
    const std::vector<Case> cases = {
        { 0, h300, 5, {}, 40, 40, 5, {}, { gm } }, { 1, m10, 100, {}, 40, 40, {}, {}, { gm, sore, stolen } },
        { 1, m30, 0, {}, 40, 40, 0, {}, { gm, sore } }, { 1, m30, 0, {}, 100, 100, 0, {}, { gm } },
        { 1, h5, 100, {}, 40, 70, {}, {}, { gm, rested, stolen } },
        { 1, h5, 0, {}, 90, 70, 0, {}, { gm, rested } }, // a free bed gives 70, also from above
        { 1, h300, 0, {}, 250, 70, 0, {}, { gm, rested } },
        { 5, m10, 100, {}, 40, 40, 100, {}, { gm, sore } },
        { 5, h5, 100, {}, 40, 100, 100, {}, { gm, rested } },
        { 5, h100, 100, {}, 250, 100, 100, {}, { gm, rested } },
        { 2, m10, 5, {}, 40, 40, 5, {}, { gm, sore } }, { 2, m10, 5, {}, 100, 100, 5, {}, { gm } },
        { 2, m30, 5, {}, 40, 100, 5, {}, { gm, very_well } },
        { 2, h5, 5, {}, 40, 100, 5, {}, { gm, very_well } },
        { 2, h100, 5, {}, 40, 100, 1, {}, { gm, very_well, "You were charged 4 for overstaying." } },
        { 2, h300, 5, {}, 40, 70, 0, {}, { gm, rested, "You were charged 10 for overstaying.", kicked } },
        { 4, h300, 500, {}, 40, 100, 490, {}, { gm, very_well, "You were charged 10 for overstaying." } },
        { 4, h100, 4, {}, 250, 100, 0, {}, { gm, very_well, "You were charged 4 for overstaying." } },
        { 3, m10, 0, {}, 40, 40, 0, {}, { gm, poor, sore } },
        { 3, h300, 0, {}, 40, 40, 0, {}, { gm, poor, sore } },
        { 3, h5, 0, {}, 100, 100, 0, {}, { gm, poor } },
        { 3, m30, 0, { 31 }, 40, 40, 0, { 31 }, { gm, sore } },
        { 3, h5, 0, { 31 }, 40, 100, 0, { 31 }, { gm, rested } },
        { 3, h5, 0, { 73 }, 40, 100, 0, { 73 }, { gm, rested } },
        { 6, h5, 0, { 1 }, 40, 100, 0, { 1, 73 }, { gm, rested } }, // the blanket is given first
        { 6, m10, 0, { 73 }, 40, 40, 0, { 73 }, { gm, sore } }, // no second blanket
        { 6, h5, 0, { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }, 40, 40, 0,
            { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }, { gm, poor, sore } }, // no room
        { 7, h5, 0, {}, 100, 100, 0, {}, { gm, poor, sore } }, // even at full health
        { 7, m10, 0, {}, 250, 100, 0, {}, { gm, poor, sore } }, { 8, m10, 0, {}, 40, 100, 0, {}, { gm } },
        { 10, h5, 0, {}, 250, 100, 0, {}, { gm } }, { -3, h5, 0, {}, 40, 40, 0, {}, { gm } },
        { 9, h300, 5, {}, 250, 250, 5, {}, {} }, // after a quicksave nothing at all
    };
    // A fixed seed makes the stolen amounts the same on each run.
    seed_random(99);
    for (const Case& c : cases) {
        new_hero_state();
        current_screen = &world;
        for (int item : c.items)
            add_item(item);
        hero_state.set_health(c.health);
        hero_state.set_gold(c.gold);
        hero_state.set_rest_kind(static_cast<RestKind>(c.kind));
        hero_state.set_rest_place(5, 12, 13);
        // Meals and the stewpot start as used, so the reset by a long rest can be seen.
        hero_state.set_word(HeroState::meals_word, 3);
        hero_state.set_stewpot_used(true);
        rested_ago(times[c.time]);
        wake_up();
        const std::string label
            = std::to_string(c.kind) + " after " + std::to_string(times[c.time] / 60) + " min";
        EXPECT_EQ(hero_state.health(), c.health_after) << label;
        if (c.gold_after) {
            EXPECT_EQ(hero_state.gold(), *c.gold_after) << label;
        } else {
            EXPECT_LT(hero_state.gold(), c.gold) << label;
            // With 100 gold the thief leaves 50 to 99.
            EXPECT_GE(hero_state.gold(), c.gold - 50) << label;
            EXPECT_EQ(hero_state.word(HeroState::first_lost_gold_word), 99999);
            // The second chest starts at 200 and gains what was taken: 100 gold down to 70 would
            // make it 230.
            EXPECT_EQ(static_cast<uint32_t>(hero_state.word(HeroState::second_lost_gold_word)),
                200 + c.gold - hero_state.gold())
                << "stolen gold goes to the lost-gold chests";
        }
        EXPECT_EQ(inventory(), c.items_after) << label;
        EXPECT_EQ(read_messages(), c.messages) << label;
        EXPECT_EQ(current_screen, &world) << label;
        // More than three hours clears the meals and frees the stewpot. The 10 and 30 minute rows
        // keep both, and so does kind 9 even after 300 hours.
        const bool long_rest = c.kind != 9 && times[c.time] > 3 * hour;
        EXPECT_EQ(hero_state.meals(), long_rest ? 0 : 3) << label;
        EXPECT_EQ(hero_state.stewpot_used(), !long_rest) << label;
        // Only the free bed and the safe bed copy the rest tile, here (12,13), to the entry tile;
        // the other kinds leave it at 0.
        const bool bed = c.kind == 1 || c.kind == 5;
        EXPECT_EQ(hero_state.word(HeroState::entry_column_word), bed ? 12 : 0) << label;
        EXPECT_EQ(hero_state.word(HeroState::entry_row_word), bed ? 13 : 0) << label;
    }
}

TEST_F(Rest, SleepTimeIsCountedAcrossAWrapOfTheStoredTime)
{
    // The stored time is the low 32 bits of the game clock: a rest just before a wrap and a
    // wake-up just after it are 10 hours apart.
    clock_forward_offset = (uint64_t { 1 } << 32) - static_cast<uint64_t>(start_time) + 5 * hour;
    refresh_game_clock();
    // Stored as 4294949296, which is 18000 seconds before the wrap, while the clock's low 32 bits
    // now read 18000. Unsigned subtraction gives 36000 seconds, the 10 hours. A signed or wider
    // difference would break this.
    hero_state.set_rest_time(static_cast<uint32_t>(0 - 5 * hour));
    hero_state.set_rest_kind(RestKind::safe_bed);
    wake_up();
    EXPECT_EQ(hero_state.health(), 100u);
    EXPECT_EQ(read_messages(), std::vector<std::string>({ "Good morning!", "You feel somewhat rested." }));
}

// With flag 84 at 0 waking puts the book in the bag. Kind none keeps the effects of a bed or camp
// out of the result, so the book must be the only item.
TEST_F(Rest, WakingGivesTheLostBookBack)
{
    hero_state.set_container_flag(84, 0);
    hero_state.set_rest_kind(RestKind::none);
    wake_up();
    EXPECT_EQ(inventory(), std::vector<int>({ item_id::book }));
}
