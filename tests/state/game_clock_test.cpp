/*
 * Drives the game clock from a fake wall clock and checks when it follows the wall time and when
 * it rebases. A step of up to a day passes through, while a step back or a two-day jump makes the
 * clock continue 60 seconds after its last reading. The tests move `fake_wall_time`, call
 * game_now() and then look at the two offsets, both in the globals and as words 20 and 21 of the
 * settings file. That file is absent until a rebase writes it.
 */
#include "state/game_clock.h"

#include "state/settings.h"
#include "tests/state/fake_wall_clock.h"
#include "tests/support/player_folder.h"

#include <gtest/gtest.h>

namespace {

constexpr time_t start = 1766000000;
constexpr uint64_t day = 86400;

class GameClock : public ::testing::Test {
protected:
    // The table test at the end calls this again for each case. It resets settings and clock but
    // leaves the folder as it is.
    void SetUp() override
    {
        clear_settings();
        start_fake_game_clock(start);
    }
    void TearDown() override { reset_seams(); }

    bool settings_written() const { return folder.exists("playerdata/settings.qms"); }
    int32_t stored_word(int index) const { return word_at(folder.read("playerdata/settings.qms"), index); }

    PlayerFolder folder;
};

}

TEST_F(GameClock, FollowsTheWallClockWithinADay)
{
    EXPECT_EQ(game_now(), static_cast<uint64_t>(start));
    fake_wall_time = start + 23 * 3600;
    EXPECT_EQ(game_now(), static_cast<uint64_t>(start + 23 * 3600));
    // The step is 86400 seconds from the last reading, though 47 hours from `start`.
    fake_wall_time += day; // exactly one day more still follows
    EXPECT_EQ(game_now(), static_cast<uint64_t>(start + 23 * 3600 + day));
    EXPECT_FALSE(settings_written());
}

TEST_F(GameClock, WallClockSetBackContinuesAMinuteLater)
{
    const uint64_t first = game_now();
    fake_wall_time = start - 3600;
    EXPECT_EQ(game_now(), first + 60);
    // The wall stands at start - 3600 and the game must read start + 60, so the offset is 3600 +
    // 60.
    EXPECT_EQ(clock_forward_offset, 3660u);
    EXPECT_EQ(clock_backward_offset, 0u);
    ASSERT_TRUE(settings_written());
    EXPECT_EQ(stored_word(20), 3660);
    EXPECT_EQ(stored_word(21), 0);
    // The clock then runs on from there.
    fake_wall_time += 10;
    EXPECT_EQ(game_now(), first + 70);
}

TEST_F(GameClock, WallClockJumpingForwardTwoDaysContinuesAMinuteLater)
{
    const uint64_t first = game_now();
    fake_wall_time = start + 2 * day;
    EXPECT_EQ(game_now(), first + 60);
    EXPECT_EQ(clock_forward_offset, 0u);
    // The wall is 172800 seconds ahead but only 60 may pass, so 172740 are subtracted from now on.
    EXPECT_EQ(clock_backward_offset, 2 * day - 60);
    EXPECT_EQ(stored_word(20), 0);
    EXPECT_EQ(stored_word(21), static_cast<int32_t>(2 * day - 60));
}

TEST_F(GameClock, StoredOffsetComesBackAtTheNextStart)
{
    fake_wall_time = start - 3600;
    game_now();
    // Zeroing the global stands for a new run, so the 3660 checked below can only come from the
    // file.
    clock_forward_offset = 0;
    ASSERT_TRUE(read_settings());
    EXPECT_EQ(clock_forward_offset, 3660u);
    EXPECT_EQ(clock_backward_offset, 0u);
    refresh_game_clock();
    EXPECT_EQ(last_game_time, static_cast<uint64_t>(start + 60));
}

TEST_F(GameClock, ARebaseThatCannotWriteKeepsTheOffsetsForThisRun)
{
    // The settings path now leads into a folder that does not exist, so the write fails while the
    // offset in memory still applies.
    set_data_folder(folder.path("missing"));
    fake_wall_time = start - 3600;
    EXPECT_EQ(game_now(), static_cast<uint64_t>(start + 60));
    EXPECT_EQ(clock_forward_offset, 3660u);
}

TEST_F(GameClock, CheckAgainstTheNewestRecord)
{
    struct Case {
        int64_t record_offset; // record time relative to the game clock
        uint64_t expected_offset; // resulting game time relative to the game clock
        bool rebased;
    };
    // A rebase lands one day after the record: -100 days gives -99, and 5000 gives 5000 + 86400.
    // The negative offset wraps as unsigned and wraps back when `now` is added.
    const Case cases[] = {
        { -100 * static_cast<int64_t>(day), static_cast<uint64_t>(-99 * static_cast<int64_t>(day)), true },
        { -90 * static_cast<int64_t>(day), 0, false }, // exactly 90 days is still in reach
        { -1, 0, false }, { 0, 0, false }, { 5000, 5000 + day, true }, // a record in the future of the clock
    };
    for (const Case& c : cases) {
        SetUp();
        const uint64_t now = static_cast<uint64_t>(start);
        const uint64_t got = check_game_clock_against(now + static_cast<uint64_t>(c.record_offset));
        EXPECT_EQ(got, now + c.expected_offset) << c.record_offset;
        EXPECT_EQ(game_now(), now + c.expected_offset) << c.record_offset;
        EXPECT_EQ(settings_written(), c.rebased) << c.record_offset;
        // Without this, the next case would find the settings file of this one and count as
        // rebased.
        remove(folder.path("playerdata/settings.qms").c_str());
    }
}
