/*
 * Checks how numbered saves are named, written, loaded and repaired. A save is 1024 words of 32
 * bits, 4096 bytes, and a number can have both a quicksave and a full savestate. Loading takes a
 * usable quicksave first and falls back to the savestate; writing the savestate then removes the
 * quicksave, so that the older state cannot win later. The write functions take their number from
 * the global `save_number`, which loading sets, and SetUp resets it together with `hero_state`.
 */
#include "state/save_files.h"

#include "state/game_clock.h"
#include "state/hero_state.h"
#include "tests/state/fake_wall_clock.h"
#include "tests/support/blocking_guard.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/player_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class SaveFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The time is fixed because a quicksave records it, and one test compares it exactly.
        start_fake_game_clock(1766000000);
        hero_state = HeroState {};
        // No file belongs to -1, so a test has to load or choose a number before it can write.
        save_number = -1;
    }
    // SetUp replaced the wall clock, which is global, so it is put back for the tests that follow.
    void TearDown() override { reset_seams(); }

    // A save file whose words are `fill` except those given.
    void write_save(const std::string& name, std::initializer_list<std::pair<int, int32_t>> set,
        int32_t fill = 0, size_t word_count = 1024) const
    {
        // Other word counts build files of the wrong size. Each given index must be below the
        // count, and where an index is given twice the later value stays.
        std::vector<int32_t> words(word_count, fill);
        for (const auto& [index, value] : set)
            words[index] = value;
        folder.write("playerdata/" + name, word_bytes(words));
    }

    PlayerFolder folder;
};

}

TEST_F(SaveFiles, FileNamesExistForNumbersZeroToNineThousandNineHundredNinetyNine)
{
    std::string path;
    ASSERT_TRUE(quicksave_file_name(3, path));
    EXPECT_EQ(path, folder.path("playerdata/quicksave0003.qm"));
    ASSERT_TRUE(savestate_file_name(9999, path));
    EXPECT_EQ(path, folder.path("playerdata/savestate9999.qm"));
    // A failed call must leave the caller's path alone, which this marker makes visible.
    path = "unchanged";
    EXPECT_FALSE(quicksave_file_name(10000, path));
    EXPECT_FALSE(savestate_file_name(-1, path));
    EXPECT_EQ(path, "unchanged");
}

TEST_F(SaveFiles, QuicksaveIsPreferredUntilTheNextRest)
{
    write_save("quicksave0003.qm", { { HeroState::gold_word, 111 } });
    write_save("savestate0003.qm", { { HeroState::gold_word, 222 } });
    ASSERT_TRUE(load_hero_state(3));
    EXPECT_EQ(save_number, 3);
    EXPECT_EQ(hero_state.word(HeroState::gold_word), 111);

    hero_state.set_word(HeroState::gold_word, 333);
    // This writes number 3, set by the load above. Had the quicksave stayed, the next load would
    // bring back 111 in place of 333.
    ASSERT_TRUE(write_savestate());
    EXPECT_FALSE(folder.exists("playerdata/quicksave0003.qm"));
    // Clearing the state makes sure that the 333 below comes from the file.
    hero_state = HeroState {};
    ASSERT_TRUE(load_hero_state(3));
    EXPECT_EQ(hero_state.word(HeroState::gold_word), 333);
}

TEST_F(SaveFiles, QuicksaveRecordsTheRestAndWritesTheWholeState)
{
    save_number = 5;
    hero_state.set_word(HeroState::gold_word, 77);
    hero_state.set_word(900, -5);
    ASSERT_TRUE(write_quicksave());
    const std::vector<uint8_t> bytes = folder.read("playerdata/quicksave0005.qm");
    ASSERT_EQ(bytes.size(), 4096u);
    EXPECT_EQ(word_at(bytes, HeroState::gold_word), 77);
    EXPECT_EQ(word_at(bytes, 900), -5);
    // Writing a quicksave first records the rest in the state, with kind 9 and the current time,
    // so both are part of the file.
    EXPECT_EQ(word_at(bytes, HeroState::rest_kind_word), 9);
    EXPECT_EQ(word_at(bytes, HeroState::rest_time_word), static_cast<int32_t>(fake_wall_time));
}

