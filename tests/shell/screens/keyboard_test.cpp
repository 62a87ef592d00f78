/*
 * Sends key events through real frame steps and checks who receives them: a global hotkey, the
 * child box or the screen. Box and screen log keys to the shared list `delivered`, while repeats
 * go to lists of their own that hold counter values instead of times. A test queues events, runs
 * steps and compares the lists with the global flags. After a hotkey has changed the display mode,
 * a test must tap Alt again before the next Alt hotkey counts.
 */
#include "shell/screens/keyboard.h"
#include "shell/screens/modal_screen.h"
#include "shell/video/display.h"
#include "state/settings.h"
#include "tests/shell/screens/driver/screen_driver.h"
#include "tests/support/player_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Box and screen write to the same list, so it also shows who came first. Codes are decimal: 'a'
// pressed on the screen gives "down 97".
std::vector<std::string> delivered;

// A child that takes only the keys in `used`, as answer boxes do: each event starts untaken.
class TestBox : public Screen {
public:
    bool takes_input() const override { return taken; }
    void handle_event(const SDL_Event* event) override
    {
        // Cleared before the base class handles the event; otherwise one key from `used` would
        // keep every later key from the screen.
        taken = false;
        Screen::handle_event(event);
    }
    void mark_input_taken() { taken = true; }
    void draw() override { }
    void on_key_down(int key, int) override
    {
        delivered.push_back("box down " + std::to_string(key));
        if (used.count(key))
            mark_input_taken();
    }
    void on_key_repeat(int key) override
    {
        // Stores the tick counter, so the expected values are ticks and not milliseconds.
        repeats.push_back(tick_counter);
        if (used.count(key))
            mark_input_taken();
    }
    std::set<int> used;
    std::vector<uint32_t> repeats;
    bool taken = false;
};

class KeyScreen : public ModalScreen {
public:
    void draw() override { }
    void on_key_down(int key, int shift) override
    {
        // The base class still acts on the key; the log entry is added after it.
        ModalScreen::on_key_down(key, shift);
        delivered.push_back("down " + std::to_string(key));
    }
    void on_char(int character) override { delivered.push_back("char " + std::to_string(character)); }
    void on_key_repeat(int) override { repeats.push_back(tick_counter); }
    void on_direction_repeat(Direction direction) override
    {
        // Direction repeats have their own counter, separate from the tick_counter stored for
        // plain keys.
        direction_repeats.push_back(direction_repeat_count);
        last_direction = direction;
    }
    int child_count() const override { return with_box ? 1 : 0; }
    Screen* child_at(int) override { return &box; }

    bool with_box = false;
    TestBox box;
    std::vector<uint32_t> repeats;
    std::vector<int> direction_repeats;
    Direction last_direction = Direction::none;
};

class Keyboard : public ::testing::Test {
protected:
    // The desktop size matters to the tests: full screen takes its width, and it limits which
    // window sizes fit.
    explicit Keyboard(int desktop_width = 1920, int desktop_height = 1080)
        : driver(100000, desktop_width, desktop_height)
    {
    }
    void SetUp() override
    {
        delivered.clear();
        // The settings are global, so they are cleared before a test as well as after it.
        clear_settings();
        ASSERT_TRUE(driver.started());
        screen.open_over(nullptr);
    }
    void TearDown() override { clear_settings(); }

    // Queues the tap, moves the clock by 1 ms and runs one frame step, so the effects can be
    // checked as soon as it returns.
    void tap_and_step(int key, int modifiers = 0, int unicode = 0)
    {
        ScreenDriver::tap(key, modifiers, unicode);
        driver.advance(1);
        driver.step();
    }

    // Members are destroyed in reverse order: the screen goes first, then the driver, whose
    // destructor clears the global pointers to it, and the folder outlasts both.
    PlayerFolder folder;
    ScreenDriver driver;
    KeyScreen screen;
};

}

