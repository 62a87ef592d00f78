// Random keys at human speed for 30 minutes of game time on the fake clock, for three game
// types: a typed storyless game, a storyless game of kana answers and a story game. The
// program must neither crash nor leak (this program runs with leak detection on in the
// sanitizer build), and every file it leaves in "playerdata/" must read back.

#include "tests/app/player/player_files.h"
#include "tests/app/player/random_key_player.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

constexpr uint32_t half_an_hour_ms = 30 * 60 * 1000;

struct RandomRun {
    const char* name;
    const char* identifier;
    uint32_t seed;
};

class RandomKeys : public testing::TestWithParam<RandomRun> { };

std::string run_name(const testing::TestParamInfo<RandomRun>& info) { return info.param.name; }

}

TEST_P(RandomKeys, HalfAnHourOfRandomKeysLeavesFilesThatParse)
{
    RandomKeyPlayer player(GetParam().identifier, GetParam().seed);
    ASSERT_TRUE(player.started());
    // Every tick runs; about thirty frames a second are drawn.
    player.extra_ms_per_frame = 30;
    player.play(GetParam().seed, half_an_hour_ms);
    printf("%s: %llu keys, %d sessions, %d start menus\n", GetParam().name,
        static_cast<unsigned long long>(player.keys_pressed), player.sessions_seen, player.menus_seen);
    EXPECT_TRUE(player.timed_out) << "the player never leaves the program";
    EXPECT_GE(player.sessions_seen, 1);
    EXPECT_GT(player.keys_pressed, 2000u) << "keys at human speed for half an hour";
    for (const std::string& fault : player_file_faults(player.folder))
        ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(ThreeGameTypes, RandomKeys,
    testing::Values(RandomRun { "storyless_katakana", "Dunmarrow Wild kataroma", 1 },
        RandomRun { "storyless_regular_reading_words", "Dunmarrow Wild compread", 2 },
        RandomRun { "standard_with_kana", "QMR R000 Characters and Readings", 3 }),
    run_name);
