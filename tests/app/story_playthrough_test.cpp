// Every story game type played by the scripted player: a new game (from the chooser, or for the
// types in no menu group through a saved-games record that names them) shows the opening, the
// hero walks out of the farmhouse of map 9 onto map 0, wins a battle there, walks back in and
// rests in his bed, which saves the game and ends the session; continuing it in a new program
// run wakes the hero in his bed with the health, experience and things he went to bed with, and
// with his gold short of what the slimes stole from the free bed.

#include "gametypes/game_type_registry.h"
#include "gametypes/game_types.h"
#include "state/hero_state.h"
#include "state/save_slot_record.h"
#include "tests/app/player/player_files.h"
#include "tests/app/player/story_route_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> story_identifiers()
{
    GameTypeRegistry registry;
    std::vector<std::string> identifiers;
    for (int i = 0; i < registry.count(); ++i)
        if (dynamic_cast<const StoryGameType*>(registry.at(i)))
            identifiers.push_back(registry.at(i)->identifier());
    return identifiers;
}

std::string test_name(const testing::TestParamInfo<std::string>& info)
{
    std::string name;
    for (const char c : info.param.substr(std::string("QMR R000 ").size()))
        name += isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class StoryPlaythrough : public testing::TestWithParam<std::string> { };

}

TEST(StoryPlaythroughTypes, AreTheFourteenStoryGameTypes) { EXPECT_EQ(story_identifiers().size(), 14u); }

TEST_P(StoryPlaythrough, ANewGameGoesOutToTheFarmWinsABattleComesHomeAndContinuesThere)
{
    GameTypeRegistry registry;
    registry.build_index();
    const GameType* game_type = registry.find(GetParam());
    ASSERT_NE(game_type, nullptr);
    const bool listed = game_type->menu_group() != MenuGroup::unlisted;
    SessionPlan first { listed ? SessionStart::new_game : SessionStart::continue_game, 0 };
    first.victories = 1;
    first.exit_after = true;
    StoryRoutePlayer player(*game_type, { first, { SessionStart::continue_game, 0 } }, 99);
    ASSERT_TRUE(player.started());
    if (!listed) {
        // Save number 1: the key help of the first saved game is another test's.
        SaveSlotRecord record;
        record.set_position(1);
        record.set_identifier(GetParam().c_str());
        record.set_number(1);
        std::vector<uint8_t> bytes(SaveSlotRecord::size * 2, 0);
        std::copy(record.bytes, record.bytes + SaveSlotRecord::size, bytes.begin() + SaveSlotRecord::size);
        SaveSlotRecord unused;
        unused.set_position(0);
        unused.set_identifier(GetParam().c_str());
        unused.set_number(0);
        std::copy(unused.bytes, unused.bytes + SaveSlotRecord::size, bytes.begin());
        player.folder.write("playerdata/games.list", bytes);
    }
    const int number = listed ? 0 : 1;
    char quicksave[32];
    snprintf(quicksave, sizeof quicksave, "playerdata/quicksave%04d.qm", number);
    char full_save[32];
    snprintf(full_save, sizeof full_save, "playerdata/savestate%04d.qm", number);

    // The first program run: the rest ends the session, and the player leaves the program.
    player.play(4242, 20 * 60 * 1000);
    ASSERT_FALSE(player.timed_out);
    EXPECT_TRUE(player.opening_seen) << "a new game opens with the opening dialogue at home";
    ASSERT_EQ(player.log.sessions, 1);
    EXPECT_EQ(player.log.first_places[0][0], 9) << "a new game begins in the farmhouse";
    EXPECT_EQ(player.maps_walked, (std::vector<int64_t> { 9, 0, 9 }));
    EXPECT_GE(player.log.victories, 1);
    EXPECT_EQ(player.log.unanswerable, 0);
    EXPECT_TRUE(player.rested);
    EXPECT_EQ(player.went_to_bed.map, 9);
    EXPECT_EQ(player.went_to_bed.column, 1);
    EXPECT_EQ(player.went_to_bed.row, 2);
    EXPECT_TRUE(player.folder.exists(full_save)) << "the rest saved the game";
    EXPECT_FALSE(player.folder.exists(quicksave)) << "the full save replaces the quicksave";
    EXPECT_NE(std::find(player.log.boxes_seen.begin(), player.log.boxes_seen.end(),
                  std::string("Thanks for playing.  Come back soon!")),
        player.log.boxes_seen.end());

    // A new program run continues the game: nothing of the first run's hero is left in memory.
    new_hero_state();
    const size_t first_run_boxes = player.log.boxes_seen.size();
    player.play(4343, 20 * 60 * 1000);
    ASSERT_FALSE(player.timed_out);
    ASSERT_EQ(player.log.sessions, 2);
    const std::vector<std::string> waking(
        player.log.boxes_seen.begin() + first_run_boxes, player.log.boxes_seen.end());
    const auto told = [&waking](const char* text) {
        return std::find(waking.begin(), waking.end(), text) != waking.end();
    };
    ASSERT_FALSE(waking.empty());
    EXPECT_EQ(waking[0], "Good morning!");

    // A rest of minutes heals nothing; while he carried gold, the slimes took 1 to 50 of it.
    // Everything else is as he went to bed.
    const HeroPlace& bed = player.went_to_bed;
    ASSERT_EQ(bed.words.size(), player.woke.words.size());
    ASSERT_GE(bed.words.size(), 4u);
    const int32_t gold = bed.words[2];
    const int32_t stolen = gold - player.woke.words[2];
    if (gold > 0) {
        EXPECT_GE(stolen, 1);
        EXPECT_LE(stolen, std::min(gold, 50));
        EXPECT_TRUE(told("Slimes stole some gold!"));
    } else {
        EXPECT_EQ(stolen, 0);
        EXPECT_FALSE(told("Slimes stole some gold!"));
    }
    EXPECT_EQ(told("You still feel sore."), bed.words[0] < bed.words[1]);
    HeroPlace robbed = bed;
    robbed.words[2] = player.woke.words[2];
    EXPECT_EQ(player.woke, robbed) << "the hero wakes in his bed as he went to bed";
    const auto word = [](const HeroPlace& place, size_t index) {
        return index < place.words.size() ? place.words[index] : 0;
    };
    printf(
        "%s: %d battles, %d won, %zu answers; to bed with %d health, %d gold; woke with %d health, %d gold\n",
        GetParam().c_str(), player.log.battles, player.log.victories, player.log.answers.size(),
        word(player.went_to_bed, 0), word(player.went_to_bed, 2), word(player.woke, 0), word(player.woke, 2));
    for (const std::string& fault : player_file_faults(player.folder))
        ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(
    EveryStoryGameType, StoryPlaythrough, testing::ValuesIn(story_identifiers()), test_name);