TEST(KeyTranslation, FollowsTheLayoutAndApostropheSwitches)
{
    struct Case {
        bool dvorak;
        bool apostrophe;
        int key;
        int unicode;
        int expected;
    };
    // Without Dvorak the Unicode value decides, so 'a' with 'A' gives 'A'. With Dvorak the key
    // code decides and the capital is lost: the same pair gives 'a'.
    const Case cases[] = {
        { false, false, ',', ',', ',' },
        { false, true, ',', ',', '\'' },
        { false, true, '-', '-', '-' },
        { false, false, 'a', 'A', 'A' },
        { false, false, SDLK_RETURN, 13, 13 },
        { false, false, SDLK_UP, 0, SDLK_UP },
        { false, false, ' ', ' ', ' ' },
        // Without a Unicode value (key-ups) punctuation becomes an apostrophe whatever the switch.
        { false, false, ';', 0, '\'' },
        { true, false, 'w', 'w', '\'' },
        { true, false, '\'', '\'', '-' },
        { true, false, 'a', 'A', 'a' },
        { true, false, 'q', 'q', '\'' },
        { true, false, '\\', '\\', '\'' },
        { true, false, SDLK_F1, 0, SDLK_F1 },
    };
    for (const Case& test : cases) {
        settings.set_dvorak_layout(test.dvorak);
        settings.set_apostrophe_switch(test.apostrophe);
        EXPECT_EQ(translate_key_char(test.key, test.unicode), test.expected)
            << "key " << test.key << " dvorak " << test.dvorak << " apostrophe " << test.apostrophe;
    }
    // This test has no fixture to clean up after it, so it must put the global settings back
    // itself.
    clear_settings();
}

TEST(Directions, KeySetsGiveDirections)
{
    clear_settings();
    // The numbers stand for 1 left, 2 down, 3 up, 4 right and 0 none. Capital 'A' gives 0 because
    // the lookup takes key codes, which are lower case for letters.
    const std::pair<int, int> default_keys[] = { { 'a', 1 }, { 's', 2 }, { 'w', 3 }, { 'd', 4 }, { 'j', 1 },
        { 'k', 2 }, { 'i', 3 }, { 'l', 4 }, { SDLK_LEFT, 1 }, { SDLK_DOWN, 2 }, { SDLK_UP, 3 },
        { SDLK_RIGHT, 4 }, { 'e', 0 }, { 'h', 0 }, { 'A', 0 } };
    for (const auto& [key, direction] : default_keys)
        EXPECT_EQ(direction_number(direction_of_key(key)), direction) << key;
    // This lookup leaves out the right-hand letters but keeps the arrow keys.
    EXPECT_EQ(direction_of_key_left_only('j'), Direction::none);
    EXPECT_EQ(direction_of_key_left_only(SDLK_UP), Direction::up);

    settings.set_esdf_keys(true);
    settings.set_hjkl_keys(true);
    // The alternative sets replace the default ones instead of adding to them: 'a', 'w' and 'i'
    // now give nothing, and 'd' changes from right to down.
    const std::pair<int, int> alternative_keys[] = { { 's', 1 }, { 'd', 2 }, { 'e', 3 }, { 'f', 4 },
        { 'h', 1 }, { 'j', 2 }, { 'k', 3 }, { 'l', 4 }, { 'a', 0 }, { 'w', 0 }, { 'i', 0 } };
    for (const auto& [key, direction] : alternative_keys)
        EXPECT_EQ(direction_number(direction_of_key(key)), direction) << key;
    clear_settings();
}

TEST_F(Keyboard, PlainKeysReachTheScreenAsKeyDownAndCharacter)
{
    tap_and_step('a', KMOD_LSHIFT, 'A');
    // The key-down carries the key code, 97 for 'a', while the character is the translated one, 65
    // for 'A'.
    EXPECT_EQ(delivered, (std::vector<std::string> { "down 97", "char 65" }));
    delivered.clear();
    // F1 opens help and still reaches the screen.
    tap_and_step(SDLK_F1);
    // F1 has no Unicode value, so its key code 282 arrives as the character too.
    EXPECT_EQ(delivered, (std::vector<std::string> { "down 282", "char 282" }));
    delivered.clear();
    // Ctrl with any other key than Q, and unknown Alt combinations, reach nothing.
    tap_and_step('x', KMOD_LCTRL, 24);
    tap_and_step('x', KMOD_LALT, 'x');
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(current_screen, &screen);
}

