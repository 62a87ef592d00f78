// Every story game type played by the scripted player: a new game (from the chooser, or for the
// types in no menu group through a saved-games record that names them) shows the opening, the
// hero walks out of the farmhouse of map 9 onto map 0, wins a battle there and walks back in;
// the game is left at once, and continuing it in a new program run wakes the hero where the
// door's quicksave put him, with the same health, gold, experience and things.

#include "gametypes/game_type_registry.h"
#include "gametypes/game_types.h"
#include "state/hero_state.h"
#include "state/save_slot_record.h"
#include "tests/app/player/player_files.h"
#include "tests/app/player/story_route_player.h"

#include <gtest/gtest.h>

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

    // The first program run ends with Alt+F4 once the hero is home.
    player.play(4242, 20 * 60 * 1000);
    ASSERT_FALSE(player.timed_out);
    EXPECT_TRUE(player.opening_seen) << "a new game opens with the farewell at home";
    ASSERT_EQ(player.log.sessions, 1);
    EXPECT_EQ(player.log.first_places[0][0], 9) << "a new game begins in the farmhouse";
    EXPECT_EQ(player.maps_walked, (std::vector<int64_t> { 9, 0, 9 }));
    EXPECT_GE(player.log.victories, 1);
    EXPECT_EQ(player.log.unanswerable, 0);
    EXPECT_EQ(player.came_home.map, 9);
    EXPECT_TRUE(player.folder.exists(quicksave)) << "the door's warp wrote the quicksave";

    // A new program run continues the game: nothing of the first run's hero is left in memory.
    new_hero_state();
    player.play(4343, 20 * 60 * 1000);
    ASSERT_FALSE(player.timed_out);
    ASSERT_EQ(player.log.sessions, 2);
    EXPECT_EQ(player.woke, player.came_home) << "the hero wakes where he came home, as he was";
    printf("%s: %d battles, %d won, %zu answers; home on map %lld at (%lld, %lld) with %d health, %d gold\n",
        GetParam().c_str(), player.log.battles, player.log.victories, player.log.answers.size(),
        static_cast<long long>(player.came_home.map), static_cast<long long>(player.came_home.column),
        static_cast<long long>(player.came_home.row),
        player.came_home.words.empty() ? 0 : player.came_home.words[0],
        player.came_home.words.size() > 2 ? player.came_home.words[2] : 0);
    for (const std::string& fault : player_file_faults(player.folder))
        ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(
    EveryStoryGameType, StoryPlaythrough, testing::ValuesIn(story_identifiers()), test_name);