TEST_F(SaveFiles, NumbersWithoutFilesSaveNothing)
{
    for (int number : { -1, 12345 }) {
        save_number = number;
        EXPECT_FALSE(write_quicksave());
        EXPECT_FALSE(write_savestate());
        // The number is checked before the rest is recorded, so a refused quicksave leaves the
        // state untouched.
        EXPECT_EQ(hero_state.word(HeroState::rest_kind_word), 0) << "no rest recorded for " << number;
    }
    EXPECT_FALSE(load_hero_state(12345));
    // Loading sets the number even when it fails.
    EXPECT_EQ(save_number, 12345);
}

TEST_F(SaveFiles, LoadingRepairsWhatTheFileCannotBeTrustedWith)
{
    struct Case {
        int word;
        int32_t stored;
        int32_t loaded;
    };
    // Accuracy is repaired differently here than when it is computed: a stored 0 becomes the
    // starting 30, and -1 becomes 70, where adjust_suggestion_accuracy() would give 10 for both.
    // Words 123 to 511 are cleared, and the neighbours 122 and 512 show the limits. Other words
    // out of range become 0, except the rest map, which becomes 9.
    const Case cases[] = {
        { HeroState::suggestion_accuracy_word, 0, 30 },
        { HeroState::suggestion_accuracy_word, 5, 10 },
        { HeroState::suggestion_accuracy_word, 200, 70 },
        { HeroState::suggestion_accuracy_word, -1, 70 },
        { HeroState::suggestion_accuracy_word, 45, 45 },
        { 123, 9, 0 }, // session words
        { 511, 9, 0 },
        { 122, 9, 9 },
        { 512, 9, 9 },
        { HeroState::first_inventory_word, 82, 82 }, // item ids outside the item table
        { HeroState::first_inventory_word + 15, 83, 0 },
        { HeroState::first_toolbag_word + 3, -4, 0 },
        { HeroState::selected_tool_word, 1000, 0 },
        { HeroState::weapon_word, 4, 0 },
        { HeroState::weapon_word, 3, 3 },
        { HeroState::outfit_word, 3, 0 },
        { HeroState::errand_stage_word, 8, 0 },
        { HeroState::boat_facing_word, 5, 0 },
        { HeroState::chronolabe_jump_word, 17, 0 },
        { HeroState::rest_map_word, 155, 155 }, // maps the world has
        { HeroState::rest_map_word, 0, 0 },
        { HeroState::rest_map_word, 81, 9 }, // a gap among the map numbers: the hero's own bed
        { HeroState::rest_map_word, 156, 9 },
        { HeroState::rest_map_word, -1, 9 },
        { HeroState::rest_map_word, INT32_MIN, 9 },
    };
    for (const Case& c : cases) {
        // The case's pair comes second, so in the accuracy cases it replaces the 30.
        write_save("savestate0001.qm", { { HeroState::suggestion_accuracy_word, 30 }, { c.word, c.stored } });
        ASSERT_TRUE(load_hero_state(1));
        EXPECT_EQ(hero_state.word(c.word), c.loaded) << c.word << " = " << c.stored;
    }
}

TEST_F(SaveFiles, ARestPlaceOnAMapTheWorldLacksBecomesTheHerosBed)
{
    // The column and row belong to the lost map, so they are replaced together with it: 86, 30, 40
    // becomes 9, 4, 3.
    write_save("savestate0001.qm",
        { { HeroState::rest_map_word, 86 }, { HeroState::rest_column_word, 30 },
            { HeroState::rest_row_word, 40 }, { HeroState::rest_kind_word, 2 } });
    ASSERT_TRUE(load_hero_state(1));
    EXPECT_EQ(hero_state.rest_map(), 9);
    EXPECT_EQ(hero_state.rest_column(), 4);
    EXPECT_EQ(hero_state.rest_row(), 3);
    EXPECT_EQ(hero_state.rest_kind(), RestKind::inn) << "the kind keeps its waking rules";

    // Map 39 exists, so its column and row stay as stored.
    write_save("savestate0001.qm",
        { { HeroState::rest_map_word, 39 }, { HeroState::rest_column_word, 4 },
            { HeroState::rest_row_word, 5 } });
    ASSERT_TRUE(load_hero_state(1));
    EXPECT_EQ(hero_state.rest_map(), 39);
    EXPECT_EQ(hero_state.rest_column(), 4);
    EXPECT_EQ(hero_state.rest_row(), 5);
}

