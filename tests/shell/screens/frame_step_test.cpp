#include "shell/screens/modal_screen.h"
#include "shell/screens/screen.h"
#include "tests/shell/screens/driver/screen_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> journal;

// Records the fake time of every tick and draw.
class RecordingScreen : public ModalScreen {
public:
    explicit RecordingScreen(std::string name = "screen")
        : name(std::move(name))
    {
    }
    void update() override
    {
        ModalScreen::update();
        ticks.push_back(ScreenDriver::time());
        // A schedule that never stops answering "due" would spin in one frame step for ever:
        // cut it off so the test fails instead of hanging.
        if (ticks.size() > spinning_ticks)
            current_screen = nullptr;
    }
    static constexpr size_t spinning_ticks = 100000;
    void draw() override
    {
        draws.push_back(ScreenDriver::time());
        journal.push_back("draw " + name);
    }
    void on_char(int character) override { journal.push_back(name + " char " + std::to_string(character)); }
    int child_count() const override { return static_cast<int>(children.size()); }
    Screen* child_at(int index) override { return children[index]; }

    std::string name;
    std::vector<uint32_t> ticks;
    std::vector<uint32_t> draws;
    std::vector<Screen*> children;
};

class FrameStep : public ::testing::Test {
protected:
    void SetUp() override
    {
        journal.clear();
        ASSERT_TRUE(driver.started());
        screen.open_over(nullptr);
    }
    ScreenDriver driver;
    RecordingScreen screen;
};

}

TEST_F(FrameStep, RunsFortyNineMillisecondTicksThenEightyEightMillisecondTicksEachSecond)
{
    driver.step();
    driver.run_for(3000);
    ASSERT_GE(screen.ticks.size(), 359u);
    // The first tick runs on entering; each second has 40 of 9 ms, then 80 of 8 ms.
    for (size_t i = 0; i + 1 < 359; ++i)
        ASSERT_EQ(screen.ticks[i + 1] - screen.ticks[i], (i + 1) % 120 < 40 ? 9u : 8u) << "tick " << i;
    EXPECT_EQ(screen.ticks[120] - screen.ticks[0], 1000u);
    EXPECT_EQ(screen.ticks[240] - screen.ticks[120], 1000u);

    // A draw at most every 16 ms: 62 or 63 in a second.
    for (size_t i = 0; i + 1 < screen.draws.size(); ++i)
        ASSERT_EQ(screen.draws[i + 1] - screen.draws[i], 16u);
    EXPECT_NEAR(static_cast<double>(screen.draws.size()), 3000.0 / 16, 1.0);
}

TEST_F(FrameStep, AfterAClockResetTheNextTickIsDueAtOnce)
{
    // Entering resets the clock: the first tick runs in a step at the same millisecond.
    driver.step();
    ASSERT_EQ(screen.ticks.size(), 1u);
    EXPECT_EQ(screen.ticks[0], ScreenDriver::time());

    // So does a stall of more than 100 ms.
    driver.run_for(100);
    const size_t before = screen.ticks.size();
    driver.advance(150);
    driver.step();
    EXPECT_EQ(screen.ticks.size(), before + 1);
}

TEST(FrameStepClock, RunsOneHundredTwentyTicksASecondAcrossTheClockWrap)
{
    // SDL's millisecond counter wraps to 0 after 49.7 days.
    for (const uint32_t before_wrap : { 500u, 256u, 32u, 16u, 8u }) {
        const uint32_t start = 0u - before_wrap;
        ScreenDriver driver(start);
        ASSERT_TRUE(driver.started());
        RecordingScreen screen;
        screen.open_over(nullptr);
        driver.step();
        driver.run_for(3000);
        ASSERT_LT(screen.ticks.size(), RecordingScreen::spinning_ticks)
            << before_wrap << " ms before the wrap";
        size_t per_second[3] = {};
        for (const uint32_t tick : screen.ticks)
            if (tick - start < 3000)
                ++per_second[(tick - start) / 1000];
        for (int second = 0; second < 3; ++second)
            EXPECT_EQ(per_second[second], 120u) << before_wrap << " ms before the wrap, second " << second;
        // Frames are still drawn every 16 ms.
        EXPECT_NEAR(static_cast<double>(screen.draws.size()), 3000.0 / 16, 2.0) << before_wrap;
    }
}

