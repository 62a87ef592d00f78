// Every storyless game type played from the start menu by the scripted player: a new game
// under a label, the forest of map 43, walking, quitting, continuing, and the saved-games list
// and study logs that the play leaves behind.

#include "gametypes/game_type_registry.h"
#include "gametypes/game_types.h"
#include "shell/screens/run_state.h"
#include "state/save_slot_record.h"
#include "tests/app/player/scripted_player.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> storyless_identifiers()
{
    GameTypeRegistry registry;
    std::vector<std::string> identifiers;
    for (int i = 0; i < registry.count(); ++i)
        if (dynamic_cast<const StorylessGameType*>(registry.at(i)))
            identifiers.push_back(registry.at(i)->identifier());
    return identifiers;
}

// "Dunmarrow Wild kataroma" gives "kataroma".
std::string test_name(const testing::TestParamInfo<std::string>& info)
{
    return info.param.substr(info.param.rfind(' ') + 1);
}

std::vector<SaveSlotRecord> stored_records(const PlayerFolder& folder)
{
    const std::vector<uint8_t> bytes = folder.read("playerdata/games.list");
    std::vector<SaveSlotRecord> records(bytes.size() / SaveSlotRecord::size);
    for (size_t i = 0; i < records.size(); ++i)
        memcpy(records[i].bytes, bytes.data() + i * SaveSlotRecord::size, SaveSlotRecord::size);
    return records;
}

class StorylessPlaythrough : public testing::TestWithParam<std::string> { };

}

TEST(StorylessPlaythroughTypes, AreTheNineteenStorylessGameTypes)
{
    EXPECT_EQ(storyless_identifiers().size(), 19u);
}

TEST_P(StorylessPlaythrough, ANewGameIsPlayedLeftAndContinuedFromTheStartMenu)
{
    GameTypeRegistry registry;
    registry.build_index();
    const GameType* game_type = registry.find(GetParam());
    ASSERT_NE(game_type, nullptr);
    const std::string label = "Play " + test_name({ GetParam(), 0 });
    ScriptedPlayer player(
        *game_type, label, { { SessionStart::new_game, 20 }, { SessionStart::continue_game, 8 } });
    ASSERT_TRUE(player.started());
    player.play(12345, 10 * 60 * 1000);

    EXPECT_FALSE(player.timed_out);
    EXPECT_EQ(quit_requested, 1) << "the player chose \"Exit Quillmoor\"";
    ASSERT_EQ(player.log.sessions, 2);
    for (int session = 0; session < 2; ++session) {
        EXPECT_EQ(player.log.first_places[static_cast<size_t>(session)], (std::vector<int64_t> { 43, 0, 0 }))
            << session;
    }
    EXPECT_GE(player.log.steps[0], 20);
    EXPECT_GE(player.log.steps[1], 8);
    EXPECT_TRUE(player.log.boxes_seen.empty()) << player.log.boxes_seen.front();

    const std::vector<SaveSlotRecord> records = stored_records(player.folder);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].position(), 1);
    EXPECT_EQ(records[0].identifier(), GetParam());
    EXPECT_EQ(records[0].number(), 0);
    EXPECT_EQ(records[0].label(), label);
    EXPECT_TRUE(player.folder.exists("playerdata/record0000.txt"));
    EXPECT_TRUE(player.folder.exists("playerdata/record_all.txt"));
    EXPECT_FALSE(player.folder.exists("playerdata/savestate0000.qm")) << "a storyless hero is never saved";
}

INSTANTIATE_TEST_SUITE_P(
    EveryStorylessGameType, StorylessPlaythrough, testing::ValuesIn(storyless_identifiers()), test_name);
