#include "learning/item_registry.h"
#include "learning/review_scheduler.h"
#include "shell/windows/system_menu.h"
#include "state/settings.h"

#include "tests/learning/learning_fixtures.h"
#include "tests/shell/screens/driver/screen_driver.h"
#include "tests/support/player_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr uint32_t now = 50000000;
constexpr uint32_t day = 86400;

class Below : public ModalScreen {
public:
    void draw() override { }
};

// Keys pressed one at a time on the current screen: 'L' 'R' 'U' 'D' arrows, 'E' Enter,
// 'X' ESC.
void press(const std::string& keys)
{
    for (char c : keys) {
        const int key = c == 'L' ? SDLK_LEFT
            : c == 'R'           ? SDLK_RIGHT
            : c == 'U'           ? SDLK_UP
            : c == 'D'           ? SDLK_DOWN
            : c == 'E'           ? SDLK_RETURN
                                 : SDLK_ESCAPE;
        ScreenDriver::tap(key);
        ScreenDriver::step();
    }
}

// Sets tuning level k to a value through the system menu's Trainer Tuning screen, from the
// default level, and closes the menus.
void tune(int k, int32_t value)
{
    Below below;
    current_screen = &below;
    system_menu.open_over(&below);
    press("DDDE");
    press(std::string(static_cast<size_t>(k), 'D') + "E");
    const int32_t from = settings.words[Settings::first_tuning_word + k];
    press(std::string(static_cast<size_t>(std::abs(value - from)), value < from ? 'L' : 'R') + "E");
    press("XX");
    EXPECT_EQ(current_screen, &below);
    current_screen = nullptr;
}

TEST(TrainerTuning, AChangedLevelChangesWhatTheSchedulerPicksNext)
{
    ScreenDriver driver;
    ASSERT_TRUE(driver.started());
    PlayerFolder folder;
    const WallClock saved_clock = wall_clock;
    reset_learning_environment(now);

    FakeItem fresh("fresh"), reviewed("reviewed");
    ItemRegistry registry;
    registry.add(&fresh);
    registry.add(&reviewed);
    // Seen 100 s ago for the first time and answered right at once.
    ItemRecord& first = registry.record(1);
    first.set_introduced(now - 100);
    first.record_right(now - 100, true);
    first.random_key = 5000;
    // Missed three days ago, in an earlier session: due for review after one day.
    ItemRecord& second = registry.record(2);
    second.set_introduced(now - 3 * day);
    second.record_miss(now - 3 * day, true);
    second.reset_session_part();
    second.random_key = 5000;

    // By default a first-sight hit is held back while the review item is due.
    EXPECT_EQ(item_priority(first), -100000.0);
    EXPECT_EQ(registry.pick_best(0, 2), &reviewed);
    registry.release_all();

    // At "First-Sight Hit Significance" 1 the fresh item is reinforced like any other, and
    // an overdue reinforcement rates above every review.
    tune(0, 1);
    EXPECT_EQ(settings.words[Settings::first_tuning_word], 1);
    EXPECT_EQ(registry.pick_best(0, 2), &fresh);
    registry.release_all();

    // Back at 9, and "Review Intensity" 1 puts the review off for 10,000 days: nothing is
    // asked now.
    tune(0, 9);
    tune(7, 1);
    EXPECT_EQ(item_priority(second), -100000.0);
    EXPECT_EQ(registry.pick_best(0, 2), nullptr);

    // The levels were written when the menu closed.
    clear_settings();
    ASSERT_TRUE(read_settings());
    EXPECT_EQ(settings.words[Settings::first_tuning_word], 9);
    EXPECT_EQ(settings.words[Settings::first_tuning_word + 7], 1);
    clear_settings();
    wall_clock = saved_clock;
}

} // namespace
