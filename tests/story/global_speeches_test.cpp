// The two speeches the world opens after its first two scripted warps.

#include "state/inventory.h"
#include "story/global_speeches.h"
#include "tests/story/story_fixture.h"

#include <algorithm>

namespace {

using namespace story_fixture;

using GlobalSpeeches = StoryWorldTest;

// The last line a speech shows that is not a page's padding.
std::string last_line(const std::vector<std::string>& lines)
{
    // Searches from the end, skipping the "|" that read_speech() adds after each page and the
    // empty lines that pad a page, so { "Hi", "", "|" } gives "Hi".
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (!line->empty() && *line != "|")
            return *line;
    return "";
}

TEST_F(GlobalSpeeches, TheyArePublishedToTheWorld)
{
    EXPECT_EQ(rescue_thanks_speech, &knighting_speech);
    EXPECT_EQ(strange_dream_speech, &waking_speech);
}

TEST_F(GlobalSpeeches, WakingAfterADeathTakesTheGoldAndBringsTheBoatHome)
{
    struct Case {
        uint32_t gold;
        int pages;
    };
    // Waking with 0 gold takes 2 pages and waking with 340 takes 6, so both lengths of the speech
    // are read.
    for (const Case c : { Case { 0, 2 }, Case { 340, 6 } }) {
        // Puts the world back on top, so that tick() steps it and tick_until_text_window() cannot
        // stop at a window left from the case before.
        current_screen = world.get();
        hero_state.set_gold(c.gold);
        hero_state.set_word(HeroState::first_lost_gold_word, 1000);
        hero_state.set_health(0);
        hero_state.set_maximum_health(80);
        hero_state.set_word(HeroState::meals_word, 2);
        hero_state.set_word(HeroState::boat_owned_word, 1);
        hero_state.set_word(HeroState::boat_map_word, 14);
        world->request_scripted_warp_2();
        world->step();
        ASSERT_TRUE(tick_until_text_window());
        ASSERT_EQ(text_window(), &waking_speech) << c.gold;
        EXPECT_EQ(world->current_map, 9);
        EXPECT_EQ(hero_state.gold(), 0u);
        // The lost gold is added to what the word already held: 1000 + 340 gives 1340, and 1000 +
        // 0 leaves 1000.
        EXPECT_EQ(hero_state.word(HeroState::first_lost_gold_word), static_cast<int32_t>(1000 + c.gold));
        EXPECT_EQ(hero_state.health(), 1u);
        // The maximum is raised from 80 to 100, while health itself comes back as 1 only.
        EXPECT_EQ(hero_state.maximum_health(), 100u);
        EXPECT_EQ(hero_state.meals(), 0);
        EXPECT_EQ(hero_state.word(HeroState::boat_map_word), 0);
        EXPECT_EQ(hero_state.word(HeroState::boat_column_word), 4);
        EXPECT_EQ(hero_state.word(HeroState::boat_row_word), 5);

        const std::vector<std::string> lines = read_speech();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "What a strange dream!");
        // read_speech() ends every page with one "|", so counting them counts the pages.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "|"), c.pages) << c.gold;
        EXPECT_EQ(last_line(lines), "I feel terrible.");
        EXPECT_EQ(current_screen, world.get());
    }
}

TEST_F(GlobalSpeeches, TheKnightingThanksTheHeroAndChangesHisOutfitEveryTime)
{
    for (int opening = 0; opening < 2; ++opening) {
        // Cleared on each round, so the second round shows a fresh change and not the outfit left
        // by the first.
        hero_state.set_word(HeroState::outfit_word, 0);
        world->request_scripted_warp_1();
        world->step();
        ASSERT_TRUE(tick_until_text_window());
        ASSERT_EQ(text_window(), &knighting_speech);
        EXPECT_EQ(world->current_map, 15);
        const std::vector<std::string> lines = read_speech();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "|"), 5);
        EXPECT_EQ(last_line(lines), "Rise, Sir Orvo!");
        // The world changes the outfit at its next step.
        world->step();
        EXPECT_EQ(hero_state.outfit(), 1) << opening;
    }
}

}
