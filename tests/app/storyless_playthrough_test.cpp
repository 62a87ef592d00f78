// Every storyless game type played from the start menu by the scripted player: a new game
// under a label, the forest of map 43, walking, quitting, continuing, and the saved-games list
// and study logs that the play leaves behind.

#include "gametypes/game_type_registry.h"
#include "gametypes/game_types.h"
#include "learning/study_log_line.h"
#include "shell/screens/run_state.h"
#include "state/save_slot_record.h"
#include "tests/app/player/player_files.h"
#include "tests/app/player/scripted_player.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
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

// How many lines of a study log name each item.
std::map<std::string, int> logged_items(const std::vector<std::string>& lines)
{
    std::map<std::string, int> counts;
    for (const std::string& line : lines) {
        LogLineFields fields;
        if (split_log_line(line.data(), line.size(), fields))
            ++counts[std::string(fields.item_name.text, fields.item_name.length)];
    }
    return counts;
}

class StorylessPlaythrough : public testing::TestWithParam<std::string> { };

}

TEST(StorylessPlaythroughTypes, AreTheNineteenStorylessGameTypes)
{
    EXPECT_EQ(storyless_identifiers().size(), 19u);
}

TEST_P(StorylessPlaythrough, BattlesAnEscapeADeathAndAContinuedGameAllLogEveryAnswer)
{
    GameTypeRegistry registry;
    registry.build_index();
    const GameType* game_type = registry.find(GetParam());
    ASSERT_NE(game_type, nullptr);
    const std::string label = "Play " + test_name({ GetParam(), 0 });
    // Ten battles won, one escaped, then wrong answers until the hero dies; the continued game
    // walks and wins one more before the player quits.
    SessionPlan first { SessionStart::new_game, 20 };
    first.victories = 10;
    first.escape = true;
    first.die = true;
    SessionPlan second { SessionStart::continue_game, 8 };
    second.victories = 1;
    ScriptedPlayer player(*game_type, label, { first, second });
    player.set_wrong_rate(20, 777);
    ASSERT_TRUE(player.started());
    player.play(12345, 20 * 60 * 1000);
    const PlayLog& log = player.log;
    printf("%s: %d battles, %d won, %d escaped (%d tries failed), %d deaths, %zu answers, %d retypes, "
           "%.1f minutes\n",
        GetParam().c_str(), log.battles, log.victories, log.escapes, log.failed_escapes, log.deaths,
        log.answers.size(), log.retypes, player.elapsed() / 60000.0);

    EXPECT_FALSE(player.timed_out);
    EXPECT_EQ(quit_requested, 1) << "the player chose \"Exit Quillmoor\"";
    ASSERT_EQ(player.log.sessions, 2);
    for (int session = 0; session < 2; ++session) {
        EXPECT_EQ(player.log.first_places[static_cast<size_t>(session)], (std::vector<int64_t> { 43, 0, 0 }))
            << session;
    }
    EXPECT_GE(player.log.steps[0], 20);
    EXPECT_GE(player.log.steps[1], 8);
    EXPECT_GE(log.battles, 12);
    EXPECT_GE(log.victories, 11);
    EXPECT_EQ(log.escapes, 1);
    EXPECT_EQ(log.deaths, 1);
    EXPECT_EQ(log.unanswerable, 0) << "every question's box was answered";
    int wrong = 0;
    for (const GivenAnswer& answer : log.answers)
        wrong += answer.right ? 0 : 1;
    EXPECT_GT(wrong, 0);
    EXPECT_LT(wrong, static_cast<int>(log.answers.size()));

    // The all-games log holds a line for every answer, under the item's name; the game's own log
    // holds its introductions, each also in the all-games log.
    const std::vector<std::string> all_lines = study_log_lines(player.folder, "record_all.txt");
    EXPECT_GE(all_lines.size(), log.answers.size());
    std::map<std::string, int> given;
    for (const GivenAnswer& answer : log.answers)
        ++given[log_field_text(answer.item_name.c_str(), longest_item_name)];
    std::map<std::string, int> logged = logged_items(all_lines);
    for (const auto& [item, count] : given)
        EXPECT_GE(logged[item], count) << item;
    const std::map<std::string, int> introduced
        = logged_items(study_log_lines(player.folder, "record0000.txt"));
    EXPECT_FALSE(introduced.empty());
    for (const auto& [item, count] : introduced)
        EXPECT_GE(logged[item], count) << item;
    for (const std::string& fault : player_file_faults(player.folder))
        ADD_FAILURE() << fault;

    const std::vector<SaveSlotRecord> records = stored_records(player.folder);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].position(), 1);
    EXPECT_EQ(records[0].identifier(), GetParam());
    EXPECT_EQ(records[0].number(), 0);
    EXPECT_EQ(records[0].label(), label);
    EXPECT_FALSE(player.folder.exists("playerdata/savestate0000.qm")) << "a storyless hero is never saved";
}

INSTANTIATE_TEST_SUITE_P(
    EveryStorylessGameType, StorylessPlaythrough, testing::ValuesIn(storyless_identifiers()), test_name);