TEST_F(Keyboard, F2WritesTheScreenshotAndTheScreenGetsNothing)
{
    tap_and_step(SDLK_F2);
    EXPECT_TRUE(delivered.empty());
    const std::vector<uint8_t> bytes = folder.read("screenshot.bmp");
    // 800 x 600 pixels at three bytes each are 1440000 bytes, and the file header makes the file
    // larger than that.
    ASSERT_GT(bytes.size(), 800u * 600u * 3u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
}

TEST_F(Keyboard, EveryHotkeyActsOncePerPressAlsoOverAChildThatPassesItOn)
{
    // The box has no keys in `used`, so it passes on whatever it sees.
    screen.with_box = true;
    const int alt = KMOD_LALT;

    tap_and_step('9', alt, '9');
    EXPECT_EQ(scanlines_enabled, 1);
    // The Meta modifier works as Alt here, and the second press switches the scanlines back off.
    tap_and_step('9', KMOD_RMETA, '9');
    EXPECT_EQ(scanlines_enabled, 0);

    tap_and_step('=', alt, '=');
    EXPECT_EQ(window_size_index, 5);
    EXPECT_EQ(screen_width, 960);
    // The size change made the held Alt stale. Without this tap the next Alt combination would
    // arrive as a plain key, so one follows each mode change below.
    tap_and_step(SDLK_LALT, alt);
    tap_and_step('-', alt, '-');
    EXPECT_EQ(window_size_index, 4);
    tap_and_step(SDLK_LALT, alt);
    tap_and_step('7', alt, '7');
    EXPECT_EQ(window_size_index, 7);
    tap_and_step(SDLK_LALT, alt);
    // The digit 7 above selected index 7 directly, but 0 returns to index 4.
    tap_and_step('0', alt, '0');
    EXPECT_EQ(window_size_index, 4);
    tap_and_step(SDLK_LALT, alt);
    tap_and_step(SDLK_RETURN, alt, 13);
    EXPECT_TRUE(is_fullscreen());
    EXPECT_EQ(screen_width, 1920);
    tap_and_step(SDLK_LALT, alt);
    tap_and_step(SDLK_RETURN, alt, 13);
    EXPECT_FALSE(is_fullscreen());

    // Neither the box nor the screen saw any of these as keys (the Alt keys aside).
    for (const std::string& entry : delivered)
        EXPECT_TRUE(entry == "box down 308" || entry == "down 308" || entry == "char 308") << entry;

    // Has to come last, as it leaves no current screen to receive further keys. 17 is the control
    // character of Ctrl+Q.
    tap_and_step('q', KMOD_LCTRL, 17);
    EXPECT_EQ(quit_requested, 1);
    EXPECT_EQ(current_screen, nullptr);
    EXPECT_TRUE(folder.exists("playerdata/settings.qms"));
}

TEST_F(Keyboard, AKeyTheChildUsesDoesNotReachTheScreen)
{
    screen.with_box = true;
    screen.box.used = { 'z' };
    tap_and_step('z', 0, 'z');
    tap_and_step('y', 0, 'y');
    // 'z' (122) stops at the box. 'y' (121) is offered to the box first and then reaches the
    // screen as a key and a character.
    EXPECT_EQ(
        delivered, (std::vector<std::string> { "box down 122", "box down 121", "down 121", "char 121" }));
}

TEST_F(Keyboard, AfterASizeChangeTheHeldAltNoLongerCountsUntilPressedAgain)
{
    tap_and_step('=', KMOD_LALT, '=');
    EXPECT_EQ(window_size_index, 5);
    // Alt is reported as held but is stale after the first change, so this press counts as a plain
    // '=' (61): the size stays and the screen gets the key.
    tap_and_step('=', KMOD_LALT, '=');
    EXPECT_EQ(window_size_index, 5);
    EXPECT_EQ(delivered, (std::vector<std::string> { "down 61", "char 61" }));
    // Ctrl+Q works all the same; here pressing Alt again restores the hotkeys.
    tap_and_step(SDLK_LALT, KMOD_LALT);
    tap_and_step('=', KMOD_LALT, '=');
    EXPECT_EQ(window_size_index, 6);
}

TEST_F(Keyboard, WindowSizeKeysAtTheCurrentSizeAndInFullScreen)
{
    tap_and_step('3', KMOD_LALT, '3');
    EXPECT_EQ(window_size_index, 3);
    // This tap also clears alt_modifier_stale, so the zero checked below shows that the second
    // Alt+3 didn't set it again.
    tap_and_step(SDLK_LALT, KMOD_LALT);
    tap_and_step('3', KMOD_LALT, '3');
    EXPECT_EQ(alt_modifier_stale, 0) << "no mode change at the current size";

    tap_and_step(SDLK_RETURN, KMOD_LALT, 13);
    ASSERT_TRUE(is_fullscreen());
    tap_and_step(SDLK_LALT, KMOD_LALT);
    // Index 3 was the window size before full screen, yet choosing it again must still leave full
    // screen.
    tap_and_step('3', KMOD_LALT, '3');
    EXPECT_FALSE(is_fullscreen());
    EXPECT_EQ(screen_width, 600);

    // At the largest size that fits the desktop less 50 pixels, Alt+= goes full
    // screen, and Alt+- there comes back to that size.
    tap_and_step(SDLK_LALT, KMOD_LALT);
    tap_and_step('8', KMOD_LALT, '8');
    tap_and_step(SDLK_LALT, KMOD_LALT);
    tap_and_step('=', KMOD_LALT, '=');
    EXPECT_TRUE(is_fullscreen());
    tap_and_step(SDLK_LALT, KMOD_LALT);
    tap_and_step('-', KMOD_LALT, '-');
    EXPECT_FALSE(is_fullscreen());
    EXPECT_EQ(window_size_index, 8);
}

// The first repeat comes 31 ticks after the press and the others 11 apart: 31, 42, 53, 64. At 120
// ticks a second, 600 ms are about 72 ticks, which reaches 64 but not 75.
TEST_F(Keyboard, AHeldKeyRepeatsAfterThirtyOneTicksThenEveryElevenButAHotkeyDoesNot)
{
    ScreenDriver::press('a', 0, 'a');
    driver.run_for(600);
    ASSERT_GE(screen.repeats.size(), 4u);
    EXPECT_EQ(std::vector<uint32_t>(screen.repeats.begin(), screen.repeats.begin() + 4),
        (std::vector<uint32_t> { 31, 42, 53, 64 }));
    ScreenDriver::release('a');
    // Lets the release be handled before the repeats are counted, so the 500 ms that follow must
    // add none.
    driver.step();
    const size_t repeats = screen.repeats.size();
    driver.run_for(500);
    EXPECT_EQ(screen.repeats.size(), repeats);

    ScreenDriver::press('9', KMOD_LALT, '9');
    driver.run_for(1000);
    // A second is far beyond the 31 ticks a held plain key needs, so an unchanged count means the
    // hotkey was never taken as held.
    EXPECT_EQ(screen.repeats.size(), repeats);
    EXPECT_EQ(scanlines_enabled, 1);
}

TEST_F(Keyboard, TheChildGetsTheRepeatFirstAndTheScreenOnlyWhenTheChildDidNotUseIt)
{
    screen.with_box = true;
    screen.box.used = { 'z' };
    ScreenDriver::press('z', 0, 'z');
    driver.run_for(400);
    EXPECT_FALSE(screen.box.repeats.empty());
    EXPECT_TRUE(screen.repeats.empty());
    ScreenDriver::release('z');
    ScreenDriver::press('y', 0, 'y');
    driver.run_for(400);
    EXPECT_FALSE(screen.repeats.empty());
    // About 48 ticks went by with 'z' held, yet the first repeat of 'y' is at 31: the count starts
    // over with the new press.
    EXPECT_EQ(screen.repeats.front(), 31u);
}

TEST_F(Keyboard, AHeldDirectionRepeatsAtThirtyOneFortySevenSixtyThree)
{
    // The key is marked as held besides sending the press event; the plain-key tests above send
    // the event alone.
    ScreenDriver::set_key_down(SDLK_LEFT, true);
    ScreenDriver::press(SDLK_LEFT);
    driver.run_for(600);
    ASSERT_GE(screen.direction_repeats.size(), 3u);
    // Directions wait 31 ticks like other keys but then repeat every 16 and not every 11, which
    // gives 31, 47 and 63.
    EXPECT_EQ(std::vector<int>(screen.direction_repeats.begin(), screen.direction_repeats.begin() + 3),
        (std::vector<int> { 31, 47, 63 }));
    EXPECT_EQ(screen.last_direction, Direction::left);

    // Pressing again restarts the count.
    screen.direction_repeats.clear();
    ScreenDriver::press(SDLK_LEFT);
    // 300 ms are about 36 ticks, enough for the first repeat at 31 only.
    driver.run_for(300);
    ASSERT_FALSE(screen.direction_repeats.empty());
    EXPECT_EQ(screen.direction_repeats.front(), 31);
    ScreenDriver::set_key_down(SDLK_LEFT, false);
}

TEST_F(Keyboard, ClosingTheWindowAltF4AndCtrlQQuitAndWriteTheSettings)
{
    SDL_Event close_window {};
    close_window.type = SDL_QUIT;
    for (int way = 0; way < 3; ++way) {
        // Every round undoes what the previous quit left: the written file, the flag and the empty
        // current screen. Otherwise rounds 1 and 2 could pass on the results of round 0.
        remove(folder.path("playerdata/settings.qms").c_str());
        quit_requested = 0;
        screen.open_over(nullptr);
        if (way == 0)
            ScreenDriver::push(close_window);
        else if (way == 1)
            ScreenDriver::tap(SDLK_F4, KMOD_RALT);
        else
            ScreenDriver::tap('q', KMOD_RCTRL, 17);
        driver.step();
        EXPECT_EQ(quit_requested, 1) << way;
        EXPECT_EQ(current_screen, nullptr) << way;
        EXPECT_TRUE(folder.exists("playerdata/settings.qms")) << way;
    }
}

namespace {

// A screen whose Enter runs a loop of frame steps of its own, as a chosen game
// runs inside the frame step of the menu that started it.
class LoopingScreen : public ModalScreen {
public:
    void draw() override { }
    void on_char(int character) override
    {
        if (character != 13)
            return;
        inner.open_over(this);
        // Ends when `inner` is no longer the current screen, as after Ctrl+Q. The limit of 12
        // steps keeps the test from hanging if that never happens.
        for (int step = 0; step < 12 && current_screen == &inner; ++step) {
            // The first four steps send one key each, so every key is handled in a nested frame
            // step of its own; later steps run without input.
            if (step < 4)
                ScreenDriver::tap(keys[step].key, keys[step].modifiers, keys[step].unicode);
            ScreenDriver::advance(1);
            ScreenDriver::step();
        }
    }
    struct Key {
        int key, modifiers, unicode;
    };
    Key keys[4] = {};
    KeyScreen inner;
};

}

TEST_F(Keyboard, KeysOfALoopRunInsideAKeyHandlerAreEachClassifiedAfresh)
{
    LoopingScreen outer;
    outer.open_over(nullptr);
    // Two plain keys, then Alt+9 and Ctrl+Q.
    outer.keys[0] = { 'a', 0, 'a' };
    outer.keys[1] = { 'b', 0, 'b' };
    outer.keys[2] = { '9', KMOD_LALT, '9' };
    outer.keys[3] = { 'q', KMOD_LCTRL, 17 };
    // The whole inner loop runs inside this one call, because the frame step that handles Enter
    // doesn't return until the loop has ended.
    tap_and_step(SDLK_RETURN, 0, 13);
    // Only the two plain keys are logged, since Alt+9 and Ctrl+Q are taken as hotkeys.
    EXPECT_EQ(delivered, (std::vector<std::string> { "down 97", "char 97", "down 98", "char 98" }));
    EXPECT_EQ(scanlines_enabled, 1);
    EXPECT_EQ(quit_requested, 1);
    // Alt+9 toggles, so the next round can end at 1 only if it starts from 0.
    scanlines_enabled = 0;

    // A hotkey first: the plain keys after it still reach the screen.
    delivered.clear();
    quit_requested = 0;
    // Ctrl+Q left no current screen, so the outer one must be opened again before it can receive
    // Enter.
    outer.open_over(nullptr);
    outer.keys[0] = { '9', KMOD_LALT, '9' };
    outer.keys[1] = { 'a', 0, 'a' };
    outer.keys[2] = { SDLK_F1, 0, 0 };
    // No key of this round quits, so the loop runs on after the fourth key, up to its step limit.
    outer.keys[3] = { 'b', 0, 'b' };
    tap_and_step(SDLK_RETURN, 0, 13);
    EXPECT_EQ(scanlines_enabled, 1);
    EXPECT_EQ(delivered,
        (std::vector<std::string> { "down 97", "char 97", "down 282", "char 282", "down 98", "char 98" }));
    scanlines_enabled = 0;
}
