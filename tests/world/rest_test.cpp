#include "world/rest.h"

#include "state/game_clock.h"

#include "state/settings.h"
#include "tests/support/player_folder.h"

#include <gtest/gtest.h>

namespace {

time_t fake_wall_time = 0;
time_t fake_wall_clock() { return fake_wall_time; }

constexpr time_t start = 1766000000;
constexpr uint64_t day = 86400;

class Rest : public ::testing::Test {
protected:
    void SetUp() override
    {
        wall_clock = fake_wall_clock;
        fake_wall_time = start;
        clear_settings();
        clock_forward_offset = 0;
        clock_backward_offset = 0;
        refresh_game_clock();
    }
    void TearDown() override { reset_seams(); }

    PlayerFolder folder;
};

}

TEST_F(Rest, RentMovesAnUnpaidInnGuestOutside)
{
    struct Case {
        int kind;
        uint32_t hours_ago;
        int32_t gold;
        int32_t map, column, row; // the rest place afterwards; it starts at map 7, tile (3, 2)
    };
    const Case cases[] = {
        { 2, 72, 50, 2, 23, 22 }, // rent 60 > 50
        { 2, 72, 60, 7, 3, 2 }, // rent 60 is covered
        { 4, 72, 10, 33, 36, 41 }, { 4, 47, 19, 33, 36, 41 }, // one full day: 20 > 19
        { 4, 40, 0, 7, 3, 2 }, // 40 hours are free
        { 2, 72, -1, 7, 3, 2 }, // gold is compared unsigned
        { 1, 500, 0, 7, 3, 2 }, // only the paid inns move
    };
    for (const Case& c : cases) {
        hero_state = HeroState {};
        int32_t* words = hero_state.words;
        words[HeroState::rest_time_word] = static_cast<int32_t>(start - c.hours_ago * 3600);
        words[HeroState::rest_kind_word] = c.kind;
        words[HeroState::gold_word] = c.gold;
        words[HeroState::rest_map_word] = 7;
        words[HeroState::rest_column_word] = 3;
        words[HeroState::rest_row_word] = 2;
        rent_due_since_last_sleep();
        const std::string label = std::to_string(c.kind) + " " + std::to_string(c.hours_ago);
        EXPECT_EQ(words[HeroState::rest_map_word], c.map) << label;
        EXPECT_EQ(words[HeroState::rest_column_word], c.column) << label;
        EXPECT_EQ(words[HeroState::rest_row_word], c.row) << label;
        EXPECT_EQ(words[HeroState::gold_word], c.gold) << "the rent itself is charged on waking";
    }
}