TEST_F(FrameStep, KeepsTheTickRateOnAverageWhenThePumpWakesEveryTenMilliseconds)
{
    driver.run_for(10000, 10);
    EXPECT_NEAR(static_cast<double>(screen.ticks.size()), 1200.0, 2.0);
}

TEST_F(FrameStep, DropsABacklogOfMoreThanFourTicks)
{
    driver.run_for(500);
    const size_t before = screen.ticks.size();
    driver.advance(60);
    driver.step();
    EXPECT_EQ(screen.ticks.size(), before + 1);
    // The next tick is one tick length after the current time.
    const uint32_t now = ScreenDriver::time();
    driver.run_for(20);
    ASSERT_GT(screen.ticks.size(), before + 1);
    const uint32_t next = screen.ticks[before + 1] - now;
    EXPECT_TRUE(next == 8 || next == 9) << next;
}

TEST_F(FrameStep, AStallOrAClockGoingBackRestartsTheSchedule)
{
    for (const int64_t jump : { 150, -40 }) {
        driver.run_for(300);
        const size_t before = screen.ticks.size();
        ScreenDriver::set_time(static_cast<uint32_t>(ScreenDriver::time() + jump));
        driver.step();
        driver.run_for(2);
        EXPECT_LE(screen.ticks.size(), before + 1) << "jump " << jump;
        driver.run_for(100);
        EXPECT_NEAR(static_cast<double>(screen.ticks.size() - before), 12.0, 1.0) << "jump " << jump;
    }
}

TEST_F(FrameStep, WithoutFocusOnlyTheClockMovesAndAnExposeRedrawsOnce)
{
    driver.run_for(100);
    const size_t ticks = screen.ticks.size();
    const size_t draws = screen.draws.size();
    ScreenDriver::set_focus(false);
    driver.run_for(200);
    EXPECT_EQ(screen.ticks.size(), ticks);
    EXPECT_EQ(screen.draws.size(), draws);

    SDL_Event expose {};
    expose.type = SDL_VIDEOEXPOSE;
    ScreenDriver::push(expose);
    driver.step();
    EXPECT_EQ(screen.draws.size(), draws + 1);

    // The schedule kept moving, so nothing is caught up when focus returns.
    ScreenDriver::set_focus(true);
    driver.run_for(10);
    EXPECT_LE(screen.ticks.size(), ticks + 2);
}

TEST_F(FrameStep, DrawsTheScreenThenItsChildrenAndANewScreenAtOnce)
{
    RecordingScreen first_child("first"), second_child("second");
    screen.children = { &first_child, &second_child };
    driver.run_for(50);
    journal.clear();
    driver.run_for(16);
    EXPECT_EQ(journal, (std::vector<std::string> { "draw screen", "draw first", "draw second" }));
    screen.children.clear();

    // Right after a draw, a newly opened screen is still drawn in the next step.
    RecordingScreen over("over");
    over.open_over(&screen);
    journal.clear();
    driver.advance(1);
    driver.step();
    EXPECT_EQ(journal, std::vector<std::string> { "draw over" });
}

TEST_F(FrameStep, EventsQueuedBehindAKeyThatOpensAWindowStillReachTheScreenBelow)
{
    class Opener : public RecordingScreen {
    public:
        Opener()
            : RecordingScreen("below")
        {
        }
        void on_char(int character) override
        {
            RecordingScreen::on_char(character);
            if (character == 'o')
                window.open_over(this);
        }
        RecordingScreen window { "window" };
    } opener;
    opener.open_over(nullptr);
    ScreenDriver::tap('o', 0, 'o');
    ScreenDriver::tap('x', 0, 'x');
    driver.step();
    EXPECT_EQ(current_screen, &opener.window);
    EXPECT_EQ(journal[0], "below char 111");
    EXPECT_EQ(journal[1], "below char 120");
}
