#pragma once

#include "tests/shell/screens/driver/screen_driver.h"
#include "tests/support/player_folder.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GraphicsResourcesScope;
class Screen;

// A player at the keyboard of a whole program run, headless: the main loop runs from the
// loading screen as the program runs it, the clock flows (each reading is a millisecond later
// and wakes the next frame at once; the wall clock follows it), and between frames the player
// presses the keys it has queued, one every key interval, or looks at the screen when none is
// waiting. The player folder holds links to the built data files.
class KeyboardPlayer {
public:
    explicit KeyboardPlayer(bool with_world_file = true);
    virtual ~KeyboardPlayer();
    KeyboardPlayer(const KeyboardPlayer&) = delete;
    KeyboardPlayer& operator=(const KeyboardPlayer&) = delete;

    bool started() const { return screens.started(); }

    // Seeds the shared generator and runs the main loop until the player quits, or until the
    // time limit of fake milliseconds has passed (then timed_out is set and the program is made
    // to quit).
    void play(int64_t seed, uint32_t time_limit_ms);

    // Called between frames when no key is waiting; it may queue keys.
    virtual void look(Screen* current) = 0;

    // Queued keys. A character key carries its character as its text.
    void tap(int key, int modifiers = 0);
    void type(const std::string& text);
    // The key is down (in the keyboard state too) for ms, then let go.
    void hold(int key, uint32_t ms);
    // Nothing for ms.
    void pause(uint32_t ms);
    // Runs when the keys queued before it have been pressed, right before the next one.
    void then(std::function<void()> note);
    bool keys_waiting() const { return !actions_.empty(); }
    void forget_keys() { actions_.clear(); }

    // Fake milliseconds since play began.
    uint32_t elapsed() const;

    // Keys are pressed this far apart; the player looks this often when it queued nothing.
    uint32_t key_interval_ms = 60;
    uint32_t look_interval_ms = 20;
    // Extra fake milliseconds that pass between two frames: 0 runs every frame the game would
    // draw in real time; 15 still runs every tick but draws about every other frame.
    uint32_t extra_ms_per_frame = 0;

    // The real time of each frame step of a running session (its ticks and its draw), in
    // microseconds, when asked for.
    bool record_frame_times = false;
    std::vector<uint32_t> frame_times_us;

    bool timed_out = false;
    // Keys pressed, by count.
    uint64_t keys_pressed = 0;

    PlayerFolder folder;
    ScreenDriver screens;

private:
    enum class ActionKind { tap, press, release, pause, note };
    struct Action {
        ActionKind kind;
        int key;
        int modifiers;
        int unicode;
        uint32_t ms;
        std::function<void()> note;
    };

    static uint32_t flowing_clock();
    static time_t flowing_wall_clock();
    void between_frames();
    void act(const Action& action);
    void link_data_file(const char* name) const;

    std::unique_ptr<GraphicsResourcesScope> skin_;
    std::deque<Action> actions_;
    uint32_t start_time_ = 0;
    uint32_t time_limit_ms_ = 0;
    uint32_t next_time_ = 0;
    bool frame_started_ = false;
    bool frame_in_session_ = false;
    uint64_t frame_start_us_ = 0;
};