TEST_F(SaveFiles, ASaveOfTheWrongSizeIsNotUsed)
{
    // 1000 words make 4000 bytes, so this quicksave is passed over and the full save is loaded.
    write_save("quicksave0002.qm", { { HeroState::gold_word, 111 } }, 0, 1000);
    write_save("savestate0002.qm", { { HeroState::gold_word, 222 } });
    ASSERT_TRUE(load_hero_state(2));
    EXPECT_EQ(hero_state.word(HeroState::gold_word), 222);

    // One byte too many spoils the full save as well. The short quicksave is still there, so
    // neither file is usable.
    folder.write("playerdata/savestate0002.qm", std::vector<uint8_t>(4097, 0));
    hero_state.set_word(HeroState::gold_word, 5);
    EXPECT_FALSE(load_hero_state(2));
    EXPECT_EQ(hero_state.word(HeroState::gold_word), 5) << "the hero state is left as it was";
}

TEST_F(SaveFiles, NoSaveStartsANewGame)
{
    load_or_new_game(4);
    EXPECT_EQ(new_game_started, 1);
    // The number is kept even though no file had it, so the new game can be saved under it.
    EXPECT_EQ(save_number, 4);
    EXPECT_EQ(hero_state.word(HeroState::health_word), 50);
    EXPECT_EQ(hero_state.word(HeroState::suggestion_accuracy_word), 30);
    EXPECT_EQ(hero_state.word(HeroState::first_container_flag_word + 255), 1);

    write_save("savestate0004.qm", { { HeroState::health_word, 12 } });
    // The flag must go back to 0, or a loaded game would still count as a new one.
    load_or_new_game(4);
    EXPECT_EQ(new_game_started, 0);
    EXPECT_EQ(hero_state.word(HeroState::health_word), 12);
}

TEST_F(SaveFiles, AFailedFullSaveKeepsTheOldSaveAndTheQuicksave)
{
    write_save("savestate0006.qm", { { HeroState::gold_word, 1 } });
    write_save("quicksave0006.qm", { { HeroState::gold_word, 2 } });
    const std::vector<uint8_t> old_save = folder.read("playerdata/savestate0006.qm");
    save_number = 6;
    hero_state.set_word(HeroState::gold_word, 3);
    {
        // The new save needs 4096 bytes and cannot be completed. The old file must survive whole,
        // and the quicksave may be removed only after a successful write.
        const FileSizeLimit limit(1000);
        EXPECT_FALSE(write_savestate());
    }
    EXPECT_EQ(folder.read("playerdata/savestate0006.qm"), old_save);
    EXPECT_TRUE(folder.exists("playerdata/quicksave0006.qm"));
}

TEST_F(SaveFiles, GamesListExists)
{
    EXPECT_FALSE(games_list_exists());
    // An empty file is enough: this asks only whether the list is there, not what it holds.
    folder.write_text("playerdata/games.list", "");
    EXPECT_TRUE(games_list_exists());
}

TEST_F(SaveFiles, AFifoInASaveOrTheListsPlaceCountsAsMissingAndNeverBlocks)
{
    write_save("savestate0004.qm", { { HeroState::gold_word, 44 } });
    ASSERT_EQ(mkfifo(folder.path("playerdata/quicksave0004.qm").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo(folder.path("playerdata/games.list").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo(folder.path("playerdata/savestate0005.qm").c_str(), 0644), 0);
    // A plain open of a FIFO would wait forever for a writer, so the guard has to stand before the
    // first load.
    const BlockingGuard guard(10);
    ASSERT_TRUE(load_hero_state(4));
    EXPECT_EQ(hero_state.word(HeroState::gold_word), 44) << "the full save, not the FIFO";
    // Number 5 has only a FIFO, so there is nothing to fall back to.
    EXPECT_FALSE(load_hero_state(5));
    EXPECT_FALSE(games_list_exists());
}
